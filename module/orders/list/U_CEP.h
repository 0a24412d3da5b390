#pragma once
// TF_CEP ("Pesquisa CEP"): the postal-code lookup. `Consulta` fetches one CEP from the postal
// service of the ERP's server side (ISDMCep, module/services/ObtemISDMCep.h) and makes sure its
// city and the CEP exist in TORQA_FIN.CIDADE and TORQA_FIN.CEP; `Pesquisa` searches by address,
// district, city and state (modal) and then fetches the chosen CEP.
//
// Consulta never raises: 0 found (the first record in Dados, synchronised), -1 not found (also a
// CEP that is not 8 digits once the hyphen is gone: nothing is asked), 9 any error (service,
// connection, time-out, a record that fails the checks of CepRegras.h, the database); after 9
// Dados is empty and nothing was written. The city and the CEP are written together or not at
// all.
//
//   Services/CepTimeoutMs  how long a call may take, in milliseconds (default 15000)
//
// RegistraConsultaCEP makes this the lookup the registry dialog gets (ConsultaCEP.h).
#include "module/framework/C_Global_Form5.h"
#include "module/framework/NumEdit.h"
#include "module/orders/list/CepRegras.h"
#include "platform/base/Settings.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/soap/Call.h"
#include "platform/ui/Menus.h"

#include <memory>

namespace ui {
class TDBGrid;
}

class TF_CEP : public TF_Global_Form5 {
public:
    explicit TF_CEP(QWidget* owner = nullptr);
    ~TF_CEP() override;

    QString ClassName() const override { return QStringLiteral("TF_CEP"); }

    TDadosCEP Dados;

    ui::TLabel* Label1;  // "Endereço"
    ui::TEdit* edtEnd;
    ui::TLabel* Label2;  // "Bairro"
    ui::TEdit* edtBairro;
    ui::TLabel* Label3;  // "Município"
    ui::TEdit* edtMunic;
    ui::TLabel* Label4;  // "UF"
    ui::TEdit* edtUf;
    ui::TLabel* Label5;  // "Limitar ao máximo"
    TNumEdit* spnLimite;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Pesquisar1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;
    ui::TDBGrid* cxGrid1;

    // The results of a search: Cep (20), Endereco, Bairro, Municipio (100 each), Uf (20).
    std::unique_ptr<db::TDataSet> CDS;
    db::TDataSource DS_CDS;
    db::TQuery Q_Cidade;
    db::TQuery Q_CEP;

    // The service's invoker: time-outs, limits, a test transport. The address is the setting's.
    soap::Endpoint HTTPRIO;

    int Consulta(const QString& pCEP);
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

    void B_LocalizaClick(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void cxGrid1DBTableView1DblClick(ui::TObject* Sender);
    void Pesquisar1Click(ui::TObject* Sender);
    void OK1Click(ui::TObject* Sender);
    void Cancela1Click(ui::TObject* Sender);

private:
    QString pInfo();
    void RecriaCDS();
};

// The registry dialog's postal-code lookup becomes a TF_CEP (called once as the module loads).
void RegistraConsultaCEP();
