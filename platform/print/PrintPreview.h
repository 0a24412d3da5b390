#pragma once
// The preview window of a print job: one page at a time, page navigation, zoom, print and
// save as PDF. It keeps its own copy of the job, so the text printer may start another job
// while the preview is open. Pages are painted by JobRenderer (Renderer.h), the same code the
// PDF and the printer get.
//
// Child objects carry names for tests and for the host: "firstPage", "previousPage",
// "nextPage", "lastPage", "pageLabel", "zoomIn", "zoomOut", "fitWidth", "printButton",
// "pdfButton", "closeButton", "pageView", "statusLabel" (where a failed print or PDF shows its
// message: no exception leaves a button's click).
#include "platform/print/Renderer.h"
#include "platform/print/TextPrinter.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace print {

// Hidden: the host and the module each carry their own copy (see docs/architecture.md on the
// one-definition rule across the module boundary).
class Q_DECL_HIDDEN PrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreview(Job job, QWidget* parent = nullptr);
    ~PrintPreview() override;

    int currentPage() const { return page_; }  // 0-based
    int pageCount() const;
    void setPage(int index);  // clamped to the pages there are
    double zoom() const { return zoom_; }
    void setZoom(double zoom);  // 1.0 = real size on the screen; clamped to 0.1 .. 8
    void fitWidth();
    const Job& job() const { return job_; }

    // What the print and PDF buttons do. The defaults open Qt's print dialog and a file
    // dialog; the host and tests replace them.
    std::function<void(const Job&)> OnPrint;
    std::function<void(const Job&)> OnSavePdf;

private:
    void refresh();

    Job job_;
    std::unique_ptr<JobRenderer> renderer_;
    int page_ = 0;
    double zoom_ = 1.0;
    QLabel* pageLabel_ = nullptr;
    QLabel* view_ = nullptr;
    QLabel* status_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
};

}  // namespace print
