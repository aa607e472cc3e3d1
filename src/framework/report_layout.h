#pragma once

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace pcp::framework {

// Something drawn on a laid-out page, in report units from the page's corner.
struct PlacedItem {
    enum class Kind { Text, Image, Line, Box };

    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font; // sized in pixels, that is report units
    int textFlags = 0;
    QImage image;
};

struct ReportPage {
    std::vector<PlacedItem> items;
};

// The pages of one run of a report, ready to be drawn on any device.
class ReportLayout {
public:
    QPageLayout pageLayout;
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // In report units.
    QSizeF pageSize() const;
    // Draws page `index` (0-based) with the painter's coordinates in report
    // units from the page's corner.
    void paintPage(QPainter& painter, int index) const;
};

} // namespace pcp::framework
