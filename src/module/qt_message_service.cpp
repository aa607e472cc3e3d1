#include "qt_message_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace pcp::module {

namespace {

const QString yesCaption = QStringLiteral("&Sim");
const QString noCaption = QStringLiteral("&Não");
const QString okCaption = QStringLiteral("OK");

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

} // namespace

void QtMessageService::information(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, boxTitle(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(okCaption);
    box.exec();
}

MessageService::Answer QtMessageService::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, boxTitle(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(yesCaption);
    box.button(QMessageBox::No)->setText(noCaption);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtMessageService::saveFileName(const QString& title, const QStringList& filters)
{
    // Callers ask about replacing an existing file themselves.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QString(), filters.join(QStringLiteral(";;")),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace pcp::module
