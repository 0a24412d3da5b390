#include "platform/report/Xls.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <map>

namespace report {

namespace {

constexpr int kMaxRecordData = 8224;      // bytes of data in one BIFF8 record
constexpr int kRowsPerSheet = 65536;      // header included
constexpr int kMaxColumns = 256;
constexpr double kFirstSerialDate = 61;   // 01/03/1900: from here on day count == serial

void put16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void putDouble(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char c[8];
    qToLittleEndian(bits, c);
    b.append(c, 8);
}

bool fitsLatin1(const QString& s) {
    for (QChar ch : s)
        if (ch.unicode() > 0xFF) return false;
    return true;
}

// The characters of a string, compressed (one byte each) or UTF-16LE.
QByteArray characters(const QString& s, bool wide) {
    QByteArray out;
    out.reserve(s.size() * (wide ? 2 : 1));
    for (QChar ch : s) {
        if (wide) put16(out, ch.unicode());
        else out.append(char(ch.unicode()));
    }
    return out;
}

class Stream {
public:
    void record(quint16 type, const QByteArray& data) {
        put16(bytes, type);
        put16(bytes, quint16(data.size()));
        bytes.append(data);
    }
    QByteArray bytes;
};

QByteArray bof(quint16 kind) {
    QByteArray d;
    put16(d, 0x0600);
    put16(d, kind);
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 0x06);
    return d;
}

// XLUnicodeString with a 1- or 2-byte count.
QByteArray unicodeString(const QString& s, bool shortCount) {
    QByteArray d;
    const bool wide = !fitsLatin1(s);
    if (shortCount) d.append(char(s.size()));
    else put16(d, quint16(s.size()));
    d.append(char(wide ? 1 : 0));
    d.append(characters(s, wide));
    return d;
}

QByteArray font(bool bold) {
    QByteArray d;
    put16(d, 200);           // 10 pt
    put16(d, bold ? 0x0001 : 0);  // the old bold bit, kept in step with the weight for readers
    put16(d, 0x7FFF);        // automatic colour
    put16(d, bold ? 700 : 400);
    put16(d, 0);
    d.append(char(0));
    d.append(char(0));
    d.append(char(0));
    d.append(char(0));
    d.append(unicodeString(QStringLiteral("Arial"), true));
    return d;
}

QByteArray xf(quint16 fontIndex, quint16 formatIndex, bool style) {
    QByteArray d;
    put16(d, fontIndex);
    put16(d, formatIndex);
    put16(d, style ? 0xFFF5 : 0x0001);  // style XF (parent none) or a cell XF of style 0
    d.append(char(0x20));               // bottom aligned
    d.append(char(0));
    d.append(char(0));
    d.append(char(style ? 0 : 0x04));   // a cell XF with its own number format
    put32(d, 0);
    put32(d, 0);
    put16(d, 0x20C0);
    return d;
}

// The shared-string table in SST and CONTINUE records, with EXTSST.
void writeSst(Stream& s, const std::vector<QString>& strings, quint32 total) {
    const int perBucket = std::max<int>(8, int((strings.size() + 127) / 128));
    QByteArray ext;
    put16(ext, quint16(perBucket));

    QByteArray current;  // data of the record being filled
    put32(current, total);
    put32(current, quint32(strings.size()));
    quint16 currentType = 0x00FC;
    auto flush = [&]() {
        s.record(currentType, current);
        current.clear();
        currentType = 0x003C;  // CONTINUE
    };
    for (size_t i = 0; i < strings.size(); ++i) {
        const QString& str = strings[i];
        const bool wide = !fitsLatin1(str);
        const int charSize = wide ? 2 : 1;
        // the string header (count and option byte) and its first character stay together
        if (current.size() + 3 + (str.isEmpty() ? 0 : charSize) > kMaxRecordData) flush();
        if (i % size_t(perBucket) == 0) {
            put32(ext, quint32(s.bytes.size() + 4 + current.size()));
            put16(ext, quint16(4 + current.size()));
            put16(ext, 0);
        }
        put16(current, quint16(str.size()));
        current.append(char(wide ? 1 : 0));
        int at = 0;
        while (at < str.size()) {
            const int room = (kMaxRecordData - int(current.size())) / charSize;
            if (room <= 0) {
                flush();
                current.append(char(wide ? 1 : 0));  // a continued string repeats its option byte
                continue;
            }
            const int n = std::min<int>(room, int(str.size()) - at);
            current.append(characters(str.mid(at, n), wide));
            at += n;
        }
    }
    flush();
    s.record(0x00FF, ext);
}

struct Column {
    db::TField* field;
    QString caption;
    quint16 xf = 15;
    bool isDate = false;
};

}  // namespace

