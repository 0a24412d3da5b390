#include "host/CommandSupport.h"

#include "platform/base/Exceptions.h"

namespace host {

std::optional<Args> parseArgs(const QStringList& args, const QStringList& valueOptions, const QStringList& flagOptions,
                              QTextStream& err, const QStringList& repeatable) {
    Args parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            parsed.positional << a;
            continue;
        }
        QString name = a, value;
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        const bool inlineValue = eq > 0;
        if (inlineValue) {
            name = a.left(eq);
            value = a.mid(eq + 1);
        }
        if (flagOptions.contains(name) && !inlineValue) {
            parsed.flags << name;
        } else if (valueOptions.contains(name) || repeatable.contains(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    err << "erp-host: falta o valor de " << name << "\n";
                    return std::nullopt;
                }
                value = args[++i];
            }
            parsed.values[name] = value;
            parsed.lists[name] << value;
        } else {
            err << "erp-host: opção desconhecida: " << name << "\n";
            return std::nullopt;
        }
    }
    return parsed;
}

int usageError(QTextStream& err) {
    err << usage();
    err.flush();
    return 2;
}

QString readInputLine(CommandStreams& io) { return io.in ? io.in->readLine() : QString(); }

QString readInputAll(CommandStreams& io) { return io.in ? io.in->readAll() : QString(); }

int fail(QTextStream& err, const std::exception& e) {
    if (auto* db = dynamic_cast<const base::EDatabaseError*>(&e))
        err << db->Message() << "\n";
    else if (auto* ex = dynamic_cast<const base::Exception*>(&e))
        err << "erp-host: " << ex->Message() << "\n";
    else
        err << "erp-host: " << QString::fromUtf8(e.what()) << "\n";
    err.flush();
    return 1;
}

}  // namespace host
