#pragma once
// erp-host's main window: the ERP program's menu over the module. It opens the database,
// loads the module and hands it the session (as every module command does), then offers
//   Pedidos > Digitação de pedidos   the module's order list (Ex_F_DigitacaoPedido)
//   Pedidos > Imprimir...            a guide or certificate of chosen orders, to the preview
//   Pedidos > Sair                   LibExit and the end of the program
//
//   erp-host [gui] [--db FILE] [--user U --password P|-] [--company N] [--module PATH]
//
// Without --db the window asks for the database file. Needs a display (or QT_QPA_PLATFORM).
#include "host/HostCommands.h"
#include "host/ModuleHost.h"

#include <QMainWindow>

class QAction;

namespace base {
class Settings;
}

namespace host {

class MainWindow : public QMainWindow {
public:
    // Takes over the session: the module is exited and the connection closed with the window.
    explicit MainWindow(ModuleSession session, QWidget* parent = nullptr);
    ~MainWindow() override;

    QAction* actionPedidos() const { return pedidos_; }
    QAction* actionImprimir() const { return imprimir_; }
    QAction* actionSair() const { return sair_; }

    void openOrderEntry();
    // Asks for the export and the orders, prints through the module and shows the preview.
    void printDocuments();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showFailure(const std::exception& e);

    ModuleSession session_;
    QAction* pedidos_;
    QAction* imprimir_;
    QAction* sair_;
};

// The windowed program: parses the options above, opens the session and runs the window
// until it closes. Exit status as the other commands (0, 1 failure, 2 bad usage).
int runMainWindow(const QStringList& args, CommandStreams io, base::Settings& settings);

}  // namespace host
