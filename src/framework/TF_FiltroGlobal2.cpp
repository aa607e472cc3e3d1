/*
 * Lets the user build rows of criteria and turns them into a new statement for the caller's query.
 * Filtro fills the field box from that query, runs the dialog modally and, once accepted, hands
 * over to applyCriteria. There the filtered statement is built and tried in a scratch query before
 * the caller's query is changed and reopened, so refused criteria leave the list as it was. OK
 * tells the caller whether a filter was applied. During editing, the signals of DS_Criterio clear
 * values the chosen operator does not use and lock the matching boxes.
 */
#include "TF_FiltroGlobal2.h"

#include "DBComboBox.h"
#include "DBEdit.h"
#include "control_grid.h"
#include "filter_criteria.h"
#include "rewrite_refusal_message.h"

#include "db/data_source.h"
#include "db/database_error.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/filter_statement.h"
#include "db/named_parameters.h"
#include "db/scratch_query.h"
#include "db/statement_rewrite_error.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::framework {
namespace {

const QString conectorField = QStringLiteral("CONECTOR");
const QString campoField = QStringLiteral("CAMPO");
const QString operadorField = QStringLiteral("OPERADOR");
const QString valor1Field = QStringLiteral("VALOR1");
const QString valor2Field = QStringLiteral("VALOR2");
// These two are compared exactly, including case, with the text stored in OPERADOR, so they must
// agree with the names db::filterOperatorNames() offers.
const QString between = QStringLiteral("ENTRE");
const QString isNull = QStringLiteral("NULO");

constexpr int visibleCriteria = 8;

// The values the list's statement uses, as they are when the dialog opens.
QVariantMap parameterValues(const db::Dataset& table)
{
    QVariantMap values;
    // The names come from the statement's own text, so only parameters it mentions are collected;
    // the trial query needs their values to run.
    for (const QString& name : db::parseNamedParameters(table.sql().join(u'\n')).names)
        values.insert(name, table.param(name));
    return values;
}

QList<db::ColumnDescription> columnsOf(db::Dataset& table)
{
    QList<db::ColumnDescription> columns;
    for (int i = 0; i < table.fieldCount(); ++i)
        columns << db::ColumnDescription{table.field(i).name(), table.field(i).type()};
    return columns;
}

QList<db::FilterCriterion> criteriaOf(db::Dataset& criteria)
{
    // Positions are looked up once, because valueAt takes a column index and is called for each
    // row.
    const int conector = criteria.fieldByName(conectorField).index();
    const int campo = criteria.fieldByName(campoField).index();
    const int operador = criteria.fieldByName(operadorField).index();
    const int valor1 = criteria.fieldByName(valor1Field).index();
    const int valor2 = criteria.fieldByName(valor2Field).index();
    QList<db::FilterCriterion> list;
    // A null value becomes an empty string here, so a NULO row arrives with both values empty.
    for (int row = 0; row < criteria.recordCount(); ++row)
        list << db::FilterCriterion{criteria.valueAt(row, conector).toString(), criteria.valueAt(row, campo).toString(),
                                    criteria.valueAt(row, operador).toString(), criteria.valueAt(row, valor1).toString(),
                                    criteria.valueAt(row, valor2).toString()};
    return list;
}

bool editing(const db::Dataset& dataset)
{
    // An inserted row counts too: it accepts values and still has to be posted, just like a
    // changed one.
    return dataset.state() == db::DatasetState::Edit || dataset.state() == db::DatasetState::Insert;
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    // The dataset gets this dialog as its parent, which deletes it; release() takes it from the
    // smart pointer so that it is not deleted twice.
    Q_Criterio = createFilterCriteriaDataset(module::DataModule_Library().Database1(), this).release();
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Q_Criterio->onNewRecord = [this](db::Dataset& criteria) { Q_CriterioNewRecord(criteria); };
    DS_Criterio = new db::DataSource(Q_Criterio, this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));

