#include "platform/print/TextPrinter.h"

#include "platform/print/Accents.h"

#include <cmath>

namespace print {

namespace {

constexpr const char* kFontNames[] = {"negrito", "italico", "sublinhado", "expandido", "normal",
                                      "comp12",  "comp17",  "comp20",     "comp15"};

// Tolerance for comparing widths made of fractions of columns.
constexpr double kEps = 1e-9;

}  // namespace

QString TFontes::ToString() const {
    QString out;
    for (int f = negrito; f <= comp15; ++f) {
        if (!Contains(TTipoFonte(f))) continue;
        if (!out.isEmpty()) out += QLatin1Char('+');
        out += QLatin1String(kFontNames[f]);
    }
    return out;
}

double CharactersPerInch(TTamanhoFonte pitch) {
    switch (pitch) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S15cpp: return 15;
    case S17cpp: return 17;
    case S20cpp: return 20;
    }
    return 10;
}

int LinesPerInch(TTamanhoLPP lpp) { return lpp == Oito ? 8 : 6; }

double CharactersPerInch(TFontes fonts, bool defaultFont, TTamanhoFonte defaultPitch) {
    double cpi = CharactersPerInch(defaultPitch);
    if (!defaultFont) {
        if (fonts.Contains(comp20)) cpi = 20;
        else if (fonts.Contains(comp17)) cpi = 17;
        else if (fonts.Contains(comp15)) cpi = 15;
        else if (fonts.Contains(comp12)) cpi = 12;
        else if (fonts.Contains(normal)) cpi = 10;
        if (fonts.Contains(expandido)) cpi /= 2;
    }
    return cpi;
}

int CellCount(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

double Placement::widthInColumns(TTamanhoFonte defaultPitch) const {
    return CellCount(text) * CharactersPerInch(defaultPitch) / CharactersPerInch(fonts, defaultFont, defaultPitch);
}

QString PrintWarning::message() const {
    QString what;
    switch (kind) {
    case WarningKind::LineBeforeFirst: what = QStringLiteral("line before the first line"); break;
    case WarningKind::LinePastLast: what = QStringLiteral("line past the last line (%1)").arg(limit); break;
    case WarningKind::ColumnBeforeFirst: what = QStringLiteral("column before the first column"); break;
    case WarningKind::ColumnPastLast: what = QStringLiteral("column past the last column (%1)").arg(limit); break;
    case WarningKind::TextPastLastColumn:
        what = QStringLiteral("text runs past the last column (%1)").arg(limit);
        break;
    case WarningKind::TextPastPaperEdge: what = QStringLiteral("text cut at the edge of the paper"); break;
    }
    return QStringLiteral("page %1, line %2, column %3: %4").arg(page).arg(line).arg(column).arg(what);
}

// ---- TRDprint -------------------------------------------------------------------------------

TRDprint::TRDprint(QObject* owner) : QObject(owner) {}
TRDprint::~TRDprint() = default;

PageGeometry TRDprint::currentGeometry() const {
    return PageGeometry{TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao};
}

void TRDprint::syncSettings() {
    JobSettings& s = job_.settings;
    s.title = Titulo;
    s.printer = Impressora;
    s.orientation = Orientacao;
    s.margins = Margens;
    s.paper = Papel;
    s.fontFamily = FonteGrafica;
    s.shrinkToFit = ReduzParaCaber;
    s.copies = NumerodeCopias;
    s.accents = Acentuacao;
}

void TRDprint::Abrir() {
    if (open_) throw base::Exception(QStringLiteral("The print job is already open"));
    job_ = Job{};
    open_ = true;
    startPage();
}

void TRDprint::Fechar() {
    if (!open_) return;
    syncSettings();
    open_ = false;
}

void TRDprint::Novapagina() {
    if (!open_) throw base::Exception(QStringLiteral("Novapagina without an open print job"));
    if (inNewPageEvent_) throw base::Exception(QStringLiteral("Novapagina inside the new-page event"));
    startPage();
}

void TRDprint::startPage() {
    syncSettings();
    Page page;
    page.number = int(job_.pages.size()) + 1;
    page.geometry = currentGeometry();
    job_.pages.push_back(std::move(page));
    if (OnNewPage) {
        inNewPageEvent_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{inNewPageEvent_};
        OnNewPage(this, job_.pages.back().number);
    }
}

void TRDprint::Imp(int linha, int coluna, const QString& texto, TColor cor) {
    place(linha, coluna, texto, TFontes{}, true, cor);
}

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFontes fontes, TColor cor) {
    place(linha, coluna, texto, fontes, false, cor);
}

void TRDprint::place(int line, int column, const QString& text, TFontes fonts, bool defaultFont, TColor color) {
    if (!open_) throw base::Exception(QStringLiteral("Text placed without an open print job"));
    Page& page = job_.pages.back();
    if (page.placements.empty()) page.geometry = currentGeometry();

    Placement p;
    p.line = line;
    p.column = column;
    p.text = ApplyAccents(text, Acentuacao);
    p.fonts = fonts;
    p.defaultFont = defaultFont;
    p.color = color;
    p.order = ++job_.placementCount;

    const PageGeometry& g = page.geometry;
    auto warn = [&](WarningKind kind, int limit) {
        job_.warnings.push_back(PrintWarning{page.number, line, column, p.order, kind, limit, p.text});
    };
    if (line < 1) warn(WarningKind::LineBeforeFirst, 1);
    else if (line > g.lines) warn(WarningKind::LinePastLast, g.lines);
    if (column < 1) {
        warn(WarningKind::ColumnBeforeFirst, 1);
    } else if (column > g.columns) {
        warn(WarningKind::ColumnPastLast, g.columns);
    } else if (column - 1 + p.widthInColumns(g.pitch) > g.columns + kEps) {
        warn(WarningKind::TextPastLastColumn, g.columns);
    }
    page.placements.push_back(std::move(p));
}

}  // namespace print
