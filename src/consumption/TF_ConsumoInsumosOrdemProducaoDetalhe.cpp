/*
 * Shows the inputs consumed by one ended order, lets the user correct real consumption, warehouse
 * and cost object, and finishes or reopens the order's consumption. The header fields and many
 * checks read the current row of the search form, so that row must stay on the same order while
 * this screen is open. An edited cell passes its validator, then a post runs Q_InsumosBeforePost
 * and Q_InsumosAfterPost, which writes the change to the database at once. The flag finished_
 * decides whether cells can be edited and what the single button does, and is changed through
 * setMode. The caller sets the ids and calls mostraInsumos before showing the screen.
 */
#include "TF_ConsumoInsumosOrdemProducaoDetalhe.h"

#include "TF_ConsumoInsumosOrdemProducao.h"
#include "consumption_checks.h"
#include "consumption_finishing.h"
#include "consumption_statements.h"
#include "consumption_texts.h"
#include "consumption_value.h"

#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"
#include "framework/named_controls.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace pcp::consumption {
namespace {

// Background of the current row. It is dark, so textColour pairs it with white text.
const QColor focusedRowColour(10, 36, 106);

bool sameField(const QString& field, const char* name)
{
    return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// A code typed into a cell: a whole number, or refused.
qint64 typedCode(const QVariant& typed)
{
    // An empty text, a decimal such as 12,5, a number with separators or one beyond 64 bits leaves
    // the flag false and is refused, while " 15 " is trimmed and gives 15.
    bool whole = false;
    const qint64 code = typed.toString().trimmed().toLongLong(&whole);
    if (!whole) {
        module::messages().warning(text(CodigoInvalido), QString());
        throw EAbort();
    }
    return code;
}

// Ends in a throw on each call, so the validators need no return after it.
void refuse(const char* message)
{
    module::messages().warning(text(message), QString());
    throw EAbort();
}

} // namespace

// Keeps a reference to the search form, which must therefore outlive this screen. The query is
// configured here and opened later by mostraInsumos.
TF_ConsumoInsumosOrdemProducaoDetalhe::TF_ConsumoInsumosOrdemProducaoDetalhe(TF_ConsumoInsumosOrdemProducao& search,
                                                                             QWidget* parent)
    : TF_Single_Form5(parent)
    , search_(search)
{
    setObjectName(QStringLiteral("F_ConsumoInsumosOrdemProducaoDetalhe"));
    Q_Insumos = framework::namedQuery(session(), "Q_Insumos", inputsStatement(), this);
    upd_Insumos = inputsUpdateStatements();
    // The dataset is given the address of a member, so upd_Insumos has to stay in place as long as
    // Q_Insumos uses it.
    Q_Insumos->setUpdateStatements(&upd_Insumos);
    // The same key identifies the row in Q_InsumosAfterPost when its computed consumption is
    // stored.
    Q_Insumos->setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO")});
    Q_Insumos->afterOpen = [](db::Dataset& rows) {
        for (const char* consumption : {"CONSUMO_TEORICO", "CONSUMO_REAL"})
            rows.fieldByName(QString::fromLatin1(consumption)).setDisplayFormat(QStringLiteral(",0.00000"));
    };
    // The two handlers split the work around a post: the first completes the row while it can
    // still be changed, the second sends it to the database.
    Q_Insumos->beforePost = [this](db::Dataset&) { Q_InsumosBeforePost(); };
    Q_Insumos->afterPost = [this](db::Dataset&) { Q_InsumosAfterPost(); };
    DS_Insumos = new db::DataSource(Q_Insumos, this);
    DS_Insumos->setObjectName(QStringLiteral("DS_Insumos"));

    b_finalizar = addToolButton(QStringLiteral("b_finalizar"), 1);
    connect(b_finalizar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { b_finalizarClick(); }); });

    db::DataSource* order = search.DS_OrdemProducao;
    // The header edits show the search form's current row directly, without a copy. They are
    // read-only and skipped by the focus because changes belong in the grid.
    const auto header = [&](const char* name, const char* field) {
        auto* edit = framework::boundControl<framework::DBEdit>(name, field, order, ClientArea);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        return edit;
    };
    edtLinhaProducao = header("edtLinhaProducao", "LINHA_PRODUCAO");
    edtOrdemProducao = header("edtOrdemProducao", "ID_TABELA_PCP");
    edtDataProgramacao = header("edtDataProgramacao", "DATA_PROGRAMACAO");
    edtDataEncerramento = header("edtDataEncerramento", "DATA_ENCERRAMENTO");
    edtProcesso = header("edtProcesso", "PROCESSO");
    edtDescricao = header("edtDescricao", "DESCRICAO");
    edtDescricaoElaboracao = header("edtDescricaoElaboracao", "DESCRICAO_ELABORACAO");
    auto* headerGrid = new QGridLayout;
    const struct {
        const char* label;
        framework::DBEdit* edit;
        int row, column;
    } placed[] = {{"LabelLinhaProducao", edtLinhaProducao, 0, 0},     {"LabelOrdemProducao", edtOrdemProducao, 0, 2},
                  {"LabelDataProgramacao", edtDataProgramacao, 1, 0}, {"LabelDataEncerramento", edtDataEncerramento, 1, 2},
                  {"LabelProcesso", edtProcesso, 2, 0},               {"LabelDescricao", edtDescricao, 2, 2}};
    // Each label takes the given column and its edit the next one: LabelDescricao sits at row 2,
    // column 2 and edtDescricao at row 2, column 3.
    for (const auto& [label, edit, row, column] : placed) {
        headerGrid->addWidget(framework::namedLabel(label, ClientArea), row, column);
        headerGrid->addWidget(edit, row, column + 1);
    }
    // This field has no label of its own and spans columns 1 to 3 beneath the others.
    headerGrid->addWidget(edtDescricaoElaboracao, 3, 1, 1, 3);

    cxGridInsumos = new framework::DataGrid(ClientArea);
    cxGridInsumos->setObjectName(QStringLiteral("cxGridInsumos"));
    cxGridInsumos->setDataSource(DS_Insumos);
    cxGridInsumos->setEditableHook(
        [this](int row, const framework::GridColumn& column) { return cellEditable(row, column.fieldName); });
    cxGridInsumos->setTextColourHook([this](int row, const framework::GridColumn&) { return textColour(row); });
    cxGridInsumos->setBackgroundHook([this](int row, const framework::GridColumn&) {
        // Grid rows count from 0 and recNo from 1, so record 1 is row 0. Other rows get an invalid
        // colour, meaning no background of their own.
        return row == Q_Insumos->recNo() - 1 ? focusedRowColour : QColor();
    });
    cxGridInsumos->setFooterVisible(true);

    auto* legend = new QGroupBox(ClientArea);
    legend->setObjectName(QStringLiteral("gbLegenda"));
    auto* entries = new QHBoxLayout(legend);
    // These colours repeat the ones textColour uses for the origin of an input, and both places
    // have to change together.
    for (const auto& [name, colour] : {std::pair{"lblInseridosManualmente", QColor(Qt::blue)},
                                       std::pair{"lblFichaTecnica", QColor(Qt::black)}}) {
        QLabel* entry = framework::namedLabel(name, legend);
        QPalette colours = entry->palette();
        colours.setColor(QPalette::WindowText, colour);
        entry->setPalette(colours);
        entries->addWidget(entry);
    }
    entries->addStretch();

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(headerGrid);
    layout->addWidget(cxGridInsumos, 1);
    layout->addWidget(legend);
    resize(1000, 560);
    TF_ConsumoInsumosOrdemProducaoDetalhe::retranslate();
}

