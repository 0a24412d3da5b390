#pragma once
// Every message the order detail shows, in one table: the text as the user reads it, its kind
// (which gives the box's caption) and its buttons. Texts with %1, %2 take their values in order.
#include "platform/ui/Services.h"
#include "platform/ui/Types.h"

#include <QString>

namespace detalhe {

struct TMensagem {
    const char* id;
    QString texto;
    ui::TMsgDlgType tipo;
    ui::TMsgDlgButtons botoes;
};

inline const TMensagem kMsgMinimoAbaixo{
    "minimo-abaixo",
    QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( %1 ) para a Espécie Pagamento ( %2 )!"),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgMinimoAbaixoSaindo{
    "minimo-abaixo-saindo",
    QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( %1 ) para a Espécie Pagamento ( %2 )!\r"
                   "Deseja continuar digitando o pedido?"),
    ui::mtError, ui::mbOK | ui::mbCancel};
inline const TMensagem kMsgPedidoClienteObrigatorio{
    "pedido-cliente-obrigatorio",
    QStringLiteral("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgFecharPedido{"fechar-pedido", QStringLiteral("Fechar o pedido?"), ui::mtConfirmation,
                                        ui::mbYes | ui::mbNo};
inline const TMensagem kMsgPrecoZerado{
    "preco-zerado",
    QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                   "Deseja continuar?"),
    ui::mtConfirmation, ui::mbYes | ui::mbNo};
inline const TMensagem kMsgEspecieNaoAutorizada{
    "especie-nao-autorizada", QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!"), ui::mtError,
    ui::mbOK};
inline const TMensagem kMsgDistribuicaoPendente{
    "distribuicao-pendente",
    QStringLiteral("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                   "da aprovação a distribuição será gerada automativamente!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgDistribuicaoGerada{
    "distribuicao-gerada",
    QStringLiteral("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."),
    ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgClienteRemessa{
    "cliente-remessa",
    QStringLiteral("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgSemItens{"sem-itens", QStringLiteral("Atenção! É Necessário informar os itens do pedido."),
                                    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgPrevistaNaoAtingida{
    "prevista-nao-atingida",
    QStringLiteral("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                   "Prevista para realizar o Fechamento do Pedido!"),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgSemPermissaoReabrir{
    "sem-permissao-reabrir", QStringLiteral("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgCartaoPreAutorizado{
    "cartao-pre-autorizado",
    QStringLiteral("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                   "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora "
                   "do Cartão!"),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgPedidoTransferido{
    "pedido-transferido",
    QStringLiteral("Operação não permitida! O Pedido %1 é proveniente de uma transferência e não pode ser alterado "
                   "nesta tela."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgRomaneioLacrado{
    "romaneio-lacrado",
    QStringLiteral("Operação não permitida! O Pedido %1 já teve seu romaneio encerrado ao receber o lacre."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgSomenteVisualizar{
    "somente-visualizar",
    QStringLiteral("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                   "permitido visualizar os dados"),
    ui::mtInformation, ui::mbOK};
// A close refused after this attempt created a card link: the link could not be deleted
// because a payment is already recorded for it.
inline const TMensagem kMsgLinkMantido{
    "link-mantido",
    QStringLiteral("O pedido não foi fechado. O link de pagamento foi mantido porque já há pagamento registrado "
                   "para ele."),
    ui::mtWarning, ui::mbOK};

// Texts that are not message boxes: exception texts, hints and captions.
inline const QString kTxtErroCielo = QStringLiteral("Erro ao comunicar com a Cielo \r%1");
inline const QString kTxtSolicitaCredito = QStringLiteral("Criar Solicitação de Crédito");
inline const QString kTxtSemPermissaoCredito = QStringLiteral("Você não possui permissão para Solicitar Crédito!");
inline const QString kTxtLimiteDia = QStringLiteral("Limite p/ Dia");
inline const QString kTxtLimitePedido = QStringLiteral("Limite p/ Pedido");
inline const QString kTxtFechar = QStringLiteral("&Fechar");
inline const QString kTxtReabrir = QStringLiteral("&Reabrir");

// Shows the message with its values filled in; returns the button chosen.
inline int Mostra(const TMensagem& m, const QString& a1 = QString(), const QString& a2 = QString()) {
    QString texto = m.texto;
    if (!a1.isNull()) texto = texto.arg(a1);
    if (!a2.isNull()) texto = texto.arg(a2);
    return ui::MessageDlg(texto, m.tipo, m.botoes);
}

// ---- distribution, commission, release
// Both checks of the distributed quantities (cell and row) say the same.
inline const TMensagem kMsgDistribuicaoExcede{
    "distribuicao-excede",
    QStringLiteral("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
                   "pedido. Por favor verifique."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgDistribuicaoNegativa{
    "distribuicao-negativa",
    QStringLiteral("Operação não permitida! A quantidade distribuída para uma loja não pode ser negativa. Por favor "
                   "verifique."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgLojaBloqueada{
    "loja-bloqueada", QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."), ui::mtError, ui::mbOK};
inline const TMensagem kMsgLimiteLojas{
    "limite-lojas",
    QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgHabilitaSituacao{
    "habilita-situacao",
    QStringLiteral("Não é possivel Habilitar o pedido por que o pedido esta com a situação: %1"), ui::mtWarning,
    ui::mbOK};
inline const TMensagem kMsgSemPermissaoHabilitar{
    "habilita-sem-permissao", QStringLiteral("Usuário sem permissão para Habilitar o Pedido"), ui::mtWarning, ui::mbOK};
inline const QString kTxtHabilitadoPeloUsuario = QStringLiteral("HABILITADO PELO USUÁRIO");

}  // namespace detalhe
