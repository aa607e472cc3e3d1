/*
 * Rebuilds the WHERE section of a statement from a list of criteria. The lines are cut at the
 * markers, the old section is dropped, one condition per criterion is appended, and the part from
 * the order-by marker on is put back. Condition texts and their parameter values are produced
 * together, so the resulting lines and parameters belong to each other and must be used as a pair.
 * An unknown operator or connector throws, and the caller's lines stay untouched.
 */
#include "filter_statement.h"

#include "statement_markers.h"
#include "statement_rewrite_error.h"

#include <array>

namespace pcp::db {

namespace {

struct FilterOperator {
    QString name;
    Comparison comparison;
};

const std::array<FilterOperator, 12>& filterOperators()
{
    // The array size must match the number of entries, as a larger one would add entries with
    // empty names. Names are matched exactly, including case and the space in "MAIOR IGUAL".
    static const std::array<FilterOperator, 12> operators{{
        {QStringLiteral("CONTENDO"), Comparison::Contains},
        {QStringLiteral("DENTRO"), Comparison::In},
        {QStringLiteral("DIFERENTE"), Comparison::NotEqual},
        {QStringLiteral("ENTRE"), Comparison::Between},
        {QStringLiteral("FINALIZADO"), Comparison::EndsWith},
        {QStringLiteral("IGUAL"), Comparison::Equal},
        {QStringLiteral("INICIADO"), Comparison::StartsWith},
        {QStringLiteral("MAIOR"), Comparison::Greater},
        {QStringLiteral("MAIOR IGUAL"), Comparison::GreaterOrEqual},
        {QStringLiteral("MENOR"), Comparison::Less},
        {QStringLiteral("MENOR IGUAL"), Comparison::LessOrEqual},
        {QStringLiteral("NULO"), Comparison::IsNull},
    }};
    return operators;
}

Comparison filterComparison(const QString& operatorName)
{
    for (const FilterOperator& op : filterOperators()) {
        if (op.name == operatorName)
            return op.comparison;
    }
    throw StatementRewriteError(StatementRewriteError::Reason::UnknownOperator, operatorName);
}

QString sqlConnector(const QString& connector)
{
    if (connector == QStringLiteral("E"))
        return QStringLiteral("AND");
    if (connector == QStringLiteral("OU"))
        return QStringLiteral("OR");
    throw StatementRewriteError(StatementRewriteError::Reason::UnknownConnector, connector);
}

QStringList comparedValues(Comparison comparison, const FilterCriterion& criterion)
{
    // The second value counts only for Between. The list for In is split at every comma without
    // trimming, so "1, 2" gives "1" and " 2".
    switch (comparison) {
    case Comparison::IsNull: return {};
    case Comparison::Between: return {criterion.value1, criterion.value2};
    case Comparison::In: return criterion.value1.split(u',');
    default: return {criterion.value1};
    }
}

// A marker on the first line is taken for no marker at all.
qsizetype filterMarkerLine(const QStringList& lines, const QString& marker)
{
    const qsizetype line = lastMarkerLine(lines, marker);
    return line > 0 ? line : -1;
}

} // namespace

const QStringList& filterOperatorNames()
{
    // Taken from the table that filterComparison searches, so each name offered is also accepted.
    static const QStringList names = [] {
        QStringList list;
        for (const FilterOperator& op : filterOperators())
            list << op.name;
        return list;
    }();
    return names;
}

const QStringList& filterConnectorNames()
{
    // Kept by hand in step with sqlConnector, which throws for any other word.
    static const QStringList names{QStringLiteral("E"), QStringLiteral("OU")};
    return names;
}

FilteredStatement filterStatement(const QStringList& lines, const QList<FilterCriterion>& criteria,
                                  const QList<ColumnDescription>& fields)
{
    const qsizetype orderBy = filterMarkerLine(lines, orderByMarker);
    const QStringList orderByPart = orderBy < 0 ? QStringList() : lines.sliced(orderBy);
    QStringList filtered = orderBy < 0 ? lines : lines.first(orderBy);
    // The search covers only the lines ahead of the order-by part, so cutting here cannot remove
    // that part. Dropping the old section makes a new filter replace the previous one.
    const qsizetype where = filterMarkerLine(filtered, whereMarker);
    if (where >= 0)
        filtered = filtered.first(where);

    // One collector serves every criterion, so it ends up with the values of the whole statement.
    ConditionParameters parameters(QStringLiteral("PCP_FILTRO_"));
    for (qsizetype i = 0; i < criteria.size(); ++i) {
        const FilterCriterion& criterion = criteria[i];
        // The first condition follows WHERE directly, so its connector is neither used nor
        // checked.
        const QString connector = i == 0 ? QString() : sqlConnector(criterion.connector);
        const Comparison comparison = filterComparison(criterion.op);
        const ColumnDescription field = resolveColumn(fields, criterion.field);
        // Writing the marker again lets the next call find this section and replace it. With no
        // criteria neither line is added, and the statement ends up without the section.
        if (i == 0)
            filtered << whereMarker << QStringLiteral("WHERE ");
        filtered << connector + QStringLiteral("  ")
                        + comparisonCondition(field, comparison, comparedValues(comparison, criterion),
                                              CaseMode::AsTyped, parameters);
    }

    FilteredStatement result;
    result.trialLines = filtered;
    // Without criteria there is no WHERE left to extend, so the added condition brings its own.
    result.trialLines << (criteria.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    result.lines = filtered + orderByPart;
    result.parameters = parameters.values();
    return result;
}

} // namespace pcp::db
