// Screens built on the module's bases the way its own screens are, for the drive scripts in
// this folder. They go into a test copy of the module (DriveScreensModule.so, the module's
// exports plus these two), loaded by erp-host drive with --module, and work on the tables of
// drive_schema.sql:
//
//   Ex_F_ClientesTeste   the browse grid of TORQA_VEN.CLIENTE_TESTE (filter, lookup, export),
//                        whose buttons open the record editor F_ClienteTeste; a save writes
//                        the client and, in the same transaction, a movement row that a
//                        trigger may refuse
//   Ex_F_ControlesTeste  one control of each kind, each exit and click written to a label, a
//                        question and the login confirmation
#include "module/framework/C_DetailGrid5.h"
#include "module/framework/C_EntryGrid5.h"
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/C_Single_Form5.h"
#include "module/framework/NumEdit.h"
#include "module/framework/U_Login_Confirmacao.h"
#include "module/framework/U_TORQA_Exportacao.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

#include <memory>

// C linkage keeps the name unmangled, so a script's open finds the export by the name written
// here. Default visibility leaves it in the library's symbol table even where the build hides
// symbols.
#define DRIVE_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// Record editor without data of its own: its controls are bound to the data source of the browse
// screen, so what is typed here shows in the grid behind it before anything is saved.
class TF_ClienteTeste : public TF_DetailGrid5 {
public:
    // The controls keep the address of ds, so the data source has to outlive the editor.
    TF_ClienteTeste(QWidget* owner, db::TDataSource& ds) : TF_DetailGrid5(owner, QStringLiteral("F_ClienteTeste")) {
        SetCaption(QStringLiteral("Cliente"));
        resize(520, 300);
        auto* rotuloNome = new ui::TLabel(this, QStringLiteral("Label_Nome"), QStringLiteral("&Nome"));
        rotuloNome->SetBounds(10, 64, 60, 20);
        Nome = new ui::TDBEdit(this, QStringLiteral("Nome"));
        Nome->SetBounds(80, 60, 240, 24);
        Nome->SetDataSource(&ds);
        Nome->SetDataField(QStringLiteral("NOME"));
        rotuloNome->SetFocusControl(Nome);
        Valor = new ui::TDBEdit(this, QStringLiteral("Valor"));
        Valor->SetBounds(80, 90, 100, 24);
        Valor->SetDataSource(&ds);
        Valor->SetDataField(QStringLiteral("VALOR"));
        Ativo = new ui::TDBCheckBox(this, QStringLiteral("Ativo"), QStringLiteral("Ativo"));
        Ativo->SetBounds(200, 90, 100, 24);
        Ativo->SetDataSource(&ds);
        Ativo->SetDataField(QStringLiteral("ATIVO"));
        // The text the box exchanges with the field: a ticked box stands for 1, an unticked one
        // for 0, and a dump prints the same digits.
        Ativo->ValueChecked = QStringLiteral("1");
        Ativo->ValueUnchecked = QStringLiteral("0");
        Obs = new ui::TDBMemo(this, QStringLiteral("Obs"));
        Obs->SetBounds(80, 120, 240, 60);
        Obs->SetDataSource(&ds);
        Obs->SetDataField(QStringLiteral("OBS"));
        FirstTabField = Nome;
        // The movement of the saved value, in the save's transaction (a trigger may refuse it).
        OnCommit = [this](int operacao) {
            // Operation codes other than 0 write no movement. The null test comes before MainTable
            // is used for the name below.
            if (operacao != 0 || !MainTable) return;
            db::TQuery q;
            q.DatabaseName = kDataBase;
            // The ID of a new client is drawn inside the INSERT of the browse screen, so the saved
            // row is looked up by name to get it. The client must already be written at this
            // point, and names must be unique, as two clients of one name would give two
            // movements.
            q.SQL.Add(QStringLiteral("INSERT INTO TORQA_VEN.CLIENTE_TESTE_MOV (ID_CLIENTE, VALOR) "
                                     "SELECT ID, VALOR FROM TORQA_VEN.CLIENTE_TESTE WHERE NOME = :NOME"));
            // The name comes from the dataset as edited: a client renamed to Mercado Norte Ltda
            // and set to 500 is found under the new name and gets a movement of 500.
            q.ParamByName(QStringLiteral("NOME"))->SetAsString(MainTable->FieldByName(QStringLiteral("NOME"))->AsString());
            // Nothing is caught here, so an error raised by the insertion goes on to whoever
            // called OnCommit.
            q.ExecSQL();
        };
    }
    QString ClassName() const override { return QStringLiteral("TF_ClienteTeste"); }

