#pragma once
// Every text the order list shows the user, in one table.
#include <QString>

namespace pedidos {

inline const QString kMsgValorPesquisaInvalido = QStringLiteral("Valor inválido para a pesquisa por \"%1\": %2");
inline const QString kMsgSemPermissaoExpedido = QStringLiteral(
    "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
inline const QString kMsgSemPermissaoAprovado = QStringLiteral(
    "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
inline const QString kMsgPedidosPendentes = QStringLiteral(
    "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
inline const QString kMsgPedidosPendentesCancelamento = QStringLiteral(
    "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações. "
    "Não havendo atualizações o pedido será cancelado em %1 dias!");
inline const QString kMsgEntregaFutura = QStringLiteral(
    "Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos para "
    "evitar futuros problemas!");
inline const QString kMsgLimiteEntrega = QStringLiteral(
    "Data de Entrega ultrapassou o limite permitido de %1 dias%2! Verificar o Parametro \"Dias Máximo Entrega\" "
    "nos cadastro de Parametro Comercial!");
inline const QString kMsgNumeroReservado =
    QStringLiteral("Numeração de Nota Fiscal Reservada não permitida! %1! Verifique!");
inline const QString kMsgSalvarPreferencias = QStringLiteral("Deseja salvar as personalização de filtros da tela?");
inline const QString kMsgSemDetalhe = QStringLiteral("Nenhum pedido aberto no detalhe.");

}  // namespace pedidos
