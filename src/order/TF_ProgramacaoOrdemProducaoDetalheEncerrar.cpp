/*
 * Shows an order's ending rows and lets the user add a partial ending, end the order finally,
 * reactivate it or delete a row. The work on the order itself is delegated to the detail screen,
 * while this dialog decides which action applies and asks for confirmation. Both actions end in a
 * local `Reload` object whose destructor refreshes the grid, also when the action aborts. The
 * focused row of `Q_Encerramento` is shared state: it selects what `deleteFocusedEnding` removes,
 * so the cursor must stay put between choosing a row and deleting it.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "dataset_values.h"
#include "partial_endings.h"

#include "framework/data_grid.h"
#include "framework/named_controls.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/server_clock.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"
#include "db/session.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace pcp::order {
namespace {

// The descending id puts the newest row first, which `endedByAnOpenFinalRow` relies on when it
// inspects only the first row. Any type other than 'E' is displayed as 'Finalizada'.
const QStringList endingsStatement{
    QStringLiteral("select /*PRG# 7173*/ t.*,"),
    QStringLiteral("       case t.tipo_encerramento when 'E' then 'Em Elaboração' else 'Finalizada' end situacao"),
    QStringLiteral("  from valto_pcp.tabela_pcp_encerramento t"),
    QStringLiteral(" where t.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
    QStringLiteral(" order by t.id_tabela_pcp_encerramento desc"),
};

bool confirmed(const QString& question)
{
    return module::messages().askYesNo(question, QString()) == module::MessageService::Answer::Yes;
}

} // namespace

