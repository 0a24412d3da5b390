#include "module/boleto/Cobranca.h"

#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CampoDigitos.h"
#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Format.h"

#include <array>
#include <utility>
#include <vector>
#include <cstring>

namespace boleto {
namespace {

constexpr MensagensConsulta kMsgNome{"O banco %1 não está disponível", "O nome do banco %1 não está disponível"};
constexpr MensagensConsulta kMsgDigito{
    "Os boletos para o banco %1 não estão disponíveis",
    "O cálculo do dígito do nosso número para o banco %1 não está disponível"};
constexpr MensagensConsulta kMsgCodigoBarra{
    "Os boletos para o banco %1 não estão disponíveis",
    "A geração de código de barras para títulos do banco %1 não está disponível"};

constexpr base::TDateTime kDataBaseFator = 35710.0;  // 1997-10-07
// The factor starts again at 1000 after 9999 and repeats every 9,000 days. The cycle in force
// began on 22/02/2025 (factor 1000) and ends on 13/10/2049 (factor 9999, 18,999 days after
// the base date); a later date would get the factor of a date of this cycle.
constexpr long long kUltimoDiaDoCiclo = 18999;
constexpr std::int64_t kMaxCentavos = 9'999'999'999;  // the ten digits of the value field

// Positions 6-9: the factor of the due date. A title without a due date carries 0, as the
// interbank layout has it for slips payable on presentation; a due date before the base
// date has no factor.
int campoFator(base::TDateTime vencimento) {
    if (vencimento == 0) return 0;
    if (vencimento < kDataBaseFator)
        throw base::Exception(
            QStringLiteral("A data de vencimento %1 é anterior a 07/10/1997 e não tem fator de vencimento")
                .arg(base::ToQDate(vencimento).toString(QStringLiteral("dd/MM/yyyy"))));
    if (static_cast<long long>(vencimento - kDataBaseFator) > kUltimoDiaDoCiclo)
        throw base::Exception(
            QStringLiteral("A data de vencimento %1 é posterior a %2, fim do ciclo atual do fator de vencimento: "
                           "o seu fator seria o de uma data anterior")
                .arg(base::ToQDate(vencimento).toString(QStringLiteral("dd/MM/yyyy")),
                     base::ToQDate(kDataBaseFator + kUltimoDiaDoCiclo).toString(QStringLiteral("dd/MM/yyyy"))));
    return int(digitos::FatorVencimento(vencimento));
}

// The title's fields that the bank rules read as digits, by the names the title's readers
// use.
std::vector<std::pair<const char*, const QString*>> camposNumericos(const TTitulo& t) {
    const TContaBancaria& c = t.Cedente.ContaBancaria;
    return {{"NossoNumero", &t.NossoNumero},
            {"Carteira", &t.Carteira},
            {"Cedente.CodigoCedente", &t.Cedente.CodigoCedente},
            {"Cedente.DigitoCodigoCedente", &t.Cedente.DigitoCodigoCedente},
            {"Cedente.CodigoConvenio", &t.Cedente.CodigoConvenio},
            {"Cedente.ContaBancaria.CodigoAgencia", &c.CodigoAgencia},
            {"Cedente.ContaBancaria.DigitoAgencia", &c.DigitoAgencia},
            {"Cedente.ContaBancaria.PostoAgencia", &c.PostoAgencia},
            {"Cedente.ContaBancaria.NumeroConta", &c.NumeroConta},
            {"Cedente.ContaBancaria.DigitoConta", &c.DigitoConta},
            {"Cedente.ContaBancaria.CodigoAgenciaCorrespondente", &c.CodigoAgenciaCorrespondente},
            {"Cedente.ContaBancaria.NumeroContaCorrespondente", &c.NumeroContaCorrespondente},
            {"Cedente.ContaBancaria.NumeroContrato", &c.NumeroContrato},
            {"Cedente.ContaBancaria.UsoBanco", &c.UsoBanco},
            {"Parcela", &t.Parcela},
            {"DataJuliana", &t.DataJuliana},
            {"NumeroDocumento", &t.NumeroDocumento},
            {"SeuNumero", &t.SeuNumero}};
}

[[noreturn]] void campoValorInvalido(TCurrency valor) {
    throw base::Exception(QStringLiteral("O valor do documento %1 não cabe no código de barras "
                                         "(de 0,00 a 99.999.999,99)")
                              .arg(valor.ToString(QLatin1Char(','))));
}

// The general check digit's weights by position: 2..9 from the right, cycling, with its own
// place (position 5) left out.
constexpr std::array<std::uint8_t, 44> kPesosGeral = [] {
    std::array<std::uint8_t, 44> w{};
    int peso = 2;
    for (int i = 43; i >= 0; --i) {
        if (i == 4) continue;
        w[size_t(i)] = std::uint8_t(peso);
        peso = peso == 9 ? 2 : peso + 1;
    }
    return w;
}();

// The bar code of checked parts: bank, "9", the general check digit, factor, amount in
// cents, free field. The digits are laid out and weighed as numbers, then written once.
// The bank's characters go in as they are (a registered class may have a code of letters).
QString montarCodigo(const char16_t banco[3], int fator, std::int64_t centavos, const std::uint8_t campoLivre[25]) {
    std::uint8_t d[44];
    d[0] = d[1] = d[2] = 0;
    d[3] = 9;
    // Each digit from its own division by a constant: no chain of divisions to wait on.
    const auto cinco = [&d](int pos, std::uint32_t v) {
        d[pos] = std::uint8_t(v / 10000);
        d[pos + 1] = std::uint8_t(v / 1000 % 10);
        d[pos + 2] = std::uint8_t(v / 100 % 10);
        d[pos + 3] = std::uint8_t(v / 10 % 10);
        d[pos + 4] = std::uint8_t(v % 10);
    };
    cinco(4, std::uint32_t(fator));  // fator < 10000: position 4 gets 0, the digit's place
    cinco(9, std::uint32_t(centavos / 100000));
    cinco(14, std::uint32_t(centavos % 100000));
    std::memcpy(d + 19, campoLivre, 25);
    int soma = 0;
    for (int i = 0; i < 3; ++i) soma += (int(banco[i]) - '0') * kPesosGeral[size_t(i)];
    for (int i = 3; i < 44; ++i) soma += d[i] * kPesosGeral[size_t(i)];
    const int dv = 11 - soma % 11;  // 0, 10 and 11 all become 1
    d[4] = std::uint8_t(dv > 9 ? 1 : dv);

    QString codigo(44, Qt::Uninitialized);
    char16_t* c = reinterpret_cast<char16_t*>(codigo.data());
    digitos::DigitosParaTexto(d, 44, c);
    c[0] = banco[0];
    c[1] = banco[1];
    c[2] = banco[2];
    return codigo;
}

// Positions 6-19 checked, in the order the errors are reported: the due date, then the amount.
std::int64_t centavosDoCodigo(base::TDateTime vencimento, TCurrency valor, int& fator) {
    fator = campoFator(vencimento);
    const std::int64_t centavos = valor.RoundedCents();
    if (centavos < 0 || centavos > kMaxCentavos) campoValorInvalido(valor);
    return centavos;
}

// A stored bank code as a number; -1 unless it is three digits.
int numeroBanco(const QString& codigo) {
    if (codigo.size() != 3) return -1;
    int n = 0;
    for (QChar c : codigo) {
        const unsigned d = unsigned(c.unicode()) - u'0';
        if (d > 9) return -1;
        n = n * 10 + int(d);
    }
    return n;
}

}  // namespace

void ErroConversaoDoTitulo(const TTitulo& t, const base::EConvertError& e) {
    const QString texto = e.Message();
    const qsizetype aspa = texto.indexOf(QLatin1Char('\''));
    if (aspa >= 0 && aspa + 2 < texto.size() && texto[aspa + 2] == QLatin1Char('\'')) {
        const QChar lido = texto[aspa + 1];
        for (const auto& [nome, valor] : camposNumericos(t)) {
            const QString aparado = valor->trimmed();
            for (QChar c : aparado) {
                if (c.unicode() >= u'0' && c.unicode() <= u'9') continue;
                // The rules see the fitted text: a character outside ASCII is a blank there,
                // or its letter without the accent.
                if (AjustarTexto(QString(c), 1, false, QLatin1Char('0')) != QString(lido)) continue;
                throw base::EConvertError(QStringLiteral("%1: '%2' não é um valor inteiro válido (\"%3\")")
                                              .arg(QLatin1String(nome), QString(c), aparado));
            }
        }
    }
    throw e;
}

QString CodigoBarraDe(QStringView banco3, TDateTime vencimento, TCurrency valor, QStringView campoLivre) {
    int fator = 0;
    const std::int64_t centavos = centavosDoCodigo(vencimento, valor, fator);
    TCampoDigitos campo;
    campo.Texto(campoLivre);
    if (banco3.size() != 3 || campoLivre.size() != 25 || !campo.Valido())
        throw base::Exception(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos; "
                                             "os dados do título dão \"%2\"")
                                  .arg(banco3, campoLivre));
    const char16_t banco[3] = {banco3[0].unicode(), banco3[1].unicode(), banco3[2].unicode()};
    return montarCodigo(banco, fator, centavos, campo.Dados());
}

