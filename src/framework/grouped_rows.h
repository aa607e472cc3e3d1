#pragma once

#include <vector>

namespace pcp::db {
class Dataset;
}

namespace pcp::framework {

// The display order of a dataset's rows under one or more grouping fields:
// groups in ascending order of their values (nulls first), rows inside a group
// in the dataset's order. Only row numbers are kept; values are read once
// while building.
class GroupedRows {
public:
    struct Group {
        int level = 0;
        int parent = -1;      // -1 for a top-level group
        int rowInParent = 0;  // position among the parent's subgroups
        int firstPosition = 0; // first of its rows in displayOrder()
        int rowCount = 0;      // rows under it, at every depth
        std::vector<int> subgroups; // empty on the last level
    };

    // `groupFields`: field indexes of the dataset, outermost first; empty
    // gives the dataset's own order without groups.
    void build(db::Dataset& dataset, const std::vector<int>& groupFields);
    void clear();

    int levels() const { return levels_; }
    int rowCount() const { return int(order_.size()); }
    // Dataset rows as shown, every group expanded.
    const std::vector<int>& displayOrder() const { return order_; }
    int positionOfRow(int datasetRow) const { return positions_[datasetRow]; }

    const Group& group(int index) const { return groups_[index]; }
    int groupCount() const { return int(groups_.size()); }
    const std::vector<int>& topGroups() const { return top_; }
    // The last-level group holding a row; -1 without groups.
    int groupOfRow(int datasetRow) const { return levels_ == 0 ? -1 : leafGroup_[positions_[datasetRow]]; }
    // A row that stands for the group's value (its first row).
    int representativeRow(int group) const { return order_[groups_[group].firstPosition]; }

    // Same groups, same sizes and same row order: a view over the old shape
    // stays valid for the new one.
    bool sameShape(const GroupedRows& other) const;

private:
    int levels_ = 0;
    std::vector<int> order_;     // display position -> dataset row
    std::vector<int> positions_; // dataset row -> display position
    std::vector<int> leafGroup_; // display position -> last-level group
    std::vector<Group> groups_;
    std::vector<int> top_;
};

} // namespace pcp::framework
