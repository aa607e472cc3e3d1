/*
 * Adds values to and clears the lists in valto.clausula_in, one row per value, on the shared
 * session. The value's type picks the column, whose name goes into the INSERT text, while key and
 * value stay bound.
 */
#include "in_list_scratch.h"

#include "TDataModule_Library.h"

#include "db/decimal.h"
#include "db/scratch_query.h"

#include <QCoreApplication>
#include <stdexcept>

namespace pcp::module {
namespace {

const char* const invalidType = QT_TRANSLATE_NOOP("SharedUtilities", "Tipo de dado inválido!");

QString columnFor(const QVariant& value)
{
    // db::Decimal is not a built-in Qt type and has no constant to use as a case label, so it is
    // compared before the switch.
    if (value.metaType() == QMetaType::fromType<db::Decimal>())
        return QStringLiteral("numero");
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return QStringLiteral("numero");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("data");
    case QMetaType::QString:
        return QStringLiteral("caracter");
    // An invalid QVariant ends here too, as does a bool, which is not taken as a number.
    default:
        throw std::runtime_error(QCoreApplication::translate("SharedUtilities", invalidType).toStdString());
    }
}

} // namespace

void GravaClausulaIn(qint64 key, const QVariant& value)
{
    // columnFor throws while the statement is still being built, so a refused value adds no row.
    db::scratchQuery(DataModule_Library().Database1(),
                     QStringLiteral("INSERT INTO valto.clausula_in (chave, %1) VALUES (:CHAVE, :DADOS)").arg(columnFor(value)),
                     {{QStringLiteral("CHAVE"), key}, {QStringLiteral("DADOS"), value}});
}

void ApagaClausulaIn(qint64 key)
{
    db::scratchQuery(DataModule_Library().Database1(), QStringLiteral("DELETE FROM valto.clausula_in WHERE chave = :CHAVE"),
                     {{QStringLiteral("CHAVE"), key}});
}

} // namespace pcp::module
