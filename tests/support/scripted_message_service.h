#pragma once

#include "module/message_service.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

// Stands in for the dialogs while it lives: records every box in the order
// shown and answers questions and file dialogs from queues filled by the test.
// A modal run hands the window to the next queued action (which may look at
// it, click its buttons, fill it) and returns the action's result without an
// event loop. A box or modal run with nothing queued throws, so an unexpected
// dialog fails the test.
class ScriptedMessageService : public pcp::module::MessageService {
public:
    enum class BoxKind { Information, Warning, Error, Question, OkCancel, SaveFile, Modal, Print, DefaultPrinter };

    struct ShownBox {
        BoxKind kind;
        QString title;
        QString text; // empty for file dialogs; a modal window's objectName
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
    using ModalAction = std::function<int(QWidget&)>;
    void queueModal(ModalAction action) { modalActions_.enqueue(std::move(action)); }
    // Acts as the print dialog, or as the default printer for what prints
    // straight away: may set the printer up (a PDF file, say) and returns
    // whether printing goes on.
    using PrintAction = std::function<bool(QPrinter&)>;
    void queuePrint(PrintAction action) { printActions_.enqueue(std::move(action)); }

    const QList<ShownBox>& shown() const { return shown_; }

    void information(const QString& text, const QString& title) override;
    void warning(const QString& text, const QString& title) override;
    void error(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    // Records the question as BoxKind::Question too.
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    // Records BoxKind::OkCancel; a queued Yes answers OK, anything else Cancel.
    bool askOkCancel(const QString& text, const QString& title) override;
    QString saveFileName(const QString& title, const QStringList& filters) override;
    int runModal(QWidget& window) override;
    bool choosePrinter(QPrinter& printer) override;
    bool defaultPrinter(QPrinter& printer) override;

private:
    QList<ShownBox> shown_;
    QQueue<Answer> answers_;
    QQueue<QString> fileNames_;
    QQueue<ModalAction> modalActions_;
    QQueue<PrintAction> printActions_;
};
