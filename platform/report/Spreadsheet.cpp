#include "platform/report/Spreadsheet.h"

#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

#include <QFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <cstdio>

#include <algorithm>
#include <map>

namespace report {

namespace {

constexpr int kMaxCellText = 32767;
constexpr double kMaxColumnWidth = 80;

// Splits at ';' outside quotes.
QStringList sections(const QString& mask) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

QString numberSection(const QString& section) {
    QString prefix, suffix, exponent;
    int intZeros = 0, decZeros = 0, decHashes = 0;
    bool thousands = false, decimal = false, seenDigit = false;
    QChar quote;
    QString literal;
    auto addLiteral = [&](const QString& text) {
        if (text.isEmpty()) return;
        QString q = text;
        q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        (seenDigit ? suffix : prefix) += QLatin1Char('"') + q + QLatin1Char('"');
    };
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote) {
                addLiteral(literal);
                literal.clear();
                quote = QChar();
            } else {
                literal += c;
            }
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size() &&
                   (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            exponent = section.mid(i).toUpper();
            break;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = true;
            if (decimal) {
                if (c == QLatin1Char('0')) ++decZeros;
                else ++decHashes;
            } else if (c == QLatin1Char('0')) {
                ++intZeros;
            }
        } else if (c == QLatin1Char(',')) {
            if (!decimal) thousands = true;
        } else if (c == QLatin1Char('.')) {
            decimal = true;
            seenDigit = true;
        } else {
            addLiteral(QString(c));
        }
    }
    if (!seenDigit && exponent.isEmpty()) return prefix + suffix;
    QString digits;
    if (thousands) {
        const int n = std::max(intZeros, 1);
        QString places = QString(std::max(0, 4 - n), QLatin1Char('#')) + QString(n, QLatin1Char('0'));
        for (int pos = places.size() - 3; pos > 0; pos -= 3) places.insert(pos, QLatin1Char(','));
        digits = places;
    } else {
        digits = intZeros > 0 ? QString(intZeros, QLatin1Char('0')) : QStringLiteral("#");
    }
    if (decZeros + decHashes > 0)
        digits += QLatin1Char('.') + QString(decZeros, QLatin1Char('0')) + QString(decHashes, QLatin1Char('#'));
    return prefix + digits + exponent + suffix;
}

void check(lxw_error err, const QString& what) {
    if (err != LXW_NO_ERROR)
        throw base::Exception(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(lxw_strerror(err))));
}

struct WorkbookCloser {
    lxw_workbook* wb;
    ~WorkbookCloser() {
        if (wb) workbook_close(wb);  // an earlier failure is the one reported
    }
};

}  // namespace

QString SpreadsheetNumberFormat(const QString& mask) {
    if (mask.trimmed().isEmpty()) return {};
    QStringList out;
    for (const QString& s : sections(mask)) out << numberSection(s);
    return out.join(QLatin1Char(';'));
}

