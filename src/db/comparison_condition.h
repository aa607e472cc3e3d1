#pragma once

#include "field_type.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pcp::db {

// A column of the dataset being narrowed: its name as the server returned it
// and the kind of value it holds.
struct ColumnDescription {
    QString name;
    FieldType type;
};

enum class Comparison {
    Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual,
    StartsWith, EndsWith, Contains, Between, In, IsNull
};

// How a text column and the typed text are compared.
enum class CaseMode { Upper, Lower, AsTyped };

// The values of one rewriting, each bound to a parameter named prefix + a
// running number. The prefix keeps them apart from the caller's parameters.
class ConditionParameters {
public:
    explicit ConditionParameters(const QString& prefix);

    // The placeholder (":PREFIX1") standing for `value`.
    QString add(const QString& value);
    const QVariantMap& values() const { return values_; }

private:
    QString prefix_;
    QVariantMap values_;
};

// The entry of `columns` called `name` (exact spelling first, else ignoring
// case); throws StatementRewriteError(UnknownField) for any other name.
ColumnDescription resolveColumn(const QList<ColumnDescription>& columns, const QString& name);

// "column <comparison> values" with every value bound as a parameter.
// `values` holds one value, two for Between, the elements for In, none for
// IsNull. Text columns follow `caseMode`; numbers and dates are read from the
// user's notation and compared as numbers and timestamps (throwing
// StatementRewriteError when they do not read); the pattern comparisons match
// a number or date column by the text the lists display for it.
QString comparisonCondition(const ColumnDescription& column, Comparison comparison,
                            const QStringList& values, CaseMode caseMode,
                            ConditionParameters& parameters);

} // namespace pcp::db