QByteArray CompoundFile(const QByteArray& workbookIn) {
    constexpr quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD, kDifSect = 0xFFFFFFFC;
    QByteArray workbook = workbookIn;
    const quint32 streamSize = quint32(std::max<qsizetype>(workbook.size(), 4096));
    workbook.append(QByteArray(qsizetype(streamSize) - workbook.size(), '\0'));
    const quint32 w = (streamSize + 511) / 512;
    workbook.append(QByteArray(qsizetype(w) * 512 - workbook.size(), '\0'));
    quint32 fat = 1, difat = 0;
    for (;;) {
        const quint32 total = w + 1 + fat + difat;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fat && needDifat == difat) break;
        fat = needFat;
        difat = needDifat;
    }
    const quint32 dirSector = w, firstFat = w + 1, firstDifat = w + 1 + fat;
    std::vector<quint32> table(size_t(fat) * 128, kFree);
    for (quint32 i = 0; i < w; ++i) table[i] = i + 1 < w ? i + 1 : kEnd;
    table[dirSector] = kEnd;
    for (quint32 i = 0; i < fat; ++i) table[firstFat + i] = kFatSect;
    for (quint32 i = 0; i < difat; ++i) table[firstDifat + i] = kDifSect;

    QByteArray out;
    out.reserve(qsizetype(512) * (1 + w + 1 + fat + difat));
    out.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    out.append(QByteArray(16, '\0'));
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9);
    put16(out, 6);
    out.append(QByteArray(6, '\0'));
    put32(out, 0);
    put32(out, fat);
    put32(out, dirSector);
    put32(out, 0);
    put32(out, 4096);
    put32(out, kEnd);
    put32(out, 0);
    put32(out, difat ? firstDifat : kEnd);
    put32(out, difat);
    for (quint32 i = 0; i < 109; ++i) put32(out, i < fat ? firstFat + i : kFree);

    out.append(workbook);

    auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar ch : name) put16(e, ch.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        put16(e, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        e.append(char(type));
        e.append(char(1));  // black
        put32(e, kFree);
        put32(e, kFree);
        put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    out.append(entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0));
    out.append(entry(QStringLiteral("Workbook"), 2, kFree, 0, streamSize));
    out.append(entry(QString(), 0, kFree, 0, 0));
    out.append(entry(QString(), 0, kFree, 0, 0));

    for (quint32 v : table) put32(out, v);
    for (quint32 d = 0; d < difat; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 k = 109 + d * 127 + i;
            put32(out, k < fat ? firstFat + k : kFree);
        }
        put32(out, d + 1 < difat ? firstDifat + d + 1 : kEnd);
    }
    return out;
}

