// Data-aware controls driven as a user drives them: typing, leaving, clicking.
#include "MemoryDataSet.h"
#include "UiFixture.h"

#include "platform/base/DateTime.h"
#include "platform/ui/DBControls.h"

using namespace ui;
using namespace uitest;
using db::TDataSetState;

namespace {

class ClientForm : public TForm {
public:
    explicit ClientForm(db::TDataSource* ds, db::TDataSource* cities) : TForm(nullptr, QStringLiteral("F_Client")) {
        resize(420, 320);
        Codigo = new TDBEdit(this, "Codigo");
        Codigo->SetBounds(10, 10, 100, 24);
        Nome = new TDBEdit(this, "Nome");
        Nome->SetBounds(10, 40, 200, 24);
        Limite = new TDBEdit(this, "Limite");
        Limite->SetBounds(10, 70, 100, 24);
        Ativo = new TDBCheckBox(this, "Ativo", "Ativo");
        Ativo->SetBounds(10, 100, 100, 24);
        Ativo->ValueChecked = "S";
        Ativo->ValueUnchecked = "N";
        Cidade = new TDBLookupComboBox(this, "Cidade");
        Cidade->SetBounds(10, 130, 200, 24);
        Obs = new TDBMemo(this, "Obs");
        Obs->SetBounds(10, 160, 200, 50);
        Cadastro = new TDBDateEdit(this, "Cadastro");
        Cadastro->SetBounds(10, 220, 120, 24);
        NomeTexto = new TDBText(this, "NomeTexto");
        NomeTexto->SetBounds(220, 40, 180, 24);
        for (auto* e : {Codigo, Nome, Limite}) e->SetDataSource(ds);
        Codigo->SetDataField("CODIGO");
        Nome->SetDataField("NOME");
        Limite->SetDataField("LIMITE");
        Ativo->SetDataSource(ds);
        Ativo->SetDataField("ATIVO");
        Cidade->SetDataSource(ds);
        Cidade->SetDataField("CIDADE");
        Cidade->SetListSource(cities);
        Cidade->SetKeyField("ID");
        Cidade->SetListField("NOME");
        Obs->SetDataSource(ds);
        Obs->SetDataField("OBS");
        Cadastro->SetDataSource(ds);
        Cadastro->SetDataField("CADASTRO");
        NomeTexto->SetDataSource(ds);
        NomeTexto->SetDataField("NOME");
    }
    TDBEdit* Codigo;
    TDBEdit* Nome;
    TDBEdit* Limite;
    TDBCheckBox* Ativo;
    TDBLookupComboBox* Cidade;
    TDBMemo* Obs;
    TDBDateEdit* Cadastro;
    TDBText* NomeTexto;
};

class DBControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        clients.Open();
        clients.FieldByName("LIMITE")->DisplayFormat = "###,##0.00";
        cities.Open();
        form = std::make_unique<ClientForm>(&ds, &cityDs);
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
    QString field(const char* name) { return clients.FieldByName(name)->AsString(); }

    MemoryDataSet clients{{{"CODIGO", TFieldType::ftInteger},
                           {"NOME", TFieldType::ftString, 40},
                           {"LIMITE", TFieldType::ftFloat},
                           {"ATIVO", TFieldType::ftString, 1},
                           {"CIDADE", TFieldType::ftInteger},
                           {"OBS", TFieldType::ftMemo},
                           {"CADASTRO", TFieldType::ftDateTime}},
                          {{I(1), T("Frigorífico Sul"), F(1234.5), T("S"), I(20), T("linha"), D(base::EncodeDate(2024, 3, 1))},
                           {I(2), T("Casa de Carnes"), F(10), T("N"), I(10), Variant(), Variant()}}};
    MemoryDataSet cities{{{"ID", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 30}},
                         {{I(10), T("Campinas")}, {I(20), T("Goiânia")}}};
    db::TDataSource ds{&clients};
    db::TDataSource cityDs{&cities};
    std::unique_ptr<ClientForm> form;
};

