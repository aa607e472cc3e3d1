#pragma once

#include "dataset_row_cache.h"
#include "field.h"
#include "result.h"
#include "update_statements.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace pcp::db {

class Session;
class PendingUpdate;

enum class DatasetState { Inactive, Browse, Edit, Insert };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // text fields match when they begin with the value
};

// A query of a screen: its statement as lines with `:NAME` parameters, the rows
// it read, an edit buffer for the current row and cached updates written
// through an update object.
//
// Events, in the order they run (empty handlers are skipped):
//   open    beforeOpen, [state Browse], afterOpen, afterScroll (when not empty)
//   scroll  [pending edit posted or cancelled], beforeScroll, afterScroll
//   insert  [pending edit posted or cancelled], beforeInsert, beforeScroll,
//           [state Insert], onNewRecord, afterInsert, afterScroll
//   edit    beforeEdit, [state Edit], afterEdit
//   post    beforePost, [row stored, state Browse], afterPost
//   cancel  beforeCancel, [state Browse], afterCancel
//   delete  beforeDelete, beforeScroll, [row removed, state Browse], afterDelete, afterScroll
// A before-handler (or onNewRecord) that throws, EAbort or anything else, stops
// the operation and leaves state and values as they were; the exception goes on
// to the caller. After-handlers run once the operation is complete and may
// apply and commit updates.
//
// Moving, inserting, closing, refreshing or applying while a row is in edit
// posts it when it changed and cancels it otherwise.
class Dataset : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(Dataset&)>;

    explicit Dataset(Session& session, QObject* parent = nullptr);
    ~Dataset() override;

    Session& session() const { return session_; }

    // The statement; setting it closes the dataset. Parameters keep their values.
    QStringList sql() const { return sql_; }
    void setSql(const QStringList& lines);
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    // Fields the screen adds after the statement's columns; declared while closed.
    void addInMemoryField(const QString& name, FieldType type);
    void addCalculatedField(const QString& name, FieldType type);

    // Without an update object, posts change the cache only. Not owned.
    void setUpdateStatements(const UpdateStatements* statements) { updateStatements_ = statements; }
    const UpdateStatements* updateStatements() const { return updateStatements_; }

    // Fields that identify a row, used by refresh() to find the current row again.
    void setKeyFields(const QStringList& names) { keyFields_ = names; }

    void open();
    void close();
    // Runs the statement again and returns to the same row: by the key fields
    // when they are set and the row still exists, else by row number.
    void refresh();
    bool isActive() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }

    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index) { return *fields_[index]; }
    // Case-insensitive; fieldByName throws DatabaseError when absent, findField returns null.
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);

    // Any row by position (0-based), for item models; the current row of an
    // edit shows its edit buffer.
    QVariant valueAt(int row, int field);
    QString displayTextAt(int row, int field);
    UpdateStatus updateStatusAt(int row) const { return rows_.status(row); }

    int recordCount() const { return rows_.rowCount(); }
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return current_ + 1; } // 1-based; 0 when empty or closed
    void setRecNo(int recNo);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void next();
    void prior();
    void last();

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    void gotoBookmark(Bookmark bookmark); // throws DatabaseError when the row is gone
    bool locate(const QStringList& fieldNames, const QVariantList& values, LocateOptions options = {});

    void insert(); // before the current row
    void append(); // after the last row
    void edit();   // on an empty dataset: append
    void post();
    void cancel();
    void deleteRecord();
    // The edit buffer differs from the row it started from (insert: from the
    // values onNewRecord gave).
    bool modified() const;

    UpdateStatus updateStatus() const;
    bool updatesPending() const { return rows_.updatesPending(); }
    // Runs the update statement of every pending row: deletes, then modifies,
    // then inserts, each in the order the rows first changed. All or nothing:
    // in a transaction of its own, or under a savepoint inside the caller's.
    // A modify or delete that touches no row or several rows throws
    // DatabaseError (the row was changed or removed by someone else). Clears
    // nothing, so after a failure the cache is as it was and applying again
    // writes every pending row once.
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    // Returns true to leave a pending row out of applyUpdates().
    std::function<bool(const PendingUpdate&)> skipUpdate;

    // Nestable; while disabled no signal reaches the data sources, and the last
    // enable announces whatever changed as one data change.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabledControls_ > 0; }

    Handler beforeOpen, afterOpen;
    Handler beforeInsert, onNewRecord, afterInsert;
    Handler beforeEdit, afterEdit;
    Handler beforePost, afterPost;
    Handler beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete;
    Handler beforeScroll, afterScroll;
    // Sets the calculated fields of the row being read.
    Handler onCalcFields;

signals:
    void stateChanged(pcp::db::DatasetState state);
    void dataChanged();                 // rows or their number changed
    void fieldChanged(int fieldIndex);  // a field of the current row changed
    void currentRowChanged();

private:
    friend class Field;
    friend class PendingUpdate;

    struct DeclaredField {
        QString name;
        FieldType type;
        FieldKind kind;
    };

    QVariant fieldValue(int index) const;
    QVariant fieldOldValue(int index) const;
    void setFieldValue(int index, const QVariant& value);
    QString fieldDisplayFormat(int index) const;
    void setFieldDisplayFormat(int index, const QString& format);

    QString generatedModifyFor(const DatasetRowCache::Pending& pending);
    void requireActive() const;
    void requireRows() const;
    void checkBrowseMode();
    void buildFields(const Result& result);
    void setState(DatasetState state);
    void moveTo(int row);
    void insertAt(int row);
    void calculate(int row, std::vector<QVariant>& into);
    void recalculateCurrent();
    bool hasCalculatedFields() const;
    std::vector<int> fieldIndexes(const QStringList& names);
    int findRow(const std::vector<int>& fieldIndexes, const QVariantList& values, LocateOptions options);
    void run(const Handler& handler) { if (handler) handler(*this); }

    void announceState();
    void announceData();
    void announceField(int index);
    void announceRow();

    Session& session_;
    QStringList sql_;
    QVariantMap params_; // keys upper-cased
    const UpdateStatements* updateStatements_ = nullptr;
    QStringList keyFields_;
    std::vector<DeclaredField> declaredFields_;
    QHash<QString, QString> displayFormats_; // by upper-cased field name

    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> fieldIndexByName_; // upper-cased and as last asked for
    int resultColumns_ = 0;

    DatasetRowCache rows_;
    DatasetState state_ = DatasetState::Inactive;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    std::vector<QVariant> buffer_;       // the current row while in edit or insert
    std::vector<QVariant> bufferOrigin_; // what modified() compares with
    std::vector<QVariant> calculated_;   // calculated fields of the current row
    std::vector<QVariant>* calculating_ = nullptr; // where calculated values go while onCalcFields runs
    int readRow_ = -1;                             // the row fields read while onCalcFields runs

    int disabledControls_ = 0;
    bool dataChangedWhileDisabled_ = false;
    DatasetState announcedState_ = DatasetState::Inactive;
};

} // namespace pcp::db
