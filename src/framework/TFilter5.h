#pragma once

#include "TF_Global_Form5.h"

namespace pcp::framework {

// The OK/Cancel dialog. Both buttons first let the current control's exit
// rule run, as if the focus had left it; a refusal keeps the dialog open on
// that control. Enter moves to the next control.
class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr; // "&OK"
    QToolButton* SpeedButton1 = nullptr; // "&Cancela"

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    void retranslate() override;
    // Runs the focused control's exit rule, as if the focus had left it.
    void runFocusedExitRule();

private:
    // Runs the focused control's exit rule, then closes with `result`; a
    // click arriving while that runs is ignored.
    void closeAfterExitRule(int result);
    bool closing_ = false;
};

} // namespace pcp::framework
