/*
 * Defines the texts that the editor's handlers pass by name to Mostra, which this header brings in
 * from detalhe along with TMensagem. Each TMensagem holds a short identifier, the text, the kind
 * and the buttons, in that order. A handler that has a value for %1 passes it as the second
 * argument, as DBEdit4Exit does with the product code. Plain QString constants hold titles and
 * texts that are not shown through Mostra, such as the one VerificaExpedicao raises. The constants
 * are inline, so several source files can include the header and share one definition.
 */
#pragma once
// Every message the item editor shows, in one table: the text as the user reads it, its kind
// and its buttons. Texts with %1 take their value.
#include "module/orders/editor/DetalheMensagens.h"

namespace produto {

using detalhe::Mostra;
using detalhe::TMensagem;

// The first string identifies the message apart from its wording. It differs from every other
// identifier in this table, and a new entry should keep it so.
inline const TMensagem kMsgProdutoForaDaTabela{
    "produto-fora-da-tabela", QStringLiteral("Este produto não pertence à tabela de preço selecionada ! "),
    ui::mtWarning, ui::mbOK};
// The line break inside the text puts the advice about the agent's preferences on a line of its
// own.
inline const TMensagem kMsgLinhaNaoLiberada{
    "linha-nao-liberada",
    QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\n"
                   "Verifique as preferências do cadastro do agente."),
    ui::mtWarning, ui::mbOK};
// Title and text are separate strings with no kind or buttons, so the code that shows them has to
// supply both.
inline const QString kTituloMaterialBloqueado = QStringLiteral("Material bloqueado");
inline const QString kTxtMaterialBloqueado =
    QStringLiteral("Não é possível realizar esta operação com um material bloqueado");
inline const TMensagem kMsgTipoComissao{
    "tipo-comissao", QStringLiteral("Verifique a configuração do Tipo de Comissão do Agente: !"), ui::mtWarning,
    ui::mbOK};
// Reducing and increasing the commission are refused with separate texts, so the user learns which
// permission is missing.
inline const TMensagem kMsgNaoReduzComissao{
    "nao-reduz-comissao", QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!"),
    ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgNaoAumentaComissao{
    "nao-aumenta-comissao", QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!"),
    ui::mtInformation, ui::mbOK};
// The two literals join into one sentence. The space that ends the first keeps "preço" and
// "informada" apart.
inline const TMensagem kMsgCondicaoForaDaTabela{
    "condicao-fora-da-tabela",
    QStringLiteral("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço "
                   "informada neste Item !"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgTabelaBloqueada{
    "tabela-bloqueada", QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgTabelaNaoPertence{
    "tabela-nao-pertence", QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgInformeDados{
    "informe-dados", QStringLiteral("Informe os dados antes de gravar !"), ui::mtWarning, ui::mbOK};
// Raised (shown by the error dialog) with the shipped amount.
inline const QString kTxtItemExpedido =
    QStringLiteral("Este Item está Expedido. Somente quantidades maiores do que a expedida (%1) serão aceitas.");
// edtI_CamanhaFIFOExit shows this when the campaign exists but CampanhaFIFOValida finds no row for
// it. %1 is the campaign number without decimals, so campaign 12 reads "da campanha 12 está".
inline const TMensagem kMsgCampanhaForaDaData{
    "campanha-fora-da-data", QStringLiteral("Data de vigência da campanha %1 está fora da data de emissão deste pedido!"),
    ui::mtWarning, ui::mbOK};
// Covers a campaign number with no description on record, whereas the message above is for a
// campaign that was found. It takes no value.
inline const TMensagem kMsgCampanhaNaoLocalizada{
    "campanha-nao-localizada", QStringLiteral("Não foi localizado Campanha. Por favor verifique."), ui::mtWarning,
    ui::mbOK};
// DBEdit6Exit shows this when the unit is not found for the billing product or, failing that, the
// item's product.
inline const TMensagem kMsgUnidadeNaoPermitida{
    "unidade-nao-permitida",
    QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                   "unidade do cadastro de produto."),
    ui::mtWarning, ui::mbOK};
// A billing product code that names no product.
inline const TMensagem kMsgProdutoFaturamentoInexistente{
    "produto-faturamento-inexistente", QStringLiteral("Produto de faturamento %1 não encontrado!"), ui::mtWarning,
    ui::mbOK};
// B_CampanhaClick lends this title to the shared search window and puts "Pesquisa" back
// afterwards.
inline const QString kTituloPesquisaCampanha = QStringLiteral("Pesquisa Campanha FIFO");

// ---- shipping criteria
inline const TMensagem kMsgCriterioCampanhaFIFO{
    "criterio-campanha-fifo",
    QStringLiteral("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"), ui::mtWarning,
    ui::mbYes};
// This message, the FIFO one before it and the deletion one after it carry mbYes; the rest of the
// table uses mbOK.
inline const TMensagem kMsgCriterioAutomaticoAlterar{
    "criterio-automatico-alterar",
    QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Alterar !"), ui::mtWarning,
    ui::mbYes};
inline const TMensagem kMsgCriterioAutomaticoExcluir{
    "criterio-automatico-excluir",
    QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Excluir !"), ui::mtWarning,
    ui::mbYes};
// %1: the text of criterio::TextoQuantidadeExcedida.
inline const TMensagem kMsgCriterioQuantidade{"criterio-quantidade", QStringLiteral("%1"), ui::mtWarning, ui::mbOK};
// The date range has three texts: one for each missing date and one for dates in the wrong order.
inline const TMensagem kMsgCriterioDataInicial{
    "criterio-data-inicial", QStringLiteral("Data Inicial Deve Ser Preenchida."), ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgCriterioDataFinal{
    "criterio-data-final", QStringLiteral("Data Final Deve Ser Preenchida."), ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgCriterioDatas{
    "criterio-datas", QStringLiteral("Data Inicial Deve Ser Menor Que a Data Final"), ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgCriterioLote{
    "criterio-lote", QStringLiteral("Número do Lote dev ser Preenchido."), ui::mtInformation, ui::mbOK};
// One text serves two causes, a destination that is not registered and one that is inactive.
inline const TMensagem kMsgDestinoAbateInvalido{
    "destino-abate-invalido", QStringLiteral("Destino Abate não cadastrado ou inativo!"), ui::mtWarning, ui::mbOK};

// ---- export data
inline const TMensagem kMsgExportacaoSemRE{
    "exportacao-sem-re",
    QStringLiteral("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"),
    ui::mtError, ui::mbOK};
// The kind here is mtError, as for the missing export registration, while an invoice that cannot
// be used is only a warning.
inline const TMensagem kMsgExportacaoQuantidadeZero{
    "exportacao-quantidade-zero",
    QStringLiteral("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"), ui::mtError, ui::mbOK};
// The user gets the same text whether the invoice is unknown or the item's balance has been
// exported in full.
inline const TMensagem kMsgExportacaoNotaInvalida{
    "exportacao-nota-invalida",
    QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor "
                   "verifique!"),
    ui::mtWarning, ui::mbOK};
// %1: the text of exportacao::TextoExportadaDiferente.
inline const TMensagem kMsgExportacaoDiferente{"exportacao-diferente", QStringLiteral("%1"), ui::mtError, ui::mbOK};

}  // namespace produto
