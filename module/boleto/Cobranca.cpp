#include "module/boleto/Cobranca.h"

#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Format.h"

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
    return int(digitos::FatorVencimento(vencimento));
}

[[noreturn]] void campoValorInvalido(TCurrency valor) {
    throw base::Exception(QStringLiteral("O valor do documento %1 não cabe no código de barras "
                                         "(de 0,00 a 99.999.999,99)")
                              .arg(valor.ToString(QLatin1Char(','))));
}

bool soDigitos(QStringView s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

QString CodigoBarraDe(QStringView banco3, TDateTime vencimento, TCurrency valor, QStringView campoLivre) {
    int fator = campoFator(vencimento);
    const std::int64_t centavos = valor.RoundedCents();
    if (centavos < 0 || centavos > kMaxCentavos) campoValorInvalido(valor);
    if (banco3.size() != 3 || campoLivre.size() != 25 || !soDigitos(campoLivre))
        throw base::Exception(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos; "
                                             "os dados do título dão \"%2\"")
                                  .arg(banco3, campoLivre));
    // Built in place: bank, currency, the check digit's place, factor, amount, free field.
    QString codigo(44, QLatin1Char('0'));
    QChar* c = codigo.data();
    for (int i = 0; i < 3; ++i) c[i] = banco3[i];
    c[3] = QLatin1Char('9');
    for (int i = 8; i >= 5; --i, fator /= 10) c[i] = QChar(char16_t(u'0' + fator % 10));
    std::int64_t v = centavos;
    for (int i = 18; i >= 9; --i, v /= 10) c[i] = QChar(char16_t(u'0' + v % 10));
    for (int i = 0; i < 25; ++i) c[19 + i] = campoLivre[i];
    // The general check digit covers the other 43 (its own place is skipped); 0, 10 and 11
    // all become 1.
    int soma = 0, peso = 2;
    for (int i = 43; i >= 0; --i) {
        if (i == 4) continue;
        soma += (c[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    c[4] = QChar(char16_t(u'0' + (dv > 9 ? 1 : dv)));
    return codigo;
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
    return ChamarBanco(Banco().Codigo(), TOperacaoBanco::CalcularDigitoNossoNumero, kMsgDigito,
                       [this](const TBancoClasse& b) { return b.CalcularDigitoNossoNumero(*this); });
}

TCobCodBar TTitulo::CodigoBarra() {
    // A stored code is already three characters; only the empty one needs fitting ("000").
    const QString& codigoGuardado = Banco().Codigo();
    const QString codigoBanco =
        CodigoBancoAtendido(codigoGuardado.size() == 3 ? codigoGuardado : CodigoBancoConsulta(codigoGuardado));
    const QString campoLivre =
        ChamarBanco(codigoBanco, TOperacaoBanco::GetCampoLivreCodigoBarra, kMsgCodigoBarra,
                    [this](const TBancoClasse& b) { return b.GetCampoLivreCodigoBarra(*this); });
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
