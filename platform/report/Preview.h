#pragma once
// On-screen display of prepared pages.
//
// TReportViewer is the page view that preview forms embed: one page at a time, navigation,
// zoom (page width, whole page or a percentage), scrolling in steps, print and PDF through the
// output services. It reports the current page and a status text through signals.
//
// TReportPreview is the ready-made preview window (caption "Visualização") with a toolbar:
// child objects "firstPage", "priorPage", "nextPage", "lastPage", "pageEdit", "pageCount",
// "zoomCombo", "printButton", "pdfButton", "closeButton", "viewer" and "statusLabel" (where a
// failed print or PDF shows its message: no exception leaves a click).
#include "platform/report/Pages.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace report {

enum class TZoomSetting { zsPageWidth, zsWholePage, zsPercentage };

class TReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit TReportViewer(QWidget* parent = nullptr);
    ~TReportViewer() override;

    void SetReport(std::shared_ptr<const PreparedReport> report);
    const PreparedReport* Report() const { return report_.get(); }

    int PageNo() const { return page_; }  // 1-based, 0 without pages
    int PageCount() const;
    void GotoPage(int pageNo);           // clamped to the pages there are
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }

    TZoomSetting ZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(TZoomSetting setting);
    int ZoomPercentage() const;            // the effective zoom (100 = real size)
    void SetZoomPercentage(int percent);  // 10 .. 800; the setting becomes zsPercentage

    // Vertical scrolling in steps of a twentieth of the view; the page edges.
    void ScrollSteps(int steps);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const;
    bool AtBottom() const;

    QString StatusText() const;

    // Through the output services; throw base::Exception on failure.
    bool Print(bool showDialog = true);
    void SavePdf(const QString& fileName);

    QScrollArea* ScrollArea() const { return scroll_; }

signals:
    void PageChanged(int pageNo);
    void StatusChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    double dpi() const;

    std::shared_ptr<const PreparedReport> report_;
    int page_ = 0;
    TZoomSetting zoomSetting_ = TZoomSetting::zsPageWidth;
    int percent_ = 100;
    QScrollArea* scroll_ = nullptr;
    QLabel* view_ = nullptr;
    QSize fittedTo_;
};

class TReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit TReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent = nullptr);
    ~TReportPreview() override;

    TReportViewer* Viewer() const { return viewer_; }

private:
    void showStatus(const QString& text);
    void pageEdited();
    void zoomChosen(int index);
    void savePdf();
    void print();

    TReportViewer* viewer_ = nullptr;
    QLineEdit* pageEdit_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace report
