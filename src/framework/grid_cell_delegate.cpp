/*
 * Paints the grid's cells and carries edits between the cell editors and the model. For most
 * columns createEditor picks a widget by the column's editor kind, setEditorData fills it and
 * records the text it shows, and setModelData writes back through the model only when that text
 * has changed. Check-box columns have no editor: paint draws the box and editorEvent flips it in
 * the model. Writes run guarded, since the model passes exceptions from the dataset to its caller.
 */
#include "grid_cell_delegate.h"

#include "dataset_grid_model.h"
#include "grid_style.h"

#include "db/dataset.h"
#include "module/handler_guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace pcp::framework {
namespace {

// A text cell with a button at its right; the button and F3 run the column's handler.
class ButtonCellEditor : public QWidget {
public:
    ButtonCellEditor(QWidget* parent, std::function<void()> handler)
        : QWidget(parent)
        , text(new QLineEdit(this))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        text->setFrame(false);
        layout->addWidget(text);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        // A click on the button leaves the focus in the text.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        // When the view gives the editor the focus, it lands in the text.
        setFocusProxy(text);
        auto run = [this, handler = std::move(handler)] {
            if (!handler)
                return;
            module::runGuarded(handler);
            if (afterHandler)
                afterHandler();
        };
        connect(button, &QToolButton::clicked, this, run);
        auto* lookup = new QAction(this);
        lookup->setShortcut(QKeySequence(Qt::Key_F3));
        // The focus sits in the line edit, a child of the widget that owns the action, so a plain
        // widget shortcut would not fire.
        lookup->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(lookup, &QAction::triggered, this, run);
        addAction(lookup);
    }

    QLineEdit* text;
    // Shows what the handler left in the field.
    std::function<void()> afterHandler;
};

// What the editor shows, to tell an untouched editor from an edited one.
QString shownText(QWidget* editor)
{
    // Covers number and date editors alike, as both derive from QAbstractSpinBox. The last two
    // tests split the text editors: findChild reaches the line edit inside a ButtonCellEditor,
    // while a bare QLineEdit has no such child and falls through to the cast.
    if (auto* spin = dynamic_cast<QAbstractSpinBox*>(editor))
        return spin->text();
    if (auto* list = dynamic_cast<QComboBox*>(editor))
        return list->currentText();
    if (auto* text = editor->findChild<QLineEdit*>())
        return text->text();
    if (auto* text = dynamic_cast<QLineEdit*>(editor))
        return text->text();
    return {};
}

// Name of the dynamic property in which setEditorData leaves the text for setModelData to compare.
constexpr const char* shownWhenOpened = "pcpShownWhenOpened";

// Counts the 0 and # characters straight after the first point: "#,##0.00" gives 2, "0.0#%" gives
// 2, "#,##0" gives 0. An empty format gives 0 for an integer field and 6 for others.
int decimalsOf(const QString& format, bool integer)
{
    const qsizetype point = format.indexOf(u'.');
    if (point < 0)
        return integer || !format.isEmpty() ? 0 : 6;
    int decimals = 0;
    for (qsizetype at = point + 1; at < format.size() && (format[at] == u'0' || format[at] == u'#'); ++at)
        ++decimals;
    return decimals;
}

} // namespace

