/*
 * Takes the place of the program's message service from construction until show() or destruction,
 * and keeps the one it replaced to forward to and to put back. Because each instance remembers its
 * predecessor, nested ones must end in reverse order.
 */
#include "deferred_messages.h"

#include <utility>

namespace pcp::editors {

// previous_ is read before the replacement; afterwards it would point to this object itself.
DeferredMessages::DeferredMessages()
    : previous_(&module::messages())
{
    module::setMessageService(this);
}

DeferredMessages::~DeferredMessages()
{
    // Never shows from a destructor: boxes not shown by then are dropped.
    if (!restored_)
        module::setMessageService(previous_);
}

void DeferredMessages::show()
{
    // Restored before the first box, so that a message raised while one is open is shown at once
    // and not held.
    module::setMessageService(previous_);
    restored_ = true;
    // Emptied before showing, so a second call repeats nothing.
    const QList<Held> held = std::exchange(held_, {});
    for (const Held& box : held) {
        switch (box.kind) {
        case Kind::Information:
            previous_->information(box.text, box.title);
            break;
        case Kind::Warning:
            previous_->warning(box.text, box.title);
            break;
        case Kind::Error:
            previous_->error(box.text, box.title);
            break;
        }
    }
}

void DeferredMessages::information(const QString& text, const QString& title)
{
    held_.append({Kind::Information, text, title});
}

void DeferredMessages::warning(const QString& text, const QString& title)
{
    held_.append({Kind::Warning, text, title});
}

void DeferredMessages::error(const QString& text, const QString& title)
{
    held_.append({Kind::Error, text, title});
}

// Goes through at once, so a question may appear before a warning that was raised earlier.
module::MessageService::Answer DeferredMessages::askYesNo(const QString& text, const QString& title)
{
    return previous_->askYesNo(text, title);
}

module::MessageService::Answer DeferredMessages::askYesNoCancel(const QString& text, const QString& title)
{
    return previous_->askYesNoCancel(text, title);
}

bool DeferredMessages::askOkCancel(const QString& text, const QString& title)
{
    return previous_->askOkCancel(text, title);
}

QString DeferredMessages::saveFileName(const QString& title, const QStringList& filters)
{
    return previous_->saveFileName(title, filters);
}

int DeferredMessages::runModal(QWidget& window)
{
    return previous_->runModal(window);
}

bool DeferredMessages::choosePrinter(QPrinter& printer)
{
    return previous_->choosePrinter(printer);
}

bool DeferredMessages::defaultPrinter(QPrinter& printer)
{
    return previous_->defaultPrinter(printer);
}

} // namespace pcp::editors
