// The single-form, dialog and consult bases (keys, closing, sorting by a title), and the
// shared routines that walk a screen's controls: HabilitaControles and the per-user
// preferences of check boxes.
#include "BaseScreensFixture.h"

#include "module/framework/C_Consult_Form5.h"
#include "module/framework/C_DetailGrid5.h"
#include "module/framework/U_Preview.h"
#include "module/framework/C_Filter.h"
#include "module/framework/C_Single_Form5.h"
#include "module/framework/U_TORQA.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QFile>
#include <QMenu>
#include <QHeaderView>
#include <QTest>

#include <initializer_list>
#include <memory>

using frameworktest::BaseScreensTest;

namespace {

// ------------------------------------------------------------------ single form and dialog

class F_Simples : public TF_Single_Form5 {
public:
    F_Simples() : TF_Single_Form5(nullptr, QStringLiteral("F_Simples")) {
        Codigo = new ui::TEdit(this, QStringLiteral("Codigo"));
        Codigo->SetBounds(10, 60, 100, 24);
        Obs = new ui::TMemo(this, QStringLiteral("Obs"));
        Obs->SetBounds(10, 90, 200, 50);
        Nome = new ui::TEdit(this, QStringLiteral("Nome"));
        Nome->SetBounds(10, 150, 200, 24);
        Grade = new ui::TDBGrid(this, QStringLiteral("Grade"));
        Grade->SetBounds(10, 180, 300, 120);
    }
    ui::TEdit* Codigo;
    ui::TMemo* Obs;
    ui::TEdit* Nome;
    ui::TDBGrid* Grade;
};

class SingleForm5 : public BaseScreensTest {};

TEST_F(SingleForm5, EnterMovesOnButAMemoTakesItAndAGridWalksItsColumns) {
    db::TQuery q;
    q.SQL.Add("SELECT ID, NOME, VALOR FROM TORQA_VEN.CLIENTE_TESTE ORDER BY ID");
    q.Open();
    db::TDataSource ds(&q);
    F_Simples f;
    for (const char* campo : {"ID", "NOME", "VALOR"}) f.Grade->AddColumn(QString::fromLatin1(campo));
    f.Grade->SetDataSource(&ds);
    showActive(f);
    EXPECT_EQ(f.Caption(), "<Inserir um Título>");
    f.SetActiveControl(f.Codigo);
    QTest::keyClicks(f.Codigo, "12");
    QTest::keyClick(f.Codigo, Qt::Key_Return);
    EXPECT_EQ(f.ActiveControl(), f.Obs);
    QTest::keyClicks(f.Obs, "a");
    QTest::keyClick(f.Obs, Qt::Key_Return);
    QTest::keyClicks(f.Obs, "b");
    EXPECT_EQ(f.Obs->Text(), "a\nb");
    f.SetActiveControl(f.Grade);
    f.Grade->SetSelectedIndex(2);
    QTest::keyClick(f.Grade->View(), Qt::Key_Return);
    EXPECT_EQ(f.Grade->SelectedIndex(), 0);
    EXPECT_EQ(f.ActiveControl(), f.Grade);
}

TEST_F(SingleForm5, EscClicksBSairSoARebindingDescendantGetsItToo) {
    F_Simples f;
    QStringList log;
    f.B_Sair->OnClick = [&](ui::TObject* s) {
        log << "sair";
        f.B_SairClick(s);
    };
    showActive(f);
    f.SetActiveControl(f.Nome);
    QTest::keyClick(f.Nome, Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{"sair"});
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SingleForm5, TheDialogsOkAndCancelCloseAndTheDescendantSaysWhatOkMeans) {
    class F_Pergunta : public TFilter {
    public:
        F_Pergunta() : TFilter(nullptr, QStringLiteral("F_Pergunta")) {
            Valor = new ui::TEdit(this, QStringLiteral("Valor"));
            Valor->SetBounds(10, 60, 100, 24);
            Outro = new ui::TEdit(this, QStringLiteral("Outro"));
            Outro->SetBounds(10, 90, 100, 24);
            B_OK->OnClick = [this](ui::TObject* s) {
                B_OKClick(s);
                SetModalResult(ui::mrOk);
            };
        }
        ui::TEdit* Valor;
        ui::TEdit* Outro;
    };
    F_Pergunta f;
    EXPECT_TRUE(f.KeyPreview);
    modal.Expect("F_Pergunta", [&](ui::TForm&) {
        f.SetActiveControl(f.Valor);
        QTest::keyClicks(f.Valor, "42");
        QTest::keyClick(f.Valor, Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), f.Outro);
        QTest::mouseClick(f.B_OK, Qt::LeftButton);
    });
    EXPECT_EQ(f.ShowModal(), ui::mrOk);
    modal.Expect("F_Pergunta", [&](ui::TForm&) { QTest::mouseClick(f.B_Cancela, Qt::LeftButton); });
    EXPECT_EQ(f.ShowModal(), ui::mrCancel);
    EXPECT_EQ(f.Valor->Text(), "42");
}

