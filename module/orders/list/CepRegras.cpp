#include "module/orders/list/CepRegras.h"


namespace cep {

namespace {

// Column sizes of TORQA_FIN.CIDADE (DESCRICAO) and TORQA_FIN.CEP (LOGRADOURO, BAIRRO).
constexpr int kMunicipio = 60;
constexpr int kEndereco = 100;
constexpr int kBairro = 60;

bool Digitos(const QString& s, int n) {
    if (s.size() != n) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// VARCHAR2 sizes count bytes of the database's UTF-8.
bool Cabe(const QString& s, int bytes) { return s.toUtf8().size() <= bytes; }

}  // namespace

void Inicializa(TDadosCEP& Dados) { Dados = TDadosCEP{}; }

QString CepParaConsulta(const QString& pCEP) {
    QString cep = pCEP.trimmed();
    cep.remove(QLatin1Char('-'));
    return Digitos(cep, 8) ? cep : QString();
}

QString CepComHifen(const QString& cep) { return cep.size() > 5 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep; }

QString RegistroCEPValido(const RegistroCEP& r) {
    static const QStringList ufs = {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
                                    QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
                                    QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
                                    QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
                                    QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
                                    QStringLiteral("SE"), QStringLiteral("TO")};
    if (!Digitos(r.cep, 8)) return QStringLiteral("CEP de 8 dígitos esperado");
    if (!ufs.contains(r.uf)) return QStringLiteral("UF desconhecida");
    if (!Digitos(r.cod_munic, 7)) return QStringLiteral("código de município de 7 dígitos esperado");
    if (r.nome_munic.trimmed().isEmpty() || !Cabe(r.nome_munic, kMunicipio)) return QStringLiteral("nome de município vazio ou longo demais");
    if (!Cabe(r.endereco, kEndereco)) return QStringLiteral("endereço longo demais");
    if (!Cabe(r.bairro, kBairro)) return QStringLiteral("bairro longo demais");
    return {};
}

void PreencheDados(TDadosCEP& Dados, const RegistroCEP& r) {
    Dados.CodigoMunicipio = r.cod_munic;
    Dados.CEP = CepComHifen(r.cep);
    Dados.Endereco = r.endereco;
    Dados.UF = r.uf;
    Dados.Municipio = r.nome_munic;
    Dados.Bairro = r.bairro;
}

QString InfoInstalacao(const QString& serverHost, const QString& host, const QString& dbName, const QString& osUser, const QString& sessionUser) {
    return QStringLiteral("SR:") + serverHost + QStringLiteral(" CL:") + host + QStringLiteral(" DB:") + dbName + QStringLiteral(" U:") + osUser +
           QStringLiteral(" UC:") + sessionUser;
}

}  // namespace cep
