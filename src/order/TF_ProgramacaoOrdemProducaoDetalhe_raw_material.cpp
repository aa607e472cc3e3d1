// The raw-material and leftover tabs of the order detail screen: their
// buttons, a new line's defaults, deleting a line with what it owns, and the
// checks other screens ask about the order's raw material.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "raw_material_texts.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "framework/DBEdit.h"
#include "framework/data_grid.h"
#include "framework/grid_column.h"

#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

namespace pcp::order {
namespace {

using namespace raw_material_texts;

// The button is left without a caption: retranslateRawMaterial sets it, so the text can change
// with the language without building the button again.
QToolButton* rawMaterialButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The line and the allowed destinations it owns go together or not at all;
// lots, terminals and weighings refuse the deletion before it is tried.
const QString deleteRawMaterialStatement = QStringLiteral(
    "with /*PRG# 7174*/ destinos as (\n"
    "  delete from valto_pcp.ordem_producao_procedencia where id_ordem_producao = :ID::bigint\n"
    ")\n"
    "delete from valto_pcp.ordem_producao where id_ordem_producao = :ID::bigint and id_tabela_pcp = :ID_TABELA_PCP::bigint");

// Compares text, not a number: blank, "0" and " 0 " count as no SIF, while "00" or "0000" count as
// a real one.
bool zeroOrBlankSif(const QVariant& sif)
{
    return blank(sif) || sif.toString().trimmed() == QLatin1String("0");
}

} // namespace

// Sets up both tabs once: the shared line editor, the dataset hooks, the two rows of buttons and
// the pop-up menu. Raw material and leftovers live in the same dataset, Q_MateriaPrima, so one set
// of hooks serves both, and vSobra tells the insert and post hooks which tab started the work.
void TF_ProgramacaoOrdemProducaoDetalhe::createRawMaterialButtons()
{
    F_ProgramacaoOrdemProducaoDetalheMateria =
        new editors::TF_ProgramacaoOrdemProducaoDetalheMateria(*this, DS_MateriaPrima, this);
    // These hooks carry a line through its life: BeforeInsert may refuse it, AfterInsert fills its
    // defaults, BeforePost checks and completes it, and AfterPost writes it. Code that posts
    // Q_MateriaPrima directly, as atualizaMateriaPrima does, goes through the same checks.
    Q_MateriaPrima->beforeInsert = [this](db::Dataset&) { Q_MateriaPrimaBeforeInsert(); };
    Q_MateriaPrima->afterInsert = [this](db::Dataset&) { Q_MateriaPrimaAfterInsert(); };
    Q_MateriaPrima->beforePost = [this](db::Dataset&) { Q_MateriaPrimaBeforePost(); };
    Q_MateriaPrima->afterPost = [this](db::Dataset&) { Q_MateriaPrimaAfterPost(); };
    // Runs on each opening of the query, as the display format and the expanded groups are set
    // again for the rows just read.
    Q_MateriaPrima->afterOpen = [this](db::Dataset& lines) {
        lines.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0"));
        cxGridMateriaPrima->expandAll();
        cxGridSobra->expandAll();
    };

    // Leftovers share the raw material's shift cells.
    cxGridSobra->setEditableHook([this](int, const framework::GridColumn& column) {
        // In the leftover grid a cell can be edited only in a shift column and only while the
        // order's header may be edited; the other columns change through the line editor.
        return edicao.header && isShiftColumn(column.fieldName);
    });
    cxGridSobra->setCheckChangeHook([this](const framework::DatasetGridModel::CheckChange& change) {
        return shiftCellAccepted(change.fieldName, change.newValue, detail_texts::TurnoMateriaRecusado);
    });
    const auto guarded = [this](QToolButton* button, const std::function<void()>& handler) {
        // Each click runs inside runGuarded, so an exception thrown by a handler, such as the
        // EAbort of checkRawMaterialDeletion, is dealt with there and doesn't escape into Qt's
        // event loop.
        connect(button, &QToolButton::clicked, this, [handler] { module::runGuarded(handler); });
    };
    // Builds the buttons, double click and context menu of one tab. The tuple comes back as add,
    // change, delete, and the std::tie calls below must list the members in that same order.
    // Deleting takes no leftover flag because it works on the current row of the shared dataset,
    // whichever tab it was started from.
    const auto buttonsOf = [&](QWidget* page, framework::DataGrid* grid, const char* add, const char* change,
                               const char* remove, bool leftover) {
        QToolButton* adding = rawMaterialButton(add, page);
        QToolButton* changing = rawMaterialButton(change, page);
        QToolButton* deleting = rawMaterialButton(remove, page);
        guarded(adding, [this, leftover] { addRawMaterial(leftover); });
        guarded(changing, [this, leftover] { changeRawMaterial(leftover); });
        guarded(deleting, [this] { b_excluiMateriaClick(); });
        connect(grid, &framework::DataGrid::rowDoubleClicked, this, [this, changing, leftover] {
            // A double click obeys the change button's state, so a read-only order can't be opened
            // for change by this way round.
            if (changing->isEnabled())
                module::runGuarded([this, leftover] { changeRawMaterial(leftover); });
        });
        auto* row = new QHBoxLayout;
        for (QToolButton* button : {adding, changing, deleting})
            row->addWidget(button);
        row->addStretch();
        // The page must already have a QVBoxLayout: the cast gives null for another layout type.
        // Index 0 puts the buttons above the grid.
        qobject_cast<QVBoxLayout*>(page->layout())->insertLayout(0, row);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { PopupMenu2->popup(grid->mapToGlobal(at)); });
        return std::tuple{adding, changing, deleting};
    };
    std::tie(b_addMateria, b_modificaMateria, b_excluiMateria) =
        buttonsOf(TabMateriaPrima, cxGridMateriaPrima, "b_addMateria", "b_modificaMateria", "b_excluiMateria", false);
    std::tie(btnAdicionaSobra, btnAlteraSobra, btnExcluiSobra) =
        buttonsOf(TabSobra, cxGridSobra, "btnAdicionaSobra", "btnAlteraSobra", "btnExcluiSobra", true);
    guarded(B_AtualizaMateriaPrima, [this] { B_AtualizaMateriaPrimaClick(); });

