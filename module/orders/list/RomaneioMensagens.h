#pragma once
// Every text the load-list screens, the choice dialog, the release and the order list's
// load-list checks show the user, in one table.
#include <QString>

namespace romaneio {

inline const QString kMsgSelecione = QStringLiteral(
    "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
inline const QString kMsgMarchantUmPorRomaneio = QStringLiteral(
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");
inline const QString kMsgMarchantDeixados = QStringLiteral(
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: %1não serão "
    "incluidos no romaneio!");
inline const QString kMsgRomaneioComMarchant =
    QStringLiteral("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! ");
inline const QString kMsgRomaneioComMarchantCarregamento =
    QStringLiteral("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! ");
inline const QString kMsgNovoRomaneio = QStringLiteral("Deseja gerar um novo romaneio? ");
inline const QString kMsgPedidoFaturado = QStringLiteral("Operação não Permitida! O Pedido (%1), está Faturado!");
inline const QString kMsgRomaneioIntegrado = QStringLiteral(
    "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no %1! Verifique!");
inline const QString kMsgEnviarExpedicao = QStringLiteral("Deseja enviar o romaneio gerado para expedição ?");
inline const QString kMsgObjetoCusto =
    QStringLiteral("A categoria do pedido (%1) não possui o mesmo objeto de custo do romaneio!");
// Orders another user put on a list between the reload of the candidates and this step.
inline const QString kMsgPedidosJaIncluidos = QStringLiteral(
    "Os pedidos a seguir já foram incluídos em outro romaneio por outro usuário e não foram incluídos neste: %1");
inline const QString kCaptionRomaneio = QStringLiteral("Romaneio");
inline const QString kCaptionRomaneioNumero = QStringLiteral(" Romaneio Número - %1");

// The release.
inline const QString kMsgClienteBloqueado =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). \r%2");
inline const QString kMsgPedidosNaoConsultados = QStringLiteral(
    "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?");
inline const QString kMsgConfigurarOrdem = QStringLiteral(
    "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ");

// The choice dialog.
inline const QString kMsgRomaneioNaoEncontrado = QStringLiteral("Atenção! Romaneio não encontrado.");

// The order list's load-list checks.
inline const QString kMsgSemPermissaoGerar =
    QStringLiteral("Atenção! Usuário sem permissão para gerar romaneio! Verifique!");
inline const QString kMsgModalidadesFrete = QStringLiteral(
    "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!");
inline const QString kMsgClienteInadimplente = QStringLiteral(
    "O cliente \"%1 - %2\" possui título vencido desde %3. Confirma a inclusão deste pedido no Romaneio?");
inline const QString kMsgSemPermissaoInadimplente = QStringLiteral(
    "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!");
inline const QString kCaptionAviso = QStringLiteral(".:Aviso:.");

}  // namespace romaneio
