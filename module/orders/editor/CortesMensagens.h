#pragma once
// Every message of the product cuts (the cut dialog, the list of cuts and the detail's check),
// in one table, as DetalheMensagens keeps the detail's.
#include "module/orders/editor/DetalheMensagens.h"

namespace cortes {

using detalhe::Mostra;
using detalhe::TMensagem;

inline const TMensagem kMsgCorteZero{"corte-zero", QStringLiteral("A quantidade à cortar deve ser maior que zero!"),
                                     ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgCorteJustificativa{
    "corte-justificativa", QStringLiteral("A Justificativa deve ser preenchida!"), ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgCorteMaiorOriginal{
    "corte-maior-original",
    QStringLiteral("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item "
                   "do pedido!"),
    ui::mtWarning, ui::mbOK};
// The current item exists only on the screen: there is nothing stored to cut yet.
inline const TMensagem kMsgCorteItemNaoGravado{
    "corte-item-nao-gravado",
    QStringLiteral("O item ainda não foi gravado no pedido! Grave o pedido antes de cortar o produto."),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgCorteEmExpedicao{
    "corte-em-expedicao",
    QStringLiteral("ATENÇÃO: O produto %1 encontra-se em expedição! Não será possível realizar o corte de produtos."),
    ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgDescarteSemItens{
    "descarte-sem-itens", QStringLiteral("Não há itens selecionados para realizar o descarte!"), ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgDescarteConfirma{
    "descarte-confirma",
    QStringLiteral("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. "
                   "Confirma Operação?"),
    ui::mtConfirmation, ui::mbYes | ui::mbNo};
inline const TMensagem kMsgRecuperarSemItens{
    "recuperar-sem-itens", QStringLiteral("Não há itens selecionados para recuperar!"), ui::mtWarning, ui::mbOK};

// The limit warnings: an application message box with a warning icon.
inline const QString kCaptionAdvertencia = QStringLiteral(".:: Advertência ::.");
inline const QString kTxtLimiteCredito = QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
inline const QString kTxtLimitePedido = QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
inline const QString kTxtLimiteDia = QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");

// Re-invoicing a returned-goods report from the order detail.
inline const TMensagem kMsgNaoIncluiuPedido{"nao-incluiu-pedido", QStringLiteral("Não foi possível incluir o pedido. \r%1"),
                                            ui::mtError, ui::mbOK};
inline const TMensagem kMsgSintegraBloqueado{
    "sintegra-bloqueado", QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."),
    ui::mtError, ui::mbOK};
inline const QString kTxtSintegraNaoConsultado =
    QStringLiteral("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\r"
                   "Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.");
inline const TMensagem kMsgSemComposicao{"sem-composicao", QStringLiteral("Este produto não possui composição!"),
                                         ui::mtInformation, ui::mbOK};
// No report context: the order list was not opened by a returned-goods report.
inline const TMensagem kMsgSemBoletim{
    "sem-boletim", QStringLiteral("Nenhum Boletim de Ocorrência está aberto para o refaturamento."), ui::mtError, ui::mbOK};
// The database refused an included item: nothing of it was written.
inline const TMensagem kMsgItemRefaturadoRecusado{
    "item-refaturado-recusado", QStringLiteral("Não foi possível incluir o produto do Boletim de Ocorrência. \r%1"),
    ui::mtError, ui::mbOK};

// Credit-limit change requests.
inline const TMensagem kMsgSemPermissaoSolicitar{
    "sem-permissao-solicitar",
    QStringLiteral("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
                   "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgControleCreditoInativo{
    "controle-credito-inativo",
    QStringLiteral("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                   "Análise de Crédito\" estiver marcado. Por favor, verifique!"),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgClienteNaoCadastrado{"cliente-nao-cadastrado", QStringLiteral("Cliente não Cadastrado no Sistema!"),
                                                ui::mtWarning, ui::mbOK};
// A request without a value, or with a negative one, is not saved.
inline const TMensagem kMsgLimiteSolicitadoInvalido{
    "limite-solicitado-invalido",
    QStringLiteral("Informe o Limite Solicitado! O valor não pode ser negativo."), ui::mtWarning, ui::mbOK};

// Captions.
inline const QString kCaptionLista = QStringLiteral("Lista de Cortes de Produtos");
inline const QString kCaptionCorte = QStringLiteral("Cortar Produto do Pedido");

}  // namespace cortes
