#include "platform/report/Preview.h"

#include "platform/base/Exceptions.h"
#include "platform/report/Output.h"
#include "platform/report/Render.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr int kPageGap = 16;  // pixels around the page in the view

}  // namespace

// ---------------------------------------------------------------- viewer

TReportViewer::TReportViewer(QWidget* parent) : QWidget(parent) {
    view_ = new QLabel;
    view_->setObjectName(QStringLiteral("pageView"));
    view_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    scroll_->viewport()->installEventFilter(this);
}

TReportViewer::~TReportViewer() = default;

void TReportViewer::SetReport(std::shared_ptr<const PreparedReport> report) {
    report_ = std::move(report);
    page_ = PageCount() > 0 ? 1 : 0;
    refresh();
    emit PageChanged(page_);
}

int TReportViewer::PageCount() const { return report_ ? report_->pageCount() : 0; }

void TReportViewer::GotoPage(int pageNo) {
    const int target = PageCount() == 0 ? 0 : std::clamp(pageNo, 1, PageCount());
    if (target == page_) return;
    page_ = target;
    refresh();
    emit PageChanged(page_);
}

void TReportViewer::SetZoomSetting(TZoomSetting setting) {
    zoomSetting_ = setting;
    refresh();
}

void TReportViewer::SetZoomPercentage(int percent) {
    percent_ = std::clamp(percent, 10, 800);
    zoomSetting_ = TZoomSetting::zsPercentage;
    refresh();
}

double TReportViewer::dpi() const {
    const double screen = logicalDpiX() > 0 ? logicalDpiX() : kUnitsPerInch;
    if (!report_ || zoomSetting_ == TZoomSetting::zsPercentage) return screen * percent_ / 100.0;
    const QSizeF paperInches = report_->paperSize / kUnitsPerInch;
    // The vertical scroll bar's room is left out so that showing it does not change the fit.
    const int bar = scroll_->verticalScrollBar()->isVisible() ? 0 : scroll_->verticalScrollBar()->sizeHint().width();
    const QSize area = scroll_->viewport()->size() - QSize(2 * kPageGap + bar, 2 * kPageGap);
    double d = std::max(1, area.width()) / paperInches.width();
    if (zoomSetting_ == TZoomSetting::zsWholePage) d = std::min(d, std::max(1, area.height()) / paperInches.height());
    return std::max(d, screen * 0.1);
}

int TReportViewer::ZoomPercentage() const {
    const double screen = logicalDpiX() > 0 ? logicalDpiX() : kUnitsPerInch;
    return int(std::lround(dpi() / screen * 100));
}

void TReportViewer::ScrollSteps(int steps) {
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int step = std::max(1, scroll_->viewport()->height() / 20);
    bar->setValue(bar->value() + steps * step);
}

void TReportViewer::ScrollToTop() { scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->minimum()); }
void TReportViewer::ScrollToBottom() { scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->maximum()); }
bool TReportViewer::AtTop() const { return scroll_->verticalScrollBar()->value() <= scroll_->verticalScrollBar()->minimum(); }
bool TReportViewer::AtBottom() const { return scroll_->verticalScrollBar()->value() >= scroll_->verticalScrollBar()->maximum(); }

QString TReportViewer::StatusText() const {
    if (PageCount() == 0) return QStringLiteral("Nenhuma página");
    return QStringLiteral("Página %1 de %2").arg(page_).arg(PageCount());
}

bool TReportViewer::Print(bool showDialog) {
    if (!report_) return false;
    return PrintReport(*report_, showDialog, this);
}

void TReportViewer::SavePdf(const QString& fileName) {
    if (!report_) throw base::Exception(QStringLiteral("There is no report to save"));
    WritePdf(*report_, fileName);
}

