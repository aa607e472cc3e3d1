#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

namespace pcp::db {

// An exact decimal number kept as the text that states it ("-1234.50"), so a
// numeric read from the server, or typed by the user, travels back unchanged.
// Arithmetic is the screens' business: they ask for toDouble() when they
// compute. Equality and order are numeric ("1.50" equals "1.5").
class Decimal {
public:
    Decimal();

    // Plain notation only: an optional sign, digits, an optional point and
    // digits; also the server's "NaN", "Infinity" and "-Infinity".
    static std::optional<Decimal> parse(const QString& text);
    static Decimal fromInteger(qint64 value);
    // The shortest plain text that reads back as `value`; nullopt when not finite.
    static std::optional<Decimal> fromDouble(double value);

    const QString& text() const { return text_; }
    // False for the server's "NaN", "Infinity" and "-Infinity".
    bool isFinite() const;
    QString toString() const { return text_; }
    double toDouble() const;
    // The value when it is whole and fits 64 bits.
    std::optional<qint64> toInteger() const;
    // Rounded half away from zero to `decimals` places ("-1.005" → "-1.01").
    QString toFixed(int decimals) const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return compare(a, b) != 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return compare(a, b) < 0; }

private:
    explicit Decimal(QString text);
    static int compare(const Decimal& a, const Decimal& b);

    QString text_;
};

} // namespace pcp::db

Q_DECLARE_METATYPE(pcp::db::Decimal)
