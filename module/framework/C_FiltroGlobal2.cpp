#include "module/framework/C_FiltroGlobal2.h"

#include "module/framework/C_Global_Form5.h"
#include "module/framework/ClausulasSql.h"
#include "platform/base/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

namespace {


struct Operador {
    const char* nome;
    const char* sql;
};
// Alphabetical, as the operator list shows them.
const Operador kOperadores[] = {
    {"CONTENDO", "LIKE"},     {"DENTRO", "IN"},      {"DIFERENTE", "<>"},   {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"},   {"IGUAL", "="},        {"INICIADO", "LIKE"},  {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="},    {"MENOR", "<"},        {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

bool CampoTexto(const db::TField& f) {
    return f.DataType() == db::TFieldType::ftString || f.DataType() == db::TFieldType::ftMemo;
}
bool CampoData(const db::TField& f) {
    return f.DataType() == db::TFieldType::ftDate || f.DataType() == db::TFieldType::ftDateTime;
}

// The items of a "DENTRO" list: separated by commas; quotes (single or double) around an item
// are not part of it and keep the commas inside them ("'1,5', 2" is two items).
QStringList ItensDaLista(const QString& lista) {
    QStringList itens;
    QString atual;
    QChar aspa;
    bool temItem = false;
    for (QChar c : lista) {
        if (!aspa.isNull()) {
            if (c == aspa) aspa = QChar();
            else atual += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspa = c;
            temItem = true;
        } else if (c == QLatin1Char(',')) {
            itens << atual.trimmed();
            atual.clear();
            temItem = false;
        } else {
            atual += c;
            if (!c.isSpace()) temItem = true;
        }
    }
    if (temItem || !itens.isEmpty()) itens << atual.trimmed();
    return itens;
}

}  // namespace

QStringList OperadoresFiltro() {
    QStringList l;
    for (const Operador& o : kOperadores) l << QString::fromLatin1(o.nome);
    return l;
}

QString SqlDoOperador(const QString& Operador) {
    for (const auto& o : kOperadores)
        if (Operador == QLatin1String(o.nome)) return QString::fromLatin1(o.sql);
    return {};
}

TFiltroMontado MontaFiltro(const std::vector<TCriterioFiltro>& Criterios, const db::TDataSet& Tabela,
                           const QStringList& ParametrosOcupados) {
    TFiltroMontado filtro;
    int numero = 0;
    auto novoNome = [&] {
        QString nome;
        do nome = QStringLiteral("FILTRO%1").arg(++numero);
        while (ParametrosOcupados.contains(nome, Qt::CaseInsensitive));
        return nome;
    };
    auto liga = [&](db::TFieldType tipo, const base::Variant& valor) {
        const QString nome = novoNome();
        filtro.Valores.push_back({nome, tipo, valor});
        return QLatin1Char(':') + nome;
    };
    // A value compared with the field: typed after it.
    auto ligaValor = [&](const db::TField& campo, const QString& texto) {
        if (CampoTexto(campo)) return liga(db::TFieldType::ftString, base::Variant::FromText(texto));
        if (CampoData(campo)) {
            base::TDateTime data = 0;
            if (!base::TryStrToDate(texto, data))
                throw EDataInvalidaFiltro(QStringLiteral("Data inválida no filtro: %1").arg(texto));
            return liga(db::TFieldType::ftDateTime, base::Variant::FromDate(data));
        }
        double numeroDigitado = 0;
        if (!base::TryStrToFloat(texto, numeroDigitado))
            throw ECriterioInvalido(QStringLiteral("Valor não numérico no filtro do campo %1").arg(campo.FieldName()));
        return liga(db::TFieldType::ftFloat, base::Variant::FromFloat(numeroDigitado));
    };
    // Patterns compare text, whatever the field.
    auto ligaPadrao = [&](const QString& padrao) { return liga(db::TFieldType::ftString, base::Variant::FromText(padrao)); };

    for (size_t i = 0; i < Criterios.size(); ++i) {
        const TCriterioFiltro& c = Criterios[i];
        const QString operador = c.Operador.trimmed().toUpper();
        const QString sql = SqlDoOperador(operador);
        if (sql.isEmpty()) throw ECriterioInvalido(QStringLiteral("Operador desconhecido no filtro: %1").arg(c.Operador));
        const db::TField* campo = Tabela.FindField(c.Campo.trimmed());
        const QString nomeCampo = campo ? CampoCitado(Tabela, campo->FieldName()) : QString();
        if (nomeCampo.isEmpty())
            throw ECriterioInvalido(QStringLiteral("Campo desconhecido no filtro: %1").arg(c.Campo));
        const QString valor1 = c.Valor1.trimmed();
        const QString valor2 = c.Valor2.trimmed();

        QString valor;
        if (operador == QLatin1String("NULO")) {
        } else if (operador == QLatin1String("INICIADO")) {
            valor = ligaPadrao(valor1 + QLatin1Char('%'));
        } else if (operador == QLatin1String("FINALIZADO")) {
            valor = ligaPadrao(QLatin1Char('%') + valor1);
        } else if (operador == QLatin1String("CONTENDO")) {
            valor = ligaPadrao(QLatin1Char('%') + valor1 + QLatin1Char('%'));
        } else if (operador == QLatin1String("ENTRE")) {
            valor = ligaValor(*campo, valor1);
            valor += QStringLiteral(" AND ") + ligaValor(*campo, valor2);
        } else if (operador == QLatin1String("DENTRO")) {
            const QStringList itens = ItensDaLista(valor1);
            if (itens.isEmpty()) throw ECriterioInvalido(QStringLiteral("Lista vazia no filtro do campo %1").arg(campo->FieldName()));
            QStringList nomes;
            for (const QString& item : itens) nomes << ligaValor(*campo, item);
            valor = QLatin1Char('(') + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else {
            valor = ligaValor(*campo, valor1);
        }

        QString linha;
        if (i > 0) linha = c.Conector.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        linha += QStringLiteral("  ") + nomeCampo + QLatin1Char(' ') + sql + QLatin1Char(' ') + valor;
        filtro.Condicoes << linha;
    }
    return filtro;
}

TTextoFiltro SeparaTextoFiltro(const QStringList& Sql) {
    TClausulasSql partes = SeparaClausulas(Sql);
    return {std::move(partes.Base), std::move(partes.Ordem)};
}

// ------------------------------------------------------------------ the dialog

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_FiltroGlobal2")) {
    SetCaption(QStringLiteral("Filtro"));
    resize(720, 380);

    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    B_OK = CriaBotao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Aplicar o filtro"));
    B_Cancela = CriaBotao(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QStringLiteral("Cancelar"));

    Label_Titulo = new ui::TLabel(this, QStringLiteral("Label_Titulo"), QStringLiteral("Critério de Seleção"));
    Label_Titulo->SetBold(true);
    Label_Titulo->SetBounds(12, 56, 300, 18);
    Label_Campo = new ui::TLabel(this, QStringLiteral("Label_Campo"), QStringLiteral("Campo"));
    Label_Campo->SetBounds(76, 78, 160, 16);
    Label_Operador = new ui::TLabel(this, QStringLiteral("Label_Operador"), QStringLiteral("Operador"));
    Label_Operador->SetBounds(284, 78, 120, 16);
    Label_Valor = new ui::TLabel(this, QStringLiteral("Label_Valor"), QStringLiteral("Valor"));
    Label_Valor->SetBounds(412, 78, 200, 16);

    DBCtrlGrid1 = new TDBCtrlGrid(this, QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->SetRowCount(8);
    DBCtrlGrid1->SetPanelHeight(30);
    DBCtrlGrid1->SetBounds(8, 96, 704, 8 * 30);
    QWidget* painel = DBCtrlGrid1->Panel();
    DBComboBox3 = new TDBComboBox(painel, QStringLiteral("DBComboBox3"));
    DBComboBox3->SetBounds(4, 3, 60, 24);
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new TDBComboBox(painel, QStringLiteral("DBComboBox1"));
    DBComboBox1->SetBounds(68, 3, 208, 24);
    DBComboBox2 = new TDBComboBox(painel, QStringLiteral("DBComboBox2"));
    DBComboBox2->SetBounds(280, 3, 124, 24);
    DBComboBox2->SetItems(OperadoresFiltro());
    DBEdit1 = new ui::TDBEdit(painel, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(408, 3, 136, 24);
    DBEdit2 = new ui::TDBEdit(painel, QStringLiteral("DBEdit2"));
    DBEdit2->SetBounds(548, 3, 136, 24);

    DBNavigator1 = new TDBNavigator(this, QStringLiteral("DBNavigator1"));
    DBNavigator1->SetBounds(8, 342, 60, 26);
    DBNavigator1->DataSource = &DS_Criterio;

    // The criteria: a data set of the rows the user types; nothing is ever written anywhere.
    Q_Criterio.Name = QStringLiteral("Q_Criterio");
    Q_Criterio.SQL.Assign({QStringLiteral("SELECT 'E' CONECTOR, ' ' CAMPO, ' ' OPERADOR, ' ' VALOR1, ' ' VALOR2"),
                           QStringLiteral("  FROM DUAL"), QStringLiteral(" WHERE 1 = 0")});
    Q_Criterio.FieldDefs() = {{QStringLiteral("CONECTOR"), db::TFieldType::ftString, 2, {}, {}},
                              {QStringLiteral("CAMPO"), db::TFieldType::ftString, 30, {}, {}},
                              {QStringLiteral("OPERADOR"), db::TFieldType::ftString, 15, {}, {}},
                              {QStringLiteral("VALOR1"), db::TFieldType::ftString, 40, {}, {}},
                              {QStringLiteral("VALOR2"), db::TFieldType::ftString, 40, {}, {}}};
    UPD_Criterio.Name = QStringLiteral("UPD_Criterio");
    UPD_Criterio.InsertSQL.Add(QStringLiteral("/* nada a gravar */"));
    UPD_Criterio.ModifySQL.Add(QStringLiteral("/* nada a gravar */"));
    UPD_Criterio.DeleteSQL.Add(QStringLiteral("/* nada a gravar */"));
    Q_Criterio.CachedUpdates = true;
    Q_Criterio.UpdateObject = &UPD_Criterio;
    Q_Criterio.AfterInsert = [this](db::TDataSet* ds) { Q_CriterioAfterInsert(ds); };
    DS_Criterio.Name = QStringLiteral("DS_Criterio");
    DS_Criterio.SetDataSet(&Q_Criterio);
    QryTeste.Name = QStringLiteral("QryTeste");

    DBCtrlGrid1->SetDataSource(&DS_Criterio);
    DBComboBox3->SetDataSource(&DS_Criterio);
    DBComboBox3->SetDataField(QStringLiteral("CONECTOR"));
    DBComboBox1->SetDataSource(&DS_Criterio);
    DBComboBox1->SetDataField(QStringLiteral("CAMPO"));
    DBComboBox2->SetDataSource(&DS_Criterio);
    DBComboBox2->SetDataField(QStringLiteral("OPERADOR"));
    DBEdit1->SetDataSource(&DS_Criterio);
    DBEdit1->SetDataField(QStringLiteral("VALOR1"));
    DBEdit2->SetDataSource(&DS_Criterio);
    DBEdit2->SetDataField(QStringLiteral("VALOR2"));

    B_OK->OnClick = [this](ui::TObject* s) { B_OK1Click(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_Cancela1Click(s); };
    DBComboBox2->OnChange = [this](ui::TObject* s) { DBComboBox2Change(s); };
    // The edits' state follows the operator when the user goes into them (a click included).
    DBEdit1->OnEnter = [this](ui::TObject* s) { DBEdit1Click(s); };
    DBEdit2->OnDblClick = [this](ui::TObject* s) { DBEdit2Click(s); };
    DBEdit2->OnEnter = [this](ui::TObject* s) { DBEdit2Click(s); };
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // The controls go before the data source they watch.
    DS_Criterio.SetDataSet(nullptr);
}

void TF_FiltroGlobal2::B_OK1Click(ui::TObject*) {
    // What is being typed belongs to the criteria.
    if (Q_Criterio.State() == db::TDataSetState::dsEdit || Q_Criterio.State() == db::TDataSetState::dsInsert)
        Q_Criterio.Post();
    SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click(ui::TObject*) { SetModalResult(ui::mrCancel); }

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::TDataSet*) {
    Q_Criterio.FieldByName("CONECTOR")->SetAsString(QStringLiteral("E"));
    Q_Criterio.FieldByName("OPERADOR")->SetAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->ItemIndex() < 0) Q_Criterio.FieldByName("CAMPO")->SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(ui::TObject*) {
    const bool nulo = DBComboBox2->Text() == QLatin1String("NULO");
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(ui::TObject*) {
    const bool entre = DBComboBox2->Text() == QLatin1String("ENTRE");
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(ui::TObject*) {
    if (Q_Criterio.IsEmpty()) return;
    const QString operador = DBComboBox2->Text();
    if (Q_Criterio.State() == db::TDataSetState::dsBrowse) Q_Criterio.Edit();
    if (operador == QLatin1String("NULO")) Q_Criterio.FieldByName("VALOR1")->Clear();
    if (operador != QLatin1String("ENTRE")) Q_Criterio.FieldByName("VALOR2")->Clear();
    DBEdit1Click(DBEdit1);
    DBEdit2Click(DBEdit2);
}

std::vector<TCriterioFiltro> TF_FiltroGlobal2::Criterios() {
    std::vector<TCriterioFiltro> criterios;
    if (!Q_Criterio.Active()) return criterios;
    if (Q_Criterio.State() == db::TDataSetState::dsEdit || Q_Criterio.State() == db::TDataSetState::dsInsert)
        Q_Criterio.Post();
    const int conector = Q_Criterio.FieldByName("CONECTOR")->Index();
    const int campo = Q_Criterio.FieldByName("CAMPO")->Index();
    const int operador = Q_Criterio.FieldByName("OPERADOR")->Index();
    const int valor1 = Q_Criterio.FieldByName("VALOR1")->Index();
    const int valor2 = Q_Criterio.FieldByName("VALOR2")->Index();
    for (int r = 1; r <= Q_Criterio.RecordCount(); ++r)
        criterios.push_back({Q_Criterio.RowValue(r, conector).toString(), Q_Criterio.RowValue(r, campo).toString(),
                             Q_Criterio.RowValue(r, operador).toString(), Q_Criterio.RowValue(r, valor1).toString(),
                             Q_Criterio.RowValue(r, valor2).toString()});
    return criterios;
}

void TF_FiltroGlobal2::Filtro(db::TQuery& MTable) {
    const QStringList campos = MTable.FieldNames();
    DBComboBox1->SetItems(campos);
    CampoDefault = campos.isEmpty() ? QString() : campos.first();

    ParametersValues.clear();
    db::TParams& params = MTable.Params();
    for (int i = 0; i < params.Count(); ++i)
        ParametersValues.push_back({params[i]->Name, params[i]->DataType, params[i]->Value()});

    SqlOriginal = MTable.SQL.Lines();
    if (!Q_Criterio.Active()) Q_Criterio.Open();
    Q_Criterio.First();
    OK = false;
    try {
        if (ShowModal() == ui::mrOk) Aplica(MTable);
    } catch (...) {
        ParametersValues.clear();
        throw;
    }
    ParametersValues.clear();
}

void TF_FiltroGlobal2::AtribuiParametros(db::TQuery& Query, const std::vector<ParametroSalvo>& Salvos,
                                         const std::vector<TValorFiltro>& Valores) {
    db::TParams& params = Query.Params();
    for (const ParametroSalvo& s : Salvos)
        if (db::TParam* p = params.FindParam(s.Nome)) {
            p->DataType = s.Tipo;
            p->SetValue(s.Valor);
        }
    for (const TValorFiltro& v : Valores) {
        db::TParam* p = params.ParamByName(v.Nome);
        p->DataType = v.Tipo;
        p->SetValue(v.Valor);
    }
}

void TF_FiltroGlobal2::Aplica(db::TQuery& MTable) {
    const std::vector<TCriterioFiltro> criterios = Criterios();
    const TTextoFiltro texto = SeparaTextoFiltro(SqlOriginal);
    // The query's own parameters are those of its text without the previous filter.
    const QStringList ocupados = db::ParseSqlParams((texto.Base + texto.Ordem).join(QLatin1Char('\n'))).names;

    TFiltroMontado filtro;
    try {
        filtro = MontaFiltro(criterios, MTable, ocupados);
    } catch (const EDataInvalidaFiltro&) {
        ui::MessageDlg(QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA"), ui::mtError, ui::mbOK);
        return;
    } catch (const ECriterioInvalido&) {
        ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), ui::mtError, ui::mbOK);
        return;
    }

    QStringList novo = texto.Base;
    QStringList teste = texto.Base;
    if (!filtro.Condicoes.isEmpty()) {
        novo << kMarcaWhere << QStringLiteral("WHERE ");
        novo += filtro.Condicoes;
        // The check reads no rows: the conditions are grouped so that "1 = 0" holds for all
        // of them, also after an OR.
        teste << kMarcaWhere << QStringLiteral("WHERE (");
        teste += filtro.Condicoes;
        teste << QStringLiteral(") AND 1 = 0");
    } else {
        teste << QStringLiteral("WHERE 1 = 0");
    }

    QryTeste.Close();
    QryTeste.SQL.Assign(teste);
    try {
        AtribuiParametros(QryTeste, ParametersValues, filtro.Valores);
        QryTeste.Open();
        QryTeste.Close();
    } catch (const base::Exception&) {
        QryTeste.Close();
        ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), ui::mtError, ui::mbOK);
        return;
    }

    MTable.Close();
    MTable.SQL.Assign(novo + texto.Ordem);
    try {
        AtribuiParametros(MTable, ParametersValues, filtro.Valores);
        MTable.Open();
    } catch (...) {
        // The screen goes on with its previous rows; the failure itself goes on to the caller.
        MTable.Close();
        MTable.SQL.Assign(SqlOriginal);
        AtribuiParametros(MTable, ParametersValues, {});
        MTable.Open();
        throw;
    }
    OK = true;
}
