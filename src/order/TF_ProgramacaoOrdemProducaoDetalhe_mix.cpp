/*
 * Lets the user add and remove mix rows of an order and stores each change at once. Adding runs a
 * modal dialog, after which Q_MixCorte is reopened for the current ID_TABELA_PCP; removing deletes
 * the dataset's current row. The dataset's afterPost and afterDelete hooks both lead to
 * storeMixChange, which writes the rows and runs the package function in one transaction.
 * createMixButtons has to run before retranslateMixButtons, which writes to the buttons it
 * creates.
 */
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "mix_corte_texts.h"
#include "order_detail_texts.h"

#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"

#include "db/dataset.h"
#include "db/session.h"

#include <QBoxLayout>
#include <QToolButton>

namespace pcp::order {

void TF_ProgramacaoOrdemProducaoDetalhe::createMixButtons()
{
    const auto button = [this](const char* name, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        auto* created = new QToolButton(TabMixCorte);
        created->setObjectName(QString::fromLatin1(name));
        created->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(created, &QToolButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
        return created;
    };
    SpeedButton4 = button("SpeedButton4", &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton4Click);
    SpeedButton6 = button("SpeedButton6", &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton6Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton4);
    buttons->addWidget(SpeedButton6);
    buttons->addStretch();
    static_cast<QBoxLayout*>(TabMixCorte->layout())->insertLayout(0, buttons);

    Q_MixCorte->setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP_MIX")});
    Q_MixCorte->onNewRecord = [this](db::Dataset& mixes) {
        mixes.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP_MIX"))
            .setValue(module::ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_ITEM_TABELA_PCP_MIX")));
        mixes.fieldByName(QStringLiteral("ID_TABELA_PCP")).setValue(row("ID_TABELA_PCP"));
    };
    Q_MixCorte->afterPost = [this](db::Dataset&) { storeMixChange(); };
    Q_MixCorte->afterDelete = [this](db::Dataset&) { storeMixChange(); };
}

void TF_ProgramacaoOrdemProducaoDetalhe::retranslateMixButtons()
{
    SpeedButton4->setText(detail_texts::text(mix_texts::IncluiMixCaption));
    SpeedButton6->setText(detail_texts::text(mix_texts::ExcluiMixCaption));
}

void TF_ProgramacaoOrdemProducaoDetalhe::storeMixChange()
{
    // The mix rows and what the database makes of them are stored together
    // or not at all.
    try {
        session().runAtomically([this] {
            Q_MixCorte->applyUpdates();
            session().execute(QStringLiteral("select /*PRG# 7174*/ pkg_tabela_pcp.atualizar_produtos_mix($1)"),
                              {row("ID_TABELA_PCP")});
        });
    } catch (...) {
        // A failed change is dropped from the dataset as well, so it can't go out with the next
        // one; the exception still reaches the caller.
        Q_MixCorte->cancelUpdates();
        throw;
    }
    // Reached only when the transaction has succeeded, so until then the catch above still has
    // pending changes to cancel.
    Q_MixCorte->commitUpdates();
    reopenChildQueries();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton4Click()
{
    // An order being inserted or edited is saved before the dialog opens, then put back in edit so
    // the user can go on.
    if (rowEditing() || rowInserting()) {
        Grava();
        MainTable->edit();
    }
    TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte dialog(*this, this);
    module::messages().runModal(dialog);
    // The parameter is set while the query is closed, and reopening it brings in rows the dialog
    // stored.
    Q_MixCorte->close();
    Q_MixCorte->setParam(QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP"));
    Q_MixCorte->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton6Click()
{
    if (Q_MixCorte->isActive() && !Q_MixCorte->isEmpty())
        Q_MixCorte->deleteRecord();
}

} // namespace pcp::order