    // The inner grids share the template's pop-up menu; on these tabs its entries run the line buttons.
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] {
        // The entries copy the state of the buttons on the tab in view each time the menu opens.
        // When neither grid is visible, the loop leaves the entries as they are for the menu's
        // other uses.
        for (const bool leftover : {false, true}) {
            if (!(leftover ? cxGridSobra : cxGridMateriaPrima)->isVisible())
                continue;
            Adiciona1->setEnabled((leftover ? btnAdicionaSobra : b_addMateria)->isEnabled());
            Modifica1->setEnabled((leftover ? btnAlteraSobra : b_modificaMateria)->isEnabled());
            Exclui1->setEnabled((leftover ? btnExcluiSobra : b_excluiMateria)->isEnabled());
        }
    });
    // Takes pointers to members, not the buttons themselves, so the button is looked up when the
    // entry is triggered. The visible grid decides which one is clicked; with neither visible the
    // entry does nothing here, and a disabled button is not clicked.
    const auto onLines = [this](QAction* entry, QToolButton* TF_ProgramacaoOrdemProducaoDetalhe::*rawMaterialButton,
                                QToolButton* TF_ProgramacaoOrdemProducaoDetalhe::*leftoverButton) {
        connect(entry, &QAction::triggered, this, [this, rawMaterialButton, leftoverButton] {
            QToolButton* button = cxGridSobra->isVisible()          ? this->*leftoverButton
                                  : cxGridMateriaPrima->isVisible() ? this->*rawMaterialButton
                                                                    : nullptr;
            if (button && button->isEnabled())
                button->click();
        });
    };
    onLines(Adiciona1, &TF_ProgramacaoOrdemProducaoDetalhe::b_addMateria, &TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaSobra);
    onLines(Modifica1, &TF_ProgramacaoOrdemProducaoDetalhe::b_modificaMateria,
            &TF_ProgramacaoOrdemProducaoDetalhe::btnAlteraSobra);
    onLines(Exclui1, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluiMateria, &TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiSobra);
}

