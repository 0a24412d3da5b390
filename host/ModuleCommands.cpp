// The erp-host commands that load the module: exports, session, orders, screenshot.
#include "host/CommandSupport.h"
#include "host/ConsoleServices.h"
#include "host/HostCommands.h"
#include "host/ModuleHost.h"

#include "platform/base/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <ostream>
#include <sstream>
#include <QImage>

#include <utility>

namespace host {

const QStringList kLoginOptions{QStringLiteral("--db"), QStringLiteral("--user"), QStringLiteral("--password"),
                                QStringLiteral("--company"), QStringLiteral("--module")};

std::optional<ModuleSessionOptions> sessionOptions(const Args& a, CommandStreams& io, bool needDb) {
    ModuleSessionOptions o;
    o.modulePath = a.value(QStringLiteral("--module"));
    o.db = a.value(QStringLiteral("--db"));
    if (needDb && o.db.isEmpty()) {
        io.err << "erp-host: falta --db ARQUIVO\n";
        return std::nullopt;
    }
    const bool hasUser = a.has(QStringLiteral("--user"));
    if (hasUser != a.has(QStringLiteral("--password"))) {
        io.err << "erp-host: --user e --password vão juntos\n";
        return std::nullopt;
    }
    if (hasUser) {
        o.user = a.value(QStringLiteral("--user"));
        QString password = a.value(QStringLiteral("--password"));
        if (password == QLatin1String("-")) password = readInputLine(io);
        o.password = base::Secret(password);
    }
    if (a.has(QStringLiteral("--company"))) {
        bool ok = false;
        o.company = a.value(QStringLiteral("--company")).toDouble(&ok);
        if (!ok) {
            io.err << "erp-host: --company espera o código de uma empresa\n";
            return std::nullopt;
        }
    }
    const auto it = a.lists.find(QStringLiteral("--param"));
    if (it != a.lists.end())
        for (const QString& p : it->second) o.params.append(parseSessionParam(p));
    return o;
}

namespace {

QString maskedParamLine(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || !isSecretParam(line.left(eq))) return line;
    return line.left(eq + 1) + QStringLiteral("******");
}

// The module's language, read by name from its data module (a child of the application).
QString activeLanguage() {
    QObject* dispatcher =
        QCoreApplication::instance() ? QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("siLangDispatcher_Main"))
                                     : nullptr;
    if (!dispatcher) return QStringLiteral("(desconhecido)");
    return QStringLiteral("%1 (%2)").arg(dispatcher->property("ActiveLanguage").toInt())
        .arg(dispatcher->property("ActiveLanguageName").toString());
}

}  // namespace

int moduleCommand(const QStringList& args, std::ostream& out, std::ostream& err) {
    std::unique_ptr<ModuleLibrary> module;
    try {
        module = ModuleLibrary::load(findModulePath());
    } catch (const std::exception& e) {
        err << "erp-host: " << e.what() << "\n";
        return 1;
    }
    return module->runCommand(args, out, err);
}

int cartaoCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const auto a = parseArgs(args, kLoginOptions + QStringList{QStringLiteral("--pedido")}, {}, io.err);
    if (!a || a->positional.size() != 1 || !a->has(QStringLiteral("--pedido"))) return usageError(io.err);
    try {
        const auto options = sessionOptions(*a, io, true);
        if (!options) return usageError(io.err);
        ModuleSession ms = openModuleSession(*options, settings);
        std::ostringstream out, err;
        const int rc = ms.module->runCommand({QStringLiteral("cartao"), a->positional.first(), QStringLiteral("--pedido"),
                                              a->value(QStringLiteral("--pedido"))},
                                             out, err);
        ms.module->LibExit();
        io.out << QString::fromStdString(out.str());
        io.err << QString::fromStdString(err.str());
        io.out.flush();
        io.err.flush();
        return rc;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

int registryCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const QStringList opcoes{QStringLiteral("--cnpj"), QStringLiteral("--uf")};
    const auto a = parseArgs(args, kLoginOptions + opcoes, {}, io.err);
    if (!a || !a->positional.isEmpty() || !a->has(QStringLiteral("--company")) || !a->has(QStringLiteral("--cnpj")) ||
        !a->has(QStringLiteral("--uf")))
        return usageError(io.err);
    try {
        const auto options = sessionOptions(*a, io, true);
        if (!options) return usageError(io.err);
        ModuleSession ms = openModuleSession(*options, settings);
        std::ostringstream out, err;
        const int rc = ms.module->runCommand(
            {QStringLiteral("registry"), QStringLiteral("--company"), a->value(QStringLiteral("--company")),
             QStringLiteral("--cnpj"), a->value(QStringLiteral("--cnpj")), QStringLiteral("--uf"), a->value(QStringLiteral("--uf"))},
            out, err);
        ms.module->LibExit();
        io.out << QString::fromStdString(out.str());
        io.err << QString::fromStdString(err.str());
        io.out.flush();
        io.err.flush();
        return rc;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

int exportsCommand(const QStringList& args, CommandStreams io, base::Settings&) {
    const auto a = parseArgs(args, {QStringLiteral("--module")}, {}, io.err);
    if (!a || !a->positional.isEmpty()) return usageError(io.err);
    try {
        auto module = ModuleLibrary::load(findModulePath(a->value(QStringLiteral("--module"))));
        int found = 0;
        QStringList missing;
        for (const QString& name : allExportNames()) {
            if (module->symbol(name)) {
                io.out << name << "\n";
                ++found;
            } else {
                missing << name;
            }
        }
        module->LibExit();
        io.out << found << " de " << allExportNames().size() << " exportações encontradas em " << module->path()
               << "\n";
        io.out.flush();
        for (const QString& m : missing) io.err << "erp-host: exportação ausente: " << m << "\n";
        io.err.flush();
        return missing.isEmpty() ? 0 : 1;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

int sessionCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const auto a = parseArgs(args, kLoginOptions, {}, io.err, {QStringLiteral("--param")});
    if (!a || !a->positional.isEmpty()) return usageError(io.err);
    try {
        const auto options = sessionOptions(*a, io, true);
        if (!options) return usageError(io.err);
        ConsoleServices console(io.out);
        ModuleSession ms = openModuleSession(*options, settings);
        io.out << "Módulo: " << ms.module->path() << "\n";
        const db::TDatabase* database = db::TDatabase::FindDatabase(db::kDataBase);
        if (!database) throw base::Exception(QStringLiteral("o módulo não tem a conexão Data_Base"));
        io.out << "Parâmetros da conexão do módulo (Data_Base):\n";
        for (const QString& line : database->Params.Lines()) io.out << "  " << maskedParamLine(line) << "\n";
        io.out << "Idioma ativo: " << activeLanguage() << "\n";
        ms.module->LibExit();
        io.out << "LibExit: concluído\n";
        io.out.flush();
        return 0;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

int ordersCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const auto a = parseArgs(args, kLoginOptions, {QStringLiteral("--modal"), QStringLiteral("--offscreen")}, io.err,
                             {QStringLiteral("--param")});
    if (!a || !a->positional.isEmpty()) return usageError(io.err);
    const bool modal = a->flags.contains(QStringLiteral("--modal"));
    const bool offscreen = a->flags.contains(QStringLiteral("--offscreen"));
    try {
        const auto options = sessionOptions(*a, io, true);
        if (!options) return usageError(io.err);
        std::unique_ptr<ConsoleServices> console;
        if (offscreen) console = std::make_unique<ConsoleServices>(io.out);
        ModuleSession ms = openModuleSession(*options, settings);
        ms.module->Ex_F_DigitacaoPedido(modal);
        if (!modal) {
            for (int i = 0; i < ui::Application()->FormCount(); ++i) {
                ui::TForm* f = ui::Application()->Forms(i);
                if (f && f->isVisible()) io.out << "Formulário aberto: " << FormLine(*f) << "\n";
            }
            io.out.flush();
            // A user closes the list; the program ends with its last window.
            if (!offscreen && qApp) qApp->exec();
        }
        ms.module->LibExit();
        io.out.flush();
        return 0;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

namespace {

// Grabs the first modal form of the given name when the module shows it, then lets it go as
// the console runner does (mrCancel).
class GrabbingModalRunner : public ui::ModalRunner {
public:
    GrabbingModalRunner(const QString& wanted, QTextStream& out)
        : wanted_(wanted), out_(out), previous_(ui::SetModalRunner(this)) {}
    ~GrabbingModalRunner() override { ui::SetModalRunner(previous_); }
    // Controls of the order detail clicked, in order, once it shows (a page's tab, a button);
    // a form one of them opens is grabbed when it is the one wanted.
    QStringList cliques;
    QString erro;
    ui::TModalResult Run(ui::TForm& form) override {
        // The clicks go on in the forms they open (the item editor, then one of its dialogs).
        if (!grabbed_ && !cliques.isEmpty() &&
            (form.objectName() == QLatin1String("F_DigitacaoPedidoDetalhe") || form.findChild<QWidget*>(cliques.first()))) {
            form.show();
            QCoreApplication::processEvents();
            while (!cliques.isEmpty() && !grabbed_) {
                const QString nome = cliques.takeFirst();
                QWidget* w = form.findChild<QWidget*>(nome);
                QTabWidget* abas = w ? qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)
                                     : nullptr;
                if (abas && abas->indexOf(w) >= 0) {
                    abas->setCurrentIndex(abas->indexOf(w));
                } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isEnabled()) {
                    b->click();
                } else {
                    erro = QStringLiteral("%1 não é uma aba nem um botão habilitado de %2").arg(nome, form.objectName());
                    cliques.clear();
                    break;
                }
                QCoreApplication::processEvents();
            }
        }
        if (!grabbed_ && (form.objectName().compare(wanted_, Qt::CaseInsensitive) == 0 ||
                          form.ClassName().compare(wanted_, Qt::CaseInsensitive) == 0)) {
            form.show();  // its show handler fills it
            QCoreApplication::processEvents();
            image = ui::grabForm(form);
            line = FormLine(form);
            grabbed_ = true;
        } else {
            out_ << "Formulário modal: " << FormLine(form) << "\n";
        }
        return ui::mrCancel;
    }
    QImage image;
    QString line;

private:
    QString wanted_;
    QTextStream& out_;
    ui::ModalRunner* previous_;
    bool grabbed_ = false;
};

// The order list's child widget of that name.
template <class W>
W* ChildOf(ui::TForm& form, const char* name) {
    return form.findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

int screenshotCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    QStringList options = kLoginOptions;
    options << QStringLiteral("--out") << QStringLiteral("--pedido") << QStringLiteral("--clique");
    const auto a = parseArgs(args, options, {}, io.err, {QStringLiteral("--param")});
    if (!a || a->positional.size() != 1 || !a->has(QStringLiteral("--out"))) {
        io.err << "erp-host: screenshot precisa de FORMULARIO e --out ARQUIVO.png\n";
        return usageError(io.err);
    }
    const QString wanted = a->positional.first();
    const QString out = a->value(QStringLiteral("--out"));
    try {
        // A form shows with its data: without the session its show handlers have no database.
        auto sessionOpts = sessionOptions(*a, io, true);
        if (!sessionOpts) return usageError(io.err);
        // Nobody answers on a screenshot: messages and modal forms (an error raised while the
        // form shows, say) are reported and answered with their default.
        ConsoleServices console(io.out);
        ModuleSession ms = openModuleSession(*sessionOpts, settings);

        // Forms the module opens on a call are opened by that call.
        if (wanted.compare(QLatin1String("TF_DigitacaoPedido"), Qt::CaseInsensitive) == 0 ||
            wanted.compare(QLatin1String("F_DigitacaoPedido"), Qt::CaseInsensitive) == 0)
            ms.module->Ex_F_DigitacaoPedido(false);

        // The order detail opens from the list on an order: --pedido N finds it (any period)
        // and opens it with "Altera".
        // With --clique the controls named are clicked on the detail first: the page or the
        // dialog they show is grabbed. The item editor opens from the detail on the order's
        // current item ("Altera" there).
        const bool editorItem = wanted.compare(QLatin1String("TF_DigitacaoPedidoDetalheProduto"), Qt::CaseInsensitive) == 0 ||
                                wanted.compare(QLatin1String("F_DigitacaoPedidoDetalheProduto"), Qt::CaseInsensitive) == 0;
        if (editorItem || wanted.compare(QLatin1String("TF_DigitacaoPedidoDetalhe"), Qt::CaseInsensitive) == 0 ||
            wanted.compare(QLatin1String("F_DigitacaoPedidoDetalhe"), Qt::CaseInsensitive) == 0 ||
            a->has(QStringLiteral("--clique"))) {
            if (!a->has(QStringLiteral("--pedido")))
                throw base::Exception(QStringLiteral("o detalhe do pedido precisa de --pedido N"));
            bool ok = false;
            const qlonglong pedido = a->value(QStringLiteral("--pedido")).toLongLong(&ok);
            if (!ok || pedido <= 0) throw base::Exception(QStringLiteral("--pedido precisa de um número de pedido"));
            ms.module->Ex_F_DigitacaoPedido(false);
            ui::TForm* lista = nullptr;
            for (int i = 0; i < ui::Application()->FormCount() && !lista; ++i)
                if (ui::TForm* f = ui::Application()->Forms(i); f && f->objectName() == QLatin1String("F_DigitacaoPedido"))
                    lista = f;
            if (!lista) throw base::Exception(QStringLiteral("a lista de pedidos não abriu"));
            auto* periodo = ChildOf<QComboBox>(*lista, "ComboPeriodo");
            auto* inicio = ChildOf<QDateEdit>(*lista, "Data");
            auto* fim = ChildOf<QDateEdit>(*lista, "DataFinal");
            auto* busca = ChildOf<QLineEdit>(*lista, "Word_Search");
            auto* localiza = ChildOf<QAbstractButton>(*lista, "B_Localiza");
            auto* altera = ChildOf<QAbstractButton>(*lista, "B_Altera");
            if (!periodo || !inicio || !fim || !busca || !localiza || !altera)
                throw base::Exception(QStringLiteral("a lista de pedidos não tem os controles esperados"));
            const int personalizado = periodo->findText(QStringLiteral("Periodo Personalizado"));
            if (personalizado >= 0) periodo->setCurrentIndex(personalizado);
            inicio->setDate(QDate(1900, 1, 1));
            fim->setDate(QDate(2999, 12, 31));
            busca->setText(QString::number(pedido));
            localiza->click();
            GrabbingModalRunner grab(wanted, io.out);
            if (a->has(QStringLiteral("--clique")))
                grab.cliques = a->value(QStringLiteral("--clique")).split(QLatin1Char(','), Qt::SkipEmptyParts);
            else if (editorItem)
                grab.cliques = {QStringLiteral("B_Altera")};
            altera->click();
            if (!grab.erro.isEmpty()) throw base::Exception(grab.erro);
            if (grab.image.isNull())
                throw base::Exception(QStringLiteral("pedido %1: %2 não apareceu").arg(pedido).arg(wanted));
            if (!grab.image.save(out, "PNG")) throw base::Exception(QStringLiteral("não foi possível gravar %1").arg(out));
            io.out << "Imagem de " << grab.line << ": " << out << " (" << grab.image.width() << "x" << grab.image.height()
                   << ")\n";
            io.out.flush();
            ms.module->LibExit();
            return 0;
        }

        ui::TForm* form = nullptr;
        QStringList available;
        for (int i = 0; i < ui::Application()->FormCount(); ++i) {
            ui::TForm* f = ui::Application()->Forms(i);
            if (!f) continue;
            available << FormLine(*f);
            if (!form && (f->objectName().compare(wanted, Qt::CaseInsensitive) == 0 ||
                          f->ClassName().compare(wanted, Qt::CaseInsensitive) == 0))
                form = f;
        }
        if (!form)
            throw base::Exception(QStringLiteral("formulário não encontrado: %1 (abertos: %2)")
                                      .arg(wanted, available.isEmpty() ? QStringLiteral("nenhum") : available.join(QStringLiteral(", "))));
        const QImage image = ui::grabForm(*form);
        if (!image.save(out, "PNG")) throw base::Exception(QStringLiteral("não foi possível gravar %1").arg(out));
        io.out << "Imagem de " << FormLine(*form) << ": " << out << " (" << image.width() << "x" << image.height()
               << ")\n";
        io.out.flush();
        ms.module->LibExit();
        return 0;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

}  // namespace host
