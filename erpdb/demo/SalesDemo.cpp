#include "erpdb/demo/SalesDemo.h"

#include "erpdb/demo/DemoGenerator.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/engine/Session.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace erpdb::demo {

using base::Variant;

namespace {

Variant text(const QString& s) { return Variant::FromText(s); }
Variant text(const char* s) { return Variant::FromText(QString::fromUtf8(s)); }
Variant num(double v) { return Variant::FromFloat(v); }
Variant key(int64_t v) { return Variant::FromInt(v); }
Variant date(base::TDateTime d) { return Variant::FromDate(d); }
Variant null() { return {}; }
double money(double v) { return std::round(v * 100) / 100; }

DemoTable table(const char* name, const char* columns) {
    DemoTable t{QString::fromLatin1(name), {}};
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(','), Qt::SkipEmptyParts))
        t.columns << c.trimmed();
    return t;
}

// ---------------------------------------------------------------------------------------
// Reference data

struct Region {
    int seq;
    const char* nome;
    int setor;
};
const Region kRegions[] = {
    {1, "MATO GROSSO DO SUL", 1}, {2, "GOIÁS E MATO GROSSO", 1}, {3, "SÃO PAULO CAPITAL", 2},
    {4, "INTERIOR PAULISTA", 2},   {5, "SUL", 3},                 {6, "MINAS GERAIS E RIO DE JANEIRO", 2},
};

int regionOf(const QString& uf, const QString& cidade) {
    if (uf == QLatin1String("MS")) return 1;
    if (uf == QLatin1String("GO") || uf == QLatin1String("MT")) return 2;
    if (uf == QLatin1String("SP")) return cidade == QStringLiteral("São Paulo") ? 3 : 4;
    if (uf == QLatin1String("PR") || uf == QLatin1String("RS") || uf == QLatin1String("SC")) return 5;
    return 6;
}

const char* const kRepresentatives[] = {
    "Ricardo Almeida Representações", "Fernanda Costa Vendas",    "Marcos Ribeiro Comércio", "Paula Mendes Representações",
    "Jorge Tavares Agenciamento",      "Cláudia Nogueira Vendas",  "Sérgio Batista Comercial", "Antigo Representante (inativo)",
};
constexpr int kReps = int(std::size(kRepresentatives));
// Sales team of each representative (0: outside the teams).
const int kRepTeam[kReps] = {1, 1, 1, 2, 2, 2, 0, 0};

struct Species {
    int id;
    const char* descricao;
    const char* tipo;
    int validaMinimo;
    double minimo;
};
const Species kSpecies[] = {
    {1, "BOLETO BANCÁRIO", "BO", 0, 0},        {2, "CHEQUE PRÉ-DATADO", "CH", 0, 0}, {3, "DINHEIRO", "DI", 0, 0},
    {4, "CARTÃO DE CRÉDITO", "CT", 1, 500.0}, {5, "DEPÓSITO EM CONTA", "DE", 0, 0},
};
constexpr int kCardSpecies = 4;

struct Condition {
    int seq;
    const char* codigo;
    const char* descricao;
    std::vector<int> dias;
};
const Condition kConditions[] = {
    {1, "AV", "À VISTA", {0}},           {2, "07", "7 DIAS", {7}},
    {3, "14", "14 DIAS", {14}},          {4, "2128", "21/28 DIAS", {21, 28}},
    {5, "306090", "30/60/90 DIAS", {30, 60, 90}},
};

struct PriceTable {
    int seq;
    int numero;
    int empresa;
    const char* descricao;
    const char* tipo;
    const char* qtde;  // TIPO_QTDE_NEGOCIADA
    int variacao;
    int cancelado;
    double fator;  // prices of the table against the base price
};
const PriceTable kTables[] = {
    {1, 100, 1, "TABELA VAREJO", "VA", "I", 0, 0, 1.00},
    {2, 101, 1, "TABELA ATACADO", "AT", "I", 0, 0, 0.94},
    {3, 102, 1, "TABELA MIX POR PESO", "AT", "P", 1, 0, 0.97},
    {4, 200, 2, "TABELA FILIAL ANÁPOLIS", "VA", "I", 0, 0, 1.02},
    {5, 99, 1, "TABELA 2023 (CANCELADA)", "VA", "I", 0, 1, 0.90},
};

// Products of the print demo (1 .. 9) in its order: sold by weight, price per kilogram.
const double kPrintPrices[] = {21.9, 54.9, 69.9, 24.5, 12.9, 9.9, 4.2, 2.8, 3.5};

struct ExtraProduct {
    const char* codigo;
    const char* descricao;
    double pesoUnidade;
    double preco;  // per unit
    int diasValidade;
};
// Products sold by the unit (boxes of a fixed count).
const ExtraProduct kExtraProducts[] = {
    {"3001", "HAMBÚRGUER BOVINO 56G - CAIXA 36 UN", 2.016, 64.9, 360},
    {"3002", "ALMÔNDEGA BOVINA CONGELADA - PACOTE 1 KG", 1.0, 27.5, 360},
    {"3003", "CHARQUE BOVINO TRASEIRO - PACOTE 500 G", 0.5, 22.9, 180},
};

const char* const kSituacoes[] = {"LIBERADO", "BLOQUEADO POR ATRASO", "EM ANÁLISE DE CRÉDITO", "SOMENTE À VISTA"};

const char* const kCancelReasons[] = {"CLIENTE DESISTIU DA COMPRA", "PREÇO NÃO APROVADO", "FALTA DE PRODUTO EM ESTOQUE",
                                      "PAGAMENTO COM CARTÃO NÃO AUTORIZADO"};

const char* const kTrucks[] = {"QAB1C23", "RKD4E56", "NXT7F89", "HPM2G34", "OMS5H67", "QAC8J90"};
const char* const kDrivers[] = {"Valdir Moreira", "Edson Prado", "Luciano Fagundes", "Reinaldo Souza", "Adão Pires", "Gilmar Rocha"};

// ---------------------------------------------------------------------------------------
// Tables the steps write

const DemoTable tSetor = table("TORQA_FIN.SETOR_VENDA", "SEQUENCIAL_SETOR_VENDA, DESCRICAO");
const DemoTable tRegiao = table("TORQA_FIN.REGIAO_VENDA", "SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA, VISUALIZAR_PEDIDOS, ATIVA");
const DemoTable tRegiaoUsuario = table("TORQA_FIN.REGIAO_USUARIO", "SEQUENCIAL_REGIAO_VENDA, USUARIO");
const DemoTable tEstado = table("TORQA_MAT.ESTADO", "UF, NOME, CODIGO_IBGE");
const DemoTable tUsuarioEmpresa = table("TORQA.USUARIO_EMPRESA", "USERNAME, CODIGO_EMPRESA");
const DemoTable tEntidade = table("TORQA_VEN.ENTIDADE",
                                  "ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, CIDADE, UF, ATIVA, DATA_CADASTRO");
const DemoTable tRepresentante = table("TORQA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, ATIVO");
const DemoTable tRegiaoRep = table("TORQA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE");
const DemoTable tEquipe = table("TORQA_VEN.EQUIPE_VENDA", "ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO");
const DemoTable tEquipeMembro = table("TORQA_VEN.EQUIPE_VENDA_MEMBRO", "ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE");
const DemoTable tEquipeUsuario = table("TORQA_VEN.EQUIPE_VENDA_USUARIO", "ID_EQUIPE_VENDA, USERNAME");
const DemoTable tEspecie =
    table("TORQA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA, ATIVA");
const DemoTable tEspecieRep = table("TORQA_FIN.ESPECIE_COBRANCA_REPRES", "CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, PEDIDO_MINIMO");
const DemoTable tEspecieRegiao = table("TORQA_FIN.REGIAO_ESPECIE_COBRANCA", "SEQUENCIAL_REGIAO_VENDA, ID_ESPECIE_COBRANCA");
const DemoTable tEspecieCliente = table("TORQA_FIN.ESPECIE_COBRANCA_CLIENTE", "CODIGO_CLIENTE, ID_ESPECIE_COBRANCA");
const DemoTable tCondicao =
    table("TORQA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, ATIVA");
