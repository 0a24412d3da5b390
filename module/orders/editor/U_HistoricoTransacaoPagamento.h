#pragma once
// TF_HistoricoTransacaoPagamento ("Histórico Transação Pagamento"): the card payment
// transactions recorded for one order, read-only, oldest first.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

namespace ui {
class TDBGrid;
}

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
public:
    explicit TF_HistoricoTransacaoPagamento(QWidget* owner = nullptr);
    ~TF_HistoricoTransacaoPagamento() override;

    QString ClassName() const override { return QStringLiteral("TF_HistoricoTransacaoPagamento"); }

    db::TQuery Q_HistoricoTransacaoPagamento;
    db::TDataSource DS_HistoricoTransacaoPagamento{&Q_HistoricoTransacaoPagamento};
    ui::TDBGrid* cxGridTransacao;

    void SetSequencialPedido(double ASequencialPedido);
    void FormShow(ui::TObject* Sender);
    void Q_HistoricoTransacaoPagamentoAfterOpen(db::TDataSet* DataSet);

private:
    double VSequencialPedido = 0;
};

// The order detail's opener: the dialog for the order, shown modally and released.
void AbreHistoricoTransacaoPagamento(QWidget* owner, double sequencialPedido);
