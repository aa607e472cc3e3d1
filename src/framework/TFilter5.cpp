/*
 * Ends the dialog as accepted or rejected, in both cases through closeAfterExitRule(). That runs
 * the focused control's exit rule first and calls done() only if the rule returns normally.
 */
#include "TFilter5.h"

#include "data_aware_control.h"
#include "enter_moves_focus.h"

#include "module/handler_guard.h"

#include <QApplication>
#include <QToolButton>

namespace pcp::framework {

TFilter5::TFilter5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    SpeedButton2 = addToolButton(QStringLiteral("SpeedButton2"), 0);
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), 1);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { module::runGuarded([this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { module::runGuarded([this] { SpeedButton1Click(); }); });
    installEnterMovesFocus(this);
    TFilter5::retranslate();
}

void TFilter5::SpeedButton2Click()
{
    closeAfterExitRule(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click()
{
    closeAfterExitRule(QDialog::Rejected);
}

void TFilter5::closeAfterExitRule(int result)
{
    if (closing_)
        return;
    closing_ = true;
    // Clears the flag on every way out. If the exit rule throws, done() is skipped and the dialog
    // stays open, but the next click must work again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{closing_};
    runFocusedExitRule();
    done(result);
}

void TFilter5::runFocusedExitRule()
{
    // The focus widget is application-wide, so it may be null or belong to another window; only a
    // control inside this dialog has its rule run.
    if (DataAwareControl* control = DataAwareControl::containing(QApplication::focusWidget());
        control && isAncestorOf(&control->widget()))
        control->runExitHandler();
}

void TFilter5::retranslate()
{
    TF_Global_Form5::retranslate();
    setWindowTitle(tr("Filter5"));
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

} // namespace pcp::framework