const DemoTable tParcela = table("TORQA_VEN.PARCELA_CONDICAO", "SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS, PERCENTUAL");
const DemoTable tSituacao = table("TORQA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO, BLOQUEIA_PEDIDO");
const DemoTable tCondicaoSituacao =
    table("TORQA_FIN.CONDICAO_SITUACAO", "SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_EMPRESA, PRINCIPAL");
const DemoTable tIndice = table("TORQA_FIN.INDICE", "CODIGO_INDICE, DESCRICAO");
const DemoTable tTipoTabela = table("TORQA_VEN.TIPO_TABELA", "TIPO_TABELA, DESCRICAO");
const DemoTable tTabela = table("TORQA_VEN.TABELA_PRECO",
                                "SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, CODIGO_INDICE, "
                                "TIPO_QTDE_NEGOCIADA, VARIACAO_UNIDADE_VENDIDA, CANCELADO, DATA_VALIDADE");
const DemoTable tItemPreco = table("TORQA_VEN.ITEM_PRECO",
                                   "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, PRECO_MINIMO, FATOR");
const DemoTable tTabelaCondicao = table("TORQA_VEN.TABELA_PRECO_CONDICAO",
                                        "SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO");
const DemoTable tTabelaRep = table("TORQA_VEN.TABELA_PRECO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE");
const DemoTable tClienteTabela =
    table("TORQA_FIN.CLIENTE_TABELA_PRECO", "CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, PADRAO");
const DemoTable tOcorrenciaTabela =
    table("TORQA_VEN.OCORRENCIA_TABELA_PRECO", "ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO, USUARIO");
const DemoTable tFaixa =
    table("TORQA_VEN.FAIXA_LIBERACAO_PRECO", "ID_FAIXA_LIBERACAO_PRECO, TIPO_FAIXA, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO");
const DemoTable tFaixaUser = table("TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER", "ID_FAIXA_LIBERACAO_PRECO, USUARIO");
const DemoTable tCategoriaEmpresa =
    table("TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA", "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA, PERMISSAO_EMPRESA");
const DemoTable tSecao = table("TORQA_VEN.SECAO_COMERCIAL", "ID_SECAO_COMERCIAL, DESCRICAO");
const DemoTable tSecaoCliente =
    table("TORQA_VEN.SECAO_COMERCIAL_CLIENTE", "ID_SECAO_COMERCIAL, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_ENTIDADE");
const DemoTable tPorto = table("TORQA_VEN.PORTO", "SEQUENCIAL_PORTO, DESCRICAO");
const DemoTable tMotivoCancelamento =
    table("TORQA_VEN.MOTIVO_CANCELAMENTO", "SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO, TIPO, TIPO_INTEGRACAO_API");
const DemoTable tMotivoDevolucao = table("TORQA_VEN.MOTIVO_DEVOLUCAO_VENDA", "ID_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO");
const DemoTable tEquipamento = table("TORQA_FRO.EQUIPAMENTO", "CODIGO_EQUIPAMENTO, DESCRICAO, PLACA");
const DemoTable tModalidade = table("TORQA_FIS.MODALIDADE_FRETE_NFE", "CODIGO_MODALIDADE_FRETE, DESCRICAO");
const DemoTable tUnidade = table("TORQA_MAT.UNIDADE_MEDIDA",
                                 "CODIGO_UNIDADE_MEDIDA, DESCRICAO, TIPO_MATERIAL, CODIGO_UNIDADE_PESO, DESC_UNIDADE_PRODUTO, "
                                 "FORMA_EXPEDICAO_PADRAO");
const DemoTable tMaterial = table("TORQA_MAT.MATERIAL", "CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA");
const DemoTable tConversao =
    table("TORQA_MAT.CONVERSAO_UNIDADE", "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR");
const DemoTable tAlmoxarifado = table("TORQA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, ATIVO");
const DemoTable tSaldo = table("TORQA_MAT.SALDO_ESTOQUE",
                               "CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, QUANTIDADE_RESERVADA, "
                               "PESO_RESERVADO");
const DemoTable tProduto = table("TORQA_VEN.PRODUTO",
                                 "SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, COMESTIVEL, NATUREZA_VOLUME, EMBALAGEM, DIAS_VALIDADE, "
                                 "CODIGO_MATERIAL, PESO_LIQUIDO, PESO_BRUTO, CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO, "
                                 "QUANTIDADE_EMBALAGEM, SEQUENCIAL_LINHA");
const DemoTable tCliente = table("TORQA_FIN.CLIENTE",
                                 "CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA, CGC, CGC_MATRIZ, "
                                 "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, SEQUENCIAL_REGIAO_VENDA, "
                                 "SEQUENCIAL_SITUACAO_CLIENTE, LIMITE_CREDITO, DATA_VALIDADE_LIMITE");
const DemoTable tLocal = table("TORQA_FIN.LOCAL_ENTREGA",
                               "SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, DESCRICAO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, ATIVO");
const DemoTable tClienteRep = table("TORQA_FIN.CLIENTE_REPRESENTANTE", "CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE");
const DemoTable tBloqueio = table("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE",
                                  "ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO, TIPO_MOTIVO, MOTIVO, USUARIO");

// The order step
const DemoTable tRomaneio = table("TORQA_VEN.ROMANEIO",
                                  "SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, CODIGO_VEICULO, UF_PLACA, PLACA_VEICULO, "
                                  "NUMERO_LACRE, HORA_LACRE, MOTORISTA, SEQUENCIAL_REGIAO_VENDA, CODIGO_MODALIDADE_FRETE, VALOR_FRETE, "
                                  "USUARIO_VISTO, LIBERADO, EXPEDIDO");
const DemoTable tPedido = table(
    "TORQA_VEN.PEDIDO",
    "SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_ENTIDADE_CLIENTE, CODIGO_REPRESENTANTE, "
    "CODIGO_ENTIDADE_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, "
    "SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA, "
    "CODIGO_EQUIPE_VENDA, SEQUENCIAL_LOCAL_ENTREGA, NOTA_DEVOLUCAO, CODIGO_MODALIDADE_FRETE, VALOR_FRETE, DATA_EMISSAO, "
    "DATA_ENTREGA, DATA_FATURAMENTO, DATA_SAIDA, DATA_CRIACAO, DATA_APROVACAO, DATA_CANCELAMENTO, "
    "SEQUENCIAL_MOTIVO_CANCELAMENTO, USUARIO_CRIACAO, USUARIO_APROVACAO, USUARIO_CANCELAMENTO, PEDIDO_CLIENTE, "
    "SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, FECHADO, SITUACAO, SITUACAO_SINTEGRA, CARTAO_SITUACAO, EXPEDIDO, "
    "SEQUENCIAL_PEDIDO_ORIGEM, DISTRIBUICAO_REDE, PEDIDO_REFATURADO, ORDER_NUMBER_LINK, ID_LINK, URL_LINK, "
    "QUANTIDADE_PREVISTA, VARIACAO_UNIDADE_VENDIDA, TIPO_QTDE_NEGOCIADA, VALOR_TOTAL, DESCONTO_PROMOCIONAL, "
    "DESCONTO_ESPECIAL, DESCONTO_DUPLICATA, PERCENTUAL_PRE_AUTORIZACAO, ORIGEM");
const DemoTable tItem = table("TORQA_VEN.ITEM_PEDIDO",
                              "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_TABELA_PRECO, QUANTIDADE, "
                              "QUANTIDADE_ORIGINAL, QUANTIDADE_PESO, VALOR_UNITARIO, EXPEDIDO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, "
                              "PESO_MEDIO, PESO_MEDIO_ESTOQUE, QUANTIDADE_PESO_BRUTO, VALOR_UNITARIO_TABELA, VALOR_UNITARIO_MINIMO, "
                              "PRECO_MINIMO, COMISSAO, MODO_EMBARQUE");
