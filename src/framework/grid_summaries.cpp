/*
 * Computes sums and counts in one pass over the dataset and answers later queries from the stored
 * figures. The figures are a snapshot: changed data or grouping shows only after another compute.
 * Totals and group figures are indexed by a request's position, so all three lists are replaced
 * together.
 */
#include "grid_summaries.h"

#include "grouped_rows.h"

#include "db/dataset.h"

namespace pcp::framework {

void GridSummaries::clear()
{
    requests_.clear();
    total_.clear();
    groups_.clear();
}

void GridSummaries::compute(db::Dataset& dataset, const GroupedRows& rows, std::vector<Request> requests)
{
    requests_ = std::move(requests);
    total_.assign(requests_.size(), {});
    groups_.assign(rows.groupCount(), std::vector<Figures>(requests_.size()));
    if (requests_.empty())
        return;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const int leaf = rows.groupOfRow(row);
        for (size_t request = 0; request < requests_.size(); ++request) {
            const QVariant value = dataset.valueAt(row, requests_[request].field);
            // Nulls count for neither figure: 4, null and 6 give a sum of 10 and a count of 2.
            if (value.isNull())
                continue;
            const double number = value.toDouble();
            total_[request].sum += number;
            ++total_[request].count;
            // Each value is added to its innermost group and to every group around it. A row in
            // group 3, whose parent is group 1, adds to both; a negative group ends the climb.
            for (int group = leaf; group >= 0; group = rows.group(group).parent) {
                groups_[group][request].sum += number;
                ++groups_[group][request].count;
            }
        }
    }
}

int GridSummaries::requestOf(int column) const
{
    for (size_t request = 0; request < requests_.size(); ++request) {
        if (requests_[request].column == column)
            return int(request);
    }
    return -1;
}

QVariant GridSummaries::figure(GridSummaryKind kind, const Figures& figures)
{
    switch (kind) {
    case GridSummaryKind::Sum:
        return figures.sum;
    case GridSummaryKind::Count:
        return figures.count;
    case GridSummaryKind::None:
        break;
    }
    return {};
}

QVariant GridSummaries::total(int column) const
{
    const int request = requestOf(column);
    return request < 0 ? QVariant() : figure(requests_[request].footer, total_[request]);
}

QVariant GridSummaries::ofGroup(int group, int column) const
{
    const int request = requestOf(column);
    // A column without a request and a group outside the computed range both give a null value.
    if (request < 0 || group < 0 || group >= int(groups_.size()))
        return {};
    return figure(requests_[request].groupFooter, groups_[group][request]);
}

} // namespace pcp::framework
