#include "host/ModuleHost.h"

#include "platform/hostforms/Contract.h"

#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "platform/base/Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace host {

namespace {

using DBSyncFn = void (*)(void*, ora::Session*);
using ExFDigitacaoPedidoFn = void (*)(void*, bool);
using LibExitFn = void (*)();
using PrintFn = void (*)(void*);

}  // namespace

QString moduleFileName() { return QStringLiteral("M51730_QX27064.so"); }

QString findModulePath(const QString& explicitPath) {
    if (!explicitPath.isEmpty()) return explicitPath;
    const QString fromEnv = qEnvironmentVariable("ERP_MODULE_PATH");
    if (!fromEnv.isEmpty()) return fromEnv;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(moduleFileName());
        if (QFileInfo::exists(beside)) return beside;
    }
    return QStringLiteral(ERP_MODULE_BUILD_PATH);
}

const QStringList& sessionExportNames() {
    static const QStringList names{QStringLiteral("DBSync"), QStringLiteral("Ex_F_DigitacaoPedido"),
                                   QStringLiteral("LibExit")};
    return names;
}

const QStringList& printExportNames() {
    static const QStringList names{
        QStringLiteral("ex_impressao_certificado_sanitario_avulso_norvaka"),
        QStringLiteral("ex_impressao_certificado_sanitario_tirelo"),
        QStringLiteral("ex_impressao_certificado_sanitario_tirelonorte"),
        QStringLiteral("ex_impressao_certificado_sanitario_norvaka"),
        QStringLiteral("ex_impressao_certificado_sanitario_wumbrek"),
        QStringLiteral("ex_impressao_certificado_sanitario_qulmex"),
        QStringLiteral("ex_impressao_certificado_sanitario_qulmex_dastrel"),
        QStringLiteral("ex_impressao_certificado_sanitario_qulmex_belkuno"),
        QStringLiteral("ex_ImpressaoCertificadoSanitarioQulmexOvrika"),
        QStringLiteral("ex_impressao_certificado_sanitario_dravena"),
        QStringLiteral("ex_impressao_certificado_sanitario_dravena_para"),
        QStringLiteral("ex_impressao_certificado_sanitario_praxilo"),
        QStringLiteral("ex_impressao_certificado_sanitario_ebrazo"),
        QStringLiteral("ex_impressao_certificado_sanitario_ostrevi"),
        QStringLiteral("ex_impressao_certificado_sanitario_wilsuna"),
        QStringLiteral("ex_impressao_certificado_sanitario_helvorn"),
        QStringLiteral("ex_impressao_certificado_sanitario_xemburo"),
        QStringLiteral("ex_impressao_certificado_sanitario_ubrancio"),
        QStringLiteral("ex_impressao_guia_transito_avulso_norvaka"),
        QStringLiteral("ex_impressao_guia_transito_tirelo"),
        QStringLiteral("ex_impressao_guia_transito_tirelonorte"),
        QStringLiteral("ex_impressao_guia_transito_gorvilo"),
        QStringLiteral("ex_impressao_guia_transito_norvakabeef"),
        QStringLiteral("ex_ImpressaoGuiaTransitoWumbrek"),
        QStringLiteral("ex_impressao_guia_transito_lorvasi"),
        QStringLiteral("ex_impressao_guia_transito_qulmex"),
        QStringLiteral("ex_impressao_guia_transito_qulmex_dastrel"),
        QStringLiteral("ex_ImpressaoGuiaTransitoQulmexOvrika"),
        QStringLiteral("ex_impressao_guia_transito_yendrav"),
        QStringLiteral("ex_impressao_guia_transito_dravena"),
        QStringLiteral("ex_impressao_guia_transito_dravena_para"),
        QStringLiteral("ex_ImpressaoGuiaTransitoMuxeta"),
        QStringLiteral("ex_impressao_guia_transito_muxeta_fremosta"),
        QStringLiteral("ex_impressao_guia_transito_ovrika"),
        QStringLiteral("ex_impressao_guia_transito_ostrevi"),
        QStringLiteral("ex_impressao_guia_transito_helvorn"),
        QStringLiteral("ex_impressao_guia_transito_xemburo"),
        QStringLiteral("ex_impressao_guia_transito_ubrancio"),
    };
    return names;
}

QStringList allExportNames() { return sessionExportNames() + printExportNames(); }

// ------------------------------------------------------------------ ModuleLibrary

std::unique_ptr<ModuleLibrary> ModuleLibrary::load(const QString& path) {
    dlerror();
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw base::Exception(QStringLiteral("Não foi possível carregar o módulo %1: %2")
                                  .arg(path, QString::fromLocal8Bit(reason ? reason : "motivo desconhecido")));
    }
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(path, handle));
}

ModuleLibrary::~ModuleLibrary() {
    // No dlclose: see the header. LibExit frees what the module made while it can.
    if (synced_) {
        try {
            LibExit();
        } catch (const std::exception& e) {
            qWarning("LibExit failed: %s", e.what());
        }
    }
}

