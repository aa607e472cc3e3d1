#pragma once

#include <QScrollArea>

namespace pcp::framework {

class ReportLayout;

// Shows the laid-out pages of a report one at a time on a grey desk, zoomed
// to the page width, the whole page or a percentage (100% draws a report
// unit on a screen pixel).
class ReportView : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { PageWidth, WholePage, Percent };

    explicit ReportView(QWidget* parent = nullptr);

    // Not owned; null shows nothing. Starts on the first page.
    void setReportLayout(const ReportLayout* layout);

    int pageCount() const;
    // 1-based; 0 when there are no pages.
    int currentPage() const { return currentPage_; }
    // Out-of-range numbers go to the first or the last page.
    void setCurrentPage(int page);
    void firstPage() { setCurrentPage(1); }
    void previousPage() { setCurrentPage(currentPage_ - 1); }
    void nextPage() { setCurrentPage(currentPage_ + 1); }
    void lastPage() { setCurrentPage(pageCount()); }

    // `percent` only for Zoom::Percent.
    void setZoom(Zoom zoom, int percent = 100);
    // The zoom in effect, also when fitting.
    double scale() const { return scale_; }

    // Scrolls by steps of the scroll bars, negative up or left.
    void scrollVertically(int steps);
    void scrollHorizontally(int steps);
    bool atTop() const;
    bool atBottom() const;
    void showTop();
    void showBottom();

    QString status() const;

signals:
    void currentPageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyZoom();

    const ReportLayout* layout_ = nullptr;
    int currentPage_ = 0;
    Zoom zoom_ = Zoom::PageWidth;
    int percent_ = 100;
    double scale_ = 1;
};

} // namespace pcp::framework
