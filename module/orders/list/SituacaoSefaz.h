#pragma once
// The rows a taxpayer-registry check leaves for one customer, shared by the order header's
// check and the shipping check of a load list.
//
// RegistraConsultaSefaz writes, in one transaction scope (joining the caller's transaction
// when one is open, so a save that rolls back takes them back too; otherwise committed at
// once):
//   - the customer occurrence, TORQA_FIN.OCORRENCIA_CLIENTE: next SQ_OCORRENCIA_CLIENTE,
//     CODIGO_CLIENTE, DATA and DATA_CRIACAO the server's time, TIPO_CONSULTA 'Z',
//     TIPO_OCORRENCIA 0, HISTORICO, USUARIO the database user, NOME_ARQUIVO the customer's
//     CGC + the local date "DDMMYYYY" + ".xml" and ARQUIVO the answer with CR LF after every
//     line (both left null for an empty answer when ArquivoNuloSemResposta is set);
//   - when Bloqueia is set (result 1, not enabled), the customer block,
//     TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE: next SQ_HISTORICO_BLOQUEIO_CLIENTE, DATA the
//     server's time, MOTIVO 'NEGATIVADO - INATIVO NA SEFAZ', TIPO 'B', USUARIO, TIPO_MOTIVO 7.
// Either both rows are written or neither.
#include <QString>

namespace sefaz {

inline const QString kHistoricoConsultaAutomatica = QStringLiteral("Consulta Automática Sefaz");

struct TOcorrenciaSefaz {
    double CodigoCliente = 0;
    QString Cgc;
    QString Resposta;  // the registry answer (TF_SEFAZ::XMLCadastro.XML)
    QString Historico = kHistoricoConsultaAutomatica;
    bool ArquivoNuloSemResposta = false;
    bool Bloqueia = false;
};

void RegistraConsultaSefaz(const TOcorrenciaSefaz& ocorrencia);

// ARQUIVO of the occurrence: the answer's lines, each followed by CR LF.
QString ArquivoDaResposta(const QString& resposta);

}  // namespace sefaz
