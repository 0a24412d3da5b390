/*
 * Takes quantities out of stored order items and later brings them back into an order. A cut runs
 * in GravaCorte, which reads the item, passes it through ValidaCorte and AplicaCorte, and writes
 * the result. Bringing back is split: PreencheChave19 stores the selection, LeCortesSelecionados
 * reads it back with stock figures, CalculaResgates shares that stock out in memory, and
 * GravaResgates writes the outcome. The selection lives in the database under key 19, so it must
 * be filled before the cuts are read or DescartaCortes is run.
 */
#include "module/orders/editor/CortesRegras.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesSql.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionScope.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <map>

namespace cortes {

namespace {

// Quantities are kept with 3 decimals (kilograms); comparing them there keeps a cut equal to
// what is left from being refused by a binary remainder.
double Arredonda3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Switches replication mode off when it goes, whatever happened before.
struct DesligaReplicacao {
    // Catches here because a destructor is noexcept by default: an exception leaving it would end
    // the program, even during the unwinding of another error.
    ~DesligaReplicacao() {
        try {
            ExecutaBloco(kSqlDesligaReplicacao);
        } catch (const std::exception& e) {
            qWarning() << "replication mode could not be switched off:" << e.what();
        }
    }
};

}  // namespace

// ------------------------------------------------------------------ the cut

TRecusaCorte ValidaCorte(double C, const QString& justificativa, const TItemGravado& item) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(C > 0)) return TRecusaCorte::Zero;
    if (justificativa.trimmed().isEmpty()) return TRecusaCorte::SemJustificativa;
    // With original 0.3 and 0.1 already cut, the subtraction gives slightly less than 0.2;
    // rounding both sides lets a cut of 0.2 through.
    if (Arredonda3(C) > Arredonda3(item.original - item.corte)) return TRecusaCorte::MaiorQueOriginal;
    return TRecusaCorte::Nenhuma;
}

TItemCortado AplicaCorte(const TItemGravado& item, double C) {
    TItemCortado r;
    // ValidaCorte limits C by the original quantity, not the current one, so C may exceed what the
    // item holds. With original 10, quantity 5 and 2 already cut, C = 8 passes: 5 leaves, the
    // quantity becomes 0 and the cut total 7, not 10. A negative stored quantity counts as 0.
    const double saiu = std::min(C, std::max(item.quantidade, 0.0));
    r.quantidade = Arredonda3(std::max(item.quantidade - C, 0.0));
    r.corte = Arredonda3(item.corte + saiu);
    // Tested after rounding, so a remainder below 0.0005 also marks the item as shipped.
    r.expedido = r.quantidade == 0 ? 1 : 0;
    return r;
}

TResultadoCorte GravaCorte(double sequencialItem, double C, const QString& justificativa) {
    // Declared before the transaction scope so that it is destroyed after it: the switch-off runs
    // once the transaction has ended, on early returns and exceptions too.
    DesligaReplicacao desliga;
    auto q = NovaQuery();
    db::TransactionScope escopo(*q->Database());
    q->SQL.SetText(kSqlItemGravado);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(sequencialItem);
    q->Open();
    if (q->IsEmpty()) return TResultadoCorte::ItemNaoGravado;
    TItemGravado item;
    item.quantidade = q->FieldByName("QUANTIDADE")->AsFloat();
    item.corte = q->FieldByName("QUANTIDADE_CORTE")->AsFloat();
    item.resgatada = q->FieldByName("QUANTIDADE_RESGATADA")->AsFloat();
    // Without a stored original it is rebuilt from both parts: 7 in the item and 3 cut give 10.
    item.original = q->FieldByName("QUANTIDADE_ORIGINAL")->IsNull() ? item.quantidade + item.corte
                                                                     : q->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat();
    item.peso = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("P");
    q->Close();
    // Judged against the row just read, inside the transaction, so a caller's older figures do not
    // count. A refusal returns before anything is written.
    switch (ValidaCorte(C, justificativa, item)) {
    case TRecusaCorte::Zero: return TResultadoCorte::Zero;
    case TRecusaCorte::SemJustificativa: return TResultadoCorte::SemJustificativa;
    case TRecusaCorte::MaiorQueOriginal: return TResultadoCorte::MaiorQueOriginal;
    case TRecusaCorte::Nenhuma: break;
    }
    const TItemCortado novo = AplicaCorte(item, C);
    q->SQL.SetText(kSqlGravaCorte);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(sequencialItem);
    q->ParamByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(novo.quantidade);
    q->ParamByName(QStringLiteral("QUANTIDADE_CORTE"))->SetAsFloat(novo.corte);
    q->ParamByName(QStringLiteral("JUSTIFICATIVA_CORTE"))->SetAsString(justificativa);
    q->ParamByName(QStringLiteral("EXPEDIDO"))->SetAsInteger(novo.expedido);
    q->ExecSQL();
    escopo.Commit();
    return TResultadoCorte::Gravado;
}

