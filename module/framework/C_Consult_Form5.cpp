#include "module/framework/C_Consult_Form5.h"

#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

namespace {

const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The field name goes into the SQL text: it must name a field the query has (or, with the
// query closed, at least be a name that cannot leave its quotes).
void ConfereCampo(const db::TQuery& Query, const QString& Campo) {
    bool ok = !Campo.trimmed().isEmpty();
    for (QChar c : Campo)
        if (c == QLatin1Char('"') || c.unicode() < 0x20) ok = false;
    if (ok && Query.Active() && !Query.FindField(Campo)) ok = false;
    if (!ok) throw base::Exception(QStringLiteral("Campo inválido para ordenação: \"%1\"").arg(Campo));
}

}  // namespace

void OrdenaQueryPorCampo(db::TQuery& Query, const QString& Campo, bool WhereSeFaltar, const QString& Direcao) {
    ui::TCursorScope cursor(ui::crHourGlass);
    ConfereCampo(Query, Campo);
    const bool temWhere = Query.SQL.Text().contains(kMarcaWhere);
    int linha = -1;
    for (int i = Query.SQL.Count() - 1; i >= 0; --i)
        if (Query.SQL.Strings(i).contains(kMarcaOrderBy)) {
            linha = i;
            break;
        }
    const bool removeu = linha > 0;
    if (removeu)
        while (Query.SQL.Count() > linha) Query.SQL.Delete(Query.SQL.Count() - 1);
    if (WhereSeFaltar ? !temWhere : !removeu) Query.SQL.Add(kMarcaWhere);
    Query.SQL.Add(kMarcaOrderBy);
    QString ordem = QStringLiteral("ORDER BY \"") + Campo + QLatin1Char('"');
    if (!Direcao.isEmpty()) ordem += QLatin1Char(' ') + Direcao;
    Query.SQL.Add(ordem);
    Query.Open();
}

db::TQuery* QueryDaColuna(const ui::TColumn* Column) {
    if (!Column || !Column->Grid()) return nullptr;
    return dynamic_cast<db::TQuery*>(Column->Grid()->DataSet());
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner, const QString& name) : TF_Single_Form5(owner, name) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ToolButton1 = ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    B_Localiza = CriaBotao(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                           QStringLiteral("Localiza um registro"));
    b_detalhe = CriaBotao(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                          QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = CriaBotao(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = CriaBotao(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                          QStringLiteral("Exibir o gráfico da consulta"));
    b_grafico->Hide();
    // B_Sair stays the last button of the bar.
    B_Sair->raise();
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

void TF_Consult_Form5::B_LocalizaClick(ui::TObject*) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(ui::TColumn* Column) {
    db::TQuery* q = QueryDaColuna(Column);
    if (!q) return;
    OrdenaQueryPorCampo(*q, Column->FieldName, false);
}
