#pragma once

#include <QString>
#include <QStringList>

namespace pcp::module {

// Every box, question and file dialog the module shows goes through here, so
// that tests can answer them. An empty title means the application's name.
class MessageService {
public:
    enum class Answer { Yes, No };

    virtual ~MessageService() = default;

    virtual void information(const QString& text, const QString& title) = 0;
    virtual Answer askYesNo(const QString& text, const QString& title) = 0;
    // The chosen path, or an empty text when the user cancels. `filters` are
    // "Description (*.ext)" entries.
    virtual QString saveFileName(const QString& title, const QStringList& filters) = 0;
};

// The current service: the real dialogs unless another one was set.
MessageService& messages();
// Makes `service` current (not owned); null brings back the real dialogs.
void setMessageService(MessageService* service);

} // namespace pcp::module
