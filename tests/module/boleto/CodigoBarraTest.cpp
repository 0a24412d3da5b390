// The 44-digit code, its typeable line and bars, and the title's bank lookup around them.
#include "TituloFixture.h"

#include "module/boleto/BancoRegistro.h"
#include "module/boleto/Cobranca.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

using namespace boleto;
using boleto::testes::TituloBase;

namespace {

QString mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const base::Exception& e) {
        return e.Message();
    }
    return u"(no error)"_qs;
}

// A bank class that publishes only some operations, registered for one test.
class BancoIncompleto : public TBancoClasse {
public:
    QString GetCampoLivreCodigoBarra(const TTitulo&) const override { return u"1234567890123456789012345"_qs; }
};

class BancoCampoCurto : public TBancoClasse {
public:
    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override { return t.NossoNumero; }
};

struct RegistroTemporario {
    QString nome;
    RegistroTemporario(const QString& n, std::unique_ptr<const TBancoClasse> c) : nome(n) {
        RegistrarClasseBanco(nome, std::move(c));
    }
    ~RegistroTemporario() { RemoverClasseBanco(nome); }
};

}  // namespace

TEST(CodigoBarra, WorkedExamples) {
    struct Caso {
        const char* banco;
        int a, m, d;
        std::int64_t centavos;
        const char* campoLivre;
        const char* codigo;
        const char* linha;
    } casos[] = {
        // The general check digit computes to 0 here and is written as 1.
        {"001", 2020, 1, 31, 10000, "1234567890123456789012345", "00191815100000100001234567890123456789012345",
         "00191.23454 67890.123457 67890.123457 1 81510000010000"},
        // After the 2025 rollover the factor starts again at 1000.
        {"001", 2025, 2, 22, 10000, "1234567890123456789012345", "00191100000000100001234567890123456789012345",
         "00191.23454 67890.123457 67890.123457 1 10000000010000"},
        // The largest amount the value field holds.
        {"341", 2025, 2, 21, 9999999999, "0000000000000000000000000", "34193999999999999990000000000000000000000000",
         "34190.00009 00000.000000 00000.000000 3 99999999999999"},
    };
    for (const Caso& c : casos) {
        const QString codigo = CodigoBarraDe(QString::fromLatin1(c.banco), base::EncodeDate(c.a, c.m, c.d),
                                             TCurrency::FromCents(c.centavos), QString::fromLatin1(c.campoLivre));
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
        EXPECT_EQ(TCobCodBar(codigo).LinhaDigitavel(), QString::fromLatin1(c.linha));
    }
}

