#include "module/frame/ModuleFrame.h"

#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/editor/RefaturamentoTela.h"
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito.h"
#include "module/framework/C_PesquisaGlobal.h"
#include "module/framework/C_PesquisaGlobal2.h"
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/C_PesquisaGlobalXE.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_Erro.h"
#include "module/framework/U_TORQA.h"
#include "module/printing/PrintExports.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <memory>

#include "WSCTeRegister.h"
#include "WSCargasRegister.h"
#include "WSMDFeRegister.h"
#include "WSNFeRegister.h"
#include "ZavirodIrarServices1Register.h"
#include "module/services/CartaoCheckout.h"
#include "module/services/SoapServices.h"
#include "module/orders/list/U_CEP.h"
#include "platform/hostforms/Contract.h"

namespace frame {

namespace {

bool loaded = false;
bool handlerInstalled = false;
QString loadFailure;

const TsiTexts kRelogioDivergente{
    QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
    QStringLiteral("La fecha/hora del servidor es muy diferente de la del computador local."),
    QStringLiteral("The server's date/time is very different from the local computer's.")};

// The registrations of the units linked into the library (their tables are constant; this
// only indexes them).
void RegisterUnits() {
    // in the order loads, NF-e, CT-e, MDF-e, invoice-care
    cargo::loads::RegisterWSCargas();
    cargo::nfe::RegisterWSNFe();
    cargo::cte::RegisterWSCTe();
    cargo::mdfe::RegisterWSMDFe();
    cargo::invoicecare::RegisterZavirodIrarServices1();
    services::UsaCieloCheckout();
    services::RegisterSoapServices();
    RegistraConsultaCEP();
    RegistraFormulariosSolicitacaoCredito();
    RegistraFormulariosRefaturamento();
}

void FreeModuleObjects() {
    RetiraFormulariosSolicitacaoCredito();
    RetiraFormulariosRefaturamento();
    // A non-modal order list still open goes first: its code and its queries' database
    // go with the library.
    delete F_DigitacaoPedido;
    // the lookups, the error form and the data module, in that order
    delete F_PesquisaGlobal;
    delete F_PesquisaGlobal2;
    delete F_PesquisaGlobal5;
    delete F_PesquisaGlobalXE;
    delete F_Erro;
    delete DataModule_Library;
}

void DoLoad() {
    CheckHostContract();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw base::Exception(QStringLiteral("O módulo M51730_QX27064 precisa de uma QApplication criada pelo programa "
                                             "antes de ser carregado."));
    RegisterUnits();
    try {
        ui::Application()->CreateForm<TF_PesquisaGlobal>();
        ui::Application()->CreateForm<TF_PesquisaGlobal2>();
        ui::Application()->CreateForm<TF_PesquisaGlobal5>();
        ui::Application()->CreateForm<TF_PesquisaGlobalXE>();
        ui::Application()->CreateForm<TF_Erro>();
        new TDataModule_Library(QCoreApplication::instance());
        // Forms created before the data module take up its language now.
        F_Erro->siLang.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);
    } catch (...) {
        FreeModuleObjects();
        throw;
    }
    base::DefaultFormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
}

}  // namespace

void Load() noexcept {
    if (loaded) return;
    loadFailure.clear();
    try {
        DoLoad();
        loaded = true;
    } catch (const std::exception& e) {
        // Kept for the host's next call: nothing may leave a library's load.
        loadFailure = QString::fromUtf8(e.what());
        if (loadFailure.isEmpty()) loadFailure = QStringLiteral("falha desconhecida");
    }
}

bool Loaded() { return loaded; }

void CheckHostContract() {
    hostforms::CheckContractVersions(hostforms::HostContractVersion(), hostforms::kContractVersion);
}

void EnsureLoaded() {
    if (!loaded) Load();
    if (!loaded)
        throw base::Exception(QStringLiteral("O módulo M51730_QX27064 não foi inicializado: ") + loadFailure);
}

int LanguageFromParameter(const QString& value) {
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    if (!ok || language < 1 || language > TsiLangDispatcher::NumLanguages) return 1;
    return language;
}

bool ClocksDiffer(base::TDateTime server, base::TDateTime local) {
    constexpr long long kLimitMs = 3LL * 60 * 60 * 1000;  // 0.125 day
    const long long diffMs = std::llround((server - local) * 86400000.0);
    return diffMs > kLimitMs || diffMs < -kLimitMs;
}

void DBSync(ora::Session* handle) {
    EnsureLoaded();
    ui::Application()->OnException = [](ui::TObject* sender, const base::Exception& e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
        else
            ui::Application()->ShowException(e);
    };
    handlerInstalled = true;

    db::TDatabase& database = DataModule_Library->Database1;
    database.Close();
    database.SetHandle(handle);
    const QString parametros = LeParametrosSessao();
    database.SetHandle(nullptr);
    database.Params.SetText(parametros);
    database.SetHandle(handle);

    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(
        LanguageFromParameter(database.Params.Values(QStringLiteral("LANGUAGE"))));
}

void Ex_F_DigitacaoPedido(bool modal) {
    EnsureLoaded();
    F_DigitacaoPedido = ui::Application()->CreateForm<TF_DigitacaoPedido>();
    if (!modal) {
        F_DigitacaoPedido->Show();
        return;
    }
    // The modal list lives for this call only, whatever happens in it.
    std::unique_ptr<TF_DigitacaoPedido> form(F_DigitacaoPedido);
    if (ClocksDiffer(DataHoraServidor(), base::Clock::Now())) {
        ui::MessageDlg(DataModule_Library->siLangDispatcher_Main->Text(kRelogioDivergente), ui::mtWarning, ui::mbOK);
        return;
    }
    form->ShowModal();
}

void LibExit() {
    if (handlerInstalled) {
        // The handler's code goes with the library.
        ui::Application()->OnException = nullptr;
        handlerInstalled = false;
    }
    FreeModuleObjects();
    loaded = false;
}

void PrintExport(const char* exportName, void* formVariable) {
    CheckHostContract();
    if (printing::PrintRoutine routine = printing::FindPrintRoutine(exportName)) {
        routine(formVariable);
        return;
    }
    throw base::Exception(QStringLiteral("A impressão \"%1\" não está disponível nesta versão do módulo M51730_QX27064.")
                              .arg(QString::fromLatin1(exportName)));
}

}  // namespace frame
