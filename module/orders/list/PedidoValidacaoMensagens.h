#pragma once
// Every text the order header's validation before posting and the customers' registry check
// show, in one table. "\r" is the line break of the message boxes.
#include <QString>

namespace pedidos {

inline const QString kMsgSemDetalheValidacao =
    QStringLiteral("A validação do cabeçalho do pedido precisa do detalhe do pedido aberto.");

// ICMS groups of the items: category, destination, group, then the item lines.
inline const QString kMsgGrupoIcms = QStringLiteral(
    "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria %1 e destino %2\r"
    "Grupo ICMS: %3\rProdutos: \r%4");

inline const QString kMsgEntidadeSemCep =
    QStringLiteral("Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!");
inline const QString kMsgEntidadeCepSemCidade = QStringLiteral(
    "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: %1");
inline const QString kMsgCidadeSemIbge = QStringLiteral(
    "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: %1 - %2");
inline const QString kMsgClienteSemCep =
    QStringLiteral("Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!");
inline const QString kMsgClienteCepSemCidade =
    QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: %1");

inline const QString kMsgClienteSemRegiao = QStringLiteral(
    " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
    "região \r na tela de seleção de pedidos.");
inline const QString kMsgReservadoSemSerie = QStringLiteral(
    "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!");
inline const QString kMsgRegiaoNaoPermitida = QStringLiteral("Região de Venda não permitida para o usuário! ");
inline const QString kMsgEquipeObrigatoria =
    QStringLiteral("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.");
inline const QString kMsgEquipeSemPermissao = QStringLiteral(
    "O usuário \"%1\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de "
    "venda não existe.\r\rInforme uma Equipe de Venda válida!");
inline const QString kMsgRepresentanteForaDaEquipe =
    QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !");
inline const QString kMsgPedidoDuplicado = QStringLiteral(
    "Esse cliente já possui pedido para a entrega no dia %1. Este pedido foi digitado em %2! Deseja continuar?");
inline const QString kMsgClienteBloqueado = QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!");
inline const QString kMsgRemessaNegativada = QStringLiteral(
    "Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!");
inline const QString kMsgClienteDeOutroRepresentante = QStringLiteral("Esse Cliente não é deste Representante!");
inline const QString kMsgTabelaBloqueada = QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!");
inline const QString kMsgTabelaDeOutroRepresentante = QStringLiteral("Essa Tabela de Preço não pertence a este Representante!");
inline const QString kMsgCondicaoNaoAutorizada = QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!");
inline const QString kMsgCondicaoSemParcelas = QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !");
inline const QString kMsgCondicaoForaDaTabela =
    QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
inline const QString kMsgEspecieDoCliente = QStringLiteral(
    "Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!");
inline const QString kMsgEspecieDoRepresentante = QStringLiteral(
    "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!");
inline const QString kMsgEspecieDaRegiao = QStringLiteral("Espécie de Cobrança não permitida para esta Região de Venda! ");
inline const QString kMsgAgenteForaDaRegiao = QStringLiteral("Este agente não é permitido para a região do cliente!");
inline const QString kMsgRegiaoSemVisualizarTodas = QStringLiteral(
    "Região de Venda não permitida para o usuário!\rUsuário sem permissão de visualizar todas as regiões de venda");
inline const QString kMsgAgenteInvalidoOuRegiao =
    QStringLiteral("Este não é um agente válido ou \rRegião de Venda não permitida para o usuário! ");
inline const QString kMsgCategoriaDoAgente =
    QStringLiteral("Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!");
inline const QString kMsgCategoriaDoCliente =
    QStringLiteral("Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!");
inline const QString kMsgCategoriaDeAmbos =
    QStringLiteral("Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!");
inline const QString kMsgClienteDeOutroAgente = QStringLiteral("Este Cliente não pertence ao Agente informado! ");
inline const QString kMsgSemAlmoxarifadoTerceiro = QStringLiteral(
    "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro %1 - %2");
inline const QString kMsgCategoriaConsistencia = QStringLiteral(
    "Não é permitido alterar a Categoria Pedido %1 para categoria %2, pois divergem no parâmetro Gera Consistência "
    "Entrada.\rInforme uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria "
    "anterior, ou caso \rseja necessário gere um novo pedido com a categoria desejada, e transfira as caixas "
    "expedidas pelo programa de \"Exportação Produtos Expedidos\".");
inline const QString kCaptionAdvertencia = QStringLiteral(".:: Advertência ::.");
inline const QString kMsgLimiteCredito = QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
inline const QString kMsgLimitePedido = QStringLiteral("Valor do Pedido Ultrapassou o limite por pedido do Cliente !");
inline const QString kMsgDescontoPromocional =
    QStringLiteral("O desconto promocional informado é maior que o desconto promocional máximo permitido.");
inline const QString kMsgDescontoEspecial =
    QStringLiteral("O desconto especial informado é maior que o desconto especial máximo permitido.");
inline const QString kMsgDescontoFinanceiro =
    QStringLiteral("O desconto financeiro informado é maior que o desconto financeiro máximo permitido.");
inline const QString kMsgSecaoInvalida = QStringLiteral("Seção inválida para o cliente informado !");
inline const QString kMsgSuframaVencida = QStringLiteral(
    "A data de validade SUFRAMA deste cliente venceu dia %1!\r\nAtualize o cadastro do Cliente ou escolha outra "
    "Categoria de Pedido que não valide clientes suframa.");
inline const QString kMsgPedidoAgrupado =
    QStringLiteral("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!");
inline const QString kMsgPedidoFaturado =
    QStringLiteral("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!");
inline const QString kMsgPortoInvalido = QStringLiteral(
    "ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique.");
inline const QString kMsgInformeEquipe = QStringLiteral("Atenção! Informe a Equipe de Venda!");
inline const QString kMsgNotaDevolucao = QStringLiteral(
    "Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!");
inline const QString kMsgDataEntrega = QStringLiteral("É necessário informar a data de entrega!");
inline const QString kMsgClienteInativo = QStringLiteral(
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
inline const QString kMsgAgenteInativo = QStringLiteral(
    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
inline const QString kMsgFreteCliente =
    QStringLiteral("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ");

// The registry situation on the detail.
inline const QString kSefazHabilitado = QStringLiteral("HABILITADO");
inline const QString kSefazBloqueado = QStringLiteral("NÃO HABILITADO - VENDA BLOQUEADA!");
inline const QString kSefazNaoConsultado = QStringLiteral("Não foi possível consultar...");

}  // namespace pedidos
