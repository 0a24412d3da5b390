// erp-host: the ERP program that creates and opens the ERP database and hosts the module.
// The commands without windows run on a core application, so they work on a machine
// without a display.
#include "host/HostCommands.h"
#include "host/MainWindow.h"
#include "platform/base/Settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "host/print/PrintCommand.h"

namespace {

// A command that paints (slips, print jobs) needs a GUI application; without a display it
// paints offscreen.
// `offscreen`: the command never shows a window (or was asked not to), so it needs no display.
std::unique_ptr<QCoreApplication> guiApplication(int& argc, char** argv, bool offscreen = false) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (offscreen || (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

// Commands that load the module but show nothing.
bool windowless(const QString& command, const QStringList& args) {
    return command == QLatin1String("exports") || command == QLatin1String("session") || command == QLatin1String("drive") ||
           command == QLatin1String("screenshot") || command == QLatin1String("cartao") || command == QLatin1String("registry") ||
           args.contains(QStringLiteral("--offscreen"));
}

// A display to open windows on (the main window is never opened offscreen by accident).
bool hasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString command = args.value(0);

    QTextStream out(stdout), err(stderr), in(stdin);
    try {
        // The windowed program: "gui", or no command (or only its options) on a display.
        if (command == QLatin1String("gui") ||
            (hasDisplay() && (command.isEmpty() || (command.startsWith(QLatin1String("--")) && command != QLatin1String("--help"))))) {
            QApplication app(argc, argv);
            base::Settings settings;
            return host::runMainWindow(command == QLatin1String("gui") ? args.mid(1) : args,
                                       host::CommandStreams{out, err, &in}, settings);
        }
        if (command == QLatin1String("boleto") || command == QLatin1String("soap")) {
            // Runs in the module (erp-host links none of its code); computes and prints text
            // only, so no display is needed. The module builds forms when it loads.
            const auto app = guiApplication(argc, argv, true);
            return host::moduleCommand(args, std::cout, std::cerr);
        }
        if (command == QLatin1String("print")) {
            const auto app = guiApplication(argc, argv);
            return host::runPrintCommand(args.mid(1));
        }
        // Scripts drive the screens offscreen, whatever display there is.
        if (command == QLatin1String("drive")) qputenv("QT_QPA_PLATFORM", "offscreen");
        std::unique_ptr<QCoreApplication> app;
        if (command == QLatin1String("init-db") || command == QLatin1String("sql") || command.isEmpty() ||
            command.startsWith(QLatin1Char('-')) || command == QLatin1String("help"))
            app = std::make_unique<QCoreApplication>(argc, argv);
        else
            app = guiApplication(argc, argv, windowless(command, args));
        base::Settings settings;
        return host::runCommand(args, host::CommandStreams{out, err, &in}, settings);
    } catch (const std::exception& e) {
        // A settings file that cannot be read, and the like: a message, never a crash.
        err << "erp-host: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}
