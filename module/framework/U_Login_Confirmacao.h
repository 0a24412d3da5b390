#pragma once
// TF_Login_Confirmacao ("Login"): a second person's consent. A user types a database user name
// and password, and the dialog proves them by opening a real second connection as that user
// (Database_Login), which the database checks against its users. `conectou` tells the caller
// whether it was accepted and `current_user` who it was; permiteClienteDevRomaneio reads that
// user's permission.
//
// The typed password lives only in the second connection's parameters, and only until the
// dialog closes.
#include "module/framework/C_Filter.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

// Opens `login` as `usuario`/`senha` on the module's server (the shared connection's parameters
// with the typed user and password). True when the database accepted them; on any failure (a
// wrong password, a locked account, an unreachable server) `login` is closed, its password
// cleared, and false returned. The dialogs that prove a typed login use it.
bool ConectaComoUsuario(db::TDatabase& login, const QString& usuario, const QString& senha);

// Closes `login` and clears the password it holds.
void DesconectaUsuario(db::TDatabase& login);

class TF_Login_Confirmacao : public TFilter {
public:
    explicit TF_Login_Confirmacao(QWidget* owner = nullptr);
    ~TF_Login_Confirmacao() override;

    QString ClassName() const override { return QStringLiteral("TF_Login_Confirmacao"); }

    ui::TImage* Image1;
    ui::TLabel* Label1;  // "Digite o nome do usuário e a senha"
    ui::TLabel* Label2;  // "Usuário"
    ui::TEdit* Usuario;
    ui::TLabel* Label3;  // "Senha"
    ui::TEdit* Senha;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Ok1;      // Enter, no action
    ui::TMenuItem* Cancel1;  // Esc
    db::TQuery Query1;
    db::TDatabase Database_Login;

    bool conectou = false;
    QString current_user;
    int codigo_user = 0;

    void FormActivate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
    void UsuarioExit(ui::TObject* Sender);
    void UsuarioKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void SenhaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void BitBtn2Click(ui::TObject* Sender);

    // The staff permission PERMITE_CLIENTE_DEV_ROMANEIO of the confirmed user: True exactly
    // when it is 1; False when nobody was confirmed or the user has no staff row.
    bool permiteClienteDevRomaneio();

private:
    void Desconecta();
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;