// ------------------------------------------------------------------ bringing cuts back

double ConverteQuantidade(double quantidade, bool dePeso, bool paraPeso, double pesoMedio) {
    if (dePeso == paraPeso) return quantidade;
    // NaN marks an impossible conversion; both callers test for it with isnan before using the
    // result.
    if (!(pesoMedio > 0)) return std::nan("");
    if (paraPeso) return Arredonda3(quantidade * pesoMedio);
    // Adding 0.499 rounds nearly every fraction up to a whole unit: 10 kg at 4 kg each is 2.5 and
    // gives 3, while 8 kg gives exactly 2. An excess below about 0.001 of a unit is dropped, so
    // 2.0005 gives 2.
    return std::round(quantidade / pesoMedio + 0.499);
}

std::vector<TResgate> CalculaResgates(const std::vector<TCorteSelecionado>& cortes) {
    // what is left of each product's stock, in kilograms and in units
    struct Estoque {
        double peso;
        double caixa;
    };
    std::map<double, Estoque> estoque;
    std::vector<TResgate> r;
    for (const TCorteSelecionado& c : cortes) {
        // Only the first cut of a product sets its stock; the figures on later rows are ignored in
        // favour of what is left here. Cuts are therefore served in list order.
        auto it = estoque.try_emplace(c.produto, Estoque{c.disponivelPeso, c.disponivelCaixa}).first;
        Estoque& e = it->second;
        const double resta = Arredonda3(c.corte - c.resgatada);
        // The measure lowered by conversion may fall below zero, which counts as no stock.
        const double disponivel = std::max(c.peso ? e.peso : e.caixa, 0.0);
        // Units are offered whole: 5 remaining against a stock of 3.7 brings back 3. The tiny
        // addition keeps a stock of 2.9999999999 from being floored to 2.
        double quantidade = std::min(resta, c.peso ? Arredonda3(disponivel) : std::floor(disponivel + 1e-9));
        if (!(quantidade > 0)) continue;
        // the other measure of the stock goes down with it when the average weight tells how much
        if (c.peso) {
            e.peso -= quantidade;
            // Taking 10 kg at 2.5 kg per unit also removes 4 units, so a later cut sold by unit
            // cannot claim the same goods.
            if (c.pesoMedio > 0) e.caixa -= quantidade / c.pesoMedio;
        } else {
            e.caixa -= quantidade;
            if (c.pesoMedio > 0) e.peso -= quantidade * c.pesoMedio;
        }
        TResgate g;
        g.item = c.item;
        g.produto = c.produto;
        g.quantidade = quantidade;
        const bool porPeso = c.unidadeProduto == QStringLiteral("KG");
        const double medida = ConverteQuantidade(quantidade, c.peso, porPeso, c.pesoMedio);
        // Four units at 2.5 kg and 3.20 per KG are worth 10 x 3.20 = 32.00. When the measure
        // cannot be converted the value is 0, but the quantity is still brought back.
        g.valor = std::isnan(medida) ? 0 : std::round(medida * c.valorUnitario * 100.0) / 100.0;
        r.push_back(g);
    }
    return r;
}

void PreencheChave19(const QList<double>& itens) {
    auto q = NovaQuery();
    db::TransactionScope escopo(*q->Database());
    // Clearing and filling share one transaction, so the new selection replaces the old one as a
    // whole. An empty list inserts nothing.
    LimpaClausulaIn(19);
    for (double item : itens) InsereClausulaIn(19, Variant::FromFloat(item));
    escopo.Commit();
}

