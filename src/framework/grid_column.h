#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>

namespace pcp::framework {

// How a cell of a column is edited in place.
enum class GridEditorKind {
    None,     // read-only text
    Text,
    Number,   // decimals taken from the display format
    DropDown, // a fixed list of texts, each storing a value
    Button,   // text with a button; the button and F3 run the column's handler
    Date,
    CheckBox, // ticks between checkedValue and uncheckedValue, posting at once
};

enum class GridSummaryKind { None, Sum, Count };

struct GridDropDownItem {
    QString text;
    QVariant value;
};

// One column as a screen defines it. Hidden columns are fields the grid knows
// without showing them, for grouping and for the screen's own rules.
struct GridColumn {
    GridColumn() = default;
    GridColumn(const QString& fieldName, const QString& caption, int width = 80)
        : fieldName(fieldName)
        , caption(caption)
        , width(width)
    {
    }

    QString fieldName;
    QString caption;
    int width = 80;
    bool visible = true;
    // Empty: the field's own display format.
    QString displayFormat;
    // Set when the column's values are the program's own words (states, "-")
    // rather than data: they are shown through the translator in this context.
    const char* valueTranslationContext = nullptr;
    // Zero: right for numbers, centred for check boxes, left otherwise.
    Qt::Alignment alignment = {};
    GridEditorKind editor = GridEditorKind::None;
    bool readOnly = false;
    // A finished edit posts the row at once instead of waiting for the row to change.
    bool postOnEdit = false;

    QVariant checkedValue = 1;
    QVariant uncheckedValue = 0;
    QList<GridDropDownItem> dropDownItems;
    std::function<void()> buttonHandler;
    // Runs on a value typed into the cell before it reaches the field; throwing
    // (EAbort after a message) rejects the value.
    std::function<void(const QVariant& value)> validateValue;

    GridSummaryKind footerSummary = GridSummaryKind::None;
    GridSummaryKind groupFooterSummary = GridSummaryKind::None;
    // Empty: the column's display format.
    QString summaryFormat;

    // What the column listing needs beside title, field and width; set by the
    // grid from the field's type when it hands its columns out.
    bool numericOrDate = false;
};

} // namespace pcp::framework
