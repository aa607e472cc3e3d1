#include "database_error.h"
#include "dataset.h"
#include "dataset_pending_update.h"
#include "field_value.h"
#include "named_parameters.h"
#include "session.h"

#include <QHash>
#include <libpq-fe.h>

namespace pcp::db {

namespace {

// Where one `$n` of an update statement takes its value from.
struct Binding {
    enum class Source { Current, AsRead, Constant } source;
    int field = -1;
    QVariant constant;
};

struct PreparedUpdate {
    QString text;
    std::vector<Binding> bindings;
};

// UPDATE or DELETE: the commands whose row count tells that the row was found.
bool touchesExistingRows(const Result& result)
{
    const QByteArray tag = PQcmdStatus(result.handle());
    return tag.startsWith("UPDATE") || tag.startsWith("DELETE");
}

} // namespace

QVariant PendingUpdate::value(const QString& fieldName) const
{
    return dataset_.rows_.pendingValue(pending_, dataset_.fieldByName(fieldName).index());
}

QVariant PendingUpdate::oldValue(const QString& fieldName) const
{
    return dataset_.rows_.pendingOldValue(pending_, dataset_.fieldByName(fieldName).index());
}

// The modify a pending row needs from a generated update object: only its
// changed columns; empty when none changed.
QString Dataset::generatedModifyFor(const DatasetRowCache::Pending& pending)
{
    const std::vector<WrittenColumn>& columns = updateStatements_->columns();
    std::vector<int> changed;
    for (int index = 0; index < int(columns.size()); ++index) {
        const Field* field = columns[index].updatable ? findField(columns[index].name) : nullptr;
        if (field && !sameFieldValue(rows_.pendingValue(pending, field->index()),
                                     rows_.pendingOldValue(pending, field->index())))
            changed.push_back(index);
    }
    return updateStatements_->modifyStatement(changed);
}

void Dataset::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (!updateStatements_)
        return;

    // `:COL` is the field, `:OLD_COL` its value as read, any other name the
    // dataset's parameter of that name (NULL when there is none).
    QHash<QString, PreparedUpdate> prepared;
    auto prepare = [this, &prepared](const QString& sql) -> const PreparedUpdate& {
        auto known = prepared.constFind(sql);
        if (known != prepared.constEnd())
            return known.value();
        const ParsedStatement parsed = parseNamedParameters(sql);
        PreparedUpdate statement{parsed.text, {}};
        for (const QString& name : parsed.names) {
            if (const Field* field = findField(name)) {
                statement.bindings.push_back({Binding::Source::Current, field->index(), {}});
            } else if (const Field* old = name.startsWith(u"OLD_") ? findField(name.mid(4)) : nullptr) {
                statement.bindings.push_back({Binding::Source::AsRead, old->index(), {}});
            } else {
                statement.bindings.push_back({Binding::Source::Constant, -1, params_.value(name)});
            }
        }
        return prepared.insert(sql, statement).value();
    };

    // Deletes first and inserts last, so a row may take over a unique value
    // that another row gives up in the same save.
    // The statement of each kind, empty when it runs nothing; a generated
    // modify is built per row instead.
    QString statementOf[3];
    for (const UpdateKind kind : {UpdateKind::Insert, UpdateKind::Modify, UpdateKind::Delete})
        if (!updateStatements_->runsNothing(kind))
            statementOf[int(kind)] = updateStatements_->statement(kind);
    const bool generatedModify = updateStatements_->generated();

    const std::vector<DatasetRowCache::Pending> pendingRows = rows_.pending();
    std::vector<Session::BatchStatement> statements;
    std::vector<UpdateKind> kinds;
    for (const UpdateKind kind : {UpdateKind::Delete, UpdateKind::Modify, UpdateKind::Insert}) {
        for (const DatasetRowCache::Pending& pending : pendingRows) {
            if (pending.kind != kind || (skipUpdate && skipUpdate(PendingUpdate(*this, pending))))
                continue;
            const QString sql = kind == UpdateKind::Modify && generatedModify ? generatedModifyFor(pending)
                                                                              : statementOf[int(kind)];
            if (sql.isEmpty())
                continue;
            const PreparedUpdate& statement = prepare(sql);
            QVariantList values;
            values.reserve(qsizetype(statement.bindings.size()));
            for (const Binding& binding : statement.bindings) {
                switch (binding.source) {
                case Binding::Source::Current:
                    values << rows_.pendingValue(pending, binding.field);
                    break;
                case Binding::Source::AsRead:
                    values << rows_.pendingOldValue(pending, binding.field);
                    break;
                case Binding::Source::Constant:
                    values << binding.constant;
                    break;
                }
            }
            statements.push_back({statement.text, values});
            kinds.push_back(kind);
        }
    }
    if (statements.empty())
        return;

    // All rows or none: a failure leaves the database as before the apply
    // (the cache is never touched here), so a retry writes every row once.
    session_.runAtomically([&] {
        session_.executeBatch(statements, [&kinds](size_t index, const Result& result) {
            if (kinds[index] != UpdateKind::Insert && touchesExistingRows(result) && result.rowsAffected() != 1)
                throw DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
        });
    });
}

} // namespace pcp::db
