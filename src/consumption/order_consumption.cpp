/*
 * Opens the consumption screen for one order after checking the order's stored state. Refusals
 * throw EAbort, so the screen is built only once every check has passed. Lines that end orders in
 * stages take the ending record and its date from a second query; the others use the order's own
 * end date and ending 0.
 */
#include "order_consumption.h"

#include "TF_ConsumoInsumosOrdemProducao.h"
#include "consumption_texts.h"

#include "module/TDataModule_Library.h"
#include "module/message_service.h"

#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"

namespace pcp::consumption {

void ExibeConsumoDaOrdem(qint64 order, qint64 ending)
{
    db::Session& session = module::DataModule_Library().Database1();
    // The left join keeps an order without a line, and coalesce then makes it count as not staged.
    const db::Result stored = db::scratchQuery(
        session,
        QStringLiteral("select /*PRG# 9091*/ t.data_encerramento, t.data_fechamento, t.id_linha_producao,"
                       "       coalesce(l.permite_fechar_op_elaboracao, 0)"
                       "  from valto_pcp.tabela_pcp t"
                       "  left join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
                       " where t.id_tabela_pcp = :ORDER::bigint"),
        {{QStringLiteral("ORDER"), order}});
    // An order number that does not exist ends here without a message.
    if (stored.rowCount() == 0)
        throw EAbort();
    // With stages, a missing end date on the order is no reason to refuse, because the ending
    // records are checked instead.
    const bool stages = stored.value(0, 3).toInt() == 1;
    if (stored.value(0, 0).isNull() && !stages) {
        module::messages().error(text(OrdemAindaNaoEncerrada).arg(order), QString());
        throw EAbort();
    }
    if (!stored.value(0, 1).isNull()) {
        module::messages().information(text(OrdemFechada).arg(order), QString());
        throw EAbort();
    }
    QVariant endDate = stored.value(0, 0);
    if (stages) {
        // Q_StatusEncerramentoParcial: the ending record asked for, else the latest.
        const db::Result record = db::scratchQuery(
            session,
            QStringLiteral("select /*PRG# 9091*/ id_tabela_pcp_encerramento, data_encerramento"
                           "  from valto_pcp.tabela_pcp_encerramento"
                           " where id_tabela_pcp = :ORDER::bigint"
                           "   and (:ENDING::bigint = 0 or id_tabela_pcp_encerramento = :ENDING::bigint)"
                           " order by id_tabela_pcp_encerramento desc limit 1"),
            {{QStringLiteral("ORDER"), order}, {QStringLiteral("ENDING"), ending}});
        if (record.rowCount() == 0) {
            module::messages().information(text(OrdemSemEncerramento).arg(order), QString());
            throw EAbort();
        }
        ending = record.value(0, 0).toLongLong();
        endDate = record.value(0, 1);
    } else {
        // A record number passed for a line without stages is dropped, so 0 always goes on to the
        // screen in this case.
        ending = 0;
    }
    TF_ConsumoInsumosOrdemProducao search;
    // The time of day is cut off and the one day is passed for both date arguments.
    const QDate day = endDate.toDateTime().date();
    search.ExibeConsumoDentroOP(order, stored.value(0, 2).toLongLong(), ending, day, day);
}

} // namespace pcp::consumption
