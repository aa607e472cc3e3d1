// Starting a copy of orders from the list: the origins and what the copy
// dialog takes from the list.

#include "TF_ProgramacaoOrdemProducao.h"

#include "copy/TF_ProgramacaoOrdemProducaoCopiar.h"

#include "framework/DBPlanner2.h"
#include "framework/planner_item.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/in_list_scratch.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTabWidget>
#include <memory>

namespace pcp::schedule {
namespace {

// Collects what the copy dialog needs and opens it. The visible tab decides the origin: the
// planner gives the last selected item, the industrialised list gives its ticked orders through a
// scratch list in the database, and elsewhere the current row is taken. Line and date settings
// always come from the current row of MainTable, and an accepted dialog reloads the list.
const char* const OpInvalida =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! \r\rSelecione uma OP Válida...");

// The scratch list of the orders a copy of several orders takes.
constexpr qint64 copiedOrdersKey = 11;

QVariant rowValue(db::Dataset& rows, int row, const char* field)
{
    return rows.valueAt(row, rows.fieldByName(QString::fromLatin1(field)).index());
}

} // namespace

void TF_ProgramacaoOrdemProducao::b_copiarClick()
{
    // Copies are new orders.
    if (NO_Insert)
        return;
    const bool planner = PageControl1->currentWidget() == TabProgramada;
    QVariant origin;
    if (planner) {
        // The digits of the first line of the last selected item; a mother
        // order is no order to copy.
        const QList<QVariant> selected = DBPlanner2->selectedKeys();
        // The selection may be empty or its key may have no item, so the pointer can be null and
        // is tested before use.
        const framework::PlannerItem* item = selected.isEmpty() ? nullptr : DBPlanner2->item(selected.last());
        const bool order = item && item->key.toString().startsWith(u'O');
        // Only keys starting with 'O' are orders. All digits of the first line are joined into the
        // number, so "OP 1.234" gives 1234.
        const QString digits = order ? item->text.section(u'\n', 0, 0).remove(QRegularExpression(QStringLiteral("\\D")))
                                     : QString();
        if (digits.isEmpty() || digits.toLongLong() == 0) {
            module::messages().error(QCoreApplication::translate("pcp::schedule::TF_ProgramacaoOrdemProducao", OpInvalida),
                                     QString());
            throw EAbort();
        }
        origin = digits.toLongLong();
    }
    // Needed on the planner tab too, because the request below reads its line and settings from
    // this table.
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;

    const auto value = [this](const char* field) { return MainTable->fieldByName(QString::fromLatin1(field)).value(); };
    copy::CopyRequest request;
    request.severalOrigins = PageControl1->currentWidget() == TabIndustrializados;
    if (request.severalOrigins) {
        // Only orders: a ticked mother row is no origin.
        QStringList ids;
        for (int row = 0; row < MainTable->recordCount(); ++row)
            if (rowValue(*MainTable, row, "SELECIONADO").toInt() == 1 && rowValue(*MainTable, row, "TABELA_MAE").toInt() == 0)
                ids << QString::number(rowValue(*MainTable, row, "ID_TABELA_PCP").toLongLong());
        // Rows left by an earlier copy under the same key would otherwise be copied along.
        module::ApagaClausulaIn(copiedOrdersKey);
        // The ids travel as one array parameter: orders 12 and 15 become "{12,15}" and unnest into
        // two rows, while an empty selection becomes "{}" and inserts none.
        module::DataModule_Library().Database1().execute(
            QStringLiteral("insert into valto.clausula_in (chave, numero) select $1, unnest($2::bigint[])"),
            {copiedOrdersKey, QStringLiteral("{%1}").arg(ids.join(u','))});
    } else if (planner) {
        request.origin = origin;
    } else if (value("TABELA_MAE").toInt() == 0) {
        // On a mother row this branch is not taken and the origin stays unset.
        request.origin = value("ID_TABELA_PCP");
    }
    request.line = value("ID_LINHA_PRODUCAO");
    request.productionDateIsScheduleDate = value("DATA_PRODUCAO_IGUAL_PROGRAM").toInt() == 1;
    // Without a company row the value stays a null variant, so the dialog can tell that none was
    // chosen.
    request.chosenLineCompany =
        Q_Empresa->isEmpty() ? QVariant() : Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    request.stockOnLine = v_estoque_on_line;
    if (Q_Parametros->isActive() && !Q_Parametros->isEmpty()) {
        request.retroactiveProductionDays =
            Q_Parametros->fieldByName(QStringLiteral("DIAS_LIMITE_PROD_RETROATIVA")).value().toInt();
        request.genericOrders = Q_Parametros->fieldByName(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")).value().toInt() == 1;
    }
    auto dialog = std::make_unique<copy::TF_ProgramacaoOrdemProducaoCopiar>(request, this);
    if (module::messages().runModal(*dialog) == QDialog::Accepted) {
        reopenMainTable();
        showStatus(module::copiesText(dialog->copiedOrders));
    }
}

} // namespace pcp::schedule
