#pragma once
// The item editor's SQL: every statement it runs, named, each in the statement corpus under
// the same text. Values always reach them as bound parameters.
#include <QString>

namespace produto {

extern const QString kSqlAlmoxarifadoPadrao;  // the company's default warehouse (opening)
extern const QString kSqlPermiteAlterarPreco;  // PermiteAlterarPreco
extern const QString kSqlPedidoRefaturado;  // the order re-invoices returned goods (opening)
extern const QString kSqlParametroFuncionario;  // Q_Parametro_Funcionario
extern const QString kSqlComissao;  // Q_Comissao
extern const QString kSqlComissaoProduto;  // the commission of the item (TORQA_VEN.PKG_PEDIDO.COMISSAO)
extern const QString kSqlCriterioFaturamento;  // habilita_criterio_faturamento of the company
extern const QString kSqlBloqueiaFormaExpedicao;  // BloqueiaFormaExpedicao
extern const QString kSqlUsuarioFormaExpedicao;  // the user may change the shipping mode in the company
extern const QString kSqlProdutoNaTabela;  // product code exit: the product is in the item's price table
extern const QString kSqlProduto;  // the product of a typed code (product code exit, averages, lookups)
extern const QString kSqlLinhaRepresentante;  // product code exit: the product's line released to the representative
extern const QString kSqlVerifica;  // Q_Verifica: the latest block entries of a material
extern const QString kSqlLinha;  // Q_Linha: the product's line
extern const QString kSqlCodigoProdutoClienteAnterior;  // Q_CodigoProdutoClienteAnterior
extern const QString kSqlCampanhaDisponivel;  // a FIFO campaign applies to the product (product code exit)
extern const QString kSqlCampanhaValida;  // CampanhaFIFOValida
extern const QString kSqlPesquisaCampanha;  // the campaign lookup
extern const QString kSqlPesquisaProduto;  // the product lookup
extern const QString kSqlPesquisaProdutoFaturamento;  // the billing product lookup
extern const QString kSqlPesquisaUnidadeFaturamento;  // the billing unit lookup: conversion units of the product's material
extern const QString kSqlUnidadeFaturamento;  // billing unit exit: the unit is a conversion unit of the product's material
extern const QString kSqlExpedidoItem;  // shipped weight and units of the item (VerificaExpedicao, averages)
extern const QString kSqlPesoMedio;  // the stock's average weight of one unit of the product
extern const QString kSqlEstoqueVenda1;  // Q_Estoque_venda, commercial stock version 1
extern const QString kSqlEstoqueVenda2;  // Q_Estoque_venda, commercial stock version 2
extern const QString kSqlDisponibilidade;  // Q_Disponibilidade: the sales quota
extern const QString kSqlSequencialProduto;  // RetornaSequencialProduto
extern const QString kSqlTabelaCondicao;  // validaTabelaPrecoItem: the payment condition is registered for the table number
extern const QString kSqlTabelaBloqueada;  // validaTabelaPrecoItem: the latest occurrence of the table number
extern const QString kSqlTabelaDoClienteOuRepresentante;  // validaTabelaPrecoItem: the table belongs to the representative or to the client
extern const QString kSqlPrecoItem;  // the price row of the item (the detail's Q_PPL_TABELA_PRECO statement)

// ---- shipping criteria
extern const QString kSqlCriterioExpedicao;  // Q_CriterioExpedicao: the item's criteria
extern const QString kSqlInsereCriterioExpedicao;  // Upd_CriterioExpedicao, insert
extern const QString kSqlAlteraCriterioExpedicao;  // Upd_CriterioExpedicao, update
extern const QString kSqlExcluiCriterioExpedicao;  // Upd_CriterioExpedicao, delete
extern const QString kSqlPesoCriterio;  // Q_Peso: the item's quantity in units, composition counted
extern const QString kSqlSomaCriterios;  // the item's criteria stored (quantity check)
extern const QString kSqlVisualizaCriterioExpedicao;  // visualiza_criterio_expedicao of the user
extern const QString kSqlPesquisaOrdemVenda;  // the sales-order lookup (orders with the product)
extern const QString kSqlDescricaoOrdemVenda;  // DBEdit9Exit: the sales order's description
extern const QString kSqlPesquisaDestinoAbate;  // the destination-market lookup (active ones)
extern const QString kSqlDescricaoDestinoAbate;  // dbedtDestinoAbateExit: an active destination's description

// ---- export data
extern const QString kSqlItemPedidoExportacao;  // Q_ItemPedidoExportacao: the item's entry-invoice references
extern const QString kSqlInsereItemPedidoExportacao;  // Upd_ItemPedidoExportacao, insert
extern const QString kSqlAlteraItemPedidoExportacao;  // Upd_ItemPedidoExportacao, update
extern const QString kSqlExcluiItemPedidoExportacao;  // Upd_ItemPedidoExportacao, delete
extern const QString kSqlCategoriaExportacao;  // ConfiguraExportacao: the header category's export kind
extern const QString kSqlPesoExportacao;  // nvl(peso_medio_estoque, peso_liquido) of the item and its product
extern const QString kSqlSomaExportada;  // the item's references stored (validaQuantidadeExpIndireta)
extern const QString kSqlMaterialProduto;  // the material of a product code (a new reference)
extern const QString kSqlNotaEntradaExportacao;  // DBEditnotaExit: the entry invoice holds the material with nature 1501/2501
extern const QString kSqlPesquisaNotaEntradaExportacao;  // the entry-invoice lookup: invoices with a balance this item may still reference

}  // namespace produto
