/*
 * Keeps the rows of one statement in memory with a cursor, an edit buffer and the changes made to
 * them. open runs the statement through the session and lays out the fields, result columns first
 * and declared fields after them. edit and insertAt fill buffer_, post moves it into rows_ and
 * cancel drops it; a non-empty buffer_ is what marks a pending edit. Navigation, close and refresh
 * first settle such an edit through checkBrowseMode. Changes reach listeners through the announce
 * methods, which hold them back while controls are disabled.
 */
#include "dataset.h"

#include "database_error.h"
#include "field_value.h"
#include "session.h"

#include <algorithm>

namespace pcp::db {

Dataset::Dataset(Session& session, QObject* parent) : QObject(parent), session_(session) {}

Dataset::~Dataset() = default;

void Dataset::setSql(const QStringList& lines)
{
    // Closing settles a pending edit while the old rows are still there. The dataset stays closed
    // until the next open, and the parameters are kept.
    close();
    sql_ = lines;
}

void Dataset::setParam(const QString& name, const QVariant& value)
{
    // Upper-cased here and in param, so parameter names are case-insensitive. An open dataset
    // keeps its rows, as the value is read at the next open.
    params_.insert(name.toUpper(), value);
}

QVariant Dataset::param(const QString& name) const
{
    return params_.value(name.toUpper());
}

void Dataset::addInMemoryField(const QString& name, FieldType type)
{
    // Takes effect at the next open, when buildFields places the declared fields after the result
    // columns in the order of declaration.
    declaredFields_.push_back({name, type, FieldKind::InMemory});
}

void Dataset::addCalculatedField(const QString& name, FieldType type)
{
    declaredFields_.push_back({name, type, FieldKind::Calculated});
}

// ---- opening and closing

void Dataset::open()
{
    if (isActive())
        return;
    // Runs before the parameters are read, so a handler can still set them.
    run(beforeOpen);
    const Result result = session_.executeNamed(sql_.join(u'\n'), params_);
    buildFields(result);
    rows_.reset(result, fieldCount());
    current_ = isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = isEmpty();
    // Sized before the state is announced, because a listener may read a calculated field at once.
    // It reads as null until recalculateCurrent has run.
    calculated_.assign(fieldCount(), {});
    // Listeners told of the new rows find the dataset already open.
    setState(DatasetState::Browse);
    recalculateCurrent();
    announceData();
    run(afterOpen);
    if (!isEmpty())
        run(afterScroll);
}

// Keeps the Field objects when the statement returns the same columns, so
// references held by a screen survive a refresh.
void Dataset::buildFields(const Result& result)
{
    const int columns = result.columnCount();
    // The count is compared first, which keeps fields_[column] in range in the loop. A newly
    // declared field changes the count and so forces a rebuild.
    bool same = fieldCount() == columns + int(declaredFields_.size());
    for (int column = 0; same && column < columns; ++column) {
        same = fields_[column]->name() == result.columnName(column)
               && fields_[column]->type() == result.columnType(column);
    }
    resultColumns_ = columns;
    if (same)
        return;
    // From here on, references to the old Field objects are no longer valid.
    fields_.clear();
    fieldIndexByName_.clear();
    auto add = [this](const QString& name, FieldType type, FieldKind kind) {
        const int index = fieldCount();
        fields_.push_back(std::make_unique<Field>(*this, index, name, type, kind));
        const QString key = name.toUpper();
        // When the statement returns the same name twice, a look-up by name finds the first
        // column; the later one is reachable by index.
        if (!fieldIndexByName_.contains(key))
            fieldIndexByName_.insert(key, index);
    };
    for (int column = 0; column < columns; ++column)
        add(result.columnName(column), result.columnType(column), FieldKind::Data);
    for (const DeclaredField& declared : declaredFields_)
        add(declared.name, declared.type, declared.kind);
}

void Dataset::close()
{
    if (!isActive())
        return;
    checkBrowseMode();
    rows_.reset(Result(), fieldCount());
    current_ = -1;
    bof_ = eof_ = true;
    buffer_.clear();
    announceData();
    setState(DatasetState::Inactive);
}

void Dataset::refresh()
{
    requireActive();
    checkBrowseMode();
    // The key must be read before close, which discards the rows. If it is not found afterwards,
    // the old position is used, limited to the new count: record 8 of a list that now has 5 rows
    // becomes record 5.
    QVariantList key;
    if (!keyFields_.isEmpty() && current_ >= 0) {
        for (int index : fieldIndexes(keyFields_))
            key << fieldValue(index);
    }
    const int oldRecNo = recNo();
    close();
    open();
    if (!key.isEmpty() && locate(keyFields_, key))
        return;
    if (oldRecNo > 0 && !isEmpty())
        setRecNo(std::min(oldRecNo, recordCount()));
}

// ---- fields

Field& Dataset::fieldByName(const QString& name)
{
    if (Field* found = findField(name))
        return *found;
    throw DatabaseError(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), name));
}