db::Session& TF_ConsumoInsumosOrdemProducaoDetalhe::session() const
{
    return module::DataModule_Library().Database1();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(text(DetalheCaption));
    // The grid is still null until the constructor has created it, and the labels looked up below
    // do not exist before then.
    if (!cxGridInsumos)
        return;
    // The caption depends on finished_, so a change of language keeps the button on the action it
    // currently performs.
    b_finalizar->setText(text(finished_ ? ReabrirCaption : FecharCaption));
    const QList<QPair<const char*, const char*>> labels = {
        {"LabelLinhaProducao", LinhaCaption},       {"LabelOrdemProducao", OrdemProducaoTitle},
        {"LabelDataProgramacao", DataProgramacaoTitle}, {"LabelDataEncerramento", DataEncerramentoTitle},
        {"LabelProcesso", ProcessoTitle},           {"LabelDescricao", DescricaoTitle},
        {"lblInseridosManualmente", InseridosManualmenteLegend}, {"lblFichaTecnica", FichaTecnicaLegend}};
    for (const auto& [name, caption] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(caption));
    findChild<QGroupBox*>(QStringLiteral("gbLegenda"))->setTitle(text(LegendaGroup));
    setInputColumns();
    arrangeToolBar();
}

// Builds the columns in two passes: the table gives order, title, width and editor, then the
// second loop adds formats, sums and validators by field name. A new editable column needs its
// entry in the table, its name in cellEditable and, where values can be wrong, a validator here.
void TF_ConsumoInsumosOrdemProducaoDetalhe::setInputColumns()
{
    using framework::GridColumn;
    using framework::GridEditorKind;
    using framework::GridSummaryKind;
    const struct {
        const char* field;
        const char* caption;
        int width; // 0: hidden
        GridEditorKind editor;
    } layout[] = {{"DESCRICAO_PRODUTO", ProdutoTitle, 220, GridEditorKind::None},
                  {"CODIGO_MATERIAL", CodigoTitle, 70, GridEditorKind::None},
                  {"DESCRICAO_MATERIAL", DescricaoTitle, 260, GridEditorKind::None},
                  {"CODIGO_UNIDADE_MEDIDA", UnidadeTitle, 45, GridEditorKind::None},
                  {"CONSUMO_TEORICO", ConsumoTeoricoTitle, 120, GridEditorKind::None},
                  {"CONSUMO_REAL", ConsumoRealTitle, 120, GridEditorKind::Number},
                  {"CODIGO_ALMOXARIFADO", AlmoxarifadoTitle, 100, GridEditorKind::Button},
                  {"CONTA", ContaContabilTitle, 110, GridEditorKind::None},
                  {"CODIGO_OBJETO_CUSTO", ObjetoCustoTitle, 100, GridEditorKind::Button},
                  {"ORIGEM", nullptr, 0, GridEditorKind::None},
                  {"DESCARTAR", nullptr, 0, GridEditorKind::None}};
    QList<GridColumn> columns;
    for (const auto& [field, caption, width, editor] : layout) {
        // The reference is valid until the next emplace_back, so it is used within this pass of
        // the loop and not kept. A width of 0 hides the column, which still receives 80 as a
        // nominal width.
        GridColumn& column =
            columns.emplace_back(QString::fromLatin1(field), caption ? text(caption) : QString(), width ? width : 80);
        column.visible = width != 0;
        column.editor = editor;
        // The columns with an editor are marked to post on edit, so a change reaches the post
        // handlers without waiting for the user to leave the row.
        column.postOnEdit = editor != GridEditorKind::None;
    }
    for (GridColumn& column : columns) {
        if (sameField(column.fieldName, "CONSUMO_TEORICO") || sameField(column.fieldName, "CONSUMO_REAL")) {
            column.displayFormat = QStringLiteral(",0.00000");
            // Both consumption columns are summed twice: for the whole grid, and per product when
            // the rows are grouped.
            column.footerSummary = GridSummaryKind::Sum;
            column.groupFooterSummary = GridSummaryKind::Sum;
        }
        if (sameField(column.fieldName, "CONSUMO_REAL"))
            column.validateValue = [](const QVariant& typed) {
                // An empty text from consumptionRefusal means the value is accepted. Otherwise the
                // text is shown and EAbort rejects the typed value.
                if (const QString refusal = consumptionRefusal(typed); !refusal.isEmpty()) {
                    module::messages().warning(refusal, QString());
                    throw EAbort();
                }
            };
        if (sameField(column.fieldName, "CODIGO_ALMOXARIFADO")) {
            column.buttonHandler = [this] { module::runGuarded([this] { AlmoxarifadoButtonClick(); }); };
            // Checks typed codes. A code picked with the button is written by storeOnInput without
            // passing here, which is why the lookup itself lists just warehouses of the line's
            // company.
            column.validateValue = [this](const QVariant& typed) { validaAlmoxarifado(typed); };
        }
        if (sameField(column.fieldName, "CODIGO_OBJETO_CUSTO")) {
            column.buttonHandler = [this] { module::runGuarded([this] { ObjetoCustoButtonClick(); }); };
            column.validateValue = [this](const QVariant& typed) { validaObjetoCusto(typed); };
        }
    }
    cxGridInsumos->setColumns(columns);
}