void TF_ProgramacaoOrdemProducaoDetalhe::retranslateRawMaterial()
{
    const struct {
        QToolButton* button;
        const char* caption;
    } captions[] = {{b_addMateria, IncluiMateriaCaption},   {b_modificaMateria, AlteraMateriaCaption},
                    {b_excluiMateria, ExcluiMateriaCaption}, {btnAdicionaSobra, IncluiSobraCaption},
                    {btnAlteraSobra, AlteraSobraCaption},   {btnExcluiSobra, ExcluiSobraCaption}};
    for (const auto& [button, caption] : captions)
        button->setText(text(caption));
}

// The three raw-material buttons each follow their own permission, while the leftover buttons and
// the manual raw-material buttons share the permission for child rows. enableUnlessReadOnly has to
// be used for all of them so that the screen's read-only state also counts.
void TF_ProgramacaoOrdemProducaoDetalhe::enableRawMaterialButtons()
{
    enableUnlessReadOnly(b_addMateria, edicao.rawMaterialAdd);
    enableUnlessReadOnly(b_modificaMateria, edicao.rawMaterialModify);
    enableUnlessReadOnly(b_excluiMateria, edicao.rawMaterialDelete);
    for (QToolButton* child : {btnAdicionaSobra, btnAlteraSobra, btnExcluiSobra, btnAdicionaMateriaPrimaManual,
                               btnExcluiMateriaPrimaManual})
        enableUnlessReadOnly(child, edicao.children);
}

// Both grids get the same columns, with the caller's shift columns at the end. Captions are
// translated while the list is built, so a change of language needs this method to be called
// again.
void TF_ProgramacaoOrdemProducaoDetalhe::setRawMaterialGridColumns(const QList<framework::GridColumn>& shiftColumns)
{
    using framework::GridColumn;
    const auto column = [](const char* field, const char* caption, int width = 90) {
        return GridColumn(QString::fromLatin1(field), text(caption), width);
    };
    const auto box = [&](const char* field, const char* caption) {
        GridColumn created = column(field, caption, 70);
        created.editor = framework::GridEditorKind::CheckBox;
        // The two check boxes only display their value; they are changed in the line editor, where
        // the rule against setting both is applied on posting.
        created.readOnly = true;
        return created;
    };
    GridColumn process = column("PROCESSO", ProcessoColumn);
    // PROCESSO stays in the list though hidden, so the grid still knows the field.
    process.visible = false;
    QList<GridColumn> columns{process,
                              column("CODIGO_PRODUTO", CodigoColumn),
                              column("DESCRICAO_PRODUTO", DescricaoProdutoColumn, 260),
                              column("QUANTIDADE", QuantidadeColumn),
                              column("UNIDADE_MEDIDA", UndColumn, 50),
                              box("IGNORA_PESAGEM_CONFERENCIA", IgnorarPesagemColumn),
                              box("IGNORA_LEITURA_ETIQUETA", IgnorarLeituraColumn),
                              column("DESCRICAO_LOTE", DescricaoLoteColumn, 160),
                              column("DESCRICAO_PROCEDENCIA", ProcedenciaColumn, 160),
                              column("DATA_ABATE", DataAbateColumn),
                              column("PLACA", PlacaColumn),
                              column("OBSERVACAO_REDUZIDA", ObservacaoColumn, 200),
                              column("ID_RECEPCAO_PRODUTO", CodigoRecepcaoColumn),
                              column("NOME_FORNECEDOR", FornecedorColumn, 200),
                              column("PECUARISTA_GRID", PecuaristaColumn, 200)};
    columns << shiftColumns;
    cxGridMateriaPrima->setColumns(columns);
    cxGridSobra->setColumns(columns);
}

// ---- adding and changing

