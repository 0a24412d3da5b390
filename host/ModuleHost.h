#pragma once
// How erp-host loads the module M51730_QX27064 and hands it its session, for every command
// that calls the module (session, orders, screenshot, exports, print).
//
// Typical use (a command that prints, say):
//
//     host::ModuleSessionOptions options;
//     options.db = file;                        // plus user/password/company/params as given
//     host::ModuleSession ms = host::openModuleSession(options, settings);
//     // ms.session: the host's connection, after the ERP client's connect steps
//     // ms.module: loaded, DBSync done on ms.session
//     ms.module->print("ex_impressao_guia_transito_tirelo", &formVariable);
//     ms.module->LibExit();                     // or let ~ModuleSession do it
//
// Process rules:
//  - Create the QApplication before loading: the module builds forms at load.
//  - The program exports its own symbols (CMake ENABLE_EXPORTS), so the module's copy of
//    the platform binds to the program's: one server registry and PL/SQL runner, one
//    application object, one set of dialog/modal/clipboard services, one clock. Tests and
//    tools that load the module need the same.
//  - The library is never unloaded (dlclose is not called): its forms, meta-objects and
//    handlers must not outlive its code. Loading it again in the same process gives the same
//    copy; its entry points redo their load-time work after a LibExit.
#include "platform/base/Settings.h"
#include "platform/db/engine/Session.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <memory>

namespace host {

// The file name of the module library.
QString moduleFileName();  // "M51730_QX27064.so"

// Where the module is taken from: `explicitPath` when given, else $ERP_MODULE_PATH, else the
// folder of the running program, else the build tree's copy.
QString findModulePath(const QString& explicitPath = QString());

// The entry points of the contract, as the host calls them.
const QStringList& sessionExportNames();  // DBSync, Ex_F_DigitacaoPedido, LibExit
const QStringList& printExportNames();    // the 38 print exports
QStringList allExportNames();

class ModuleLibrary {
public:
    // Loads the library (its load-time work runs now). Throws base::Exception with the
    // loader's reason when it cannot be loaded.
    static std::unique_ptr<ModuleLibrary> load(const QString& path);
    // Calls LibExit when the module was synchronised and not yet exited.
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    const QString& path() const { return path_; }
    // The address of an export, nullptr when the library has none of that name.
    void* symbol(const QString& name) const;

    // The entry points. A missing export throws; failures inside the module come through
    // as the module raised them.
    void DBSync(ora::Session& session);
    void Ex_F_DigitacaoPedido(bool modal);
    // Calls an export that opens a screen, as Ex_F_DigitacaoPedido does: every export whose
    // name starts with "Ex_" takes (reserved, Modal). Other names are refused.
    void callScreenExport(const QString& exportName, bool modal);
    void LibExit();
    // Calls a print export with the address of the host's form variable.
    void print(const QString& exportName, void* formVariable);
    // Runs a command of the module's command table (platform/hostforms/Contract.h): `args`
    // from the command's name on; returns its exit status.
    int runCommand(const QStringList& args, std::ostream& out, std::ostream& err);

private:
    ModuleLibrary(QString path, void* handle) : path_(std::move(path)), handle_(handle) {}
    void* require(const QString& name) const;
    QString path_;
    void* handle_;
    bool synced_ = false;
};

// NAME=VALUE pairs as the ERP program hands them to the module.
using SessionParams = QList<QPair<QString, QString>>;

// Parses "NAME=VALUE" (the name trimmed and upper-cased; the value as given). Throws
// base::Exception for a text without '=' or with an empty name.
QPair<QString, QString> parseSessionParam(const QString& text);

// Writes the connection parameters into torqa.torqa_session: one row per pair, NAME "*BDE*"
// + name, C_VALUE the value, N_VALUE its position from 1.
void writeSessionParams(ora::Session& session, const SessionParams& params);

struct ModuleSessionOptions {
    QString db;               // database file
    QString user;             // empty: the host's own user, trusted
    base::Secret password;
    double company = 1;
    SessionParams params;     // added to (and overriding) the standard ones
    QString modulePath;       // empty: findModulePath()
    bool sync = true;         // false: load only, no session rows, no DBSync
};

// The parameters the host hands over by default: SERVER NAME (the database file), USER NAME,
// PASSWORD (when the login had one), DEFAULT COMPANY and LANGUAGE 1; `extra` overrides them
// by name and adds the others in its order.
SessionParams standardSessionParams(const ModuleSessionOptions& options, const QString& user);

struct ModuleSession {
    std::unique_ptr<ora::Session> session;
    std::unique_ptr<ModuleLibrary> module;  // declared last: destroyed (LibExit) before the session
};

// Connects as the ERP program does, writes the session rows, loads the module and calls
// DBSync with the connection. Needs the QApplication.
ModuleSession openModuleSession(const ModuleSessionOptions& options, base::Settings& settings);

// "PASSWORD", "SENHA" and the like: parameters shown masked.
bool isSecretParam(const QString& name);

}  // namespace host
