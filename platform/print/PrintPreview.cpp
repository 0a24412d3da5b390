#include "platform/print/PrintPreview.h"

#include "platform/ui/Services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace print {

namespace {

QPushButton* button(QWidget* parent, QHBoxLayout* bar, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
}

}  // namespace

PrintPreview::PrintPreview(Job job, QWidget* parent) : QDialog(parent), job_(std::move(job)) {
    renderer_ = std::make_unique<JobRenderer>(job_);
    setWindowTitle(job_.settings.title.isEmpty() ? QStringLiteral("Visualização de impressão")
                                                 : job_.settings.title);

    auto* bar = new QHBoxLayout;
    first_ = button(this, bar, QStringLiteral("firstPage"), QStringLiteral("|<"));
    previous_ = button(this, bar, QStringLiteral("previousPage"), QStringLiteral("<"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(pageLabel_);
    next_ = button(this, bar, QStringLiteral("nextPage"), QStringLiteral(">"));
    last_ = button(this, bar, QStringLiteral("lastPage"), QStringLiteral(">|"));
    bar->addSpacing(16);
    auto* zoomOut = button(this, bar, QStringLiteral("zoomOut"), QStringLiteral("-"));
    auto* zoomIn = button(this, bar, QStringLiteral("zoomIn"), QStringLiteral("+"));
    auto* fit = button(this, bar, QStringLiteral("fitWidth"), QStringLiteral("Largura da página"));
    bar->addStretch();
    auto* printB = button(this, bar, QStringLiteral("printButton"), QStringLiteral("Imprimir..."));
    auto* pdfB = button(this, bar, QStringLiteral("pdfButton"), QStringLiteral("Salvar PDF..."));
    auto* closeB = button(this, bar, QStringLiteral("closeButton"), QStringLiteral("Fechar"));

    view_ = new QLabel;
    view_->setObjectName(QStringLiteral("pageView"));
    view_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status_);

    OnPrint = [this](const Job& j) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) RenderToPrinter(j, printer);
    };
    OnSavePdf = [this](const Job& j) {
        ui::FileDialogRequest request;
        request.Title = QStringLiteral("Salvar PDF");
        request.NameFilters << QStringLiteral("PDF (*.pdf)");
        request.Suffixes << QStringLiteral("pdf");
        const QString file = ui::FileDialogs().Choose(this, request);
        if (!file.isEmpty()) RenderToPdf(j, file);
    };

    connect(first_, &QPushButton::clicked, this, [this] { setPage(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { setPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { setPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { setPage(pageCount() - 1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(zoom_ * 1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(zoom_ / 1.25); });
    connect(fit, &QPushButton::clicked, this, [this] { fitWidth(); });
    // No exception may cross the event loop: a failed output is shown in the status line.
    auto guarded = [this](const std::function<void(const Job&)>& action) {
        status_->clear();
        if (!action) return;
        try {
            action(job_);
        } catch (const std::exception& e) {
            status_->setText(QString::fromUtf8(e.what()));
        }
    };
    connect(printB, &QPushButton::clicked, this, [this, guarded] { guarded(OnPrint); });
    connect(pdfB, &QPushButton::clicked, this, [this, guarded] { guarded(OnSavePdf); });
    connect(closeB, &QPushButton::clicked, this, &QDialog::accept);

    resize(1000, 800);
    refresh();
}

PrintPreview::~PrintPreview() = default;

int PrintPreview::pageCount() const { return renderer_->pageCount(); }

void PrintPreview::setPage(int index) {
    page_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    refresh();
}

void PrintPreview::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    refresh();
}

void PrintPreview::fitWidth() {
    const double available = scroll_->viewport()->width() - 8;
    const double paper = renderer_->paperSizeInches().width() * logicalDpiX();
    if (available > 0 && paper > 0) setZoom(available / paper);
}

void PrintPreview::refresh() {
    const int count = pageCount();
    pageLabel_->setText(count == 0 ? QStringLiteral("Nenhuma página")
                                   : QStringLiteral("Página %1 de %2").arg(page_ + 1).arg(count));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    if (count == 0) {
        view_->setPixmap(QPixmap());
        view_->resize(0, 0);
        return;
    }
    const double dpi = logicalDpiX() * zoom_;
    view_->setPixmap(QPixmap::fromImage(renderer_->pageImage(page_, dpi)));
    view_->adjustSize();
}

}  // namespace print
