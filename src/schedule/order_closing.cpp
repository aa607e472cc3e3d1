/*
 * Decides what closing or reopening a production order means for it, runs that step in the
 * database and announces it to the web services. readClosingFacts takes one snapshot of the order,
 * its line and its newest ending row; the other functions decide from that snapshot and query only
 * for cost data and weighings. On lines with partialEndings the newest ending row stands in for
 * the order once there is one. No function updates the snapshot, so after a close or reopen it
 * still describes the earlier state.
 */
#include "order_closing.h"

#include "integration/TOrdem_Producao.h"
#include "integration/TReclassificacao.h"
#include "integration/document_post.h"
#include "integration/integration_error.h"

#include "module/integration_resources.h"

#include "db/database_error.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QCoreApplication>

namespace pcp::schedule {
namespace {

// Only marked for translation here; text() looks it up when it is needed. The trailing space is
// part of the lookup key.
const char* const webhooksFailure =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Erro ao comunicar com o WebHooks ");

QString text(const char* source)
{
    return QCoreApplication::translate("pcp::schedule::TF_ProgramacaoOrdemProducao", source);
}

// Raises the post's result unless it is "OK".
void requireOk(const QString& result)
{
    // The comparison is exact, so an empty result is raised as well.
    if (result != QLatin1String("OK"))
        throw integration::IntegrationError(result);
}

// Weighings refer to ordem_producao rows, not to the schedule's id, hence the join.
bool hasDeboningWeighings(db::Session& session, qint64 id)
{
    return db::scratchValue(session,
                            QStringLiteral("SELECT /*PRG# 7173*/ EXISTS (SELECT 1 FROM valto_pcp.ordem_producao op"
                                           "  JOIN valto_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao"
                                           " WHERE op.id_tabela_pcp = :ID_TABELA_PCP)"),
                            {{QStringLiteral("ID_TABELA_PCP"), id}})
        .toBool();
}

} // namespace

// The line is an inner join, so an order without its line counts as missing too. The lateral left
// join picks the ending row with the highest id and keeps orders that have none.
ClosingFacts readClosingFacts(db::Session& session, qint64 id)
{
    // The last column compares today's midnight with the order's close including its time. With 2
    // reopen days and a close on the 10th at 15:00, the 12th gives 1 day 9 hours (still open to
    // reopening) and the 13th gives 2 days 9 hours (passed). An order without a closing date gives
    // false.
    const db::Result row = db::scratchQuery(
        session,
        QStringLiteral("SELECT /*PRG# 7173*/ t.id_tabela_pcp, t.codigo_empresa, t.situacao, t.operacao, l.tipo_processo,"
                       "       coalesce(l.reabertura_producao, 0), coalesce(l.permite_fechar_op_elaboracao, 0),"
                       "       t.data_fechamento, t.usuario_fechamento, t.data_programacao, t.data_encerramento,"
                       "       e.id_tabela_pcp_encerramento, e.tipo_encerramento, e.data_encerramento, e.data_fechamento,"
                       "       coalesce(valto.sysdate()::date - t.data_fechamento"
                       "                > make_interval(days => coalesce(l.reabertura_producao, 0)), false)"
                       "  FROM valto_pcp.tabela_pcp t"
                       "  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"
                       "  LEFT JOIN LATERAL (SELECT * FROM valto_pcp.tabela_pcp_encerramento e"
                       "                      WHERE e.id_tabela_pcp = t.id_tabela_pcp"
                       "                      ORDER BY e.id_tabela_pcp_encerramento DESC"
                       "                      LIMIT 1) e ON true"
                       " WHERE t.id_tabela_pcp = :ID_TABELA_PCP"),
        {{QStringLiteral("ID_TABELA_PCP"), id}});
    if (row.rowCount() == 0)
        throw db::DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
    // Columns are read by position, so a change to the select list must be matched in the indexes
    // below.
    ClosingFacts facts;
    facts.id = row.value(0, 0).toLongLong();
    facts.company = row.value(0, 1).toLongLong();
    facts.situacao = row.value(0, 2).toString();
    facts.operacao = row.value(0, 3).toString();
    facts.lineType = row.value(0, 4).toString();
    facts.reopenDays = row.value(0, 5).toInt();
    facts.partialEndings = row.value(0, 6).toInt() != 0;
    facts.closedAt = row.value(0, 7).toDateTime();
    facts.closedBy = row.value(0, 8).toString();
    facts.scheduledAt = row.value(0, 9).toDateTime();
    facts.endedAt = row.value(0, 10).toDateTime();
    // A null id means the join found no ending row. The optional then stays empty, which the
    // functions below test to fall back to the order.
    if (!row.isNull(0, 11))
        facts.newestEnding = EndingRow{row.value(0, 11).toLongLong(), row.value(0, 12).toString(),
                                       row.value(0, 13).toDateTime(), row.value(0, 14).toDateTime()};
    facts.reopenWindowPassed = row.value(0, 15).toBool();
    return facts;
}

// On a partialEndings line the mere existence of an ending row is enough; its date is not looked
// at.
bool endedForClosing(const ClosingFacts& order)
{
    return order.partialEndings ? order.newestEnding.has_value() : order.endedAt.isValid();
}

// Without an ending row, even a partialEndings line falls back to the order's own closing date.
bool closedForClosing(const ClosingFacts& order)
{
    if (order.partialEndings && order.newestEnding)
        return order.newestEnding->closedAt.isValid();
    return order.closedAt.isValid();
}

// On a partialEndings line an open 'E' row gives FecharParcial and a closed one ReabrirParcial; an
// open 'F' row gives Fechar and a closed one Reabrir. The order's own closing date matters only on
// the other lines.
order::ClosingStep closingStep(const ClosingFacts& order)
{
    using order::ClosingStep;
    if (!order.partialEndings)
        return order.closedAt.isValid() ? ClosingStep::Reabrir : ClosingStep::Fechar;
    if (!order.newestEnding)
        return ClosingStep::FecharParcial;
    const EndingRow& ending = *order.newestEnding;
    const bool closed = ending.closedAt.isValid();
    if (ending.type == QLatin1String("E"))
        return closed ? ClosingStep::ReabrirParcial : ClosingStep::FecharParcial;
    if (ending.type == QLatin1String("F"))
        return closed ? ClosingStep::Reabrir : ClosingStep::Fechar;
    // Any other type, an empty one included, gives Reabrir whether or not the row is closed.
    return ClosingStep::Reabrir;
}

qint64 closedEndingRow(const ClosingFacts& order)
{
    return order.partialEndings && order.newestEnding ? order.newestEnding->id : 0;
}

// Criterion 'P' books the scheduled day, anything else the ending day. An order scheduled for the
// 3rd and ended on the 5th is booked on the 3rd under 'P', otherwise on the 5th. Where several
// rows match, the lowest id_base_custo decides. The day is invalid when the chosen date is
// missing.
QDate costDay(db::Session& session, const ClosingFacts& order)
{
    // The period applies to the second alternative only (AND binds tighter
    // than OR): stored rules and the cost area rely on this reading, keep it.
    const QString criterion =
        db::scratchValue(session,
                         QStringLiteral("SELECT /*PRG# 7173*/ criterio_data_op"
                                        "  FROM valto_cst.base_custo"
                                        " WHERE id_unidade = :EMPRESA"
                                        "    OR id_unidade_abate = :EMPRESA"
                                        "   AND valto.sysdate()::date BETWEEN data_inicial::date"
                                        "                                 AND coalesce(data_final, valto.sysdate())::date"
                                        " ORDER BY id_base_custo"
                                        " LIMIT 1"),
                         {{QStringLiteral("EMPRESA"), order.company}})
            .toString();
    if (criterion == QLatin1String("P"))
        return order.scheduledAt.date();
    if (order.partialEndings && order.newestEnding)
        return order.newestEnding->endedAt.date();
    return order.endedAt.date();
}

// One row in either table is enough, but it needs both the closing date and the closing user. A
// day without rows counts as open.
bool costDayClosed(db::Session& session, qint64 company, const QDate& day)
{
    return db::scratchValue(session,
                            QStringLiteral("SELECT /*PRG# 7173*/ EXISTS ("
                                           "  SELECT 1 FROM valto_cst.industrial"
                                           "   WHERE id_unidade = :EMPRESA AND data::date = :DIA::date"
                                           "     AND data_fechamento IS NOT NULL AND usuario_fechamento IS NOT NULL"
                                           "  UNION ALL"
                                           "  SELECT 1 FROM valto_cst.abate"
                                           "   WHERE id_unidade = :EMPRESA AND data::date = :DIA::date"
                                           "     AND data_fechamento IS NOT NULL AND usuario_fechamento IS NOT NULL)"),
                            {{QStringLiteral("EMPRESA"), company}, {QStringLiteral("DIA"), day}})
        .toBool();
}

// The order of the tests matters: the operation outranks the line type, so an 'R' order on a 'D'
// line gives riREPROCESSO. Line types other than 'D' and 'T' end in riABATE.
ProtheusResource protheusResource(const ClosingFacts& order)
{
    if (order.operacao == QLatin1String("C"))
        return {module::riRECLASSIFICACAO, QStringLiteral("OP")};
    if (order.operacao == QLatin1String("R"))
        return {module::riREPROCESSO, {}};
    if (order.lineType == QLatin1String("D"))
        return {module::riDESOSSA, {}};
    if (order.lineType == QLatin1String("T"))
        return {module::riQUARTEIO, {}};
    return {module::riABATE, {}};
}

// Both routines take the same arguments. An ending id of 0 stands for the whole order.
void runClosingRoutine(db::Session& session, const ClosingFacts& order, bool closing)
{
    session.executeNamed(closing ? QStringLiteral("SELECT pkg_tabela_pcp.fechar_ordem_producao(:ID_TABELA_PCP,"
                                                  " :ID_TABELA_PCP_ENCERRAMENTO)")
                                 : QStringLiteral("SELECT pkg_tabela_pcp.reabrir_ordem_producao(:ID_TABELA_PCP,"
                                                  " :ID_TABELA_PCP_ENCERRAMENTO)"),
                         {{QStringLiteral("ID_TABELA_PCP"), order.id},
                          {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), closedEndingRow(order)}});
}

