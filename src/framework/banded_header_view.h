#pragma once

#include "grid_band.h"

#include <QHeaderView>
#include <functional>

namespace pcp::framework {

// The column header of a grid, with an optional row of bands above the column
// titles. A band spans its visible columns; columns keep their order so bands
// stay whole. Clicks on the band row do nothing.
class BandedHeaderView : public QHeaderView {
    Q_OBJECT

public:
    // Maps a field name to its section, -1 when the column is not shown.
    using SectionOfField = std::function<int(const QString& fieldName)>;

    BandedHeaderView(SectionOfField sectionOfField, QWidget* parent = nullptr);

    void setBands(const QList<GridBand>& bands);
    const QList<GridBand>& bands() const { return bands_; }
    void setBandVisible(const QString& caption, bool visible);
    int bandRowHeight() const;
    // The width a column title (or a band caption) needs to show whole.
    int titleWidth(const QString& title) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hasVisibleBands() const;
    void paintCell(QPainter* painter, const QRect& rect, const QString& text) const;

    SectionOfField sectionOfField_;
    QList<GridBand> bands_;
};

} // namespace pcp::framework
