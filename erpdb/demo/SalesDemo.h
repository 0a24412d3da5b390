#pragma once
// The commercial side of the demo company and its orders.
//
// SalesCatalog is the company's commercial set-up as plain data, computed from the seed
// alone: regions, representatives and sales teams, payment species and conditions, price
// tables with their prices and release bands, products with units, weights and stock, and per
// client its region, credit situation and limit, representative, species, price tables and
// delivery places. writeSalesSetup writes it; generateOrders then writes orders in every
// situation the order list tells apart, with their items, load lists in every state,
// invoices, card payments, store-chain distributions, price and credit releases and
// re-invoicing reports. Both write through a RowWriter and take every key from OrderKeys, so
// the order step is one fast stream of inserts (sequences are moved past the keys at the
// end, resetSequences) and the same rows can be written by another writer (the benchmark).
// SalesDemo.cpp holds the catalog and the set-up, OrderDemo.cpp the orders; SalesData.h the
// constant tables both read.
#include "erpdb/demo/DemoWriter.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace ora {
class Session;
}

namespace erpdb::demo {

// What the order list distinguishes, and the business cases behind it; every order of the
// order step is made for one of these.
enum class OrderCase {
    Open,               // typed, not closed yet ("Incompleto")
    Closed,             // closed, waiting for approval ("Pendente")
    WaitingPrice,       // closed, an item below the table's least price, release pending
    WaitingCredit,      // closed, over the client's credit limit, limit request pending
    Released,           // price released and approved ("Aprovado")
    Approved,           // approved, not on a load list yet
    OnLoadList,         // approved and on an open load list
    Loading,            // on a released load list, partly weighed ("Em Expedição")
    Shipped,            // every item weighed and shipped ("Expedido")
    Invoiced,           // shipped and invoiced ("Faturado")
    Cancelled,          // cancelled with a reason ("Cancelado")
    Rejected,           // rejected ("Reprovado")
    ChainDistribution,  // distributed over the stores of a chain, store orders generated
    CardPayment,        // paid by card through a payment link
    Reinvoiced,         // returned on delivery and invoiced again by a new order
};
constexpr int kOrderCases = 15;

struct ClientInfo {
    int codigo = 0;
    int regiao = 1;            // from the client's state, set by writeSalesSetup
    int representante = 501;   // the region's representative, set by writeSalesSetup
    int situacao = 1;          // TORQA_FIN.SITUACAO_CLIENTE
    double limite = 0;         // credit limit
    int tabela = 1;            // default price table
    int secao = 0;
    bool card = false;         // may pay by card
    bool tightCredit = false;  // small limit: orders wait for credit release
    bool chainHead = false;    // head office of the store chain
    int firstLocal = 0;        // delivery places firstLocal .. firstLocal + locais - 1
    int locais = 1;
};

struct ProductInfo {
    int seq = 0;
    bool byUnit = false;     // sold by the unit ("U"), else by weight ("P")
    double pesoMedio = 0;    // kilograms per unit or per package
    double preco = 0;        // base price (per kilogram, or per unit)
};

struct SalesCatalog {
    uint64_t seed = 0;
    std::vector<ClientInfo> clients;
    std::vector<ProductInfo> products;  // every product, the print demo's first
    std::vector<int> chainStores;       // client codes of the chain's stores (head first)
    int representatives = 0;            // codes 501 ..
    int firstRepresentativeEntity = 0;  // ID_ENTIDADE of representative 501
};

// Keys the order step takes next; read from the database (the highest key in use + 1).
struct OrderKeys {
    int64_t pedido = 1, item = 1, romaneio = 1, nota = 1, notaFiscal = 1, itemSaida = 1, cartao = 1,
            distribuicao = 1, liberacao = 1, itemLog = 1, limite = 1, boletim = 1,
            boletimPedido = 1, notaEntrada = 1, entrega = 1, motivoCartao = 1, notaNumero = 60001;
};
OrderKeys readOrderKeys(ora::Session& session);

struct OrderSummary {
    int orders = 0;
    int items = 0;
    int loadLists = 0;
    int invoices = 0;
};

// The catalog for a seed and a number of clients (clients 1001 .. 1000 + clients, written by
// the client step; product 1 .. printProducts written by the print demo).
SalesCatalog salesCatalog(uint64_t seed, int clients, int printProducts, int firstRepresentativeEntity);

// Reference rows of the catalog, and the rows that complete what earlier steps wrote (the
// finance side of the clients, the commercial columns of products). Completes the catalog
// with what the client step drew: each client's region and representative.
void writeSalesSetup(ora::Session& session, RowWriter& writer, SalesCatalog& catalog);

// Completes the catalog from the entities the client step wrote: each client's region (by
// its state and city) and the region's representative. writeSalesSetup calls it.
void assignRegions(ora::Session& session, SalesCatalog& catalog);

// `orders` orders (store orders of a distribution counted), starting at keys; the first
// kOrderCases orders are one of each case, the rest drawn by weight. Deterministic for a seed.
OrderSummary generateOrders(RowWriter& writer, const SalesCatalog& catalog, uint64_t seed, int orders, OrderKeys& keys);

// Moves every sequence the demo filled with explicit keys past the highest key in use (DDL:
// run after the demo's transaction).
void resetSequences(ora::Session& session);

}  // namespace erpdb::demo
