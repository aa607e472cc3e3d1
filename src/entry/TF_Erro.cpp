/*
 * Turns an exception into a modal message. Translate takes the raw text and chooses the path:
 * accounting errors open a list of inconsistencies, while other errors are reworded by the
 * database and shown in the dialog itself. If either database step fails, the raw text is shown,
 * so losing the connection does not hide the error. The displayed text and the technical one are
 * kept side by side in the dialog, and the copy command reads both from there.
 */
#include "TF_Erro.h"

#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "module/message_service.h"

#include "db/database_error.h"
#include "db/dataset.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace pcp::entry {
namespace {

const QColor navy(0, 0, 128);

QString rawMessage(const std::exception& error)
{
    // A database error carries its text as a QString, which is taken directly; other exceptions
    // offer just the bytes of what(), read as UTF-8.
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        return database->message();
    return QString::fromUtf8(error.what());
}

} // namespace

// The frameless flag removes the system's title bar and border, so paintEvent draws the outline
// and the button, menu and Enter key provide the closing.
TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setGeometry(223, 12, 32, 32);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(24, 52, 431, 110);
    QPalette memoColours = Memo1->palette();
    memoColours.setColor(QPalette::Text, navy);
    memoColours.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoColours);
    // Replaces the text editor's built-in context menu with a signal, which the connection further
    // down answers by opening PopupMenu1.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(375, 170, 80, 26);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonColours = SpeedButton1->palette();
    buttonColours.setColor(QPalette::ButtonText, navy);
    SpeedButton1->setPalette(buttonColours);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    // Enter on the message closes the dialog, as the menu item's shortcut.
    auto* closeOnEnter = new QAction(this);
    // Qt treats the main Return key and the keypad's Enter as different keys, so both are listed.
    // The window context lets them work while the read-only memo has the focus.
    closeOnEnter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    closeOnEnter->setShortcutContext(Qt::WindowShortcut);
    connect(closeOnEnter, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    addAction(closeOnEnter);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });

    // Comes last because it writes to the button and both menu actions, which have to exist by
    // then.
    retranslate();
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
}

void TF_Erro::changeEvent(QEvent* event)
{
    // The type check also protects construction: setPalette can send a palette change here before
    // the button and actions are created, and retranslate would then use null pointers.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_Erro::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(navy, 2));
    // A 2-pixel pen reaches 1 pixel to either side of its path. Pulling the 479 by 208 rectangle
    // in by 1 on each side makes the stroke end exactly at the window's edge instead of being cut
    // in half.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

QString TF_Erro::userText(const QString& raw, db::Session* session) const
{
    if (!session || !session->handle())
        return raw;
    try {
        // The message travels as a bound value, so quotes inside it need no escaping.
        return db::scratchValue(*session, QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem"),
                                {{QStringLiteral("1"), raw}})
            .toString();
    } catch (const std::exception&) {
        // The database cannot say it (the connection is lost, say): the raw
        // text is better than no message at all.
        return raw;
    }
}

void TF_Erro::Translate(const std::exception& error, db::Session* session)
{
    const QString raw = rawMessage(error);
    // Without a usable session this branch is skipped even for an accounting error, and userText
    // then returns the raw text unchanged.
    if (raw.contains(QLatin1String("CTB_ONLINE")) && session && session->handle()) {
        try {
            showAccountingInconsistencies(raw, *session);
            return;
        } catch (const std::exception& failure) {
            // The list could not be built: the error still reaches the user,
            // in its own words, and the technical copy keeps both texts.
            showMessage(raw, raw + QStringLiteral("\n\n") + rawMessage(failure));
            return;
        }
    }
    showMessage(userText(raw, session), raw);
}

void TF_Erro::showMessage(const QString& shown, const QString& technical)
{
    // Both texts are set before the dialog runs, since the copy command can be used as soon as it
    // is on screen. Each call overwrites the previous pair.
    sMensagemTecnica = technical;
    Memo1->setPlainText(shown);
    module::messages().runModal(*this);
}

void TF_Erro::showAccountingInconsistencies(const QString& raw, db::Session& session)
{
    // Has to run before the list's query opens, as it records the inconsistencies that the query
    // is there to show.
    session.execute(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia($1)"), {raw});
    auto clear = [&session] {
        session.execute(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
        session.execute(QStringLiteral("delete from valto_fis.inconsistencia_contabilizacao"));
    };
    try {
        // Declared inside the try block so that the list and its query are destroyed before
        // clear() removes the rows, on the normal path and on the failing one.
        TF_ProcessarContabilizacaoInconsistencia list;
        list.Q_Inconsistencia->open();
        if (!list.Q_Inconsistencia->isEmpty())
            module::messages().runModal(list);
    } catch (...) {
        clear();
        // Passes the failure on to Translate, which shows the raw error and adds this failure to
        // the technical text.
        throw;
    }
    clear();
}

// Shared by the button, the menu's close item and the Enter shortcut, so a change here affects all
// three.
void TF_Erro::SpeedButton1Click()
{
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // Takes the displayed part from the memo, hence exactly what the user sees. The empty string
    // in the list becomes the blank line between the two sections.
    QApplication::clipboard()->setText(QStringList{QStringLiteral("****** Mensagem Exibida ******"),
                                                   Memo1->toPlainText(), QString(),
                                                   QStringLiteral("****** Mensagem Técnica ******"),
                                                   sMensagemTecnica}
                                           .join(QLatin1Char('\n')));
}

} // namespace pcp::entry
