#pragma once
// The taxpayer-registry answer and its rules, without widgets or database: the answer record,
// the tag reader, the clean-up of error answers, the result of an answer and the situation
// letter a result gives. TF_SEFAZ (U_SEFAZ) fetches the answer and applies these rules; the
// order list and the shipping check read the result.
#include <QString>
#include <QStringList>

#include <functional>

// The registry answer: the whole text and the fields read from it.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;  // cStat
    QString MotivoRetorno;    // xMotivo, or why there is no answer
    QString SituacaoCadastro; // cSit
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;  // xRegApur
    QString CNAE;
};

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

namespace sefaz {

// Results of ConsultaCNPJ.
constexpr int kHabilitado = 0;      // enabled
constexpr int kNaoHabilitado = 1;   // not enabled: the sale is blocked
constexpr int kSemConsulta = -1;    // nothing to ask (no settings, foreign customer, another cStat)
constexpr int kNaoConsultado = 2;   // could not ask (connection, certificate, time-out, bad answer)

// The situation letter stored on an order for a result: "H" for 0 and -1, "B" for 1, "N"
// for anything else.
QChar SituacaoDoResultado(int resultado);

// The 27 state codes, "AC" to "TO".
const QStringList& UFs();
bool UfValida(const QString& uf);

// The text between the first "<tag>" and the first "</tag>"; empty when either is missing.
QString GetValueTag(const QString& sTag, const QString& sXML);
bool FindString(const QString& sSubString, const QString& sString);

// Character references (&amp; &lt; &gt; &quot; &apos; &#n; &#xh;) decoded in one pass, so
// "&amp;lt;" gives "&lt;".
QString DecodificaEntidades(const QString& texto);

// An answer of the manager's error kind ("EXCEPTION", "EspdManNFeException").
bool RespostaDeErro(const QString& xml);
// The reason of an error answer: the answer without those words, "|" and ";".
QString MotivoDeErro(const QString& xml);

// "http://" + host + ":" + port for a host without a scheme, else host + ":" + port.
QString EnderecoBase(const QString& host, const QString& porta);

// "00000-000" from an eight-digit CEP ("-" before the sixth character); empty stays empty.
QString CepComHifen(const QString& cep);

// The city of an IBGE municipality code in a state ("" when unknown).
using BuscaCidade = std::function<QString(const QString& codigoMunicipio, const QString& uf)>;
// The customer's state registration, digits only (asked only for several registrations).
using BuscaInscricao = std::function<QString()>;

// Fills the fields of one infCad block into `c` (name, trade name, CNPJ, IE, regime, CNAE,
// UF, cSit and, when the block holds "<ender>", the address with the city fallback).
// `cepSoNumeros`: the CEP's digits only (one registration) or the tag as it stands.
void PreencheBloco(const QString& bloco, TXMLCadastro& c, const BuscaCidade& cidade, bool cepSoNumeros);

// The result of a parsed answer (cStat in c.SituacaoRetorno), filling the fields of the
// block that decides:
//   "111": the first block; 0 when its cSit is "1", else 1.
//   "112": the block whose IE is the customer's decides wherever it stands; without one, the
//          blocks in order until an enabled one, the last one standing; no block at all: 2.
//   empty cStat: 2 (no answer); any other cStat: -1.
int AvaliaResposta(const QString& xml, TXMLCadastro& c, const BuscaCidade& cidade, const BuscaInscricao& inscricao);

}  // namespace sefaz
