/*
 * Generates the insert, update and delete texts of a table from its column descriptions, with
 * :NAME standing for a new value and :OLD_NAME for the value as read. forTable() builds all three,
 * taking the update from modifyStatement() with every updatable column. modifyStatement() also
 * accepts a narrower set of columns, and its conditions then cover just the key and those columns.
 * Table and column names go into the text unquoted.
 */
#include "update_statements.h"

namespace pcp::db {

namespace {

// True when nothing but blanks, `--` comments and `/* */` comments remains.
bool onlyComments(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            // The index stops on the newline itself, which the next turn skips as a blank.
            i = text.indexOf(u'\n', i);
            if (i < 0)
                return true;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(u"*/", i + 2);
            if (end < 0)
                return true;
            i = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

UpdateStatements::UpdateStatements(const QStringList& insertSql, const QStringList& modifySql,
                                   const QStringList& deleteSql)
    : lines_{insertSql, modifySql, deleteSql}
{
}

UpdateStatements UpdateStatements::forTable(const QString& table, const QStringList& keyColumns,
                                           const std::vector<WrittenColumn>& columns, const QString& tag)
{
    UpdateStatements statements;
    statements.table_ = table;
    // The trailing space belongs to the tag, so an empty tag still gives "insert into" with a
    // single space.
    statements.tag_ = tag.isEmpty() ? QString() : tag + u' ';
    statements.keyColumns_ = keyColumns;
    statements.columns_ = columns;

    QStringList names, values;
    std::vector<int> updatable;
    for (int index = 0; index < int(columns.size()); ++index) {
        const WrittenColumn& column = columns[index];
        names << column.name;
        values << (column.insertValue.isEmpty() ? u':' + column.name.toUpper() : column.insertValue);
        if (column.updatable)
            updatable.push_back(index);
    }
    statements.lines_[index(UpdateKind::Insert)] = {
        QStringLiteral("insert %1into %2").arg(statements.tag_, table),
        QStringLiteral("  (%1)").arg(names.join(QStringLiteral(", "))),
        QStringLiteral("values (%1)").arg(values.join(QStringLiteral(", ")))};
    // modifyStatement() reads the table, tag, keys and columns set above, so they must be filled
    // first. With no updatable column its empty text becomes one empty line.
    statements.lines_[index(UpdateKind::Modify)] = statements.modifyStatement(updatable).split(u'\n');
    QStringList keyConditions;
    for (const QString& key : keyColumns)
        keyConditions << QStringLiteral("%1 = :OLD_%2").arg(key, key.toUpper());
    statements.lines_[index(UpdateKind::Delete)] = {
        QStringLiteral("delete %1from %2").arg(statements.tag_, table),
        QStringLiteral(" where ") + keyConditions.join(QStringLiteral(" and "))};
    return statements;
}

QString UpdateStatements::modifyStatement(const std::vector<int>& changed) const
{
    // An update with nothing to set is not valid SQL, so no changes give an empty text.
    if (changed.empty())
        return {};
    QStringList assignments;
    QStringList conditions;
    for (const QString& key : keyColumns_)
        conditions << QStringLiteral("%1 = :OLD_%2").arg(key, key.toUpper());
    // Each entry is an index into columns_ and is not range-checked. For a value read as 10 and
    // written as 12, the row matches while it holds 10 or 12; a stored 11 leaves it unmatched. "is
    // not distinct from" also lets a NULL match a NULL, which "=" would not.
    for (const int index : changed) {
        const WrittenColumn& column = columns_[index];
        const QString upper = column.name.toUpper();
        assignments << QStringLiteral("%1 = %2").arg(column.name, column.updateValue.isEmpty() ? u':' + upper
                                                                                              : column.updateValue);
        // Someone else storing the very value meanwhile is no conflict.
        conditions << QStringLiteral("(%1 is not distinct from :OLD_%2 or %1 is not distinct from :%2)")
                          .arg(column.readValue.isEmpty() ? column.name : column.readValue, upper);
    }
    // One arg() call substitutes all four texts in a single pass, so a "%1" inside a column
    // expression stays as it is.
    return QStringLiteral("update %1%2\n   set %3\n where %4")
        .arg(tag_, table_, assignments.join(QStringLiteral(",\n       ")), conditions.join(QStringLiteral("\n   and ")));
}

bool UpdateStatements::runsNothing(UpdateKind kind) const
{
    return onlyComments(statement(kind));
}

} // namespace pcp::db