TEST_F(DBControlsTest, ControlsShowTheCurrentRecordAndFollowScrolling) {
    EXPECT_EQ(form->Codigo->Text(), "1");
    EXPECT_EQ(form->Nome->Text(), "Frigorífico Sul");
    EXPECT_EQ(form->Limite->Text(), "1.234,50");  // display format while not focused
    EXPECT_TRUE(form->Ativo->Checked());
    EXPECT_EQ(form->Cidade->Text(), "Goiânia");
    EXPECT_EQ(form->Obs->Text(), "linha");
    EXPECT_EQ(form->Cadastro->Text(), "01/03/2024");
    EXPECT_EQ(form->NomeTexto->text(), "Frigorífico Sul");
    clients.Next();
    EXPECT_EQ(form->Nome->Text(), "Casa de Carnes");
    EXPECT_FALSE(form->Ativo->Checked());
    EXPECT_EQ(form->Cidade->Text(), "Campinas");
    EXPECT_TRUE(form->Cadastro->IsNull());
    EXPECT_EQ(form->Obs->Text(), "");
}

TEST_F(DBControlsTest, TypingEditsAndLeavingWritesTheFieldBeforeTheExitRuns) {
    QString seenInExit;
    form->Nome->OnExit = [&](TObject*) { seenInExit = field("NOME"); };
    showActive(*form);
    form->SetActiveControl(form->Nome);
    form->Nome->selectAll();
    QTest::keyClicks(form->Nome, "Acougue Norte");
    EXPECT_EQ(clients.State(), TDataSetState::dsEdit);
    EXPECT_EQ(field("NOME"), "Frigorífico Sul");  // not yet: the user is still typing
    QTest::keyClick(form->Nome, Qt::Key_Tab);
    EXPECT_EQ(field("NOME"), "Acougue Norte");
    EXPECT_EQ(seenInExit, "Acougue Norte");
    EXPECT_EQ(form->NomeTexto->text(), "Acougue Norte");
}