void* ModuleLibrary::symbol(const QString& name) const {
    return dlsym(handle_, name.toLatin1().constData());
}

void* ModuleLibrary::require(const QString& name) const {
    void* p = symbol(name);
    if (!p) throw base::Exception(QStringLiteral("O módulo %1 não exporta %2").arg(path_, name));
    return p;
}

void ModuleLibrary::DBSync(ora::Session& session) {
    auto fn = reinterpret_cast<DBSyncFn>(require(QStringLiteral("DBSync")));
    fn(nullptr, &session);
    synced_ = true;
}

void ModuleLibrary::Ex_F_DigitacaoPedido(bool modal) {
    auto fn = reinterpret_cast<ExFDigitacaoPedidoFn>(require(QStringLiteral("Ex_F_DigitacaoPedido")));
    fn(nullptr, modal);
}

void ModuleLibrary::callScreenExport(const QString& exportName, bool modal) {
    if (!exportName.startsWith(QLatin1String("Ex_")))
        throw base::Exception(QStringLiteral("%1 não é uma exportação que abre uma tela (Ex_...)").arg(exportName));
    auto fn = reinterpret_cast<ExFDigitacaoPedidoFn>(require(exportName));
    fn(nullptr, modal);
}

int ModuleLibrary::runCommand(const QStringList& args, std::ostream& out, std::ostream& err) {
    auto fn = reinterpret_cast<hostforms::ModuleCommandFunction>(
        require(QString::fromLatin1(hostforms::kModuleCommandExport)));
    return fn(args, out, err);
}

void ModuleLibrary::LibExit() {
    auto fn = reinterpret_cast<LibExitFn>(require(QStringLiteral("LibExit")));
    synced_ = false;
    fn();
}

void ModuleLibrary::print(const QString& exportName, void* formVariable) {
    auto fn = reinterpret_cast<PrintFn>(require(exportName));
    fn(formVariable);
}

// ------------------------------------------------------------------ session rows

QPair<QString, QString> parseSessionParam(const QString& text) {
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? QString() : text.left(eq).trimmed().toUpper();
    if (name.isEmpty())
        throw base::Exception(QStringLiteral("Parâmetro inválido (esperado NOME=VALOR): %1").arg(text));
    return {name, text.mid(eq + 1)};
}

void writeSessionParams(ora::Session& session, const SessionParams& params) {
    int position = 0;
    for (const auto& [name, value] : params) {
        ora::Binds binds;
        binds.set(QStringLiteral("NAME"), base::Variant::FromText(QStringLiteral("*BDE*") + name));
        binds.set(QStringLiteral("C_VALUE"), base::Variant::FromText(value));
        binds.set(QStringLiteral("N_VALUE"), base::Variant::FromInt(++position));
        session.execute(QStringLiteral("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) "
                                       "VALUES (:NAME, :C_VALUE, :N_VALUE)"),
                        binds);
    }
}

SessionParams standardSessionParams(const ModuleSessionOptions& options, const QString& user) {
    SessionParams params{{QStringLiteral("SERVER NAME"), QFileInfo(options.db).absoluteFilePath()},
                         {QStringLiteral("USER NAME"), user}};
    if (!options.password.isEmpty()) params.append({QStringLiteral("PASSWORD"), options.password.reveal()});
    params.append({QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)});
    params.append({QStringLiteral("LANGUAGE"), QStringLiteral("1")});
    for (const auto& extra : options.params) {
        bool replaced = false;
        for (auto& p : params)
            if (p.first.compare(extra.first, Qt::CaseInsensitive) == 0) {
                p.second = extra.second;
                replaced = true;
            }
        if (!replaced) params.append(extra);
    }
    return params;
}

bool isSecretParam(const QString& name) {
    const QString n = name.toUpper();
    return n.contains(QLatin1String("PASSWORD")) || n.contains(QLatin1String("SENHA")) ||
           n.contains(QLatin1String("SECRET")) || n.contains(QLatin1String("TOKEN"));
}

ModuleSession openModuleSession(const ModuleSessionOptions& options, base::Settings& settings) {
    ModuleSession ms;
    const QString path = findModulePath(options.modulePath);
    if (!options.sync) {
        ms.module = ModuleLibrary::load(path);
        return ms;
    }
    const erpdb::Credentials credentials(settings);
    erpdb::ConnectOptions connect;
    connect.file = options.db;
    connect.user = options.user;
    connect.password = options.password;
    connect.company = options.company;
    ms.session = erpdb::connect(connect, credentials);

    // The host's own login hands over its stored password, as the ERP program does, so the
    // module can open the second connections it needs.
    ModuleSessionOptions effective = options;
    if (effective.user.trimmed().isEmpty()) effective.password = credentials.userPassword(credentials.hostUser());
    writeSessionParams(*ms.session, standardSessionParams(effective, ms.session->user()));

    ms.module = ModuleLibrary::load(path);
    ms.module->DBSync(*ms.session);
    return ms;
}

}  // namespace host
