// The digit form of the free fields (the bulk path of CodigoBarra) against the text rules:
// whenever a bank's digit form accepts a title it must give the text rule's very digits,
// and a title's code (or error) must not depend on which path made it.
#include "TituloFixture.h"

#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CampoDigitos.h"
#include "module/boleto/Cobranca.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <random>

using namespace boleto;
using boleto::testes::TituloBase;

namespace {

const char* const kBancos[] = {"707", "237", "001", "004", "275", "356", "033", "341", "453", "422",
                               "399", "479", "409", "347", "653", "745", "748", "756", "104", "246",
                               "212", "643", "224", "021", "604", "329", "457", "094", "229"};

QString textoDe(const TCampoDigitos& c) {
    QString s;
    for (int i = 0; i < c.Tamanho(); ++i) s += QChar(char16_t(u'0' + c[i]));
    return s;
}

// The code as the text rules make it, or the error's text.
QString codigoPelasRegrasDeTexto(const TTitulo& t) {
    try {
        const QString& codigo = t.Banco().Codigo();
        const QString servido = codigo == u"229" ? u"237"_qs : codigo;
        // A conversion error names the title's field, as the title's own path does.
        const QString campoLivre = NomeandoCampo(t, [&] { return ClasseBanco(servido)->GetCampoLivreCodigoBarra(t); });
        return CodigoBarraDe(servido, t.DataVencimento, t.ValorDocumento, campoLivre);
    } catch (const base::Exception& e) {
        return u"erro: "_qs + e.Message();
    }
}

QString codigoDoTitulo(TTitulo& t) {
    try {
        return t.CodigoBarra().Codigo;
    } catch (const base::Exception& e) {
        return u"erro: "_qs + e.Message();
    }
}

// Field values that fit, and values the text rules treat in their own way: blanks around
// or inside, letters, accents, signs, empty, longer than any width, all zeros.
class Gerador {
public:
    explicit Gerador(unsigned semente) : rng_(semente) {}

    int ate(int n) { return int(rng_() % unsigned(n)); }

    QString digitos(int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += QChar(char16_t(u'0' + ate(10)));
        return s;
    }

    QString campo(bool soDigitos) {
        const int n = ate(16);
        if (soDigitos) return digitos(1 + ate(12));
        switch (ate(12)) {
        case 0: return {};
        case 1: return u"  "_qs + digitos(1 + n) + u' ';
        case 2: return digitos(n / 2) + u' ' + digitos(1 + n / 2);
        case 3: return digitos(n) + u'A';
        case 4: return u'a' + digitos(n);
        case 5: return u"É"_qs + digitos(n);
        case 6: return digitos(n) + u"ç"_qs;
        case 7: return u"-"_qs + digitos(n);
        case 8: return digitos(30);
        case 9: return QString(n, u'0');
        case 10: return u"\t"_qs + digitos(n);
        default: return digitos(n);
        }
    }

