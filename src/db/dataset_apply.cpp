#include "database_error.h"
#include "dataset.h"
#include "dataset_pending_update.h"
#include "named_parameters.h"
#include "session.h"

#include <libpq-fe.h>
#include <optional>

namespace pcp::db {

namespace {

// Where one `$n` of an update statement takes its value from.
struct Binding {
    enum class Source { Current, AsRead, Constant } source;
    int field = -1;
    QVariant constant;
};

struct PreparedUpdate {
    bool runsNothing;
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

void Dataset::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (!updateStatements_)
        return;

    // `:COL` is the field, `:OLD_COL` its value as read, any other name the
    // dataset's parameter of that name (NULL when there is none).
    auto prepare = [this](UpdateKind kind) {
        if (updateStatements_->runsNothing(kind))
            return PreparedUpdate{true, {}, {}};
        const ParsedStatement parsed = parseNamedParameters(updateStatements_->statement(kind));
        PreparedUpdate prepared{false, parsed.text, {}};
        for (const QString& name : parsed.names) {
            if (const Field* field = findField(name)) {
                prepared.bindings.push_back({Binding::Source::Current, field->index(), {}});
            } else if (const Field* old = name.startsWith(u"OLD_") ? findField(name.mid(4)) : nullptr) {
                prepared.bindings.push_back({Binding::Source::AsRead, old->index(), {}});
            } else {
                prepared.bindings.push_back({Binding::Source::Constant, -1, params_.value(name)});
            }
        }
        return prepared;
    };

    std::optional<PreparedUpdate> prepared[3];
    std::vector<Session::BatchStatement> statements;
    std::vector<UpdateKind> kinds;
    for (const DatasetRowCache::Pending& pending : rows_.pending()) {
        std::optional<PreparedUpdate>& statement = prepared[static_cast<int>(pending.kind)];
        if (!statement)
            statement = prepare(pending.kind);
        if (statement->runsNothing || (skipUpdate && skipUpdate(PendingUpdate(*this, pending))))
            continue;
        QVariantList values;
        values.reserve(qsizetype(statement->bindings.size()));
        for (const Binding& binding : statement->bindings) {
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
        statements.push_back({statement->text, values});
        kinds.push_back(pending.kind);
    }

    // One batch: inside the save's transaction the rows travel together. A row
    // found changed by someone else fails the apply; rows after it in the same
    // pipeline may have been written, which the save's rollback undoes.
    session_.executeBatch(statements, [&kinds](size_t index, const Result& result) {
        if (kinds[index] != UpdateKind::Insert && touchesExistingRows(result) && result.rowsAffected() == 0)
            throw DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
    });
}

} // namespace pcp::db
