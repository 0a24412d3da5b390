#pragma once
// TRDprint: the line/column text printer of the print forms. Guides and certificates are
// printed onto pre-printed forms by placing each text at a line and a column of a page made
// of character cells; the position of every text is what the user pays for.
//
// The component records: every Imp/ImpF lands as a Placement on the current Page of the
// Job, exactly as it was given (blanks included, after the accent handling), and nothing is
// ever dropped. The outputs are all made from that same Job afterwards:
//   - Dump.h       canonical text (golden tests, `erp-host print --text`) and a character grid
//   - Renderer.h   QPainter rendering to images, PDF and printers
//   - PrintPreview.h the preview window
//
// Geometry. A page has TamanhoQteLinhas lines of TamanhoQteColunas columns; lines and
// columns count from 1. A line is 1/lpi inch high (TamanhoQteLPP: six or eight lines per
// inch); a column is one character at the default pitch (FonteTamanhoPadrao, 1/cpi inch).
// The text's own pitch (fonts below) only changes how wide its characters are, never where it
// starts. A page takes the geometry in force when it starts, and again when its first text
// arrives, so a layout that sets the geometry after the host opened the job (before printing
// anything) gets it on that first page.
//
// Fonts (ImpF). The pitch of a text: the condensed member if the set has one (when several,
// the narrowest wins: comp20, comp17, comp15, comp12); else 10 cpi when `normal` is in the
// set; else the default pitch. `expandido` doubles the width of whatever pitch results
// (expandido alone on a 17 cpi page: 8.5 cpi). negrito, italico and sublinhado only change
// the look. Imp uses the default pitch.
//
// Positions past the page (a line or column below 1 or beyond the page, or a text running
// past the last column, measured in default-pitch columns) are accepted, recorded and
// reported in Warnings(); the renderer draws them where they fall.
//
// The new-page event OnNewPage fires for every page, the first one (in Abrir) included, after
// the page has started: texts written by the handler land on the new page. Calling Novapagina
// from inside the handler is an error (it would never end).
#include "platform/base/Exceptions.h"

#include <QObject>
#include <QPageSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace print {

// Lines per inch.
enum TTamanhoLPP { Seis, Oito };
// Default pitch, in the component's order.
enum TTamanhoFonte { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
// Members of a font set: bit 0 to bit 8.
enum TTipoFonte { negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15 };
// Accent handling, applied to every text as it is placed (see Accents.h):
// ComAcento keeps the text, SemAcento takes the marks off one character for one,
// Transliterate spells every character in plain letters.
enum TAcentuacao { ComAcento, SemAcento, Transliterate };
enum TImpressora { Epson, HP };
enum TOrientacao { poPortrait, poLandscape };

// Colours are 0x00BBGGRR; clNone is "no colour of its own" (black ink).
using TColor = int32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;

// A set of TTipoFonte (16 bits, as the component stores it).
class TFontes {
public:
    constexpr TFontes() = default;
    constexpr TFontes(TTipoFonte f) : bits_(uint16_t(1u << f)) {}  // NOLINT: a single member reads as a set
    constexpr TFontes(std::initializer_list<TTipoFonte> members) {
        for (TTipoFonte f : members) bits_ |= uint16_t(1u << f);
    }
    static constexpr TFontes FromBits(uint16_t bits) { TFontes s; s.bits_ = bits & 0x01FF; return s; }