// ---- TBanco ---------------------------------------------------------------------------

void TBanco::SetCodigo(const QString& v) {
    QString c = AjustarTexto(v, 3, false, QLatin1Char('0'));
    codigo_ = c == QLatin1String("000") ? QString() : c;
}

QString TBanco::Digito() const { return codigo_.isEmpty() ? QString() : Modulo11(codigo_, 9, false); }

QString TBanco::Nome() const {
    return ChamarBanco(codigo_, TOperacaoBanco::GetNomeBanco, kMsgNome,
                       [](const TBancoClasse& b) { return b.GetNomeBanco(); });
}

// ---- TTitulo --------------------------------------------------------------------------

QString TTitulo::CalcularDigitoNossoNumero() const {
    return NomeandoCampo(*this, [this] {
        return ChamarBanco(Banco().Codigo(), TOperacaoBanco::CalcularDigitoNossoNumero, kMsgDigito,
                           [this](const TBancoClasse& b) { return b.CalcularDigitoNossoNumero(*this); });
    });
}

TCobCodBar TTitulo::CodigoBarra() {
    // The bulk path: the bank class lays the free field out as digits, and the code is
    // made from numbers with one allocation. Any field that is not plain digits sends the
    // title down the text path below, which gives the same code or the error.
    const int numero = numeroBanco(Banco().Codigo());
    if (const TBancoClasse* classe = numero >= 0 ? ClasseBancoNumero(numero) : nullptr) {
        TCampoDigitos campo;
        if (classe->CampoLivreDigitos(*this, campo) && campo.Valido() && campo.Tamanho() == 25) {
            const int atendido = numero == 229 ? 237 : numero;
            const char16_t banco[3] = {char16_t(u'0' + atendido / 100), char16_t(u'0' + atendido / 10 % 10),
                                       char16_t(u'0' + atendido % 10)};
            int fator = 0;
            const std::int64_t centavos = centavosDoCodigo(DataVencimento, ValorDocumento, fator);
            QString codigo = montarCodigo(banco, fator, centavos, campo.Dados());
            if (numero == 21) ChaveASBACE = QStringView(codigo).mid(19).toString();
            else ChaveASBACE.clear();
            return TCobCodBar(std::move(codigo));
        }
    }

    // A stored code is already three characters; only the empty one needs fitting ("000").
    const QString& codigoGuardado = Banco().Codigo();
    const QString codigoBanco =
        CodigoBancoAtendido(codigoGuardado.size() == 3 ? codigoGuardado : CodigoBancoConsulta(codigoGuardado));
    const QString campoLivre = NomeandoCampo(*this, [&] {
        return ChamarBanco(codigoBanco, TOperacaoBanco::GetCampoLivreCodigoBarra, kMsgCodigoBarra,
                           [this](const TBancoClasse& b) { return b.GetCampoLivreCodigoBarra(*this); });
    });
    QString codigo = CodigoBarraDe(codigoBanco, DataVencimento, ValorDocumento, campoLivre);
    ChaveASBACE = Banco().Codigo() == QLatin1String("021") ? campoLivre : QString();
    return TCobCodBar(std::move(codigo));
}

