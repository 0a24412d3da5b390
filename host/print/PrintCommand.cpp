#include "host/print/PrintCommand.h"

#include "host/ConsoleServices.h"

#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "host/ModuleHost.h"
#include "host/printforms/HostPrintForms.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/OutputFile.h"
#include "platform/base/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/engine/Session.h"
#include "platform/print/Dump.h"
#include "platform/print/PrintPreview.h"
#include "platform/print/Renderer.h"
#include "platform/ui/Services.h"

#include <QFile>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

namespace host {

namespace {

struct PrintArgs {
    QString exportName;
    QString db;
    std::vector<int64_t> orders;
    std::vector<std::pair<QString, QString>> sets;
    QString pdf;
    QString text;
    QString modulePath;
    bool preview = false;
};

QString usageText() {
    return QStringLiteral(
        "Uso: erp-host print EXPORTACAO --db ARQUIVO --orders N[,N...] [--set CONTROLE=VALOR ...]\n"
        "                    [--pdf ARQUIVO] [--text ARQUIVO] [--preview] [--module CAMINHO]\n");
}

std::optional<PrintArgs> parse(const QStringList& args, QTextStream& err) {
    PrintArgs a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                err << "erp-host: falta o valor de " << arg << "\n";
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        if (arg == QLatin1String("--db")) {
            if (!value(a.db)) return std::nullopt;
        } else if (arg == QLatin1String("--pdf")) {
            if (!value(a.pdf)) return std::nullopt;
        } else if (arg == QLatin1String("--text")) {
            if (!value(a.text)) return std::nullopt;
        } else if (arg == QLatin1String("--module")) {
            if (!value(a.modulePath)) return std::nullopt;
        } else if (arg == QLatin1String("--preview")) {
            a.preview = true;
        } else if (arg == QLatin1String("--orders")) {
            if (!value(v)) return std::nullopt;
            for (const QString& part : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const qlonglong n = part.trimmed().toLongLong(&ok);
                if (!ok || n <= 0) {
                    err << "erp-host: pedido inválido em --orders: " << part << "\n";
                    return std::nullopt;
                }
                a.orders.push_back(n);
            }
        } else if (arg == QLatin1String("--set")) {
            if (!value(v)) return std::nullopt;
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0) {
                err << "erp-host: --set espera CONTROLE=VALOR: " << v << "\n";
                return std::nullopt;
            }
            a.sets.emplace_back(v.left(eq), v.mid(eq + 1));
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "erp-host: opção desconhecida: " << arg << "\n";
            return std::nullopt;
        } else if (a.exportName.isEmpty()) {
            a.exportName = arg;
        } else {
            err << "erp-host: argumento a mais: " << arg << "\n";
            return std::nullopt;
        }
    }
    if (a.exportName.isEmpty() || a.db.isEmpty() || a.orders.empty()) {
        err << "erp-host: print precisa da exportação, de --db ARQUIVO e de --orders\n";
        return std::nullopt;
    }
    return a;
}

// Without windows a message goes to the error stream; it is answered with OK.
class ConsoleDialogs : public ui::DialogService {
public:
    explicit ConsoleDialogs(QTextStream& err) : err_(err), previous_(ui::SetDialogs(this)) {}
    ~ConsoleDialogs() override { ui::SetDialogs(previous_); }
    int Show(const ui::MessageRequest& request) override {
        err_ << request.text << "\n";
        err_.flush();
        return ui::mrOk;
    }

private:
    QTextStream& err_;
    ui::DialogService* previous_;
};

bool toBool(const QString& v, bool& out) {
    const QString s = v.trimmed().toLower();
    if (s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("s") || s == QLatin1String("sim")) {
        out = true;
        return true;
    }
    if (s == QLatin1String("0") || s == QLatin1String("false") || s == QLatin1String("n") || s == QLatin1String("nao") ||
        s == QLatin1String("não")) {
        out = false;
        return true;
    }
    return false;
}

