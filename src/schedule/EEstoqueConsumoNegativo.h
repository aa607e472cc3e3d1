#pragma once

#include <QString>
#include <stdexcept>

namespace pcp::schedule {

// Inside the closing transaction: the order consumed inputs without stock.
class EEstoqueConsumoNegativo : public std::runtime_error {
public:
    explicit EEstoqueConsumoNegativo(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message)
    {
    }
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace pcp::schedule