QString TTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const {
    return base::FloatToStr(base::StrToFloat(Valor1) + base::StrToFloat(Valor2) + base::StrToFloat(Valor3));
}

// ---- TTituloList ----------------------------------------------------------------------

void TTituloList::checarIndice(int Index, int limite) const {
    if (Index < 0 || Index > limite)
        throw base::Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
}

int TTituloList::Add(const TTitulo& ATitulo) {
    auto copia = std::make_unique<TTitulo>();
    copia->Assign(ATitulo);
    itens_.push_back(std::move(copia));
    return Count() - 1;
}

void TTituloList::Insert(int Index, std::unique_ptr<TTitulo> ATitulo) {
    checarIndice(Index, Count());
    itens_.insert(itens_.begin() + Index, std::move(ATitulo));
}

void TTituloList::SetItem(int Index, std::unique_ptr<TTitulo> ATitulo) {
    checarIndice(Index, Count() - 1);
    itens_[size_t(Index)] = std::move(ATitulo);
}

TTitulo& TTituloList::GetItem(int Index) const {
    checarIndice(Index, Count() - 1);
    return *itens_[size_t(Index)];
}

int TTituloList::IndexOf(const TTitulo* ATitulo) const {
    for (int i = 0; i < Count(); ++i)
        if (itens_[size_t(i)].get() == ATitulo) return i;
    return -1;
}

int TTituloList::Remove(const TTitulo* ATitulo) {
    const int i = IndexOf(ATitulo);
    if (i >= 0) itens_.erase(itens_.begin() + i);
    return i;
}

}  // namespace boleto
