#include "module/framework/C_Consult_Form5.h"

#include "module/framework/ClausulasSql.h"
#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

void OrdenaQueryPorCampo(db::TQuery& Query, const QString& Campo, bool WhereSeFaltar, const QString& Direcao) {
    ui::TCursorScope cursor(ui::crHourGlass);
    // The field name goes into the SQL text: it must name a field the query has (or, with the
    // query closed, at least be a name that cannot leave its quotes).
    const QString campo = CampoCitado(Query, Campo);
    if (campo.isEmpty()) throw base::Exception(QStringLiteral("Campo inválido para ordenação: \"%1\"").arg(Campo));
    const bool temWhere = Query.SQL.Text().contains(kMarcaWhere);
    const TClausulasSql partes = SeparaClausulas(Query.SQL.Lines());
    const bool removeu = !partes.Ordem.isEmpty();
    QStringList linhas = partes.Base + partes.Filtro;
    if (WhereSeFaltar ? !temWhere : !removeu) linhas << kMarcaWhere;
    QString ordem = QStringLiteral("ORDER BY ") + campo;
    if (!Direcao.isEmpty()) ordem += QLatin1Char(' ') + Direcao;
    linhas << kMarcaOrderBy << ordem;
    Query.SQL.Assign(linhas);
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
