/*
 * Reads plant settings from a table whose column name is known only at run time. A column name
 * cannot be a bound parameter, so ValorConfiguracao first has the server's catalogue confirm the
 * name, then puts the catalogue's own spelling, quoted, into a second statement.
 * LayoutExportacaoAtivo needs a single bound query.
 */
#include "configuration_values.h"

#include "TDataModule_Library.h"

#include "db/database_error.h"
#include "db/scratch_query.h"
#include "db/sql_identifier.h"

#include <QCoreApplication>

namespace pcp::module {
namespace {

const char* const unknownSetting =
    QT_TRANSLATE_NOOP("SharedUtilities", "Configuração %1 não existe em VALTO.CONFIG_VALTO!");

// The column's name as the table spells it, or an empty text.
QString configurationColumn(db::Session& session, const QString& requested)
{
    // Both sides are lowered, so "ATIVA_X" finds ativa_x. System columns (attnum below 1) and
    // dropped columns, which stay in pg_attribute, are left out.
    return db::scratchValue(session,
                            QStringLiteral("SELECT attname FROM pg_attribute"
                                           " WHERE attrelid = 'valto.config_valto'::regclass"
                                           "   AND attnum > 0 AND NOT attisdropped"
                                           "   AND lower(attname) = lower(:COLUNA)"),
                            {{QStringLiteral("COLUNA"), requested.trimmed()}})
        .toString();
}

} // namespace

QVariant ValorConfiguracao(const QString& column)
{
    db::Session& session = DataModule_Library().Database1();
    const QString existing = configurationColumn(session, column);
    // 42703 is PostgreSQL's code for an undefined column, the one the server would give for such a
    // name.
    if (existing.isEmpty())
        throw db::DatabaseError(QCoreApplication::translate("SharedUtilities", unknownSetting).arg(column),
                                QStringLiteral("42703"));
    return db::scratchValue(session,
                            QStringLiteral("SELECT %1 FROM valto.config_valto").arg(db::quoteIdentifier(existing)));
}

int LayoutExportacaoAtivo(qint64 idLayoutExp)
{
    // A null `ativo` also reads as 0.
    return db::scratchValue(DataModule_Library().Database1(),
                            QStringLiteral("SELECT ativo FROM valto_ven.layout_exp WHERE id_layout_exp = :ID_LAYOUT_EXP"),
                            {{QStringLiteral("ID_LAYOUT_EXP"), idLayoutExp}})
        .toInt();
}

} // namespace pcp::module
