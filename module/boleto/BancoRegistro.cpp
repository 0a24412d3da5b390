#include "module/boleto/BancoRegistro.h"

#include "module/boleto/CobBancos.h"
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"

#include <QHash>

#include <array>

namespace boleto {
namespace {

QString nomeOperacao(TOperacaoBanco op) {
    switch (op) {
    case TOperacaoBanco::GetNomeBanco: return QStringLiteral("GetNomeBanco");
    case TOperacaoBanco::CalcularDigitoNossoNumero: return QStringLiteral("CalcularDigitoNossoNumero");
    case TOperacaoBanco::GetCampoLivreCodigoBarra: return QStringLiteral("GetCampoLivreCodigoBarra");
    case TOperacaoBanco::FormatarBoleto: return QStringLiteral("FormatarBoleto");
    case TOperacaoBanco::GerarRemessa: return QStringLiteral("GerarRemessa");
    case TOperacaoBanco::LerRetorno: return QStringLiteral("LerRetorno");
    }
    return {};
}

const QLatin1String kPrefixo("TBanco");

// Classes by name; digit codes also by number, so the lookup of a title's bank costs no
// hashing. Filled once, in the bank units' order, on first use.
struct Registro {
    QHash<QString, std::shared_ptr<const TBancoClasse>> porNome;
    std::array<const TBancoClasse*, 1000> porNumero{};

    static int numero(QStringView codigo3) {
        if (codigo3.size() != 3) return -1;
        int n = 0;
        for (QChar c : codigo3) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
            n = n * 10 + (c.unicode() - '0');
        }
        return n;
    }

    void registrar(const QString& nome, std::shared_ptr<const TBancoClasse> classe) {
        if (nome.startsWith(kPrefixo)) {
            const int n = numero(QStringView(nome).mid(kPrefixo.size()));
            if (n >= 0) porNumero[size_t(n)] = classe.get();
        }
        porNome.insert(nome, std::move(classe));
    }

    bool remover(const QString& nome) {
        if (nome.startsWith(kPrefixo)) {
            const int n = numero(QStringView(nome).mid(kPrefixo.size()));
            if (n >= 0) porNumero[size_t(n)] = nullptr;
        }
        return porNome.remove(nome) > 0;
    }
};

Registro& registro() {
    static Registro r = [] {
        Registro novo;
        RegistrarBancosPadrao([&novo](const QString& nome, std::unique_ptr<const TBancoClasse> classe) {
            novo.registrar(nome, std::move(classe));
        });
        return novo;
    }();
    return r;
}

}  // namespace

EOperacaoAusente::EOperacaoAusente(TOperacaoBanco op)
    : base::Exception(QStringLiteral("Operação %1 não publicada pela classe do banco").arg(nomeOperacao(op))), op_(op) {}

QString TBancoClasse::GetNomeBanco() const { throw EOperacaoAusente(TOperacaoBanco::GetNomeBanco); }
QString TBancoClasse::CalcularDigitoNossoNumero(const TTitulo&) const {
    throw EOperacaoAusente(TOperacaoBanco::CalcularDigitoNossoNumero);
}
QString TBancoClasse::GetCampoLivreCodigoBarra(const TTitulo&) const {
    throw EOperacaoAusente(TOperacaoBanco::GetCampoLivreCodigoBarra);
}
void TBancoClasse::FormatarBoleto(const TTitulo&, QString&, QString&, QString&, QString&, QString&) const {
    throw EOperacaoAusente(TOperacaoBanco::FormatarBoleto);
}
bool TBancoClasse::CampoLivreDigitos(const TTitulo&, TCampoDigitos&) const { return false; }
bool TBancoClasse::GerarRemessa(TCobranca&, QStringList&) const { throw EOperacaoAusente(TOperacaoBanco::GerarRemessa); }
bool TBancoClasse::LerRetorno(TCobranca&, const QStringList&) const {
    throw EOperacaoAusente(TOperacaoBanco::LerRetorno);
}

void RegistrarClasseBanco(const QString& nomeClasse, std::unique_ptr<const TBancoClasse> classe) {
    registro().registrar(nomeClasse, std::shared_ptr<const TBancoClasse>(std::move(classe)));
}

bool RemoverClasseBanco(const QString& nomeClasse) { return registro().remover(nomeClasse); }

const TBancoClasse* ClasseBanco(QStringView codigo) {
    Registro& r = registro();
    const int n = Registro::numero(codigo);
    if (n >= 0) return r.porNumero[size_t(n)];
    auto it = r.porNome.constFind(kPrefixo + codigo.toString());
    return it == r.porNome.constEnd() ? nullptr : it->get();
}

const TBancoClasse* ClasseBancoNumero(int numero) {
    if (numero < 0 || numero > 999) return nullptr;
    return registro().porNumero[size_t(numero == 229 ? 237 : numero)];
}

QString CodigoBancoConsulta(QStringView codigo) { return AjustarTexto(codigo, 3, false, QLatin1Char('0')); }

QString CodigoBancoAtendido(const QString& codigo3) {
    // Bank 229's titles are issued through bank 237, under its rules and its bank code.
    if (codigo3 == QLatin1String("229")) return QStringLiteral("237");
    return codigo3;
}

bool FormatarBoletoDoBanco(const TTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                           QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) {
    const QString codigo3 = CodigoBancoAtendido(CodigoBancoConsulta(ATitulo.Banco().Codigo()));
    const TBancoClasse* classe = ClasseBanco(codigo3);
    if (!classe) return false;
    try {
        NomeandoCampo(ATitulo, [&] {
            classe->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                                   AUsoBanco);
        });
    } catch (const EOperacaoAusente& e) {
        if (e.Operacao() != TOperacaoBanco::FormatarBoleto) throw;
        return false;
    }
    return true;
}

}  // namespace boleto
