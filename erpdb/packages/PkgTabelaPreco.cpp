/*
 * Prices a product from a price table and offers the result through scalar functions and a one-row
 * table function. The central step is tablePrice, which reads the row, picks the ladder rung and
 * applies the payment condition; the two scalar functions return one field of it. The table
 * function calls it first, stops when there is no price, then adds the release in force, the
 * client's discount and the campaign check. The factor function stands apart and reads only the
 * item row. Nothing is kept between calls except the fixed column list.
 */
#include "erpdb/packages/PkgTabelaPreco.h"

#include "erpdb/packages/PackageSupport.h"

#include <cmath>
#include <optional>

namespace erpdb::packages {

namespace {

// Halves go away from zero: 12.34567 becomes 12.3457.
double round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// The base stays as stored, while price, least and a ceiling taken from the row have the
// condition's raise and reduction in them. Compare those three with each other, not with the base.
struct TablePrice {
    double base = 0;    // the row's PRECO
    double price = 0;   // the table price for the condition and quantity
    double least = 0;   // the least price for the condition
    bool saleAllowed = true;
    double ceiling = 0; // the most a unit may cost (no ceiling: the largest price)
    Variant number;     // the table's NUMERO_TABELA
};

// The scale is a power of ten, so a negative count of decimals rounds left of the point: 123 with
// -1 gives 120.
double roundTo(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// The price of (table, product) for a payment condition and a quantity (`unidade`, for tables
// with a quantity ladder): the ERP's table price rule.
std::optional<TablePrice> tablePrice(ora::Session& s, const Variant& tabela, const Variant& produto,
                                     const Variant& condicao, double unidade) {
    // The columns are read by index below: 4 to 9 are the ladder limits, 10 to 15 their amounts,
    // 16 to 18 the condition's percentages and precision. A column added in the middle shifts them
    // all. The condition is outer joined so that a table without a row for it still gives a price,
    // whereas a missing ITEM_PRECO row means no price.
    const ora::ResultSet r = query(
        s,
        QStringLiteral("SELECT V.PRECO, NVL(V.DESCONTO, 0), NVL(V.PERMITE_DESCONTO, 0), NVL(V.VARIACAO_UNIDADE_VENDIDA, 0), "
                       "V.FAIXA1, V.FAIXA2, V.FAIXA3, V.FAIXA4, V.FAIXA5, V.FAIXA6, "
                       "V.VLR_DESCONTO_FAIXA, V.VLR_DESCONTO_FAIXA2, V.VLR_DESCONTO_FAIXA3, V.VLR_DESCONTO_FAIXA4, "
                       "V.VLR_DESCONTO_FAIXA5, V.VLR_DESCONTO_FAIXA6, "
                       "NVL(TC.ACRESCIMO, 0), NVL(TC.LIMITE_DESCONTO, 0), NVL(TC.PRECISAO, 0), I.PRECO_MINIMO, V.VENDA_LIBERADA, "
                       "I.PRECO_MAXIMO, V.NUMERO_TABELA "
                       "FROM TORQA_VEN.V_TABELA_PRECO_VARIACAO V "
                       "JOIN TORQA_VEN.ITEM_PRECO I ON I.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO "
                       "AND I.SEQUENCIAL_PRODUTO = V.SEQUENCIAL_PRODUTO "
                       "LEFT JOIN TORQA_VEN.TABELA_PRECO_CONDICAO TC ON TC.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO "
                       "AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO "
                       "WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA AND V.SEQUENCIAL_PRODUTO = :PRODUTO"),
        {{"CONDICAO", condicao}, {"TABELA", tabela}, {"PRODUTO", produto}});
    if (r.rows.empty()) return std::nullopt;
    const auto& row = r.rows[0];
    const double original = num(row[0]);
    // Only the ladder branch uses this discounted base. With PRECO 100 and an allowed discount of
    // 10 %, a rung amount of 5 gives 95, but a table without a ladder stays at 100.
    const double base = num(row[2]) == 1 ? original - original * num(row[1]) / 100 : original;
    double price = original;
    if (num(row[3]) == 1) {
        // The ladder: the first rung whose limit holds the quantity, or whose next limit is
        // not set; past the fifth, the sixth.
        price = base + num(row[15]);
        // With limits 10 and 50 and the third not set, a quantity of 30 stops at the second rung
        // because 30 <= 50, and 80 stops there too because no further limit follows. The loop ends
        // at k = 4, where next is the sixth limit; that limit is only tested for being set, its
        // value is not compared.
        for (int k = 0; k < 5; ++k) {
            const Variant& limit = row[4 + k];
            const Variant& next = row[5 + k];
            if ((!limit.isNull() && unidade <= num(limit)) || next.isNull()) {
                price = base + num(row[10 + k]);
                break;
            }
        }
    }
    const double raise = num(row[16]), lower = num(row[17]);
    const int precision = static_cast<int>(num(row[18]));
    // Both percentages are taken of the same unadjusted p and rounded separately before they are
    // added. For p 10.55, raise 3, reduction 1 and precision 2, the parts are 0.32 and 0.11 and
    // the result is 10.76; rounding the net change once could give another last digit.
    auto adjust = [&](double p) {
        return p + (raise == 0 ? 0 : roundTo(p * raise / 100, precision)) - (lower == 0 ? 0 : roundTo(p * lower / 100, precision));
    };
    TablePrice p;
    p.base = original;
    p.price = round4(adjust(price));
    // The price must be set before this line, which falls back on it. That fallback already holds
    // the condition's changes and must not go through adjust again.
    p.least = row[19].isNull() ? p.price : round4(adjust(num(row[19])));
    p.saleAllowed = num(row[20]) != 0;
    // The large number stands in for a missing ceiling, so a caller can compare against it without
    // a null test.
    p.ceiling = row[21].isNull() ? 9999999999.9999 : round4(adjust(num(row[21])));
    p.number = row[22];
    return p;
}

// The defaults describe the absence of a release: no price, no minimum weight and no ban on the
// sale. The caller can therefore combine them with the table price without a special case.
struct Release {
    bool found = false;
    double price = 0;
    double minimumWeight = 0;
    bool saleAllowed = true;
};

Release releaseInForce(ora::Session& s, const Variant& tabela, const Variant& produto, const Variant& empresa,
                       const Variant& cliente, const Variant& representante, const Variant& condicao, const Variant& data) {
    // TRUNC on both sides makes the validity whole days with both ends included: a release up to
    // the 12th still holds at 18:00 on the 12th, and one without an end date holds for a single
    // day. A null date means today. The order is by id alone, so a newer general release wins over
    // an older one made for the client.
    const ora::ResultSet r = query(
        s,
        QStringLiteral("SELECT L.PRECO_LIBERADO, L.PESO_MINIMO_LIBERACAO, L.VENDA_LIBERADA FROM TORQA_VEN.LIBERACAO_PRECO L "
                       "WHERE L.SEQUENCIAL_PRODUTO = :PRODUTO "
                       "AND (L.SEQUENCIAL_TABELA_PRECO IS NULL OR L.SEQUENCIAL_TABELA_PRECO = :TABELA) "
                       "AND (L.CODIGO_EMPRESA IS NULL OR L.CODIGO_EMPRESA = :EMPRESA) "
                       "AND (L.CODIGO_CLIENTE IS NULL OR L.CODIGO_CLIENTE = :CLIENTE) "
                       "AND (L.CODIGO_REPRESENTANTE IS NULL OR L.CODIGO_REPRESENTANTE = :REPRESENTANTE) "
                       "AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = NVL(:CONDICAO, 0) "
                       "AND TRUNC(NVL(:DATA, SYSDATE)) BETWEEN TRUNC(L.DATA_VENCIMENTO) "
                       "AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)) "
                       "ORDER BY L.ID_LIBERACAO_PRECO DESC"),
        {{"PRODUTO", produto}, {"TABELA", tabela}, {"EMPRESA", empresa}, {"CLIENTE", cliente},
         {"REPRESENTANTE", representante}, {"CONDICAO", condicao}, {"DATA", data}});
    Release rel;
    if (r.rows.empty()) return rel;
    rel.found = true;
    rel.price = num(r.rows[0][0]);
    rel.minimumWeight = num(r.rows[0][1]);
    // A release that leaves the flag null does not forbid the sale; only a stored 0 does.
    rel.saleAllowed = r.rows[0][2].isNull() || num(r.rows[0][2]) != 0;
    return rel;
}

// Built on the first call and then shared by reference. The order of the names must match the
// order of the values pushed in pplTabelaPreco.
const std::vector<ora::Column>& pplColumns() {
    static const std::vector<ora::Column> columns = [] {
        std::vector<ora::Column> c;
        for (const char* name : {"VENDA_LIBERADA", "PRECO_FIFO", "PRECO_TABELA", "PRECO_LIBERADO", "PRECO_ACORDO",
                                 "PRECO_MAXIMO", "PRECO_MINIMO", "PRECO_MINIMO_TABELA", "PRECO_BASE", "PRECO_PROMOCAO",
                                 "TABELA_PRECO_BASE", "SEQUENCIAL_PRODUTO_BASE", "NUMERO_TABELA_BASE",
                                 "PESO_MINIMO_NEGOCIADO"})
            c.push_back({QString::fromLatin1(name), QStringLiteral("NUMBER"), Variant::Type::Float});
        return c;
    }();
    return columns;
}

ora::ResultSet pplTabelaPreco(ora::Session& s, const std::vector<Variant>& a) {
    ora::ResultSet rs;
    rs.columns = pplColumns();
    const Variant tabela = arg(a, 0), produto = arg(a, 1), empresa = arg(a, 2), cliente = arg(a, 3),
                  condicao = arg(a, 4), data = arg(a, 5), representante = arg(a, 8), campanha = arg(a, 14);
    // Without a table or a product there is nothing to price, so the result has its columns and no
    // row.
    if (tabela.isNull() || produto.isNull()) return rs;
    const auto price = tablePrice(s, tabela, produto, condicao, num(arg(a, 12)));
    if (!price) return rs;
    const Release rel = releaseInForce(s, tabela, produto, empresa, cliente, representante, condicao, data);
    // The largest matching discount is used alone; agreements are not added together. An
    // agreement's null field matches whatever was given, but the client must be equal.
    const double discount = num(scalar(
        s,
        QStringLiteral("SELECT MAX(DESCONTO_INSTRUCAO) FROM TORQA_VEN.CONDICAO_DESCONTO WHERE CODIGO_CLIENTE = :CLIENTE "
                       "AND (CODIGO_REPRESENTANTE IS NULL OR CODIGO_REPRESENTANTE = :REPRESENTANTE) "
                       "AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA) "
                       "AND (ID_ESPECIE_COBRANCA IS NULL OR ID_ESPECIE_COBRANCA = :ESPECIE) "
                       "AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)"),
        {{"CLIENTE", cliente}, {"REPRESENTANTE", representante}, {"EMPRESA", empresa}, {"ESPECIE", arg(a, 9)},
         {"CONDICAO", condicao}}));
    // The campaign number is tested first, so the count query runs only when a campaign was given.
    const bool fifo =
        num(campanha) != 0 &&
        num(scalar(s,
                   QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.CAMPANHA_FIFO_ITEM WHERE ID_CAMPANHA_FIFO = :C AND SEQUENCIAL_PRODUTO = :P"),
                   {{"C", campanha}, {"P", produto}})) > 0;
    const Variant numero = price->number;
    // Only a positive release price may lower the least price; otherwise the 0 of a missing
    // release would always win. With a table least of 9.50, a release at 8.90 gives 8.90, while
    // one at 10.00 or none leaves 9.50.
    const double least = rel.price > 0 ? std::min(rel.price, price->least) : price->least;
    auto f = [](double v) { return Variant::FromFloat(v); };
    // The values are matched to pplColumns by position. The sale needs the consent of both the
    // release and the table. A 5 % agreement on a table price of 20 gives 19.
    rs.rows.push_back({f(rel.saleAllowed && price->saleAllowed ? 1 : 0), f(fifo ? price->price : 0), f(price->price), f(rel.price),
                       f(discount > 0 ? round4(price->price * (1 - discount / 100)) : 0), f(price->ceiling), f(least),
                       f(price->least), f(price->base), f(0), tabela, produto, numero, f(rel.minimumWeight)});
    return rs;
}

}  // namespace

void registerPkgTabelaPreco(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA_VEN.PKG_TABELA_PRECO.");
    registry.add(pkg + "VALOR_UNITARIO_TABELA", function(6, [](ora::Session& s, std::vector<Variant>& a) {
                     // The condition is argument 3 here but 4 in PRECO_MINIMO and in the table
                     // function. The quantity is passed as 0 because this signature has none.
                     const auto p = tablePrice(s, arg(a, 0), arg(a, 1), arg(a, 3), 0);
                     return p ? Variant::FromFloat(p->price) : Variant();
                 }));
    registry.add(pkg + "PRECO_MINIMO", function(9, [](ora::Session& s, std::vector<Variant>& a) {
                     const auto p = tablePrice(s, arg(a, 0), arg(a, 1), arg(a, 4), 0);
                     return p ? Variant::FromFloat(p->least) : Variant();
                 }));
    ora::ServerRoutine ppl;
    ppl.isFunction = true;
    ppl.isTableFunction = true;
    // Arguments are read up to index 14, the campaign, so all fifteen must be declared even though
    // several are ignored.
    ppl.params.assign(15, ora::ParamMode::In);
    ppl.tableColumns = pplColumns();
    ppl.table = pplTabelaPreco;
    registry.add(pkg + "PPL_TABELA_PRECO", std::move(ppl));

    registry.add(QStringLiteral("TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR"),
                 function(3, [](ora::Session& s, std::vector<Variant>& a) {
                     const Variant quantidade = arg(a, 2);
                     if (quantidade.isNull()) return Variant();
                     const Variant fator = scalar(
                         s,
                         QStringLiteral("SELECT FATOR FROM TORQA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"),
                         {{"T", arg(a, 0)}, {"P", arg(a, 1)}});
                     // A quantity of 10 with factor 2.5 gives 25. A missing factor counts as 1,
                     // which leaves the quantity unchanged rather than turning it into 0.
                     return Variant::FromFloat(num(quantidade) * (fator.isNull() ? 1.0 : num(fator)));
                 }));
}

}  // namespace erpdb::packages