QVariant TF_ConsumoInsumosOrdemProducaoDetalhe::input(const char* field) const
{
    return Q_Insumos->fieldByName(QString::fromLatin1(field)).value();
}

// Reads a given row by its grid index, so the colour and editing hooks can ask about rows other
// than the current one.
QVariant TF_ConsumoInsumosOrdemProducaoDetalhe::inputAt(int row, const char* field) const
{
    return Q_Insumos->valueAt(row, Q_Insumos->fieldByName(QString::fromLatin1(field)).index());
}

// ---- showing

void TF_ConsumoInsumosOrdemProducaoDetalhe::mostraInsumos()
{
    // The parameters are replaced while the query is closed. FinalizarConsumo and ReabrirConsumo
    // later read them back as the identity of the order shown.
    Q_Insumos->close();
    // A vIdTabelaPCP of 0 means the order of the search row. The ending is taken from that row in
    // either case, and a null ending becomes 0.
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP"),
                        vIdTabelaPCP != 0 ? QVariant(vIdTabelaPCP) : search_.orderValue("ID_TABELA_PCP"));
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"),
                        search_.orderValue("ID_TABELA_PCP_ENCERRAMENTO").toLongLong());
    Q_Insumos->open();
    // Whether consumption is finished is derived from the finishing date of the search row: no
    // date means it is still open.
    setMode(!search_.orderValue("DATA_FINALIZACAO_CONSUMO").isNull());
    // Joint production is shown as one flat list without the product column. Otherwise the inputs
    // are grouped by product with a footer for each group. A null flag counts as 0, hence not
    // joint.
    const bool joint = search_.orderValue("PRODUCAO_CONJUNTA").toInt() != 0;
    cxGridInsumos->setColumnVisible(QStringLiteral("DESCRICAO_PRODUTO"), !joint);
    cxGridInsumos->setGroupByBoxVisible(!joint);
    cxGridInsumos->setGroupFootersVisible(!joint);
    cxGridInsumos->setGroupColumns(joint ? QStringList() : QStringList{QStringLiteral("DESCRICAO_PRODUTO")});
    // Comes after the grouping is set, so that it opens the groups just formed.
    cxGridInsumos->expandAll();
}

