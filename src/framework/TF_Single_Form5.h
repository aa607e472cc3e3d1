#pragma once

#include "TF_Global_Form5.h"

class QAction;
class QMenu;

namespace pcp::framework {

// The single-purpose window: the plain window with an exit button ("&Sair",
// Esc), Enter moving to the next control, sizeable. Records itself as the
// screen shown last on every show.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Sair1 = nullptr;

    virtual void B_SairClick();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;
};

} // namespace pcp::framework