    // Takes both combo boxes and edits and returns the pointer in its own type. The fixed widths
    // matter beyond the row: the header labels copy them.
    auto bind = [this](auto* control, const char* name, const QString& field, int width) {
        control->setObjectName(QString::fromLatin1(name));
        control->setDataSource(DS_Criterio);
        control->setDataField(field);
        control->setFixedWidth(width);
        return control;
    };
    // Its items are missing here because they are the fields of the query passed to Filtro; the
    // operator and connector lists are the same for each query.
    DBComboBox1 = bind(new DBComboBox(this), "DBComboBox1", campoField, 210);
    DBComboBox2 = bind(new DBComboBox(this), "DBComboBox2", operadorField, 115);
    DBComboBox2->addItems(db::filterOperatorNames());
    DBEdit1 = bind(new DBEdit(this), "DBEdit1", valor1Field, 130);
    DBEdit2 = bind(new DBEdit(this), "DBEdit2", valor2Field, 130);
    DBComboBox3 = bind(new DBComboBox(this), "DBComboBox3", conectorField, 55);
    DBComboBox3->addItems(db::filterConnectorNames());

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(6, 6, 6, 6);
    L_Criterio = new QLabel(ClientArea);
    L_Criterio->setObjectName(QStringLiteral("L_Criterio"));
    QFont bold = L_Criterio->font();
    bold.setBold(true);
    L_Criterio->setFont(bold);
    layout->addWidget(L_Criterio);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 0, 0);
    header->setSpacing(4);
    auto headerLabel = [&](const char* name, int width) {
        auto* label = new QLabel(ClientArea);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedWidth(width);
        header->addWidget(label);
        return label;
    };
    // The labels take the widths of the controls below them, 210, 115 and 130, so the headings
    // line up. L_Valor is as wide as the first value box only; the stretch fills the rest.
    L_Campo = headerLabel("L_Campo", DBComboBox1->width());
    L_Operador = headerLabel("L_Operador", DBComboBox2->width());
    L_Valor = headerLabel("L_Valor", DBEdit1->width());
    header->addStretch(1);
    auto navigatorButton = [&](const char* name, const QString& symbol) {
        auto* button = new QToolButton(ClientArea);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(symbol);
        button->setFixedSize(24, 22);
        // Clicking "+" or "-" this way does not pull the focus out of the control being edited.
        button->setFocusPolicy(Qt::NoFocus);
        header->addWidget(button);
        return button;
    };
    B_Inserir = navigatorButton("B_Inserir", QStringLiteral("+"));
    B_Excluir = navigatorButton("B_Excluir", QStringLiteral("-"));
    layout->addLayout(header);

    DBCtrlGrid1 = new ControlGrid(visibleCriteria, ClientArea);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setRowControls({DBComboBox1, DBComboBox2, DBEdit1, DBEdit2, DBComboBox3});
    DBCtrlGrid1->setDataSource(DS_Criterio);
    layout->addWidget(DBCtrlGrid1, 1);

    connect(B_Inserir, &QToolButton::clicked, this, [this] {
        module::runGuarded([this] {
            // The dataset is still closed if the button is used before Filtro or copied criteria
            // opened it.
            if (!Q_Criterio->isActive())
                Q_Criterio->open();
            // Q_CriterioNewRecord supplies the new row's defaults; the focus then goes to the
            // field box, the first choice to make.
            Q_Criterio->insert();
            DBComboBox1->setFocus();
        });
    });
    // The navigator deletes without asking.
    connect(B_Excluir, &QToolButton::clicked, this, [this] {
        module::runGuarded([this] {
            // With no row there is nothing to delete, and the click does nothing.
            if (Q_Criterio->isActive() && !Q_Criterio->isEmpty())
                Q_Criterio->deleteRecord();
        });
    });
    // Stale values are cleared first, then the boxes are locked to match. A signal raised by that
    // clearing names a value field, so it does not enter operatorChanged again.
    connect(DS_Criterio, &db::DataSource::fieldChanged, this, [this](int fieldIndex) {
        if (Q_Criterio->field(fieldIndex).name().compare(operadorField, Qt::CaseInsensitive) == 0)
            operatorChanged();
        applyEditingRules();
    });
    // Moving to another row, reloading or changing state can each put a different operator in
    // front of the user, so the locks are worked out again.
    connect(DS_Criterio, &db::DataSource::currentRowChanged, this, &TF_FiltroGlobal2::applyEditingRules);
    connect(DS_Criterio, &db::DataSource::dataChanged, this, &TF_FiltroGlobal2::applyEditingRules);
    connect(DS_Criterio, &db::DataSource::stateChanged, this, &TF_FiltroGlobal2::applyEditingRules);

    resize(720, 330);
    TF_FiltroGlobal2::retranslate();
    // Sets the starting state, since no signal has arrived yet.
    applyEditingRules();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

// A query whose first field is CODIGO starts a row as CODIGO, IGUAL, with connector E. A field
// already present is kept.
void TF_FiltroGlobal2::Q_CriterioNewRecord(db::Dataset& criteria)
{
    criteria.fieldByName(conectorField).setValue(QStringLiteral("E"));
    criteria.fieldByName(operadorField).setValue(QStringLiteral("IGUAL"));
    if (criteria.fieldByName(campoField).isNull())
        criteria.fieldByName(campoField).setValue(CampoDefault);
}

