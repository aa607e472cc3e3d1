/*
 * Builds a lookup's working statement and narrows it to the rows that match a typed text.
 * lookupStatement wraps the caller's lines in a subquery and appends the two marker lines;
 * searchLookup later finds those markers and puts its condition between them. The result keeps
 * both markers, so its lines can be searched again and the old condition gives way to the new one.
 * Operator names and their comparisons come from one table.
 */
#include "lookup_search.h"

#include "sql_identifier.h"
#include "statement_markers.h"
#include "statement_rewrite_error.h"

#include <array>

namespace pcp::db {

namespace {

struct LookupOperator {
    QString name;
    Comparison comparison;
};

// The order here is the order of the list shown, so an entry put in the middle shifts the 1-based
// positions callers preselect by: "Contendo" is 3 now.
const std::array<LookupOperator, 9>& lookupOperators()
{
    static const std::array<LookupOperator, 9> operators{{
        {QStringLiteral("Iniciado"), Comparison::StartsWith},
        {QStringLiteral("Finalizado"), Comparison::EndsWith},
        {QStringLiteral("Contendo"), Comparison::Contains},
        {QStringLiteral("="), Comparison::Equal},
        {QStringLiteral("<"), Comparison::Less},
        {QStringLiteral("<="), Comparison::LessOrEqual},
        {QStringLiteral(">"), Comparison::Greater},
        {QStringLiteral(">="), Comparison::GreaterOrEqual},
        {QStringLiteral("<>"), Comparison::NotEqual},
    }};
    return operators;
}

Comparison lookupComparison(const QString& operatorName)
{
    // Names match exactly, letter case included.
    for (const LookupOperator& op : lookupOperators()) {
        if (op.name == operatorName)
            return op.comparison;
    }
    throw StatementRewriteError(StatementRewriteError::Reason::UnknownOperator, operatorName);
}

} // namespace

const QStringList& lookupOperatorNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const LookupOperator& op : lookupOperators())
            list << op.name;
        return list;
    }();
    return names;
}

QStringList lookupStatement(const QStringList& callerStatement, const QString& orderField)
{
    // The server requires a name for a subquery in FROM.
    QStringList lines{QStringLiteral("SELECT * FROM (")};
    lines << callerStatement << QStringLiteral(") pesquisa") << whereMarker << orderByMarker;
    // A blank field leaves the ORDER BY marker with nothing under it, which searchLookup still
    // needs as the end of its block.
    if (!orderField.trimmed().isEmpty())
        lines << QStringLiteral("ORDER BY ") + quoteIdentifier(orderField.trimmed());
    return lines;
}

RewrittenStatement searchLookup(const QStringList& lines, const QList<ColumnDescription>& columns,
                                const QString& columnName, const QString& operatorName,
                                CaseMode caseMode, const QString& typedText)
{
    const ColumnDescription column = resolveColumn(columns, columnName);
    const Comparison comparison = lookupComparison(operatorName);
    ConditionParameters parameters(QStringLiteral("PCP_PESQUISA_"));
    const QString condition =
        comparisonCondition(column, comparison, {typedText.trimmed()}, caseMode, parameters);

    const qsizetype orderBy = lastMarkerLine(lines, orderByMarker);
    const qsizetype searchEnd = orderBy < 0 ? lines.size() : orderBy;
    // The last marker counts because the caller's own statement, which may hold markers too, comes
    // earlier in the subquery.
    const qsizetype where = lastMarkerLine(lines.first(searchEnd), whereMarker);
    const qsizetype searchStart = where < 0 ? searchEnd : where;

    RewrittenStatement searched;
    searched.lines = lines.first(searchStart);
    searched.lines << whereMarker << QStringLiteral("WHERE ") + condition << lines.sliced(searchEnd);
    searched.parameters = parameters.values();
    return searched;
}

} // namespace pcp::db