// ------------------------------------------------------------------ consult and sorting

TEST_F(SingleForm5, SortingByATitleRewritesOnlyTheSortLines) {
    struct Case {
        const char* name;
        QStringList before;
        bool whereSeFaltar;
        QStringList after;
    };
    const QString base = "SELECT ID, NOME, VALOR FROM TORQA_VEN.CLIENTE_TESTE";
    const QString where = "/* Clausula WHERE */";
    const QString sort = "/* Clausula ORDER BY */";
    const Case cases[] = {
        {"no markers", {base}, false, {base, where, sort, "ORDER BY \"NOME\""}},
        {"sorted before", {base, where, sort, "ORDER BY \"VALOR\""}, false, {base, where, sort, "ORDER BY \"NOME\""}},
        {"a filter after the WHERE marker stays", {base, where, "WHERE VALOR > 10", sort, "ORDER BY \"ID\""}, false,
         {base, where, "WHERE VALOR > 10", sort, "ORDER BY \"NOME\""}},
        {"browse grid: WHERE marker present, no sort yet", {base, where}, true, {base, where, sort, "ORDER BY \"NOME\""}},
        {"consult: WHERE marker present, no sort yet", {base, where}, false, {base, where, where, sort, "ORDER BY \"NOME\""}},
        {"browse grid: no markers", {base}, true, {base, where, sort, "ORDER BY \"NOME\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::TQuery q;
        q.SQL.Assign(c.before);
        OrdenaQueryPorCampo(q, "NOME", c.whereSeFaltar);
        EXPECT_EQ(q.SQL.Lines(), c.after);
        EXPECT_TRUE(q.Active());
        EXPECT_EQ(q.FieldByName("NOME")->AsString(), c.before.size() > 2 && c.before[2].startsWith("WHERE")
                                                         ? "Bar do Zé"
                                                         : "Açougue Silva");
    }
    db::TQuery q;
    q.SQL.Add(base);
    q.Open();
    EXPECT_THROW(OrdenaQueryPorCampo(q, "NOME\" DESC, \"ID", false), base::Exception);
    EXPECT_THROW(OrdenaQueryPorCampo(q, "CIDADE", false), base::Exception);
    EXPECT_EQ(q.SQL.Lines(), QStringList{base});
}

TEST_F(SingleForm5, ConsultLocatePostsTheValueBeingTypedAndTitlesSort) {
    db::TQuery q;
    q.SQL.Add("SELECT ID, NOME, VALOR FROM TORQA_VEN.CLIENTE_TESTE");
    q.CachedUpdates = true;
    q.Open();
    db::TDataSource ds(&q);
    TF_Consult_Form5 f;
    auto* nome = new ui::TDBEdit(&f, "Nome");
    nome->SetBounds(10, 60, 200, 24);
    nome->SetDataSource(&ds);
    nome->SetDataField("NOME");
    auto* grade = new ui::TDBGrid(&f, "Grade");
    grade->SetBounds(10, 90, 400, 150);
    grade->AddColumn("ID");
    grade->AddColumn("VALOR");
    grade->SetDataSource(&ds);
    grade->OnTitleClick = [&](ui::TColumn* c) { f.CliqueTitulo(c); };
    QString searched;
    f.B_Localiza->OnClick = [&](ui::TObject* s) {
        f.B_LocalizaClick(s);
        searched = q.FieldByName("NOME")->AsString();
    };
    EXPECT_FALSE(f.b_grafico->Visible());
    showActive(f);
    typeInto(nome, "Procura");
    QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
    EXPECT_EQ(searched, "Procura");
    q.CancelUpdates();

    QHeaderView* header = grade->View()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(q.SQL.Lines().last(), "ORDER BY \"VALOR\"");
    EXPECT_TRUE(shownErrors.isEmpty());
}

// ------------------------------------------------------------------ controls

TEST_F(SingleForm5, HabilitaControlesMakesEditsReadOnlyAndDisablesTheOthersAtAnyDepth) {
    db::TQuery q;
    q.SQL.Add("SELECT ID, NOME FROM TORQA_VEN.CLIENTE_TESTE");
    q.Open();
    db::TDataSource ds(&q);
    ui::TForm f(nullptr, "F_Controles");
    auto* painel = new ui::TPanel(&f, "Painel");
    painel->SetBounds(0, 0, 600, 400);
    auto* edit = new ui::TEdit(painel, "Edit1");
    auto* dbedit = new ui::TDBEdit(painel, "DBEdit1");
    dbedit->SetDataSource(&ds);
    dbedit->SetDataField("NOME");
    auto* memo = new ui::TMemo(painel, "Memo1");
    auto* botao = new ui::TButton(painel, "Button1", "&Ok");
    auto* speed = new ui::TSpeedButton(painel, "SpeedButton1", "...");
    auto* check = new ui::TCheckBox(painel, "CheckBox1", "Rede");
    auto* radio = new ui::TRadioGroup(painel, "RadioGroup1", "Tipo");
    auto* data = new ui::TDateEdit(painel, "DateEdit1");
    auto* grade = new ui::TDBGrid(painel, "DBGrid1");
    auto* combo = new ui::TComboBox(painel, "ComboBox1");
    auto* rotulo = new ui::TLabel(painel, "Label1", "Nome");
    auto* paginas = new ui::TPageControl(painel, "PageControl1");
    auto* aba = new ui::TTabSheet(paginas, "TabSheet1", "Geral");
    auto* editAba = new ui::TEdit(aba, "Edit2");
    auto* grupo = new ui::TGroupBox(aba, "GroupBox1", "Opções");
    auto* checkGrupo = new ui::TCheckBox(grupo, "CheckBox2", "Todos");

    for (bool habilita : {false, true}) {
        SCOPED_TRACE(habilita);
        HabilitaControles(painel, habilita);
        EXPECT_EQ(edit->ReadOnly(), !habilita);
        EXPECT_EQ(dbedit->ReadOnly(), !habilita);
        EXPECT_EQ(editAba->ReadOnly(), !habilita);
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_TRUE(dbedit->isEnabled());
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{memo, botao, speed, check, radio, data, grade, checkGrupo})
            EXPECT_EQ(c->Enabled(), habilita) << c->Name().toStdString();
        // Left as they are: combos, labels and the containers themselves.
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{combo, rotulo, paginas, aba, grupo, painel})
            EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
    }
}

