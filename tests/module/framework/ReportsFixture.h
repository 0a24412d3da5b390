#pragma once
// Shared pieces of the listing, preview and export tests: rows given in the test (fetched at
// Open like a query's), a screen with a grid over them, and the poppler and unzip tools.
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace reportstest {

using base::Variant;

struct Campo {
    QString nome;
    db::TFieldType tipo = db::TFieldType::ftString;
};

class Linhas : public db::TDataSet {
public:
    Linhas(std::vector<Campo> campos, std::vector<std::vector<Variant>> linhas)
        : campos_(std::move(campos)), linhas_(std::move(linhas)) {}

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        for (const auto& c : campos_) columns.push_back({c.nome, c.tipo, 0});
        rows = linhas_;
    }

private:
    std::vector<Campo> campos_;
    std::vector<std::vector<Variant>> linhas_;
};

// A screen with one grid over the rows.
struct TelaGrade {
    TelaGrade(std::vector<Campo> campos, std::vector<std::vector<Variant>> linhas)
        : dados(std::move(campos), std::move(linhas)), fonte(&dados) {
        dados.Open();
        grid = new ui::TDBGrid(&form, QStringLiteral("Grid"));
        grid->SetDataSource(&fonte);
    }
    ui::TForm form;
    Linhas dados;
    db::TDataSource fonte;
    ui::TDBGrid* grid;
};

inline Variant T(const QString& s) { return Variant::FromText(s); }
inline Variant I(int64_t v) { return Variant::FromInt(v); }
inline Variant F(double v) { return Variant::FromFloat(v); }
inline Variant D(double v) { return Variant::FromDate(v); }

// Runs a command-line tool; a missing tool or a failure fails the test (never a silent skip).
inline QByteArray Ferramenta(const QString& programa, const QStringList& argumentos, const char* pacote) {
    const QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty()) {
        ADD_FAILURE() << programa.toStdString() << " is not installed (apt package " << pacote << ")";
        return {};
    }
    QProcess p;
    p.start(caminho, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

}  // namespace reportstest
