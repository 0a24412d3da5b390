// The page "Comissão" of the order detail: the order's entries in the agents' commission
// account, with the order's net commission in the footer. Read-only; read again at each visit
// of the page, for the order of the header (an order without items shows its entries too).
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

void TF_DigitacaoPedidoDetalhe::CriaComissao() {
    Q_ItemComissao.SQL.SetText(kSqlItemComissao);
    Q_ItemComissao.CachedUpdates = true;
    cxGridComissao->SetAlign(ui::alClient);
    cxGridComissaoDBBTV = cxGridComissao;
    struct Coluna {
        const char* campo;
        const char* legenda;
        int largura;
        bool centro;
    };
    const Coluna colunas[] = {
        {"DATA_CRIACAO", "Data Criação", 95, true},
        {"DATA_LIBERACAO", "Data Liberação", 95, true},
        {"NOME", "Espécie", 195, false},
        {"OPERACAO", "Operação", 80, false},
        {"DOCUMENTO", "Documento", 95, false},
        {"SEQUENCIAL_TITULO_LIBERACAO", "Título Liberação", 80, false},
        {"VALOR_BASE", "Valor Base", 81, true},
        {"ALIQUOTA_COMISSAO", "Aliquota (%)", 75, true},
        {"VALOR_COMISSAO", "Valor Comissão", 100, true},
    };
    for (const Coluna& c : colunas) {
        ui::TColumn* col = cxGridComissao->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda), c.largura);
        col->ReadOnly = true;
        if (c.centro) col->SetAlignment(ui::taCenter);
    }
    // The total is the same on every row: its minimum is the order's net commission, and
    // nothing without rows.
    ui::TColumn* total = cxGridComissao->ColumnByFieldName(QStringLiteral("VALOR_COMISSAO"));
    total->Summary = ui::skMin;
    total->SummaryField = QStringLiteral("VALOR_COMISSAO_TOTAL");
    total->SummaryFormat = QStringLiteral("###,##0.00");
    cxGridComissao->SetReadOnly(true);
    // The columns fill the page, narrower than the design's: the kind gives up part of its
    // width to the dates and values, and a caption that does not fit takes a second line.
    cxGridComissao->SetHeaderHeight(32);
    cxGridComissao->SetAutoWidth(true);
    cxGridComissao->LayoutChanged();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen(db::TDataSet* DataSet) {
    for (const char* campo : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
        DataSet->FieldByName(campo)->DisplayFormat = QStringLiteral("###,###0.00");
}

void TF_DigitacaoPedidoDetalhe::AbreComissao() {
    Q_ItemComissao.Close();
    Q_ItemComissao.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(Campo("SEQUENCIAL_PEDIDO").toFloat());
    Q_ItemComissao.Open();
}