    ui::TDBEdit* Nome;
    ui::TDBEdit* Valor;
    ui::TDBCheckBox* Ativo;
    ui::TDBMemo* Obs;
};

// Browse screen that owns the editor. Both work on MainTable, whose pending changes reach the
// database through the three statements of UPD_MainTable.
class TF_ClientesTeste : public TF_EntryGrid5 {
public:
    TF_ClientesTeste() : TF_EntryGrid5(nullptr, QStringLiteral("F_ClientesTeste")) {
        SetCaption(QStringLiteral("Clientes"));
        resize(720, 420);
        DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(10, 60, 680, 300);
        DBGrid1->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        DBGrid1->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 240);
        ui::TColumn* valor = DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
        valor->DisplayFormat = QStringLiteral(",0.00");
        // The footer adds up the rows as the dataset holds them, unsaved edits included: 10, 25
        // and 30 give 65,00.
        valor->Summary = ui::skSum;
        valor->SummaryFormat = QStringLiteral(",0.00");
        ui::TColumn* ativo = DBGrid1->AddColumn(QStringLiteral("ATIVO"), QStringLiteral("Ativo"), 60);
        // This also lets a script use the check command on the column, which is refused for a
        // column without it, such as NOME.
        ativo->CheckBox = true;
        // The formats and flags were set on columns already added, so the grid is told to lay
        // itself out again.
        DBGrid1->LayoutChanged();
        DBGrid1->SetDataSource(&DS_MainTable);
        DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
        Grid = DBGrid1;

        // The two markers are plain SQL comments, so the statement runs as it stands. Ordering by
        // ID keeps the row numbers used in scripts stable. OBS is read for the editor's memo
        // though the grid has no column for it.
        MainTable.SQL.Assign({QStringLiteral("SELECT ID, NOME, VALOR, ATIVO, OBS FROM TORQA_VEN.CLIENTE_TESTE"),
                              QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                              QStringLiteral("ORDER BY \"ID\"")});
        // The ID comes from the sequence and not from the dataset. NVL turns the null of a check
        // box nobody touched into 0.
        UPD_MainTable.InsertSQL.Add(QStringLiteral(
            "INSERT INTO TORQA_VEN.CLIENTE_TESTE (ID, NOME, VALOR, ATIVO, OBS) "
            "VALUES (TORQA_VEN.SQ_CLIENTE_TESTE.NEXTVAL, :NOME, :VALOR, NVL(:ATIVO, 0), :OBS)"));
        // OLD_ID carries the ID the row had when it was read, and the row is matched by that
        // alone.
        UPD_MainTable.ModifySQL.Add(QStringLiteral(
            "UPDATE TORQA_VEN.CLIENTE_TESTE SET NOME = :NOME, VALOR = :VALOR, ATIVO = :ATIVO, OBS = :OBS WHERE ID = :OLD_ID"));
        UPD_MainTable.DeleteSQL.Add(QStringLiteral("DELETE FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = :OLD_ID"));
        // The grid's check boxes post at once: the row goes to the database then.
        MainTable.AfterPost = [this](db::TDataSet* ds) {
            // While the editor is open the post is left to its own save, which also writes the
            // movement; applying it here would send the client to the database before the user has
            // confirmed. The second test skips a post that changed nothing.
            if (!Editor->isVisible() && MainTable.UpdatesPending()) {
                // The order matters: the pending row is written first and then dropped from the
                // cache as done.
                MainTable.ApplyUpdates();
                MainTable.CommitUpdates();
            }
            // Assigning AfterPost replaces the handler, so the base's method is called by hand.
            MainTableAfterPost(ds);
        };

