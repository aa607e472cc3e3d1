#include "TF_Global_Form5.h"

#include "window_placement.h"

#include "module/widget_helpers.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QFrame>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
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

// A caption changed on a shown tool bar (a two-way button) asks its parent
// for a new layout: the buttons are laid out again to fit it.
class ToolBarCaptionWatcher : public QObject {
public:
    explicit ToolBarCaptionWatcher(TF_Global_Form5& form)
        : QObject(&form)
        , form_(form)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            form_.arrangeToolBar();
        return QObject::eventFilter(watched, event);
    }

private:
    TF_Global_Form5& form_;
};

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
    ToolBar1->installEventFilter(new ToolBarCaptionWatcher(*this));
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

    // On a screen smaller than the window the content scrolls, under a tool
    // bar that always stays in reach.
    auto* clientScroller = new QScrollArea(this);
    clientScroller->setObjectName(QStringLiteral("ClientScroller"));
    clientScroller->setFrameShape(QFrame::NoFrame);
    clientScroller->setWidgetResizable(true);
    ClientArea = new QWidget(clientScroller);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    clientScroller->setWidget(ClientArea);
    layout->addWidget(clientScroller, 1);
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
    // Only the height is fixed: a fixed-size button would not tell the tool
    // bar that its caption changed.
    button->setFixedHeight(buttonHeight);
    button->resize(buttonWidth, buttonHeight);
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
    for (QToolButton* button : ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        button->setMinimumWidth(0);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        button->resize(std::max(buttonWidth, button->sizeHint().width()), buttonHeight);
    }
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
        // As large as the screen set it and its content need, as when the
        // content did not scroll, then cut to the screen.
        const QSize content = ClientArea->minimumSizeHint();
        QSize wanted = size().expandedTo(QSize(content.width(), Panel_ToolBar->sizeHint().height() + content.height()));
        // Content that will scroll down gives its scroll bar room beside it.
        if (wanted.height() > availableArea(*this).height())
            wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        fitOnScreen(*this, wanted);
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A screen that grows its window once shown (a tab appearing) keeps it on the screen.
    if (centred_ && isVisible() && !fitsOnScreen(*this))
        fitOnScreen(*this, size());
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