void announceClosing(db::Session& session, const ClosingFacts& order, const QString& action)
{
    const QString number = QString::number(order.id);
    const QString api = integration::webhooksApi;
    const QString failure = integration::postResult([&] {
        // Starts as "OK" so that an order for which nothing has to be posted counts as announced.
        QString result = QStringLiteral("OK");
        if (order.operacao == QLatin1String("C")) {
            if (module::RecursoIntegracaoExiste(api, QStringLiteral("OrdemProducao")))
                integration::TReclassificacao().Post_Reclassificacao(number, action, result, QStringLiteral("N"),
                                                                     QStringLiteral("OP"));
            return result;
        }
        // The resource is tested first, which spares the weighing query when it does not exist.
        if (module::RecursoIntegracaoExiste(api, QStringLiteral("Reclassificacao")) && hasDeboningWeighings(session, order.id)) {
            integration::TReclassificacao().Post_Reclassificacao(number, action, result, QStringLiteral("N"),
                                                                 QStringLiteral("EP"));
            // Stops before the second post, which shares the result variable and could otherwise
            // hide this failure.
            requireOk(result);
        }
        if (module::RecursoIntegracaoExiste(api, QStringLiteral("OrdemProducao")))
            integration::TOrdem_Producao().Post_Ordem_Producao(number, action, result, QStringLiteral("N"));
        return result;
    });
    if (failure != QLatin1String("OK"))
        throw integration::IntegrationError(text(webhooksFailure) + QLatin1Char('\r') + failure);
}

} // namespace pcp::schedule
