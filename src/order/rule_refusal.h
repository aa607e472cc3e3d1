#pragma once

#include "order_detail_texts.h"

#include "module/message_service.h"

#include "db/eabort.h"

// How the detail screen's post rules refuse: the message in a box of its
// kind, then an abort that ends the post silently.
namespace pcp::order::rule_refusal {

[[noreturn]] inline void warn(const QString& message, const char* title = detail_texts::AtencaoTitle)
{
    module::messages().warning(message, detail_texts::text(title));
    throw EAbort();
}

[[noreturn]] inline void fail(const QString& message, const char* title = detail_texts::AtencaoTitle)
{
    module::messages().error(message, detail_texts::text(title));
    throw EAbort();
}

} // namespace pcp::order::rule_refusal
