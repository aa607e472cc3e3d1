/*
 * Gives the plain form its exit button, context menu and Enter navigation, and registers it by
 * object name. showEvent() records that name and the destructor forgets it, so the name must stay
 * the same in between.
 */
#include "TF_Single_Form5.h"

#include "enter_moves_focus.h"

#include "module/handler_guard.h"
#include "module/screen_shown_last.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace pcp::framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    B_Sair = addToolButton(QStringLiteral("B_Sair"), 0);
    // B_SairClick() is virtual, so a derived form's override handles the click too.
    connect(B_Sair, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_SairClick(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = addMenuItem(*PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    installEnterMovesFocus(this);
    // Comes last because it sets texts on the button and the menu item. During construction a
    // derived override cannot be reached, so a derived form has to set its own texts.
    TF_Single_Form5::retranslate();
}

TF_Single_Form5::~TF_Single_Form5()
{
    module::forgetScreenShown(objectName());
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::showEvent(QShowEvent* event)
{
    module::runGuarded([this] { module::recordScreenShown(objectName()); });
    TF_Global_Form5::showEvent(event);
}

void TF_Single_Form5::retranslate()
{
    TF_Global_Form5::retranslate();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

} // namespace pcp::framework
