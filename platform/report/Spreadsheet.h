#pragma once
// Spreadsheet export of a data set as XLSX (libxlsxwriter).
//
// The sheet has a header row (row 1) with the captions of the visible columns, then one row
// per record from the data set's first record (the caller's position is kept). Cells are
// typed by the field: integer and float fields are numbers shown with the column's format (its
// DisplayFormat, else the field's, translated from the classic mask; integers "0" and floats
// the General format without one), date fields are dates shown "dd/mm/yyyy" (date-time fields
// "dd/mm/yyyy hh:mm:ss") unless a format says otherwise, booleans are booleans, and every
// other field is its display text. A null value leaves the cell empty. Column widths follow the
// longest caption or value (at most 80 characters).
//
// XLS (the binary format of older versions) is not written: no maintained library writes it
// here, and every spreadsheet program in use opens XLSX.
#include <QString>

#include <functional>
#include <vector>

namespace db {
class TDataSet;
}

namespace report {

struct SpreadsheetColumn {
    QString FieldName;
    QString Caption;        // empty: the field's DisplayLabel
    bool Visible = true;
    QString DisplayFormat;  // classic mask; empty: the field's
};

// One column per field of the data set (opened when closed), in order, with the fields'
// display labels; fields marked not visible are left out.
std::vector<SpreadsheetColumn> ColumnsOf(db::TDataSet& dataSet);

// Asked at each record (the data set positioned on it): false leaves the record out of the
// sheet. An empty one writes every record.
using SpreadsheetRowFilter = std::function<bool(db::TDataSet& dataSet)>;

// Writes the file (replacing one of the same name) and returns the number of data rows. An
// empty column list means ColumnsOf(dataSet); `include`, when given, picks the records written.
// Throws base::Exception when a column names a field that does not exist, the sheet name is
// not valid for a spreadsheet (empty, longer than 31 characters, or with []:*?/\), or the file
// cannot be written.
int WriteXlsx(db::TDataSet& dataSet, const std::vector<SpreadsheetColumn>& columns, const QString& fileName,
              const QString& sheetName = QStringLiteral("Planilha1"), const SpreadsheetRowFilter& include = {});

// The spreadsheet number format of a classic FormatFloat mask ("###,##0.00" -> "#,##0.00",
// ",0.000" -> "#,##0.000", literals kept in double quotes); empty gives empty.
QString SpreadsheetNumberFormat(const QString& mask);
// The spreadsheet date format of a classic FormatDateTime mask ("dd/mm/yyyy hh:nn" ->
// "dd/mm/yyyy hh:mm").
QString SpreadsheetDateFormat(const QString& mask);

}  // namespace report