const DemoTable tNota = table("TORQA_MAT.NOTA_SAIDA",
                              "SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, "
                              "ID_NOTA_FISCAL, NOTA_SAIDA, SERIE, DATA_EMISSAO, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, SITUACAO");
const DemoTable tNotaFiscal = table("TORQA_NFE.NOTA_FISCAL",
                                    "ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, CODIGO_EMPRESA, ESPECIE, SERIE, NUMERO, "
                                    "CHAVE_ACESSO, SITUACAO, DATA_EMISSAO");
const DemoTable tItemSaida = table("TORQA_VEN.ITEM_SAIDA_PRODUTO",
                                   "SEQUENCIAL_ITEM_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO");
const DemoTable tCartao = table("TORQA_VEN.HISTORICO_TRANSACAO_CARTAO",
                                "ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, VALOR, VIGENCIA_AUTORIZACAO");
const DemoTable tMotivoCartao = table("TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO",
                                      "ID_MOTIVO_AUTORIZACAO_PAGAMENTO, SEQUENCIAL_PEDIDO, CODIGO_RESPOSTA, MOTIVO, DATA, DATA_EVENTO");
constexpr int kMaxStores = 4;
const DemoTable tDistribuicao = table("TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE",
                                      "ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, "
                                      "CODIGO_CLIENTE_3, CODIGO_CLIENTE_4");
const DemoTable tLiberacao = table("TORQA_VEN.LIBERACAO_PRECO",
                                   "ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, "
                                   "SEQUENCIAL_CONDICAO_PAGAMENTO, DATA_EMISSAO, DATA_VENCIMENTO, VENDA_LIBERADA, USUARIO");
const DemoTable tLiberacaoProduto = table("TORQA_VEN.LIBERACAO_PRECO_PRODUTO",
                                          "ID_LIBERACAO_PRECO_PRODUTO, ID_LIBERACAO_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, "
                                          "PRECO_ANTERIOR, PRECO_LIBERADO, ID_FAIXA_LIBERACAO_PRECO");
const DemoTable tItemLog = table("TORQA_VEN.ITEM_PEDIDO_LOG", "ID_ITEM_PEDIDO_LOG, SEQUENCIAL_ITEM_PEDIDO, DATA, USUARIO, LIBERACAO");
const DemoTable tLimite = table("TORQA_FIN.LIMITE_SOLICITACAO",
                                "ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, ORIGEM, SITUACAO, VALOR_ANTERIOR, VALOR_SOLICITADO, "
                                "MOTIVO, USUARIO");
const DemoTable tNotaEntrada = table("TORQA_MAT.NOTA_ENTRADA",
                                     "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, NOTA_ENTRADA, DATA_ENTRADA");
const DemoTable tBoletim = table("TORQA_VEN.BOLETIM_OCORRENCIA_DEV",
                                 "ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, "
                                 "ID_MOTIVO_DEVOLUCAO_VENDA, DATA, REFATURAMENTO, PENDENTE_REFATURAMENTO");
const DemoTable tBoletimPedido = table("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO",
                                       "ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO");
const DemoTable tEntrega = table("TORQA_VEN.CONTROLE_PEDIDO_ENTREGAS",
                                 "ID_CONTROLE_PEDIDO_ENTREGAS, SEQUENCIAL_PEDIDO, ID_BOLETIM_OCORRENCIA_DEV, DATA, MOTIVO_OCORRENCIA, "
                                 "OBSERVACAO, USUARIO");

