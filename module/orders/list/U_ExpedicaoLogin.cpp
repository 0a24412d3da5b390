#include "module/orders/list/U_ExpedicaoLogin.h"

#include "module/framework/U_Login_Confirmacao.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/ExpedicaoSql.h"
#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QStyle>

namespace {
const QString kMsgSenha = QStringLiteral("Senha e usuário não combinam !");
const QString kMsgSemPermissao = QStringLiteral("Usuário sem permissão para Liberar Romaneio");
}  // namespace

TF_ExpedicaoLogin::TF_ExpedicaoLogin(QWidget* owner) : TFilter(owner, QStringLiteral("F_ExpedicaoLogin")) {
    SetCaption(QStringLiteral("Login"));
    resize(360, 200);
    Image1 = new ui::TImage(this, QStringLiteral("Image1"));
    Image1->SetBounds(12, 60, 48, 48);
    Image1->SetPicture(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48).toImage());
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha"));
    Label1->SetBounds(72, 58, 270, 18);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"), QStringLiteral("&Usuário"));
    Label2->SetBounds(72, 86, 60, 18);
    Usuario = new ui::TEdit(this, QStringLiteral("Usuario"));
    Usuario->SetBounds(136, 84, 200, 24);
    Usuario->CharCase = ui::ecUpperCase;
    Label3 = new ui::TLabel(this, QStringLiteral("Label3"), QStringLiteral("&Senha"));
    Label3->SetBounds(72, 120, 60, 18);
    Senha = new ui::TEdit(this, QStringLiteral("Senha"));
    Senha->SetBounds(136, 118, 200, 24);
    Senha->CharCase = ui::ecLowerCase;
    Senha->SetPasswordChar(QLatin1Char('*'));
    Label2->SetFocusControl(Usuario);
    Label3->SetFocusControl(Senha);
    Database_Login.Name = QStringLiteral("Database_Login");
    Database_Login.SetDatabaseName(QStringLiteral("Database_Expedicao"));
    Database_Login.LoginPrompt = false;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    Usuario->OnExit = [this](ui::TObject* s) { UsuarioExit(s); };
    Senha->OnExit = [this](ui::TObject* s) { SenhaExit(s); };
    Senha->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { SenhaKeyDown(s, k, sh); };
    Usuario->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { SenhaKeyDown(s, k, sh); };
    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
}

TF_ExpedicaoLogin::~TF_ExpedicaoLogin() { Desconecta(); }

void TF_ExpedicaoLogin::Desconecta() { DesconectaUsuario(Database_Login); }

void TF_ExpedicaoLogin::FormShow(ui::TObject*) {
    Usuario->SetText(RetornaUsuario());
    Senha->SetFocus();
    Conectou = false;
}

void TF_ExpedicaoLogin::FormClose(ui::TObject*, ui::TCloseAction&) { Desconecta(); }

void TF_ExpedicaoLogin::UsuarioExit(ui::TObject*) { Usuario->SetText(Usuario->Text().toUpper()); }

void TF_ExpedicaoLogin::SenhaExit(ui::TObject*) {
    if (!Senha->Text().isEmpty() && !Conectou && isVisible()) B_OK->Click();
}

void TF_ExpedicaoLogin::SenhaKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_ESCAPE) {
        Key = 0;
        B_Cancela->Click();
    } else if (Key == ui::VK_RETURN && Senha->hasFocus()) {
        Key = 0;
        B_OK->Click();
    }
}

void TF_ExpedicaoLogin::B_OKClick(ui::TObject*) {
    bool conectado = false;
    QString usuario;
    int codigo = 0;
    try {
        conectado = ConectaComoUsuario(Database_Login, Usuario->Text(), Senha->Text());
        if (conectado) {
            db::TQuery q;
            q.DatabaseName = Database_Login.DatabaseName();
            q.SQL.SetText(expedicao::kSqlUsuarioConectado);
            q.Open();
            usuario = q.Fields(0)->AsString();
            codigo = int(q.Fields(1)->AsInteger());
        }
    } catch (const base::Exception&) {
        // The user of the new connection could not be read: the login counts as refused.
        Desconecta();
        conectado = false;
    }
    if (!conectado) {
        Conectou = false;
        Current_User.clear();
        ui::MessageDlg(kMsgSenha, ui::mtError, ui::mbOK);
        Senha->SetFocus();
        return;
    }
    // The user who confirms must hold the permission, not only the one at the keyboard.
    auto q = NovaQuery();
    q->SQL.SetText(expedicao::kSqlLiberaSemSintegra);
    q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);
    q->Open();
    if (q->IsEmpty() || q->Fields(0)->IsNull() || q->Fields(0)->AsInteger() != 1) {
        Desconecta();
        Conectou = false;
        Current_User.clear();
        ui::MessageDlg(kMsgSemPermissao, ui::mtWarning, ui::mbOK);
        Senha->SetFocus();
        return;
    }
    Conectou = true;
    Current_User = usuario;
    Codigo_User = codigo;
    Desconecta();
    if (Modal()) SetModalResult(ui::mrOk);
    else Close();
}

void TF_ExpedicaoLogin::B_CancelaClick(ui::TObject*) {
    Conectou = false;
    Close();
}
