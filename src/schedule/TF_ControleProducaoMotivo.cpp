/*
 * Asks for one of four fixed reasons and lets the dialog be confirmed only when one is chosen.
 */
#include "TF_ControleProducaoMotivo.h"

#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/eabort.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace pcp::schedule {

TF_ControleProducaoMotivo::TF_ControleProducaoMotivo(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ControleProducaoMotivo"));
    B_Confirmar2 = addToolButton(QStringLiteral("B_Confirmar2"), 1);
    connect(B_Confirmar2, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_Confirmar2Click(); }); });
    arrangeToolBar();
    auto* layout = new QHBoxLayout(ClientArea);
    Label1 = new QLabel(ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(ClientArea);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    Label1->setBuddy(ComboBox1);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1, 1);
    // Qualified, because virtual dispatch does not reach overrides of later classes inside a
    // constructor; it runs last, as it needs the button, label and box to exist.
    TF_ControleProducaoMotivo::retranslate();
}

void TF_ControleProducaoMotivo::B_Confirmar2Click()
{
    if (ComboBox1->currentIndex() < 0) {
        module::messages().information(tr("O Motivo precisa ser informado!"), QString());
        // runGuarded at the connection receives the abort, so neither the flag nor done() is
        // reached and the dialog stays open.
        throw EAbort();
    }
    Confirma = true;
    done(QDialog::Accepted);
}

void TF_ControleProducaoMotivo::B_SairClick()
{
    Confirma = false;
    TF_Single_Form5::B_SairClick();
}

void TF_ControleProducaoMotivo::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Controle Produção Motivo"));
    B_Confirmar2->setText(tr("&Confirmar"));
    Label1->setText(tr("Motivo"));
    // The reasons are stored as shown: they stay in Portuguese.
    const int chosen = ComboBox1->currentIndex();
    // clear() drops the choice and addItems() then selects the first entry by itself. Putting the
    // old index back keeps the user's choice through a language change, and on the first run it
    // restores -1, so no reason is preselected and B_Confirmar2Click can ask for one.
    ComboBox1->clear();
    ComboBox1->addItems({QStringLiteral("Produção Finalizada"), QStringLiteral("Parada para Intervalo (Almoço)"),
                         QStringLiteral("Parada para Manutenção"), QStringLiteral("Parada de Controle")});
    ComboBox1->setCurrentIndex(chosen);
}

} // namespace pcp::schedule