int toInt(const QString& name, const QString& v) {
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    if (!ok) throw base::Exception(QStringLiteral("%1 espera um número inteiro: %2").arg(name, v));
    return n;
}

// Document-state fields the host sets, by name (no case).
using StateFieldSetter = void (*)(hostforms::TF_CertificadoInspecao& f, const QString& name, const QString& v);
struct StateField {
    const char* name;
    StateFieldSetter set;
};
constexpr StateField kStateFields[] = {
    {"MargemColuna", [](auto& f, const QString& n, const QString& v) { f.MargemColuna = toInt(n, v); }},
    {"NumeroDocumento", [](auto& f, const QString& n, const QString& v) { f.NumeroDocumento = toInt(n, v); }},
    {"QuantidadeRegistros", [](auto& f, const QString& n, const QString& v) { f.QuantidadeRegistros = toInt(n, v); }},
    {"ModeloRodape", [](auto& f, const QString& n, const QString& v) { f.ModeloRodape = toInt(n, v); }},
    {"ConsignatarioInicial", [](auto& f, const QString&, const QString& v) { f.ConsignatarioInicial = v; }},
    {"DestinoInicial", [](auto& f, const QString&, const QString& v) { f.DestinoInicial = v; }},
    {"ConsignatarioDocumento", [](auto& f, const QString&, const QString& v) { f.ConsignatarioDocumento = v; }},
    {"DestinoDocumento", [](auto& f, const QString&, const QString& v) { f.DestinoDocumento = v; }},
    {"TotalQuantidadeRodape",
     [](auto& f, const QString&, const QString& v) { f.TotalQuantidadeRodape = base::StrToFloat(v); }},
    {"TotalPesoRodape", [](auto& f, const QString&, const QString& v) { f.TotalPesoRodape = base::StrToFloat(v); }},
};

const StateField* stateField(const QString& name) {
    for (const StateField& s : kStateFields)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

void setControl(ui::TForm& form, const QString& name, const QString& v) {
    ui::TComponent* c = form.FindComponent(name);
    if (!c) throw base::Exception(QStringLiteral("O formulário %1 não tem o controle %2.").arg(form.objectName(), name));
    if (auto* num = dynamic_cast<hostforms::TNumEdit*>(c)) {
        num->SetValue(base::StrToFloat(v));
    } else if (auto* edit = dynamic_cast<ui::TEdit*>(c)) {
        edit->SetText(v);
    } else if (auto* memo = dynamic_cast<ui::TMemo*>(c)) {
        memo->SetText(QString(v).replace(QLatin1String("\\n"), QLatin1String("\n")));
    } else if (auto* check = dynamic_cast<ui::TCheckBox*>(c)) {
        bool b = false;
        if (!toBool(v, b)) throw base::Exception(QStringLiteral("%1 espera 1 ou 0: %2").arg(name, v));
        check->SetChecked(b);
    } else if (auto* radio = dynamic_cast<ui::TRadioGroup*>(c)) {
        const int byCaption = int(radio->Items().indexOf(v));
        const int index = byCaption >= 0 ? byCaption : toInt(name, v);
        if (index < 0 || index >= radio->Items().size())
            throw base::Exception(QStringLiteral("%1 não tem o item %2.").arg(name, v));
        radio->SetItemIndex(index);
    } else if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
        date->SetDate(v.trimmed().isEmpty() ? 0 : base::StrToDate(v));
    } else if (auto* time = dynamic_cast<ui::TTimeEdit*>(c)) {
        time->SetTime(base::StrToTime(v));
    } else {
        throw base::Exception(QStringLiteral("O controle %1 não recebe valores.").arg(name));
    }
}

// The job of the printer the routine wrote on (RDprint1 when neither or both).
const print::Job& usedJob(const std::vector<print::TRDprint*>& printers) {
    for (print::TRDprint* p : printers)
        if (p->RecordedJob().placementCount > 0) return p->RecordedJob();
    return printers.front()->RecordedJob();
}

