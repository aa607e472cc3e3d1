#pragma once

#include <QWidget>

class QHeaderView;

namespace pcp::framework {

class DatasetGridModel;

// The footer row under a grid: each column's summary over all rows, in the
// column's place, following the header as columns are resized or scrolled.
class GridFooter : public QWidget {
    Q_OBJECT

public:
    GridFooter(DatasetGridModel& model, QHeaderView& header, QWidget* parent = nullptr);

    // Set by the grid to the left edge of the header inside the footer.
    void setHeaderOffset(int offset);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DatasetGridModel& model_;
    QHeaderView& header_;
    int headerOffset_ = 0;
};

} // namespace pcp::framework
