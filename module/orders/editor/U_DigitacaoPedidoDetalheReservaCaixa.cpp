/*
 * Reserves for the order item the boxes ticked in a selection list. The base form builds the list,
 * the search and the ticks from the kCaixas description; this class adds the write behind B_Grava.
 * After confirmation each ticked row runs one insert inside a shared transaction, then the
 * editor's figures are refreshed, the refused boxes are reported and the dialog closes.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaCaixa.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ReservaMensagens.h"
#include "module/orders/editor/ReservaRegras.h"
#include "module/orders/editor/ReservaSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/TransactionScope.h"

using namespace reserva;

TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa = nullptr;

namespace {

// The three SQL texts are handed over by address, and ID_LOTE_ENTRADA is the row key; the grid
// itself shows NUMERO_CAIXA, which is also what the refusal message lists.
const TDescricaoReserva kCaixas{"F_DigitacaoPedidoDetalheReservaCaixa",
                                "Detalhe - Seleção de Caixas",
                                "&Pesquisar Caixa",
                                &kSqlSelecaoCaixas,
                                &kSqlPesquisaCaixa,
                                &kSqlOrdemCaixas,
                                "ID_LOTE_ENTRADA",
                                {{"NUMERO_CAIXA", "Caixa", 110},
                                 {"ID_PALLET", "Pallet", 70},
                                 {"CAMARA_DESCRICAO", "Câmara", 190},
                                 {"ENDERECO_DESCRICAO", "Endereço", 170},
                                 {"DATA_PRODUCAO", "Data Produção", 110},
                                 {"DATA_VALIDADE", " Data Validade", 110}}};

}  // namespace

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto* Editor)
    : TF_DigitacaoPedidoDetalheReservaSelecao(Editor, kCaixas) {
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
}

TF_DigitacaoPedidoDetalheReservaCaixa::~TF_DigitacaoPedidoDetalheReservaCaixa() {
    if (F_DigitacaoPedidoDetalheReservaCaixa == this) F_DigitacaoPedidoDetalheReservaCaixa = nullptr;
}

// Each ticked box, in the list's order, is reserved for the item unless it stopped being free;
// one transaction for them all (a database error reserves none and the dialog stays open).
void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(ui::TObject*) {
    if (Mostra(kMsgIncluiCaixas) != ui::mrYes) return;
    // The editor pointer may be null: the item is then a null Variant and the refresh further down
    // is skipped.
    const base::Variant item = editor_ ? editor_->ItemReservado() : base::Variant();
    std::vector<QString> recusadas;
    {
        db::TransactionScope transacao(*Q_Selecao.Database());
        auto q = NovaQuery();
        q->SQL.SetText(kSqlInsereReservaCaixa);
        for (int row : Marcados()) {
            q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(item);
            q->ParamByName(QStringLiteral("ID_LOTE_ENTRADA"))->SetValue(Valor(row, "ID_LOTE_ENTRADA"));
            q->ExecSQL();
            // No affected row means the insert found the box no longer free. That is not an error:
            // the loop goes on and the other boxes are still reserved.
            if (q->RowsAffected() == 0) recusadas.push_back(Valor(row, "NUMERO_CAIXA").toString());
        }
        transacao.Commit();
    }
    // The refresh comes after the commit, so the editor reads the reservations just written, and
    // before the message, so its figures are current while the user reads it.
    if (editor_) editor_->AtualizaDadosReserva();
    if (!recusadas.empty()) Mostra(kMsgCaixasRecusadas, ListaChaves(recusadas));
    Fecha();
}
