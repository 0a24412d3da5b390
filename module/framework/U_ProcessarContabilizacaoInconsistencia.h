#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the list of accounting inconsistencies that the
// error dialog shows when the on-line accounting refused a posting (an error text holding
// "CTB_ONLINE"). One instance per such error, released afterwards.
//
// B_Imprime prints the list (A4, "Relação Inconsistências Contabilização", the company and
// period lines, the full error texts) straight to the printer, without a preview.
#include "module/framework/LangDispatcher.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

class TF_ProcessarContabilizacaoInconsistencia : public ui::TForm {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString ClassName() const override { return QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"); }

    // Company and period lines of the printout.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    db::TQuery Q_Inconsistencia;
    db::TDataSource DS_Inconsistencia{&Q_Inconsistencia};

    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_Imprime;
    ui::TSpeedButton* B_Sair;
    ui::TDBGrid* cxGrid1;
    ui::TPopupMenu* PopupMenu3;
    ui::TMenuItem* Sair1;
    TsiLang siLang;
    // The printed list over Q_Inconsistencia; "Empresa:" and "Período:" take sEmpresaContabil
    // and sPeriodoContabil when it prints.
    report::TReport Relatorio;
    report::TRLabel* ppEmpresa;
    report::TRLabel* ppPeriodo;

    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void RelatorioBeforePrint(ui::TObject* Sender);
    void B_ImprimeClick(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void Sair1Click(ui::TObject* Sender);

private:
    void criaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
