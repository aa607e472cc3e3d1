/*
 * Extends the lookup dialog with multiple selection and a button that selects all rows. Open runs
 * the dialog, then reads one column of each selected row from the query while it is still open.
 */
#include "TF_PesquisaMultiplaSelecao5.h"

#include "data_grid.h"
#include "grid_selection.h"

#include "db/dataset.h"
#include "module/handler_guard.h"

#include <QToolButton>

namespace pcp::framework {

TF_PesquisaMultiplaSelecao5::TF_PesquisaMultiplaSelecao5(QWidget* parent)
    : LookupDialogBase(parent, true)
{
    setObjectName(QStringLiteral("F_PesquisaMultiplaSelecao5"));
    B_SelecionarTudo = addToolButton(QStringLiteral("B_SelecionarTudo"), 4);
    connect(B_SelecionarTudo, &QToolButton::clicked, this,
            [this] { module::runGuarded([this] { B_SelecionarTudoClick(); }); });
    // Qualified because virtual dispatch in a constructor stops at this class anyway; the button
    // must exist by now.
    TF_PesquisaMultiplaSelecao5::retranslate();
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& SQL, int ResultField, int DefaultField,
                                                             int DefaultOperator, pgStyleMultiplaSelecao Style,
                                                             const QString& OrderField, const QVariantMap& parameters)
{
    // Destroyed on return or exception, after the values have been collected, so the rows stay
    // readable until then.
    struct CloseQuery {
        TF_PesquisaMultiplaSelecao5& dialog;
        ~CloseQuery() { dialog.closeQuery(); }
    } closeQuery{*this};
    // Cancelling gives nullopt, which callers can tell from the empty list of an OK without
    // selection.
    if (!run(SQL, DefaultField, DefaultOperator, Style == pgWordSearchMultiplaSelecao, OrderField, parameters))
        return std::nullopt;
    QStringList values;
    // ResultField counts from 1, valueAt from 0: 3 reads column 2.
    for (int row : Grid_Pesquisa->selection().rows())
        values << Q_Pesquisa->valueAt(row, ResultField - 1).toString();
    return values;
}

void TF_PesquisaMultiplaSelecao5::B_SelecionarTudoClick()
{
    Grid_Pesquisa->selection().selectAll();
}

void TF_PesquisaMultiplaSelecao5::retranslate()
{
    LookupDialogBase::retranslate();
    B_SelecionarTudo->setText(tr("Selecionar &Tudo"));
}

} // namespace pcp::framework
