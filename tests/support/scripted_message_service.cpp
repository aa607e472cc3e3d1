/*
 * Replaces the module's dialogs with recorded boxes and scripted replies. Each call first appends
 * to shown_, then, if it needs a reply, takes the oldest entry of the matching queue, so tests
 * must queue replies in the order the dialogs appear. Notices need none and return at once.
 */
#include "scripted_message_service.h"

#include <QWidget>
#include <stdexcept>

namespace {

// Being an exception, this unwinds through the code that opened the dialog; whether the test sees
// it depends on no handler on the way swallowing it.
[[noreturn]] void unexpected(const QString& what)
{
    throw std::logic_error(QStringLiteral("No scripted answer for %1").arg(what).toStdString());
}

} // namespace

ScriptedMessageService::ScriptedMessageService()
{
    pcp::module::setMessageService(this);
}

ScriptedMessageService::~ScriptedMessageService()
{
    // Leaves no service installed, not the one set before, so two of these must not overlap in
    // lifetime.
    pcp::module::setMessageService(nullptr);
}

void ScriptedMessageService::information(const QString& text, const QString& title)
{
    shown_.append({BoxKind::Information, title, text, {}});
}

void ScriptedMessageService::warning(const QString& text, const QString& title)
{
    shown_.append({BoxKind::Warning, title, text, {}});
}

void ScriptedMessageService::error(const QString& text, const QString& title)
{
    shown_.append({BoxKind::Error, title, text, {}});
}

pcp::module::MessageService::Answer ScriptedMessageService::askYesNoCancel(const QString& text, const QString& title)
{
    return askYesNo(text, title);
}

int ScriptedMessageService::runModal(QWidget& window)
{
    shown_.append({BoxKind::Modal, window.windowTitle(), window.objectName(), {}});
    // The box is already recorded here, so shown() lists even a window that had no action.
    if (modalActions_.isEmpty())
        unexpected(QStringLiteral("the modal window %1").arg(window.objectName()));
    // The action leaves the queue before it runs, so a modal window opened from inside it gets the
    // next action.
    return modalActions_.dequeue()(window);
}

pcp::module::MessageService::Answer ScriptedMessageService::askYesNo(const QString& text, const QString& title)
{
    shown_.append({BoxKind::Question, title, text, {}});
    if (answers_.isEmpty())
        unexpected(QStringLiteral("the question \"%1\"").arg(text));
    return answers_.dequeue();
}

bool ScriptedMessageService::askOkCancel(const QString& text, const QString& title)
{
    shown_.append({BoxKind::OkCancel, title, text, {}});
    if (answers_.isEmpty())
        unexpected(QStringLiteral("the question \"%1\"").arg(text));
    // Shares its queue with the yes/no questions: a leftover answer from one would be taken by the
    // other.
    return answers_.dequeue() == Answer::Yes;
}

QString ScriptedMessageService::saveFileName(const QString& title, const QStringList& filters)
{
    shown_.append({BoxKind::SaveFile, title, {}, filters});
    if (fileNames_.isEmpty())
        unexpected(QStringLiteral("the file dialog \"%1\"").arg(title));
    return fileNames_.dequeue();
}

bool ScriptedMessageService::choosePrinter(QPrinter& printer)
{
    shown_.append({BoxKind::Print, {}, {}, {}});
    if (printActions_.isEmpty())
        unexpected(QStringLiteral("the print dialog"));
    return printActions_.dequeue()(printer);
}

bool ScriptedMessageService::defaultPrinter(QPrinter& printer)
{
    shown_.append({BoxKind::DefaultPrinter, {}, {}, {}});
    if (printActions_.isEmpty())
        unexpected(QStringLiteral("the default printer"));
    // Draws on the same queue as choosePrinter(), so print actions are used in call order
    // whichever way the printing starts.
    return printActions_.dequeue()(printer);
}
