// erp-host drive: loads the module, runs DBSync and plays a line script against its screens.
#include "host/CommandSupport.h"
#include "host/HostCommands.h"
#include "host/ModuleHost.h"
#include "host/drive/DriveScript.h"
#include "host/drive/Driver.h"

#include "erpdb/Credentials.h"
#include "platform/base/Exceptions.h"

#include <QFile>

namespace host {

int driveCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const auto a = parseArgs(args, kLoginOptions, {}, io.err, {QStringLiteral("--param")});
    if (!a || a->positional.size() != 1) {
        io.err << "erp-host: drive precisa de --db ARQUIVO e de um SCRIPT (\"-\": da entrada padrão)\n";
        return usageError(io.err);
    }
    try {
        const auto options = sessionOptions(*a, io, true);
        if (!options) return usageError(io.err);

        const QString source = a->positional.first();
        QString text;
        if (source == QLatin1String("-")) {
            text = readInputAll(io);
        } else {
            QFile file(source);
            if (!file.open(QIODevice::ReadOnly))
                throw base::Exception(QStringLiteral("não foi possível ler o script %1: %2").arg(source, file.errorString()));
            text = QString::fromUtf8(file.readAll());
        }
        // The whole script is checked before the module is loaded: a misspelt line changes nothing.
        const drive::ParsedScript script = drive::ParseScript(text);
        for (const drive::ScriptError& e : script.errors)
            io.err << "erp-host: drive: linha " << e.line << ": " << e.message << "\n";
        if (!script.errors.empty()) {
            io.err.flush();
            return 1;
        }

        const erpdb::Credentials credentials(settings);
        drive::Driver driver(io.out, [&credentials](const QString& user) { return credentials.userPassword(user.toUpper()); });
        ModuleSession ms = openModuleSession(*options, settings);
        driver.SetModule(ms.module.get());
        const int code = driver.Execute(script.steps, io.err);
        ms.module->LibExit();
        driver.SetModule(nullptr);
        return code;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

}  // namespace host