Field* Dataset::findField(const QString& name)
{
    auto found = fieldIndexByName_.constFind(name);
    if (found == fieldIndexByName_.constEnd()) {
        found = fieldIndexByName_.constFind(name.toUpper());
        if (found == fieldIndexByName_.constEnd())
            return nullptr;
        // Remember the spelling the screen uses, so the next look-up skips toUpper().
        found = fieldIndexByName_.insert(name, found.value());
    }
    return fields_[found.value()].get();
}

std::vector<int> Dataset::fieldIndexes(const QStringList& names)
{
    std::vector<int> indexes;
    for (const QString& name : names)
        indexes.push_back(fieldByName(name).index());
    return indexes;
}

QVariant Dataset::fieldValue(int index) const
{
    // While a calculation runs, its own target is read, so a handler can use calculated fields it
    // has already set. Otherwise the stored values of the current row apply.
    if (fields_[index]->kind() == FieldKind::Calculated)
        return (calculating_ ? *calculating_ : calculated_)[index];
    // readRow_ redirects reads to another row without moving the cursor or firing scroll handlers.
    // The edit buffer is used when the row read is the current one, so other rows show their
    // posted values.
    const int row = readRow_ >= 0 ? readRow_ : current_;
    if (row < 0)
        return {};
    if (row == current_ && !buffer_.empty())
        return buffer_[index];
    return rows_.value(row, index);
}

QVariant Dataset::fieldOldValue(int index) const
{
    const int row = readRow_ >= 0 ? readRow_ : current_;
    if (row < 0 || state_ == DatasetState::Insert || fields_[index]->kind() == FieldKind::Calculated)
        return {};
    return rows_.oldValue(row, index);
}

void Dataset::setFieldValue(int index, const QVariant& value)
{
    const Field& field = *fields_[index];
    if (field.kind() == FieldKind::Calculated) {
        // Calculated fields accept values while onCalcFields runs, and stored fields refuse them
        // during that time, even with an edit pending.
        if (!calculating_)
            throw DatabaseError(QStringLiteral("%1: o campo calculado %2 só recebe valor no cálculo")
                                    .arg(objectName(), field.name()));
        (*calculating_)[index] = toFieldType(value, field.type(), field.name());
        return;
    }
    if (buffer_.empty() || calculating_)
        throw DatabaseError(QStringLiteral("%1: o conjunto de dados não está em modo de edição ou inserção")
                                .arg(objectName()));
    // Converted before comparing, so the same value given in another type counts as unchanged and
    // triggers neither a recalculation nor an announcement.
    QVariant converted = toFieldType(value, field.type(), field.name());
    if (sameFieldValue(buffer_[index], converted))
        return;
    buffer_[index] = std::move(converted);
    recalculateCurrent();
    announceField(index);
}

QString Dataset::fieldDisplayFormat(int index) const
{
    return displayFormats_.value(fields_[index]->name().toUpper());
}

void Dataset::setFieldDisplayFormat(int index, const QString& format)
{
    displayFormats_.insert(fields_[index]->name().toUpper(), format);
    announceData();
}

QVariant Dataset::valueAt(int row, int field)
{
    if (row == current_ || fields_[field]->kind() != FieldKind::Calculated) {
        const int saved = readRow_;
        readRow_ = row;
        QVariant value = fieldValue(field);
        readRow_ = saved;
        return value;
    }
    // Calculated values are kept for the current row alone. For another row the handler runs again
    // on every call, which makes such reads costlier than reads of stored fields.
    std::vector<QVariant> calculated;
    calculate(row, calculated);
    return calculated[field];
}

QString Dataset::displayTextAt(int row, int field)
{
    const Field& column = *fields_[field];
    return displayText(valueAt(row, field), column.type(), column.displayFormat());
}

// ---- calculated fields

bool Dataset::hasCalculatedFields() const
{
    return onCalcFields && std::any_of(declaredFields_.begin(), declaredFields_.end(),
                                       [](const DeclaredField& declared) {
                                           return declared.kind == FieldKind::Calculated;
                                       });
}