// The sequences the demo fills with explicit keys, with the key column behind each.
struct SequenceKey {
    const char* sequence;
    const char* table;
    const char* column;
};
const SequenceKey kSequences[] = {
    {"TORQA_VEN.SQ_ENTIDADE", "TORQA_VEN.ENTIDADE", "ID_ENTIDADE"},
    {"TORQA_VEN.SQ_PRODUTO", "TORQA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO"},
    {"TORQA_VEN.SQ_PEDIDO", "TORQA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
    {"TORQA_VEN.SQ_ITEM_PEDIDO", "TORQA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO"},
    {"TORQA_VEN.SQ_ROMANEIO", "TORQA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO"},
    {"TORQA_MAT.SQ_NOTA_SAIDA", "TORQA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"},
    {"TORQA_VEN.SQ_ITEM_SAIDA_PRODUTO", "TORQA_VEN.ITEM_SAIDA_PRODUTO", "SEQUENCIAL_ITEM_SAIDA"},
    {"TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO", "TORQA_VEN.HISTORICO_TRANSACAO_CARTAO", "ID_HISTORICO_TRANSACAO_CARTAO"},
    {"TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE", "TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE", "ID_PEDIDO_DISTRIBUICAO_REDE"},
    {"TORQA_VEN.SQ_LIBERACAO_PRECO", "TORQA_VEN.LIBERACAO_PRECO", "ID_LIBERACAO_PRECO"},
    {"TORQA_VEN.SQ_LIBERACAO_PRECO_PRODUTO", "TORQA_VEN.LIBERACAO_PRECO_PRODUTO", "ID_LIBERACAO_PRECO_PRODUTO"},
    {"TORQA_FIN.SQ_LIMITE_SOLICITACAO", "TORQA_FIN.LIMITE_SOLICITACAO", "ID_LIMITE_SOLICITACAO"},
    {"TORQA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO", "TORQA_VEN.BOLETIM_PEDIDO_REFATURADO", "ID_BOLETIM_PEDIDO_REFATURADO"},
    {"TORQA_FIN.SQ_LOCAL_ENTREGA", "TORQA_FIN.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA"},
    {"TORQA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE", "TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "ID_HISTORICO_BLOQUEIO"},
};

base::TDateTime demoToday() { return base::EncodeDate(2024, 3, 15); }

}  // namespace

const char* orderCaseName(OrderCase c) {
    static const char* const names[kOrderCases] = {
        "aberto",          "fechado",      "aguardando liberação de preço", "aguardando liberação de crédito", "preço liberado",
        "aprovado",        "em romaneio",  "em expedição",                  "expedido",                        "faturado",
        "cancelado",       "reprovado",    "distribuído na rede",           "cartão",                          "refaturado",
    };
    return names[int(c)];
}

// ---------------------------------------------------------------------------------------
// Catalog

SalesCatalog salesCatalog(uint64_t seed, int clients, int printProducts, int firstRepresentativeEntity) {
    SalesCatalog c;
    c.representatives = kReps;
    c.firstRepresentativeEntity = firstRepresentativeEntity;
    for (int p = 0; p < printProducts; ++p)
        c.products.push_back({p + 1, false, 0, p < int(std::size(kPrintPrices)) ? kPrintPrices[p] : 10.0});
    for (int p = 0; p < int(std::size(kExtraProducts)); ++p)
        c.products.push_back({printProducts + p + 1, true, kExtraProducts[p].pesoUnidade, kExtraProducts[p].preco});

    DemoRandom rng(seed ^ 0x53414C4553ull);  // "SALES"
    int local = 1;
    for (int i = 1; i <= clients; ++i) {
        ClientInfo ci;
        ci.codigo = 1000 + i;
        ci.situacao = i % 11 == 0 ? 2 : i % 7 == 0 ? 3 : i % 13 == 0 ? 4 : 1;
        ci.tightCredit = i % 9 == 4;
        ci.limite = ci.tightCredit ? 3000.0 : 20000.0 + 5000.0 * rng.below(37);
        ci.tabela = i % 3 == 0 ? 2 : 1;
        ci.secao = 1 + i % 3;
        ci.card = i % 5 == 2;
        ci.chainHead = false;
        ci.firstLocal = local;
        ci.locais = i % 4 == 0 ? 2 : 1;
        local += ci.locais;
        c.clients.push_back(ci);
    }
    // The store chain: every sixth client from the third, head office first.
    for (int i = 3; i <= clients && int(c.chainStores.size()) < 1 + kMaxStores + 2; i += 6)
        c.chainStores.push_back(1000 + i);
    if (!c.chainStores.empty())
        c.clients[size_t(c.chainStores.front() - 1001)].chainHead = true;
    return c;
}

// ---------------------------------------------------------------------------------------
// Reference rows

void assignRegions(ora::Session& s, SalesCatalog& c) {
    ora::Binds none;
    s.forEachRow(QStringLiteral("SELECT CODIGO_ENTIDADE, UF, CIDADE FROM TORQA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE > 1000"), none,
                 [&](const std::vector<Variant>& row) {
                     const size_t index = size_t(row[0].toInt() - 1001);
                     if (index >= c.clients.size())
                         return;
                     ClientInfo& ci = c.clients[index];
                     ci.regiao = regionOf(row[1].toString(), row[2].toString());
                     ci.representante = 501 + (ci.regiao - 1) % (kReps - 1);
                 });
}

void writeSalesSetup(ora::Session& s, RowWriter& w, SalesCatalog& c) {
    const base::TDateTime today = demoToday();
    assignRegions(s, c);
    for (const char* u : {"*"})
        for (int e : {1, 2})
            w.insert(tUsuarioEmpresa, {text(u), key(e)});

    const char* const setores[] = {"CENTRO-OESTE", "SUDESTE", "SUL"};
    for (int k = 0; k < 3; ++k)
        w.insert(tSetor, {key(k + 1), text(setores[k])});
    for (const Region& r : kRegions)
        w.insert(tRegiao, {key(r.seq), text(r.nome), key(r.setor), num(0), num(1)});
    for (int r : {1, 2, 3})
        w.insert(tRegiaoUsuario, {key(r), text("VENDAS")});
    struct Uf {
        const char* uf;
        const char* nome;
        int ibge;
    };
    for (const Uf& u : {Uf{"MS", "MATO GROSSO DO SUL", 50}, Uf{"MT", "MATO GROSSO", 51}, Uf{"GO", "GOIÁS", 52},
                        Uf{"SP", "SÃO PAULO", 35}, Uf{"PR", "PARANÁ", 41}, Uf{"RS", "RIO GRANDE DO SUL", 43},
                        Uf{"MG", "MINAS GERAIS", 31}, Uf{"RJ", "RIO DE JANEIRO", 33}})
        w.insert(tEstado, {text(u.uf), text(u.nome), key(u.ibge)});

    // Payment species.
    for (const Species& sp : kSpecies) {
        w.insert(tEspecie, {key(sp.id), text(sp.descricao), text(sp.tipo), num(sp.validaMinimo), sp.validaMinimo ? num(sp.minimo) : null(), num(1)});
        for (const Region& r : kRegions)
            w.insert(tEspecieRegiao, {key(r.seq), key(sp.id)});
    }
    // Representatives and their entities.
    for (int k = 0; k < kReps; ++k) {
        const int codigo = 501 + k;
        const QString nome = QString::fromUtf8(kRepresentatives[k]);
        const bool ativo = k < kReps - 1;
        w.insert(tEntidade, {key(c.firstRepresentativeEntity + k), key(codigo), text(nome), text(nome.section(QLatin1Char(' '), 0, 1)),
                             text("J"), text(formatCnpj(QStringLiteral("5%1").arg(codigo * 7919, 7, 10, QLatin1Char('0')) + QStringLiteral("0001"))),
                             text("Campo Grande"), text("MS"), num(ativo ? 1 : 0), date(base::EncodeDate(2018, 1 + k, 10))});
        w.insert(tRepresentante, {key(codigo), key(c.firstRepresentativeEntity + k), text(nome), text(nome.section(QLatin1Char(' '), 0, 1)), num(ativo ? 1 : 0)});
        w.insert(tRegiaoRep, {key(1 + k % 6), key(codigo)});
        for (const Species& sp : kSpecies)
            w.insert(tEspecieRep, {key(codigo), key(sp.id), num(sp.id == kCardSpecies ? 500.0 : 300.0)});
    }
    const char* const equipes[][2] = {{"EQ01", "EQUIPE VAREJO"}, {"EQ02", "EQUIPE ATACADO"}, {"EQ03", "EQUIPE FOOD SERVICE"}};
    for (int k = 0; k < 3; ++k)
        w.insert(tEquipe, {key(k + 1), text(equipes[k][0]), text(equipes[k][1])});
    for (int k = 0; k < kReps; ++k)
        if (kRepTeam[k])
            w.insert(tEquipeMembro, {key(kRepTeam[k]), key(501 + k)});
    QStringList teamUsers{QStringLiteral("SUPERVISOR"), s.user().toUpper()};
    for (const QString& u : teamUsers)
        for (int t = 1; t <= 3; ++t)
            w.insert(tEquipeUsuario, {key(t), text(u)});
    w.insert(tEquipeUsuario, {key(1), text("VENDAS")});

    // Conditions, client situations, indexes.
    for (const Condition& cd : kConditions) {
        w.insert(tCondicao, {key(cd.seq), text(cd.codigo), text(cd.descricao), num(1)});
        for (size_t p = 0; p < cd.dias.size(); ++p)
            w.insert(tParcela, {key(cd.seq), key(int(p) + 1), key(cd.dias[p]), num(std::round(10000.0 / double(cd.dias.size())) / 100)});
    }
    for (int k = 0; k < int(std::size(kSituacoes)); ++k)
        w.insert(tSituacao, {key(k + 1), text(kSituacoes[k]), num(k == 1 ? 1 : 0)});
    // Free clients may use every condition; under analysis up to 14 days; blocked and
    // cash-only clients pay at sight.
    for (const Condition& cd : kConditions) {
        w.insert(tCondicaoSituacao, {key(1), key(cd.seq), null(), num(cd.seq == 3 ? 1 : 0)});
        if (cd.seq <= 3)
            w.insert(tCondicaoSituacao, {key(3), key(cd.seq), null(), num(cd.seq == 1 ? 1 : 0)});
    }
    w.insert(tCondicaoSituacao, {key(2), key(1), null(), num(1)});
    w.insert(tCondicaoSituacao, {key(4), key(1), null(), num(1)});
    w.insert(tIndice, {key(1), text("REAL")});
    w.insert(tIndice, {key(2), text("DÓLAR AMERICANO")});

    // Units, materials, products, stock.
    struct Unit {
        const char* codigo;
        const char* descricao;
        const char* peso;
        const char* produto;
        const char* forma;
    };
    for (const Unit& u : {Unit{"KG", "QUILOGRAMA", "KG", "Quilo", "P"}, Unit{"CX", "CAIXA", "KG", "Caixa", "C"},
                          Unit{"UN", "UNIDADE", "KG", "Unidade", "U"}, Unit{"PC", "PEÇA", "KG", "Peça", "P"},
                          Unit{"SC", "SACO", "KG", "Saco", "C"}, Unit{"FD", "FARDO", "KG", "Fardo", "C"}})
        w.insert(tUnidade, {text(u.codigo), text(u.descricao), text("PA"), text(u.peso), text(u.produto), text(u.forma)});
    for (int e : {1, 2})
        w.insert(tAlmoxarifado, {key(e * 10 + 1), key(e), text(e == 1 ? "CÂMARA DE ESTOCAGEM CAMPO GRANDE" : "CÂMARA DE ESTOCAGEM ANÁPOLIS"), num(1)});
    const int printProducts = int(c.products.size()) - int(std::size(kExtraProducts));
    for (int k = 0; k < int(std::size(kExtraProducts)); ++k) {
        const ExtraProduct& p = kExtraProducts[k];
        const int seq = printProducts + k + 1;
        w.insert(tProduto, {key(seq), text(p.codigo), text(p.descricao), num(1), text("CAIXAS"), text("CAIXA DE PAPELÃO"),
                            key(p.diasValidade), key(seq), num(p.pesoUnidade), num(std::round(p.pesoUnidade * 1040) / 1000), text("UN"),
                            text("KG"), num(1), key(2)});
    }
    {
        DemoRandom rng(0x53544F434Bull);  // "STOCK"
        for (const ProductInfo& p : c.products) {
            const ora::ExecResult r = s.execute(QStringLiteral("SELECT DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO FROM TORQA_VEN.PRODUTO "
                                                               "WHERE SEQUENCIAL_PRODUTO = %1").arg(p.seq));
            if (r.resultSet.rows.empty())
                throw base::Exception(QStringLiteral("Demonstração: produto %1 não encontrado").arg(p.seq));
            const auto& row = r.resultSet.rows.front();
            const QString unidade = p.byUnit ? QStringLiteral("UN") : QStringLiteral("KG");
            w.insert(tMaterial, {key(p.seq), row[0], text("PA"), text(unidade)});
            const double volume = row[2].isNull() ? 1.0 : row[2].toFloat();
            w.insert(tConversao, {key(p.seq), text("CX"), text("KG"), num(volume)});
            if (p.byUnit)
                w.insert(tConversao, {key(p.seq), text("UN"), text("KG"), num(p.pesoMedio)});
            for (int e : {1, 2}) {
                const double qtd = 200 + rng.below(4000);
                const double peso = p.byUnit ? qtd * p.pesoMedio : qtd;
                w.insert(tSaldo, {key(e), key(e * 10 + 1), key(p.seq), num(qtd), num(peso), num(std::floor(qtd / 10)),
                                  num(std::floor(peso / 10))});
            }
        }
        // The print demo's products are sold by weight; their package weight is their weight.
        s.execute(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET CODIGO_MATERIAL = SEQUENCIAL_PRODUTO, "
                                 "PESO_BRUTO = ROUND(PESO_LIQUIDO * 1.03, 3), CODIGO_UNIDADE_PESO = 'KG', SEQUENCIAL_LINHA = 1 "
                                 "WHERE SEQUENCIAL_PRODUTO <= %1")
                      .arg(printProducts));
    }

    // Price tables, their prices, conditions and release bands.
    w.insert(tTipoTabela, {text("VA"), text("VAREJO")});
    w.insert(tTipoTabela, {text("AT"), text("ATACADO")});
    int ocorrencia = 0;
    for (const PriceTable& t : kTables) {
        w.insert(tTabela, {key(t.seq), key(t.numero), key(t.empresa), text(t.descricao), key(1), text(t.qtde),
                           num(t.variacao), num(t.cancelado), date(t.cancelado ? base::EncodeDate(2023, 12, 31) : base::EncodeDate(2024, 12, 31))});
        for (const ProductInfo& p : c.products) {
            const double preco = money(p.preco * t.fator);
            w.insert(tItemPreco, {key(t.seq), key(p.seq), null(), num(preco), num(money(preco * 0.93)), num(1.0)});
        }
        for (const Condition& cd : kConditions)
            w.insert(tTabelaCondicao, {key(t.seq), key(t.numero), key(cd.seq), num(cd.seq > 3 ? cd.seq - 3 : 0)});
        for (int k = 0; k < kReps; ++k)
            if (t.empresa == 1 || kRepTeam[k] == 2)
                w.insert(tTabelaRep, {key(t.seq), key(501 + k)});
        w.insert(tOcorrenciaTabela, {key(++ocorrencia), key(t.seq), date(base::EncodeDate(2024, 1, 2)), text(t.cancelado ? "B" : "A"),
                                     text("SUPERVISOR")});
    }
    s.execute(QStringLiteral("UPDATE TORQA_VEN.ITEM_PRECO SET CODIGO_PRODUTO = (SELECT P.CODIGO_PRODUTO FROM TORQA_VEN.PRODUTO P "
                             "WHERE P.SEQUENCIAL_PRODUTO = TORQA_VEN.ITEM_PRECO.SEQUENCIAL_PRODUTO)"));
    struct Band {
        int id;
        double min, max;
    };
    for (const Band& b : {Band{1, 0, 5}, Band{2, 5, 15}, Band{3, 15, 100}}) {
        w.insert(tFaixa, {key(b.id), text("P"), num(b.min), num(b.max)});
        w.insert(tFaixaUser, {key(b.id), text("SUPERVISOR")});
        w.insert(tFaixaUser, {key(b.id), text(s.user().toUpper())});
    }
    w.insert(tFaixaUser, {key(1), text("VENDAS")});

    for (int cat = 1; cat <= 6; ++cat)
        for (int e : {1, 2})
            w.insert(tCategoriaEmpresa, {key(cat), key(e), num(1)});
    const char* const secoes[] = {"VAREJO", "FOOD SERVICE", "REDES DE SUPERMERCADOS"};
    for (int k = 0; k < 3; ++k)
        w.insert(tSecao, {key(k + 1), text(secoes[k])});
    w.insert(tPorto, {key(1), text("PORTO DE SANTOS")});
    w.insert(tPorto, {key(2), text("PORTO DE PARANAGUÁ")});
    for (int k = 0; k < int(std::size(kCancelReasons)); ++k)
        w.insert(tMotivoCancelamento, {key(k + 1), text(kCancelReasons[k]), text("C"), k == 3 ? text("CARTAO") : null()});
    w.insert(tMotivoDevolucao, {key(1), text("AVARIA NO TRANSPORTE")});
    w.insert(tMotivoDevolucao, {key(2), text("CLIENTE RECUSOU A MERCADORIA")});
    for (int k = 0; k < int(std::size(kTrucks)); ++k)
        w.insert(tEquipamento, {key(k + 1), text(QStringLiteral("CAMINHÃO FRIGORÍFICO %1").arg(k + 1)), text(kTrucks[k])});
    const char* const modalidades[] = {"POR CONTA DO EMITENTE", "POR CONTA DO DESTINATÁRIO", "POR CONTA DE TERCEIROS"};
    for (int k = 0; k < 3; ++k)
        w.insert(tModalidade, {key(k), text(modalidades[k])});
    w.insert(tModalidade, {key(9), text("SEM FRETE")});

    // The clients' finance side, from the entities the client step wrote.
    const QString chainCnpj = [&] {
        if (c.chainStores.empty())
            return QString();
        return s.execute(QStringLiteral("SELECT CPF_CNPJ FROM TORQA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = %1").arg(c.chainStores.front()))
            .resultSet.rows.at(0)
            .at(0)
            .toString();
    }();
    ora::Binds none;
    std::vector<std::vector<Variant>> entities;
    s.forEachRow(QStringLiteral("SELECT CODIGO_ENTIDADE, ID_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, INSCRICAO_ESTADUAL, "
                                "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP FROM TORQA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE > 1000 "
                                "ORDER BY CODIGO_ENTIDADE"),
                 none, [&](const std::vector<Variant>& row) { entities.push_back(row); });
    int bloqueio = 0;
    for (const auto& e : entities) {
        const int codigo = int(e[0].toInt());
        const size_t index = size_t(codigo - 1001);
        if (index >= c.clients.size())
            continue;
        const ClientInfo& ci = c.clients[index];
        const int regiao = ci.regiao;
        const bool store = std::find(c.chainStores.begin(), c.chainStores.end(), codigo) != c.chainStores.end();
        w.insert(tCliente, {key(codigo), e[1], e[2], e[3], e[4], e[5], store ? text(chainCnpj) : null(), e[6], e[7], e[8], e[9], e[10],
                            e[11], e[12], key(regiao), key(ci.situacao), num(ci.limite), date(base::EncodeDate(2024, 12, 31))});
        for (int l = 0; l < ci.locais; ++l)
            w.insert(tLocal, {key(ci.firstLocal + l), key(codigo), text(l == 0 ? "ENDEREÇO DO CLIENTE" : "DEPÓSITO"),
                              l == 0 ? e[7] : text(QStringLiteral("Rodovia de Acesso, km %1").arg(3 + codigo % 20)),
                              l == 0 ? e[8] : text("S/N"), e[9], e[10], e[11], e[12], num(1)});
        w.insert(tClienteRep, {key(codigo), key(ci.representante), e[0]});
        w.insert(tEspecieCliente, {key(codigo), key(1)});
        if (codigo % 3 != 0)
            w.insert(tEspecieCliente, {key(codigo), key(2)});
        if (ci.card)
            w.insert(tEspecieCliente, {key(codigo), key(kCardSpecies)});
        w.insert(tClienteTabela, {key(codigo), key(ci.tabela), key(kTables[ci.tabela - 1].numero), key(1), num(1)});
        w.insert(tClienteTabela, {key(codigo), key(3), key(kTables[2].numero), key(1), num(0)});
        w.insert(tSecaoCliente, {key(store ? 3 : ci.secao), key(codigo), key(1), e[0]});
        if (ci.situacao == 2) {
            w.insert(tBloqueio, {key(++bloqueio), key(codigo), date(today - 40), text("B"), text("AT"), text("Títulos vencidos há mais de 30 dias"),
                                 text("SUPERVISOR")});
        } else if (ci.situacao == 3) {
            w.insert(tBloqueio, {key(++bloqueio), key(codigo), date(today - 60), text("B"), text("AN"), text("Cadastro em análise"), text("SUPERVISOR")});
            w.insert(tBloqueio, {key(++bloqueio), key(codigo), date(today - 20), text("D"), text("AN"), text("Análise concluída"), text("SUPERVISOR")});
        }
    }
}

