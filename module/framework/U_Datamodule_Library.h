#pragma once
// TDataModule_Library: what every screen of the module shares. `Database1` ("Data_Base") is
// the connection every query names; `siLangDispatcher_Main` the active interface language;
// `cxLocalizer` the grids' translated texts. One instance, `DataModule_Library`, created when
// the module loads and freed by LibExit.
//
// Database1 runs on the host's session (DBSync attaches it, which runs no after-connect
// step). When it opens a connection of its own through its Params, Database1AfterConnect
// enables the ERP role (password from the settings, "Database/RolePassword"), sets the NLS
// parameters and the company of "DEFAULT COMPANY".
#include "module/framework/LangDispatcher.h"
#include "module/framework/Localizer.h"
#include "platform/db/Database.h"

#include <QObject>
#include <QString>

class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    // Owned by `owner` (the application when the module loads). The translation file is
    // looked for in `translationFolder`, by default the folder of the host program.
    explicit TDataModule_Library(QObject* owner = nullptr, const QString& translationFolder = QString());
    ~TDataModule_Library() override;

    db::TDatabase Database1;
    TsiLangDispatcher* siLangDispatcher_Main;  // child of the data module
    TcxLocalizer cxLocalizer;

    void Database1AfterConnect(db::TDatabase* Sender);
    void DataModuleCreate();
    // Makes the company current on the session of Database1.
    void SetEmpresa(double codigo_empresa);

    // The translation file this data module looks for.
    QString TranslationFile() const;

    static QString TranslationFileName() { return QStringLiteral("traducaodevexpress.ini"); }

private:
    QString translationFolder_;
};

extern TDataModule_Library* DataModule_Library;