// The detail screen is held by reference and used by each action, so it must outlive this dialog.
TF_ProgramacaoOrdemProducaoDetalheEncerrar::TF_ProgramacaoOrdemProducaoDetalheEncerrar(
    TF_ProgramacaoOrdemProducaoDetalhe& detail, QWidget* parent)
    : TF_Single_Form5(parent)
    , detail_(detail)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerrar"));
    resize(640, 420);
    db::Session& session = module::DataModule_Library().Database1();
    Q_Encerramento = framework::namedQuery(session, "Q_Encerramento", endingsStatement, this);
    btnEncerrar = addToolButton(QStringLiteral("btnEncerrar"), 1);
    connect(btnEncerrar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnEncerrarClick(); }); });
    arrangeToolBar();

    edtDataEncerramento = new QDateEdit(ClientArea);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    edtDataEncerramento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataEncerramento->setCalendarPopup(true);
    rdgTipoEncerramento = new QGroupBox(ClientArea);
    rdgTipoEncerramento->setObjectName(QStringLiteral("rdgTipoEncerramento"));
    rbFinalizado = new QRadioButton(rdgTipoEncerramento);
    rbFinalizado->setObjectName(QStringLiteral("rbFinalizado"));
    // One kind is checked from the start, and `btnEncerrarClick` tests only the other: whatever is
    // not "Em Elaboração" is handled as final.
    rbFinalizado->setChecked(true);
    rbEmElaboracao = new QRadioButton(rdgTipoEncerramento);
    rbEmElaboracao->setObjectName(QStringLiteral("rbEmElaboracao"));
    auto* kinds = new QHBoxLayout(rdgTipoEncerramento);
    kinds->addWidget(rbFinalizado);
    kinds->addWidget(rbEmElaboracao);

    auto* endings = new QGroupBox(ClientArea);
    endings->setObjectName(QStringLiteral("gbEncerramentos"));
    cxGridEncerramentos = new framework::DataGrid(endings);
    cxGridEncerramentos->setObjectName(QStringLiteral("cxGridEncerramentos"));
    cxGridEncerramentos->setDataSource(new db::DataSource(Q_Encerramento, this));
    // Refuses editing for each cell; rows change only through the two buttons.
    cxGridEncerramentos->setEditableHook([](int, const framework::GridColumn&) { return false; });
    btnExcluir = new QToolButton(endings);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    connect(btnExcluir, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnExcluirClick(); }); });
    auto* endingsLayout = new QHBoxLayout(endings);
    endingsLayout->addWidget(cxGridEncerramentos, 1);
    endingsLayout->addWidget(btnExcluir, 0, Qt::AlignTop);

    auto* layout = new QGridLayout(ClientArea);
    layout->addWidget(framework::namedLabel("LabelDataEncerramento", ClientArea), 0, 0);
    layout->addWidget(edtDataEncerramento, 0, 1);
    layout->addWidget(framework::namedLabel("LabelProducao", ClientArea), 1, 0);
    layout->addWidget(rdgTipoEncerramento, 1, 1);
    layout->addWidget(endings, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    TF_ProgramacaoOrdemProducaoDetalheEncerrar::retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::showEvent(QShowEvent* event)
{
    TF_Single_Form5::showEvent(event);
    module::runGuarded([this] {
        // Loading on show instead of in the constructor gives a reopened dialog the current rows.
        // The date starts at the server's day, so a wrong workstation clock does not affect it.
        reloadEndings();
        edtDataEncerramento->setDate(module::DataHoraServidor().date());
    });
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::reloadEndings()
{
    // Without a main table the parameter is null, and an SQL comparison with null matches no row,
    // so the list comes up empty.
    db::reopen(*Q_Encerramento, {{QStringLiteral("ID_TABELA_PCP"), detail_.MainTable
                                                                       ? currentValue(*detail_.MainTable, "ID_TABELA_PCP")
                                                                       : QVariant()}});
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnEncerrarClick()
{
    struct Reload {
        TF_ProgramacaoOrdemProducaoDetalheEncerrar& dialog;
        // Whatever the action did, the rows and the inputs show what is stored.
        ~Reload()
        {
            // This may run while an EAbort is unwinding the stack, and an exception escaping a
            // destructor would end the program, hence the guard inside it.
            module::runGuarded([this] {
                dialog.reloadEndings();
                dialog.detail_.atualizaInsumos(false);
            });
        }
    } reload{*this};
    const QDate day = edtDataEncerramento->date();
    // A partial ending has to return here: the steps below may reactivate or finally end the
    // order, which an 'E' row must not trigger.
    if (rbEmElaboracao->isChecked()) {
        if (confirmed(tr("Deseja encerrar a Ordem de Produção?")))
            detail_.inserirEncerramentoParcial(QStringLiteral("E"), day);
        return;
    }
    // "Finalizado" on an ended order reactivates it: the final row goes with
    // the ending, so the order is never left ended without one or stuck
    // behind an unclosed one.
    if (endedByAnOpenFinalRow()) {
        // `endedByAnOpenFinalRow` has left the cursor on the newest row, the final one, and that
        // is the row deleted here. The user is still asked first, and a refusal leaves the order
        // ended.
        deleteFocusedEnding();
        return;
    }
    // `encerrarReabrirOP` takes no argument here, so the chosen day travels through this field and
    // must be set before the call.
    detail_.dataEncerramentoParcial = day;
    detail_.encerrarReabrirOP();
}

bool TF_ProgramacaoOrdemProducaoDetalheEncerrar::endedByAnOpenFinalRow()
{
    // Decides on the rows as stored now, not on those fetched when the dialog was shown.
    reloadEndings();
    if (Q_Encerramento->isEmpty())
        return false;
    Q_Encerramento->first(); // the newest
    // Without a main table this line is not reached: the reload then yields no row and the method
    // has already returned.
    const qint64 id = currentValue(*detail_.MainTable, "ID_TABELA_PCP").toLongLong();
    // All three conditions must hold. A newest row of type 'F' with no DATA_FECHAMENTO on an order
    // that has an ending gives true; a newest row of type 'E' gives false, and the order's facts
    // are then not even read.
    return currentValue(*Q_Encerramento, "TIPO_ENCERRAMENTO").toString() == QLatin1String("F")
        && currentValue(*Q_Encerramento, "DATA_FECHAMENTO").isNull()
        && !readEndingFacts(module::DataModule_Library().Database1(), id).endedAt.isNull();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnExcluirClick()
{
    // With no row there is nothing focused to delete, so the click passes without a question.
    if (!Q_Encerramento->isActive() || Q_Encerramento->isEmpty())
        return;
    deleteFocusedEnding();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::deleteFocusedEnding()
{
    if (!confirmed(tr("Deseja Excluir o Encerramento?")))
        return;
    // Both values are taken before anything changes, so the steps below do not depend on where the
    // cursor stands later.
    const qint64 ending = currentValue(*Q_Encerramento, "ID_TABELA_PCP_ENCERRAMENTO").toLongLong();
    const bool final = currentValue(*Q_Encerramento, "TIPO_ENCERRAMENTO").toString() == QLatin1String("F");
    db::Session& session = module::DataModule_Library().Database1();
    // Declared after the question, so answering no keeps the rows and the focus untouched; from
    // here on a refusal or a failure refreshes the grid too.
    struct Reload {
        TF_ProgramacaoOrdemProducaoDetalheEncerrar& dialog;
        ~Reload()
        {
            module::runGuarded([this] { dialog.reloadEndings(); });
        }
    } reload{*this};
    // Asked before the transaction starts, so a refused deletion has not touched the order yet.
    if (const auto refusal = endingDeletionRefusal(session, ending)) {
        refusal->show();
        throw EAbort();
    }
    // Deleting the final row reactivates the order: both or neither.
    session.runAtomically([&] {
        // For an 'E' row the test stops at `final` and the order is left alone. For an 'F' row a
        // false result throws out of the block before the row is deleted.
        if (final && !detail_.encerrarReabrirOP())
            throw EAbort();
        deletePartialEnding(session, ending);
    });
    // A final row's deletion tells of the reactivation it made.
    if (!final)
        detail_.showStatus(module::feedbackText(module::Feedback::EndingDeleted,
                                                {currentValue(*detail_.MainTable, "ID_TABELA_PCP").toLongLong()}));
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Programação Ordem Produção - Encerramento"));
    btnEncerrar->setText(tr("&Encerrar"));
    // Labels without a member are found by the object name given in the constructor; the two
    // spellings must match, or the lookup returns null and the call on it fails.
    findChild<QLabel*>(QStringLiteral("LabelDataEncerramento"))->setText(tr("Data Encerramento"));
    findChild<QLabel*>(QStringLiteral("LabelProducao"))->setText(tr("Produção"));
    rbFinalizado->setText(tr("Finalizado"));
    rbEmElaboracao->setText(tr("Em Elaboração"));
    findChild<QGroupBox*>(QStringLiteral("gbEncerramentos"))->setTitle(tr("Encerramentos"));
    btnExcluir->setToolTip(tr("Exclui Item"));
    cxGridEncerramentos->setColumns({framework::GridColumn(QStringLiteral("DATA_ENCERRAMENTO"), tr("Data"), 120),
                                     framework::GridColumn(QStringLiteral("USUARIO_ENCERRAMENTO"), tr("Usuário"), 110),
                                     framework::GridColumn(QStringLiteral("SITUACAO"), tr("Produção"), 110),
                                     framework::GridColumn(QStringLiteral("DATA_FECHAMENTO"), tr("Data Fechamento"), 120),
                                     framework::GridColumn(QStringLiteral("USUARIO_FECHAMENTO"), tr("Usuário Fechamento"),
                                                           120)});
}

} // namespace pcp::order