void Dataset::calculate(int row, std::vector<QVariant>& into)
{
    // Clears the target first, so a field the handler does not set comes out null rather than
    // keeping the value of an earlier row.
    into.assign(fieldCount(), {});
    if (!hasCalculatedFields() || row < 0)
        return;
    // Saved and restored because calculations can nest: a handler that reads a calculated field of
    // another row through valueAt starts a second one. The restore on an exception keeps later
    // reads from staying on the wrong row.
    const int savedRow = readRow_;
    std::vector<QVariant>* savedTarget = calculating_;
    readRow_ = row;
    calculating_ = &into;
    try {
        onCalcFields(*this);
    } catch (...) {
        readRow_ = savedRow;
        calculating_ = savedTarget;
        throw;
    }
    readRow_ = savedRow;
    calculating_ = savedTarget;
}

void Dataset::recalculateCurrent()
{
    if (hasCalculatedFields())
        calculate(current_, calculated_);
}

// ---- navigation

void Dataset::moveTo(int row)
{
    // The navigation methods settle the pending edit before they work out the row, as cancelling
    // an insert shifts the indexes. By this point the call normally finds nothing to do.
    checkBrowseMode();
    if (row == current_)
        return;
    run(beforeScroll);
    current_ = row;
    recalculateCurrent();
    announceRow();
    run(afterScroll);
}

void Dataset::first()
{
    requireActive();
    checkBrowseMode();
    if (!isEmpty())
        moveTo(0);
    // Set after the move and even when the cursor was already on the first row. On an empty
    // dataset both flags are true.
    bof_ = true;
    eof_ = isEmpty();
}

void Dataset::last()
{
    requireActive();
    checkBrowseMode();
    if (!isEmpty())
        moveTo(recordCount() - 1);
    eof_ = true;
    bof_ = isEmpty();
}

void Dataset::next()
{
    requireActive();
    checkBrowseMode();
    if (current_ + 1 < recordCount()) {
        moveTo(current_ + 1);
        bof_ = false;
    } else {
        // The end is flagged by the attempt to pass the last row, with the cursor staying there.
        // With 3 rows the third call sets eof_, so a loop that runs until then handles the last
        // row too.
        eof_ = true;
    }
}

void Dataset::prior()
{
    requireActive();
    checkBrowseMode();
    if (current_ > 0) {
        moveTo(current_ - 1);
        eof_ = false;
    } else {
        bof_ = true;
    }
}

void Dataset::setRecNo(int recNo)
{
    requireActive();
    checkBrowseMode();
    requireRows();
    // Record numbers start at 1 and rows at 0. With 5 rows, 0 leads to row 0 and 99 to row 4.
    moveTo(std::clamp(recNo, 1, recordCount()) - 1);
    bof_ = eof_ = false;
}

Bookmark Dataset::bookmark() const
{
    return current_ < 0 ? -1 : rows_.bookmark(current_);
}

bool Dataset::bookmarkValid(Bookmark bookmark) const
{
    return isActive() && rows_.rowOfBookmark(bookmark) >= 0;
}

void Dataset::gotoBookmark(Bookmark bookmark)
{
    requireActive();
    checkBrowseMode();
    const int row = rows_.rowOfBookmark(bookmark);
    if (row < 0)
        throw DatabaseError(QStringLiteral("%1: registro não encontrado").arg(objectName()));
    moveTo(row);
    bof_ = eof_ = false;
}

bool Dataset::locate(const QStringList& fieldNames, const QVariantList& values, LocateOptions options)
{
    requireActive();
    checkBrowseMode();
    const int row = findRow(fieldIndexes(fieldNames), values, options);
    // A failed search leaves the cursor and both flags alone, though a pending edit has already
    // been posted or cancelled.
    if (row < 0)
        return false;
    moveTo(row);
    bof_ = eof_ = false;
    return true;
}

