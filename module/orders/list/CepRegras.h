#pragma once
// Postal-code lookup (the rules of TF_CEP, U_CEP.h): the data of one CEP as the lookup keeps it (TDadosCEP) and the
// rules the lookup applies to what the postal service answers, without widgets or SQL. The
// service's values reach TORQA_FIN.CIDADE and TORQA_FIN.CEP only after RegistroCEPValido: a
// CEP of 8 digits, a state among the 27, a municipality code of 7 digits, names not empty and
// within the columns.
#include <QString>
#include <QStringList>

// The lookup's field Dados: the first record of the last CEP found.
struct TDadosCEP {
    double IDCidade = 0;      // key of the city in TORQA_FIN.CIDADE
    QString CodigoMunicipio;  // IBGE municipality code
    QString CEP;              // with the hyphen: "00000-000"
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

namespace cep {

// One record of the postal service, as received (CepStruct's six texts).
struct RegistroCEP {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// Results of Consulta.
inline constexpr int kEncontrado = 0;
inline constexpr int kNaoEncontrado = -1;
inline constexpr int kErro = 9;

void Inicializa(TDadosCEP& Dados);
// The CEP as the service takes it: the hyphen removed. Empty when what remains is not 8 digits
// (such a CEP is not found without asking the service).
QString CepParaConsulta(const QString& pCEP);
// "89801000" -> "89801-000" (the hyphen before the sixth character).
QString CepComHifen(const QString& cep);
// Empty when the record may be written to the ERP's tables; otherwise why not.
QString RegistroCEPValido(const RegistroCEP& r);
// Dados from the record (Consulta, step 3).
void PreencheDados(TDadosCEP& Dados, const RegistroCEP& r);
// pInfo: "SR:" server host " CL:" client host " DB:" database " U:" OS user " UC:" session user.
QString InfoInstalacao(const QString& serverHost, const QString& host, const QString& dbName, const QString& osUser, const QString& sessionUser);

}  // namespace cep
