#include "erpdb/demo/SalesDemo.h"

#include "erpdb/demo/DemoGenerator.h"
#include "erpdb/demo/SalesData.h"
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace erpdb::demo {

using namespace sales;

namespace {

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
    table("TORQA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA, ATIVA, "
                                        "ID_INTEGRACAO_API, TIPO_INTEGRACAO_API");
// The card checkout API the card species pays through, and its resources (service paths).
// Its URL is a placeholder and it has no credentials: whoever runs it points it at a real
// checkout (tests: the local peer) and sets them.
const DemoTable tIntegracaoApi = table("TORQA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API, NOME, URL");
const DemoTable tIntegracaoRecurso =
    table("TORQA_MAT.INTEGRACAO_RECURSO", "ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE");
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
const DemoTable tTipoTabela = table("TORQA_VEN.TIPO_TABELA", "ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO");
const DemoTable tTabela = table("TORQA_VEN.TABELA_PRECO",
                                "SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, ID_TIPO_TABELA, CODIGO_INDICE, "
                                "TIPO_QTDE_NEGOCIADA, VARIACAO_UNIDADE_VENDIDA, CANCELADO, DATA_VALIDADE, TIPO_PRECO");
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
    {"TORQA_FIN.SQ_LIMITE_SOLICITACAO", "TORQA_FIN.LIMITE_SOLICITACAO", "ID_LIMITE_SOLICITACAO"},
    {"TORQA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO", "TORQA_VEN.BOLETIM_PEDIDO_REFATURADO", "ID_BOLETIM_PEDIDO_REFATURADO"},
    {"TORQA_FIN.SQ_LOCAL_ENTREGA", "TORQA_FIN.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA"},
    {"TORQA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE", "TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "ID_HISTORICO_BLOQUEIO"},
    {"TORQA_VEN.SQ_LIBERACAO_PRECO_PRODUTO", "TORQA_VEN.LIBERACAO_PRECO_PRODUTO", "ID_LIBERACAO_PRECO_PRODUTO"},
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Catalog

SalesCatalog salesCatalog(uint64_t seed, int clients, int printProducts, int firstRepresentativeEntity) {
    SalesCatalog c;
    c.seed = seed;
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
    // every user may work in both companies
    for (int e : {1, 2})
        w.insert(tUsuarioEmpresa, {text("*"), key(e)});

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
    w.insert(tIntegracaoApi, {key(1), text("Cielo Checkout"), text("https://checkout.example/api")});
    {
        const char* recursos[][2] = {{"Token", "token"},
                                     {"CriarLinkPagamento", "links"},
                                     {"AtualizarLinkPagamento", "links"},
                                     {"ConsultarLinkPagamento", "links"},
                                     {"ExcluirLinkPagamento", "links"},
                                     {"ConsultarPagamentoIDLink", "links"},
                                     {"ConsultarPagamentoCheckoutOrderNumber", "orders"},
                                     {"CapturarTransacao", "orders"},
                                     {"CancelarTransacao", "orders"}};
        int id = 0;
        for (const auto& r : recursos) w.insert(tIntegracaoRecurso, {key(++id), key(1), text(r[0]), text(r[1])});
    }
    for (const Species& sp : kSpecies) {
        const bool card = sp.id == kCardSpecies;
        w.insert(tEspecie, {key(sp.id), text(sp.descricao), text(sp.tipo), num(sp.validaMinimo), sp.validaMinimo ? num(sp.minimo) : null(), num(1),
                            card ? key(1) : null(), card ? num(1) : null()});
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
        DemoRandom rng(c.seed ^ 0x53544F434Bull);  // "STOCK"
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
        // Every product's invoice text and package kind, as invoices and certificates print them.
        s.execute(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET DESCRICAO_FATURAMENTO = NVL(DESCRICAO_FATURAMENTO, DESCRICAO), "
                                 "ESPECIE_VOLUME = NVL(ESPECIE_VOLUME, NATUREZA_VOLUME)"));
    }

    // Price tables, their prices, conditions and release bands.
    w.insert(tTipoTabela, {key(1), text("VAREJO"), num(1)});
    w.insert(tTipoTabela, {key(2), text("ATACADO"), num(0)});
    int ocorrencia = 0;
    for (const PriceTable& t : kTables) {
        w.insert(tTabela, {key(t.seq), key(t.numero), key(t.empresa), text(t.descricao), key(std::string_view(t.tipo) == "AT" ? 2 : 1), key(1), text(t.qtde),
                           num(t.variacao), num(t.cancelado), date(t.cancelado ? base::EncodeDate(2023, 12, 31) : base::EncodeDate(2024, 12, 31)),
                           text("CA")});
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
    // Every representative may sell in every order category.
    s.execute(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) "
                             "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, R.CODIGO_REPRESENTANTE "
                             "FROM TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_FIN.REPRESENTANTE R"));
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
                            e[11], e[12], key(regiao), key(ci.situacao), num(ci.limite), date(base::EncodeDate(2099, 12, 31))});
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
