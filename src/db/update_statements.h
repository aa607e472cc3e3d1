#pragma once

#include <QString>
#include <QStringList>

namespace pcp::db {

enum class UpdateKind { Insert, Modify, Delete };

// The insert, modify and delete statements a dataset runs for its cached rows
// (`:COL` is the row's current value, `:OLD_COL` the value as read). A statement
// that is empty or holds only comments runs nothing, which lets a dataset keep
// rows in memory only.
class UpdateStatements {
public:
    UpdateStatements() = default;
    UpdateStatements(const QStringList& insertSql, const QStringList& modifySql,
                     const QStringList& deleteSql);

    QStringList sql(UpdateKind kind) const { return lines_[index(kind)]; }
    void setSql(UpdateKind kind, const QStringList& lines) { lines_[index(kind)] = lines; }

    QString statement(UpdateKind kind) const { return lines_[index(kind)].join(u'\n'); }
    bool runsNothing(UpdateKind kind) const;

private:
    static int index(UpdateKind kind) { return static_cast<int>(kind); }

    QStringList lines_[3];
};

} // namespace pcp::db
