#include "module/framework/C_PesquisaGlobal5.h"

#include "module/framework/U_TORQA.h"
#include "module/framework/C_Global_Form5.h"
#include "module/framework/ClausulasSql.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

const QString kParametro = QStringLiteral("PESQUISA");

bool EhRowid(const QString& nome) { return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

// A column name written into the SQL text in double quotes: one the query has, that cannot
// leave them.
QString Quoted(const db::TDataSet& query, const QString& nome) {
    const QString citado = CampoCitado(query, nome);
    if (citado.isEmpty()) throw base::Exception(QStringLiteral("Nome de coluna inválido: %1").arg(nome));
    return citado;
}

}  // namespace

TRadioButton::TRadioButton(QWidget* parent, const QString& name, const QString& caption)
    : TWinControlT(parent, name) {
    setText(caption);
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (OnClick) ui::Dispatch(this, [this] { OnClick(this); });
    });
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : TF_PesquisaGlobal5(owner, Variante{QStringLiteral("F_PesquisaGlobal5"),
                                         {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                          QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                          QStringLiteral("<>")},
                                         QStringLiteral("B_Localiza"),
                                         QStringLiteral("&Localizar"),
                                         true,
                                         true}) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = this;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner, const Variante& variante)
    : ui::TForm(owner, variante.nomeForm), variante_(variante) {
    Monta();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
    DataSource1.SetDataSet(nullptr);
}

