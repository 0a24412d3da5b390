#pragma once
// TF_ExpedicaoLogin ("Login"): the user who allows a load list with unchecked customers to go
// to shipping. The typed user name and password are proved by a real second connection as that
// user (Database_Login), and that user must hold the permission to release such a list;
// Current_User and Codigo_User name that user. The password lives only in the second
// connection's parameters, and only until the dialog closes.
#include "module/framework/C_Filter.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"

class TF_ExpedicaoLogin : public TFilter {
public:
    explicit TF_ExpedicaoLogin(QWidget* owner = nullptr);
    ~TF_ExpedicaoLogin() override;

    QString ClassName() const override { return QStringLiteral("TF_ExpedicaoLogin"); }

    ui::TImage* Image1;
    ui::TLabel* Label1;  // "Digite o nome do usuário e a senha"
    ui::TLabel* Label2;  // "&Usuário"
    ui::TEdit* Usuario;
    ui::TLabel* Label3;  // "&Senha"
    ui::TEdit* Senha;
    db::TDatabase Database_Login;

    bool Conectou = false;
    QString Current_User;
    int Codigo_User = 0;

    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void UsuarioExit(ui::TObject* Sender);
    void SenhaExit(ui::TObject* Sender);
    void SenhaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);

private:
    void Desconecta();
};
