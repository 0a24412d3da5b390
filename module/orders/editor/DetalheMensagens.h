/*
 * Holds the order detail's user-facing texts as constants, so wording, severity and buttons change
 * here and not in the code that detects each condition. A caller picks a TMensagem and passes it
 * to Mostra, which copies the text, fills the placeholders, opens the dialog and hands back the
 * chosen button. Plain QString constants carry only words; kind and buttons, where needed, are up
 * to the code that uses them. The constants are inline, so including the header in several sources
 * still gives one object of each. Nothing here tests a condition or acts on an answer; that stays
 * with the caller.
 */
#pragma once
// Every message the order detail shows, in one table: the text as the user reads it, its kind
// (which gives the box's caption) and its buttons. Texts with %1, %2 take their values in order.
#include "platform/ui/Services.h"
#include "platform/ui/Types.h"

#include <QString>

namespace detalhe {

// An aggregate filled by position: id, text, kind, buttons. Reordering the fields means reordering
// every initializer below.
struct TMensagem {
    // Mostra does not read the id, so changing one has no effect on what the user sees. It points
    // to a string literal and needs no freeing.
    const char* id;
    QString texto;
    ui::TMsgDlgType tipo;
    // A set of flags joined with |. With more than one button the caller must look at what Mostra
    // returns.
    ui::TMsgDlgButtons botoes;
};

// Takes the minimum value first and the payment species second; swapped arguments would still
// display, but in the wrong places.
inline const TMensagem kMsgMinimoAbaixo{
    "minimo-abaixo",
    QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( %1 ) para a Espécie Pagamento ( %2 )!"),
    ui::mtError, ui::mbOK};
// Same warning as above with a question added. It offers OK and Cancel, not Yes and No, so the
// answer has to be compared with those codes.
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
// The text announces that leaving the screen deletes the order, so the answer must be checked
// before the caller goes on.
inline const TMensagem kMsgPrecoZerado{
    "preco-zerado",
    QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                   "Deseja continuar?"),
    ui::mtConfirmation, ui::mbYes | ui::mbNo};
// kMsgEspecieNaoEDoCliente has the same words but is a warning, while this one is an error.
// Merging them would change the box shown in one of the places.
inline const TMensagem kMsgEspecieNaoAutorizada{
    "especie-nao-autorizada", QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!"), ui::mtError,
    ui::mbOK};