    constexpr bool Contains(TTipoFonte f) const { return (bits_ >> f) & 1u; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr uint16_t Bits() const { return bits_; }
    constexpr TFontes operator+(TFontes other) const { return FromBits(bits_ | other.bits_); }
    constexpr bool operator==(const TFontes&) const = default;

    // "negrito+comp17" in bit order; "" for the empty set.
    QString ToString() const;

private:
    uint16_t bits_ = 0;
};

// Margins in millimetres, measured from the paper's edges.
struct TMargens {
    double Left = 10, Right = 10, Top = 10, Bottom = 10;
    bool operator==(const TMargens&) const = default;
};

double CharactersPerInch(TTamanhoFonte pitch);
int LinesPerInch(TTamanhoLPP lpp);
// The pitch a text is printed in (rules above). defaultFont: the text came through Imp.
double CharactersPerInch(TFontes fonts, bool defaultFont, TTamanhoFonte defaultPitch);
// Characters of a text as the printer counts cells (code points, not UTF-16 units).
int CellCount(const QString& text);

// ---- The recorded job -----------------------------------------------------------------

struct PageGeometry {
    int lines = 66;
    int columns = 80;
    TTamanhoLPP lpp = Seis;
    TTamanhoFonte pitch = S10cpp;
    bool operator==(const PageGeometry&) const = default;
};

struct Placement {
    int line = 0;
    int column = 0;
    QString text;            // as printed: after the accent handling, blanks kept
    TFontes fonts;           // ImpF's set; empty for Imp
    bool defaultFont = false;  // true for Imp
    TColor color = clNone;
    int order = 0;           // 1-based order of the call within the job
    // Width in columns of the page's default pitch.
    double widthInColumns(TTamanhoFonte defaultPitch) const;
};

struct Page {
    int number = 0;  // 1-based
    PageGeometry geometry;
    std::vector<Placement> placements;  // in call order
};

// TextPastPaperEdge comes from the renderer (Renderer.h), which alone knows the paper's scale.
enum class WarningKind { LineBeforeFirst, LinePastLast, ColumnBeforeFirst, ColumnPastLast, TextPastLastColumn, TextPastPaperEdge };

struct PrintWarning {
    int page = 0;
    int line = 0;
    int column = 0;
    int order = 0;
    WarningKind kind = WarningKind::LinePastLast;
    int limit = 0;  // the page's last line or column the position was checked against
    QString text;
    // "page 1, line 34, column 150: column past the last column (136)"
    QString message() const;
};

// What the renderers need besides the pages; taken from the component when the job opens,
// at each new page and when it closes.
struct JobSettings {
    QString title;
    TImpressora printer = Epson;
    TOrientacao orientation = poPortrait;
    TMargens margins;
    QPageSize paper = QPageSize(QPageSize::A4);
    QString fontFamily = QStringLiteral("Courier New");
    bool shrinkToFit = true;
    int copies = 1;
    TAcentuacao accents = ComAcento;
};

struct Job {
    JobSettings settings;
    std::vector<Page> pages;
    std::vector<PrintWarning> warnings;
    int placementCount = 0;
};

// ---- The component ----------------------------------------------------------------------

class TRDprint : public QObject {
public:
    explicit TRDprint(QObject* owner = nullptr);
    ~TRDprint() override;

    // Design settings (defaults of a new component; the print forms set their own).
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TTamanhoLPP TamanhoQteLPP = Seis;
    TTamanhoFonte FonteTamanhoPadrao = S10cpp;
    TAcentuacao Acentuacao = ComAcento;
    TImpressora Impressora = Epson;
    TOrientacao Orientacao = poPortrait;
    TMargens Margens;
    QString Titulo;
    QString FonteGrafica = QStringLiteral("Courier New");  // a missing family falls back to a monospaced one
    bool ReduzParaCaber = true;       // shrink the whole job to fit the paper
    QPageSize Papel = QPageSize(QPageSize::A4);
    int NumerodeCopias = 1;
    // Kept for the host's settings; output always goes through Qt's print system.
    bool UsaGerenciadorImpr = true;
    QString PortaComunicacao = QStringLiteral("LPT1");
    struct { bool Preview = true; } OpcoesPreview;

    // Page event: (sender, number of the page that just started).
    std::function<void(TRDprint* Sender, int Pagina)> OnNewPage;

    // Starts a job (forgetting the previous one) on page 1. Throws when a job is open.
    void Abrir();
    // Ends the job; its pages stay in Job() for the outputs. Nothing happens when no job is open.
    void Fechar();
    // Ends the current page and starts the next.
    void Novapagina();
    void NovaPagina() { Novapagina(); }

    void Imp(int linha, int coluna, const QString& texto, TColor cor = clNone);
    void ImpF(int linha, int coluna, const QString& texto, TFontes fontes, TColor cor = clNone);

    bool Aberto() const { return open_; }
    int PaginaAtual() const { return job_.pages.empty() ? 0 : job_.pages.back().number; }
    int PageCount() const { return int(job_.pages.size()); }

    // The job being recorded, or the last one closed.
    const Job& RecordedJob() const { return job_; }
    const std::vector<PrintWarning>& Warnings() const { return job_.warnings; }

private:
    void startPage();
    void syncSettings();
    PageGeometry currentGeometry() const;
    void place(int line, int column, const QString& text, TFontes fonts, bool defaultFont, TColor color);

    Job job_;
    bool open_ = false;
    bool inNewPageEvent_ = false;
};

}  // namespace print