void TF_PesquisaGlobal5::Monta() {
    SetCaption(QStringLiteral("Pesquisa "));
    resize(640, 440);

    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    B_OK = CriaBotao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma a escolha"));
    B_Cancela = CriaBotao(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QStringLiteral("Cancela"));
    ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    B_Localiza = CriaBotao(ToolBar1, variante_.botaoBusca, variante_.legendaBusca, QStringLiteral("Localiza um registro"));
    B_Localiza->SetEnabled(false);
    B_Tabela = CriaBotao(ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString());
    B_Tabela->Hide();

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(64);
    Panel1->SetBevelOuter(ui::bvNone);
    ComboBox1 = new ui::TComboBox(Panel1, QStringLiteral("ComboBox1"), ui::csDropDownList);
    ComboBox1->SetBounds(8, 6, 180, 24);
    ComboBox2 = new ui::TComboBox(Panel1, QStringLiteral("ComboBox2"), ui::csDropDownList);
    ComboBox2->SetBounds(192, 6, 100, 24);
    ComboBox2->SetItems(variante_.operadores);
    Word_Search = new ui::TEdit(Panel1, QStringLiteral("Word_Search"));
    Word_Search->SetBounds(296, 6, 330, 24);
    RadioMaiuscula = new TRadioButton(Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(8, 36, 110, 22);
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new TRadioButton(Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(122, 36, 110, 22);
    RadioIdentico = new TRadioButton(Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(236, 36, 110, 22);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    Query.Name = QStringLiteral("Query");
    Query.DatabaseName = kDataBase;
    DataSource1.Name = QStringLiteral("DataSource1");
    DataSource1.SetDataSet(&Query);
    DBGrid1->SetDataSource(&DataSource1);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"),
                                   ui::ShortCut(ui::VK_F3));
    OK1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), ui::ShortCut(ui::VK_RETURN));
    Cancela1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                 ui::ShortCut(ui::VK_ESCAPE));
    PopupMenu = PopupMenu1;
    DBGrid1->PopupMenu = PopupMenu1;
    PopupMenu2 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu2"));
    Localizar1 = new ui::TMenuItem(PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
                                   ui::ShortCut(ui::VK_RETURN));
    Word_Search->PopupMenu = PopupMenu2;

    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { DBGrid1TitleClick(c); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    Pesquisar1->OnClick = [this](ui::TObject* s) { Pesquisar1Click(s); };
    OK1->OnClick = [this](ui::TObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](ui::TObject* s) { Cancela1Click(s); };
    Localizar1->OnClick = [this](ui::TObject* s) { Localizar1Click(s); };
    Word_Search->OnChange = [this](ui::TObject* s) { Word_SearchChange(s); };
    Word_Search->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { Word_SearchKeyDown(s, k, sh); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    Query.AfterOpen = [this](db::TDataSet* ds) { QueryAfterOpen(ds); };
}

base::Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                       pgStyle Style, const QString& OrderField) {
    return Open(TSqlPesquisa{SQL, {}}, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

// The caller's values again, and Null for every other parameter of the list: nothing of an
// earlier list reaches this one.
void TF_PesquisaGlobal5::LigaParametros() {
    db::TParams& params = Query.Params();
    for (int i = 0; i < params.Count(); ++i)
        if (params.Items(i)->Name.compare(kParametro, Qt::CaseInsensitive) != 0) params.Items(i)->Clear();
    for (const TValorPesquisa& p : parametros_) Query.ParamByName(p.Nome)->SetValue(p.Valor);
}

base::Variant TF_PesquisaGlobal5::Open(const TSqlPesquisa& Pesquisa, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style, const QString& OrderField) {
    Query.Close();
    QStringList linhas{QStringLiteral("SELECT * FROM (")};
    linhas += Pesquisa.Sql.split(QLatin1Char('\n'));
    linhas << QStringLiteral(")") << kMarcaWhere << kMarcaOrderBy;
    if (!OrderField.trimmed().isEmpty()) linhas << QStringLiteral("ORDER BY ") + Quoted(Query, OrderField.trimmed());
    Query.SQL.Assign(linhas);
    for (const TValorPesquisa& p : Pesquisa.Parametros) {
        if (p.Nome.compare(kParametro, Qt::CaseInsensitive) == 0 || !Query.Params().FindParam(p.Nome))
            throw base::Exception(QStringLiteral("Parâmetro de pesquisa inválido: %1").arg(p.Nome));
    }
    parametros_ = Pesquisa.Parametros;
    LigaParametros();
    Query.Open();

    if (Style == pgWordSearch) {
        B_Localiza->Show();
        Panel1->Show();
        Pesquisar1->SetEnabled(true);
        ComboBox1->SetItems(Query.FieldNames());
        if (DefaultField >= 1 && DefaultField <= ComboBox1->count()) ComboBox1->SetItemIndex(DefaultField - 1);
        if (variante_.escondeRowid)
            for (int i = ComboBox1->count() - 1; i >= 0; --i)
                if (EhRowid(ComboBox1->itemText(i))) ComboBox1->removeItem(i);
        if (DefaultOperator >= 1 && DefaultOperator <= ComboBox2->count()) ComboBox2->SetItemIndex(DefaultOperator - 1);
        Tag = 1;
    } else {
        B_Localiza->Hide();
        Panel1->Hide();
        Pesquisar1->SetEnabled(false);
        Tag = 0;
    }

    base::Variant resultado;
    try {
        if (ShowModal() == ui::mrOk && Query.Active() && !Query.IsEmpty() && ResultField >= 1 &&
            ResultField <= Query.FieldCount())
            resultado = Query.Fields(ResultField - 1)->Value();
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

TPredicado TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& valor) const {
    const QString v = valor.trimmed();
    const QString ligado = QLatin1Char(':') + kParametro;
    if (operador == QLatin1String("Contendo")) return {QStringLiteral("LIKE ") + ligado, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE ") + ligado, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE ") + ligado, QLatin1Char('%') + v};
    static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (!comparacoes.contains(operador)) throw base::Exception(QStringLiteral("Operador de pesquisa inválido: %1").arg(operador));
    return {operador + QLatin1Char(' ') + ligado, v};
}

void TF_PesquisaGlobal5::B_OKClick(ui::TObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick(ui::TObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal5::B_LocalizaClick(ui::TObject*) {
    ui::TCursorScope ampulheta(ui::crHourGlass);
    // The searched column is one of the query's own fields.
    const db::TField* campo = Query.Active() ? Query.FindField(ComboBox1->Text()) : nullptr;
    if (!campo) throw base::Exception(QStringLiteral("Escolha a coluna da pesquisa."));
    const QString coluna = Quoted(Query, campo->FieldName());

    QString expressao;
    QString texto = Word_Search->Text();
    if (RadioMaiuscula->Checked()) {
        expressao = QStringLiteral("Upper(") + coluna + QLatin1Char(')');
        texto = texto.toUpper();
    } else if (RadioMinuscula->Checked()) {
        expressao = QStringLiteral("Lower(") + coluna + QLatin1Char(')');
        texto = texto.toLower();
    } else {
        expressao = coluna;
    }
    const TPredicado predicado = Predicado(ComboBox2->Text(), texto);

    Query.Close();
    const TClausulasSql partes = SeparaClausulas(Query.SQL.Lines());
    Query.SQL.Assign(partes.Base + QStringList{kMarcaWhere, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado.Sql} +
                     partes.Ordem);
    LigaParametros();
    Query.ParamByName(kParametro)->SetAsString(predicado.Valor);
    Query.Open();

    if (variante_.escolheUnica && Query.RecordCount() == 1) B_OK->Click();
    else if (!Query.IsEmpty()) Query.First();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TColumn* Column) {
    if (!Column) return;
    ui::TCursorScope ampulheta(ui::crHourGlass);
    const QString coluna = Quoted(Query, Column->FieldName);
    Query.Close();
    const TClausulasSql partes = SeparaClausulas(Query.SQL.Lines());
    Query.SQL.Assign(partes.Base + partes.Filtro + QStringList{kMarcaOrderBy, QStringLiteral("ORDER BY ") + coluna});
    LigaParametros();
    Query.Open();
}

void TF_PesquisaGlobal5::DBGrid1DblClick(ui::TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal5::Pesquisar1Click(ui::TObject*) {
    if (B_Localiza->isVisible()) B_Localiza->Click();
}

void TF_PesquisaGlobal5::OK1Click(ui::TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal5::Cancela1Click(ui::TObject*) { B_Cancela->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(ui::TObject*) {
    B_Localiza->Click();
    if (isVisible() && DBGrid1->isVisible()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal5::Word_SearchChange(ui::TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::Word_SearchKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_RETURN) return;
    Key = 0;
    Localizar1Click(Word_Search);
}

void TF_PesquisaGlobal5::FormShow(ui::TObject*) {
    if (Tag == 1) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::TDataSet*) {
    // One column per field; ROWID identifies rows for the caller and is not shown.
    for (int i = 0; i < Query.FieldCount(); ++i) {
        const QString nome = Query.Fields(i)->FieldName();
        ui::TColumn* c = i < DBGrid1->ColumnCount() ? DBGrid1->Columns(i) : DBGrid1->AddColumn(nome);
        c->FieldName = nome;
        c->Caption = Query.Fields(i)->DisplayLabel;
        c->Width = 120;
        c->Visible = !(variante_.escondeRowid && EhRowid(nome));
    }
    for (int i = Query.FieldCount(); i < DBGrid1->ColumnCount(); ++i) DBGrid1->Columns(i)->Visible = false;
    DBGrid1->LayoutChanged();
}
