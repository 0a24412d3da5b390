#include "erpdb/demo/SalesDemo.h"

#include "erpdb/demo/DemoGenerator.h"
#include "erpdb/demo/SalesData.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/engine/Session.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace erpdb::demo {

using namespace sales;

namespace {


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
    "DESCONTO_ESPECIAL, DESCONTO_DUPLICATA, PERCENTUAL_PRE_AUTORIZACAO, ORIGEM, OBSERVACAO_PEDIDO");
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
                                    "CHAVE_ACESSO, SITUACAO, DATA_EMISSAO, MODELO");
const DemoTable tItemSaida = table("TORQA_VEN.ITEM_SAIDA_PRODUTO",
                                   "SEQUENCIAL_ITEM_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO");
const DemoTable tCartao = table("TORQA_VEN.HISTORICO_TRANSACAO_CARTAO",
                                "ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, VALOR, VIGENCIA_AUTORIZACAO");
const DemoTable tMotivoCartao = table("TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO",
                                      "ID_MOTIVO_AUTORIZACAO_PAGAMENTO, SEQUENCIAL_PEDIDO, CODIGO_RESPOSTA, MOTIVO, DATA, DATA_EVENTO");
const DemoTable tDistribuicao = table("TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE",
                                      "ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, "
                                      "CODIGO_CLIENTE_3, CODIGO_CLIENTE_4");
const DemoTable tLiberacao = table("TORQA_VEN.LIBERACAO_PRECO",
                                   "ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, "
                                   "SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, "
                                   "VENDA_LIBERADA, SEQUENCIAL_ITEM_PEDIDO, USUARIO");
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
    const std::vector<Item>* splitFrom_ = nullptr;  // the distributed order's items a store order shares
    int splitParts_ = 1;
    int cardOrders_ = 0;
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
    // a chain's orders, the head office's and the stores', sell on the chain's table
    const int tabela = oc == OrderCase::ChainDistribution || origem ? 3 : ci.tabela;
    const PriceTable& t = kTables[tabela - 1];
    const int condicao = ci.situacao == 1 ? 1 + rng_.below(int(std::size(kConditions))) : 1;
    const int especie = oc == OrderCase::CardPayment ? kCardSpecies : (ci.card && rng_.below(3) == 0 ? kCardSpecies : 1);
    const int rep = ci.representante;
    const int team = kRepTeam[rep - 501];
    const int local = ci.firstLocal + rng_.below(ci.locais);

    // Items.
    items.clear();
    // A store order takes its share of each item of the distributed order it came from.
    const int nItems = splitFrom_ ? int(splitFrom_->size()) : 1 + rng_.below(5);
    double total = 0, peso = 0;
    for (int i = 0; i < nItems; ++i) {
        const ProductInfo& p = splitFrom_ ? *(*splitFrom_)[size_t(i)].product : c_.products[size_t(rng_.below(int(c_.products.size())))];
        Item it{};
        it.id = k_.item++;
        it.product = &p;
        if (splitFrom_)
            it.quantidade = std::max(1.0, std::ceil((*splitFrom_)[size_t(i)].quantidade / splitParts_));
        else
            it.quantidade = p.byUnit ? 10 + rng_.below(200) : 50 + 10 * rng_.below(150);
        it.tabela = money(p.preco * t.fator);
        it.minimo = money(it.tabela * 0.93);
        it.preco = it.tabela;
        if (i == 0 && (oc == OrderCase::WaitingPrice || oc == OrderCase::Released))
            it.preco = money(it.minimo * 0.95);  // below the least price: needs a release
        else if (rng_.below(4) == 0)
            it.preco = money(it.tabela * (1.0 + rng_.below(6) / 100.0));
        it.peso = p.byUnit ? it.quantidade * p.pesoMedio : it.quantidade;
        // every product is weighed in kilograms: a unit item is priced by its weight
        it.valor = money(it.peso * it.preco);
        total += it.valor;
        peso += it.peso;
        items.push_back(it);
    }
    // Every order reaches the least order value of its representative and species (R$ 500 at
    // most), so that its situation is the one its case gives it.
    if (total < 600) {
        Item& first = items.front();
        const double porQuantidade = first.product->byUnit ? first.preco * first.product->pesoMedio : first.preco;
        const double more = std::ceil((600 - total) / porQuantidade);
        first.quantidade += more;
        first.peso = first.product->byUnit ? first.quantidade * first.product->pesoMedio : first.quantidade;
        total -= first.valor;
        first.valor = money(first.peso * first.preco);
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
        cartao = QString::fromLatin1(states[cardOrders_++ % 4]);  // waiting, approved, refused, cancelled in turn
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
            card ? num(10) : null(), oc == OrderCase::Reinvoiced ? text("R") : null(),
            pedido % 5 == 0 ? text("Entregar pela manhã; conferir a temperatura na descarga.") : null()};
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
            w_.insert(tLiberacao, {key(k_.liberacao++), key(1), key(ci.codigo), key(rep), key(tabela), key(condicao), key(p.seq),
                                   num(it.tabela), num(it.preco), date(emissao + 30), num(released ? 1 : 0), key(it.id),
                                   text("SUPERVISOR")});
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
    w_.insert(tNotaFiscal, {key(nf), key(nota), key(1), key(1), text("NF-e"), text("1"), key(numero), text(chave), text("A"), date(day), text("55")});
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
            splitFrom_ = &items;
            splitParts_ = stores;
            for (int n = 0; n < stores && written_ < orders; ++n) {
                const ClientInfo& store = c_.clients[size_t(c_.chainStores[size_t(n + 1)] - 1001)];
                writeOrder(OrderCase::Approved, store, emissao, pedido, storeItems, nullptr);
            }
            splitFrom_ = nullptr;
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

}  // namespace erpdb::demo
