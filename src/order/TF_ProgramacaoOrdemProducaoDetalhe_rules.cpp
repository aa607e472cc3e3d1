// The show sequence and the rules that hide, arrange and enable the parts of
// the order detail screen.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "order_detail_texts.h"

#include "framework/DBCheckBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/data_grid.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/database_identity.h"
#include "module/order_state_words.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace pcp::order {
namespace {

using db::reopen;

using namespace detail_texts;

} // namespace

// ---- small accessors

QVariant TF_ProgramacaoOrdemProducaoDetalhe::row(const char* field) const
{
    // Without a main table the result is an invalid QVariant, which reads as empty text or 0, so
    // the rules below can compare values without a null check of their own.
    return MainTable ? currentValue(*MainTable, field) : QVariant();
}

// Unlike row(), this uses MainTable unchecked. Callers make sure of the table and its state first,
// through rowInserting() or rowEditing().
void TF_ProgramacaoOrdemProducaoDetalhe::setRow(const char* field, const QVariant& value)
{
    MainTable->fieldByName(QString::fromLatin1(field)).setValue(value);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::rowEditing() const
{
    // A row being inserted counts as editing too. Code that must tell the two apart asks
    // rowInserting() or compares the state itself, as HabilitaBotoes() does.
    return MainTable && (MainTable->state() == db::DatasetState::Edit || rowInserting());
}

bool TF_ProgramacaoOrdemProducaoDetalhe::rowInserting() const
{
    return MainTable && MainTable->state() == db::DatasetState::Insert;
}

bool TF_ProgramacaoOrdemProducaoDetalhe::headerWritable() const
{
    // Two conditions meet here: the order's situation must leave the header open, and the user
    // must be allowed to write this row. edicao has to be filled by VerificaSituacao() before the
    // answer means anything.
    return edicao.header && MainTable && mayWriteRow();
}

void TF_ProgramacaoOrdemProducaoDetalhe::enableUnlessReadOnly(QAbstractButton* button, bool enabled)
{
    // While SavedObjects is active the button ends up disabled whatever the rule asked for, so
    // rules can pass their plain result. A direct setEnabled(true) would get round the read-only
    // mode.
    button->setEnabled(enabled && !SavedObjects.active());
}

void TF_ProgramacaoOrdemProducaoDetalhe::enableUnlessReadOnly(QAction* item, bool enabled)
{
    item->setEnabled(enabled && !SavedObjects.active());
}

QVariant TF_ProgramacaoOrdemProducaoDetalhe::chosenLine(const char* field) const
{
    return currentValue(listLines_, field);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::tabVisible(QWidget* tab) const
{
    // The tab's own visibility, also while the whole tab area is hidden.
    return PageControl1->isTabVisible(PageControl1->indexOf(tab));
}

void TF_ProgramacaoOrdemProducaoDetalhe::setTabVisible(QWidget* tab, bool visible)
{
    PageControl1->setTabVisible(PageControl1->indexOf(tab), visible);
}

// Moves the given tabs to the front in the given order; tabs not named end up behind them. Hidden
// tabs take a position as well, so they are in the right place when a later rule shows them.
void TF_ProgramacaoOrdemProducaoDetalhe::placeTabs(std::initializer_list<QWidget*> order)
{
    int position = 0;
    for (QWidget* tab : order) {
        // Looked up anew on each pass because every move shifts the indexes. A widget that is not
        // a page is skipped without using up a position: for A, missing, B the result is A at 0
        // and B at 1.
        const int index = PageControl1->indexOf(tab);
        if (index < 0)
            continue;
        PageControl1->tabBar()->moveTab(index, position++);
    }
}

bool TF_ProgramacaoOrdemProducaoDetalhe::workflowOn() const
{
    return module::ValorConfiguracao(QStringLiteral("UTILIZA_WF_PRODUCAO")).toString() == QLatin1String("1");
}

// ---- showing

void TF_ProgramacaoOrdemProducaoDetalhe::showEvent(QShowEvent* event)
{
    TF_DetailGrid5::showEvent(event);
    // The read-only mode keeps the template from running the show sequence,
    // which would leave the previous order's tabs and rows on the screen.
    if (SavedObjects.showHandlerRemoved())
        module::runGuarded([this] { FormShow(); });
}

// Rebuilds the whole screen for the current order, and the order of the steps matters: the line
// and the settings are loaded first, then the rules decide which tabs exist, then what may be
// edited, and the final arrangement comes last because it reads the tab visibility left by the
// others. Without an active main table nothing is touched.
void TF_ProgramacaoOrdemProducaoDetalhe::FormShow()
{
    if (!MainTable || !MainTable->isActive())
        return;
    const QVariant line = row("ID_LINHA_PRODUCAO");
    // Opened ahead of the rules because the tab, input, label and cut mix rules all read their
    // flags from Q_Linha.
    reopen(*Q_Linha, {{QStringLiteral("ID_LINHA_PRODUCAO"), line}});
    ExibeOperacao();
    // The tabs start as laid out: origins the arrangement does not know keep that.
    tabAreaHidden_ = false;
    placeTabs({TabMixCorte, TabItensProduzir, TabMateriaPrima, TabEscalaAbate, tbInsumos, tbOutrosInsumosConjunto,
               tbFechamento, tb_BeneficiamentoEx, TabSobra});
    // Brings back tabs that the previous order's rules had hidden; the rules further down then
    // hide what does not apply to this one.
    for (int index = 0; index < PageControl1->count(); ++index)
        PageControl1->setTabVisible(index, true);

    // Needed before HabilitaTabMateriaPrima(), applyTabAreaForProcessType() and
    // showRawMaterialProductColumns(), which all branch on this version.
    v_versao_controle_estoque = module::ValorConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    alterou_Item = 0;
    vFormaEntradaPadrao = row("FORMA_ENTRADA_PADRAO").toString();
    forgetLastWeighing();
    habilitadoUE = db::scratchValue(session(),
                                    QStringLiteral("select /*PRG# 7174*/ habilitado_ue from valto_pec.parametros"
                                                   " where codigo_empresa = :CODIGO_EMPRESA::bigint"),
                                    {{QStringLiteral("CODIGO_EMPRESA"), chosenLine("CODIGO_EMPRESA")}})
                       .toInt()
                   == 1;
    sender_insert.clear();
    vid_linha_producao = 0;
    if (rowInserting())
        situacao_anterior = row("SITUACAO").toString();

    DBEdit6Exit();

    const QVariant company = module::EmpresaAtual();
    // Has to be open before reopenChildQueries(), which reads FILTRAR_ORDEM_VENDA_LINHA from it to
    // choose the company parameter of the item query.
    reopen(*Q_Parametros, {{QStringLiteral("CODIGO_EMPRESA"), company}});
    reopen(*Q_ParametroMateriais, {{QStringLiteral("CODIGO_EMPRESA"), company}});
    reopenChildQueries();
    reopen(*Q_Retorno, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                        {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}});
    reopen(*Q_Remessa, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                        {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}});
    for (db::Dataset* list : {Q_TipoRetorno, Q_TipoCusto, Q_TurnoProducao})
        reopen(*list, {});

    HabilitaTabMateriaPrima();
    // Runs after HabilitaTabMateriaPrima() because it may hide the raw material tab that the other
    // rule has just shown. In the reverse order both tabs could appear.
    HabilitaTabEscala();

    const QString situation = row("SITUACAO").toString();
    if (situation == QLatin1String("A") || situation == QLatin1String("P") || situation == QLatin1String("C")) {
        // An order in P gets the reactivate caption on the pause button, one in C gets it on the
        // two end buttons, and one in A gets it on neither. setTwoWayCaptions() turns the flags
        // into texts further down.
        pauseReactivates_ = situation == QLatin1String("P");
        endReactivates_ = situation == QLatin1String("C");
    }
    HabilitaBotoes();

    const bool inserting = rowInserting();
    // An existing order whose family is still blank may have it filled in; once a family is
    // stored, only a new order can choose one.
    const bool familyOpen = inserting || blank(row("CODIGO_FAMILIA"));
    DBEditFamilia->setEnabled(familyOpen);
    enableUnlessReadOnly(btnFamilia, familyOpen);
    cxDBRadioGroup1->setEnabled(inserting);
    DBEditProgramacao->setEnabled(inserting);

    // Must come before VerificaReprocesso(): this call assigns edicao afresh, so it would wipe out
    // the reprocess adjustments if it ran second.
    VerificaSituacao();
    distribuiProducaoOrdemVenda = 0;
    VerificaReprocesso();
    // Hidden by default here; applyTabAreaForProcessType() shows it again for process type B.
    setTabVisible(tb_BeneficiamentoEx, false);

    applyTabAreaForProcessType();

    DBEdit6->setEnabled(false);
    b_linha->setEnabled(false);

    reopen(*Q_EspecieEmbalagem, {});
    ExibeAbasInsumos();
    // Set before it is asked about, so no earlier order's line decides.
    const bool closingChoice = chosenLine("PERMITE_FECHAR_OP_ELABORACAO").toInt() == 1;
    pnlEncerramentoInsumos->setVisible(closingChoice);
    pnlEncerramentoInsumosConjunta->setVisible(closingChoice);
    if (closingChoice)
        reopenClosingChoices();
    // The 0 matches the key that reopenClosingChoices() puts into both closing combo boxes, so the
    // list and the choice agree on opening.
    reopen(*Q_Insumos, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                        {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), 0}});
    showInputGrids();
    ExibeLoteAbateEtiqueta();
    // Opening on the closing tab shows this order's closing, not the last one's.
    if (PageControl1->currentWidget() == tbFechamento)
        AtualizaFechamento();

    showRawMaterialProductColumns();

    // This button appears only when the whole tab area is hidden. It has the same caption and the
    // same enabling rule as b_EncerrarFechamento.
    b_encerrarOpTendal->setVisible(tabAreaHidden_);

    // VerificaSituacao() arranges the tabs only when the header is editable, and it ran before the
    // input tabs were decided. This call covers every order and works with the settled visibility.
    OrganizaAbas();
    ExibeTurnoProducao();
    AjustaQntdTurnos();
    paintSituationLabel();
    cxDBRadioGroup1Exit();
    // Set before setTwoWayCaptions(), which reads it; any LIBERADO above 0 makes the release
    // button offer the undo.
    releaseUndoes_ = row("LIBERADO").toInt() > 0;
    setTwoWayCaptions();
    B_Fechar->setVisible(static_cast<bool>(fechaReabreOrdem));
    arrangeToolBar();
    ExibeRecepcaoProdutos();

    showTracedColumns();

    reopen(*Q_MixCorte, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
    reopen(*Q_Status, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::showRawMaterialProductColumns()
{
    if (!tabVisible(TabMateriaPrima))
        return;
    // The product columns are hidden in just one case: version 1 with the parameter not set to 1.
    // With version 2 they show whatever the parameter says.
    const bool productShown =
        v_versao_controle_estoque != 1 || currentFlag(*Q_Parametros, "EXIGE_PRODUTO_MATERIA_PRIMA_OP") == 1;
    cxGridMateriaPrima->setColumnVisible(QStringLiteral("CODIGO_PRODUTO"), productShown);
    cxGridMateriaPrima->setColumnVisible(QStringLiteral("DESCRICAO_PRODUTO"), productShown);
}

// Depends on ExibeAbasInsumos() having chosen the input tab, since the column is shown only in the
// grid whose tab is visible.
void TF_ProgramacaoOrdemProducaoDetalhe::showTracedColumns()
{
    const bool traced = currentFlag(*Q_ParametroMateriais, "UTILIZA_NORMATIVA_BRC") == 1;
    cxGridInsumos->setColumnVisible(QStringLiteral("RASTREADO"), tabVisible(tbInsumos) && traced);
    cxGridInsumosConjunto->setColumnVisible(QStringLiteral("RASTREADO"), tabVisible(tbOutrosInsumosConjunto) && traced);
}

void TF_ProgramacaoOrdemProducaoDetalhe::reopenChildQueries()
{
    // SOBRA is 1 when the leftovers tab is in front and 0 otherwise, so one query serves two tabs.
    // onTabChanged() reopens it when the value no longer fits.
    reopen(*Q_MateriaPrima, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                             {QStringLiteral("ID_LINHA_PRODUCAO"), row("ID_LINHA_PRODUCAO")},
                             {QStringLiteral("SOBRA"), PageControl1->currentWidget() == TabSobra ? 1 : 0}});
    reopen(*Q_ItemTabelaPCP, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                              {QStringLiteral("ID_LINHA_PRODUCAO"), row("ID_LINHA_PRODUCAO")},
                              {QStringLiteral("TIPO_ORDEM"), row("TIPO")},
                              // The plant may hide the items of other companies' sales orders.
                              {QStringLiteral("CODIGO_EMPRESA"),
                               currentFlag(*Q_Parametros, "FILTRAR_ORDEM_VENDA_LINHA") == 1 ? row("CODIGO_EMPRESA")
                                                                                             : QVariant(0)}});
    if (!gbMateriaPrimaManual->isHidden())
        reopen(*Q_MateriaPrimaManual, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
}

// Type T with version 1 hides the entire tab area, while T with version 2 keeps it. Type B
// replaces the raw material tab with the external processing tab, brings that to the front and
// locks the operation choice.
void TF_ProgramacaoOrdemProducaoDetalhe::applyTabAreaForProcessType()
{
    const QString type = currentValue(*Q_Linha, "TIPO_PROCESSO").toString();
    tabAreaHidden_ = false;
    setTabVisible(tbFechamento, true);
    DBEditPrioridade->setVisible(type != QLatin1String("T"));
    // The label is found by its object name and used at once, so the name in the form must stay as
    // written here.
    findChild<QLabel*>(QStringLiteral("LabelPrioridade"))->setVisible(type != QLatin1String("T"));
    if (type == QLatin1String("T") && v_versao_controle_estoque == 1)
        tabAreaHidden_ = true;
    PageControl1->setVisible(!tabAreaHidden_);
    if (type == QLatin1String("B")) {
        cxDBRadioGroup1->setEnabled(false);
        setTabVisible(TabMateriaPrima, false);
        setTabVisible(tb_BeneficiamentoEx, true);
        PageControl1->setCurrentWidget(tb_BeneficiamentoEx);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::reopenClosingChoices()
{
    reopen(*Q_TabelaPcpEncerramento, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
    // Both combo boxes go back to 0, so a closing picked earlier does not stay selected after the
    // list is reloaded.
    for (framework::DBLookupComboBox* choice : {cmbSituacaoParcial, cmbEncerramentoProdConjunta})
        choice->setKeyValue(0);
}

// ---- the rules

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeOperacao()
{
    // Collects the operations the chosen line offers, always in the order P, R, C, and gives a new
    // order the first one. With only the reprocess and reclassification flags on, the list is R, C
    // and the new order starts as R.
    offeredOperations_.clear();
    const struct {
        const char* flag;
        const char* code;
    } operations[] = {{"OPERACAO_PRODUCAO", "P"}, {"OPERACAO_REPROCESSO", "R"}, {"OPERACAO_RECLASSIFICACAO", "C"}};
    for (const auto& [flagName, code] : operations)
        if (chosenLine(flagName).toInt() == 1)
            offeredOperations_ << QString::fromLatin1(code);
    cxDBRadioGroup1->setValues(offeredOperations_);
    setOperationCaptions();
    if (rowInserting() && !offeredOperations_.isEmpty())
        setRow("OPERACAO", offeredOperations_.first());
}

void TF_ProgramacaoOrdemProducaoDetalhe::setOperationCaptions()
{
    // Every code listed in ExibeOperacao() needs an entry here, as a missing one yields a null
    // text pointer. Items are built in the order of offeredOperations_ so that each caption lines
    // up with the value set there.
    const QHash<QString, const char*> captions = {{QStringLiteral("P"), ProducaoItem},
                                                  {QStringLiteral("R"), ReprocessoItem},
                                                  {QStringLiteral("C"), ReclassificacaoItem}};
    QStringList items;
    for (const QString& code : offeredOperations_)
        items << text(captions.value(code));
    cxDBRadioGroup1->setItems(items);
}

void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaBotoes()
{
    // The second argument is true only for an existing row being edited; rowEditing() would not do
    // here because it also accepts an insert.
    const PauseAndEnd buttons =
        pauseAndEndButtons(row("SITUACAO").toString(), MainTable && MainTable->state() == db::DatasetState::Edit);
    enableUnlessReadOnly(B_Pausar, buttons.pause);
    enableUnlessReadOnly(b_EncerrarFechamento, buttons.end);
    enableUnlessReadOnly(b_encerrarOpTendal, buttons.end);
}

// Derives the editing rights from the situation and the release flag, then applies them. It
// replaces edicao completely, so adjustments made by other rules have to follow it.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaSituacao()
{
    edicao = situationEditing(row("SITUACAO").toString(), row("LIBERADO").toInt());
    // Comes before applyEditing() because OrganizaAbas() can change edicao through the cut mix
    // rule, and the controls should reflect that.
    if (edicao.header)
        OrganizaAbas();
    applyEditing();
    // This step only switches buttons off. A later call to HabilitaBotoes() could switch them on
    // again, which is why FormShow() calls that one first.
    if (edicao.pauseAndEndOff)
        for (QToolButton* button : {B_Pausar, b_EncerrarFechamento, b_encerrarOpTendal})
            button->setEnabled(false);
}

void TF_ProgramacaoOrdemProducaoDetalhe::VerificaReprocesso()
{
    // Adjusts the rights already in edicao instead of building new ones, so VerificaSituacao()
    // must have run for this order.
    applyReprocessRule(edicao, row("OPERACAO").toString(), row("SITUACAO").toString(), workflowOn());
    applyEditing();
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyEditing()
{
    // Without the right the row needs, the user sees the header but cannot change it.
    const bool header = headerWritable();
    Panel1->setEnabled(header);
    pnlRecepcaoProdutos->setEnabled(header);
    // slaughterLotChoice_ is decided by ExibeLoteAbateEtiqueta(), which sets this panel itself as
    // well, because in FormShow() it runs after the editing rules.
    pnlLoteAbateEtiqueta->setEnabled(header && slaughterLotChoice_);
    enableUnlessReadOnly(B_Grava, edicao.header);
    enableUnlessReadOnly(Grava1, edicao.header);
    // A new order needs both an open header and the absence of NO_Insert; saving depends on the
    // header alone.
    enableUnlessReadOnly(B_Novo, edicao.header && !NO_Insert);
    enableUnlessReadOnly(Novo1, edicao.header && !NO_Insert);
    for (framework::DBCheckBox* box : {chkTurno1, chkTurno2, chkTurno3, chkTurno4})
        box->setEnabled(header);
    DBMemoJustificativa->setVisible(edicao.justificationVisible);
    findChild<QLabel*>(QStringLiteral("LabelJustificativa"))->setVisible(edicao.justificationVisible);
    DBMemoJustificativa->setEnabled(edicao.justificationEnabled);
    enableUnlessReadOnly(b_addItem, edicao.itemAdd);
    enableUnlessReadOnly(b_excluiItem, edicao.itemDelete);
    enableUnlessReadOnly(btnAlterarTara, edicao.itemTare);
    enableUnlessReadOnly(B_AtualizaMateriaPrima, edicao.children);
    enableRawMaterialButtons();
    // The consumption is booked on ended (so released) orders: the editing rule leaves it alone.
    enableUnlessReadOnly(SpeedButton2, true);
    enableUnlessReadOnly(b_imprime_etiqueta, edicao.labelPrint);
    enableUnlessReadOnly(SpeedButton4, edicao.children);
    enableUnlessReadOnly(SpeedButton6, edicao.children);
    enableInputButtons();
    enableExternalProcessing();
}

void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabMateriaPrima()
{
    const QString type = currentValue(*Q_Linha, "TIPO_PROCESSO").toString();
    // Type T with version 2 counts as weighed regardless of the order; in all other cases PESAGEM
    // decides. With PESAGEM 0, T under version 2 still shows the tab, while T under version 1
    // hides it.
    const bool weighed = type != QLatin1String("T") || v_versao_controle_estoque != 2
                             ? row("PESAGEM").toInt() == 1
                             : true;
    // External processing takes the raw material's place for good.
    setTabVisible(TabMateriaPrima, weighed && type != QLatin1String("B"));
    gbMateriaPrimaManual->setVisible(v_versao_controle_estoque == 2 && vFormaEntradaPadrao == QLatin1String("M"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabEscala()
{
    // The schedule applies only to process type M together with operation P, both read from the
    // order row, and it takes the place of the raw material tab.
    const bool schedule = row("TIPO_PROCESSO").toString() == QLatin1String("M")
                          && row("OPERACAO").toString() == QLatin1String("P");
    setTabVisible(TabEscalaAbate, schedule);
    if (schedule)
        setTabVisible(TabMateriaPrima, false);
    // Without a programmed date there is nothing to look up, so the query is closed and no rows of
    // an earlier order remain in the grid.
    if (schedule && !row("DATA_PROGRAMACAO").isNull())
        reopen(*Q_EscalaAbate, {{QStringLiteral("DATA_ABATE"), row("DATA_PROGRAMACAO")},
                                {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA_LINHA")},
                                {QStringLiteral("ID_FAMILIA"), row("ID_FAMILIA")}});
    else
        Q_EscalaAbate->close();
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeAbasInsumos()
{
    // At most one of the two input tabs is shown: joint production picks tbOutrosInsumosConjunto,
    // otherwise tbInsumos, and a line that does not control inputs shows neither. OrganizaAbas()
    // builds on this.
    const bool controlled = currentFlag(*Q_Linha, "CONTROLAR_INSUMO") == 1;
    const bool joint = currentFlag(*Q_Linha, "PRODUCAO_CONJUNTA") == 1;
    setTabVisible(tbInsumos, controlled && !joint);
    setTabVisible(tbOutrosInsumosConjunto, controlled && joint);
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeLoteAbateEtiqueta()
{
    // What the line forces holds for every order that may still change; only
    // its optional default is for new orders alone.
    const auto store = [this](int value) {
        // Writes only while the row is being edited, the header is open and the value differs. An
        // empty field reads as 0, so store(0) leaves it empty.
        if (rowEditing() && headerWritable() && row("LOTE_ABATE_ETIQUETA").toInt() != value)
            setRow("LOTE_ABATE_ETIQUETA", value);
    };
    slaughterLotChoice_ = false;
    const int onLabels = currentFlag(*Q_Linha, "LOTE_ABATE_ETIQUETA");
    pnlLoteAbateEtiqueta->setVisible(onLabels != 0 && tabVisible(TabMateriaPrima));
    // isHidden() reports what was just set on the panel itself; isVisible() would also be false
    // while a parent is not on screen.
    if (pnlLoteAbateEtiqueta->isHidden()) {
        // Three outcomes follow. A hidden panel forces 0. Line flags 1 and 1 leave the choice to
        // the order, with the line's default written only on insert. Any other combination, such
        // as 1 and 0, forces 1 and keeps the panel locked.
        store(0);
    } else if (onLabels == 1 && currentFlag(*Q_Linha, "LOTE_ABATE_ETIQUETA_OP") == 1) {
        if (rowInserting())
            store(currentFlag(*Q_Linha, "LOTE_ABATE_ETIQUETA_OP_DEFAULT") == 1 ? 1 : 0);
        // The choice stays open only while the order has no row in lote_entrada; a single entry
        // makes the count 1 and locks it.
        slaughterLotChoice_ = db::scratchValue(session(),
                                               QStringLiteral("select /*PRG# 7174*/ count(*) from valto_pcp.lote_entrada"
                                                              " where id_tabela_pcp = :ID_TABELA_PCP::bigint"),
                                               {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}})
                                  .toInt()
                              == 0;
    } else {
        store(1);
    }
    pnlLoteAbateEtiqueta->setEnabled(headerWritable() && slaughterLotChoice_);
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeTurnoProducao()
{
    pnlTurnoProducao->setVisible(chosenLine("UTILIZA_TURNO_PRODUCAO").toInt() == 1);
}

// Hides all four shifts first and then shows those that exist, so nothing remains from the
// previous line. Q_TurnoProducao must already be open.
void TF_ProgramacaoOrdemProducaoDetalhe::AjustaQntdTurnos()
{
    framework::DBCheckBox* boxes[] = {chkTurno1, chkTurno2, chkTurno3, chkTurno4};
    for (int shift = 0; shift < 4; ++shift) {
        boxes[shift]->hide();
        cxGridItens->setColumnVisible(QStringLiteral("TURNO%1").arg(shift + 1), false);
    }
    const bool shifts = chosenLine("UTILIZA_TURNO_PRODUCAO").toInt() == 1;
    cxGridItens->setBandVisible(text(TurnoCaption), shifts);
    if (!shifts)
        return;
    for (int id = 1; id <= 4; ++id) {
        // Shift ids are tied to fixed positions: id 3 shows boxes[2] and column TURNO3. An id
        // missing from the table stays hidden, and ids above 4 have no control here.
        if (!Q_TurnoProducao->locate({QStringLiteral("ID_TURNO_PRODUCAO")}, {id}))
            continue;
        boxes[id - 1]->show();
        cxGridItens->setColumnVisible(QStringLiteral("TURNO%1").arg(id), true);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeRecepcaoProdutos()
{
    pnlRecepcaoProdutos->setVisible(currentFlag(*Q_Parametros, "CERTIFICADO_RECEPCAO_ETIQUETA") == 1);
}

// Orders the tabs by origin and picks the one to open on. An origin that matches no branch leaves
// the order as it is and selects nothing, unless the cut mix applies.
void TF_ProgramacaoOrdemProducaoDetalhe::OrganizaAbas()
{
    const QString origin = row("ORIGEM").toString();
    const QString operation = row("OPERACAO").toString();
    // When neither input tab is visible this falls back to tbInsumos, which is then merely
    // positioned and stays hidden.
    QWidget* inputs = !tabVisible(tbInsumos) && tabVisible(tbOutrosInsumosConjunto) ? tbOutrosInsumosConjunto : tbInsumos;
    QWidget* current = nullptr;
    // Tested before the later branch that accepts any M; swapped round, an M order with operation
    // P would never open on its schedule.
    if (origin == QLatin1String("M") && operation == QLatin1String("P")) {
        placeTabs({TabEscalaAbate, TabSobra, TabItensProduzir, inputs, tbFechamento});
        setTabVisible(TabSobra, true);
        current = TabEscalaAbate;
    } else if (origin == QLatin1String("T")) {
        placeTabs({TabMateriaPrima, TabItensProduzir, inputs, tbFechamento});
        setTabVisible(TabSobra, false);
        current = TabMateriaPrima;
    } else if (origin == QLatin1String("P") || origin == QLatin1String("M")) {
        placeTabs({TabMateriaPrima, TabSobra, TabItensProduzir, inputs, tbFechamento});
        setTabVisible(TabSobra, true);
        current = TabMateriaPrima;
    } else if (origin == QLatin1String("I")) {
        placeTabs({TabItensProduzir, TabSobra, TabMateriaPrima, inputs, tbFechamento});
        setTabVisible(TabSobra, true);
        current = TabItensProduzir;
    } else if (origin == QLatin1String("B")) {
        placeTabs({TabItensProduzir, TabSobra, tb_BeneficiamentoEx, inputs, tbFechamento});
        setTabVisible(TabSobra, true);
        current = TabItensProduzir;
    }
    setTabVisible(TabMixCorte, false);
    // Overrides the arrangement chosen by origin: the mix tab goes first, leftovers are hidden
    // again even if a branch above showed them, and edicao is adjusted.
    if (currentFlag(*Q_Linha, "UTILIZA_MIX_CORTE") == 1) {
        setTabVisible(TabMixCorte, true);
        placeTabs({TabMixCorte, TabMateriaPrima, TabItensProduzir, inputs, tbFechamento});
        setTabVisible(TabSobra, false);
        current = TabMixCorte;
        applyCutMixRule(edicao);
    }
    // A tab hidden by another rule is not brought to the front. An order of origin T whose raw
    // material tab is hidden simply keeps the current page.
    if (current && PageControl1->isTabVisible(PageControl1->indexOf(current)))
        PageControl1->setCurrentWidget(current);
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyLineFlags()
{
    const bool steps = currentFlag(*Q_Linha, "POSSUI_ETAPAS_PRODUCAO") == 1;
    for (framework::DataGrid* grouped : {cxGridFechamentoAutomatico, cxGridFechamentoManual, cxGridItens,
                                         cxGridMateriaPrimaManual, cxGridMateriaPrima, cxGridSobra}) {
        // The empty list removes grouping left from a line with production steps. Groups are
        // expanded so that the rows are in view straight away.
        grouped->setGroupColumns(steps ? QStringList{QStringLiteral("PROCESSO")} : QStringList());
        if (steps)
            grouped->expandAll();
    }
    cxGridMateriaPrima->setColumnVisible(QStringLiteral("UNIDADE_MEDIDA"),
                                         currentFlag(*Q_Linha, "UTILIZA_UN_MEDIDA_INSUMO_CONS") == 1);
    pnlAtualizaMateriaPrima->setVisible(currentFlag(*Q_Linha, "GERA_MATERIA_PRIMA_PRODUTO") == 1);
}

void TF_ProgramacaoOrdemProducaoDetalhe::paintSituationLabel()
{
    if (!MainTable || !MainTable->isActive())
        return;
    // The stored word decides the colours, while the text shown comes from orderStateText(), so
    // the comparisons below must keep the database spelling.
    const QString situation = row("SITUACAO_TABELA_PCP").toString();
    lblSituacao->setText(module::orderStateText(situation));
    // Starts from the form's own palette, so a situation not listed below gets the normal colours
    // and not those of the last order.
    QPalette colours = palette();
    if (situation == QLatin1String("Programada") || situation == QLatin1String("Desativada")) {
        colours.setColor(QPalette::Window, Qt::gray);
        colours.setColor(QPalette::WindowText, Qt::white);
    } else if (situation == QLatin1String("Ativa")) {
        colours.setColor(QPalette::Window, Qt::yellow);
        colours.setColor(QPalette::WindowText, Qt::black);
    } else if (situation == QLatin1String("Encerrada") || situation == QLatin1String("Fechada")) {
        colours.setColor(QPalette::Window, QColor(0, 128, 0));
        colours.setColor(QPalette::WindowText, Qt::white);
    }
    lblSituacao->setPalette(colours);
}

// Only translates the flags into captions and decides nothing itself, so whoever changes
// pauseReactivates_, endReactivates_, releaseUndoes_ or modoFechar has to call it afterwards.
void TF_ProgramacaoOrdemProducaoDetalhe::setTwoWayCaptions()
{
    B_Pausar->setText(text(pauseReactivates_ ? ReativarCaption : PausarCaption));
    b_EncerrarFechamento->setText(text(endReactivates_ ? ReativarCaption : EncerrarProducaoCaption));
    b_encerrarOpTendal->setText(b_EncerrarFechamento->text());
    B_LiberarProgramacao->setText(text(releaseUndoes_ ? DesfazerLiberacaoCaption : LiberarOpCaption));
    B_LiberarProgramacao->setToolTip(text(releaseUndoes_ ? DesfazerLiberacaoHint : LiberarOpHint));
    B_Fechar->setText(closingCaption(modoFechar));
}

void TF_ProgramacaoOrdemProducaoDetalhe::onTabChanged()
{
    if (!MainTable || !MainTable->isActive() || !isVisible())
        return;
    QWidget* current = PageControl1->currentWidget();
    const int leftovers = current == TabSobra ? 1 : 0;
    // Reloads only when the open query holds the other kind of rows. Going from items to closing
    // keeps SOBRA at 0 and costs no query; going to the leftovers tab changes it to 1 and reopens.
    if (!Q_MateriaPrima->isActive() || Q_MateriaPrima->param(QStringLiteral("SOBRA")).toInt() != leftovers)
        reopen(*Q_MateriaPrima, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                                 {QStringLiteral("ID_LINHA_PRODUCAO"), row("ID_LINHA_PRODUCAO")},
                                 {QStringLiteral("SOBRA"), leftovers}});
    // The panels are hidden unless the line permits the closing choice, so for other lines
    // entering an input tab does nothing more. Where it is permitted, each entry resets the choice
    // to 0.
    if ((current == tbInsumos && !pnlEncerramentoInsumos->isHidden())
        || (current == tbOutrosInsumosConjunto && !pnlEncerramentoInsumosConjunta->isHidden())) {
        reopenClosingChoices();
        (current == tbInsumos ? cxGridInsumos : cxGridInsumosConjunto)->expandAll();
    }
}

} // namespace pcp::order