TEST(CodigoBarra, ValuesThatCannotMakeACodeAreErrors) {
    const QString campo = u"1234567890123456789012345"_qs;
    const base::TDateTime venc = base::EncodeDate(2025, 6, 30);
    // No due date: the layout's "0000".
    EXPECT_EQ(CodigoBarraDe(u"001", 0, TCurrency::FromCents(1), campo).mid(5, 4), u"0000"_qs);
    // A fraction of a cent rounds half away from zero.
    EXPECT_EQ(CodigoBarraDe(u"001", venc, TCurrency::FromUnits(12350), campo).mid(9, 10), u"0000000124"_qs);

    EXPECT_EQ(mensagem([&] { CodigoBarraDe(u"001", base::EncodeDate(1997, 10, 6), TCurrency(), campo); }),
              u"A data de vencimento 06/10/1997 é anterior a 07/10/1997 e não tem fator de vencimento"_qs);
    // The factor repeats every 9,000 days: past the end of the cycle begun in 2025 a date would
    // take the factor of one inside it (2100-01-01 that of 2026-01-29).
    EXPECT_EQ(CodigoBarraDe(u"001", base::EncodeDate(2049, 10, 13), TCurrency(), campo).mid(5, 4), u"9999"_qs);
    EXPECT_EQ(CodigoBarraDe(u"001", base::EncodeDate(2026, 1, 29), TCurrency(), campo).mid(5, 4), u"1341"_qs);
    for (const base::TDateTime tarde : {base::EncodeDate(2049, 10, 14), base::EncodeDate(2100, 1, 1)})
        EXPECT_TRUE(mensagem([&] { CodigoBarraDe(u"001", tarde, TCurrency(), campo); })
                        .endsWith(u"é posterior a 13/10/2049, fim do ciclo atual do fator de vencimento: "
                                  "o seu fator seria o de uma data anterior"_qs))
            << mensagem([&] { CodigoBarraDe(u"001", tarde, TCurrency(), campo); }).toStdString();
    EXPECT_EQ(mensagem([&] { CodigoBarraDe(u"001", base::EncodeDate(2100, 1, 1), TCurrency(), campo); }).left(31),
              u"A data de vencimento 01/01/2100"_qs);
    EXPECT_EQ(mensagem([&] { CodigoBarraDe(u"001", venc, TCurrency::FromCents(10'000'000'000), campo); }),
              u"O valor do documento 100000000,00 não cabe no código de barras (de 0,00 a 99.999.999,99)"_qs);
    EXPECT_THROW(CodigoBarraDe(u"001", venc, TCurrency::FromCents(-1), campo), base::Exception);
    EXPECT_EQ(mensagem([&] { CodigoBarraDe(u"001", venc, TCurrency(), campo.left(24)); }),
              u"O campo livre do código de barras do banco 001 deve ter 25 dígitos; os dados do título dão "
              "\"123456789012345678901234\""_qs);
    EXPECT_THROW(CodigoBarraDe(u"001", venc, TCurrency(), campo + u'6'), base::Exception);
    EXPECT_THROW(CodigoBarraDe(u"001", venc, TCurrency(), u"12345678901234567890123A5"), base::Exception);
}

TEST(CodigoBarra, TitleFieldsTooLongForTheFreeFieldAreAnError) {
    // Bank 399 through correspondent 637 copies the account digit as stored.
    TTitulo t = TituloBase("399");
    t.Cedente.ContaBancaria.BancoCorrespondente = u"637"_qs;
    t.Cedente.ContaBancaria.DigitoConta = u"123"_qs;
    EXPECT_TRUE(mensagem([&] { t.CodigoBarra(); }).startsWith(u"O campo livre do código de barras do banco 399"_qs));
    // A letter copied into the free field (bank 653's company code) is no digit either.
    TTitulo u = TituloBase("653");
    u.Cedente.CodigoEmpresaBanco = u"ABC"_qs;
    EXPECT_THROW(u.CodigoBarra(), base::Exception);
}

TEST(CodigoBarra, TypeableLineShape) {
    for (const char* codigo : {"00191815100000100001234567890123456789012345", "99999999999999999999999999999999999999999999"}) {
        const QString linha = TCobCodBar(QString::fromLatin1(codigo)).LinhaDigitavel();
        ASSERT_EQ(linha.size(), 54);
        for (int p : {12, 25, 38, 40}) EXPECT_EQ(linha[p - 1], u' ') << p;
        for (int p : {6, 18, 31}) EXPECT_EQ(linha[p - 1], u'.') << p;
    }
}

TEST(CodigoBarra, InterleavedTwoOfFiveBars) {
    const TCobCodBar cb(u"00191815100000100001234567890123456789012345"_qs);
    const QString e = cb.Elementos();
    ASSERT_EQ(e.size(), 227);
    EXPECT_TRUE(e.startsWith(u"0000"_qs));
    EXPECT_TRUE(e.endsWith(u"100"_qs));
    // The pair "00": bars of 0 interleaved with spaces of 0.
    EXPECT_EQ(e.mid(4, 10), u"0000111100"_qs);
    const QImage img = cb.Imagem();
    EXPECT_EQ(img.width(), 405);
    EXPECT_EQ(img.height(), 50);
    // Start pattern: bar, space, bar, space of one pixel each.
    EXPECT_EQ(img.pixelIndex(0, 0), 1);
    EXPECT_EQ(img.pixelIndex(1, 49), 0);
    EXPECT_EQ(img.pixelIndex(2, 25), 1);
    EXPECT_EQ(img.pixelIndex(3, 25), 0);
    EXPECT_EQ(img.pixelIndex(404, 25), 1);  // the stop pattern ends with a bar

    // An odd number of digits takes a leading 0; a letter gives "Erro" and no picture.
    EXPECT_EQ(TCobCodBar(u"5"_qs).Elementos(), u"0000" "0100111000" "100"_qs);  // bars of 0, spaces of 5
    EXPECT_EQ(TCobCodBar(u"12A4"_qs).Elementos(), u"Erro"_qs);
    EXPECT_TRUE(TCobCodBar(u"12A4"_qs).Imagem().isNull());
}

TEST(CodigoBarra, BankLookupMessages) {
    TTitulo t = TituloBase("999");
    EXPECT_EQ(mensagem([&] { t.CodigoBarra(); }), u"Os boletos para o banco 999 não estão disponíveis"_qs);
    EXPECT_EQ(mensagem([&] { t.CalcularDigitoNossoNumero(); }), u"Os boletos para o banco 999 não estão disponíveis"_qs);
    EXPECT_EQ(mensagem([&] { (void)t.Banco().Nome(); }), u"O banco 999 não está disponível"_qs);
    t.Cedente.ContaBancaria.Banco.SetCodigo(QString());
    EXPECT_EQ(mensagem([&] { t.CodigoBarra(); }), u"Os boletos para o banco 000 não estão disponíveis"_qs);
    EXPECT_EQ(mensagem([&] { (void)t.Banco().Nome(); }), u"O banco 000 não está disponível"_qs);

    // A class that does not publish an operation gets that operation's own message.
    RegistroTemporario r(u"TBanco998"_qs, std::make_unique<BancoIncompleto>());
    t.Cedente.ContaBancaria.Banco.SetCodigo(u"998"_qs);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), u"1234567890123456789012345"_qs);
    EXPECT_EQ(mensagem([&] { t.CalcularDigitoNossoNumero(); }),
              u"O cálculo do dígito do nosso número para o banco 998 não está disponível"_qs);
    EXPECT_EQ(mensagem([&] { (void)t.Banco().Nome(); }), u"O nome do banco 998 não está disponível"_qs);
    QString textos[5] = {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs};
    EXPECT_FALSE(FormatarBoletoDoBanco(t, textos[0], textos[1], textos[2], textos[3], textos[4]));
    EXPECT_EQ(textos[0] + textos[4], u"AE"_qs);

    RegistroTemporario r2(u"TBanco997"_qs, std::make_unique<TBancoClasse>());
    t.Cedente.ContaBancaria.Banco.SetCodigo(u"997"_qs);
    EXPECT_EQ(mensagem([&] { t.CodigoBarra(); }),
              u"A geração de código de barras para títulos do banco 997 não está disponível"_qs);
    t.Cedente.ContaBancaria.Banco.SetCodigo(u"996"_qs);
    EXPECT_FALSE(FormatarBoletoDoBanco(t, textos[0], textos[1], textos[2], textos[3], textos[4]));
}

TEST(CodigoBarra, FreeFieldOfTheWrongSizeFromABankClassIsAnError) {
    RegistroTemporario r(u"TBanco995"_qs, std::make_unique<BancoCampoCurto>());
    TTitulo t = TituloBase("995");
    t.NossoNumero = u"123"_qs;
    EXPECT_THROW(t.CodigoBarra(), base::Exception);
    t.NossoNumero = u"1234567890123456789012345"_qs;
    EXPECT_EQ(t.CodigoBarra().Codigo.size(), 44);
}

TEST(CodigoBarra, Bank229IsServedByBank237) {
    TTitulo bradesco = TituloBase("237");
    TTitulo t229 = TituloBase("229");
    EXPECT_EQ(t229.CalcularDigitoNossoNumero(), bradesco.CalcularDigitoNossoNumero());
    const QString codigo = t229.CodigoBarra().Codigo;
    EXPECT_EQ(codigo, bradesco.CodigoBarra().Codigo);
    EXPECT_TRUE(codigo.startsWith(u"2379"_qs));
    EXPECT_EQ(t229.Banco().Nome(), u"BRADESCO S.A."_qs);
    QString a, n, c, e, u;
    EXPECT_TRUE(FormatarBoletoDoBanco(t229, a, n, c, e, u));
    EXPECT_EQ(e, u"DM"_qs);
}

TEST(CodigoBarra, AsbaceKeyIsKeptOnlyForBank021) {
    TTitulo t = TituloBase("021");
    const QString codigo = t.CodigoBarra().Codigo;
    EXPECT_EQ(t.ChaveASBACE, codigo.mid(19));
    t.Cedente.ContaBancaria.Banco.SetCodigo(u"341"_qs);
    t.CodigoBarra();
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());
}
