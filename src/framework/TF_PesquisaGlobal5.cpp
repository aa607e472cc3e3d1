/*
 * Runs the single-choice lookup and hands back one value of the chosen row. The module's dialog is
 * reached through a registered pointer that this code does not own.
 */
#include "TF_PesquisaGlobal5.h"

#include "db/dataset.h"

#include <stdexcept>

namespace pcp::framework {
namespace {

TF_PesquisaGlobal5* registered = nullptr;

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : LookupDialogBase(parent, false)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField, const QVariantMap& parameters)
{
    // Closes the query on each way out, exceptions included; the returned value is built before
    // this destructor runs.
    struct CloseQuery {
        TF_PesquisaGlobal5& dialog;
        ~CloseQuery() { dialog.closeQuery(); }
    } closeQuery{*this};
    if (!run(SQL, DefaultField, DefaultOperator, Style == pgWordSearch, OrderField, parameters)
        || Q_Pesquisa->isEmpty())
        return {};
    // ResultField counts from 1 and fields from 0: 1 reads field 0.
    return Q_Pesquisa->field(ResultField - 1).value();
}

TF_PesquisaGlobal5& F_PesquisaGlobal5()
{
    if (!registered)
        throw std::logic_error("the module's lookup dialog does not exist (module not loaded)");
    return *registered;
}

void registerF_PesquisaGlobal5(TF_PesquisaGlobal5* dialog)
{
    registered = dialog;
}

} // namespace pcp::framework