// ------------------------------------------------------------------ preferences

class Preferencias : public BaseScreensTest {
protected:
    void SetUp() override {
        BaseScreensTest::SetUp();
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.path().toUtf8());
        form = std::make_unique<ui::TForm>(nullptr, "F_Pedidos");
        grupo = new ui::TGroupBox(form.get(), "GroupBox_Opcoes", "Opções");
        rede = new ui::TCheckBox(grupo, "CheckBox_Rede", "Rede");
        auto* painel = new ui::TPanel(grupo, "Panel1");
        cancelados = new ui::TCheckBox(painel, "CheckBox_Cancelados", "Cancelados");
        dbCheck = new ui::TDBCheckBox(grupo, "DBCheckBox1", "Ativo");
        fora = new ui::TCheckBox(form.get(), "CheckBox_Fora", "Fora do grupo");
    }
    void TearDown() override {
        form.reset();
        if (previousTmp.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", previousTmp);
        BaseScreensTest::TearDown();
    }
    QString stored(const QString& key) {
        ora::Binds binds;
        binds.set("FORM", base::Variant::FromText(key));
        const ora::ExecResult r =
            exec("SELECT PREFERENCIA FROM TORQA.PREFERENCIA_USUARIO WHERE USERNAME = USER AND FORM = :FORM", binds);
        return r.resultSet.rows.empty() ? QString() : QString::fromLatin1(r.resultSet.rows.front().front().toBlob());
    }

    QByteArray previousTmp;
    std::unique_ptr<ui::TForm> form;
    ui::TGroupBox* grupo;
    ui::TCheckBox* rede;
    ui::TCheckBox* cancelados;
    ui::TDBCheckBox* dbCheck;
    ui::TCheckBox* fora;
};

TEST_F(Preferencias, SavingTwiceUpdatesTheOneRowOfTheUserAndKey) {
    rede->SetChecked(true);
    GravaPreferenciaUsuario("F_Pedidos", grupo);
    EXPECT_EQ(count("TORQA.PREFERENCIA_USUARIO"), 1);
    EXPECT_EQ(stored("F_Pedidos"), "[CheckBox_Rede]\r\nChecked=True\r\n\r\n[CheckBox_Cancelados]\r\nChecked=False\r\n\r\n");

    rede->SetChecked(false);
    cancelados->SetChecked(true);
    GravaPreferenciaUsuario("F_Pedidos", grupo);
    GravaPreferenciaUsuario("F_Outra", grupo);
    EXPECT_EQ(count("TORQA.PREFERENCIA_USUARIO"), 2);
    EXPECT_EQ(count("TORQA.PREFERENCIA_USUARIO WHERE FORM = 'F_Pedidos' AND USERNAME = 'ADMIN'"), 1);
    EXPECT_EQ(stored("F_Pedidos"), "[CheckBox_Rede]\r\nChecked=False\r\n\r\n[CheckBox_Cancelados]\r\nChecked=True\r\n\r\n");
}