    TTitulo titulo(const char* banco, bool soDigitos) {
        TTitulo t = TituloBase(banco);
        TContaBancaria& conta = t.Cedente.ContaBancaria;
        const auto c = [&] { return campo(soDigitos || ate(3) != 0); };
        conta.CodigoAgencia = c();
        conta.DigitoAgencia = c();
        conta.PostoAgencia = c();
        conta.NumeroConta = c();
        conta.DigitoConta = ate(4) ? digitos(1 + ate(2)) : c();
        conta.TipoContrato = c();
        conta.NumeroContrato = c();
        conta.DigitoContrato = c();
        const char* const correspondentes[] = {"", "", "422", "229", "707", "637", "320"};
        conta.BancoCorrespondente = QString::fromLatin1(correspondentes[ate(7)]);
        t.Cedente.CodigoCedente = ate(8) ? c() : u"000"_qs;
        t.Cedente.DigitoCodigoCedente = c();
        t.Cedente.CodigoConvenio = ate(2) ? digitos(6 + ate(2)) : c();
        t.Cedente.CodigoEmpresaBanco = c();
        t.Cedente.Cedente7posicoes = ate(2) == 0;
        t.Carteira = c();
        t.NossoNumero = ate(3) ? digitos(1 + ate(17)) : c();
        t.Parcela = c();
        t.DataJuliana = c();
        t.CobrancaRegistrada = ate(3);
        t.DataVencimento = soDigitos ? base::EncodeDate(1998 + ate(40), 1 + ate(12), 1 + ate(28))
                           : ate(10) == 0 ? base::EncodeDate(1990, 1, 1)
                           : ate(10) == 0 ? 0
                                          : base::EncodeDate(1998 + ate(40), 1 + ate(12), 1 + ate(28));
        t.ValorDocumento = TCurrency::FromCents(ate(20) == 0 && !soDigitos ? 10'000'000'000 : ate(1'000'000));
        return t;
    }

private:
    std::mt19937 rng_;
};

}  // namespace

TEST(CampoDigitos, FastFreeFieldsGiveTheTextRulesDigits) {
    base::PinnedClock relogio(base::EncodeDate(2025, 6, 30));  // bank 237 through 422 dates by the clock
    Gerador g(20250630);
    for (const char* banco : kBancos) {
        SCOPED_TRACE(banco);
        const TBancoClasse* classe = ClasseBancoNumero(QString::fromLatin1(banco).toInt());
        ASSERT_NE(classe, nullptr);
        int aceitos = 0;
        for (int i = 0; i < 400; ++i) {
            const bool soDigitos = i < 100;
            TTitulo t = g.titulo(banco, soDigitos);
            TCampoDigitos campo;
            const bool aceito = classe->CampoLivreDigitos(t, campo) && campo.Valido() && campo.Tamanho() == 25;
            const QString esperado = codigoPelasRegrasDeTexto(t);
            if (aceito) {
                ++aceitos;
                ASSERT_EQ(textoDe(campo), classe->GetCampoLivreCodigoBarra(t)) << t.NossoNumero.toStdString();
            } else if (soDigitos && !esperado.startsWith(u"erro")) {
                ADD_FAILURE() << "a title of plain digits that makes a code took the text path: "
                              << esperado.toStdString();
            }
            ASSERT_EQ(codigoDoTitulo(t), esperado);
            if (!esperado.startsWith(u"erro")) {
                EXPECT_EQ(t.ChaveASBACE, qstrcmp(banco, "021") == 0 ? esperado.mid(19) : QString());
            }
        }
        EXPECT_GE(aceitos, 100);
    }
}

TEST(CampoDigitos, FieldsAreFittedAsTheTextRoutineFitsThem) {
    struct Caso {
        QString texto;
        int tamanho;
        bool valido;
        const char* digitos;
    } casos[] = {
        {u"123"_qs, 5, true, "00123"},
        {u"  123 \t"_qs, 5, true, "00123"},        // blanks and controls at the ends are trimmed
        {u"1234567"_qs, 5, true, "34567"},         // the last characters stay
        {u"AB34567"_qs, 5, true, "34567"},         // what is cut off may be anything
        {u"Ç4567"_qs, 4, true, "4567"},
        {u"12 45"_qs, 5, false, ""},               // a blank inside is no digit
        {u"1234x"_qs, 5, false, ""},
        {u"١٢٣"_qs, 3, false, ""},                 // digits of other scripts are not ASCII digits
        {QString(), 3, true, "000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        TCampoDigitos campo;
        campo.Z(c.texto, c.tamanho);
        EXPECT_EQ(campo.Valido(), c.valido);
        if (c.valido) {
            EXPECT_EQ(textoDe(campo), QString::fromLatin1(c.digitos));
        }
    }
    // Left-aligned, zero-filled on the right; raw text; a field past the capacity.
    TCampoDigitos esq;
    esq.EsqZ(u" 1 "_qs, 3).Texto(u"45"_qs);
    EXPECT_EQ(textoDe(esq), u"10045"_qs);
    TCampoDigitos cheio;
    cheio.Z(u"1"_qs, TCampoDigitos::kCapacidade).Digito(1);
    EXPECT_FALSE(cheio.Valido());
}

TEST(CampoDigitos, TypeableLineOfACodeWithANonDigit) {
    // Outside the three checked fields a character is only copied; inside one it is the
    // conversion error that names it.
    QString codigo = u"00191815100000100001234567890123456789012345"_qs;
    codigo[7] = u'X';
    EXPECT_EQ(LinhaDigitavelDe(codigo), u"00191.23454 67890.123457 67890.123457 1 81X10000010000"_qs);
    codigo = u"00191815100000100001234567890123456789012345"_qs;
    codigo[30] = u'Z';
    try {
        LinhaDigitavelDe(codigo);
        ADD_FAILURE() << "no error";
    } catch (const base::EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(u"'Z'"_qs)) << e.Message().toStdString();
    }
}
