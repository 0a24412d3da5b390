#pragma once
// Exporting what a screen shows to a spreadsheet file, and the save-file dialog the exports
// ask through.
//
// Spreadsheets are XLSX (libxlsxwriter) or, for a name ending in ".xls", the binary XLS format
// written by platform/report's own BIFF8 writer with the same columns, formats and cell types.
#include <QString>

#include <functional>

class QWidget;

namespace ui {
class TDBGrid;
}

// ------------------------------------------------------------------ save dialog
// What a save dialog is asked: Filter in the classic form, description and pattern pairs
// separated by "|" ("Excel XLSX (*.xlsx)|*.XLSX"); DefaultExt (without the dot) is given to a
// name typed without extension (the extension of the chosen filter, when it has one).
struct TSaveDialogRequest {
    QString Title;
    QString Filter;
    QString DefaultExt;
    QString FileName;
};

// Returns the chosen file name, empty when cancelled. It does not ask about replacing a
// file: the callers ask that themselves.
using TSaveDialogService = std::function<QString(QWidget* Parent, const TSaveDialogRequest& Request)>;

QString ExecutaSaveDialog(QWidget* Parent, const TSaveDialogRequest& Request);

// Replaces the save dialog for one scope (tests answer it), restoring the previous one after.
class ScopedSaveDialog {
public:
    explicit ScopedSaveDialog(TSaveDialogService service);
    ~ScopedSaveDialog();
    ScopedSaveDialog(const ScopedSaveDialog&) = delete;
    ScopedSaveDialog& operator=(const ScopedSaveDialog&) = delete;

private:
    TSaveDialogService previous_;
};

// ------------------------------------------------------------------ exports
// True for a name ending in ".xls" (any case): written with the XLS writer.
bool ExtensaoXLS(const QString& Arquivo);

// Asks for the file of a grid export ("Exportar dados do grid", XLSX or XLS). Cancel gives an empty
// text; an existing file is replaced only when the user says so ("Arquivo já existe. Deseja
// substituí-lo?"), otherwise the text is empty too.
QString SelecionaArquivoExportacao(QWidget* Parent = nullptr);

// Writes the grid's rows (the rows shown when its columns are filtered by value; its visible
// columns, with their captions and formats) to the file
// the user chooses, then says "Exportação do grid concluída.". A name ending in ".xlsx" or
// ".xls" (any case) is written in that format with the extension in lower case; any other
// extension raises "Extensão de arquivo não suportada!".
void ExportaGridExcel(ui::TDBGrid* Grid, QWidget* Parent = nullptr);
