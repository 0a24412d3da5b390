#pragma once
// Spreadsheet export of a data set as XLS: a BIFF8 workbook in a compound file, written by
// our own small writer with the same columns, captions, formats and cell typing as WriteXlsx.
//
// Each sheet holds 65,536 rows: the header row and 65,535 records; further records go on in
// "Planilha2", "Planilha3", ... (named after the first sheet's name with its trailing digits
// counted on), each with the header again. Text is a shared string (Latin-1 when every
// character fits, else UTF-16); numbers and dates are NUMBER cells with the column's format;
// dates are serial numbers (the data set's day count, which is the 1900 date system's serial
// from 1 March 1900), and a date before that is written as its display text; booleans are
// BOOLERR cells; a null value leaves the cell empty.
//
// The file is written beside its final name and renamed over it at the end, so a failed export
// leaves no partial file and a former file of that name as it was.
#include "platform/report/Spreadsheet.h"

namespace report {

// Throws base::Exception for more than 256 columns (before anything is written), a column
// naming no field, or a file that cannot be written. Returns the number of data rows;
// `include` picks the records written as for WriteXlsx.
int WriteXls(db::TDataSet& dataSet, const std::vector<SpreadsheetColumn>& columns, const QString& fileName,
             const QString& sheetName = QStringLiteral("Planilha1"), const SpreadsheetRowFilter& include = {});

// The compound file around one stream named "Workbook" (sectors of 512 bytes; a stream under
// 4,096 bytes is padded to that size so that it never goes to the mini stream).
QByteArray CompoundFile(const QByteArray& workbook);

}  // namespace report