QString notAvailable(const QString& exportName) {
    return QStringLiteral("a exportação %1 não está disponível nesta versão do módulo").arg(exportName);
}

// The host's connection and the way it reaches the export's routine: through the loaded
// module (as the ERP program does), or a routine handed in by a test.
struct Printer {
    ModuleSession ms;
    std::function<void(void* formVariable)> call;
};

Printer connectThroughModule(const PrintArgs& a, base::Settings& settings) {
    // Only a print export takes a form variable: DBSync or LibExit called with one would
    // read it as something else.
    if (!printExportNames().contains(a.exportName)) throw base::Exception(notAvailable(a.exportName));
    ModuleSessionOptions options;
    options.db = a.db;
    options.modulePath = a.modulePath;
    Printer p;
    p.ms = openModuleSession(options, settings);
    if (!p.ms.module->symbol(a.exportName)) throw base::Exception(notAvailable(a.exportName));
    ModuleLibrary* module = p.ms.module.get();
    p.call = [module, name = a.exportName](void* variable) { module->print(name, variable); };
    return p;
}

Printer connectWithRoutine(const PrintArgs& a, base::Settings& settings, const PrintExportResolver& resolve) {
    const PrintExportRoutine routine = resolve(a.exportName);
    if (!routine) throw base::Exception(notAvailable(a.exportName));
    erpdb::ConnectOptions options;
    options.file = a.db;
    const erpdb::Credentials credentials(settings);
    Printer p;
    p.ms.session = erpdb::connect(options, credentials);
    p.call = routine;
    return p;
}

int run(const PrintArgs& a, CommandStreams& io, base::Settings& settings, const PrintExportResolver& resolve) {
    // Declared first: the module's LibExit and the session go after the form and its queries.
    Printer printer = resolve ? connectWithRoutine(a, settings, resolve) : connectThroughModule(a, settings);
    db::TDatabase database;
    database.SetDatabaseName(db::kDataBase);
    database.SetHandle(printer.ms.session.get());
    struct Detach {
        db::TDatabase& d;
        ~Detach() { d.SetHandle(nullptr); }
    } detach{database};

    std::optional<ConsoleDialogs> console;
    std::optional<ConsoleModalRunner> modal;  // a modal form is reported, never waited for
    if (!a.preview) {
        console.emplace(io.err);
        modal.emplace(io.err);
    }

    PrintOnHostForm(a.exportName, a.orders, a.sets, printer.call, [&](const print::Job& job) {
        for (const print::PrintWarning& w : job.warnings)
            io.err << "aviso: " << w.message() << "\n";
        // On paper (PDF, preview) a text that runs past the sheet is cut at its edge.
        if (!a.pdf.isEmpty() || a.preview)
            for (const print::PrintWarning& w : print::JobRenderer(job).paperWarnings())
                io.err << "aviso: " << w.message() << "\n";
        // Both files or neither: each is written and checked whole beside its former file
        // before either takes that file's place.
        std::optional<base::OutputFile> pdf, text;
        if (!a.pdf.isEmpty()) {
            pdf.emplace(a.pdf);
            print::RenderToPdf(job, pdf->device(), a.pdf);
            pdf->check();
        }
        if (!a.text.isEmpty()) {
            text.emplace(a.text);
            text->write(print::CanonicalDump(job).toUtf8());
            text->check();
        }
        if (pdf) pdf->commit();
        if (text) {
            try {
                text->commit();
            } catch (...) {
                if (pdf && pdf->replacesFile()) QFile::remove(a.pdf);
                throw;
            }
        }
        if (a.preview) {
            print::PrintPreview preview(job);
            preview.setWindowTitle(a.exportName);
            preview.exec();
        }
        if (a.text.isEmpty() && a.pdf.isEmpty() && !a.preview)
            io.out << print::CanonicalDump(job);
    });
    io.out.flush();
    io.err.flush();
    if (io.out.status() != QTextStream::Ok) {
        const auto* file = qobject_cast<const QFileDevice*>(io.out.device());
        throw base::Exception(QStringLiteral("Não foi possível gravar a saída padrão: %1")
                                  .arg(file ? file->errorString() : QStringLiteral("erro de gravação")));
    }
    return 0;
}

}  // namespace

