#pragma once

#include <QString>
#include <functional>

namespace pcp::integration {

// The name of the web-service API the documents go to.
inline const QString webhooksApi = QStringLiteral("TellurioWebhooks");

// The order number of a document's text; 0 when it is not a number.
qint64 documentNumber(const QString& text);

// Runs a document's post and turns any error into its text, as the document
// builders return it.
QString postResult(const std::function<QString()>& post);

} // namespace pcp::integration