bool TReportViewer::eventFilter(QObject* watched, QEvent* event) {
    // The fitted zooms follow the visible area, which settles after the window's own resize.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize &&
        zoomSetting_ != TZoomSetting::zsPercentage) {
        const QSize size = scroll_->viewport()->size();
        if (size != fittedTo_) {
            fittedTo_ = size;
            refresh();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TReportViewer::refresh() {
    if (page_ == 0) {
        view_->setPixmap(QPixmap());
        view_->resize(1, 1);
    } else {
        const QImage img = PageImage(*report_, page_ - 1, dpi());
        view_->setPixmap(QPixmap::fromImage(img));
        view_->resize(img.size() + QSize(2 * kPageGap, 2 * kPageGap));
    }
    emit StatusChanged(StatusText());
}

// ---------------------------------------------------------------- preview window

namespace {

QPushButton* toolButton(QWidget* parent, QHBoxLayout* bar, const QString& name, const QString& caption,
                        const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
}

struct ZoomChoice {
    const char* caption;
    TZoomSetting setting;
    int percent;
};

const ZoomChoice kZoomChoices[] = {
    {"Largura da Página", TZoomSetting::zsPageWidth, 0},
    {"Página Inteira", TZoomSetting::zsWholePage, 0},
    {"Tamanho Normal", TZoomSetting::zsPercentage, 100},
    {"10%", TZoomSetting::zsPercentage, 10},
    {"25%", TZoomSetting::zsPercentage, 25},
    {"50%", TZoomSetting::zsPercentage, 50},
    {"75%", TZoomSetting::zsPercentage, 75},
    {"100%", TZoomSetting::zsPercentage, 100},
    {"150%", TZoomSetting::zsPercentage, 150},
};

}  // namespace

TReportPreview::TReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Visualização"));
    auto* bar = new QHBoxLayout;
    auto* closeB = toolButton(this, bar, QStringLiteral("closeButton"), QStringLiteral("&Sair"),
                              QStringLiteral("Fechar a janela"));
    auto* printB = toolButton(this, bar, QStringLiteral("printButton"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"));
    auto* pdfB = toolButton(this, bar, QStringLiteral("pdfButton"), QStringLiteral("PDF"),
                            QStringLiteral("Salvar em PDF"));
    bar->addSpacing(12);
    auto* firstB = toolButton(this, bar, QStringLiteral("firstPage"), QStringLiteral("|<"),
                              QStringLiteral("Primeira página"));
    auto* priorB = toolButton(this, bar, QStringLiteral("priorPage"), QStringLiteral("<"),
                              QStringLiteral("Página anterior"));
    pageEdit_ = new QLineEdit(this);
    pageEdit_->setObjectName(QStringLiteral("pageEdit"));
    pageEdit_->setAlignment(Qt::AlignCenter);
    pageEdit_->setMaximumWidth(60);
    pageEdit_->setToolTip(QStringLiteral("Ir para a página ..."));
    pageEdit_->setValidator(new QIntValidator(1, 999999, pageEdit_));
    bar->addWidget(pageEdit_);
    pageCount_ = new QLabel(this);
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    bar->addWidget(pageCount_);
    auto* nextB = toolButton(this, bar, QStringLiteral("nextPage"), QStringLiteral(">"),
                             QStringLiteral("Próxima página"));
    auto* lastB = toolButton(this, bar, QStringLiteral("lastPage"), QStringLiteral(">|"),
                             QStringLiteral("Última página"));
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("zoomCombo"));
    for (const auto& z : kZoomChoices) zoom_->addItem(QString::fromUtf8(z.caption));
    bar->addWidget(zoom_);
    bar->addStretch();

    viewer_ = new TReportViewer(this);
    viewer_->setObjectName(QStringLiteral("viewer"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(viewer_, 1);
    layout->addWidget(status_);
    resize(900, 700);

    connect(viewer_, &TReportViewer::PageChanged, this, [this](int page) {
        pageEdit_->setText(page > 0 ? QString::number(page) : QString());
        pageCount_->setText(QStringLiteral("de %1").arg(viewer_->PageCount()));
    });
    connect(viewer_, &TReportViewer::StatusChanged, this, &TReportPreview::showStatus);
    connect(firstB, &QPushButton::clicked, viewer_, &TReportViewer::FirstPage);
    connect(priorB, &QPushButton::clicked, viewer_, &TReportViewer::PriorPage);
    connect(nextB, &QPushButton::clicked, viewer_, &TReportViewer::NextPage);
    connect(lastB, &QPushButton::clicked, viewer_, &TReportViewer::LastPage);
    connect(pageEdit_, &QLineEdit::returnPressed, this, &TReportPreview::pageEdited);
    connect(zoom_, &QComboBox::activated, this, &TReportPreview::zoomChosen);
    connect(printB, &QPushButton::clicked, this, &TReportPreview::print);
    connect(pdfB, &QPushButton::clicked, this, &TReportPreview::savePdf);
    connect(closeB, &QPushButton::clicked, this, &QDialog::accept);

    viewer_->SetReport(std::move(report));
}

TReportPreview::~TReportPreview() = default;

void TReportPreview::showStatus(const QString& text) { status_->setText(text); }

void TReportPreview::pageEdited() { viewer_->GotoPage(pageEdit_->text().toInt()); }

void TReportPreview::zoomChosen(int index) {
    if (index < 0 || index >= int(std::size(kZoomChoices))) return;
    const ZoomChoice& z = kZoomChoices[index];
    if (z.setting == TZoomSetting::zsPercentage) viewer_->SetZoomPercentage(z.percent);
    else viewer_->SetZoomSetting(z.setting);
}

void TReportPreview::print() {
    try {
        if (viewer_->Print(true)) showStatus(QStringLiteral("Relatório enviado para a impressora"));
    } catch (const base::Exception& e) {
        showStatus(e.Message());
    }
}

void TReportPreview::savePdf() {
    try {
        const QString name = viewer_->Report() ? viewer_->Report()->title : QString();
        const QString file = Services().askPdfFile(this, name.isEmpty() ? QString() : name + QStringLiteral(".pdf"));
        if (file.isEmpty()) return;
        viewer_->SavePdf(file);
        showStatus(QStringLiteral("PDF gravado em %1").arg(file));
    } catch (const base::Exception& e) {
        showStatus(e.Message());
    }
}

}  // namespace report
