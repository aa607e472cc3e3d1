/*
 * Builds a SELECT by key, runs it on the library data module's session and reads only row 0 of the
 * result. BuscaValor() and BuscaRegistro() share lookUp() and differ in what they take from that
 * row. The statement has no ORDER BY, so when several rows match, the server decides which comes
 * first.
 */
#include "record_lookup.h"

#include "TDataModule_Library.h"

#include "db/database_error.h"
#include "db/field_value.h"
#include "db/scratch_query.h"
#include "db/sql_identifier.h"

#include <QRegularExpression>

namespace pcp::module {
namespace {

// Quoted as the server folds an unquoted name (lower case), so "VALTO_PCP.TABELA_PCP"
// still names valto_pcp.tabela_pcp.
QString quotedWhenPlainName(const QString& text)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)*$"));
    const QString trimmed = text.trimmed();
    // Texts such as "*", "A, B" or "TAB1 T" do not match and are returned untouched, spaces
    // included.
    if (!plainName.match(trimmed).hasMatch())
        return text;
    // Each part is quoted by itself; quotes around the whole text would make the dot part of a
    // single name.
    QStringList parts = trimmed.split(u'.');
    for (QString& part : parts)
        part = db::quoteIdentifier(part.toLower());
    return parts.join(u'.');
}

db::Result lookUp(const QString& table, const QString& columns, const QString& keyColumn, const QVariant& keyValue,
                  const QString& extraCondition)
{
    return db::scratchQuery(DataModule_Library().Database1(),
                            lookupStatement(table, columns, keyColumn, extraCondition),
                            {{QStringLiteral("VALOR"), keyValue}});
}

} // namespace

QString lookupStatement(const QString& table, const QString& columns, const QString& keyColumn,
                        const QString& extraCondition)
{
    // One arg() call fills all three places in a single pass, so a "%2" inside a name is not taken
    // for a place marker.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :VALOR")
                      .arg(quotedWhenPlainName(columns), quotedWhenPlainName(table), quotedWhenPlainName(keyColumn));
    // The parentheses keep an OR inside the condition from escaping the key: without them "K =
    // :VALOR AND A OR B" would also match rows with another key.
    if (!extraCondition.isEmpty())
        sql += QStringLiteral("\nAND (%1)").arg(extraCondition);
    return sql;
}

QVariant BuscaValor(const QString& table, const QString& resultColumn, const QString& keyColumn,
                    const QVariant& keyValue, const QString& extraCondition)
{
    const db::Result found = lookUp(table, resultColumn, keyColumn, keyValue, extraCondition);
    if (found.rowCount() == 0)
        return {};
    return found.value(0, 0);
}

// The reference points into this record's columns, so it is valid only while the record lives and
// the vector is unchanged. If a join returns two columns of one name, the first wins.
const FoundColumn& FoundRecord::column(const QString& name) const
{
    for (const FoundColumn& candidate : columns) {
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    throw db::DatabaseError(QStringLiteral("BuscaRegistro: campo '%1' não encontrado").arg(name));
}

std::optional<FoundRecord> BuscaRegistro(const QString& table, const QString& columns, const QString& keyColumn,
                                         const QVariant& keyValue, const QString& extraCondition)
{
    const db::Result found = lookUp(table, columns, keyColumn, keyValue, extraCondition);
    if (found.rowCount() == 0)
        return std::nullopt;
    FoundRecord record;
    for (int column = 0; column < found.columnCount(); ++column)
        record.columns.push_back({found.columnName(column), found.columnType(column),
                                  db::displayText(found.value(0, column), found.columnType(column), QString())});
    return record;
}

} // namespace pcp::module
