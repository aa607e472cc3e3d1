#pragma once

#include "module/message_service.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// Stands in for the dialogs while it lives: records every box in the order
// shown and answers questions and file dialogs from queues filled by the test.
// A box with no queued answer throws, so an unexpected dialog fails the test.
class ScriptedMessageService : public pcp::module::MessageService {
public:
    enum class BoxKind { Information, Question, SaveFile };

    struct ShownBox {
        BoxKind kind;
        QString title;
        QString text; // empty for file dialogs
        QStringList filters; // file dialogs only

        bool operator==(const ShownBox&) const = default;
    };

    ScriptedMessageService();
    ~ScriptedMessageService() override;
    ScriptedMessageService(const ScriptedMessageService&) = delete;
    ScriptedMessageService& operator=(const ScriptedMessageService&) = delete;

    void queueAnswer(Answer answer) { answers_.enqueue(answer); }
    // An empty name answers as a cancelled dialog.
    void queueSaveFileName(const QString& path) { fileNames_.enqueue(path); }

    const QList<ShownBox>& shown() const { return shown_; }

    void information(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    QString saveFileName(const QString& title, const QStringList& filters) override;

private:
    QList<ShownBox> shown_;
    QQueue<Answer> answers_;
    QQueue<QString> fileNames_;
};
