#include "module/framework/U_TORQA_Exportacao.h"

#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/report/Spreadsheet.h"
#include "platform/report/Xls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <unordered_set>
#include <vector>

namespace {

struct Filtro {
    QString nome;      // as Qt shows it, "Excel XLSX (*.xlsx)"
    QString extensao;  // "xlsx", empty for "*.*"
};

// "desc|pattern|desc|pattern" -> Qt's name filters and each one's extension.
std::vector<Filtro> filtros(const QString& classico) {
    std::vector<Filtro> out;
    const QStringList partes = classico.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString descricao = partes[i].trimmed();
        const QString padrao = partes[i + 1].trimmed().toLower();
        const QString nome = descricao.contains(QLatin1Char('(')) ? descricao
                                                                  : descricao + QStringLiteral(" (") + padrao + QLatin1Char(')');
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\*\\.([a-z0-9]+)$")).match(padrao);
        out.push_back({nome, m.hasMatch() ? m.captured(1) : QString()});
    }
    return out;
}

// Through the program's file dialog service (a host that plays the user answers it).
QString dialogoPadrao(QWidget* parent, const TSaveDialogRequest& r) {
    ui::FileDialogRequest pedido;
    pedido.Title = r.Title;
    for (const Filtro& f : filtros(r.Filter)) {
        pedido.NameFilters << f.nome;
        pedido.Suffixes << f.extensao;
    }
    pedido.DefaultSuffix = r.DefaultExt;
    pedido.FileName = r.FileName;
    pedido.ConfirmOverwrite = false;  // the callers ask themselves
    return ui::FileDialogs().Choose(parent, pedido);
}

TSaveDialogService& servico() {
    static TSaveDialogService s = dialogoPadrao;
    return s;
}

// The grid's visible columns as the spreadsheet's, with the grid's captions and formats.
std::vector<report::SpreadsheetColumn> colunasDaGrade(const ui::TDBGrid& grid) {
    std::vector<report::SpreadsheetColumn> colunas;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const ui::TColumn* c = grid.Columns(i);
        if (!c->Visible) continue;
        colunas.push_back({c->FieldName, c->Caption, true, c->DisplayFormat});
    }
    return colunas;
}

}  // namespace

QString ExecutaSaveDialog(QWidget* Parent, const TSaveDialogRequest& Request) { return servico()(Parent, Request); }

ScopedSaveDialog::ScopedSaveDialog(TSaveDialogService service) : previous_(servico()) { servico() = std::move(service); }

ScopedSaveDialog::~ScopedSaveDialog() { servico() = std::move(previous_); }

bool ExtensaoXLS(const QString& Arquivo) {
    return QFileInfo(Arquivo).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0;
}

QString SelecionaArquivoExportacao(QWidget* Parent) {
    TSaveDialogRequest pedido;
    pedido.Title = QStringLiteral("Exportar dados do grid");
    pedido.Filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    pedido.DefaultExt = QStringLiteral("xlsx");
    const QString arquivo = ExecutaSaveDialog(Parent, pedido);
    if (arquivo.isEmpty()) return {};
    if (QFileInfo::exists(arquivo) &&
        ui::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return {};
    return arquivo;
}

void ExportaGridExcel(ui::TDBGrid* Grid, QWidget* Parent) {
    QString arquivo = SelecionaArquivoExportacao(Parent);
    if (arquivo.isEmpty()) return;
    const QString extensao = QFileInfo(arquivo).suffix();
    const QString maiuscula = extensao.toUpper();
    if (maiuscula != QLatin1String("XLSX") && maiuscula != QLatin1String("XLS"))
        throw base::Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    arquivo.chop(extensao.size());
    arquivo += extensao.toLower();
    if (!Grid || !Grid->DataSet()) throw base::Exception(QStringLiteral("O grid não tem dados para exportar."));
    // With the grid filtered by column values, only the rows the user sees go to the file.
    report::SpreadsheetRowFilter mostradas;
    if (Grid->Filtered()) {
        std::unordered_set<db::TBookmark> marcas;
        for (int r : Grid->ShownRows()) marcas.insert(Grid->RowBookmark(r));
        mostradas = [marcas = std::move(marcas)](db::TDataSet& ds) { return marcas.contains(ds.GetBookmark()); };
    }
    const QString planilha = QStringLiteral("Planilha1");
    if (maiuscula == QLatin1String("XLS")) report::WriteXls(*Grid->DataSet(), colunasDaGrade(*Grid), arquivo, planilha, mostradas);
    else report::WriteXlsx(*Grid->DataSet(), colunasDaGrade(*Grid), arquivo, planilha, mostradas);
    ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), ui::mtInformation, ui::mbOK);
}