int WriteXls(db::TDataSet& dataSet, const std::vector<SpreadsheetColumn>& columns, const QString& fileName,
             const QString& sheetName, const SpreadsheetRowFilter& include) {
    if (!dataSet.Active()) dataSet.Open();
    std::vector<Column> cols;
    std::vector<QString> formats;  // custom number formats, index 164 + position
    std::map<QString, quint16> xfOfFormat;
    auto xfFor = [&](const QString& format) -> quint16 {
        if (format.isEmpty()) return 15;
        auto it = xfOfFormat.find(format);
        if (it != xfOfFormat.end()) return it->second;
        formats.push_back(format);
        const quint16 index = quint16(16 + xfOfFormat.size() + 1);  // 16: the bold header's XF
        xfOfFormat.emplace(format, index);
        return index;
    };
    const auto& source = columns.empty() ? ColumnsOf(dataSet) : columns;
    int visible = 0;
    for (const auto& c : source) visible += c.Visible ? 1 : 0;
    if (visible > kMaxColumns)
        throw base::Exception(QStringLiteral("Uma planilha XLS tem no máximo %1 colunas; o grid tem %2.").arg(kMaxColumns).arg(visible));
    for (const auto& c : source) {
        if (!c.Visible) continue;
        db::TField* f = dataSet.FindField(c.FieldName);
        if (!f) throw base::Exception(QStringLiteral("Field '%1' not found").arg(c.FieldName));
        Column col{f, c.Caption.isEmpty() ? (f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel) : c.Caption};
        const QString mask = c.DisplayFormat.isEmpty() ? f->DisplayFormat : c.DisplayFormat;
        switch (f->DataType()) {
        case db::TFieldType::ftInteger: col.xf = xfFor(mask.isEmpty() ? QStringLiteral("0") : SpreadsheetNumberFormat(mask)); break;
        case db::TFieldType::ftFloat: col.xf = xfFor(SpreadsheetNumberFormat(mask)); break;
        case db::TFieldType::ftDate:
            col.xf = xfFor(mask.isEmpty() ? QStringLiteral("dd/mm/yyyy") : SpreadsheetDateFormat(mask));
            col.isDate = true;
            break;
        case db::TFieldType::ftDateTime:
            col.xf = xfFor(mask.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : SpreadsheetDateFormat(mask));
            col.isDate = true;
            break;
        default: break;
        }
        cols.push_back(col);
    }

    // The cells of every sheet, and the shared strings, before the globals that point at them.
    std::vector<QString> strings;
    std::map<QString, quint32> stringIndex;
    quint32 stringUses = 0;
    auto sst = [&](const QString& s) {
        ++stringUses;
        auto it = stringIndex.find(s);
        if (it != stringIndex.end()) return it->second;
        const quint32 i = quint32(strings.size());
        strings.push_back(s);
        stringIndex.emplace(s, i);
        return i;
    };
    std::vector<QByteArray> sheets;
    QByteArray cells;
    int rowInSheet = 0;
    auto label = [&](int row, int col, quint16 xfIndex, const QString& text) {
        QByteArray d;
        put16(d, quint16(row));
        put16(d, quint16(col));
        put16(d, xfIndex);
        put32(d, sst(text));
        put16(cells, 0x00FD);
        put16(cells, quint16(d.size()));
        cells.append(d);
    };
    auto startSheet = [&]() {
        cells.clear();
        for (size_t i = 0; i < cols.size(); ++i) label(0, int(i), 16, cols[i].caption);
        rowInSheet = 1;
    };
    auto endSheet = [&]() {
        Stream s;
        s.record(0x0809, bof(0x0010));
        QByteArray dim;
        put32(dim, 0);
        put32(dim, quint32(rowInSheet));
        put16(dim, 0);
        put16(dim, quint16(cols.size()));
        put16(dim, 0);
        s.record(0x0200, dim);
        s.bytes.append(cells);
        QByteArray win;
        put16(win, 0x06B6);
        put16(win, 0);
        put16(win, 0);
        put32(win, 64);
        put16(win, 0);
        put16(win, 0);
        put32(win, 0);
        s.record(0x023E, win);
        s.record(0x000A, {});
        sheets.push_back(std::move(s.bytes));
    };

    startSheet();
    const bool keep = !dataSet.IsEmpty();
    const db::TBookmark mark = keep ? dataSet.GetBookmark() : 0;
    dataSet.DisableControls();
    int rows = 0;
    try {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            if (include && !include(dataSet)) continue;
            if (rowInSheet == kRowsPerSheet) {
                endSheet();
                startSheet();
            }
            ++rows;
            for (size_t i = 0; i < cols.size(); ++i) {
                const Column& c = cols[i];
                const base::Variant v = c.field->Value();
                if (v.isNull()) continue;
                QByteArray d;
                put16(d, quint16(rowInSheet));
                put16(d, quint16(i));
                switch (c.field->DataType()) {
                case db::TFieldType::ftInteger:
                case db::TFieldType::ftFloat:
                case db::TFieldType::ftDate:
                case db::TFieldType::ftDateTime:
                    if (c.isDate && v.toFloat() < kFirstSerialDate) {
                        label(rowInSheet, int(i), 15, c.field->DisplayText());
                        continue;
                    }
                    put16(d, c.xf);
                    putDouble(d, v.toFloat());
                    put16(cells, 0x0203);
                    break;
                case db::TFieldType::ftBoolean:
                    put16(d, 15);
                    d.append(char(v.toBool() ? 1 : 0));
                    d.append(char(0));
                    put16(cells, 0x0205);
                    break;
                case db::TFieldType::ftBlob: continue;
                default: label(rowInSheet, int(i), 15, c.field->DisplayText()); continue;
                }
                put16(cells, quint16(d.size()));
                cells.append(d);
            }
            ++rowInSheet;
        }
    } catch (...) {
        dataSet.EnableControls();
        throw;
    }
    if (keep && dataSet.BookmarkValid(mark)) dataSet.GotoBookmark(mark);
    dataSet.EnableControls();
    endSheet();

    // Sheet names: the first as given, then its stem with the next numbers.
    QStringList names{sheetName};
    static const QRegularExpression trailingDigits(QStringLiteral("\\d+$"));
    const QRegularExpressionMatch m = trailingDigits.match(sheetName);
    const QString stem = m.hasMatch() ? sheetName.left(m.capturedStart()) : sheetName;
    int next = m.hasMatch() ? m.captured().toInt() + 1 : 2;
    while (names.size() < qsizetype(sheets.size())) names << stem + QString::number(next++);

    // The globals, then the sheets; BOUNDSHEET positions are known once the globals are laid.
    auto globals = [&](const std::vector<quint32>& positions) {
        Stream g;
        g.record(0x0809, bof(0x0005));
        QByteArray cp;
        put16(cp, 1200);
        g.record(0x0042, cp);
        QByteArray w1;
        put16(w1, 0);
        put16(w1, 0);
        put16(w1, 0x4000);
        put16(w1, 0x2000);
        put16(w1, 0x0038);
        put16(w1, 0);
        put16(w1, 0);
        put16(w1, 1);
        put16(w1, 0x0258);
        g.record(0x003D, w1);
        for (int i = 0; i < 4; ++i) g.record(0x0031, font(false));
        g.record(0x0031, font(true));  // font index 5 (index 4 is never used)
        for (size_t i = 0; i < formats.size(); ++i) {
            QByteArray f;
            put16(f, quint16(164 + i));
            f.append(unicodeString(formats[i], false));
            g.record(0x041E, f);
        }
        for (int i = 0; i < 15; ++i) g.record(0x00E0, xf(0, 0, true));
        g.record(0x00E0, xf(0, 0, false));      // 15: plain cells
        g.record(0x00E0, xf(5, 0, false));      // 16: the header, bold
        for (size_t i = 0; i < formats.size(); ++i) g.record(0x00E0, xf(0, quint16(164 + i), false));
        QByteArray style;
        put16(style, 0x8000);
        style.append(char(0));
        style.append(char(char(0xFF)));
        g.record(0x0293, style);
        for (size_t i = 0; i < sheets.size(); ++i) {
            QByteArray b;
            put32(b, positions.empty() ? 0 : positions[i]);
            b.append(char(0));
            b.append(char(0));
            b.append(unicodeString(names[qsizetype(i)], true));
            g.record(0x0085, b);
        }
        writeSst(g, strings, stringUses);
        g.record(0x000A, {});
        return g.bytes;
    };
    const qsizetype globalsSize = globals({}).size();
    std::vector<quint32> positions;
    quint32 at = quint32(globalsSize);
    for (const QByteArray& s : sheets) {
        positions.push_back(at);
        at += quint32(s.size());
    }
    QByteArray workbook = globals(positions);
    for (const QByteArray& s : sheets) workbook.append(s);

    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw base::Exception(QStringLiteral("Cannot write the file %1: %2").arg(fileName, out.errorString()));
    const QByteArray file = CompoundFile(workbook);
    if (out.write(file) != file.size() || !out.commit())
        throw base::Exception(QStringLiteral("Cannot write the file %1: %2").arg(fileName, out.errorString()));
    return rows;
}

}  // namespace report