bool usesLooseDocumentForm(const QString& exportName) {
    return exportName == QLatin1String("ex_impressao_certificado_sanitario_avulso_norvaka") ||
           exportName == QLatin1String("ex_impressao_guia_transito_avulso_norvaka");
}

void PrintOnHostForm(const QString& exportName, const std::vector<int64_t>& orders,
                     const std::vector<std::pair<QString, QString>>& controlValues,
                     const std::function<void(void* formVariable)>& callExport,
                     const std::function<void(const print::Job& job)>& useJob) {
    std::unique_ptr<ui::TForm> form;
    std::vector<print::TRDprint*> printers;
    hostforms::TF_CertificadoInspecao* main = nullptr;
    void* variable = nullptr;
    hostforms::TF_CertificadoInspecaoAvulsa* looseVariable = nullptr;
    if (usesLooseDocumentForm(exportName)) {
        auto f = std::make_unique<hostforms::TF_CertificadoInspecaoAvulsa>();
        PrepareCertificadoInspecaoAvulsa(*f, orders);
        looseVariable = f.get();
        variable = &looseVariable;
        printers = {f->RDprint1};
        form = std::move(f);
    } else {
        auto f = std::make_unique<hostforms::TF_CertificadoInspecao>();
        PrepareCertificadoInspecao(*f, orders);
        SizeRDprint1ForExport(*f, exportName);
        SizeRDprint2ForExport(*f, exportName);
        main = f.get();
        variable = &main;
        printers = {f->RDprint1, f->RDprint2};
        form = std::move(f);
    }
    // Controls first, as the user types them; then what the typed values mean for the
    // document; then document-state fields given by name, which have the last word.
    for (const auto& [name, value] : controlValues)
        if (!main || !stateField(name)) setControl(*form, name, value);
    if (main) {
        TakeTypedDocumentValues(*main);
        for (const auto& [name, value] : controlValues)
            if (const StateField* field = stateField(name)) field->set(*main, name, value);
    }

    for (print::TRDprint* p : printers) {
        p->Titulo = exportName;
        p->Abrir();
    }
    try {
        callExport(variable);
    } catch (...) {
        for (print::TRDprint* p : printers) p->Fechar();
        throw;
    }
    for (print::TRDprint* p : printers) p->Fechar();
    useJob(usedJob(printers));
}

int runPrintCommand(const QStringList& args, CommandStreams io, base::Settings& settings,
                    const PrintExportResolver& resolve) {
    const auto parsed = parse(args, io.err);
    if (!parsed) {
        io.err << usageText();
        io.err.flush();
        return 2;
    }
    try {
        return run(*parsed, io, settings, resolve);
    } catch (const base::EAbort&) {
        // The routine stopped on purpose; its message was shown already.
        io.err.flush();
        return 1;
    } catch (const base::EDatabaseError& e) {
        io.err << e.Message() << "\n";
        io.err.flush();
        return 1;
    } catch (const base::Exception& e) {
        io.err << "erp-host: " << e.Message() << "\n";
        io.err.flush();
        return 1;
    } catch (const std::exception& e) {
        io.err << "erp-host: " << QString::fromUtf8(e.what()) << "\n";
        io.err.flush();
        return 1;
    }
}

int runPrintCommand(const QStringList& args) {
    QTextStream out(stdout), err(stderr);
    base::Settings settings;
    return runPrintCommand(args, CommandStreams{out, err, nullptr}, settings);
}

}  // namespace host
