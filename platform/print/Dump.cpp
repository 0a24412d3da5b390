#include "platform/print/Dump.h"

#include <algorithm>
#include <string>

namespace print {

namespace {

std::vector<const Placement*> sorted(const Page& page) {
    std::vector<const Placement*> out;
    out.reserve(page.placements.size());
    for (const Placement& p : page.placements) out.push_back(&p);
    std::sort(out.begin(), out.end(), [](const Placement* a, const Placement* b) {
        if (a->line != b->line) return a->line < b->line;
        if (a->column != b->column) return a->column < b->column;
        return a->order < b->order;
    });
    return out;
}

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\') {
            out += QLatin1String("\\\\");
        } else if (u < 0x20 || u == 0x7F) {
            out += QStringLiteral("\\x") + QStringLiteral("%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            out += c;
        }
    }
    return out;
}

QString fontField(const Placement& p) {
    QString f = p.defaultFont || p.fonts.Empty() ? QStringLiteral("-") : p.fonts.ToString();
    if (p.color != clNone) {
        const int r = p.color & 0xFF, g = (p.color >> 8) & 0xFF, b = (p.color >> 16) & 0xFF;
        f += QStringLiteral("@%1%2%3")
                 .arg(r, 2, 16, QLatin1Char('0'))
                 .arg(g, 2, 16, QLatin1Char('0'))
                 .arg(b, 2, 16, QLatin1Char('0'))
                 .toUpper();
    }
    return f.leftJustified(9);
}

}  // namespace

QString CanonicalDump(const Job& job) {
    QString out = QStringLiteral("text-printer dump 1\n");
    for (const Page& page : job.pages) {
        const PageGeometry& g = page.geometry;
        out += QStringLiteral("page %1 lines=%2 columns=%3 lpi=%4 cpi=%5\n")
                   .arg(page.number)
                   .arg(g.lines)
                   .arg(g.columns)
                   .arg(LinesPerInch(g.lpp))
                   .arg(CharactersPerInch(g.pitch));
        for (const Placement* p : sorted(page)) {
            out += QStringLiteral("%1 %2 %3 |%4|\n")
                       .arg(p->line, 3)
                       .arg(p->column, 3)
                       .arg(fontField(*p), escaped(p->text));
        }
    }
    if (!job.warnings.empty()) {
        out += QStringLiteral("warnings\n");
        for (const PrintWarning& w : job.warnings) out += w.message() + QLatin1Char('\n');
    }
    return out;
}

QString CharacterGrid(const Job& job) {
    QString out;
    const int pageCount = int(job.pages.size());
    for (const Page& page : job.pages) {
        const PageGeometry& g = page.geometry;
        int firstLine = 1, lastLine = g.lines, firstCol = 1, lastCol = g.columns;
        for (const Placement& p : page.placements) {
            firstLine = std::min(firstLine, p.line);
            lastLine = std::max(lastLine, p.line);
            firstCol = std::min(firstCol, p.column);
            lastCol = std::max(lastCol, p.column + CellCount(p.text) - 1);
        }
        const size_t width = size_t(lastCol - firstCol + 1);
        std::vector<std::u32string> rows(size_t(lastLine - firstLine + 1), std::u32string(width, U' '));
        for (const Placement* p : sorted(page)) {
            std::u32string& row = rows[size_t(p->line - firstLine)];
            size_t col = size_t(p->column - firstCol);
            for (char32_t cp : p->text.toUcs4()) {
                row[col++] = cp < 0x20 || cp == 0x7F ? U' ' : cp;
            }
        }

        out += QStringLiteral("page %1 of %2: %3 lines x %4 columns\n")
                   .arg(page.number)
                   .arg(pageCount)
                   .arg(g.lines)
                   .arg(g.columns);
        QString tens(qsizetype(width), QLatin1Char(' ')), units(qsizetype(width), QLatin1Char(' '));
        for (int c = std::max(firstCol, 1); c <= lastCol; ++c) {
            units[c - firstCol] = QLatin1Char(char('0' + c % 10));
            if (c % 10 == 0) tens[c - firstCol] = QLatin1Char(char('0' + (c / 10) % 10));
        }
        while (tens.endsWith(QLatin1Char(' '))) tens.chop(1);
        out += QStringLiteral("    ") + tens + QLatin1Char('\n');
        out += QStringLiteral("    ") + units + QLatin1Char('\n');
        for (int l = firstLine; l <= lastLine; ++l) {
            if (l == g.lines + 1) out += QStringLiteral("----\n");
            std::u32string row = rows[size_t(l - firstLine)];
            while (!row.empty() && row.back() == U' ') row.pop_back();
            out += QStringLiteral("%1|").arg(l, 3) + QString::fromUcs4(row.data(), qsizetype(row.size())) + QLatin1Char('\n');
        }
    }
    return out;
}

}  // namespace print
