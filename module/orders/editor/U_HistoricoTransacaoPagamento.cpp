/*
 * Shows the payment transactions of a single order in a modal, read-only grid.
 * AbreHistoricoTransacaoPagamento builds the dialog, hands it the order's number and waits until
 * it closes. The constructor prepares the statement, the columns and the handlers but reads
 * nothing; the query runs when the form is shown, so the number has to be set before ShowModal.
 */
#include "module/orders/editor/U_HistoricoTransacaoPagamento.h"

#include "module/orders/editor/DetalheSql.h"
#include "platform/ui/DBGrid.h"

#include <memory>

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_HistoricoTransacaoPagamento")) {
    SetCaption(QStringLiteral("Histórico Transação Pagamento"));
    resize(1100, 360);
    Q_HistoricoTransacaoPagamento.SQL.SetText(detalhe::kSqlHistoricoTransacaoPagamento);
    cxGridTransacao = new ui::TDBGrid(this, QStringLiteral("cxGridTransacao"));
    cxGridTransacao->SetAlign(ui::alClient);
    struct Coluna {
        const char* campo;
        const char* legenda;
        int largura;
    };
    const Coluna colunas[] = {{"OPERACAO", "Operação", 180}, {"DATA", "Data", 150},   {"DATA_EVENTO", "Data Evento", 150},
                              {"VIGENCIA_AUTORIZACAO", "Vigência", 150}, {"VALOR", "Valor", 90},
                              {"STATUS", "Status", 90}, {"MOTIVO", "Motivo", 260}};
    for (const Coluna& c : colunas) {
        // The captions carry accents and are decoded as UTF-8; the field names are plain ASCII,
        // for which Latin-1 is enough.
        ui::TColumn* col = cxGridTransacao->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda), c.largura);
        col->ReadOnly = true;
        col->SetAlignment(ui::taCenter);
    }
    cxGridTransacao->SetReadOnly(true);
    cxGridTransacao->SetAutoWidth(true);
    cxGridTransacao->LayoutChanged();
    cxGridTransacao->SetDataSource(&DS_HistoricoTransacaoPagamento);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    Q_HistoricoTransacaoPagamento.AfterOpen = [this](db::TDataSet* d) { Q_HistoricoTransacaoPagamentoAfterOpen(d); };
}

TF_HistoricoTransacaoPagamento::~TF_HistoricoTransacaoPagamento() = default;

// Without this call FormShow would ask for order 0, the member's initial value.
void TF_HistoricoTransacaoPagamento::SetSequencialPedido(double ASequencialPedido) { VSequencialPedido = ASequencialPedido; }

void TF_HistoricoTransacaoPagamento::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Closed first, so that showing the form again reads the rows of the number set last.
    Q_HistoricoTransacaoPagamento.Close();
    Q_HistoricoTransacaoPagamento.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(VSequencialPedido);
    Q_HistoricoTransacaoPagamento.Open();
}

void TF_HistoricoTransacaoPagamento::Q_HistoricoTransacaoPagamentoAfterOpen(db::TDataSet* DataSet) {
    DataSet->FieldByName("VALOR")->DisplayFormat = QStringLiteral(",0.00");
}

void AbreHistoricoTransacaoPagamento(QWidget* owner, double sequencialPedido) {
    // The unique_ptr releases the dialog on return and also when ShowModal throws.
    std::unique_ptr<TF_HistoricoTransacaoPagamento> f(new TF_HistoricoTransacaoPagamento(owner));
    f->SetSequencialPedido(sequencialPedido);
    f->ShowModal();
}