// Tells the user that approval itself generates the distribution, so there is no separate step to
// repeat afterwards.
inline const TMensagem kMsgDistribuicaoPendente{
    "distribuicao-pendente",
    QStringLiteral("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                   "da aprovação a distribuição será gerada automativamente!"),
    ui::mtWarning, ui::mbOK};
// The text promises that the order will be cancelled, but showing it cancels nothing; that remains
// the caller's work.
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
// Only an OK button, so this is a plain refusal; kMsgPrevistaNaoAtingidaCalcular covers the same
// shortfall but offers to update the planned quantity.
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
// %1 is the order number. With one value given, a2 stays null and the text has no %2, so the
// second replacement in Mostra is skipped.
inline const TMensagem kMsgPedidoTransferido{
    "pedido-transferido",
    QStringLiteral("Operação não permitida! O Pedido %1 é proveniente de uma transferência e não pode ser alterado "
                   "nesta tela."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgRomaneioLacrado{
    "romaneio-lacrado",
    QStringLiteral("Operação não permitida! O Pedido %1 já teve seu romaneio encerrado ao receber o lacre."),
    ui::mtError, ui::mbOK};
// Information rather than error: the order can still be opened, and the text says it can only be
// viewed.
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
// Also the text of kMsgSemPermissaoCredito further down, so it must stay defined above that
// message, and an edit here changes both.
inline const QString kTxtSemPermissaoCredito = QStringLiteral("Você não possui permissão para Solicitar Crédito!");
inline const QString kTxtLimiteDia = QStringLiteral("Limite p/ Dia");
inline const QString kTxtLimitePedido = QStringLiteral("Limite p/ Pedido");
// The ampersand marks the letter after it as the keyboard shortcut: F here and R in the caption
// below. Code comparing captions has to include it.
inline const QString kTxtFechar = QStringLiteral("&Fechar");
inline const QString kTxtReabrir = QStringLiteral("&Reabrir");

// Shows the message with its values filled in; returns the button chosen.
inline int Mostra(const TMensagem& m, const QString& a1 = QString(), const QString& a2 = QString()) {
    // Works on a copy, because the table entry is const and must keep its placeholders for the
    // next call.
    QString texto = m.texto;
    // an empty value still fills its place (a null quantity reads "Valor informado: ")
    if (!a1.isNull() || texto.contains(QLatin1String("%1"))) texto = texto.arg(a1.isNull() ? QStringLiteral("") : a1);
    // Runs after the first value, since arg fills the lowest-numbered placeholder left. For
    // kMsgMunicipioIbge, "Campinas" and "SP" end the text with "Cidade: Campinas - SP". A null a2
    // is skipped only when the text has no %2.
    if (!a2.isNull() || texto.contains(QLatin1String("%2"))) texto = texto.arg(a2.isNull() ? QStringLiteral("") : a2);
    // Returns the dialog's button code unchanged; messages with a single button need no test of
    // it.
    return ui::MessageDlg(texto, m.tipo, m.botoes);
}

// ---- header-client: client, category, price table, representative, condition, species
inline const TMensagem kMsgClienteDeOutroRepresentante{
    "cliente-outro-representante", QStringLiteral("Este Cliente não é deste Representante!"), ui::mtWarning, ui::mbOK};
// Names two possible causes, representative or region, because the check it reports does not tell
// them apart for the user; the message above names the representative alone.
inline const TMensagem kMsgClienteForaDaRegiao{
    "cliente-fora-regiao",
    QStringLiteral("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!"),
    ui::mtWarning, ui::mbOK};
// The spaces at the line starts are part of the displayed text. It offers two ways out: register a
// region for the client or give one on the order selection screen.
inline const TMensagem kMsgClienteSemRegiao{
    "cliente-sem-regiao",
    QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r"
                   " Cadastre uma região para o cliente ou informe uma região \r"
                   " na tela de seleção de pedidos."),
    ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgClienteSemRepresentante{
    "cliente-sem-representante", QStringLiteral("Não existe Representante relacionado com este cliente!"), ui::mtWarning,
    ui::mbOK};
// First of a group of address messages. This one and the next two follow the chain postal code,
// city, IBGE code; the last two repeat the first steps for the client's own postal code.
inline const TMensagem kMsgCepEntidade{
    "cep-entidade", QStringLiteral("Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"),
    ui::mtWarning, ui::mbOK};
// Here the postal code exists but leads to no city, so %1 shows it and the user can find the
// record to correct.
inline const TMensagem kMsgCidadeCepEntidade{
    "cidade-cep-entidade",
    QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: %1"),
    ui::mtWarning, ui::mbOK};
// The two values are joined by a dash on the city line, so they are passed separately and not
// already combined.
inline const TMensagem kMsgMunicipioIbge{
    "municipio-ibge",
    QStringLiteral("Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: %1 - %2"),
    ui::mtWarning, ui::mbOK};
// The wording sends the user to the client detail inside the entity record, unlike
// kMsgCepEntidade, which concerns the entity's own postal code.
inline const TMensagem kMsgCepCliente{
    "cep-cliente",
    QStringLiteral("Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgCidadeCepCliente{
    "cidade-cep-cliente",
    QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: %1"), ui::mtWarning,
    ui::mbOK};
// kMsgAgenteInativo is the same notice for an agent; a change of wording here usually belongs
// there too.
inline const TMensagem kMsgClienteInativo{
    "cliente-inativo",
    QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
    ui::mtError, ui::mbOK};
// One text for three causes: the category belongs to another client, to another representative, or
// is inactive.
inline const TMensagem kMsgCategoriaNaoLocalizada{
    "categoria-nao-localizada",
    QStringLiteral("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se "
                   "está ativa!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgTabelaBloqueada{
    "tabela-bloqueada", QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), ui::mtWarning,
    ui::mbOK};
inline const TMensagem kMsgTabelaNaoPertence{
    "tabela-nao-pertence", QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgCondicaoNaoAutorizada{
    "condicao-nao-autorizada", QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"),
    ui::mtError, ui::mbOK};
// Concerns the condition's own setup, having no instalments, while the message below is about a
// condition that the chosen price table does not list.
inline const TMensagem kMsgCondicaoSemParcelas{
    "condicao-sem-parcelas", QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgCondicaoForaDaTabela{
    "condicao-fora-tabela",
    QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), ui::mtWarning,
    ui::mbOK};
// Reports that the species allowed for the client and those of the condition do not meet. The next
// message says the same for the representative's species, so the caller must know which list
// failed.
inline const TMensagem kMsgEspeciesClienteForaDaCondicao{
    "especies-cliente-fora-condicao",
    QStringLiteral("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgEspeciesRepresentanteForaDaCondicao{
    "especies-representante-fora-condicao",
    QStringLiteral("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, "
                   "verifique!"),
    ui::mtWarning, ui::mbOK};
// Covers both a species that was not found and one the payment condition does not allow.
inline const TMensagem kMsgEspecieNaoPermitida{
    "especie-nao-permitida",
    QStringLiteral("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"),
    ui::mtWarning, ui::mbOK};
// The warning twin of kMsgEspecieNaoAutorizada, with identical words; keep the two texts in step.
inline const TMensagem kMsgEspecieNaoEDoCliente{
    "especie-nao-e-do-cliente", QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgEspecieNaoEDoRepresentante{
    "especie-nao-e-do-representante", QStringLiteral("Essa Espécie Cobrança não é deste Representante!"),
    ui::mtWarning, ui::mbOK};
// This and the next two messages differ in little more than wording, yet each has its own id and
// constant, so check the callers before joining them.
inline const TMensagem kMsgRepresentanteRegiaoPermissao{
    "representante-regiao-permissao",
    QStringLiteral("Este representante não está relacionado com a região de venda ou \r"
                   "não há permissões na região de venda para o usuário ! "),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgRepresentanteRegiaoUsuario{
    "representante-regiao-usuario",
    QStringLiteral("Este representante não está relacionado com pelo a região de venda ou \r"
                   "não há permissões nas região de venda para o usuário ! "),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgRepresentanteSemRegiao{
    "representante-sem-regiao",
    QStringLiteral("Este representante não está relacionado com pelo menos uma região de venda ou \r"
                   "não há permissões nas regiões de venda para o usuário ! "),
    ui::mtWarning, ui::mbOK};
// Two causes share this text: the representative does not exist, or exists outside the sales team
// given.
inline const TMensagem kMsgRepresentanteForaDaEquipe{
    "representante-fora-equipe",
    QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgAgenteInativo{
    "agente-inativo",
    QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
    ui::mtError, ui::mbOK};
// A plain text without kind or buttons, so it cannot be passed to Mostra.
inline const QString kTxtAguardandoLink = QStringLiteral("Aguardando geração do link.");
// ---- items: commands, item checks, price ceiling, mix quantity
inline const TMensagem kMsgInformeQuantidadePrevista{
    "informe-quantidade-prevista", QStringLiteral("Por favor Informe a Quantidade Prevista, não pode ser 0"),
    ui::mtInformation, ui::mbOK};
inline const TMensagem kMsgClienteBloqueadoSefaz{
    "cliente-bloqueado-sefaz", QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"),
    ui::mtError, ui::mbOK};
// Stricter than kMsgInformeQuantidadePrevista: the price table negotiates quantity per order, so a
// missing planned quantity is an error here and not a mere request.
inline const TMensagem kMsgMixSemQuantidadePrevista{
    "mix-sem-quantidade-prevista",
    QStringLiteral("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido "
                   "(Mix de Produtos) e não foi informado a Quantidade Prevista!"),
    ui::mtError, ui::mbOK};
// Only informs, with OK as the sole button: the text says the uncovered quantity goes to the order
// cut, so the user has nothing to choose.
inline const TMensagem kMsgEstoqueInsuficienteCorte{
    "estoque-insuficiente-corte",
    QStringLiteral("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"),
    ui::mtInformation, ui::mbOK};
inline const QString kTxtEditorItemIndisponivel = QStringLiteral("O editor de itens do pedido não está disponível.");
// States no number, unlike kMsgItensPorNota, whose %1 shows the limit to the user.
inline const TMensagem kMsgLimiteItens{"limite-itens",
                                       QStringLiteral("Quantidade de itens maior que a quantidade permitida."),
                                       ui::mtWarning, ui::mbOK};
// The \r starts a second line, which tells the user to reverse the shipment before changing the
// field.
inline const QString kTxtExpedicaoEfetuada =
    QStringLiteral("Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de Expedição\"!");
// The null-quantity case mentioned in Mostra: with no value the line ends after the colon, and
// with "abc" it ends in "Valor informado: abc".
inline const TMensagem kMsgQuantidadeInvalida{
    "quantidade-invalida", QStringLiteral("Valor inválido para o campo quantidade.\rValor informado: %1"), ui::mtWarning,
    ui::mbOK};
inline const TMensagem kMsgLinhaNaoLiberada{
    "linha-nao-liberada",
    QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências "
                   "do cadastro do agente."),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgProdutoInexistente{"produto-inexistente", QStringLiteral("Produto %1 não cadastrado!"),
                                              ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgSemPesoLiquido{"sem-peso-liquido", QStringLiteral("Produto sem Peso Líquido Cadastrado!"),
                                          ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgNaoLiberadoTabela{
    "nao-liberado-tabela", QStringLiteral("Este produto não está liberado na tabela de preço ! "), ui::mtWarning,
    ui::mbOK};
// The text already contains R$, so the value must be passed without a currency sign. With "12,50"
// the user reads "(R$ 12,50 )".
inline const TMensagem kMsgAbaixoFifo{
    "abaixo-fifo",
    QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %1 ) !"),
    ui::mtWarning, ui::mbOK};
// No currency sign in this text, unlike the one above, so %1 has to carry everything the user
// should see of the floor price.
inline const TMensagem kMsgAbaixoPiso{"abaixo-piso", QStringLiteral("Valor unitário não pode ser menor que %1 !"),
                                      ui::mtWarning, ui::mbOK};
// Product first, base table second; the order of the arguments is what gives the sentence its
// meaning.
inline const TMensagem kMsgSemProdutoBase{
    "sem-produto-base", QStringLiteral("O Produto %1 não está informado na Tabela Base %2 .Verifique!"), ui::mtWarning,
    ui::mbOK};
// A ceiling with no way round it in the text. The next message states the same ceiling but
// announces that the order will go to approval, so choosing between them tells the user whether
// the price was refused.
inline const TMensagem kMsgValorMaximo{"valor-maximo", QStringLiteral("O valor máximo permitido é de %1"),
                                       ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgValorMaximoAprovacao{
    "valor-maximo-aprovacao", QStringLiteral("O valor máximo permitido é de %1. O Pedido será enviado para Aprovação!"),
    ui::mtWarning, ui::mbOK};
// kCapAdvertenciaCredito holds the same caption for the credit refresh boxes; editing one leaves
// the other as it was.
inline const QString kCaptionAdvertencia = QStringLiteral(".:: Advertência ::.");
// One of three separate credit texts: total limit here, then limit per order and limit per day.
// Keeping them apart lets the user see which limit was exceeded.
inline const QString kTxtLimiteCreditoUltrapassado =
    QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
inline const QString kTxtLimitePedidoUltrapassado =
    QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
inline const QString kTxtLimiteDiaUltrapassado = QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
// The product is not in the price table at all, whereas kMsgNaoLiberadoTabela speaks of one not
// released in it.
inline const TMensagem kMsgForaDaTabela{"fora-da-tabela", QStringLiteral("Este produto não pertence à esta tabela! "),
                                        ui::mtWarning, ui::mbOK};
// Concerns a single item and asks nothing, while kMsgPrecoZerado is the question about leaving an
// order that holds such items.
inline const TMensagem kMsgValorUnitarioZerado{
    "valor-unitario-zerado", QStringLiteral("O item está com o valor unitário zerado. Verifique!"), ui::mtError,
    ui::mbOK};
inline const TMensagem kMsgUnidadeNaoPermitida{
    "unidade-nao-permitida",
    QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                   "unidade do cadastro de produto."),
    ui::mtWarning, ui::mbOK};
// The backslashes only put quotation marks around the name of the option that the user has to
// compare with.
inline const TMensagem kMsgUnidadeCriterioIgual{
    "unidade-criterio-igual",
    QStringLiteral("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida "
                   "informada no folder geral opção \"Tipo de Medida\"."),
    ui::mtError, ui::mbOK};
// The order was taken into a grouping. The next message is for the opposite side, an order the
// grouping produced, and there the text gives a remedy: undo the grouping first.
inline const TMensagem kMsgPedidoAgrupado{
    "pedido-agrupado",
    QStringLiteral("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgPedidoDoAgrupamento{
    "pedido-do-agrupamento",
    QStringLiteral("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário "
                   "Desfazer o Agrupamento para efetuar a alteração!"),
    ui::mtError, ui::mbOK};
// Third reason for refusing a change, after the two about grouping; invoicing comes with no remedy
// in the text.
inline const TMensagem kMsgPedidoJaFaturado{"pedido-ja-faturado",
                                            QStringLiteral("Alteração não permitida! O Pedido já foi faturado!"),
                                            ui::mtError, ui::mbOK};
// %1 is the permitted number, not the current count: with 30 the user reads that the order
// exceeded the total of 30 items.
inline const TMensagem kMsgItensPorNota{
    "itens-por-nota", QStringLiteral("Este pedido excedeu o total de %1 itens! Por favor, gere um novo pedido! "),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgItemPedidoCliente{
    "item-pedido-cliente", QStringLiteral("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgCodigoProdutoCliente{
    "codigo-produto-cliente",
    QStringLiteral("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"), ui::mtWarning,
    ui::mbOK};
inline const TMensagem kMsgQuantidadeAuxiliar{
    "quantidade-auxiliar",
    QStringLiteral("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"), ui::mtWarning,
    ui::mbOK};
// Yes means updating the planned quantity and going on, and the note warns that the minimum unit
// price will then be calculated from the new quantity. The caller must carry out both steps, since
// the box only asks.
inline const TMensagem kMsgPrevistaNaoAtingidaCalcular{
    "prevista-nao-atingida-calcular",
    QStringLiteral("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e "
                   "prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
    ui::mtConfirmation, ui::mbYes | ui::mbNo};
// ---- header credit, delivery and discounts
inline const TMensagem kMsgInformeCliente{"informe-cliente", QStringLiteral("É necessário informar o Cliente!"),
                                          ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgClienteNaoEncontrado{"cliente-nao-encontrado", QStringLiteral("Cliente não Encontrado"),
                                                ui::mtError, ui::mbOK};
// Two causes in one text: the return note is not open, or it belongs to a client other than the
// order's.
inline const TMensagem kMsgNotaDevolucao{
    "nota-devolucao",
    QStringLiteral("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por "
                   "favor Verifique!"),
    ui::mtError, ui::mbOK};
// Narrower than kMsgInformeCliente: it ties the missing client to the credit request and is shown
// as information.
inline const TMensagem kMsgSelecioneClienteCredito{
    "selecione-cliente-credito", QStringLiteral("É Necessário Selecionar um Cliente Para Solicitar Crédito"),
    ui::mtInformation, ui::mbOK};
// Reuses the shared text instead of repeating it, so the box cannot drift from other places that
// show kTxtSemPermissaoCredito.
inline const TMensagem kMsgSemPermissaoCredito{"sem-permissao-credito", kTxtSemPermissaoCredito, ui::mtWarning,
                                               ui::mbOK};
// The limits could not be read (a database error, or a client without credit figures): the
// value is refused, never taken as "no limit". %1 is the error's detail.
inline const TMensagem kMsgLimitesIndisponiveis{
    "limites-indisponiveis",
    QStringLiteral("Não foi possível verificar os limites de crédito do cliente; o valor não foi aceito.\r%1"),
    ui::mtError, ui::mbOK};
inline const QString kTxtClienteSemCredito = QStringLiteral("O cliente não tem dados de crédito.");
// The message boxes of the credit refresh (caption, text).
inline const QString kCapAtencaoCredito = QStringLiteral(".:: Atenção ::.");
inline const QString kCapAdvertenciaCredito = QStringLiteral(".:: Advertência ::.");
// A question held as a bare string: whoever shows it has to supply the caption and buttons that
// allow a yes or no.
inline const QString kTxtSincronizarCredito =
    QStringLiteral("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?");
inline const QString kTxtInformeClienteSituacao =
    QStringLiteral("É necessário informar o cliente para poder atualizar a Situação !!");
// Asks before repeating a recent refresh, so the caller needs an explicit yes before updating
// again.
inline const QString kTxtAtualizarNovamente = QStringLiteral(
    "O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?");
// ---- distribution, commission, release
// Both checks of the distributed quantities (cell and row) say the same.
inline const TMensagem kMsgDistribuicaoExcede{
    "distribuicao-excede",
    QStringLiteral("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
                   "pedido. Por favor verifique."),
    ui::mtError, ui::mbOK};
// Complements the total check: with an order of 100, stores given 120 and -20 add up to 100 and
// would satisfy the total alone, so a negative quantity needs its own refusal.
inline const TMensagem kMsgDistribuicaoNegativa{
    "distribuicao-negativa",
    QStringLiteral("Operação não permitida! A quantidade distribuída para uma loja não pode ser negativa. Por favor "
                   "verifique."),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgLojaBloqueada{
    "loja-bloqueada", QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."), ui::mtError, ui::mbOK};
// The limit of 50 is written into the text and not filled in by Mostra, so a change of the limit
// must be made here as well as where it is checked.
inline const TMensagem kMsgLimiteLojas{
    "limite-lojas",
    QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."),
    ui::mtError, ui::mbOK};
// %1 is the order's current situation, which is the reason for refusing; the next message refuses
// for lack of permission instead.
inline const TMensagem kMsgHabilitaSituacao{
    "habilita-situacao",
    QStringLiteral("Não é possivel Habilitar o pedido por que o pedido esta com a situação: %1"), ui::mtWarning,
    ui::mbOK};
// The id does not mirror the constant's name, so a search for one will not lead to the other.
inline const TMensagem kMsgSemPermissaoHabilitar{
    "habilita-sem-permissao", QStringLiteral("Usuário sem permissão para Habilitar o Pedido"), ui::mtWarning, ui::mbOK};
// Not a message box text: it has no kind or buttons, and it records who enabled the order in
// words, without naming the user.
inline const QString kTxtHabilitadoPeloUsuario = QStringLiteral("HABILITADO PELO USUÁRIO");

}  // namespace detalhe