// The flag is set first because the button caption and cellEditable depend on it. The toolbar is
// arranged again as the new caption may need another width, and the grid is repainted to match the
// new mode.
void TF_ConsumoInsumosOrdemProducaoDetalhe::setMode(bool finished)
{
    finished_ = finished;
    b_finalizar->setText(text(finished ? ReabrirCaption : FecharCaption));
    arrangeToolBar();
    cxGridInsumos->view().viewport()->update();
}

bool TF_ConsumoInsumosOrdemProducaoDetalhe::cellEditable(int row, const QString& field) const
{
    const bool consumption = sameField(field, "CONSUMO_REAL");
    if (!consumption && !sameField(field, "CODIGO_ALMOXARIFADO") && !sameField(field, "CODIGO_OBJETO_CUSTO"))
        return false;
    // A finished consumption locks the whole grid, and a discarded input locks its own row.
    if (finished_ || inputAt(row, "DESCARTAR").toInt() == 1)
        return false;
    // A traced input locks the real consumption alone. With INSUMO_RASTREADO at 1, the warehouse
    // and cost object of that row can still be changed.
    return !consumption || inputAt(row, "INSUMO_RASTREADO").toInt() == 0;
}

// The first match wins: current row, then discarded, then origin. A discarded input with origin M
// is therefore drawn in the disabled colour, not in blue.
QColor TF_ConsumoInsumosOrdemProducaoDetalhe::textColour(int row) const
{
    if (row == Q_Insumos->recNo() - 1)
        return Qt::white;
    if (inputAt(row, "DESCARTAR").toInt() == 1)
        return palette().color(QPalette::Disabled, QPalette::Text);
    return inputAt(row, "ORIGEM").toString() == QLatin1String("M") ? QColor(Qt::blue) : QColor(Qt::black);
}

// ---- editing an input

void TF_ConsumoInsumosOrdemProducaoDetalhe::postPendingEdit()
{
    // Called before a lookup or the finish, so that a value still being edited is stored first and
    // does not mix with the change that follows.
    if (Q_Insumos->state() == db::DatasetState::Edit)
        Q_Insumos->post();
}

