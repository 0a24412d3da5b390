#include "module/framework/U_Login_Confirmacao.h"

#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_TORQA.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QStyle>

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

namespace {
const QString kServerName = QStringLiteral("SERVER NAME");
const QString kUserName = QStringLiteral("USER NAME");
const QString kPassword = QStringLiteral("PASSWORD");
}  // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(QWidget* owner) : TFilter(owner, QStringLiteral("F_Login_Confirmacao")) {
    SetCaption(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(360, 200);

    Image1 = new ui::TImage(this, QStringLiteral("Image1"));
    Image1->SetBounds(12, 60, 48, 48);
    Image1->SetPicture(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48).toImage());
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha"));
    Label1->SetBounds(72, 58, 270, 18);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"), QStringLiteral("Usuário"));
    Label2->SetBounds(72, 86, 60, 18);
    Usuario = new ui::TEdit(this, QStringLiteral("Usuario"));
    Usuario->SetBounds(136, 84, 200, 24);
    Usuario->CharCase = ui::ecUpperCase;
    Label3 = new ui::TLabel(this, QStringLiteral("Label3"), QStringLiteral("Senha"));
    Label3->SetBounds(72, 120, 60, 18);
    Senha = new ui::TEdit(this, QStringLiteral("Senha"));
    Senha->SetBounds(136, 118, 200, 24);
    Senha->CharCase = ui::ecLowerCase;
    Senha->SetPasswordChar(QLatin1Char('*'));
    Label2->SetFocusControl(Usuario);
    Label3->SetFocusControl(Senha);

    // The menu's Enter does nothing; it stays off the edits, where Enter in the password
    // confirms.
    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Ok1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Ok1"), QStringLiteral("Ok"), ui::ShortCut(ui::VK_RETURN));
    Cancel1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancel1"), QStringLiteral("Cancel"), ui::ShortCut(ui::VK_ESCAPE));
    Image1->PopupMenu = PopupMenu1;

    Query1.Name = QStringLiteral("Query1");
    Query1.DatabaseName = kDataBase;
    Query1.SQL.Add(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
    Database_Login.Name = QStringLiteral("Database_Login");
    Database_Login.SetDatabaseName(QStringLiteral("Database_Senha"));
    Database_Login.LoginPrompt = false;

    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    Usuario->OnExit = [this](ui::TObject* s) { UsuarioExit(s); };
    Usuario->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { UsuarioKeyDown(s, k, sh); };
    Senha->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { SenhaKeyDown(s, k, sh); };
    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    Cancel1->OnClick = [this](ui::TObject* s) { BitBtn2Click(s); };

    if (!F_Login_Confirmacao) F_Login_Confirmacao = this;
}

TF_Login_Confirmacao::~TF_Login_Confirmacao() {
    Desconecta();
    if (F_Login_Confirmacao == this) F_Login_Confirmacao = nullptr;
}

void DesconectaUsuario(db::TDatabase& login) {
    login.Close();
    login.Params.SetValues(kPassword, QString());
}

bool ConectaComoUsuario(db::TDatabase& login, const QString& usuario, const QString& senha) {
    try {
        DesconectaUsuario(login);
        db::TDatabase& compartilhado = DataModule_Library->Database1;
        login.Params.Assign(compartilhado.Params.Lines());
        login.Params.SetValues(kServerName, compartilhado.Params.Values(kServerName));
        login.Params.SetValues(kUserName, usuario);
        login.Params.SetValues(kPassword, senha);
        login.Open();
        if (login.Connected()) return true;
    } catch (const base::Exception&) {
        // A wrong password, a locked account and an unreachable server all read the same to
        // the user.
    }
    // The password does not stay behind.
    DesconectaUsuario(login);
    return false;
}

void TF_Login_Confirmacao::Desconecta() { DesconectaUsuario(Database_Login); }

void TF_Login_Confirmacao::FormActivate(ui::TObject*) { Usuario->SetText(RetornaUsuario()); }

void TF_Login_Confirmacao::FormShow(ui::TObject*) { Query1.Open(); }

void TF_Login_Confirmacao::FormClose(ui::TObject*, ui::TCloseAction&) { Desconecta(); }

void TF_Login_Confirmacao::FormKeyPress(ui::TObject*, ui::TKeyChar&) {}

void TF_Login_Confirmacao::UsuarioExit(ui::TObject*) { Usuario->SetText(Usuario->Text().toUpper()); }

void TF_Login_Confirmacao::UsuarioKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_ESCAPE) {
        Key = 0;
        B_Cancela->Click();
    }
}

void TF_Login_Confirmacao::SenhaKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_ESCAPE) {
        Key = 0;
        B_Cancela->Click();
    } else if (Key == ui::VK_RETURN) {
        Key = 0;
        B_OK->Click();
    }
}

void TF_Login_Confirmacao::B_OKClick(ui::TObject*) {
    bool conectado = false;
    try {
        if (!Query1.Active()) Query1.Open();
        conectado = ConectaComoUsuario(Database_Login, Usuario->Text(), Senha->Text());
    } catch (const base::Exception&) {
        conectado = false;
    }
    if (conectado) {
        current_user = Usuario->Text();
        conectou = true;
        if (Modal()) SetModalResult(ui::mrOk);
        else Close();
        return;
    }
    conectou = false;
    ui::MessageDlg(QStringLiteral("Senha e usuário não combinam !"), ui::mtError, ui::mbOK);
    Senha->SetFocus();
}

void TF_Login_Confirmacao::B_CancelaClick(ui::TObject*) {
    conectou = false;
    Close();
}

void TF_Login_Confirmacao::BitBtn2Click(ui::TObject* Sender) { B_CancelaClick(Sender); }

bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
    if (!conectou || current_user.isEmpty()) return false;
    auto q = NovaQuery();
    q->SQL.Assign({QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO"), QStringLiteral("  FROM TORQA_RH.FUNCIONARIO"),
                  QStringLiteral(" WHERE USERNAME = :USUARIO")});
    q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(current_user);
    q->Open();
    return !q->IsEmpty() && !q->Fields(0)->IsNull() && q->Fields(0)->AsInteger() == 1;
}
