/*
 * Builds one SQL condition from a column, a comparison and the values a user typed, keeping those
 * values out of the SQL text. comparisonCondition first checks the number of values, then chooses
 * the left side: the bare column for numbers and dates, or its displayed text, folded to one case
 * where asked. Values pass through the same choice on the right side and end in
 * ConditionParameters, which hands back the placeholder to embed. The caller must run the
 * condition together with the values of that same ConditionParameters object. A wrong value count
 * raises std::invalid_argument, while text that does not read as a number or date raises
 * StatementRewriteError.
 */
#include "comparison_condition.h"

#include "sql_identifier.h"
#include "statement_rewrite_error.h"
#include "user_value_parsing.h"

#include <stdexcept>

namespace pcp::db {

namespace {

bool isNumber(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Numeric;
}

bool isDate(FieldType type)
{
    return type == FieldType::Date || type == FieldType::DateTime;
}

// The column as the lists show it, for pattern matching.
QString displayedText(const ColumnDescription& column)
{
    const QString quoted = quoteIdentifier(column.name);
    switch (column.type) {
    case FieldType::Text:
        return quoted;
    case FieldType::Date:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(quoted);
    case FieldType::DateTime:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(quoted);
    default:
        return QStringLiteral("CAST(%1 AS text)").arg(quoted);
    }
}

// Must fold exactly when foldedValue does, as both sides of the comparison have to be in the same
// case. With Upper, a Contains search for "ab" becomes upper(column) LIKE :P1 with P1 bound to
// %AB%.
QString foldedExpression(const QString& expression, FieldType type, CaseMode mode)
{
    if (type != FieldType::Text || mode == CaseMode::AsTyped)
        return expression;
    return (mode == CaseMode::Upper ? QStringLiteral("upper(%1)") : QStringLiteral("lower(%1)")).arg(expression);
}

QString foldedValue(const QString& value, FieldType type, CaseMode mode)
{
    if (type != FieldType::Text || mode == CaseMode::AsTyped)
        return value;
    return mode == CaseMode::Upper ? value.toUpper() : value.toLower();
}

// The placeholder for one value compared with the column itself: text as
// typed, numbers and dates re-read and cast so they compare by value.
QString valuePlaceholder(const ColumnDescription& column, const QString& value, CaseMode mode,
                         ConditionParameters& parameters)
{
    // The parsed result is bound rather than the typed text, so the CAST receives what the parser
    // produced and not the user's notation.
    if (isNumber(column.type)) {
        const auto number = numberFromUserText(value);
        if (!number)
            throw StatementRewriteError(StatementRewriteError::Reason::InvalidNumber, value);
        return QStringLiteral("CAST(%1 AS numeric)").arg(parameters.add(*number));
    }
    if (isDate(column.type)) {
        const auto timestamp = timestampFromUserText(value);
        if (!timestamp)
            throw StatementRewriteError(StatementRewriteError::Reason::InvalidDate, value);
        return QStringLiteral("CAST(%1 AS timestamp)").arg(parameters.add(*timestamp));
    }
    return parameters.add(foldedValue(value, column.type, mode));
}

QString pattern(Comparison comparison, const QString& value)
{
    switch (comparison) {
    case Comparison::StartsWith: return value + u'%';
    case Comparison::EndsWith: return u'%' + value;
    default: return u'%' + value + u'%';
    }
}

const char* sqlOperator(Comparison comparison)
{
    switch (comparison) {
    case Comparison::Equal: return "=";
    case Comparison::NotEqual: return "<>";
    case Comparison::Less: return "<";
    case Comparison::LessOrEqual: return "<=";
    case Comparison::Greater: return ">";
    default: return ">=";
    }
}

// Signals a mistake in the calling code, hence a different exception type from the one used for
// unreadable user input.
void requireValueCount(bool matches)
{
    if (!matches)
        throw std::invalid_argument("comparisonCondition: wrong number of values for the comparison");
}

} // namespace

ConditionParameters::ConditionParameters(const QString& prefix) : prefix_(prefix) {}

QString ConditionParameters::add(const QString& value)
{
    // The number comes from the current size of the map, so with prefix P the first two values
    // become P1 and P2. Equal values still get separate names.
    const QString name = prefix_ + QString::number(values_.size() + 1);
    values_.insert(name, value);
    return u':' + name;
}

ColumnDescription resolveColumn(const QList<ColumnDescription>& columns, const QString& name)
{
    // The exact pass runs over the whole list first, so two columns that differ only in case can
    // both be reached. The second pass returns the first match in list order.
    for (const ColumnDescription& column : columns) {
        if (column.name == name)
            return column;
    }
    for (const ColumnDescription& column : columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    throw StatementRewriteError(StatementRewriteError::Reason::UnknownField, name);
}

QString comparisonCondition(const ColumnDescription& column, Comparison comparison,
                            const QStringList& values, CaseMode caseMode,
                            ConditionParameters& parameters)
{
    switch (comparison) {
    case Comparison::IsNull:
        requireValueCount(values.isEmpty());
        return quoteIdentifier(column.name) + QStringLiteral(" IS NULL");
    case Comparison::StartsWith:
    case Comparison::EndsWith:
    case Comparison::Contains: {
        requireValueCount(values.size() == 1);
        // The value is folded before the wildcards are added. No number or date parsing happens on
        // this path, so a partial entry such as 12/20 can match inside a displayed date.
        const QString value = pattern(comparison, foldedValue(values[0], column.type, caseMode));
        return foldedExpression(displayedText(column), column.type, caseMode) + QStringLiteral(" LIKE ")
            + parameters.add(value);
    }
    default:
        break;
    }

    // Text-like columns are compared as text; numbers and dates by value.
    const bool byValue = isNumber(column.type) || isDate(column.type);
    // Column types that are neither text, number nor date are cast to text here, and case folding
    // leaves them as they are.
    const QString expression = byValue ? quoteIdentifier(column.name)
                                       : foldedExpression(displayedText(column), column.type, caseMode);
    const auto placeholder = [&](const QString& value) {
        return valuePlaceholder(column, value, caseMode, parameters);
    };

    if (comparison == Comparison::Between) {
        requireValueCount(values.size() == 2);
        // The low bound is bound in its own statement because the operands of + have no fixed
        // evaluation order. This gives it the smaller parameter number.
        const QString low = placeholder(values[0]);
        return expression + QStringLiteral(" BETWEEN ") + low + QStringLiteral(" AND ") + placeholder(values[1]);
    }
    if (comparison == Comparison::In) {
        // An empty list is refused because IN () is not valid SQL in PostgreSQL.
        requireValueCount(!values.isEmpty());
        QStringList elements;
        for (const QString& value : values)
            elements << placeholder(value);
        return expression + QStringLiteral(" IN (") + elements.join(QStringLiteral(", ")) + u')';
    }
    requireValueCount(values.size() == 1);
    return expression + u' ' + QLatin1String(sqlOperator(comparison)) + u' ' + placeholder(values[0]);
}

} // namespace pcp::db
