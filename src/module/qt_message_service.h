#pragma once

#include "message_service.h"

namespace pcp::module {

// The real dialogs, parented to the active window, with the system's button
// captions and, where the caller gives no title, the title of the kind of box
// ("Confirmação", "Erro", "Informação", "Advertência"), in the active language.
class QtMessageService : public MessageService {
public:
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
};

} // namespace pcp::module
