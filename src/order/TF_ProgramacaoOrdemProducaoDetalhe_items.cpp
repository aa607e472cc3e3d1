// The items tab of the order detail screen: its buttons and grid, a new
// item's defaults, what follows the post of an item, and the actions on the
// selected items (delete, box tare).

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "order_item_texts.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editors/TF_ProgramacaoOrdemProducaoDetalheTara.h"

#include "framework/DBNumericEdit.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/grid_selection.h"

#include "module/configuration_values.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/key_array.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace pcp::order {
namespace {

using namespace item_texts;

// The pass for inserting an item. b_addItemClick puts this text in sender_insert while the editor
// opens, and beforeInsert refuses an insert when sender_insert holds anything else.
const QString addItemSender = QStringLiteral("b_addItem");

// Items of the order, newest first, with what a new item copies from them.
const QStringList latestItemsStatement = {
    QStringLiteral("select /*PRG# 7174*/ i.id_item_tabela_pcp, pl.numero_lote, i.id_parametro_lote, i.id_idioma,"),
    QStringLiteral("       i.id_layout_exp, p.codigo_produto, i.sequencial_produto, i.id_processo,"),
    QStringLiteral("       pr.descricao descricao_processo, pl.descricao descricao_lote, idi.descricao descricao_idioma,"),
    QStringLiteral("       p.descricao nome_produto, lx.descricao descricao_layout, p.fator_rastreabilidade_desossa,"),
    QStringLiteral("       i.id_layout_etq_interna, i.id_layout_exp_secundario, i.id_layout_etiqueta_pallet"),
    QStringLiteral("  from valto_pcp.item_tabela_pcp i"),
    QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
    QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote"),
    QStringLiteral("  left join valto_pcp.idioma idi on idi.id_idioma = i.id_idioma"),
    QStringLiteral("  left join valto_ven.layout_exp lx on lx.id_layout_exp = i.id_layout_exp"),
    QStringLiteral("  left join valto_pcp.processo pr on pr.id_processo = i.id_processo"),
    QStringLiteral(" where i.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
    QStringLiteral(" order by i.id_item_tabela_pcp desc"),
};

// A null OPERACAO switches the operation filter off, so lots of either kind match. A null
// sobra_producao counts as 0, so the SOBRA of 0 bound by reopenLot finds lots with 0 or null
// there. The order by id makes the first row the lowest id when a number occurs twice.
const QStringList lotStatement = {
    QStringLiteral("select /*PRG# 7174*/ l.id_parametro_lote, l.numero_lote, l.descricao, l.operacao, l.origem"),
    QStringLiteral("  from valto_pcp.parametro_lote l"),
    QStringLiteral(" where l.codigo_empresa = :CODIGO_EMPRESA::bigint and l.numero_lote = :NUMERO_LOTE::text"),
    QStringLiteral("   and (l.operacao = :OPERACAO::text or :OPERACAO::text is null)"),
    QStringLiteral("   and coalesce(l.sobra_producao, 0) = :SOBRA::integer"),
    QStringLiteral(" order by l.id_parametro_lote"),
};

// Deletes the chosen items of one order that have neither production nor
// printed internal labels, with the hand-entered inputs of their products
// that no surviving item of the order still produces. The checks read the
// rows themselves, never the grid's copy. Returns the ids deleted.
const QString deleteItemsStatement = QStringLiteral(
    "with escolhidos as (\n"
    "  select /*PRG# 7174*/ i.id_item_tabela_pcp, i.sequencial_produto from valto_pcp.item_tabela_pcp i\n"
    "   where i.id_item_tabela_pcp = any(:IDS::bigint[]) and i.id_tabela_pcp = :ID_TABELA_PCP::bigint\n"
    "     and not exists (select 1 from valto_pcp.lote_entrada le where le.id_item_tabela_pcp = i.id_item_tabela_pcp)\n"
    "     and not exists (select 1 from valto_pcp.impressao_etiqueta_interna e\n"
    "                      where e.id_item_tabela_pcp = i.id_item_tabela_pcp)\n"
    "), insumos as (\n"
    "  delete from valto_pcp.item_tabela_pcp_insumo ins\n"
    "   where ins.id_tabela_pcp = :ID_TABELA_PCP::bigint and ins.origem = 'M'\n"
    "     and ins.sequencial_produto in (select e.sequencial_produto from escolhidos e)\n"
    "     and not exists (select 1 from valto_pcp.item_tabela_pcp o\n"
    "                      where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.sequencial_produto = ins.sequencial_produto\n"
    "                        and o.id_item_tabela_pcp not in (select e.id_item_tabela_pcp from escolhidos e))\n"
    "), necessidades as (\n"
    "  delete from valto_pcp.necessidade_bruta n where n.id_item_tabela_pcp in (select e.id_item_tabela_pcp from escolhidos e)\n"
    ")\n"
    "delete from valto_pcp.item_tabela_pcp i using escolhidos e\n"
    " where i.id_item_tabela_pcp = e.id_item_tabela_pcp\n"
    "returning i.id_item_tabela_pcp");

// Turns the ids read from the grid into the array text that the statements bind as :IDS and cast
// to bigint[]. QVariant gives 0 for a value that is not a number, so such an id travels as key 0
// and raises no error here.
QString idArray(const QVariantList& ids)
{
    QList<qint64> keys;
    for (const QVariant& id : ids)
        keys << id.toLongLong();
    return db::keyArray(keys);
}

// The button gets its object name but no caption. Since it is text-only it stays blank until
// retranslateItems has run. The page passed as parent owns it.
QToolButton* itemButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

// ---- construction

QLayout* TF_ProgramacaoOrdemProducaoDetalhe::createItemButtons(QWidget* page)
{
    // The two queries are only created here. orderHasItems and reopenLot bind their parameters and
    // open them on each call.
    Q_Verifica_Item = query("Q_Verifica_Item", latestItemsStatement);
    Q_Lote = query("Q_Lote", lotStatement);
    // The test comes before inserindo is set, so a refused insert leaves that flag as it was.
    // EAbort ends the insert before a row exists and before Q_ItemTabelaPCPAfterInsert can draw a
    // key for it.
    Q_ItemTabelaPCP->beforeInsert = [this](db::Dataset&) {
        // Items are added through the editor only, never from the grid.
        if (sender_insert != addItemSender)
            throw EAbort();
        inserindo = true;
    };
    Q_ItemTabelaPCP->afterInsert = [this](db::Dataset&) { Q_ItemTabelaPCPAfterInsert(); };
    Q_ItemTabelaPCP->beforeEdit = [this](db::Dataset&) { Q_ItemTabelaPCPBeforeEdit(); };
    Q_ItemTabelaPCP->beforePost = [this](db::Dataset&) { Q_ItemTabelaPCPBeforePost(); };
    Q_ItemTabelaPCP->afterPost = [this](db::Dataset&) { Q_ItemTabelaPCPAfterPost(); };
    // A delete made through the dataset takes the same write path as a post, but with false: the
    // inputs are recalculated, while the header save and the label audit are left out.
    Q_ItemTabelaPCP->afterDelete = [this](db::Dataset&) { writeItemChange(false); };
    // Runs after each open, so the formats are set again on the fields of the newly opened
    // dataset. A reload also ends the inserting state and opens the grid's groups again.
    Q_ItemTabelaPCP->afterOpen = [this](db::Dataset& items) {
        for (const char* field : {"TARA_EMBALAGEM", "TARA_ORDEM_PRODUCAO", "QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA",
                                  "TOTAL_ALOCADO", "SALDO_CONTRATO", "TARA_PRIMARIA", "TARA_SECUNDARIA",
                                  "TARA_TERCIARIA"})
            items.fieldByName(QString::fromLatin1(field)).setDisplayFormat(QStringLiteral(",0.000"));
        for (const char* field : {"PERCENTUAL_VARIACAO_EMBALAGEM", "LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO",
                                  "VALOR_UNITARIO_DOLAR", "TOLERANCIA", "RENDIMENTO_PRODUTO", "PERCENTUAL_DESOSSA"})
            items.fieldByName(QString::fromLatin1(field)).setDisplayFormat(QStringLiteral(",0.00"));
        for (const char* field : {"DATA_PRODUCAO", "INICIO_PRODUCAO"})
            items.fieldByName(QString::fromLatin1(field)).setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN:SS"));
        inserindo = false;
        cxGridItens->expandAll();
    };

    // The editor receives this form twice: as the host it works with and, in the last argument, as
    // its parent. It must exist before a button can be clicked, because the add and change
    // handlers call it without a null test.
    F_ProgramacaoOrdemProducaoDetalheItem = new editors::TF_ProgramacaoOrdemProducaoDetalheItem(*this, DS_ItemTabelaPCP, this);

    b_addItem = itemButton("b_addItem", page);
    b_modificaItem = itemButton("b_modificaItem", page);
    b_excluiItem = itemButton("b_excluiItem", page);
    btnAlterarTara = itemButton("btnAlterarTara", page);
    btnSelecionarTodos = itemButton("btnSelecionarTodos", page);
    btnDesmarcarTodos = itemButton("btnDesmarcarTodos", page);
    btnInverterSelecao = itemButton("btnInverterSelecao", page);
    // Connects a button to a member function through runGuarded. The handlers may throw, for
    // instance the EAbort of VerificaLoteAbateObrigatorio, and Qt does not support exceptions
    // leaving a slot, so a new button with a handler of this sort belongs here too.
    const auto guarded = [this](QToolButton* button, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
    };
    guarded(b_addItem, &TF_ProgramacaoOrdemProducaoDetalhe::b_addItemClick);
    guarded(b_modificaItem, &TF_ProgramacaoOrdemProducaoDetalhe::b_modificaItemClick);
    guarded(b_excluiItem, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluiItemClick);
    guarded(btnAlterarTara, &TF_ProgramacaoOrdemProducaoDetalhe::btnAlterarTaraClick);
    // These three touch nothing but the grid's selection, so they are connected directly, without
    // the guard.
    connect(btnSelecionarTodos, &QToolButton::clicked, this, [this] { cxGridItens->selection().selectAll(); });
    connect(btnDesmarcarTodos, &QToolButton::clicked, this, [this] { cxGridItens->selection().clear(); });
    connect(btnInverterSelecao, &QToolButton::clicked, this, [this] { cxGridItens->selection().invert(); });
    // A double click does the same as the change button. b_modificaItemClick tests for an empty
    // dataset itself, so nothing has to be tested here.
    connect(cxGridItens, &framework::DataGrid::rowDoubleClicked, this,
            [this] { module::runGuarded([this] { b_modificaItemClick(); }); });
    attachItemPopupMenu();
    // Picks the text colour cell by cell, from the painted row and not the current one. The order
    // of the tests matters: a row in situation A is blue, yet its SALDO_CONTRATO is red because
    // that test comes first. A row in C is black with a red SALDO_CONTRATO, and a row in P is red
    // throughout.
    cxGridItens->setTextColourHook([this](int row, const framework::GridColumn& column) {
        const QString situation =
            Q_ItemTabelaPCP->valueAt(row, Q_ItemTabelaPCP->fieldByName(QStringLiteral("SITUACAO")).index()).toString();
        if (column.fieldName == QLatin1String("SALDO_CONTRATO")
            && (situation == QLatin1String("A") || situation == QLatin1String("C")))
            return QColor(Qt::red);
        if (situation == QLatin1String("A"))
            return QColor(Qt::blue);
        if (situation == QLatin1String("P"))
            return QColor(Qt::red);
        return QColor(Qt::black);
    });

    // The layout is made without a parent, so the caller has to install it on the page. The
    // stretch at the end takes the spare width and keeps the buttons together at the start of the
    // row.
    auto* buttons = new QHBoxLayout;
    for (QToolButton* button : {b_addItem, b_modificaItem, b_excluiItem, btnAlterarTara, btnSelecionarTodos,
                                btnDesmarcarTodos, btnInverterSelecao})
        buttons->addWidget(button);
    buttons->addStretch();
    return buttons;
}

// Sets the captions in the current language. It uses the button pointers directly, so
// createItemButtons must have run before. The captions of the grid are not touched here; they are
// read in setItemGridColumns.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslateItems()
{
    const struct {
        QToolButton* button;
        const char* caption;
    } captions[] = {{b_addItem, IncluiItemCaption},
                    {b_modificaItem, AlteraItemCaption},
                    {b_excluiItem, ExcluiItemCaption},
                    {btnAlterarTara, AlterarTaraCaption},
                    {btnSelecionarTodos, SelecionarTodosCaption},
                    {btnDesmarcarTodos, DesmarcarTodosCaption},
                    {btnInverterSelecao, InverterSelecaoCaption}};
    for (const auto& [button, caption] : captions)
        button->setText(text(caption));
}

// Builds the columns, the bands and the rule for which cells can be edited. The captions are
// fetched while the columns are built, so a change of language shows in the grid only after this
// has run again.
void TF_ProgramacaoOrdemProducaoDetalhe::setItemGridColumns()
{
    using framework::GridColumn;
    const auto column = [](const char* field, const char* caption, int width = 80) {
        return GridColumn(QString::fromLatin1(field), text(caption), width);
    };
    GridColumn process = column("PROCESSO", ProcessoColumn);
    process.visible = false;
    GridColumn salesOrder = column("ID_ORDEM_VENDA", OrdemVendaColumn, 90);
    // The sales order is chosen through the cell's button, not typed. itemSalesOrderLookup edits
    // and posts the row itself, and that post leads through Q_ItemTabelaPCPAfterPost to the
    // database.
    salesOrder.editor = framework::GridEditorKind::Button;
    salesOrder.buttonHandler = [this] { module::runGuarded([this] { itemSalesOrderLookup(); }); };
    salesOrder.postOnEdit = true;
    GridColumn quantity = column("QUANTIDADE_PRODUZIR", QuantidadeColumn, 100);
    quantity.editor = framework::GridEditorKind::Number;
    quantity.postOnEdit = true;
    QList<GridColumn> columns{process,
                              column("CODIGO_PRODUTO", ProdutoColumn),
                              column("NOME_PRODUTO", DescricaoColumn, 300),
                              column("UNIDADE_MEDIDA", UndColumn, 40),
                              salesOrder,
                              column("TOTAL_ALOCADO", ProgramadoColumn, 100),
                              column("SALDO_CONTRATO", AProgramarColumn, 100),
                              quantity};
    const char* shifts[] = {detail_texts::Turno1Caption, detail_texts::Turno2Caption, detail_texts::Turno3Caption,
                            detail_texts::Turno4Caption};
    // The loop counts from 0 but the fields from 1: shift 2 gives the field TURNO3 with
    // Turno3Caption. The temporary QByteArray lives until the end of the statement, which is long
    // enough because column copies the name into a QString.
    for (int shift = 0; shift < 4; ++shift) {
        GridColumn box = column(QByteArray("TURNO" + QByteArray::number(shift + 1)).constData(), shifts[shift], 36);
        box.editor = framework::GridEditorKind::CheckBox;
        columns << box;
    }
    cxGridItens->setColumns(columns);
    // Bands refer to columns by field name. The shift band takes its names from shiftColumnNames,
    // so those have to agree with the TURNO1 to TURNO4 built in the loop above.
    cxGridItens->setBands({{text(OrdemVendaBand),
                            {QStringLiteral("ID_ORDEM_VENDA"), QStringLiteral("TOTAL_ALOCADO"), QStringLiteral("SALDO_CONTRATO")}},
                           {text(detail_texts::TurnoCaption), shiftColumnNames()}});
    // No cell can be edited unless the header may be. The item's sales order is open only while
    // the order itself has none: a null or 0 in the header's ID_ORDEM_VENDA converts to 0 and
    // allows it, whereas 4512 locks the column. Besides that, only the quantity and the shift
    // columns accept input.
    cxGridItens->setEditableHook([this](int, const framework::GridColumn& column) {
        if (!edicao.header)
            return false;
        if (column.fieldName == QLatin1String("ID_ORDEM_VENDA"))
            return row("ID_ORDEM_VENDA").toLongLong() <= 0;
        return column.fieldName == QLatin1String("QUANTIDADE_PRODUZIR") || isShiftColumn(column.fieldName);
    });
}

// ---- small accessors

bool TF_ProgramacaoOrdemProducaoDetalhe::itemEditorShown() const
{
    // The pointer is tested first, so isVisible is not called on an editor that does not exist
    // yet.
    return F_ProgramacaoOrdemProducaoDetalheItem && F_ProgramacaoOrdemProducaoDetalheItem->isVisible();
}

QVariant TF_ProgramacaoOrdemProducaoDetalhe::item(const char* field) const
{
    return currentValue(*Q_ItemTabelaPCP, field);
}

// Writes one field of the current item. The dataset has to be inserting or editing at that moment;
// the callers in this source run from afterInsert or after edit().
void TF_ProgramacaoOrdemProducaoDetalhe::setItem(const char* field, const QVariant& value)
{
    Q_ItemTabelaPCP->fieldByName(QString::fromLatin1(field)).setValue(value);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::itemChanged(const char* field) const
{
    const db::Field& changed = Q_ItemTabelaPCP->fieldByName(QString::fromLatin1(field));
    // Only a row in Edit state can count as changed. For a row being inserted the answer is false,
    // even though its values are all new, so callers must treat a new item separately.
    return Q_ItemTabelaPCP->state() == db::DatasetState::Edit && changed.value() != changed.oldValue();
}

QVariant TF_ProgramacaoOrdemProducaoDetalhe::order(const char* field) const
{
    return row(field);
}

QVariant TF_ProgramacaoOrdemProducaoDetalhe::lineFlag(const char* field) const
{
    return currentValue(*Q_Linha, field);
}

// Besides answering, it leaves Q_Verifica_Item open with the order's items, newest first.
// Q_ItemTabelaPCPAfterInsert relies on this and reads its defaults from that query right after the
// call. The query goes to the database on each call, so an item not yet written is not counted.
bool TF_ProgramacaoOrdemProducaoDetalhe::orderHasItems()
{
    Q_Verifica_Item->close();
    Q_Verifica_Item->setParam(QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP"));
    Q_Verifica_Item->open();
    return !Q_Verifica_Item->isEmpty();
}

QVariant TF_ProgramacaoOrdemProducaoDetalhe::currentRawMaterialSif() const
{
    return currentValue(*Q_MateriaPrima, "SIF");
}

// Returns a reference to the shared Q_Lote, not a copy. The next call closes it and replaces its
// rows, so take what you need from one lot before asking for another.
db::Dataset& TF_ProgramacaoOrdemProducaoDetalhe::reopenLot(const QVariant& company, const QVariant& number,
                                                           const QString& operation)
{
    Q_Lote->close();
    Q_Lote->setParam(QStringLiteral("CODIGO_EMPRESA"), company);
    Q_Lote->setParam(QStringLiteral("NUMERO_LOTE"), number);
    Q_Lote->setParam(QStringLiteral("OPERACAO"), operation);
    Q_Lote->setParam(QStringLiteral("SOBRA"), 0);
    Q_Lote->open();
    return *Q_Lote;
}

// Sets the same two starting values as Q_ItemTabelaPCPBeforeEdit. Q_ItemTabelaPCPAfterPost
// compares the posted label registration with the one kept here, so a wrong value would put a
// false change in the audit, or hide a real one.
void TF_ProgramacaoOrdemProducaoDetalhe::rememberItemAtOpening(const QVariant& quantity,
                                                               const QVariant& labelRegistration)
{
    quantidade_anterior = quantity;
    Registro_Rotulo_Anterior = labelRegistration;
}

// ---- adding and changing

void TF_ProgramacaoOrdemProducaoDetalhe::b_addItemClick()
{
    // Stops the add while the raw material list is open but empty. This applies only with
    // habilitadoUE, in an order of operation P, on a line without production stages whose process
    // type is T or D. A list that is not open proves nothing, so isActive is tested before
    // isEmpty.
    if (habilitadoUE && currentFlag(*Q_Linha, "POSSUI_ETAPAS_PRODUCAO") == 0
        && row("OPERACAO").toString() == QLatin1String("P") && Q_MateriaPrima->isActive() && Q_MateriaPrima->isEmpty()) {
        const QString type = currentValue(*Q_Linha, "TIPO_PROCESSO").toString();
        if (type == QLatin1String("T") || type == QLatin1String("D")) {
            module::messages().information(text(InformarMateriaPrima), QString());
            return;
        }
    }
    if (!VerificaLoteAbateObrigatorio())
        return;
    // If the header is being edited, it is saved before the item refers to it, then put back in
    // edit so that the user can go on. The later saveHeaderAfterItem sees this edit state and
    // leaves the header alone.
    if (rowEditing()) {
        Grava();
        MainTable->edit();
    }
    HabilitaBotoes();
    // The pass is valid only while openForNewItem runs, so the editor must do its insert before
    // that call returns. It is cleared on both ways out; left in place, it would let the grid
    // insert rows too.
    sender_insert = addItemSender;
    try {
        F_ProgramacaoOrdemProducaoDetalheItem->openForNewItem();
    } catch (...) {
        sender_insert.clear();
        throw;
    }
    sender_insert.clear();
    AtualizaMantendoPosicao(*Q_ItemTabelaPCP);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaItemClick()
{
    // The double click and the pop-up menu also end here, and either may come when no item is
    // there to open.
    if (!Q_ItemTabelaPCP->isActive() || Q_ItemTabelaPCP->isEmpty())
        return;
    if (!VerificaLoteAbateObrigatorio())
        return;
    HabilitaBotoes();
    F_ProgramacaoOrdemProducaoDetalheItem->openForItem();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPBeforeEdit()
{
    // Keeps the values from before the first change. The label registration is compared again
    // after the post; by then the row already holds the new one.
    quantidade_anterior = item("QUANTIDADE_PRODUZIR");
    Registro_Rotulo_Anterior = item("REGISTRO_ROTULO");
    inserindo = false;
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterInsert()
{
    // The steps build on each other. The fixed defaults come first, the newest item's values may
    // then replace them, and the priority comes after that because it needs the copied product.
    // The key is drawn now and not at the post, since geraPrioridadeProducao uses it to leave this
    // item out.
    setItem("ID_ITEM_TABELA_PCP", module::ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_ITEM_TABELA_PCP")));
    setItem("ID_TABELA_PCP", row("ID_TABELA_PCP"));
    setItem("CODIGO_EMPRESA", row("CODIGO_EMPRESA"));
    setItem("SITUACAO", QStringLiteral("A"));
    for (const char* field : {"LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO", "PERCENTUAL_VARIACAO_EMBALAGEM",
                              "PALLET_DISTINTO", "TOLERANCIA", "PERCENTUAL_DESOSSA", "IMPRIMIR_DATA_ABATE_REPROCESSO",
                              "GERA_CONSUMO_AUTO_OP_DESTINO", "IMPRIME_ETIQUETA_PALLET", "ENDERECAR_AUTOMATICAMENTE"})
        setItem(field, 0);
    setItem("UNIDADE_PRODUZIDA_PALLET", QStringLiteral("C"));
    setItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
    setItem("QUANTIDADE_PRODUZIR", 999999999);
    setItem("FORMATO_DATA_ETIQUETA", QStringLiteral("DD/MM/YYYY"));
    for (const char* field : {"IMPRIME_VALIDADE", "IMPRIME_DATA_PRODUCAO", "IMPRIME_RASTREABILIDADE"})
        setItem(field, 1);
    // If the line does not ask for a number of pieces, both limits are 1, which admits exactly one
    // piece. Otherwise the range runs from 0 to 999999999.
    const bool pieces = currentFlag(*Q_Linha, "INFORMAR_QTDE_PECAS") != 0;
    setItem("QTD_MINIMA_PECAS", pieces ? 0 : 1);
    setItem("QTD_MAXIMA_PECAS", pieces ? 999999999 : 1);

    // The statement sorts by id descending, so first() stands on the newest item. The fields of
    // the first list are copied as they are, nulls included. In an order without items the new row
    // simply keeps the defaults above.
    if (orderHasItems()) {
        db::Dataset& latest = *Q_Verifica_Item;
        latest.first();
        for (const char* field : {"NUMERO_LOTE", "ID_PARAMETRO_LOTE", "ID_IDIOMA", "ID_LAYOUT_EXP", "CODIGO_PRODUTO",
                                  "SEQUENCIAL_PRODUTO", "ID_PROCESSO", "DESCRICAO_PROCESSO", "DESCRICAO_LOTE",
                                  "DESCRICAO_IDIOMA", "NOME_PRODUTO", "DESCRICAO_LAYOUT", "FATOR_RASTREABILIDADE_DESOSSA"})
            setItem(field, currentValue(latest, field));
        // A null layout converts to 0 and is skipped like a real 0, so the new item never takes
        // over a layout id that points to nothing.
        for (const char* field : {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_ETIQUETA_PALLET"})
            if (currentValue(latest, field).toLongLong() != 0)
                setItem(field, currentValue(latest, field));
    }
    // With habilitadoUE the raw material's SIF wins and the company's fills in when it is blank;
    // the field is then written even if both are blank. Without it, only a company SIF that is not
    // blank is written.
    const QVariant companySif = chosenLine("SIF");
    if (habilitadoUE) {
        const QVariant rawMaterialSif = currentRawMaterialSif();
        setItem("SIF", blank(rawMaterialSif) ? companySif : rawMaterialSif);
    } else if (!blank(companySif)) {
        setItem("SIF", companySif);
    }
    // The first item of an order has no product to copy, so it gets no priority at this point.
    if (!item("SEQUENCIAL_PRODUTO").isNull())
        setItem("PRIORIDADE_PRODUCAO", geraPrioridadeProducao(item("SEQUENCIAL_PRODUTO").toLongLong(),
                                                              item("ID_ITEM_TABELA_PCP").toLongLong(),
                                                              row("ID_TABELA_PCP").toLongLong()));
    if (row("DATA_PRODUCAO_IGUAL_PROGRAM").toInt() == 1)
        setItem("DATA_PRODUCAO", row("DATA_PROGRAMACAO"));
    // Reduces the header's shifts to 1 or 0. Null, or a number other than 1, becomes 0, so the new
    // item starts with no null shift.
    for (const QString& shift : shiftColumnNames())
        Q_ItemTabelaPCP->fieldByName(shift).setValue(MainTable->fieldByName(shift).value().toInt() == 1 ? 1 : 0);
}

// Gives the next priority among the order's other items of the same product. Existing priorities 1
// and 4 lead to 5: gaps are not filled. With no other item, coalesce turns the missing maximum
// into 0 and the result is 1. The item itself is excluded, so asking again for a stored item does
// not raise its number because of its own value.
int TF_ProgramacaoOrdemProducaoDetalhe::geraPrioridadeProducao(qint64 sequencialProduto, qint64 idItemTabelaPcp,
                                                                qint64 idTabelaPcp)
{
    const QVariant next = db::scratchValue(
        session(),
        QStringLiteral("select /*PRG# 7174*/ coalesce(max(i.prioridade_producao), 0) + 1"
                       "  from valto_pcp.item_tabela_pcp i"
                       " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"
                       "   and i.id_item_tabela_pcp <> :ID_ITEM_TABELA_PCP::bigint and i.prioridade_producao is not null"),
        {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto},
         {QStringLiteral("ID_ITEM_TABELA_PCP"), idItemTabelaPcp}});
    return next.isNull() ? 1 : next.toInt();
}

// Has three outcomes: true lets the caller go on, false means that a warning was shown, and EAbort
// stops the action after the question about a line without a lot. Callers therefore need both the
// test of the result and a guard around them.
bool TF_ProgramacaoOrdemProducaoDetalhe::VerificaLoteAbateObrigatorio()
{
    if (row("LOTE_ABATE_ETIQUETA").toInt() != 1)
        return true;
    // Reads one row per production line of the order, leaving out those with a nonzero sobra. The
    // left join keeps a line whose product is not found; its code and description are then null.
    // Column 3 says whether the line has a lot.
    const db::Result lines = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ op.id_ordem_producao, p.codigo_produto, p.descricao,"
                       "       exists (select 1 from valto_pcp.ordem_producao_lote l"
                       "                where l.id_ordem_producao = op.id_ordem_producao) tem_lote"
                       "  from valto_pcp.ordem_producao op"
                       "  left join valto_ven.produto p on p.sequencial_produto = op.sequencial_produto"
                       " where op.id_tabela_pcp = :ID_TABELA_PCP::bigint and coalesce(op.sobra, 0) = 0"
                       " order by op.id_ordem_producao"),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
    bool anyLot = false;
    for (int line = 0; line < lines.rowCount(); ++line)
        anyLot = anyLot || lines.value(line, 3).toBool();
    // An order without lines also ends here, because the loop never found a lot.
    if (!anyLot) {
        module::messages().warning(text(LoteAbateObrigatorio), text(AtencaoTitle));
        return false;
    }
    for (int line = 0; line < lines.rowCount(); ++line) {
        if (lines.value(line, 3).toBool())
            continue;
        const QString question = text(LoteAbateInformar).arg(lines.value(line, 1).toString(), lines.value(line, 2).toString());
        if (module::messages().askYesNo(question, text(AtencaoTitle)) == module::MessageService::Answer::Yes
            && Q_MateriaPrima->locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {lines.value(line, 0)}))
            changeRawMaterial(false);
        throw EAbort();
    }
    return true;
}

// Looks at the product within the whole order, not at the current item alone: production on
// another item of the same product also gives true. For an order of type G the condition removes
// all rows, and so it does for a null type, since a comparison with null is not true in SQL. Both
// give false.
bool TF_ProgramacaoOrdemProducaoDetalhe::VerifcaProducaoItem()
{
    const QVariant produced = db::scratchValue(
        session(),
        QStringLiteral("select /*PRG# 7174*/ count(*) from valto_pcp.lote_entrada le"
                       "  join valto_pcp.item_tabela_pcp i on i.id_item_tabela_pcp = le.id_item_tabela_pcp"
                       " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"
                       "   and le.producao = 1 and :TIPO_ORDEM::text <> 'G'"),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")},
         {QStringLiteral("TIPO_ORDEM"), row("TIPO")}});
    return produced.toLongLong() > 0;
}

// ---- after a post or a delete

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterPost()
{
    // Whether the label change is audited is settled here, but the entry is written only in
    // itemCommitted, after the commit. Both members are set anew at each post, so a decision left
    // over from a write that was rolled back does not reach the next item. A label registration
    // that was blank before is not audited.
    const QVariant previous = Registro_Rotulo_Anterior;
    const QVariant audit = module::ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    auditPending_ = item("REGISTRO_ROTULO") != previous && !blank(previous) && !audit.isNull() && audit.toInt() == 0;
    auditedLabelRegistration_ = previous;
    writeItemChange(true);
}

// Writes a posted or deleted row in a transaction of its own: first the row, then what depends on
// it, then the commit. The dataset drops its pending changes only after that. When a transaction
// is already open it does nothing, and its holder has to do the same steps, itemWritten and
// itemCommitted included.
void TF_ProgramacaoOrdemProducaoDetalhe::writeItemChange(bool posted)
{
    db::Session& shared = session();
    // A save that holds a transaction (the editor's) writes the row itself and then hands over.
    if (shared.inTransaction())
        return;
    shared.startTransaction();
    try {
        Q_ItemTabelaPCP->applyUpdates();
        if (posted)
            itemWritten();
        else
            atualizaInsumos(false);
        // The header save inside itemWritten may already have committed, so a transaction is not
        // sure to be open here. It still is after a delete, or when the header was being edited
        // and its save was skipped.
        if (shared.inTransaction())
            shared.commit();
    } catch (...) {
        // The flag belongs to the write that failed; kept, it would clear the produced quantity of
        // the next item posted. cancelUpdates then drops the pending change, so the dataset does
        // not go on holding a row that the database refused.
        clearProducedOnWrite_ = false;
        if (shared.inTransaction())
            shared.rollback();
        Q_ItemTabelaPCP->cancelUpdates();
        throw;
    }
    Q_ItemTabelaPCP->commitUpdates();
    // Stands outside the try block on purpose of order: the item is committed by now, and an error
    // in the audit must not lead to a rollback or to cancelUpdates.
    if (posted)
        itemCommitted();
}

// Does the work that belongs in the same transaction as the item. The row must already be in the
// database, because the update below finds it by its id.
void TF_ProgramacaoOrdemProducaoDetalhe::itemWritten()
{
    if (clearProducedOnWrite_) {
        // Reset before the statement runs, so the request holds for one write even if the
        // statement throws.
        clearProducedOnWrite_ = false;
        session().executeNamed(QStringLiteral("update /*PRG# 7174*/ valto_pcp.item_tabela_pcp set quantidade_produzida = null"
                                              " where id_item_tabela_pcp = :ID::bigint"),
                               {{QStringLiteral("ID"), item("ID_ITEM_TABELA_PCP")}});
    }
    atualizaInsumos(false);
    // The header's save commits: it comes last so that everything above is in one write.
    saveHeaderAfterItem();
}

void TF_ProgramacaoOrdemProducaoDetalhe::saveHeaderAfterItem()
{
    // A header that is being edited is left to its own save; saving it here would end the edit
    // under the user's hands.
    if (rowEditing())
        return;
    MainTable->edit();
    Grava();
}

// Must come after the commit, so that the audit never reports a change that was rolled back. The
// flag is lowered last; if the insert throws, it stays up until the next post sets it again.
void TF_ProgramacaoOrdemProducaoDetalhe::itemCommitted()
{
    if (auditPending_)
        writeLabelRegistrationAudit();
    auditPending_ = false;
}

// The old value comes from the member filled at the post, while the new value and the product are
// read from the current row, so the dataset must still stand on the posted item. The observation
// is cut to 2000 characters.
void TF_ProgramacaoOrdemProducaoDetalhe::writeLabelRegistrationAudit()
{
    const QString observation = text(AuditoriaObservacao)
                                    .arg(row("ID_TABELA_PCP").toString(), item("CODIGO_PRODUTO").toString(),
                                         item("NOME_PRODUTO").toString());
    session().executeNamed(
        QStringLiteral("insert /*PRG# 7174*/ into valto.log_valto (usuario, data, form, action, observacao, campo,"
                       " valor_anterior, valor_atual)"
                       " values (valto.usuario(), valto.sysdate(), :FORM, 'UPDATE', :OBSERVACAO, 'REGISTRO_ROTULO',"
                       " :VALOR_ANTERIOR, :VALOR_ATUAL)"),
        {{QStringLiteral("FORM"), QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe").left(50)},
         {QStringLiteral("OBSERVACAO"), observation.left(2000)},
         {QStringLiteral("VALOR_ANTERIOR"), auditedLabelRegistration_},
         {QStringLiteral("VALOR_ATUAL"), item("REGISTRO_ROTULO")}});
}

// ---- the grid's sales order

void TF_ProgramacaoOrdemProducaoDetalhe::itemSalesOrderLookup()
{
    // Offers only sales orders whose shipping is not concluded, a null counting as not concluded,
    // and which contain the item's product. An item without a product gets an empty list, because
    // a comparison with null matches nothing.
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 7174*/ c.id_ordem_venda \"Código\", c.descricao \"Descrição\"\n"
                       "  from valto_ven.ordem_venda c\n"
                       " where coalesce(c.situacao_conclusao_expedicao, 0) = 0\n"
                       "   and exists (select 1 from valto_ven.ordem_venda_item i where i.id_ordem_venda = c.id_ordem_venda"
                       " and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint)"),
        1, 2, 1, framework::pgWordSearch, QString(), {{QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
    // No choice was made: leave before the row is put in edit, so that nothing is posted.
    if (chosen.isNull())
        return;
    // A row already being edited or inserted stays in that state. The order of what follows
    // matters: the sales order is set first, AtualizaValoresItem then works with it, and the post
    // sends both to the database.
    if (Q_ItemTabelaPCP->state() == db::DatasetState::Browse)
        Q_ItemTabelaPCP->edit();
    setItem("ID_ORDEM_VENDA", chosen);
    AtualizaValoresItem();
    Q_ItemTabelaPCP->post();
}

// ---- deleting and the box tare

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiItemClick()
{
    HabilitaBotoes();
    const QList<int> selected = cxGridItens->selection().rows();
    if (selected.isEmpty()) {
        module::messages().information(text(SelecioneItens), QString());
        cxGridItens->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (module::messages().askYesNo(text(ExcluirSelecionados), QString()) != module::MessageService::Answer::Yes)
        return;
    const int produced = Q_ItemTabelaPCP->fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).index();
    const int key = Q_ItemTabelaPCP->fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).index();
    QVariantList ids;
    int kept = 0;
    // Sorts out the items that already have production. If it is the only one selected, the user
    // is told and nothing happens; among several it is just counted as kept. The rows are read by
    // index, so the current item does not move.
    for (const int selectedRow : selected) {
        if (Q_ItemTabelaPCP->valueAt(selectedRow, produced).toDouble() > 0) {
            if (selected.size() == 1) {
                module::messages().information(text(ItemJaProduzido), QString());
                return;
            }
            ++kept;
        } else {
            ids << Q_ItemTabelaPCP->valueAt(selectedRow, key);
        }
    }
    const QVariantMap parameters{{QStringLiteral("IDS"), idArray(ids)}, {QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}};
    const QVariant printed = db::scratchValue(
        session(),
        QStringLiteral("select /*PRG# 7174*/ count(*) from valto_pcp.impressao_etiqueta_interna e"
                       " where e.id_item_tabela_pcp = any(:IDS::bigint[])"),
        parameters);
    // One item with printed labels stops the whole deletion, including the items that have none.
    // The delete statement tests this again, for labels printed between this count and the delete.
    if (printed.toLongLong() > 0) {
        module::messages().information(text(EtiquetasImpressas), QString());
        return;
    }
    db::Session& shared = session();
    // Joins a transaction that is already open and then leaves commit and rollback to its owner;
    // the exception passed on tells the owner of the failure.
    const bool own = !shared.inTransaction();
    if (own)
        shared.startTransaction();
    try {
        const db::Result deleted = shared.executeNamed(deleteItemsStatement, parameters);
        // Adds the items that the statement itself refused. With five selected and one produced,
        // four ids are sent and kept is 1; if three rows come back, kept becomes 1 + 4 - 3 = 2 and
        // the message at the end appears.
        kept += int(ids.size()) - deleted.rowCount();
        // No input computed for a deleted item survives it.
        atualizaInsumos(false);
        if (own)
            shared.commit();
    } catch (...) {
        if (own && shared.inTransaction())
            shared.rollback();
        throw;
    }
    // The rows were deleted by SQL, past the dataset, so its afterDelete did not run and it still
    // holds them until this reload.
    AtualizaMantendoPosicao(*Q_ItemTabelaPCP);
    if (kept > 0)
        module::messages().information(text(AlgunsNaoExcluidos), QString());
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnAlterarTaraClick()
{
    if (!btnAlterarTara->isEnabled())
        return;
    editors::TF_ProgramacaoOrdemProducaoDetalheTara dialog(this);
    if (module::messages().runModal(dialog) == QDialog::Accepted) {
        // A ticked ckbLimparConteudo takes precedence over a tare typed in the dialog: the null
        // sent instead empties the column.
        const QVariant tare = dialog.ckbLimparConteudo->isChecked() ? QVariant() : dialog.tare();
        updateItemTare(cxGridItens->selection().rows(), tare);
        module::messages().information(text(TaraConcluida), QString());
    }
    AtualizaMantendoPosicao(*Q_ItemTabelaPCP);
}

// Writes the tare straight to the table, one statement per row, so the dataset's events do not run
// and the caller has to reload it. An error on one row is shown, and the loop goes on with the
// next. The rows are grid indexes, so the dataset must not be reloaded before the loop ends.
void TF_ProgramacaoOrdemProducaoDetalhe::updateItemTare(const QList<int>& rows, const QVariant& tare)
{
    const int key = Q_ItemTabelaPCP->fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).index();
    for (const int selectedRow : rows) {
        try {
            session().executeNamed(
                QStringLiteral("update /*PRG# 7174*/ valto_pcp.item_tabela_pcp set tara_ordem_producao = :TARA::numeric"
                               " where id_item_tabela_pcp = :ID::bigint"),
                {{QStringLiteral("TARA"), tare}, {QStringLiteral("ID"), Q_ItemTabelaPCP->valueAt(selectedRow, key)}});
        } catch (const std::exception& error) {
            module::messages().warning(text(FalhaTara).arg(QString::fromUtf8(error.what())), QString());
        }
    }
}

// The inner grids share the template's pop-up menu; on the items tab its
// entries run the item buttons, and "Imprimir" prints the selected items' labels.
void TF_ProgramacaoOrdemProducaoDetalhe::attachItemPopupMenu()
{
    Imprimir1 = PopupMenu2->addAction(QString());
    Imprimir1->setObjectName(QStringLiteral("Imprimir1"));
    // Copies the state of the buttons each time the menu opens, so an entry is never enabled while
    // its button is disabled on the items tab. Elsewhere only the print entry is hidden, and the
    // shared entries are left as they are.
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] {
        const bool items = cxGridItens->isVisible();
        Imprimir1->setVisible(items);
        if (items) {
            Adiciona1->setEnabled(b_addItem->isEnabled());
            Modifica1->setEnabled(b_modificaItem->isEnabled());
            Exclui1->setEnabled(b_excluiItem->isEnabled());
            Imprimir1->setEnabled(b_imprime_etiqueta->isEnabled());
        }
    });
    // The entries are shared with other grids, so the visibility is tested when one is triggered,
    // not when it is connected. Without the test, adding or deleting in another grid would also
    // act on the items.
    const auto onItems = [this](QAction* entry, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        connect(entry, &QAction::triggered, this, [this, handler] {
            if (cxGridItens->isVisible())
                module::runGuarded([this, handler] { (this->*handler)(); });
        });
    };
    onItems(Adiciona1, &TF_ProgramacaoOrdemProducaoDetalhe::b_addItemClick);
    onItems(Modifica1, &TF_ProgramacaoOrdemProducaoDetalhe::b_modificaItemClick);
    onItems(Exclui1, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluiItemClick);
    onItems(Imprimir1, &TF_ProgramacaoOrdemProducaoDetalhe::b_imprime_etiquetaClick);
    // With this policy Qt sends customContextMenuRequested instead of handling the menu itself.
    // The position arrives in the grid's own coordinates, and popup expects screen coordinates,
    // hence the mapping.
    cxGridItens->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridItens, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(cxGridItens->mapToGlobal(at)); });
}

} // namespace pcp::order