        Editor = std::make_unique<TF_ClienteTeste>(this, DS_MainTable);
        B_Novo->OnClick = [this](ui::TObject*) { Editor->NovoRegistro(MainTable); };
        // The base's click runs first, since setting OnClick takes its place, and then the editor
        // opens on the current row. Deletion below follows the same order.
        B_Altera->OnClick = [this](ui::TObject* s) {
            B_AlteraClick(s);
            Editor->AlteraRegistro(MainTable);
        };
        B_Exclui->OnClick = [this](ui::TObject* s) {
            B_ExcluiClick(s);
            Editor->ExcluiRegistro(MainTable, true, 0);
        };
        B_Exportar = CriaBotao(ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                               QStringLiteral("Exportar dados do grid"));
        // The export asks for a file name, so a script has to give its file answer before this
        // click.
        B_Exportar->OnClick = [this](ui::TObject*) { ExportaGridExcel(DBGrid1, this); };
        B_Pesquisa_Principal->Show();
        B_Pesquisa_Principal->OnClick = [this](ui::TObject*) {
            const base::Variant id = F_PesquisaGlobal5->Open(
                QStringLiteral("SELECT ID, NOME FROM TORQA_VEN.CLIENTE_TESTE"), 1, 2, 1, pgWordSearch, QStringLiteral("ID"));
            // A null result leaves the current row where it was; an ID of 3 moves the grid to
            // client 3.
            if (!id.isNull()) MainTable.Locate(QStringLiteral("ID"), {id});
        };
    }
    QString ClassName() const override { return QStringLiteral("TF_ClientesTeste"); }

    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* B_Exportar;
    // Members are destroyed before the base parts of the form, so the editor goes before the data
    // source it is bound to.
    std::unique_ptr<TF_ClienteTeste> Editor;
};

