/*
 * Spreads the quantity an order item still misses over the pallets ticked in a selection list. The
 * base form shows the list described by kPallets; on confirmation the ticked rows are copied,
 * DistribuiPallets decides how much each one gives, and its callback writes each reservation
 * within one transaction. Refused pallets are gathered during the write and reported after the
 * commit.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaPallet.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ReservaMensagens.h"
#include "module/orders/editor/ReservaRegras.h"
#include "module/orders/editor/ReservaSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/TransactionScope.h"

#include <map>

using namespace reserva;

TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet = nullptr;

namespace {

// ID_PALLET is both the row key and a visible column; QUANTIDADE must stay in the list's SQL
// because B_GravaClick reads it from the ticked rows.
const TDescricaoReserva kPallets{"F_DigitacaoPedidoDetalheReservaPallet",
                                 "Detalhe - Seleção de Pallet",
                                 "&Pesquisar Pallet",
                                 &kSqlSelecaoPallets,
                                 &kSqlPesquisaPallet,
                                 &kSqlOrdemPallets,
                                 "ID_PALLET",
                                 {{"ID_PALLET", "Pallet", 60},
                                  {"CAMARA_DESCRICAO", "Câmara", 180},
                                  {"ENDERECO_DESCRICAO", "Endereço", 160},
                                  {"DATA_PRODUCAO", "Menor Data Produção", 150},
                                  {"DATA_VALIDADE", "Menor Data Validade", 150},
                                  {"QUANTIDADE", "Disponível", 80}}};

}  // namespace

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto* Editor)
    : TF_DigitacaoPedidoDetalheReservaSelecao(Editor, kPallets) {
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
}

TF_DigitacaoPedidoDetalheReservaPallet::~TF_DigitacaoPedidoDetalheReservaPallet() {
    if (F_DigitacaoPedidoDetalheReservaPallet == this) F_DigitacaoPedidoDetalheReservaPallet = nullptr;
}

void TF_DigitacaoPedidoDetalheReservaPallet::edtPesquisaKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN && B_Pesquisa->isEnabled()) B_Pesquisa->Click();
}

// The ticked pallets take what the item still misses, in the list's order; one transaction for
// them all. The figures are refreshed and the dialog closes also when the write fails.
void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(ui::TObject*) {
    if (Mostra(kMsgIncluiPallets) != ui::mrYes) return;
    const base::Variant item = editor_ ? editor_->ItemReservado() : base::Variant();
    // Worked example: an item of 100 with 60 already reserved leaves 40 to distribute. Without an
    // editor the result is 0.
    const int restante = editor_ ? editor_->QuantidadeItemReserva() - editor_->TotalReserva() : 0;
    std::vector<TPalletMarcado> marcados;
    for (int row : Marcados()) marcados.push_back({Valor(row, "ID_PALLET").toFloat(), Valor(row, "QUANTIDADE").toFloat()});
    std::vector<QString> recusados;
    try {
        db::TransactionScope transacao(*Q_Selecao.Database());
        auto q = NovaQuery();
        q->SQL.SetText(kSqlInsereReservaPallet);
        // The callback receives the quantity to take, but the insert also needs the quantity the
        // list showed, to notice a pallet that changed since; this map gives it back by id. With
        // 40 missing and pallets of 30 and 25, the second is written with 10 reserved and 25
        // listed.
        std::map<double, double> listado;
        for (const TPalletMarcado& m : marcados) listado[m.id] = m.quantidade;
        const TDistribuicaoPallets r = DistribuiPallets(restante, marcados, [&](double id, double quantidade) {
            q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(item);
            q->ParamByName(QStringLiteral("ID_PALLET"))->SetAsFloat(id);
            q->ParamByName(QStringLiteral("QUANTIDADE_RESERVADA"))->SetAsFloat(quantidade);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(SequencialProduto);
            q->ParamByName(QStringLiteral("QUANTIDADE_DISPONIVEL"))->SetAsFloat(listado[id]);
            q->ExecSQL();
            // False tells DistribuiPallets that this pallet was not reserved, so its share can go
            // to the next one.
            return q->RowsAffected() > 0;
        });
        transacao.Commit();
        // The id goes through qint64 because QString::number on a double keeps six significant
        // digits: 1234567 would read 1.23457e+06.
        for (double id : r.recusados) recusados.push_back(QString::number(qint64(id)));
    } catch (...) {
        // The transaction scope has already been destroyed here, so the refresh reads the figures
        // without the failed write; the exception is then passed on to be reported.
        if (editor_) editor_->AtualizaDadosReserva();
        Fecha();
        throw;
    }
    if (editor_) editor_->AtualizaDadosReserva();
    if (!recusados.empty()) Mostra(kMsgPalletsRecusados, ListaChaves(recusados));
    Fecha();
}