// ---------------------------------------------------------------------------------------
// Orders

namespace {

struct LoadList {
    int64_t id = 0;
    int orders = 0;
    int capacity = 0;
};

class OrderGenerator {
public:
    OrderGenerator(RowWriter& w, const SalesCatalog& c, uint64_t seed, OrderKeys& k) : w_(w), c_(c), rng_(seed ^ 0x4F5244455253ull), k_(k) {}

    OrderSummary run(int orders);

private:
    enum ListState { ListOpen, ListReleased, ListShipped, ListStates };

    struct Item {
        int64_t id;
        const ProductInfo* product;
        double quantidade;  // kilograms or units
        double preco;
        double tabela;      // the table's price
        double minimo;      // the table's least price
        double peso;        // kilograms
        double valor;
    };

    OrderCase pickCase(int index);
    int pickClient(OrderCase oc);
    int64_t loadListFor(ListState state, int regiao, base::TDateTime day, int* ordem);
    int64_t writeOrder(OrderCase oc, const ClientInfo& ci, base::TDateTime emissao, int64_t origem, std::vector<Item>& items,
                       int64_t* romaneio);
    void writeInvoice(int64_t pedido, const ClientInfo& ci, int64_t romaneio, base::TDateTime day, const std::vector<Item>& items);

    RowWriter& w_;
    const SalesCatalog& c_;
    DemoRandom rng_;
    OrderKeys& k_;
    OrderSummary summary_;
    LoadList lists_[ListStates][7];  // per state and region (1 .. 6)
    int written_ = 0;
    int64_t returnInvoice_ = 0;  // the return invoice a re-invoicing order refers to
    std::vector<Variant> row_;
};

OrderCase OrderGenerator::pickCase(int index) {
    if (index < kOrderCases)
        return OrderCase(index);
    // A working company: most orders are invoiced; every case keeps showing up.
    static const int weights[kOrderCases] = {4, 4, 2, 2, 2, 5, 4, 3, 3, 52, 6, 2, 2, 6, 3};
    int r = rng_.below(100);
    for (int k = 0; k < kOrderCases; ++k) {
        if (r < weights[k])
            return OrderCase(k);
        r -= weights[k];
    }
    return OrderCase::Invoiced;
}

int OrderGenerator::pickClient(OrderCase oc) {
    const int n = int(c_.clients.size());
    for (int tries = 0; tries < 64; ++tries) {
        const ClientInfo& ci = c_.clients[size_t(rng_.below(n))];
        const bool wanted = oc == OrderCase::WaitingCredit  ? ci.tightCredit
                            : oc == OrderCase::CardPayment  ? ci.card
                            : oc == OrderCase::ChainDistribution ? ci.chainHead
                                                                  : (ci.situacao != 2 && !ci.tightCredit);
        if (wanted)
            return ci.codigo;
    }
    return c_.clients[size_t(rng_.below(n))].codigo;
}

int64_t OrderGenerator::loadListFor(ListState state, int regiao, base::TDateTime day, int* ordem) {
    LoadList& l = lists_[state][regiao];
    if (l.id && l.orders < l.capacity) {
        *ordem = ++l.orders;
        return l.id;
    }
    l.id = k_.romaneio++;
    l.orders = 1;
    l.capacity = 3 + rng_.below(8);
    *ordem = 1;
    const int truck = rng_.below(int(std::size(kTrucks)));
    const bool open = state == ListOpen;
    w_.insert(tRomaneio, {key(l.id), key(1), date(day), open ? null() : date(day + 1), key(truck + 1), text("MS"), text(kTrucks[truck]),
                          open ? null() : text(QStringLiteral("LC-%1").arg(100000 + rng_.below(900000))),
                          open ? null() : text(QStringLiteral("%1:%2").arg(5 + rng_.below(14), 2, 10, QLatin1Char('0')).arg(rng_.below(4) * 15, 2, 10, QLatin1Char('0'))),
                          text(kDrivers[truck]), key(regiao), key(rng_.below(2)), num(money(800 + rng_.below(4000))),
                          // an open list now and then stands open on the loading screen of a user
                          open && l.id % 3 == 0 ? text("EXPEDICAO") : null(), num(open ? 0 : 1), num(state == ListShipped ? 1 : 0)});
    ++summary_.loadLists;
    return l.id;
}

int64_t OrderGenerator::writeOrder(OrderCase oc, const ClientInfo& ci, base::TDateTime emissao, int64_t origem, std::vector<Item>& items,
                                   int64_t* romaneioOut) {
    const int64_t pedido = k_.pedido++;
    // Commercial terms.
    const int tabela = oc == OrderCase::ChainDistribution ? 3 : ci.tabela;
    const PriceTable& t = kTables[tabela - 1];
    const int condicao = ci.situacao == 1 ? 1 + rng_.below(int(std::size(kConditions))) : 1;
    const int especie = oc == OrderCase::CardPayment ? kCardSpecies : (ci.card && rng_.below(3) == 0 ? kCardSpecies : 1);
    const int rep = ci.representante;
    const int team = kRepTeam[rep - 501];
    const int local = ci.firstLocal + rng_.below(ci.locais);

    // Items.
    items.clear();
    const int nItems = 1 + rng_.below(5);
    double total = 0, peso = 0;
    for (int i = 0; i < nItems; ++i) {
        const ProductInfo& p = c_.products[size_t(rng_.below(int(c_.products.size())))];
        Item it{};
        it.id = k_.item++;
        it.product = &p;
        it.quantidade = p.byUnit ? 10 + rng_.below(200) : 50 + 10 * rng_.below(150);
        it.tabela = money(p.preco * t.fator);
        it.minimo = money(it.tabela * 0.93);
        it.preco = it.tabela;
        if (i == 0 && (oc == OrderCase::WaitingPrice || oc == OrderCase::Released))
            it.preco = money(it.minimo * 0.95);  // below the least price: needs a release
        else if (rng_.below(4) == 0)
            it.preco = money(it.tabela * (1.0 + rng_.below(6) / 100.0));
        it.peso = p.byUnit ? it.quantidade * p.pesoMedio : it.quantidade;
        it.valor = money(it.quantidade * it.preco);
        total += it.valor;
        peso += it.peso;
        items.push_back(it);
    }
    // Every order reaches the least order value of its representative and species (R$ 500 at
    // most), so that its situation is the one its case gives it.
    if (total < 600) {
        Item& first = items.front();
        const double more = std::ceil((600 - total) / first.preco);
        first.quantidade += more;
        first.peso = first.product->byUnit ? first.quantidade * first.product->pesoMedio : first.quantidade;
        total -= first.valor;
        first.valor = money(first.quantidade * first.preco);
        total += first.valor;
        peso = 0;
        for (const Item& i : items)
            peso += i.peso;
    }

    // Situation.
    const char* situacao = "A";
    int fechado = 1;
    switch (oc) {
    case OrderCase::Open: situacao = "E"; fechado = 0; break;
    case OrderCase::Closed:
    case OrderCase::WaitingPrice:
    case OrderCase::WaitingCredit: situacao = "E"; break;
    case OrderCase::Invoiced:
    case OrderCase::Reinvoiced: situacao = "F"; break;
    case OrderCase::Cancelled: situacao = "C"; break;
    case OrderCase::Rejected: situacao = "R"; break;
    default: break;
    }
    const bool shipped = oc == OrderCase::Shipped || oc == OrderCase::Invoiced || oc == OrderCase::Reinvoiced;
    int64_t romaneio = 0;
    int ordem = 0;
    if (oc == OrderCase::OnLoadList)
        romaneio = loadListFor(ListOpen, ci.regiao, emissao + 1, &ordem);
    else if (oc == OrderCase::Loading)
        romaneio = loadListFor(ListReleased, ci.regiao, emissao + 1, &ordem);
    else if (shipped)
        romaneio = loadListFor(ListShipped, ci.regiao, emissao + 1, &ordem);
    if (romaneioOut)
        *romaneioOut = romaneio;
    const bool cancelled = oc == OrderCase::Cancelled;
    const bool approved = std::string_view(situacao) == "A" || std::string_view(situacao) == "F";
    const char* sintegra = oc == OrderCase::Open ? "N" : oc == OrderCase::Rejected ? "B" : ci.codigo % 17 == 0 ? "F" : "H";
    QString cartao;
    if (oc == OrderCase::CardPayment) {
        static const char* const states[] = {"P", "A", "R", "C"};
        cartao = QString::fromLatin1(states[pedido % 4]);
    }
    const bool card = !cartao.isEmpty();
    const QString link = card ? QStringLiteral("PGT%1").arg(pedido, 8, 10, QLatin1Char('0')) : QString();

    row_ = {key(pedido), key(pedido), key(1), key(ci.codigo), key(ci.codigo), key(rep), key(c_.firstRepresentativeEntity + rep - 501),
            key(ci.regiao), key(1), key(tabela), key(t.numero), key(condicao), text(kConditions[condicao - 1].codigo), key(especie),
            key(ci.secao), team ? key(team) : null(), team ? text(QStringLiteral("EQ0%1").arg(team)) : null(), key(local),
            oc == OrderCase::Reinvoiced ? key(returnInvoice_) : null(), key(0), num(0), date(emissao), date(emissao + 2 + rng_.below(5)),
            oc == OrderCase::Invoiced || oc == OrderCase::Reinvoiced ? date(emissao + 1) : null(), shipped ? date(emissao + 1) : null(),
            date(emissao + (8 + rng_.below(9)) / 24.0), approved ? date(emissao + 0.5) : null(), cancelled ? date(emissao + 1) : null(),
            cancelled ? key(1 + rng_.below(3)) : null(), text(pedido % 2 ? "VENDAS" : "SUPERVISOR"), approved ? text("SUPERVISOR") : null(),
            cancelled ? text("SUPERVISOR") : null(), text(QStringLiteral("OC-%1").arg(70000 + rng_.below(30000))),
            romaneio ? key(romaneio) : null(), romaneio ? key(ordem) : null(), num(fechado), text(situacao), text(sintegra),
            card ? text(cartao) : null(), num(shipped ? 1 : 0), origem ? key(origem) : null(), num(oc == OrderCase::ChainDistribution ? 1 : 0),
            num(oc == OrderCase::Reinvoiced ? 1 : 0), card ? text(link) : null(),
            card ? text(QStringLiteral("lnk_%1").arg(pedido * 7919 % 1000003, 7, 16, QLatin1Char('0'))) : null(),
            card ? text(QStringLiteral("https://pagamentos.example/link/%1").arg(link)) : null(),
            tabela == 3 ? num(std::round(peso)) : null(), num(t.variacao), text(t.qtde), num(money(total)), num(0), num(0), num(0),
            card ? num(10) : null(), oc == OrderCase::Reinvoiced ? text("R") : null()};
    w_.insert(tPedido, row_);
    ++summary_.orders;
    ++written_;

    // Items and what hangs on them.
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        const ProductInfo& p = *it.product;
        double expedido = 0, pesado = 0;
        int itemExpedido = 0;
        if (shipped) {
            itemExpedido = 1;
            pesado = money(it.peso * (0.97 + rng_.below(6) / 100.0));
            expedido = p.byUnit ? it.quantidade : pesado;
        } else if (oc == OrderCase::Loading && i == 0) {
            pesado = money(it.peso * 0.98);
            expedido = p.byUnit ? it.quantidade : pesado;
        }
        const bool released = i == 0 && oc == OrderCase::Released;
        w_.insert(tItem, {key(it.id), key(pedido), key(p.seq), key(tabela), num(it.quantidade), num(it.quantidade),
                          pesado ? num(pesado) : null(), num(it.preco), num(itemExpedido), expedido ? num(expedido) : null(),
                          text(p.byUnit ? "U" : "P"), p.byUnit ? num(p.pesoMedio) : null(), p.byUnit ? num(p.pesoMedio) : null(),
                          pesado ? num(money(pesado * 1.03)) : null(), num(it.tabela), num(it.minimo), num(it.minimo), num(2.0),
                          text(p.byUnit ? "C" : "P")});
        ++summary_.items;
        if (i == 0 && (oc == OrderCase::WaitingPrice || oc == OrderCase::Released)) {
            const int64_t lib = k_.liberacao++;
            w_.insert(tLiberacao, {key(lib), key(1), key(ci.codigo), key(rep), key(tabela), key(condicao), date(emissao), date(emissao + 30),
                                   num(released ? 1 : 0), text("SUPERVISOR")});
            w_.insert(tLiberacaoProduto, {key(k_.liberacaoProduto++), key(lib), key(p.seq), key(it.id), num(it.tabela), num(it.preco), key(2)});
            if (released)
                w_.insert(tItemLog, {key(k_.itemLog++), key(it.id), date(emissao + 0.3), text("SUPERVISOR"), num(1)});
        }
    }
    if (oc == OrderCase::WaitingCredit)
        w_.insert(tLimite, {key(k_.limite++), key(ci.codigo), date(emissao), text("P"), text("P"), num(ci.limite), num(money(ci.limite + total)),
                            text(QStringLiteral("Pedido %1 acima do limite de crédito").arg(pedido)), text("VENDAS")});
    if (card) {
        const base::TDateTime when = emissao + 0.1;
        w_.insert(tCartao, {key(k_.cartao++), key(pedido), text("A"), date(when), num(money(total)), date(when + 7)});
        if (cartao == QLatin1String("A"))
            w_.insert(tCartao, {key(k_.cartao++), key(pedido), text("C"), date(when + 1), num(money(total)), null()});
        else if (cartao == QLatin1String("C"))
            w_.insert(tCartao, {key(k_.cartao++), key(pedido), text("X"), date(when + 1), num(money(total)), null()});
        else if (cartao == QLatin1String("R"))
            w_.insert(tMotivoCartao, {key(k_.motivoCartao++), key(pedido), text("51"), text("Saldo insuficiente"), date(when), date(when)});
    }
    summary_.perCase[int(oc)]++;
    return pedido;
}