void TF_FiltroGlobal2::operatorChanged()
{
    // Values can only be changed while the row is being edited or inserted.
    if (!editing(*Q_Criterio))
        return;
    const QString op = Q_Criterio->fieldByName(operadorField).asString();
    // Changing ENTRE with 10 and 20 to IGUAL keeps 10 and drops 20; changing it to NULO drops
    // both. Testing for null first avoids a needless change of the row.
    if (op == isNull && !Q_Criterio->fieldByName(valor1Field).isNull())
        Q_Criterio->fieldByName(valor1Field).clear();
    if (op != between && !Q_Criterio->fieldByName(valor2Field).isNull())
        Q_Criterio->fieldByName(valor2Field).clear();
}

void TF_FiltroGlobal2::applyEditingRules()
{
    // Without a row the operator fields are not read: the first value box is then left writable
    // and the second read-only.
    const bool hasRow = Q_Criterio->isActive() && !Q_Criterio->isEmpty();
    const QString op = hasRow ? Q_Criterio->fieldByName(operadorField).asString() : QString();
    DBEdit1->setReadOnly(op == isNull);
    const bool secondValue = op == between;
    DBEdit2->setReadOnly(!secondValue);
    DBEdit2->setCursor(secondValue ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::Filtro(db::Dataset& MainTable)
{
    // Reset before anything else, so that a cancel, a refusal or an exception is reported as no
    // filter applied.
    OK = false;
    QStringList fieldNames;
    for (int i = 0; i < MainTable.fieldCount(); ++i)
        fieldNames << MainTable.field(i).name();
    // value(0) gives an empty string when the query has no fields, where indexing the list would
    // be out of range.
    CampoDefault = fieldNames.value(0);
    DBComboBox1->clear();
    DBComboBox1->addItems(fieldNames);
    // Opened only when closed, so criteria the caller copied in beforehand are kept.
    if (!Q_Criterio->isActive())
        Q_Criterio->open();
    DS_Criterio->setDataset(Q_Criterio); // the controls show the copied criteria with the new field list

    if (module::messages().runModal(*this) != QDialog::Accepted)
        return;
    // The row typed last may still be in edit when the dialog is accepted; posting stores it
    // before the criteria are read.
    if (editing(*Q_Criterio))
        Q_Criterio->post();
    applyCriteria(MainTable);
}

void TF_FiltroGlobal2::applyCriteria(db::Dataset& MainTable)
{
    const QVariantMap ParametersValues = parameterValues(MainTable);
    db::FilteredStatement filtered;
    try {
        filtered = db::filterStatement(MainTable.sql(), criteriaOf(*Q_Criterio), columnsOf(MainTable));
    } catch (const db::StatementRewriteError& refusal) {
        module::messages().error(rewriteRefusalMessage(refusal), QString());
        // An invalid date aborts past Filtro, so the caller's code after it does not run either;
        // other refusals return normally with OK still false. Both leave MainTable unchanged.
        if (refusal.reason() == db::StatementRewriteError::Reason::InvalidDate)
            throw EAbort();
        return;
    }

    QVariantMap trialValues = ParametersValues;
    // The trial needs the list's own values and the filter's together: A = 1 from the list and B =
    // 10 from the filter give a map with both. For a name in both, the filter's value wins.
    trialValues.insert(filtered.parameters);
    try {
        // The result is not used; the query runs only to learn whether the database accepts the
        // criteria. Failures other than DatabaseError go on to the caller.
        db::scratchQuery(MainTable.session(), filtered.trialLines.join(u'\n'), trialValues);
    } catch (const db::DatabaseError&) {
        module::messages().error(invalidCriterionMessage(), QString());
        return;
    }

    // The statement is replaced before its parameters are set, since the filter's parameters
    // belong to the new text.
    MainTable.setSql(filtered.lines);
    for (auto value = filtered.parameters.cbegin(); value != filtered.parameters.cend(); ++value)
        MainTable.setParam(value.key(), value.value());
    MainTable.open();
    // Reached only when the open succeeded; if it throws, OK stays false and TF_EntryGrid5 does
    // not save the criteria.
    OK = true;
}

// The entries of the combo boxes are left alone: they are stored in the criteria and compared by
// value, so they must not change with the language.
void TF_FiltroGlobal2::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(tr("Filtro"));
    L_Criterio->setText(tr("Critério de Seleção"));
    L_Campo->setText(tr("Campo"));
    L_Operador->setText(tr("Operador"));
    L_Valor->setText(tr("Valor"));
    B_Inserir->setToolTip(tr("Inserir"));
    B_Excluir->setToolTip(tr("Excluir"));
}

} // namespace pcp::framework