TEST_F(Preferencias, LoadingSetsTheBoxesAtAnyDepthByName) {
    rede->SetChecked(true);
    cancelados->SetChecked(true);
    GravaPreferenciaUsuario("F_Pedidos", grupo);
    rede->SetChecked(false);
    cancelados->SetChecked(false);
    dbCheck->setChecked(true);
    fora->SetChecked(false);

    CarregaPreferenciaUsuario("F_Pedidos", grupo);
    EXPECT_TRUE(rede->Checked());
    EXPECT_TRUE(cancelados->Checked());  // inside a panel inside the group
    EXPECT_TRUE(dbCheck->isChecked());   // data-aware boxes are not preferences
    EXPECT_FALSE(fora->Checked());
    QFile file(ArquivoPreferenciaUsuario("F_Pedidos"));
    EXPECT_TRUE(file.fileName().startsWith(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()), stored("F_Pedidos"));
}

TEST_F(Preferencias, WithoutARowOrABooleanTheBoxesKeepTheirState) {
    rede->SetChecked(true);
    cancelados->SetChecked(false);
    CarregaPreferenciaUsuario("F_Nenhuma", grupo);
    EXPECT_TRUE(rede->Checked());
    EXPECT_FALSE(cancelados->Checked());
    QFile file(ArquivoPreferenciaUsuario("F_Nenhuma"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);

    ora::Binds binds;
    binds.set("P", base::Variant::FromBlob("[checkbox_rede]\r\nChecked=talvez\r\n[CheckBox_Cancelados]\r\nchecked=1\r\n"));
    exec("INSERT INTO TORQA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) "
         "VALUES (99, USER, 'F_Manual', :P)",
         binds);
    CarregaPreferenciaUsuario("F_Manual", grupo);
    EXPECT_TRUE(rede->Checked());
    EXPECT_TRUE(cancelados->Checked());
}

}  // namespace

// ------------------------------------------------------------------ toolbars on small screens

namespace {

// A toolbar item is within the user's reach when it lies inside the bar, or when the bar's
// overflow button shows and offers it.
bool reachable(ui::TToolBar* bar, QWidget* item) {
    const QRect inside(QPoint(0, 0), bar->Widget()->size());
    if (inside.contains(item->geometry())) return true;
    if (bar->OverflowButton()->isHidden()) return false;
    for (QAction* a : bar->OverflowMenu()->actions())
        if (a->objectName() == item->objectName()) return true;
    return false;
}

class ToolBars : public BaseScreensTest {};

TEST_F(ToolBars, TheBrowseBasesKeepSairWithinReachAtSixHundredFortyPixels) {
    TF_Consult_Form5 consulta(nullptr, QStringLiteral("F_Consulta"));
    TF_DetailGrid5 detalhe;
    for (ui::TForm* f : std::initializer_list<ui::TForm*>{&consulta, &detalhe}) {
        f->resize(640, 420);
        f->show();
        QCoreApplication::processEvents();
        auto* bar = f->Find<ui::TToolBar>(QStringLiteral("ToolBar1"));
        ASSERT_TRUE(bar);
        auto* sair = f->Find<ui::TSpeedButton>(QStringLiteral("B_Sair"));
        ASSERT_TRUE(sair);
        EXPECT_TRUE(reachable(bar, sair)) << f->objectName().toStdString();
        // Every visible button is, and Sair from the overflow menu closes the screen as its button does.
        for (QObject* o : bar->Widget()->children()) {
            auto* b = qobject_cast<QToolButton*>(o);
            if (!b || b == bar->OverflowButton() || b->isHidden()) continue;
            EXPECT_TRUE(reachable(bar, b)) << f->objectName().toStdString() << " " << b->objectName().toStdString();
        }
        if (!bar->OverflowButton()->isHidden()) {
            for (QAction* a : bar->OverflowMenu()->actions())
                if (a->objectName() == QLatin1String("B_Sair")) a->trigger();
            EXPECT_FALSE(f->isVisible()) << f->objectName().toStdString();
        }
        f->hide();
    }
}

TEST_F(ToolBars, ThePreviewKeepsItsZoomListAtEightHundredPixels) {
    TF_Preview preview;
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(800, 600);
    preview.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reachable(preview.ToolBar1, preview.AdrockComboBox1));
    EXPECT_TRUE(reachable(preview.ToolBar1, preview.B_Sair));
    if (!preview.ToolBar1->OverflowButton()->isHidden()) {
        for (QAction* a : preview.ToolBar1->OverflowMenu()->actions())
            if (a->objectName() == QLatin1String("AdrockComboBox1")) {
                ASSERT_TRUE(a->menu());
                EXPECT_EQ(a->menu()->title(), "Zoom");
                EXPECT_EQ(a->menu()->actions().size(), preview.AdrockComboBox1->Items().size());
            }
    }
    preview.hide();
}

}  // namespace
