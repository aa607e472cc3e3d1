#pragma once

#include "message_service.h"

namespace pcp::module {

// The real dialogs, with the system's Portuguese button captions, parented to
// the active window.
class QtMessageService : public MessageService {
public:
    void information(const QString& text, const QString& title) override;
    void warning(const QString& text, const QString& title) override;
    void error(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    QString saveFileName(const QString& title, const QStringList& filters) override;
    int runModal(QWidget& window) override;
    bool choosePrinter(QPrinter& printer) override;
    bool defaultPrinter(QPrinter& printer) override;
};

} // namespace pcp::module