int Dataset::findRow(const std::vector<int>& indexes, const QVariantList& values, LocateOptions options)
{
    if (int(indexes.size()) != values.size())
        throw DatabaseError(QStringLiteral("%1: número de campos e de valores diferentes na busca")
                                .arg(objectName()));
    // Converted once up front, so every row is compared in the field's own type and an unsuitable
    // value fails before the scan.
    QVariantList wanted;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const Field& field = *fields_[indexes[i]];
        wanted << toFieldType(values[int(i)], field.type(), field.name());
    }
    const Qt::CaseSensitivity sensitivity = options.caseInsensitive ? Qt::CaseInsensitive
                                                                    : Qt::CaseSensitive;
    auto matches = [&](const QVariant& stored, const QVariant& value, FieldType type) {
        // Case and partial matching apply to text with both sides present. Nulls take the plain
        // comparison, so a null is not treated as a prefix of everything.
        if (type != FieldType::Text || stored.isNull() || value.isNull())
            return sameFieldValue(stored, value);
        const QString text = stored.toString();
        return options.partialKey ? text.startsWith(value.toString(), sensitivity)
                                  : text.compare(value.toString(), sensitivity) == 0;
    };
    for (int row = 0; row < recordCount(); ++row) {
        bool all = true;
        for (size_t i = 0; all && i < indexes.size(); ++i)
            all = matches(valueAt(row, indexes[i]), wanted[int(i)], fields_[indexes[i]]->type());
        if (all)
            return row;
    }
    return -1;
}

// ---- editing

void Dataset::insert()
{
    insertAt(-1);
}

void Dataset::append()
{
    insertAt(-2);
}

// row -1: at the current row; -2: after the last. Resolved only after a pending
// edit was posted or cancelled, since that can change the rows.
void Dataset::insertAt(int row)
{
    requireActive();
    checkBrowseMode();
    run(beforeInsert);
    run(beforeScroll);
    // On an empty dataset current_ is -1, so the new row goes to index 0.
    if (row == -1)
        row = std::max(current_, 0);
    else if (row == -2)
        row = recordCount();
    const int previous = current_;
    rows_.insertBlank(row);
    current_ = row;
    buffer_.assign(fieldCount(), {});
    bof_ = eof_ = false;
    announceData();
    setState(DatasetState::Insert);
    // If the handler throws, the blank row is taken out and the cursor put back, leaving the
    // dataset in Browse as if the insert had not begun.
    try {
        run(onNewRecord);
    } catch (...) {
        rows_.removeBlank(row);
        current_ = previous;
        buffer_.clear();
        bof_ = eof_ = isEmpty();
        announceData();
        setState(DatasetState::Browse);
        throw;
    }
    // Taken after onNewRecord, so the defaults it filled in do not count as changes. Leaving a new
    // row the user did not touch therefore cancels it instead of posting it.
    bufferOrigin_ = buffer_;
    recalculateCurrent();
    run(afterInsert);
    run(afterScroll);
}

void Dataset::edit()
{
    requireActive();
    if (state_ != DatasetState::Browse)
        return;
    // With no row to edit, the call turns into an append, so the state afterwards is Insert and
    // the insert handlers run in place of the edit ones.
    if (isEmpty()) {
        append();
        return;
    }
    run(beforeEdit);
    buffer_ = rows_.values(current_);
    bufferOrigin_ = buffer_;
    setState(DatasetState::Edit);
    run(afterEdit);
}

bool Dataset::modified() const
{
    if (buffer_.empty())
        return false;
    // Compares values instead of noting that something was typed, so a field changed and then set
    // back counts as unmodified.
    for (int index = 0; index < fieldCount(); ++index) {
        if (fields_[index]->kind() != FieldKind::Calculated
            && !sameFieldValue(buffer_[index], bufferOrigin_[index]))
            return true;
    }
    return false;
}

void Dataset::post()
{
    requireActive();
    if (state_ == DatasetState::Browse)
        return;
    // Runs while the buffer can still be written, so a handler may complete fields. If it throws,
    // the edit stays pending with its values.
    run(beforePost);
    if (state_ == DatasetState::Insert) {
        rows_.postInsert(current_, std::move(buffer_));
    } else {
        bool anyChange = false;
        bool persistentChange = false;
        for (int index = 0; index < fieldCount(); ++index) {
            if (fields_[index]->kind() == FieldKind::Calculated
                || sameFieldValue(buffer_[index], rows_.value(current_, index)))
                continue;
            anyChange = true;
            // Indexes below resultColumns_ came from the statement. With 4 such columns, a change
            // to the in-memory field at index 4 alone is stored but passed on as not persistent.
            persistentChange = persistentChange || index < resultColumns_;
        }
        if (anyChange)
            rows_.postEdit(current_, std::move(buffer_), persistentChange);
    }
    // A moved-from vector has no guaranteed content, and buffer_ must be empty for the dataset to
    // count as not editing.
    buffer_.clear();
    setState(DatasetState::Browse);
    recalculateCurrent();
    announceData();
    run(afterPost);
}

