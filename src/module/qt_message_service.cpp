/*
 * Shows the module's boxes, file and print dialogs and modal windows with Qt's own widgets,
 * blocking the caller until the user answers. The one-button boxes go through showWithOk() and the
 * Yes/No questions through ask(), which both take captions and missing titles from the translated
 * constants. A window that is not a dialog has no exec() of its own, so runModal() runs a local
 * event loop that HideWatcher ends.
 */
#include "qt_message_service.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

namespace pcp::module {

namespace {

// The macro only marks these texts for the translation files. They stay in Portuguese here and are
// translated by text() when a box is built, so a change of language reaches the next box.
const char* const yesCaption = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "&Sim");
const char* const noCaption = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "&Não");
const char* const okCaption = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "OK");
const char* const cancelCaption = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "Cancela");
// Titles of the boxes whose caller gives none, by the kind of box.
const char* const confirmationTitle = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "Confirmação");
const char* const errorTitle = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "Erro");
const char* const informationTitle = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "Informação");
const char* const warningTitle = QT_TRANSLATE_NOOP("pcp::module::QtMessageService", "Advertência");

// The context must equal the one in the QT_TRANSLATE_NOOP lines above; with another one no
// translation is found and the source text comes back.
QString text(const char* source)
{
    return QCoreApplication::translate("pcp::module::QtMessageService", source);
}

QString boxTitle(const QString& title, const char* kindTitle)
{
    return title.isEmpty() ? text(kindTitle) : title;
}

void showWithOk(QMessageBox::Icon icon, const QString& message, const QString& title, const char* kindTitle)
{
    QMessageBox box(icon, boxTitle(title, kindTitle), message, QMessageBox::Ok, QApplication::activeWindow());
    // Only the caption changes. The button stays the standard one, so exec() still reports it by
    // its QMessageBox value.
    box.button(QMessageBox::Ok)->setText(text(okCaption));
    box.exec();
}

MessageService::Answer ask(const QString& message, const QString& title, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, boxTitle(title, confirmationTitle), message,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(text(yesCaption));
    box.button(QMessageBox::No)->setText(text(noCaption));
    // Without the Cancel button button() returns null, so its caption may be set only when the
    // button was asked for.
    if (withCancel)
        box.button(QMessageBox::Cancel)->setText(text(cancelCaption));
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageService::Answer::Yes;
    case QMessageBox::No:
        return MessageService::Answer::No;
    default:
        // A Yes/No box never answers Cancel: whatever is not Yes or No counts as No there, so
        // callers of askYesNo() have two cases to handle.
        return withCancel ? MessageService::Answer::Cancel : MessageService::Answer::No;
    }
}

// Ends a local event loop when the watched window is hidden or closed.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Hide is watched rather than Close because a window can also disappear through hide().
        // The event is not consumed, so the window still handles it.
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

} // namespace

void QtMessageService::information(const QString& text, const QString& title)
{
    showWithOk(QMessageBox::Information, text, title, informationTitle);
}

void QtMessageService::warning(const QString& text, const QString& title)
{
    showWithOk(QMessageBox::Warning, text, title, warningTitle);
}

void QtMessageService::error(const QString& text, const QString& title)
{
    showWithOk(QMessageBox::Critical, text, title, errorTitle);
}

MessageService::Answer QtMessageService::askYesNo(const QString& text, const QString& title)
{
    return ask(text, title, false);
}

MessageService::Answer QtMessageService::askYesNoCancel(const QString& text, const QString& title)
{
    return ask(text, title, true);
}

// The first parameter is not called text as in the other methods, because that would hide the
// text() helper the captions need.
bool QtMessageService::askOkCancel(const QString& message, const QString& title)
{
    QMessageBox box(QMessageBox::Question, boxTitle(title, confirmationTitle), message,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(text(okCaption));
    box.button(QMessageBox::Cancel)->setText(text(cancelCaption));
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

QString QtMessageService::saveFileName(const QString& title, const QStringList& filters)
{
    // Callers ask about replacing an existing file themselves.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QString(), filters.join(QStringLiteral(";;")),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

int QtMessageService::runModal(QWidget& window)
{
    // A dialog handles its own modality and result code, so it needs no loop here.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    QEventLoop loop;
    HideWatcher watcher(loop);
    // The filter goes in before show(), so that a window hiding itself at once is still noticed
    // once it is being shown.
    window.installEventFilter(&watcher);
    // Qt applies a change of modality only when a window is shown, so this must come before
    // show().
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    loop.exec(QEventLoop::DialogExec);
    // The window is touched again after the loop, so it must outlive its own closing; one that is
    // deleted on close must not be passed here.
    window.removeEventFilter(&watcher);
    window.setWindowModality(Qt::NonModal);
    return 0;
}

bool QtMessageService::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtMessageService::defaultPrinter(QPrinter& printer)
{
    const QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    // With no default printer the caller's printer is left as it was.
    if (chosen.isNull())
        return false;
    printer.setPrinterName(chosen.printerName());
    return true;
}

} // namespace pcp::module
