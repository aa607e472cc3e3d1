#pragma once

#include "grid_column.h"

#include <QVariant>
#include <vector>

namespace pcp::db {
class Dataset;
}

namespace pcp::framework {

class GroupedRows;

// Footer and group-footer figures of a grid: per summarised column, the sum
// of its non-null values or the number of them, over all rows and per group.
class GridSummaries {
public:
    struct Request {
        int column = -1; // the grid's column number
        int field = -1;  // the dataset's field index
        GridSummaryKind footer = GridSummaryKind::None;
        GridSummaryKind groupFooter = GridSummaryKind::None;
    };

    void compute(db::Dataset& dataset, const GroupedRows& rows, std::vector<Request> requests);
    void clear();

    // A double for sums, an integer for counts; null when the column has no
    // summary of that kind.
    QVariant total(int column) const;
    QVariant ofGroup(int group, int column) const;

private:
    struct Figures {
        double sum = 0;
        int count = 0;
    };
    static QVariant figure(GridSummaryKind kind, const Figures& figures);
    int requestOf(int column) const;

    std::vector<Request> requests_;
    std::vector<Figures> total_;               // per request
    std::vector<std::vector<Figures>> groups_; // per group, per request
};

} // namespace pcp::framework