// Writes to the current row and posts at once, which runs both post handlers. The button handlers
// post a pending edit first, so this edit carries the chosen value alone.
void TF_ConsumoInsumosOrdemProducaoDetalhe::storeOnInput(const char* field, const QVariant& value)
{
    Q_Insumos->edit();
    Q_Insumos->fieldByName(QString::fromLatin1(field)).setValue(value);
    Q_Insumos->post();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::Q_InsumosBeforePost()
{
    // The previous columns follow a changed warehouse and cost object.
    for (const auto& [column, previous] : {std::pair{"CODIGO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO_ANTERIOR"},
                                           std::pair{"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_ANTERIOR"}}) {
        const db::Field& changed = Q_Insumos->fieldByName(QString::fromLatin1(column));
        // The copy is made before the post, so both columns go out in the same update. Changing
        // warehouse 10 to 12 puts 12 in the previous column too, while a post that changes just
        // the consumption leaves it alone.
        if (changed.value() != changed.oldValue())
            Q_Insumos->fieldByName(QString::fromLatin1(previous)).setValue(changed.value());
    }
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::Q_InsumosAfterPost()
{
    const QVariant key = input("ID_ITEM_TABELA_PCP_INSUMO");
    try {
        // The stored consumption of a discarded or traced input becomes the
        // one shown, with the change, in one transaction.
        session().runAtomically([&] {
            // The edited row must be sent first, because the next statement works on what is
            // stored for this key.
            Q_Insumos->applyUpdates();
            db::scratchQuery(session(), storeComputedConsumptionStatement(), {{QStringLiteral("ID"), key}});
        });
    } catch (...) {
        // Drops the change that could not be stored, so the grid does not go on showing it, and
        // passes the failure on.
        Q_Insumos->cancelUpdates();
        throw;
    }
    // Marks the change as settled after the transaction has succeeded. Done earlier, it would
    // leave cancelUpdates nothing to undo on a failure.
    Q_Insumos->commitUpdates();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::AlmoxarifadoButtonClick()
{
    // The button handler checks the mode itself, and an empty query has no current row to store a
    // choice on.
    if (finished_ || Q_Insumos->isEmpty())
        return;
    postPendingEdit();
    // The join limits the list to warehouses of the company that owns the chosen line, the same
    // rule validaAlmoxarifado applies to typed codes. With no line chosen the id becomes 0.
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 9092*/ a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\"\n"
                       "  from valto_mat.v_almoxarifado a\n"
                       "  join valto_pcp.linha_producao l on l.codigo_empresa = a.codigo_empresa\n"
                       " where l.id_linha_producao = %1")
            .arg(search_.cmbLinha->keyValue().toLongLong()),
        1, 2, 2, framework::pgWordSearch, QString());
    // A null result means nothing was chosen, and the row stays as it was.
    if (!chosen.isNull())
        storeOnInput("CODIGO_ALMOXARIFADO", chosen);
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::validaAlmoxarifado(const QVariant& typed)
{
    // The warehouse is mandatory. Testing for blank first gives it its own message, as typedCode
    // would report an invalid code.
    if (typed.toString().trimmed().isEmpty())
        refuse(AlmoxarifadoObrigatorio);
    const db::Result store =
        db::scratchQuery(session(),
                         QStringLiteral("select /*PRG# 9092*/ codigo_empresa from valto_mat.v_almoxarifado"
                                        " where codigo_almoxarifado = :CODIGO::bigint"),
                         {{QStringLiteral("CODIGO"), typedCode(typed)}});
    if (store.rowCount() == 0)
        refuse(AlmoxarifadoNaoCadastrado);
    // If no line can be located the company is 0, so a warehouse of any other company is refused.
    if (store.value(0, 0).toLongLong() != search_.chosenLineCompany())
        refuse(AlmoxarifadoOutraEmpresa);
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::ObjetoCustoButtonClick()
{
    if (finished_ || Q_Insumos->isEmpty())
        return;
    postPendingEdit();
    const QVariant account = input("CODIGO_CONTA_CONTABIL");
    // An input without an account gets the lookup without the account restriction, and booked
    // keeps its default values. With an account, inputAccount is asked for the order's company and
    // decides whether just linked cost objects are listed.
    const bool withAccount = !account.toString().trimmed().isEmpty();
    const InputAccount booked =
        withAccount ? inputAccount(session(), account, search_.orderValue("CODIGO_EMPRESA").toLongLong()) : InputAccount{};
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        costObjectLookupStatement(withAccount, booked.linkedOnly), 2, 1, 2, framework::pgWordSearch, QString(),
        {{QStringLiteral("CODIGO_CONTA_CONTABIL"), account}, {QStringLiteral("EMPRESA_CONTA"), booked.company}});
    if (!chosen.isNull())
        storeOnInput("CODIGO_OBJETO_CUSTO", chosen);
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::validaObjetoCusto(const QVariant& typed)
{
    // Unlike the warehouse, the cost object may be left blank, so clearing the cell is accepted.
    if (typed.toString().trimmed().isEmpty())
        return;
    const db::Result costObject =
        db::scratchQuery(session(),
                         QStringLiteral("select /*PRG# 9092*/ ativo, descricao from valto_ger.objeto_custo"
                                        " where codigo_objeto_custo = :CODIGO::bigint"),
                         {{QStringLiteral("CODIGO"), typedCode(typed)}});
    if (costObject.rowCount() == 0)
        refuse(ObjetoCustoNaoEncontrado);
    // A null ativo also reads as 0 and is refused like an inactive cost object.
    if (costObject.value(0, 0).toInt() == 0)
        refuse(ObjetoCustoInativo);
}

// ---- finishing and reopening

void TF_ConsumoInsumosOrdemProducaoDetalhe::b_finalizarClick()
{
    // finished_ changes after a successful finish or reopening, so a refused attempt leaves the
    // button on the same action.
    if (finished_)
        ReabrirConsumo();
    else
        FinalizarConsumo();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::FinalizarConsumo()
{
    // The finishing checks read Q_Insumos and the database, so a value still in the editor has to
    // be posted before them.
    postPendingEdit();
    // The ids come from the parameters the inputs were loaded with, not from the search row, which
    // is compared with them below.
    const qint64 order = Q_Insumos->param(QStringLiteral("ID_TABELA_PCP")).toLongLong();
    const qint64 ending = Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).toLongLong();
    // The search row names the line, company and ending the checks and the
    // finish use: it must be the order shown.
    if (search_.orderValue("ID_TABELA_PCP").toLongLong() != order
        || search_.orderValue("ID_TABELA_PCP_ENCERRAMENTO").toLongLong() != ending) {
        module::messages().warning(text(OrdemForaDaPesquisa).arg(order), QString());
        throw EAbort();
    }
    if (const std::optional<FinishingRefusal> refusal =
            finishingRefusal(session(), *Q_Insumos, order, search_.orderValue("CODIGO_TIPO_MOVIMENTACAO"),
                             search_.orderValue("CODIGO_EMPRESA").toLongLong())) {
        // Both kinds of refusal stop the finish; the flag just selects how the message is
        // presented.
        if (refusal->information)
            module::messages().information(refusal->text, QString());
        else
            module::messages().warning(refusal->text, QString());
        throw EAbort();
    }
    // An empty text means the consumption was finished. With any other text the screen stays in
    // open mode.
    if (const QString refusal = finishConsumption(session(), {order, ending}); !refusal.isEmpty()) {
        module::messages().warning(refusal, QString());
        throw EAbort();
    }
    // The mode is set directly because the search row still holds the old finishing date until the
    // search form reloads after this screen closes.
    setMode(true);
    showStatus(module::feedbackText(module::Feedback::ConsumptionFinished, {order}));
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::ReabrirConsumo()
{
    // No pending edit is posted here, as cells cannot be edited while finished. Nor is the search
    // row compared, since reopening uses nothing but these two ids.
    const qint64 order = Q_Insumos->param(QStringLiteral("ID_TABELA_PCP")).toLongLong();
    const qint64 ending = Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).toLongLong();
    if (const QString refusal = reopenConsumption(session(), {order, ending}); !refusal.isEmpty()) {
        module::messages().warning(refusal, QString());
        throw EAbort();
    }
    // Unlocks the cells again once reopenConsumption has reported no refusal, subject to the
    // limits for discarded and traced inputs.
    setMode(false);
    showStatus(module::feedbackText(module::Feedback::ConsumptionReopened, {order}));
}

} // namespace pcp::consumption
