#pragma once

#include <QString>
#include <stdexcept>

namespace pcp::integration {

// A failed exchange with a web service, or an answer it refused; the message
// is what the caller shows or returns as its result.
class IntegrationError : public std::runtime_error {
public:
    explicit IntegrationError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message)
    {
    }
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace pcp::integration
