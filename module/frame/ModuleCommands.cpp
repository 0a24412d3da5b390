#include "module/frame/ModuleCommands.h"

#include "module/boleto/command/BoletoCommand.h"
#include "module/orders/list/RegistryCommand.h"
#include "module/services/CartaoCommand.h"
#include "module/services/SoapCommand.h"

#include <ostream>

namespace frame {
namespace {

struct Entry {
    const char* name;
    ModuleCommand run;
};

// One row per command; a constant table, so nothing runs at load.
constexpr Entry kCommands[] = {
    {"boleto", runBoletoCommand},
    {"cartao", runCartaoCommand},
    {"soap", static_cast<int (*)(const QStringList&, std::ostream&, std::ostream&)>(runSoapCommand)},
    {"registry", runRegistryCommand},
};

}  // namespace

ModuleCommand FindModuleCommand(const QString& name) {
    for (const Entry& e : kCommands)
        if (name == QLatin1String(e.name)) return e.run;
    return nullptr;
}

int RunModuleCommand(const QStringList& args, std::ostream& out, std::ostream& err) {
    const QString name = args.value(0);
    if (const ModuleCommand run = FindModuleCommand(name)) return run(args, out, err);
    err << "M51730_QX27064: comando desconhecido \"" << name.toStdString() << "\"\n";
    return 2;
}

}  // namespace frame
