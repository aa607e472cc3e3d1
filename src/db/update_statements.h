#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace pcp::db {

enum class UpdateKind { Insert, Modify, Delete };

// A column an update object generated for a table writes. The dataset's field
// of the same name gives its values; `:NAME` is the current value, `:OLD_NAME`
// the value as read.
struct WrittenColumn {
    WrittenColumn(QString name, QString insertValue = {}, QString updateValue = {}, QString readValue = {},
                  bool updatable = true)
        : name(std::move(name)), insertValue(std::move(insertValue)), updateValue(std::move(updateValue)),
          readValue(std::move(readValue)), updatable(updatable)
    {
    }

    QString name;
    QString insertValue;  // SQL for the inserted value; empty: `:NAME`
    QString updateValue;  // SQL for the new value in a modify; empty: `:NAME`
    QString readValue;    // SQL giving the value as the dataset reads it, for the
                          // conflict check; empty: the column itself
    bool updatable = true; // false: only an insert writes it
};

// The insert, modify and delete statements a dataset runs for its cached rows.
//
// Written by hand (`:COL` is the row's current value, `:OLD_COL` the value as
// read): a statement that is empty or holds only comments runs nothing, which
// lets a dataset keep rows in memory only.
//
// Generated for a table (forTable): an insert writes every column; a modify
// writes only the columns whose value changed, and only when each still holds
// the value read or already the new one (`IS NOT DISTINCT FROM`), so two users
// changing different columns of a row both keep their change; a delete finds
// the row by its key.
class UpdateStatements {
public:
    UpdateStatements() = default;
    UpdateStatements(const QStringList& insertSql, const QStringList& modifySql,
                     const QStringList& deleteSql);
    // `tag` is a comment put after the command word ("/*PRG# 7174*/").
    static UpdateStatements forTable(const QString& table, const QStringList& keyColumns,
                                     const std::vector<WrittenColumn>& columns, const QString& tag = {});

    QStringList sql(UpdateKind kind) const { return lines_[index(kind)]; }
    void setSql(UpdateKind kind, const QStringList& lines) { lines_[index(kind)] = lines; }

    // For a generated modify, the statement writing every updatable column;
    // modifyStatement() gives the one a row needs.
    QString statement(UpdateKind kind) const { return lines_[index(kind)].join(u'\n'); }
    bool runsNothing(UpdateKind kind) const;

    bool generated() const { return !table_.isEmpty(); }
    // The modify of a generated object for the columns `changed` (indexes in
    // columns(), in order); empty when none changed.
    QString modifyStatement(const std::vector<int>& changed) const;
    const std::vector<WrittenColumn>& columns() const { return columns_; }

private:
    static int index(UpdateKind kind) { return static_cast<int>(kind); }

    QStringList lines_[3];
    QString table_;
    QString tag_;
    QStringList keyColumns_;
    std::vector<WrittenColumn> columns_;
};

} // namespace pcp::db
