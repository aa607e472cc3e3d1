#include "scripted_message_service.h"

#include <stdexcept>

namespace {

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
    pcp::module::setMessageService(nullptr);
}

void ScriptedMessageService::information(const QString& text, const QString& title)
{
    shown_.append({BoxKind::Information, title, text, {}});
}

pcp::module::MessageService::Answer ScriptedMessageService::askYesNo(const QString& text, const QString& title)
{
    shown_.append({BoxKind::Question, title, text, {}});
    if (answers_.isEmpty())
        unexpected(QStringLiteral("the question \"%1\"").arg(text));
    return answers_.dequeue();
}

QString ScriptedMessageService::saveFileName(const QString& title, const QStringList& filters)
{
    shown_.append({BoxKind::SaveFile, title, {}, filters});
    if (fileNames_.isEmpty())
        unexpected(QStringLiteral("the file dialog \"%1\"").arg(title));
    return fileNames_.dequeue();
}