// The handlers below report to one label, Resultado, so a script can check by its text which event
// ran last and with what value.
class TF_ControlesTeste : public TF_Single_Form5 {
public:
    TF_ControlesTeste() : TF_Single_Form5(nullptr, QStringLiteral("F_ControlesTeste")) {
        SetCaption(QStringLiteral("Controles"));
        resize(560, 420);
        Paginas = new ui::TPageControl(this, QStringLiteral("Paginas"));
        Paginas->SetBounds(10, 60, 540, 300);
        Geral = new ui::TTabSheet(Paginas, QStringLiteral("Geral"), QStringLiteral("&Geral"));
        Outros = new ui::TTabSheet(Paginas, QStringLiteral("Outros"), QStringLiteral("&Outros"));
        Texto = new ui::TEdit(Geral, QStringLiteral("Texto"));
        Texto->SetBounds(10, 10, 200, 24);
        Texto->CharCase = ui::ecUpperCase;
        Quantidade = new TNumEdit(Geral, QStringLiteral("Quantidade"));
        Quantidade->SetBounds(220, 10, 100, 24);
        Nota = new ui::TMemo(Geral, QStringLiteral("Nota"));
        Nota->SetBounds(10, 40, 200, 60);
        // A closed list: a script that sets a text outside the three items below is refused.
        Tipo = new ui::TComboBox(Geral, QStringLiteral("Tipo"), ui::csDropDownList);
        Tipo->SetBounds(10, 110, 200, 24);
        Tipo->SetItems({QStringLiteral("Varejo"), QStringLiteral("Atacado"), QStringLiteral("Exportação")});
        Urgente = new ui::TCheckBox(Geral, QStringLiteral("Urgente"), QStringLiteral("&Urgente"));
        Urgente->SetBounds(220, 110, 120, 24);
        Entrega = new ui::TDateEdit(Geral, QStringLiteral("Entrega"));
        Entrega->SetBounds(10, 140, 120, 24);
        Frete = new ui::TRadioGroup(Geral, QStringLiteral("Frete"), QStringLiteral("Frete"));
        Frete->SetBounds(220, 140, 200, 90);
        Frete->SetItems({QStringLiteral("CIF"), QStringLiteral("FOB"), QStringLiteral("Sem frete")});
        // Chosen before OnClick is assigned, so the label is still empty when the screen opens. It
        // also gives the handler of Frete a valid index to read the item with.
        Frete->SetItemIndex(0);
        Observacao = new ui::TEdit(Outros, QStringLiteral("Observacao"));
        Observacao->SetBounds(10, 10, 200, 24);
        Resultado = new ui::TLabel(this, QStringLiteral("Resultado"));
        Resultado->SetBounds(10, 370, 540, 20);
        B_Pergunta = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Pergunta"), QStringLiteral("&Pergunta"));
        B_Inativo = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Inativo"), QStringLiteral("&Inativo"));
        B_Inativo->SetEnabled(false);
        B_Login = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Login"), QStringLiteral("&Login"));
        // The form gets the keys before the focused control does, so F5 and Ctrl+N are noticed
        // wherever the focus is.
        KeyPreview = true;

        // Copied into the handlers below. It holds the form's pointer, which stays valid because
        // the handlers belong to the form and its controls.
        const auto anota = [this](const QString& texto) { Resultado->SetCaption(texto); };
        Texto->OnExit = [this, anota](ui::TObject*) { anota(QStringLiteral("saiu de Texto: ") + Texto->Text()); };
        Texto->OnKeyDown = [anota](ui::TObject*, ui::Word& key, ui::TShiftState shift) {
            if (key == ui::VK_F3 && shift == 0) anota(QStringLiteral("F3 em Texto"));
        };
        Quantidade->OnExit = [this, anota](ui::TObject*) {
            // Zero passes. A negative value throws before anota runs, so the label keeps its
            // former text.
            if (Quantidade->Value() < 0) throw base::Exception(QStringLiteral("Quantidade não pode ser negativa."));
            anota(QStringLiteral("quantidade %1").arg(Quantidade->Value()));
        };
        Nota->OnExit = [this, anota](ui::TObject*) { anota(QStringLiteral("nota: ") + Nota->Text()); };
        Tipo->OnChange = [this, anota](ui::TObject*) { anota(QStringLiteral("tipo: ") + Tipo->Text()); };
        Urgente->OnClick = [this, anota](ui::TObject*) { anota(Urgente->Checked() ? QStringLiteral("urgente") : QStringLiteral("normal")); };
        Entrega->OnChange = [this, anota](ui::TObject*) { anota(QStringLiteral("entrega: ") + Entrega->Text()); };
        Frete->OnClick = [this, anota](ui::TObject*) { anota(QStringLiteral("frete: ") + Frete->Items().at(Frete->ItemIndex())); };
        Paginas->OnChange = [this, anota](ui::TObject*) { anota(QStringLiteral("página: ") + Paginas->ActivePage()->Caption()); };
        OnKeyDown = [anota](ui::TObject*, ui::Word& key, ui::TShiftState shift) {
            if (key == ui::VK_F5 && shift == 0) anota(QStringLiteral("F5"));
            // Letter keys arrive as the code of the capital. The shift state is compared as a
            // whole, so Ctrl+Shift+N does not count.
            if (key == 'N' && shift == ui::ssCtrl) anota(QStringLiteral("Ctrl+N"));
        };
        B_Pergunta->OnClick = [anota](ui::TObject*) {
            // An answer other than Yes, including a dialog closed without a choice, is reported as
            // not sent.
            const int r = ui::MessageDlg(QStringLiteral("Confirma o envio?"), ui::mtConfirmation, ui::mbYesNo);
            anota(r == ui::mrYes ? QStringLiteral("enviado") : QStringLiteral("não enviado"));
        };
        // A second person's consent, as the screens ask it.
        B_Login->OnClick = [this, anota](ui::TObject*) {
            // The dialog lives on the stack, so its result is read before the handler ends; the
            // user's name is used when conectou is true.
            TF_Login_Confirmacao login(this);
            login.ShowModal();
            anota(login.conectou ? QStringLiteral("confirmado: ") + login.current_user : QStringLiteral("não confirmado"));
        };
    }
    QString ClassName() const override { return QStringLiteral("TF_ControlesTeste"); }

