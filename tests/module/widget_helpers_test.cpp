/*
 * Checks two helpers that act on the children of a widget: HabilitaControles, which locks or
 * unlocks a whole panel, and OrdenaBotoesBarra, which places the tool buttons of a bar by their
 * Tag property. Each test builds a small widget tree that is not shown, calls the helper and reads
 * the states or positions back.
 */
#include "module/widget_helpers.h"

#include "support/test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pcp::module;

namespace {

template <typename T>
T* add(QWidget& parent, const char* name)
{
    // The parent owns the widget and deletes it, so the tests keep bare pointers.
    auto* widget = new T(&parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TEST(HabilitaControles, EditsBecomeReadOnlyOtherControlsDisabledDownToTheLastChild)
{
    pcp::test::ensureApplication();
    QWidget panel;
    auto* edit = add<QLineEdit>(panel, "DBEdit1");
    auto* button = add<QPushButton>(panel, "B_Novo");
    auto* label = add<QLabel>(panel, "Label1");
    auto* group = add<QGroupBox>(panel, "RG_Situacao");
    auto* radio = add<QRadioButton>(*group, "Programada");
    auto* inner = add<QWidget>(*group, "Panel2");
    auto* check = add<QCheckBox>(*inner, "DBCheckBox1");
    auto* combo = add<QComboBox>(*inner, "DBLookupComboBox1");
    // An editable combo box contains a QLineEdit of its own, which a search for line edits would
    // find as well.
    combo->setEditable(true);
    auto* date = add<QDateEdit>(*inner, "DBDateEdit1");
    auto* memo = add<QPlainTextEdit>(*inner, "DBMemo1");
    auto* grid = add<QTableView>(*inner, "cxGrid1");
    auto* nestedEdit = add<QLineEdit>(*inner, "DBEdit2");

    // Locks first and unlocks second, so the second pass shows that everything the first one did
    // is undone.
    for (const bool enable : {false, true}) {
        HabilitaControles(panel, enable);
        for (QLineEdit* lineEdit : {edit, nestedEdit}) {
            EXPECT_EQ(lineEdit->isReadOnly(), !enable) << qPrintable(lineEdit->objectName());
            EXPECT_TRUE(lineEdit->isEnabled()) << "a read-only edit stays selectable";
        }
        for (QWidget* control : std::initializer_list<QWidget*>{button, radio, check, combo, date, memo, grid})
            EXPECT_EQ(control->isEnabled(), enable) << qPrintable(control->objectName()) << " " << enable;
        // Qt disables children together with their parent, so disabling the group or the inner
        // panel would also take the nested edit out of use.
        for (QWidget* untouched : std::initializer_list<QWidget*>{label, group, inner})
            EXPECT_TRUE(untouched->isEnabled()) << qPrintable(untouched->objectName());
        EXPECT_FALSE(combo->lineEdit()->isReadOnly()) << "a combo's own edit belongs to the combo";
    }
}

TEST(OrdenaBotoesBarra, VisibleButtonsSideBySideInTagOrder)
{
    pcp::test::ensureApplication();
    QWidget bar;
    // Visible buttons are set side by side from 0: tag 0 is 50 wide, so tag 1 starts at 50; tag 1
    // is 60 wide and the hidden tag 2 takes no room, so tag 3 starts at 110. The button with tag 9
    // and the one without a tag keep their place.
    const struct {
        const char* name;
        QVariant tag;
        int width;
        bool hidden;
        int x; // after the layout
    } buttons[] = {
        {"B_Sair", 3, 40, false, 110},  {"B_Novo", 0, 50, false, 0},   {"B_Alterar", 1, 60, false, 50},
        {"B_Excluir", 2, 70, true, 500}, {"B_Imprimir", 2, 10, false, 500}, // second with tag 2: not moved
        {"B_Filtro", 9, 30, false, 600}, {"B_Ajuda", QVariant(), 20, false, 700},
    };
    // Runs parallel to the buttons by position, so a new button needs an entry here too.
    const int startX[] = {300, 400, 450, 500, 500, 600, 700};
    int index = 0;
    for (const auto& b : buttons) {
        auto* button = add<QToolButton>(bar, b.name);
        if (b.tag.isValid())
            button->setProperty("Tag", b.tag);
        button->setGeometry(startX[index++], 4, b.width, 24);
        // The bar itself is not shown, so isVisible would be false for each button; only the
        // hidden flag tells them apart.
        button->setHidden(b.hidden);
    }

    OrdenaBotoesBarra(bar);

    for (const auto& b : buttons) {
        const auto* button = bar.findChild<QToolButton*>(QString::fromLatin1(b.name));
        EXPECT_EQ(button->x(), b.x) << b.name;
        EXPECT_EQ(button->y(), 4) << b.name;
    }
}
