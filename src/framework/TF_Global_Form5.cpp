#include "TF_Global_Form5.h"

#include "module/widget_helpers.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace pcp::framework {
namespace {

constexpr int buttonWidth = 70;
constexpr int buttonHeight = 26;

QFrame* whitePanel(QWidget* parent, const QString& name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    return panel;
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_ToolBar = whitePanel(this, QStringLiteral("Panel_ToolBar"));
    auto* toolBarLayout = new QVBoxLayout(Panel_ToolBar);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    toolBarLayout->setSpacing(0);
    Panel_TopToolBar = whitePanel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(3);
    toolBarLayout->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(buttonHeight + 4);
    toolBarLayout->addWidget(ToolBar1);
    Panel_Separator_1 = whitePanel(ToolBar1, QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedSize(8, buttonHeight);
    Panel_Separator_1->hide(); // screens that divide their buttons show it and give it a tag

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    toolBarLayout->addWidget(Bevel_Panel);
    layout->addWidget(Panel_ToolBar);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(ClientArea, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->hide();
    layout->addWidget(StatusBar);

    // The tool bar places its buttons by hand, so it gives the window no width.
    resize(480, 320);
    TF_Global_Form5::retranslate();
}

void TF_Global_Form5::showStatus(const QString& text)
{
    StatusBar->show();
    StatusBar->showMessage(text);
}

void showStatusIn(QWidget& widget, const QString& text)
{
    if (auto* window = qobject_cast<TF_Global_Form5*>(widget.window()))
        window->showStatus(text);
}

QToolButton* TF_Global_Form5::addToolButton(const QString& objectName, int tag)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(objectName);
    button->setFixedSize(buttonWidth, buttonHeight);
    button->setAutoRaise(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->move(0, 2);
    button->setProperty("Tag", tag);
    return button;
}

QAction* TF_Global_Form5::addMenuItem(QMenu& menu, const QString& objectName, const QKeySequence& shortcut,
                                      QToolButton* button)
{
    QAction* item = menu.addAction(QString());
    item->setObjectName(objectName);
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    addAction(item);
    connect(item, &QAction::triggered, button, &QToolButton::click);
    return item;
}

void TF_Global_Form5::arrangeToolBar()
{
    for (QToolButton* button : ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setFixedWidth(std::max(buttonWidth, button->sizeHint().width()));
    module::OrdenaBotoesBarra(*ToolBar1);
}

bool TF_Global_Form5::event(QEvent* event)
{
    if (event->type() == QEvent::Show && event->spontaneous())
        return true;
    return QDialog::event(event);
}

void TF_Global_Form5::showEvent(QShowEvent* event)
{
    arrangeToolBar();
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        arrangeToolBar();
    }
    QDialog::changeEvent(event);
}

void TF_Global_Form5::retranslate()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

} // namespace pcp::framework