TEST_F(DBControlsTest, PostingFromCodeKeepsWhatWasTypedButNotLeft) {
    showActive(*form);
    form->SetActiveControl(form->Nome);
    form->Nome->selectAll();
    QTest::keyClicks(form->Nome, "Digitado");
    clients.Post();  // e.g. a save shortcut while the caret is still in the edit
    EXPECT_EQ(clients.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(field("NOME"), "Digitado");
}

TEST_F(DBControlsTest, AControlOutlivingItsDataSourceIsSafe) {
    auto temp = std::make_unique<db::TDataSource>(&clients);
    form->Nome->SetDataSource(temp.get());
    temp.reset();
    EXPECT_EQ(form->Nome->DataSource(), nullptr);
    clients.Next();  // no notification reaches a dead data source
    form->Nome->SetDataSource(&ds);
    EXPECT_EQ(form->Nome->Text(), "Casa de Carnes");
}

TEST_F(DBControlsTest, FocusedNumberIsEditedPlainAndAWrongOneKeepsTheFocus) {
    showActive(*form);
    form->SetActiveControl(form->Limite);
    EXPECT_EQ(form->Limite->Text(), "1234,5");
    form->Limite->selectAll();
    QTest::keyClicks(form->Limite, "12x");
    QTest::keyClick(form->Limite, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), form->Limite);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_DOUBLE_EQ(clients.FieldByName("LIMITE")->AsFloat(), 1234.5);

    QTest::keyClick(form->Limite, Qt::Key_Escape);  // drops the typing
    EXPECT_EQ(form->Limite->Text(), "1234,5");
    form->Limite->selectAll();
    QTest::keyClicks(form->Limite, "99,9");
    QTest::keyClick(form->Limite, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(clients.FieldByName("LIMITE")->AsFloat(), 99.9);
    EXPECT_EQ(form->Limite->Text(), "99,90");
}

TEST_F(DBControlsTest, ClearingActiveControlPostsTheTextAndRunsTheExitOnce) {
    int exits = 0;
    form->Nome->OnExit = [&](TObject*) { ++exits; };
    showActive(*form);
    form->SetActiveControl(form->Nome);
    QTest::keyClicks(form->Nome, " Ltda");

    // The save button's pattern: detach the exit, clear the active control, run the exit once.
    TNotifyEvent handler = form->Nome->OnExit;
    form->Nome->OnExit = nullptr;
    form->SetActiveControl(nullptr);
    handler(form->Nome);
    form->Nome->OnExit = handler;

    EXPECT_EQ(field("NOME"), "Frigorífico Sul Ltda");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    clients.Post();
    EXPECT_EQ(exits, 1);
}

TEST_F(DBControlsTest, ReadOnlyFieldOrDataSetRefusesTyping) {
    clients.FieldByName("CODIGO")->ReadOnly = true;
    form->Codigo->SetDataField("CODIGO");
    EXPECT_TRUE(form->Codigo->isReadOnly());
    clients.BeforeEdit = [](db::TDataSet*) { throw base::EAbort(); };
    showActive(*form);
    form->SetActiveControl(form->Nome);
    QTest::keyClicks(form->Nome, "x");
    EXPECT_EQ(clients.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(form->Nome->Text(), "Frigorífico Sul");
    EXPECT_FALSE(form->Nome->Modified());
}

TEST_F(DBControlsTest, CheckBoxWritesItsValueAtOnceBeforeItsClickHandler) {
    QString seen;
    form->Ativo->OnClick = [&](TObject*) { seen = field("ATIVO"); };
    showActive(*form);
    QTest::mouseClick(form->Ativo, Qt::LeftButton, {}, QPoint(5, form->Ativo->height() / 2));
    EXPECT_FALSE(form->Ativo->Checked());
    EXPECT_EQ(field("ATIVO"), "N");
    EXPECT_EQ(seen, "N");
    EXPECT_EQ(clients.State(), TDataSetState::dsEdit);

    form->Ativo->ReadOnly = true;
    QTest::mouseClick(form->Ativo, Qt::LeftButton, {}, QPoint(5, form->Ativo->height() / 2));
    EXPECT_FALSE(form->Ativo->Checked());
    EXPECT_EQ(field("ATIVO"), "N");
}

TEST_F(DBControlsTest, LookupComboStoresTheKeyOfTheChosenRow) {
    showActive(*form);
    form->Cidade->activated(0);  // the user picks "Campinas"
    EXPECT_EQ(clients.FieldByName("CIDADE")->AsInteger(), 10);
    EXPECT_EQ(form->Cidade->Text(), "Campinas");
    EXPECT_EQ(form->Cidade->KeyValue(), I(10));
    EXPECT_EQ(cities.RecNo(), 1);  // reading the list left its cursor alone
}

TEST_F(DBControlsTest, UnboundLookupComboKeepsTheChosenKey) {
    TDBLookupComboBox escolha(form.get(), "Escolha");
    escolha.SetListSource(&cityDs);
    escolha.SetKeyField("ID");
    escolha.SetListField("NOME");
    showActive(*form);
    escolha.setCurrentIndex(1);
    escolha.activated(1);  // the user picks "Goiânia"
    EXPECT_EQ(escolha.KeyValue(), I(20));
    escolha.RefreshList();  // the list read again keeps the choice
    EXPECT_EQ(escolha.Text(), "Goiânia");
    escolha.SetKeyValue(I(10));
    escolha.RefreshList();
    EXPECT_EQ(escolha.KeyValue(), I(10));
    EXPECT_EQ(clients.FieldByName("CIDADE")->AsInteger(), 20);  // no data field written
}

TEST_F(DBControlsTest, MemoAndDateEditWriteOnExit) {
    showActive(*form);
    form->SetActiveControl(form->Obs);
    form->Obs->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->Obs, " nova");
    form->SetActiveControl(form->Cadastro);
    EXPECT_EQ(field("OBS"), "linha nova");

    form->Cadastro->setDate(QDate(2024, 4, 2));  // as the calendar sets it
    form->SetActiveControl(form->Nome);
    EXPECT_EQ(clients.FieldByName("CADASTRO")->AsDateTime(), base::EncodeDate(2024, 4, 2));
}

}  // namespace