QString SpreadsheetDateFormat(const QString& mask) {
    QString out;
    QChar quote;
    QString literal;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (!quote.isNull()) {
            if (c == quote) {
                out += QLatin1Char('"') + literal + QLatin1Char('"');
                literal.clear();
                quote = QChar();
            } else {
                literal += c;
            }
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) quote = c;
        else if (c == QLatin1Char('n') || c == QLatin1Char('N')) out += QLatin1Char('m');
        else if (mask.mid(i, 5).compare(QStringLiteral("am/pm"), Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("AM/PM");
            i += 4;
        } else if (c == QLatin1Char('z') || c == QLatin1Char('Z')) {
            // milliseconds: the spreadsheet shows them after the seconds' decimal point
            int n = 1;
            while (i + n < mask.size() && mask[i + n].toLower() == QLatin1Char('z')) ++n;
            if (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(','))) out.chop(1);
            out += QLatin1Char('.') + QString(n == 1 ? 1 : 3, QLatin1Char('0'));
            i += n - 1;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<SpreadsheetColumn> ColumnsOf(db::TDataSet& dataSet) {
    if (!dataSet.Active()) dataSet.Open();
    std::vector<SpreadsheetColumn> cols;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        db::TField* f = dataSet.Fields(i);
        if (!f->Visible) continue;
        cols.push_back({f->FieldName(), f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel, true, {}});
    }
    return cols;
}

int WriteXlsx(db::TDataSet& dataSet, const std::vector<SpreadsheetColumn>& columns, const QString& fileName,
              const QString& sheetName, const SpreadsheetRowFilter& include) {
    if (!dataSet.Active()) dataSet.Open();
    struct Col {
        db::TField* field;
        QString caption;
        QString format;
        lxw_format* cellFormat = nullptr;
        double width = 0;
    };
    std::vector<Col> cols;
    for (const auto& c : columns.empty() ? ColumnsOf(dataSet) : columns) {
        if (!c.Visible) continue;
        db::TField* f = dataSet.FindField(c.FieldName);
        if (!f) throw base::Exception(QStringLiteral("Field '%1' not found").arg(c.FieldName));
        QString caption = c.Caption.isEmpty() ? (f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel)
                                              : c.Caption;
        cols.push_back({f, caption, c.DisplayFormat.isEmpty() ? f->DisplayFormat : c.DisplayFormat});
    }

    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    // Written beside the final name and renamed over it at the end: a failure leaves no
    // partial file, and a former file of that name as it was.
    QTemporaryFile partial(fileName + QStringLiteral(".XXXXXX"));
    if (!partial.open()) throw base::Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
    partial.close();
    const QByteArray file = QFile::encodeName(partial.fileName());
    lxw_workbook* wb = workbook_new_opt(file.constData(), &options);
    if (!wb) throw base::Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
    WorkbookCloser closer{wb};

    const QByteArray sheet = sheetName.toUtf8();
    if (sheetName.isEmpty() || sheetName.size() > 31 || workbook_validate_sheet_name(wb, sheet.constData()) != LXW_NO_ERROR)
        throw base::Exception(QStringLiteral("Invalid sheet name: %1").arg(sheetName));
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.constData());
    if (!ws) throw base::Exception(QStringLiteral("Cannot add the sheet %1").arg(sheetName));

    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    std::map<QString, lxw_format*> formats;
    auto formatFor = [&](const QString& excel) -> lxw_format* {
        if (excel.isEmpty()) return nullptr;
        auto it = formats.find(excel);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(wb);
        format_set_num_format(f, excel.toUtf8().constData());
        formats.emplace(excel, f);
        return f;
    };
    for (Col& c : cols) {
        switch (c.field->DataType()) {
        case db::TFieldType::ftInteger:
            c.cellFormat = formatFor(c.format.isEmpty() ? QStringLiteral("0") : SpreadsheetNumberFormat(c.format));
            break;
        case db::TFieldType::ftFloat: c.cellFormat = formatFor(SpreadsheetNumberFormat(c.format)); break;
        case db::TFieldType::ftDate:
            c.cellFormat = formatFor(c.format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : SpreadsheetDateFormat(c.format));
            break;
        case db::TFieldType::ftDateTime:
            c.cellFormat = formatFor(c.format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:mm:ss")
                                                        : SpreadsheetDateFormat(c.format));
            break;
        default: break;
        }
    }

    for (size_t i = 0; i < cols.size(); ++i) {
        const QByteArray text = cols[i].caption.left(kMaxCellText).toUtf8();
        check(worksheet_write_string(ws, 0, lxw_col_t(i), text.constData(), bold), QStringLiteral("Header"));
        cols[i].width = cols[i].caption.size() + 2;
    }

    const bool keep = !dataSet.IsEmpty();
    const db::TBookmark mark = keep ? dataSet.GetBookmark() : 0;
    dataSet.DisableControls();
    int rows = 0;
    try {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            if (include && !include(dataSet)) continue;
            ++rows;
            const lxw_row_t row = lxw_row_t(rows);
            for (size_t i = 0; i < cols.size(); ++i) {
                Col& c = cols[i];
                const base::Variant v = c.field->Value();
                const lxw_col_t col = lxw_col_t(i);
                if (v.isNull()) continue;
                QString shown;
                switch (c.field->DataType()) {
                case db::TFieldType::ftInteger:
                case db::TFieldType::ftFloat:
                case db::TFieldType::ftDate:
                case db::TFieldType::ftDateTime:
                    // Dates go as day numbers: the data set's day count is the spreadsheet's
                    // serial date (both count from 30/12/1899).
                    check(worksheet_write_number(ws, row, col, v.toFloat(), c.cellFormat), QStringLiteral("Cell"));
                    shown = c.field->DisplayText();
                    break;
                case db::TFieldType::ftBoolean:
                    check(worksheet_write_boolean(ws, row, col, v.toBool(), nullptr), QStringLiteral("Cell"));
                    shown = QStringLiteral("FALSE");
                    break;
                case db::TFieldType::ftBlob: break;
                default: {
                    shown = c.field->DisplayText().left(kMaxCellText);
                    const QByteArray text = shown.toUtf8();
                    check(worksheet_write_string(ws, row, col, text.constData(), nullptr), QStringLiteral("Cell"));
                    break;
                }
                }
                c.width = std::max(c.width, double(shown.size()) + 2);
            }
        }
    } catch (...) {
        dataSet.EnableControls();
        throw;
    }
    if (keep && dataSet.BookmarkValid(mark)) dataSet.GotoBookmark(mark);
    dataSet.EnableControls();

    for (size_t i = 0; i < cols.size(); ++i)
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), std::min(cols[i].width, kMaxColumnWidth), nullptr);

    closer.wb = nullptr;
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw base::Exception(QStringLiteral("Cannot write the file %1: %2").arg(fileName, QString::fromUtf8(lxw_strerror(err))));
    if (std::rename(file.constData(), QFile::encodeName(fileName).constData()) != 0)
        throw base::Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
    return rows;
}

}  // namespace report
