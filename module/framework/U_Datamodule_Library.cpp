#include "module/framework/U_Datamodule_Library.h"

#include "module/framework/U_TORQA.h"
#include "platform/db/Identifier.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* owner, const QString& translationFolder)
    : QObject(owner), translationFolder_(translationFolder) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main = new TsiLangDispatcher(this);

    Database1.Name = QStringLiteral("Database1");
    Database1.SetDatabaseName(kDataBase);
    Database1.DriverName = QStringLiteral("ORACLE");
    Database1.LoginPrompt = false;
    // Design-time defaults only; DBSync replaces the whole list with the host's parameters.
    Database1.Params.Assign({QStringLiteral("NET PROTOCOL=TNS"), QStringLiteral("OPEN MODE=READ/WRITE"),
                             QStringLiteral("SQLQRYMODE=SERVER"), QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
                             QStringLiteral("BATCH COUNT=200"), QStringLiteral("ROWSET SIZE=20"),
                             QStringLiteral("BLOB SIZE=8192"), QStringLiteral("BLOBS TO CACHE=6144"),
                             QStringLiteral("ENABLE BCD=FALSE"), QStringLiteral("ENABLE INTEGERS=FALSE"),
                             QStringLiteral("DEFAULT COMPANY=1")});
    Database1.AfterConnect = [this](db::TDatabase* sender) { Database1AfterConnect(sender); };

    DataModuleCreate();
    if (!DataModule_Library) DataModule_Library = this;
}

TDataModule_Library::~TDataModule_Library() {
    if (DataModule_Library == this) DataModule_Library = nullptr;
}

QString TDataModule_Library::TranslationFile() const {
    QString folder = translationFolder_;
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(TranslationFileName());
}

void TDataModule_Library::DataModuleCreate() {
    const QString file = TranslationFile();
    if (!QFileInfo::exists(file)) return;  // the grids keep their built-in texts
    cxLocalizer.LoadFromFile(file);
    // The file's second language (the last one when it has fewer).
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.Active = true;
}

void TDataModule_Library::Database1AfterConnect(db::TDatabase* Sender) {
    const base::Secret password = base::Settings().secret(QStringLiteral("Database/RolePassword"));
    if (password.isEmpty())
        throw base::Exception(
            QStringLiteral("A senha do papel TORQA_USER não está configurada (Database/RolePassword)."));
    // It goes into the text of SET ROLE, so it must be a plain identifier.
    if (!db::IsIdentifier(password.reveal()))
        throw base::Exception(
            QStringLiteral("A senha do papel TORQA_USER configurada (Database/RolePassword) não é um identificador."));

    db::TQuery q;
    q.DatabaseName = Sender->DatabaseName();
    q.SQL.Add(QStringLiteral("SET ROLE TORQA_USER IDENTIFIED BY ") + password.reveal());
    try {
        q.ExecSQL();
    } catch (const base::EDatabaseError& e) {
        throw base::EDatabaseError(password.redact(e.Message()), password.redact(e.statement()), e.oraCode());
    }
    q.SQL.Clear();  // the password does not stay in memory longer than needed

    q.SQL.Add(QStringLiteral("BEGIN TORQA.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();

    double empresa = 1;
    if (!base::TryStrToFloat(Sender->Params.Values(QStringLiteral("DEFAULT COMPANY")).trimmed(), empresa)) empresa = 1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa"))->SetAsFloat(empresa);
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::TQuery q;
    q.DatabaseName = Database1.DatabaseName();
    q.SQL.Add(QStringLiteral("BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa"))->SetAsFloat(codigo_empresa);
    q.ExecSQL();
}
