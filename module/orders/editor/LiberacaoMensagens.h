/*
 * Gathers the wording the price release flow shows to the user as inline constants, so every unit
 * that includes it shares one object per message and a text, icon or button set changes in a
 * single place. A TMensagem pairs a short ASCII key with its text, dialog kind and buttons, and
 * `Mostra` is brought in beside it for the callers of this namespace. Not every text is complete
 * as it stands: one is a prefix to which a value is appended, and those with %1 need it filled in
 * first. A few entries are bare strings for places that are not message boxes described by a
 * TMensagem.
 */
#pragma once
// Every message of the price release screens, in one table (text, kind, buttons).
#include "module/orders/editor/DetalheMensagens.h"

namespace liberacao {

using detalhe::Mostra;
using detalhe::TMensagem;

// ------------------------------------------------------------------ release rules
inline const TMensagem kMsgClienteInativo{
    "cliente-inativo",
    QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
    ui::mtError, ui::mbOK};
// Differs from the client message above only in its subject, so a change of wording there usually
// belongs here too; the key keeps the two apart.
inline const TMensagem kMsgAgenteInativo{
    "agente-inativo",
    QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
    ui::mtError, ui::mbOK};
inline const TMensagem kMsgSemProduto{"sem-produto", QStringLiteral("Não foi informado o produto. Por favor, verifique!"),
                                      ui::mtError, ui::mbOK};
// Covers a price that is absent. ValorNaoNegativo accepts null, so this case needs its own text,
// apart from the one for a negative or unreadable number.
inline const TMensagem kMsgSemPrecoLiberado{
    "sem-preco-liberado", QStringLiteral("Não foi informado o Preço Liberado. Por favor, verifique!"), ui::mtError,
    ui::mbOK};
// One text serves two causes, a table that does not exist and one the company may not use, so it
// does not tell the user which of them applied.
inline const TMensagem kMsgTabelaNaoPermitida{
    "tabela-nao-permitida",
    QStringLiteral("Tabela de Preço não existente ou não permitida para a empresa selecionada! "), ui::mtError,
    ui::mbOK};
inline const TMensagem kMsgCondicaoNaoAdmitida{
    "condicao-nao-admitida",
    QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgExigeQuantidadePrevista{
    "exige-quantidade-prevista",
    QStringLiteral("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."),
    ui::mtError, ui::mbOK};
// VerificaFaixas copies only the text, when the user has no bands at all and lacks the permission
// to release outside them. The kind and buttons given here do not travel with that result.
inline const TMensagem kMsgSemPermissaoLiberacao{
    "sem-permissao-liberacao", QStringLiteral("Usuário não tem permissão para liberação de preço."), ui::mtWarning,
    ui::mbOK};
// followed by the released price ("V" bands) or the percentage and "%"
inline const TMensagem kMsgSemPermissaoFaixa{
    "sem-permissao-faixa", QStringLiteral("Usuário não tem permissão de liberação de preço de "), ui::mtWarning,
    ui::mbOK};
// A typed price, minimum weight or commission that is negative or no number; %1 names it.
inline const TMensagem kMsgValorInvalido{
    "valor-invalido", QStringLiteral("Valor inválido em %1: informe um número maior ou igual a zero."), ui::mtError,
    ui::mbOK};

// ------------------------------------------------------------------ the editor's exits
inline const TMensagem kMsgRepresentanteNaoCadastrado{
    "representante-nao-cadastrado", QStringLiteral("Representante não cadastrado!"), ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgClienteNaoCadastrado{"cliente-nao-cadastrado", QStringLiteral("Cliente não cadastrado!"),
                                                ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgTabelaNaoCadastrada{"tabela-nao-cadastrada", QStringLiteral("Tabela de preço não cadastrada!"),
                                               ui::mtWarning, ui::mbOK};
// Close in meaning to kMsgProdutoNaoEncontrado but not interchangeable with it: this one is a
// warning, the other an error, and each has its own key.
inline const TMensagem kMsgProdutoNaoCadastrado{"produto-nao-cadastrado", QStringLiteral("Produto não cadastrado!"),
                                                ui::mtWarning, ui::mbOK};

// ------------------------------------------------------------------ the worksheet
inline const TMensagem kMsgClienteSemRepresentante{
    "cliente-sem-representante",
    QStringLiteral("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"),
    ui::mtError, ui::mbOK};
// Plain text without key, kind or buttons, as is the next constant: the code that shows it has to
// supply those itself.
inline const QString kTxtCondicaoNaoInformada = QStringLiteral("Condição não informada ou não cadastrada!");
inline const QString kTxtAtencao = QStringLiteral("Atenção");
inline const TMensagem kMsgProdutoNaoEncontrado{"produto-nao-encontrado", QStringLiteral("Produto não encontrado!"),
                                                ui::mtError, ui::mbOK};
// The one message in this table that offers a choice. The caller must test the answer and delete
// only on Yes; the others have a single OK.
inline const TMensagem kMsgExcluirRegistro{"excluir-registro", QStringLiteral("Deseja excluir registro?"),
                                           ui::mtConfirmation, ui::mbYes | ui::mbNo};
// Adjacent literals are joined into one string, so the space that ends the first piece is needed
// to keep "tabela" and "de" apart.
inline const QString kTxtForcarVendaLiberada = QStringLiteral(
    "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada na tabela "
    "de preço");

// ------------------------------------------------------------------ from an order item
inline const TMensagem kMsgRestanteMix{
    "restante-mix",
    QStringLiteral("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"),
    ui::mtError, ui::mbOK};
// %1 is the order's company and must be replaced before the message is shown, or the user sees the
// marker itself.
inline const TMensagem kMsgEmpresaNaoPermitida{
    "empresa-nao-permitida",
    QStringLiteral("A empresa %1 do pedido não está entre as empresas que o usuário pode usar. "
                   "A liberação de preço não foi aberta."),
    ui::mtError, ui::mbOK};
// %1 is the release recorded on the item; it needs the same replacement as the company above.
inline const TMensagem kMsgLiberacaoForaDaLista{
    "liberacao-fora-da-lista",
    QStringLiteral("A liberação de preço %1 do item não está na lista de liberações da empresa. "
                   "A liberação de preço não foi aberta."),
    ui::mtError, ui::mbOK};

}  // namespace liberacao