void Dataset::cancel()
{
    requireActive();
    if (state_ == DatasetState::Browse)
        return;
    run(beforeCancel);
    if (state_ == DatasetState::Insert) {
        rows_.removeBlank(current_);
        // The row that followed the blank one takes its index. If the blank row was last, the
        // cursor steps back, reaching -1 when no row is left.
        current_ = std::min(current_, recordCount() - 1);
        bof_ = eof_ = isEmpty();
    }
    buffer_.clear();
    setState(DatasetState::Browse);
    recalculateCurrent();
    announceData();
    run(afterCancel);
}

void Dataset::deleteRecord()
{
    requireActive();
    // A new row was not posted yet, so dropping it is a cancel and the delete handlers do not run.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    requireRows();
    run(beforeDelete);
    run(beforeScroll);
    // A pending edit of the row is discarded and not posted, since the row itself goes. The cursor
    // then rests on the following row, or on the new last one.
    buffer_.clear();
    rows_.remove(current_);
    current_ = std::min(current_, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    recalculateCurrent();
    announceData();
    setState(DatasetState::Browse);
    run(afterDelete);
    run(afterScroll);
}

UpdateStatus Dataset::updateStatus() const
{
    if (state_ == DatasetState::Insert)
        return UpdateStatus::Inserted;
    return current_ < 0 ? UpdateStatus::Unmodified : rows_.status(current_);
}

void Dataset::checkBrowseMode()
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    // An edit begun without any change is cancelled, so moving away from the row does not run the
    // post handlers.
    if (modified())
        post();
    else
        cancel();
}

// ---- cached updates (applyUpdates lives in dataset_apply.cpp)

void Dataset::commitUpdates()
{
    requireActive();
    // Posts a modified edit first, so that it is part of what is committed.
    checkBrowseMode();
    rows_.commit();
}

void Dataset::cancelUpdates()
{
    requireActive();
    cancel();
    const Bookmark current = bookmark();
    rows_.cancel();
    // Undoing changes can bring rows back or take them out, so the row is found again by bookmark
    // and not by index. If it is gone, the old index is limited to the rows left; when all rows
    // had been deleted, -1 becomes 0 and the first restored row is current.
    const int row = rows_.rowOfBookmark(current);
    current_ = row >= 0 ? row : std::min(std::max(current_, 0), recordCount() - 1);
    bof_ = eof_ = isEmpty();
    recalculateCurrent();
    announceData();
}

// ---- state and announcements

void Dataset::requireActive() const
{
    if (!isActive())
        throw DatabaseError(QStringLiteral("%1: operação não permitida com o conjunto de dados fechado")
                                .arg(objectName()));
}

void Dataset::requireRows() const
{
    if (isEmpty())
        throw DatabaseError(QStringLiteral("%1: operação não permitida com o conjunto de dados vazio")
                                .arg(objectName()));
}

void Dataset::setState(DatasetState state)
{
    if (state_ == state)
        return;
    state_ = state;
    announceState();
}

void Dataset::disableControls()
{
    // Calls nest, and the outermost one resets the flag, so an inner pair cannot lose a change
    // noted earlier.
    if (disabledControls_++ == 0)
        dataChangedWhileDisabled_ = false;
}

void Dataset::enableControls()
{
    if (disabledControls_ == 0 || --disabledControls_ > 0)
        return;
    // Compared with the last announced state, so going from Browse to Edit and back while disabled
    // emits nothing.
    if (state_ != announcedState_) {
        announcedState_ = state_;
        emit stateChanged(state_);
    }
    if (dataChangedWhileDisabled_) {
        // The flag does not tell whether rows, a field or the cursor changed, so both signals are
        // sent. It is cleared first, so a change made by a listener that disables controls again
        // is noted afresh.
        dataChangedWhileDisabled_ = false;
        emit dataChanged();
        emit currentRowChanged();
    }
}

void Dataset::announceState()
{
    if (controlsDisabled())
        return; // enableControls() compares with the state last announced
    announcedState_ = state_;
    emit stateChanged(state_);
}

void Dataset::announceData()
{
    if (controlsDisabled())
        dataChangedWhileDisabled_ = true;
    else
        emit dataChanged();
}

void Dataset::announceField(int index)
{
    // A held-back field change is later announced as a whole data change.
    if (controlsDisabled())
        dataChangedWhileDisabled_ = true;
    else
        emit fieldChanged(index);
}

void Dataset::announceRow()
{
    if (controlsDisabled())
        dataChangedWhileDisabled_ = true;
    else
        emit currentRowChanged();
}

} // namespace pcp::db
