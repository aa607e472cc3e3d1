/*
 * Asks for a single closing day and leaves the outcome in `vConfirma`. Inside the editor an empty
 * field is represented by `emptyDay`; `setDate` and `date` convert between that sentinel and a
 * null QDate, so callers do not meet it. Showing the dialog clears `vConfirma`, Ok sets it only
 * once a day is present, and cancelling clears it again before taking the inherited closing path.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

#include "framework/named_controls.h"

#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/eabort.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace pcp::order {
namespace {

// The earliest day stands for an empty field.
const QDate emptyDay(1900, 1, 1);

} // namespace

TF_ProgramacaoOrdemProducaoDetalheEncerramento::TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerramento"));
    b_cancelar = addToolButton(QStringLiteral("b_cancelar"), 1);
    connect(b_cancelar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { b_cancelarClick(); }); });
    arrangeToolBar();
    edtDataEncerramento = new QDateEdit(ClientArea);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    edtDataEncerramento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataEncerramento->setCalendarPopup(true);
    // QDateEdit shows its special text only while the value equals the minimum, so `emptyDay` has
    // to be both the minimum and the initial value. The text is one space because Qt takes an
    // empty string as no special text and would display 01/01/1900.
    edtDataEncerramento->setMinimumDate(emptyDay);
    edtDataEncerramento->setSpecialValueText(QStringLiteral(" "));
    edtDataEncerramento->setDate(emptyDay);
    auto* label = framework::namedLabel("Label1", ClientArea);
    label->setBuddy(edtDataEncerramento);
    lblDataProgramacao = framework::namedLabel("lblDataProgramacao", ClientArea);
    lblDataProgramacao->hide();
    auto* layout = new QGridLayout(ClientArea);
    layout->addWidget(label, 0, 0);
    layout->addWidget(edtDataEncerramento, 0, 1);
    layout->addWidget(framework::namedLabel("Label2", ClientArea), 1, 0, 1, 2);
    layout->addWidget(lblDataProgramacao, 2, 0, 1, 2);
    // Comes last because it writes to the buttons and labels made above, two of which it finds by
    // object name.
    TF_ProgramacaoOrdemProducaoDetalheEncerramento::retranslate();
}

QDate TF_ProgramacaoOrdemProducaoDetalheEncerramento::date() const
{
    const QDate day = edtDataEncerramento->date();
    // 01/01/1900 comes back as a null date, so that day cannot be given as a real ending date.
    return day == emptyDay ? QDate() : day;
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::setDate(const QDate& day)
{
    // QDateEdit ignores an invalid date, so passing one through would leave the previous day on
    // display.
    edtDataEncerramento->setDate(day.isValid() ? day : emptyDay);
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::showEvent(QShowEvent* event)
{
    TF_Single_Form5::showEvent(event);
    // A dialog shown a second time must not carry over the Ok of its previous use.
    vConfirma = false;
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::B_SairClick()
{
    if (!date().isValid()) {
        module::messages().warning(tr("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"),
                                   QString());
        throw EAbort();
    }
    vConfirma = true;
    TF_Single_Form5::B_SairClick();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::b_cancelarClick()
{
    vConfirma = false;
    // Goes straight to the base handler: the override would demand a date and set `vConfirma` to
    // true.
    TF_Single_Form5::B_SairClick();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Ordem Produção Data Encerramento"));
    B_Sair->setText(tr("&Ok"));
    B_Sair->setToolTip(tr("Ok"));
    b_cancelar->setText(tr("&Cancelar"));
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(tr("Data Encerramento"));
    findChild<QLabel*>(QStringLiteral("Label2"))->setText(tr("* Data última movimentação de produção desta O.P."));
    lblDataProgramacao->setText(
        tr("* As Ordens de Produção selecionadas serão encerradas cada uma na sua Data de Programação."));
}

} // namespace pcp::order
