/*
 * Asks for a box tare, or for its removal, and stores nothing itself: the answer is the dialog's
 * result together with tare() and the state of ckbLimparConteudo. The text of edtTara is the only
 * copy of the value, and tare() parses it anew on each call. Validation, the confirm button and
 * the focus handling all go through tare(), so its limits hold for each of them. While the field
 * has the focus it shows a plain number, and when the focus leaves it shows the formatted one.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheTara.h"

#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/decimal.h"
#include "db/eabort.h"
#include "db/field_value.h"
#include "db/user_value_parsing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::editors {
namespace {

// Must stay equal to the context written out in the macros below; if they differ, the lookup finds
// no translation and the Portuguese source text is shown.
const char* const context = "pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara";

QString text(const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The macro only marks the literal for the translation tools and yields it unchanged. The lookup
// happens in text(), at the time of use, so a change of language takes effect.
const char* const Caption = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Detalhes Programação de Produção - Tara");
const char* const CancelarCaption = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "&Cancelar");
const char* const CancelarHint = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Cancelar Alteração Tara");
const char* const ConfirmarCaption = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "C&onfirmar");
const char* const ConfirmarHint = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Confirmar Alteração Tara");
const char* const TaraLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Tara da Caixa");
const char* const LimparCaption = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Limpar Conteúdo");
const char* const Confirmacao = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?");
const char* const TaraInvalida = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara", "Tara inválida! Informe um número de 0 a 999.999.999 com até 3 casas decimais.");

} // namespace

TF_ProgramacaoOrdemProducaoDetalheTara::TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheTara"));
    B_Confirmar = addToolButton(QStringLiteral("B_Confirmar"), 1);
    // B_ConfirmarClick() leaves by EAbort on an invalid tare, and an exception must not travel
    // through Qt's signal delivery, hence the guard.
    connect(B_Confirmar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_ConfirmarClick(); }); });
    edtTara = new QLineEdit(ClientArea);
    edtTara->setObjectName(QStringLiteral("edtTara"));
    edtTara->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtTara->installEventFilter(this);
    ckbLimparConteudo = new QCheckBox(ClientArea);
    ckbLimparConteudo->setObjectName(QStringLiteral("ckbLimparConteudo"));
    // clicked() is sent for the user's clicks and not for setChecked(), which is why showEvent()
    // calls the handler itself.
    connect(ckbLimparConteudo, &QCheckBox::clicked, this, [this] { ckbLimparConteudoClick(); });
    auto* label = new QLabel(ClientArea);
    label->setObjectName(QStringLiteral("lbTara"));
    label->setBuddy(edtTara);
    auto* fields = new QHBoxLayout;
    fields->addWidget(label);
    fields->addWidget(edtTara);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(fields);
    layout->addWidget(ckbLimparConteudo);
    layout->addStretch();
    resize(360, 160);
    // Comes last because it sets texts on the controls made above.
    TF_ProgramacaoOrdemProducaoDetalheTara::retranslate();
}

QVariant TF_ProgramacaoOrdemProducaoDetalheTara::tare() const
{
    // An empty field is a valid tare of 0, while the null returned further down means that the
    // text was refused.
    const QString typed = edtTara->text().trimmed();
    if (typed.isEmpty())
        return QVariant::fromValue(db::Decimal::fromInteger(0));
    // Thousands dots as shown, the decimal comma as typed; a lone dot is a decimal point ("0.450").
    const std::optional<QString> number = db::numberFromUserText(typed);
    const std::optional<db::Decimal> value = number ? db::Decimal::parse(*number) : std::nullopt;
    // The upper limit itself is accepted: 999999999 passes and 999999999,5 does not.
    if (!value || value->text().startsWith(u'-') || value->toDouble() > 999999999)
        return {};
    // Counts the digits after the point: "12.345" has 6 characters with the point at index 2, so 6
    // - 2 - 1 = 3 and it passes; "0.1234" gives 4 and is refused.
    const qsizetype point = value->text().indexOf(u'.');
    if (point >= 0 && value->text().size() - point - 1 > 3)
        return {};
    return QVariant::fromValue(*value);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::B_ConfirmarClick()
{
    // With the clear box ticked the tare does not matter and is not checked.
    if (!ckbLimparConteudo->isChecked() && tare().isNull()) {
        module::messages().warning(text(TaraInvalida), QString());
        edtTara->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    // Declining the question leaves the dialog open with its entries as they are.
    if (module::messages().askOkCancel(text(Confirmacao), QString()))
        accept();
}

void TF_ProgramacaoOrdemProducaoDetalheTara::ckbLimparConteudoClick()
{
    const bool clear = ckbLimparConteudo->isChecked();
    // The emptied field makes tare() return 0, so clearing and a tare of 0 can be told apart only
    // by the check box.
    if (clear)
        edtTara->clear();
    edtTara->setReadOnly(clear);
    QPalette palette = edtTara->palette();
    palette.setBrush(QPalette::Base, clear ? palette.brush(QPalette::Window) : QBrush(Qt::white));
    edtTara->setPalette(palette);
}

// Each showing starts with the clear box off and the field writable. A tare typed in an earlier
// showing is kept, as the handler empties the field only when the box is on.
void TF_ProgramacaoOrdemProducaoDetalheTara::showEvent(QShowEvent* event)
{
    TF_Single_Form5::showEvent(event);
    ckbLimparConteudo->setChecked(false);
    ckbLimparConteudoClick();
}

bool TF_ProgramacaoOrdemProducaoDetalheTara::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtTara && event->type() == QEvent::FocusOut)
        showTareFormatted();
    // Drops the thousands dots and keeps the decimal comma, so that "1.234,500" can be edited as a
    // plain number. An empty field counts as 0 here and receives that zero as text. Refused text
    // stays as typed.
    if (watched == edtTara && event->type() == QEvent::FocusIn && !tare().isNull())
        edtTara->setText(QString(tare().value<db::Decimal>().text()).replace(u'.', u','));
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::showTareFormatted()
{
    const QVariant value = tare();
    // Refused text is left for the user to correct, and an empty field stays empty although tare()
    // reads it as 0.
    if (!value.isNull() && !edtTara->text().trimmed().isEmpty())
        edtTara->setText(db::displayText(value, db::FieldType::Numeric, QStringLiteral(",0.000")));
}

void TF_ProgramacaoOrdemProducaoDetalheTara::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(text(Caption));
    B_Sair->setText(text(CancelarCaption));
    B_Sair->setToolTip(text(CancelarHint));
    Sair1->setText(text(CancelarCaption));
    // A call that comes before the constructor has made B_Confirmar can set only the texts of the
    // base form's controls.
    if (!B_Confirmar)
        return;
    B_Confirmar->setText(text(ConfirmarCaption));
    B_Confirmar->setToolTip(text(ConfirmarHint));
    // The label is no member and is found by its object name, so the name must match the one given
    // in the constructor.
    findChild<QLabel*>(QStringLiteral("lbTara"))->setText(text(TaraLabel));
    ckbLimparConteudo->setText(text(LimparCaption));
}

} // namespace pcp::editors