void OrderGenerator::writeInvoice(int64_t pedido, const ClientInfo& ci, int64_t romaneio, base::TDateTime day, const std::vector<Item>& items) {
    const int64_t nota = k_.nota++;
    const int64_t nf = k_.notaFiscal++;
    const int64_t numero = k_.notaNumero++;
    double total = 0, peso = 0;
    for (const Item& it : items) {
        total += it.valor;
        peso += it.peso;
    }
    w_.insert(tNota, {key(nota), key(1), key(pedido), key(ci.codigo), romaneio ? key(romaneio) : null(), key(nf), key(numero), text("1"),
                      date(day), num(money(total)), num(money(peso * 1.03)), num(money(peso)), text("I")});
    // Access key: state, year and month, the company's CNPJ, model, series, number, emission
    // kind, a code, and the check digit (modulo 11).
    QString chave = QStringLiteral("50%1%2%3%4%5%6")
                        .arg(base::FormatDateTime(QStringLiteral("yymm"), day), QStringLiteral("41720355000102"), QStringLiteral("55001"))
                        .arg(numero, 9, 10, QLatin1Char('0'))
                        .arg(1)
                        .arg(nota % 100000000, 8, 10, QLatin1Char('0'));
    int sum = 0, weight = 2;
    for (qsizetype i = chave.size() - 1; i >= 0; --i) {
        sum += (chave[i].unicode() - u'0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int dv = sum % 11 < 2 ? 0 : 11 - sum % 11;
    chave += QChar(u'0' + dv);
    w_.insert(tNotaFiscal, {key(nf), key(nota), key(1), key(1), text("NF-e"), text("1"), key(numero), text(chave), text("A"), date(day)});
    for (const Item& it : items)
        w_.insert(tItemSaida, {key(k_.itemSaida++), key(nota), key(it.product->seq), num(it.quantidade), num(it.peso), num(it.preco)});
    ++summary_.invoices;
}

OrderSummary OrderGenerator::run(int orders) {
    const base::TDateTime today = demoToday();
    // Orders spread over the last months, more days for more orders; open ones are recent.
    const int days = std::max(90, orders / 150);
    std::vector<Item> items, storeItems;
    for (int index = 0; written_ < orders; ++index) {
        OrderCase oc = pickCase(index);
        if (oc == OrderCase::ChainDistribution && (c_.chainStores.size() < 2 || orders - written_ < 3))
            oc = OrderCase::Approved;
        if (oc == OrderCase::Reinvoiced && orders - written_ < 2)
            oc = OrderCase::Invoiced;
        const bool recent = oc == OrderCase::Open || oc == OrderCase::Closed || oc == OrderCase::WaitingPrice ||
                            oc == OrderCase::WaitingCredit || oc == OrderCase::OnLoadList || oc == OrderCase::Loading;
        const base::TDateTime emissao = today - (recent ? rng_.below(5) : 3 + rng_.below(days));
        const ClientInfo& ci = c_.clients[size_t(pickClient(oc) - 1001)];
        int64_t romaneio = 0;

        if (oc == OrderCase::Reinvoiced) {
            // The first delivery, invoiced and returned, and its return invoice.
            const int64_t original = writeOrder(OrderCase::Invoiced, ci, emissao - 5, 0, items, &romaneio);
            writeInvoice(original, ci, romaneio, emissao - 4, items);
            const int64_t entrada = k_.notaEntrada++;
            w_.insert(tNotaEntrada, {key(entrada), key(1), key(ci.codigo), key(20000 + entrada), date(emissao - 2)});
            returnInvoice_ = entrada;
            const int64_t boletim = k_.boletim++;
            w_.insert(tBoletim, {key(boletim), key(1), key(ci.codigo), key(original), key(1 + rng_.below(2)), date(emissao - 3), num(1), num(0)});
            w_.insert(tEntrega, {key(k_.entrega++), key(original), key(boletim), date(emissao - 3), text("DEVOLUÇÃO NA ENTREGA"),
                                 text("Mercadoria devolvida e refaturada"), text("EXPEDICAO")});
            const int64_t pedido = writeOrder(OrderCase::Reinvoiced, ci, emissao, 0, items, &romaneio);
            writeInvoice(pedido, ci, romaneio, emissao + 1, items);
            w_.insert(tBoletimPedido, {key(k_.boletimPedido++), key(boletim), romaneio ? key(romaneio) : null(), key(pedido)});
            continue;
        }
        const int64_t pedido = writeOrder(oc, ci, emissao, 0, items, &romaneio);
        if (oc == OrderCase::Invoiced)
            writeInvoice(pedido, ci, romaneio, emissao + 1, items);
        if (oc == OrderCase::ChainDistribution) {
            // Stores of the chain in the columns, the same store in the same column for every item.
            const int stores = std::min<int>(kMaxStores, int(c_.chainStores.size()) - 1);
            for (const Item& it : items) {
                std::vector<Variant> row{key(k_.distribuicao++), key(it.id)};
                for (int n = 0; n < kMaxStores; ++n)
                    row.push_back(n < stores ? key(c_.chainStores[size_t(n + 1)]) : null());
                w_.insert(tDistribuicao, row);
            }
            // The store orders the distribution generated.
            for (int n = 0; n < stores && written_ < orders; ++n) {
                const ClientInfo& store = c_.clients[size_t(c_.chainStores[size_t(n + 1)] - 1001)];
                writeOrder(OrderCase::Approved, store, emissao, pedido, storeItems, nullptr);
            }
        }
    }
    return summary_;
}

}  // namespace

OrderSummary generateOrders(RowWriter& writer, const SalesCatalog& catalog, uint64_t seed, int orders, OrderKeys& keys) {
    if (catalog.clients.empty() || catalog.products.empty())
        throw base::Exception(QStringLiteral("Demonstração: pedidos precisam de clientes e produtos"));
    OrderGenerator g(writer, catalog, seed, keys);
    return g.run(orders);
}

OrderKeys readOrderKeys(ora::Session& s) {
    auto next = [&](const char* table, const char* column) -> int64_t {
        const ora::ExecResult r =
            s.execute(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table)));
        return r.resultSet.rows.at(0).at(0).toInt();
    };
    OrderKeys k;
    k.pedido = next("TORQA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    k.item = next("TORQA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO");
    k.romaneio = next("TORQA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO");
    k.nota = next("TORQA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");
    k.notaFiscal = next("TORQA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL");
    k.itemSaida = next("TORQA_VEN.ITEM_SAIDA_PRODUTO", "SEQUENCIAL_ITEM_SAIDA");
    k.cartao = next("TORQA_VEN.HISTORICO_TRANSACAO_CARTAO", "ID_HISTORICO_TRANSACAO_CARTAO");
    k.distribuicao = next("TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE", "ID_PEDIDO_DISTRIBUICAO_REDE");
    k.liberacao = next("TORQA_VEN.LIBERACAO_PRECO", "ID_LIBERACAO_PRECO");
    k.liberacaoProduto = next("TORQA_VEN.LIBERACAO_PRECO_PRODUTO", "ID_LIBERACAO_PRECO_PRODUTO");
    k.itemLog = next("TORQA_VEN.ITEM_PEDIDO_LOG", "ID_ITEM_PEDIDO_LOG");
    k.limite = next("TORQA_FIN.LIMITE_SOLICITACAO", "ID_LIMITE_SOLICITACAO");
    k.boletim = next("TORQA_VEN.BOLETIM_OCORRENCIA_DEV", "ID_BOLETIM_OCORRENCIA_DEV");
    k.boletimPedido = next("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO", "ID_BOLETIM_PEDIDO_REFATURADO");
    k.notaEntrada = next("TORQA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA");
    k.entrega = next("TORQA_VEN.CONTROLE_PEDIDO_ENTREGAS", "ID_CONTROLE_PEDIDO_ENTREGAS");
    k.motivoCartao = next("TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO", "ID_MOTIVO_AUTORIZACAO_PAGAMENTO");
    k.notaNumero = std::max<int64_t>(60001, next("TORQA_MAT.NOTA_SAIDA", "NOTA_SAIDA"));
    return k;
}

void resetSequences(ora::Session& s) {
    for (const SequenceKey& q : kSequences) {
        const ora::ExecResult r = s.execute(
            QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(q.column), QLatin1String(q.table)));
        const int64_t start = r.resultSet.rows.at(0).at(0).toInt();
        s.execute(QStringLiteral("DROP SEQUENCE %1").arg(QLatin1String(q.sequence)));
        s.execute(QStringLiteral("CREATE SEQUENCE %1 START WITH %2 INCREMENT BY 1").arg(QLatin1String(q.sequence)).arg(start));
    }
}

}  // namespace erpdb::demo