GridCellDelegate::GridCellDelegate(DatasetGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , model_(model)
{
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& givenOption,
                             const QModelIndex& index) const
{
    // The focused row shows as selected, whatever else is selected.
    QStyleOptionViewItem option = givenOption;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
        const QModelIndex current = view->currentIndex();
        // The parent is compared as well because row numbers start again from 0 under each group.
        if (current.isValid() && current.row() == index.row() && current.parent() == index.parent()
            && model_.rowKind(index) == DatasetGridModel::RowKind::Data)
            option.state |= QStyle::State_Selected;
    }
    // The row kind is tested first, so group and footer rows take the ordinary path even in a
    // check-box column.
    const bool checkBox = model_.rowKind(index) == DatasetGridModel::RowKind::Data
                          && model_.columnAt(index.column()).editor == GridEditorKind::CheckBox;
    if (!checkBox) {
        QStyledItemDelegate::paint(painter, option, index);
    } else {
        QStyleOptionViewItem cell = option;
        // Fills in the cell's colours and state from the model; only the panel is then drawn from
        // it, so no text appears behind the box.
        initStyleOption(&cell, index);
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
        QStyleOptionButton box;
        // The style supplies the size of the indicator; its position is then replaced by the
        // centre of the cell.
        box.rect = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, cell.widget);
        box.rect.moveCenter(option.rect.center());
        box.state = QStyle::State_Enabled
                    | (index.data(DatasetGridModel::CheckedRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, cell.widget);
    }
    // The grid lines come last so that the cell's background cannot cover them. Only the right and
    // bottom edges are drawn, the neighbours supplying the other two.
    painter->save();
    painter->setPen(gridStyle::gridLine());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Leaves at least 6 pixels beyond the font height: a 14-pixel font gives rows of 20 or more.
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 6));
    return size;
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const GridColumn& column = model_.columnAt(index.column());
    switch (column.editor) {
    case GridEditorKind::Number: {
        auto* editor = new QDoubleSpinBox(parent);
        editor->setFrame(false);
        editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
        editor->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The spin box's default range of 0 to 99.99 would clamp larger and negative values.
        editor->setRange(-1e15, 1e15);
        const db::Dataset* rows = model_.dataset();
        const db::Field* field = rows ? const_cast<db::Dataset*>(rows)->findField(column.fieldName) : nullptr;
        // The column's own format wins; the field's is used only when the column has none.
        const QString format = column.displayFormat.isEmpty() && field ? field->displayFormat() : column.displayFormat;
        editor->setDecimals(decimalsOf(format, field && field->type() == db::FieldType::Integer));
        editor->setAlignment(Qt::AlignRight);
        return editor;
    }
    case GridEditorKind::DropDown: {
        auto* editor = new QComboBox(parent);
        // The text is what the user sees; the value travels as item data, which setEditorData
        // matches and setModelData stores.
        for (const GridDropDownItem& item : column.dropDownItems)
            editor->addItem(item.text, item.value);
        return editor;
    }
    case GridEditorKind::Button: {
        // The handler may change the rows while the editor is open; a persistent index turns
        // invalid if its cell goes, and the refresh is then skipped.
        const QPersistentModelIndex cell(index);
        auto* editor = new ButtonCellEditor(parent, column.buttonHandler);
        // Going through setEditorData also records the new text as the shown one, so what the
        // handler put in the field is not written a second time on closing.
        editor->afterHandler = [this, editor, cell] {
            if (cell.isValid())
                setEditorData(editor, cell);
        };
        return editor;
    }
    case GridEditorKind::Date: {
        auto* editor = new QDateEdit(parent);
        editor->setCalendarPopup(true);
        editor->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return editor;
    }
    case GridEditorKind::Text:
        return QStyledItemDelegate::createEditor(parent, option, index);
    case GridEditorKind::None:
    // With a null editor the view opens nothing; check boxes are flipped in editorEvent.
    case GridEditorKind::CheckBox:
        break;
    }
    return nullptr;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto* number = dynamic_cast<QDoubleSpinBox*>(editor)) {
        number->setValue(value.toDouble());
    } else if (auto* list = dynamic_cast<QComboBox*>(editor)) {
        // Compares as text, so an integer 1 matches an item holding "1". The first match wins;
        // with none the index stays -1 and the list shows no choice.
        int found = -1;
        for (int item = 0; item < list->count() && found < 0; ++item) {
            if (list->itemData(item).toString() == value.toString())
                found = item;
        }
        list->setCurrentIndex(found);
    } else if (auto* button = dynamic_cast<ButtonCellEditor*>(editor)) {
        button->text->setText(index.data(Qt::DisplayRole).toString());
    } else if (auto* date = dynamic_cast<QDateEdit*>(editor)) {
        // A date edit cannot be blank, so a null starts at today's date; it is not stored unless
        // the shown text changes.
        date->setDate(value.isNull() ? QDate::currentDate() : value.toDate());
    } else if (auto* text = dynamic_cast<QLineEdit*>(editor)) {
        text->setText(index.data(Qt::DisplayRole).toString());
    }
    // Has to follow the filling above, as it is the baseline for telling whether the user changed
    // anything.
    editor->setProperty(shownWhenOpened, shownText(editor));
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // Merely opening and leaving a cell must not alter it. Otherwise a null number would become 0,
    // and 1.239 in a two-decimal editor would be stored as 1.24.
    if (shownText(editor) == editor->property(shownWhenOpened).toString())
        return;
    QVariant value;
    if (auto* number = dynamic_cast<QDoubleSpinBox*>(editor)) {
        // Takes in typed text the spin box has not parsed yet, so that value() is up to date.
        number->interpretText();
        value = number->value();
    } else if (auto* list = dynamic_cast<QComboBox*>(editor)) {
        value = list->currentData();
    } else if (auto* button = dynamic_cast<ButtonCellEditor*>(editor)) {
        value = button->text->text();
    } else if (auto* date = dynamic_cast<QDateEdit*>(editor)) {
        value = date->date();
    } else if (auto* text = dynamic_cast<QLineEdit*>(editor)) {
        value = text->text();
    }
    const QPersistentModelIndex cell(index);
    module::runGuarded([&] { model_.setCellValue(cell, value); });
}

bool GridCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (model_.rowKind(index) != DatasetGridModel::RowKind::Data
        || model_.columnAt(index.column()).editor != GridEditorKind::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Acts on the release, anywhere in the cell and not just on the box; a release after
        // dragging out of the cell does nothing.
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    }
    if (!toggle || !model_.isCellEditable(index))
        return false;
    const QPersistentModelIndex cell(index);
    module::runGuarded([&] { model_.toggleCheck(cell); });
    // The event counts as handled even when the model's hook refused the change.
    return true;
}

} // namespace pcp::framework
