#pragma once

#include "module/message_service.h"

#include <QList>

namespace pcp::editors {

// While it lives, information, warning and error boxes are held back and
// shown, in order, by show(); questions and windows go through at once. A
// sequence of steps that must run to its end uses it, so that a refusal in
// one step is seen only once every step has run.
class DeferredMessages : public module::MessageService {
public:
    DeferredMessages();
    ~DeferredMessages() override;
    DeferredMessages(const DeferredMessages&) = delete;
    DeferredMessages& operator=(const DeferredMessages&) = delete;

    // Puts the previous service back and shows what was held.
    void show();

    void information(const QString& text, const QString& title) override;
    void warning(const QString& text, const QString& title) override;
    void error(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    bool askOkCancel(const QString& text, const QString& title) override;
    QString saveFileName(const QString& title, const QStringList& filters) override;
    int runModal(QWidget& window) override;
    bool choosePrinter(QPrinter& printer) override;
    bool defaultPrinter(QPrinter& printer) override;

private:
    enum class Kind { Information, Warning, Error };
    struct Held {
        Kind kind;
        QString text;
        QString title;
    };
    module::MessageService* previous_;
    QList<Held> held_;
    bool restored_ = false;
};

} // namespace pcp::editors