    ui::TPageControl* Paginas;
    ui::TTabSheet* Geral;
    ui::TTabSheet* Outros;
    ui::TEdit* Texto;
    TNumEdit* Quantidade;
    ui::TMemo* Nota;
    ui::TComboBox* Tipo;
    ui::TCheckBox* Urgente;
    ui::TDateEdit* Entrega;
    ui::TRadioGroup* Frete;
    ui::TEdit* Observacao;
    ui::TLabel* Resultado;
    ui::TSpeedButton* B_Pergunta;
    ui::TSpeedButton* B_Inativo;
    ui::TSpeedButton* B_Login;
};

// Opens a screen in either mode. A modal one is deleted on return, while the other is left alive,
// since deleting it here would close it as soon as it is shown.
template <class Screen>
void abre(bool modal) {
    Screen* screen = ui::Application()->CreateForm<Screen>();
    if (modal) {
        // Ownership is taken before the dialog runs, so the form is freed even if ShowModal
        // throws.
        std::unique_ptr<Screen> owned(screen);
        screen->ShowModal();
    } else {
        screen->Show();
    }
}

}  // namespace

DRIVE_TEST_EXPORT void Ex_F_ClientesTeste(void* /*reserved*/, bool Modal) { abre<TF_ClientesTeste>(Modal); }
DRIVE_TEST_EXPORT void Ex_F_ControlesTeste(void* /*reserved*/, bool Modal) { abre<TF_ControlesTeste>(Modal); }

// The registry dialog as a screen of its own (nothing in the module opens it): the company 1
// and the CNPJ of the drive's customer; the postal-code lookup answers every CEP with one record.
#include "module/orders/list/U_SEFAZ.h"

namespace {

// Stands in for the postal-code service, so the drive needs no network and gets the same address
// on every run.
class TCepTeste : public IConsultaCEP {
public:
    int Consulta(const QString& pCEP) override {
        // The number asked for is echoed in the record, so a script can tell which CEP was looked
        // up although the rest is constant.
        dados_ = TDadosCEP{1, QStringLiteral("3550308"), pCEP, QStringLiteral("Praça da Sé"), QStringLiteral("SP"),
                           QStringLiteral("São Paulo"), QStringLiteral("Sé")};
        return cep::kEncontrado;
    }
    // The reference points into this object: the next Consulta overwrites what it shows.
    const TDadosCEP& Dados() const override { return dados_; }

private:
    TDadosCEP dados_;
};

}  // namespace

DRIVE_TEST_EXPORT void Ex_F_ConsultaNovoCnpjTeste(void* /*reserved*/, bool /*Modal*/) {
    DefineFabricaConsultaCEP([] { return std::make_unique<TCepTeste>(); });
    std::unique_ptr<TF_SEFAZ> sefaz(ui::Application()->CreateForm<TF_SEFAZ>());
    sefaz->ConsultaNovoCNPJ(1, QStringLiteral("12345678000195"));
}

// The postal-code search as its own screen (nothing in the module opens it): Pesquisa, then a
// message with its result and the data of the CEP looked up.
#include "module/orders/list/U_CEP.h"

DRIVE_TEST_EXPORT void Ex_F_CEPTeste(void* /*reserved*/, bool /*Modal*/) {
    std::unique_ptr<TF_CEP> cep(ui::Application()->CreateForm<TF_CEP>());
    const int resultado = cep->Pesquisa();
    // A reference into the form, valid here because cep lives until the end of the function.
    const TDadosCEP& d = cep->Dados;
    // The four texts are filled in by one call, so a percent sign inside an address is not taken
    // for a placeholder.
    ui::ShowMessage(QStringLiteral("Pesquisa CEP: %1 %2 %3 %4-%5").arg(resultado).arg(d.CEP, d.Endereco, d.Municipio, d.UF));
}