void TF_ProgramacaoOrdemProducaoDetalhe::addRawMaterial(bool leftover)
{
    // The order's own edits are saved before a line is added to it, and the order then returns to
    // edit.
    if (rowEditing()) {
        Grava();
        MainTable->edit();
    }
    HabilitaBotoes();
    // Must be set before the editor opens: Q_MateriaPrimaAfterInsert reads it to choose the SIF
    // and Q_MateriaPrimaBeforePost to choose the rules for leftovers.
    vSobra = leftover;
    F_ProgramacaoOrdemProducaoDetalheMateria->openForNewLine();
    // The lines are read again whatever the user did in the editor, keeping the current position.
    AtualizaMantendoPosicao(*Q_MateriaPrima);
}

// Works on the dataset's current row and does nothing when there is none. As in addRawMaterial,
// vSobra is set before the editor opens, because the post rules depend on it.
void TF_ProgramacaoOrdemProducaoDetalhe::changeRawMaterial(bool leftover)
{
    if (!Q_MateriaPrima->isActive() || Q_MateriaPrima->isEmpty())
        return;
    HabilitaBotoes();
    vSobra = leftover;
    F_ProgramacaoOrdemProducaoDetalheMateria->openForLine();
    AtualizaMantendoPosicao(*Q_MateriaPrima);
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaBeforeInsert()
{
    // An order whose OPERACAO is "C" holds a single line in this dataset: the first insert passes
    // because the dataset is empty, the second gets the message. The exception is what stops the
    // insert, since the message alone wouldn't.
    if (row("OPERACAO").toString() == QLatin1String("C") && Q_MateriaPrima->isActive() && !Q_MateriaPrima->isEmpty()) {
        module::messages().error(text(ReclassificacaoUmProduto), text(detail_texts::AtencaoTitle));
        throw EAbort();
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaAfterInsert()
{
    // The id is drawn from the sequence before the line is posted, so rows that refer to the line
    // can use it while it is still being filled in.
    setRawMaterial("ID_ORDEM_PRODUCAO", module::ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_ORDEM_PRODUCAO")));
    setRawMaterial("CODIGO_EMPRESA", row("CODIGO_EMPRESA"));
    setRawMaterial("DATA", row("DATA_PROGRAMACAO"));
    setRawMaterial("SITUACAO", QStringLiteral("P"));
    setRawMaterial("ID_TABELA_PCP", row("ID_TABELA_PCP"));
    // A new line starts with SOBRA at 0 even on the leftover tab; this is why
    // Q_MateriaPrimaBeforePost looks at vSobra as well as at the field.
    setRawMaterial("SOBRA", 0);
    setRawMaterial("IGNORA_PESAGEM_CONFERENCIA", 0);
    // Label reading is skipped by default only when ORIGEM is "T" and OPERACAO is "R" together;
    // one of them alone gives 0.
    const bool tendalReprocess =
        row("ORIGEM").toString() == QLatin1String("T") && row("OPERACAO").toString() == QLatin1String("R");
    setRawMaterial("IGNORA_LEITURA_ETIQUETA", tendalReprocess ? 1 : 0);
    orderHasItems();
    // The SIF of the current item comes first; when the items are closed or it is blank, the value
    // of the chosen production line is used.
    const QVariant itemSif = Q_ItemTabelaPCP->isActive() ? item("SIF") : QVariant();
    setRawMaterial("SIF", blank(itemSif) ? chosenLine("SIF") : itemSif);
    // A leftover still without a SIF takes the one of the order's raw-material line with the
    // lowest id. If that line has none, or there is no such line, the value found before stays.
    if (vSobra && zeroOrBlankSif(rawMaterial("SIF"))) {
        const QVariant firstLineSif = db::scratchValue(
            session(),
            QStringLiteral("select /*PRG# 7174*/ op.sif from valto_pcp.ordem_producao op"
                           " where op.id_tabela_pcp = :ID_TABELA_PCP::bigint and coalesce(op.sobra, 0) = 0"
                           " order by op.id_ordem_producao limit 1"),
            {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
        if (!firstLineSif.isNull())
            setRawMaterial("SIF", firstLineSif);
    }
    // Shifts are copied from the order as exactly 1 or 0: a null or any value other than 1 becomes
    // 0.
    for (const QString& shift : shiftColumnNames())
        Q_MateriaPrima->fieldByName(shift).setValue(MainTable->fieldByName(shift).value().toInt() == 1 ? 1 : 0);
    setRawMaterial("ID_RECEPCAO_PRODUTO", row("ID_RECEPCAO_PRODUTO"));
    setRawMaterial("NUMERO_CERTIFICADO", row("CERTIFICADO_SANITARIO"));
}

// ---- deleting

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiMateriaClick()
{
    if (!Q_MateriaPrima->isActive() || Q_MateriaPrima->isEmpty())
        return;
    if (habilitadoUE && Q_ItemTabelaPCP->isActive() && !Q_ItemTabelaPCP->isEmpty())
        module::messages().warning(text(NecessarioExcluirItens), text(ExcluirTitle));
    HabilitaBotoes();
    // One query answers both questions for the current line: column 0 says whether lots are
    // linked, column 1 whether terminals are. Both refusals come before the confirmation, so the
    // user isn't asked about a deletion that can't happen.
    const db::Result links = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/"
                       "  exists (select 1 from valto_pcp.ordem_producao_lote l where l.id_ordem_producao = :ID::bigint),"
                       "  exists (select 1 from valto_pcp.ordem_producao_terminal t where t.id_ordem_producao = :ID::bigint)"),
        {{QStringLiteral("ID"), rawMaterial("ID_ORDEM_PRODUCAO")}});
    if (links.value(0, 0).toBool()) {
        module::messages().warning(text(ExcluirLotesVinculados), text(detail_texts::AtencaoTitle));
        return;
    }
    if (links.value(0, 1).toBool()) {
        module::messages().warning(text(ExcluirTerminaisVinculados), text(detail_texts::AtencaoTitle));
        return;
    }
    if (module::messages().askYesNo(text(ExcluirRegistro), text(ConfirmacaoTitle)) != module::MessageService::Answer::Yes)
        return;
    // Throws EAbort when the line may not be deleted, so the two calls after it run only for a
    // line that passed.
    checkRawMaterialDeletion();
    deleteRawMaterial();
    AtualizaMantendoPosicao(*Q_MateriaPrima);
}

// Refuses by exception, not by a return value, so a caller can't go on by forgetting to test a
// result. A weighed line is refused in every order; a running order refuses only with the
// parameter at 1 and ORIGEM "P".
void TF_ProgramacaoOrdemProducaoDetalhe::checkRawMaterialDeletion()
{
    if (existePesagemDesossa(rawMaterial("ID_ORDEM_PRODUCAO"))) {
        module::messages().warning(text(ExcluirComPesagem), text(detail_texts::AtencaoTitle));
        throw EAbort();
    }
    // orderRunning stands last because it queries the database, and the cheaper tests before it
    // often settle the answer.
    if (currentFlag(*Q_Parametros, "LOCALIZA_MATERIA_PRIMA_DESOSSA") == 1 && row("ORIGEM").toString() == QLatin1String("P")
        && orderRunning()) {
        module::messages().error(text(OrdemAtiva), text(detail_texts::AtencaoTitle));
        throw EAbort();
    }
}

// Joins a transaction that is already open or else starts its own. In the first case commit and
// rollback are left to whoever opened it, so the deletion stands or falls with the rest of that
// work.
void TF_ProgramacaoOrdemProducaoDetalhe::deleteRawMaterial()
{
    db::Session& shared = session();
    const bool own = !shared.inTransaction();
    if (own)
        shared.startTransaction();
    try {
        shared.executeNamed(deleteRawMaterialStatement, {{QStringLiteral("ID"), rawMaterial("ID_ORDEM_PRODUCAO")},
                                                         {QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
        if (own)
            shared.commit();
    } catch (...) {
        // The second test covers a failure that has already ended the transaction, when there is
        // nothing left to roll back.
        if (own && shared.inTransaction())
            shared.rollback();
        throw;
    }
}

// ---- regenerating from the technical sheets

void TF_ProgramacaoOrdemProducaoDetalhe::B_AtualizaMateriaPrimaClick()
{
    // isHidden tells whether the panel itself was hidden, not whether its tab is out of view.
    // Together with the enabled test it keeps a direct call within what the button would allow.
    if (pnlAtualizaMateriaPrima->isHidden() || !B_AtualizaMateriaPrima->isEnabled())
        return;
    // Moving the focus away lets DBEdit6 finish its focus-out handling before the question appears
    // and the order's values are used.
    if (DBEdit6->hasFocus())
        DBEditDescricao->setFocus(Qt::OtherFocusReason);
    if (module::messages().askYesNo(text(AtualizarPergunta), QString()) != module::MessageService::Answer::Yes)
        return;
    // Any running order refuses here, whatever LOCALIZA_MATERIA_PRIMA_DESOSSA or ORIGEM say,
    // unlike in checkRawMaterialDeletion.
    if (orderRunning()) {
        module::messages().error(text(OrdemAtiva), text(detail_texts::AtencaoTitle));
        return;
    }
    // Finds the items' products that have no technical sheet. The sheet on the sale order's item
    // counts first and the product's own is the fallback, so a product is listed only when both
    // are null.
    const db::Result missing = db::scratchQuery(
        session(),
        QStringLiteral("select distinct /*PRG# 7174*/ p.codigo_produto from valto_pcp.item_tabela_pcp i"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"
                       " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint"
                       "   and coalesce((select ovi.id_ficha_tecnica from valto_ven.ordem_venda_item ovi"
                       "                   where ovi.id_ordem_venda = i.id_ordem_venda"
                       "                     and ovi.sequencial_produto = i.sequencial_produto"
                       "                   order by ovi.id_ordem_venda_item limit 1), p.id_ficha_tecnica) is null"
                       " order by p.codigo_produto"),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
    // One product without a sheet stops the whole calculation; codes 10 and 25, for example, are
    // shown as "10, 25".
    if (missing.rowCount() > 0) {
        QStringList codes;
        for (int line = 0; line < missing.rowCount(); ++line)
            codes << missing.value(line, 0).toString();
        module::messages().warning(text(SemFichaTecnica).arg(codes.join(QStringLiteral(", "))), QString());
        return;
    }
    atualizaMateriaPrima();
}

void TF_ProgramacaoOrdemProducaoDetalhe::atualizaMateriaPrima()
{
    // A line still in edit is posted first, which runs its rules and lets a refusal stop the
    // calculation. The package function works in the database and wouldn't see values held only in
    // the dataset.
    if (Q_MateriaPrima->state() != db::DatasetState::Browse && Q_MateriaPrima->isActive())
        Q_MateriaPrima->post();
    session().executeNamed(QStringLiteral("select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(:ID_TABELA_PCP::bigint)"),
                           {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
    AtualizaMantendoPosicao(*Q_MateriaPrima);
    // The order's quantity is taken after the refresh, so QTDE_TOTAL is the recalculated one. An
    // order not in edit keeps its quantity, because its row can't be written then.
    if (rowEditing())
        setRow("QUANTIDADE", rawMaterial("QTDE_TOTAL"));
}

// ---- what the order's raw material says

QVariant TF_ProgramacaoOrdemProducaoDetalhe::companyParameter(const char* field) const
{
    return currentValue(*Q_Parametros, field);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::existePesagemDesossa(const QVariant& idOrdemProducao)
{
    // Asks the database each time, so a weighing made on another station since the lines were
    // loaded also counts.
    return db::scratchValue(session(),
                            QStringLiteral("select /*PRG# 7174*/ exists (select 1 from valto_pec.pesagem_desossa"
                                           " where id_ordem_producao = :ID::bigint)"),
                            {{QStringLiteral("ID"), idOrdemProducao}})
        .toBool();
}

} // namespace pcp::order
