#include "host/MainWindow.h"

#include "host/CommandSupport.h"
#include "host/PrintDocumentDialog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>

#include "host/print/PrintCommand.h"
#include "platform/print/PrintPreview.h"

namespace host {

namespace {

// "12, 15 20" -> {12, 15, 20}; empty when a piece is not a positive whole number.
std::vector<int64_t> parseOrders(const QString& text) {
    std::vector<int64_t> orders;
    for (const QString& piece : text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = piece.toLongLong(&ok);
        if (!ok || n <= 0) return {};
        orders.push_back(n);
    }
    return orders;
}

// Prepares the export's print form for the orders on the module's connection, calls the
// export and shows the job of the printer it used.
void printThroughModule(ModuleLibrary& module, const QString& exportName, const std::vector<int64_t>& orders,
                        QWidget* parent) {
    PrintOnHostForm(
        exportName, orders, {}, [&](void* variable) { module.print(exportName, variable); },
        [&](const print::Job& job) {
            print::PrintPreview preview(job, parent);
            preview.setWindowTitle(PrintDocumentTitle(exportName));
            preview.exec();
        });
}

}  // namespace

MainWindow::MainWindow(ModuleSession session, QWidget* parent) : QMainWindow(parent), session_(std::move(session)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("ERP — Vendas"));
    resize(900, 600);
    auto* central = new QLabel(QStringLiteral("Escolha uma opção no menu Pedidos."), this);
    central->setAlignment(Qt::AlignCenter);
    setCentralWidget(central);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Pedidos"));
    pedidos_ = menu->addAction(QStringLiteral("&Digitação de pedidos"), this, [this] { openOrderEntry(); });
    pedidos_->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    imprimir_ = menu->addAction(QStringLiteral("&Imprimir guia ou certificado..."), this, [this] { printDocuments(); });
    imprimir_->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    menu->addSeparator();
    sair_ = menu->addAction(QStringLiteral("&Sair"), this, [this] { close(); });
    sair_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    statusBar()->showMessage(QStringLiteral("Módulo: %1").arg(session_.module ? session_.module->path() : QString()));
}

// The session's own destruction calls LibExit and then closes the connection.
MainWindow::~MainWindow() { ui::Application()->FreeForms(); }

void MainWindow::showFailure(const std::exception& e) {
    if (dynamic_cast<const base::EAbort*>(&e)) return;
    ui::MessageDlg(QString::fromUtf8(e.what()), ui::mtError, ui::mbOK);
}

void MainWindow::openOrderEntry() {
    try {
        session_.module->Ex_F_DigitacaoPedido(false);
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

void MainWindow::printDocuments() {
    PrintDocumentDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::vector<int64_t> chosen = parseOrders(dialog.ordersText());
    if (chosen.empty()) {
        ui::MessageDlg(QStringLiteral("Informe os números dos pedidos, separados por vírgula."), ui::mtWarning, ui::mbOK);
        return;
    }
    try {
        const QString exportName = dialog.exportName();
        if (!session_.module->symbol(exportName))
            throw base::Exception(QStringLiteral("A exportação %1 não está disponível nesta versão do módulo.").arg(exportName));
        printThroughModule(*session_.module, exportName, chosen, this);
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The module's screens close with the program.
    ui::Application()->FreeForms();
    QMainWindow::closeEvent(event);
}

int runMainWindow(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const QStringList valueOptions{QStringLiteral("--db"), QStringLiteral("--user"), QStringLiteral("--password"),
                                   QStringLiteral("--company"), QStringLiteral("--module")};
    const auto a = parseArgs(args, valueOptions, {}, io.err);
    if (!a || !a->positional.isEmpty()) return usageError(io.err);
    ModuleSessionOptions options;
    options.db = a->value(QStringLiteral("--db"));
    options.modulePath = a->value(QStringLiteral("--module"));
    if (a->has(QStringLiteral("--user")) != a->has(QStringLiteral("--password"))) {
        io.err << "erp-host: --user e --password vão juntos\n";
        return usageError(io.err);
    }
    if (a->has(QStringLiteral("--user"))) {
        options.user = a->value(QStringLiteral("--user"));
        QString password = a->value(QStringLiteral("--password"));
        if (password == QLatin1String("-")) password = readInputLine(io);
        options.password = base::Secret(password);
    }
    if (a->has(QStringLiteral("--company"))) {
        bool ok = false;
        options.company = a->value(QStringLiteral("--company")).toDouble(&ok);
        if (!ok) {
            io.err << "erp-host: --company precisa de um número\n";
            return usageError(io.err);
        }
    }
    if (options.db.isEmpty()) {
        options.db = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Abrir banco de dados do ERP"), QString(),
                                                  QStringLiteral("Banco de dados (*.db);;Todos os arquivos (*)"));
        if (options.db.isEmpty()) return 0;
    }
    try {
        MainWindow window(openModuleSession(options, settings));
        window.show();
        return qApp->exec();
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

}  // namespace host