std::vector<TCorteSelecionado> LeCortesSelecionados() {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlCortesSelecionados);
    q->Open();
    std::vector<TCorteSelecionado> r;
    // The row order is kept, and it decides which cut of a product CalculaResgates serves first.
    for (q->First(); !q->Eof(); q->Next()) {
        TCorteSelecionado c;
        c.item = q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
        c.produto = q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
        c.peso = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("P");
        c.corte = q->FieldByName("QUANTIDADE_CORTE")->AsFloat();
        c.resgatada = q->FieldByName("QUANTIDADE_RESGATADA")->AsFloat();
        c.pesoMedio = q->FieldByName("PESO_MEDIO_ESTOQUE")->AsFloat();
        c.valorUnitario = q->FieldByName("VALOR_UNITARIO")->AsFloat();
        c.unidadeProduto = q->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
        c.disponivelCaixa = q->FieldByName("DISPONIVEL_CAIXA")->AsFloat();
        c.disponivelPeso = q->FieldByName("DISPONIVEL_PESO")->AsFloat();
        r.push_back(c);
    }
    return r;
}

void DescartaCortes() {
    auto q = NovaQuery();
    db::TransactionScope escopo(*q->Database());
    // Takes no parameters: the cuts to discard come from key 19 alone.
    q->SQL.SetText(kSqlDescartaCortes);
    q->ExecSQL();
    escopo.Commit();
}

void GravaResgates(double sequencialPedido, const std::vector<TResgate>& resgates) {
    DesligaReplicacao desliga;
    auto q = NovaQuery();
    // One scope covers the whole list, so an exception at any cut leaves before Commit for all of
    // them.
    db::TransactionScope escopo(*q->Database());
    for (const TResgate& g : resgates) {
        // the cut item, for its unit and average weight
        q->SQL.SetText(kSqlItemGravado);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(g.item);
        q->Open();
        const bool origemPeso = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("P");
        const double pesoMedioOrigem = q->FieldByName("PESO_MEDIO_ESTOQUE")->AsFloat();
        q->Close();
        q->SQL.SetText(kSqlItemDoProdutoNoPedido);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(sequencialPedido);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(g.produto);
        q->Open();
        // Stays 0 when the order has no item of the product, which selects the insert below.
        double recebe = 0;
        double quantidade = g.quantidade;
        if (!q->IsEmpty()) {
            const bool destinoPeso = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("P");
            recebe = q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
            double pesoMedio = pesoMedioOrigem;
            // The cut item's average weight comes first; the receiving item's is used only when
            // that one is not positive.
            if (!(pesoMedio > 0)) pesoMedio = q->FieldByName("PESO_MEDIO_ESTOQUE")->AsFloat();
            // For example, 10 kg going to an item sold by unit at 4 kg each adds 3 units.
            quantidade = ConverteQuantidade(g.quantidade, origemPeso, destinoPeso, pesoMedio);
            // without an average weight the amount cannot be written in the other unit: a new
            // item in the cut item's unit takes it
            if (std::isnan(quantidade)) {
                recebe = 0;
                quantidade = g.quantidade;
            }
        }
        q->Close();
        if (recebe > 0) {
            q->SQL.SetText(kSqlRecebeCorte);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(recebe);
            q->ParamByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(quantidade);
        } else {
            q->SQL.SetText(kSqlInsereItemResgatado);
            q->ParamByName(QStringLiteral("NOVO_ITEM"))->SetAsFloat(ProximoSequencial(QStringLiteral("TORQA_VEN.SQ_ITEM_PEDIDO")));
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(sequencialPedido);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(g.item);
            q->ParamByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(quantidade);
        }
        q->ExecSQL();
        q->SQL.SetText(kSqlMarcaResgate);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(g.item);
        // Uses the amount in the cut item's unit, not the converted one: in the case of 10 kg
        // received as 3 units, 10 is recorded here. Otherwise the remainder, cut less brought
        // back, would mix units.
        q->ParamByName(QStringLiteral("QUANTIDADE_RESGATADA"))->SetAsFloat(g.quantidade);
        q->ExecSQL();
    }
    escopo.Commit();
}

}  // namespace cortes
