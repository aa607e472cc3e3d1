#pragma once

#include <QDialog>

class QAction;
class QFrame;
class QKeySequence;
class QMenu;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

namespace pcp::framework {

// The plain window every screen starts from: a white tool bar strip across
// the top (buttons 70 by 26, laid out by their "Tag" property) and the
// screen's own content below it. Single border, centred, and never larger
// than its screen: the content scrolls instead.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Panel_Separator_1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
    // Where a screen puts its content.
    QWidget* ClientArea = nullptr;
    // A line under the content telling what the last action changed; shown
    // from its first message on.
    QStatusBar* StatusBar = nullptr;

    // A tool bar button with its domain name, placed by `tag` (see OrdenaBotoesBarra).
    QToolButton* addToolButton(const QString& objectName, int tag);
    // Lays the tool bar out again (after buttons were shown or hidden or
    // their captions changed); a button is widened to fit its caption.
    void arrangeToolBar();
    // A context-menu item that clicks `button`; its shortcut works without
    // opening the menu.
    QAction* addMenuItem(QMenu& menu, const QString& objectName, const QKeySequence& shortcut, QToolButton* button);
    // Tells in the status line what an action changed (or what to do next).
    void showStatus(const QString& text);

protected:
    // A window restored from its minimised state gets a spontaneous show
    // event; it is not shown again, so the show handlers never see it.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Sets every text of the window in the active language; derived windows
    // call their base first.
    virtual void retranslate();

private:
    bool centred_ = false;
};

// Shows `text` in the status line of the window `widget` lies in, when that
// window is one of ours.
void showStatusIn(QWidget& widget, const QString& text);

} // namespace pcp::framework
