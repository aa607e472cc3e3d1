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

const QString yesCaption = QStringLiteral("&Sim");
const QString noCaption = QStringLiteral("&Não");
const QString okCaption = QStringLiteral("OK");
const QString cancelCaption = QStringLiteral("Cancela");

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

void showWithOk(QMessageBox::Icon icon, const QString& text, const QString& title)
{
    QMessageBox box(icon, boxTitle(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(okCaption);
    box.exec();
}

MessageService::Answer ask(const QString& text, const QString& title, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, boxTitle(title), text,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(yesCaption);
    box.button(QMessageBox::No)->setText(noCaption);
    if (withCancel)
        box.button(QMessageBox::Cancel)->setText(cancelCaption);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageService::Answer::Yes;
    case QMessageBox::No:
        return MessageService::Answer::No;
    default:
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
    showWithOk(QMessageBox::Information, text, title);
}

void QtMessageService::warning(const QString& text, const QString& title)
{
    showWithOk(QMessageBox::Warning, text, title);
}

void QtMessageService::error(const QString& text, const QString& title)
{
    showWithOk(QMessageBox::Critical, text, title);
}

MessageService::Answer QtMessageService::askYesNo(const QString& text, const QString& title)
{
    return ask(text, title, false);
}

MessageService::Answer QtMessageService::askYesNoCancel(const QString& text, const QString& title)
{
    return ask(text, title, true);
}

QString QtMessageService::saveFileName(const QString& title, const QStringList& filters)
{
    // Callers ask about replacing an existing file themselves.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QString(), filters.join(QStringLiteral(";;")),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

int QtMessageService::runModal(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    QEventLoop loop;
    HideWatcher watcher(loop);
    window.installEventFilter(&watcher);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    loop.exec(QEventLoop::DialogExec);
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
    if (chosen.isNull())
        return false;
    printer.setPrinterName(chosen.printerName());
    return true;
}

} // namespace pcp::module
