#pragma once
// Every text the order list's commands (cancel, move, print, stock) and their dialogs show the
// user, in one table.
#include <QString>

namespace pedidos {

// --- cancelling
inline const QString kMsgConfirmaCancelar = QStringLiteral("Deseja cancelar o pedido selecionado ?");
inline const QString kMsgBoletimOcorrencia =
    QStringLiteral("Não é possivel Cancelar o Pedido %1, ele esta vinculado ao Boletim de Ocorrencia %2");
inline const QString kMsgCancelarNotas =
    QStringLiteral("É necessário cancelar a(s) nota(s) referente(s) a este pedido! ");
inline const QString kMsgConfirmaCancelamento = QStringLiteral("Confirma o cancelamento do pedido?");
inline const QString kMsgRoteirizador = QStringLiteral(
    "O pedido que está tentando cancelar está vinculado ao roteirizador %1, deseja realmente cancelar o pedido?");
inline const QString kMsgInformeMotivo = QStringLiteral("É Necessário Informar o Motivo de Cancelamento!");
inline const QString kMsgEspecieNaoIntegrada =
    QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
inline const QString kErroConsultarPagamento = QStringLiteral("Erro cancelamento Cielo (ConsultarPagamentoIDLink) ");
inline const QString kErroCancelarTransacao = QStringLiteral("Erro cancelamento Cielo (CancelarTransacao) ");
inline const QString kErroExcluirLink = QStringLiteral("Erro cancelamento Cielo(ExcluirLinkPagamento) ");

// --- moving
inline const QString kMsgMoverRomaneio = QStringLiteral(
    "Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio %1! Por favor verifique.");
inline const QString kMsgMoverCancelado = QStringLiteral(
    "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.");
inline const QString kMsgMoverAberto = QStringLiteral(
    "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.");
inline const QString kMsgConfirmaMover = QStringLiteral(
    "O Pedido %1 será cancelado na Empresa %2 e será movido para a Empresa %3. Confirma a operação?");
inline const QString kMsgInformeEmpresaDestino = QStringLiteral("Informe a Empresa Destino!");

}  // namespace pedidos
