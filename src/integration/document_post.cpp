/*
 * Holds the number parsing and the exception-to-text conversion shared by the document builders.
 */
#include "document_post.h"

#include "integration_error.h"

#include "db/database_error.h"

namespace pcp::integration {

qint64 documentNumber(const QString& text)
{
    bool isNumber = false;
    // " 125 " gives 125; "12a", an empty text or a value beyond 64 bits gives 0.
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    return isNumber ? number : 0;
}

QString postResult(const std::function<QString()>& post)
{
    try {
        return post();
    } catch (const IntegrationError& error) {
        return error.message();
    } catch (const db::DatabaseError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace pcp::integration
