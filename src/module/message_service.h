#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace pcp::module {

// Every box, question, file dialog and modal run of a window the module shows
// goes through here, so that tests can answer them and act on modal windows.
// An empty title means the title of the kind of box.
class MessageService {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageService() = default;

    virtual void information(const QString& text, const QString& title) = 0;
    virtual void warning(const QString& text, const QString& title) = 0;
    virtual void error(const QString& text, const QString& title) = 0;
    virtual Answer askYesNo(const QString& text, const QString& title) = 0;
    virtual Answer askYesNoCancel(const QString& text, const QString& title) = 0;
    // A question whose buttons are OK and Cancel: true for OK.
    virtual bool askOkCancel(const QString& text, const QString& title) = 0;
    // The chosen path, or an empty text when the user cancels. `filters` are
    // "Description (*.ext)" entries.
    virtual QString saveFileName(const QString& title, const QStringList& filters) = 0;
    // Shows `window` application-modal and returns when it closes: a dialog's
    // result, 0 for other windows.
    virtual int runModal(QWidget& window) = 0;
    // The platform's print dialog on `printer`: true when the user chose to
    // print, with the printer set up as chosen.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Sets `printer` to the workstation's default printer, for what prints
    // straight away; false when there is none.
    virtual bool defaultPrinter(QPrinter& printer) = 0;
};

// The current service: the real dialogs unless another one was set.
MessageService& messages();
// Makes `service` current (not owned); null brings back the real dialogs.
void setMessageService(MessageService* service);

} // namespace pcp::module
