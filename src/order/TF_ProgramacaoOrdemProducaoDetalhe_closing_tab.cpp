// The tab "Fe&chamento": what the order produced and consumed, the manual
// closing grid with its yield rows, and the way to the input consumption.
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "closing_tab_statements.h"
#include "dataset_values.h"
#include "order_detail_texts.h"

#include "consumption/order_consumption.h"

#include "framework/data_grid.h"
#include "framework/grid_column.h"
#include "framework/named_controls.h"

#include "module/deboning_yield_statements.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pcp::order {
namespace {

// Has to match the context literal in the QT_TRANSLATE_NOOP lines, or the messages and captions of
// this tab stay untranslated.
#define CONTEXT "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe"

const char* const JaExistePesagem = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!");
const char* const PecasSemQuantidade = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe",
    "Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!");
const char* const TurnoObrigatorio = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É obrigatório informar o Turno de Produção!");
const char* const AindaNaoEncerrada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!");
const char* const Fechada = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! A Ordem de Produção >> %1 << está fechada.");
const char* const AindaNaoEncerradaParcial =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.");
const char* const ConsumidoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Consumido");

// Returns the translated pattern with its %1 still in place, so callers apply arg() to the result.
// Filling in the number first would make a text that no translation matches.
QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

// Hand-entered rows read blue, yield rows green, the focused row white on dark blue.
const QColor manualRow(Qt::blue);
const QColor yieldRow(Qt::darkGreen);
const QColor focusedText(Qt::white);
const QColor focusedBackground(10, 36, 106);
const int manualGroupHeight = 150;

// The caption is translated when the column is built, so a new language shows only after the
// columns are set again.
framework::GridColumn column(const char* field, const char* caption, int width = 80)
{
    return framework::GridColumn(QString::fromLatin1(field), text(caption), width);
}

// The grouping column the line's process steps show.
framework::GridColumn processColumn()
{
    // Not shown as a column of its own, but it has to be in the grid's set because
    // arrangeClosingGroups groups the consumed material by this field name.
    framework::GridColumn process = column("PROCESSO", detail_texts::ProcessoTitle);
    process.visible = false;
    return process;
}

// The sum appears only in grids whose footer is switched on, which setUpClosingTab does for the
// automatic and consumed grids.
framework::GridColumn summedColumn(const char* field, const char* caption, int width = 100)
{
    framework::GridColumn summed = column(field, caption, width);
    summed.footerSummary = framework::GridSummaryKind::Sum;
    summed.summaryFormat = QStringLiteral("#,0.000");
    return summed;
}

// Cancelled weighings do not count, and a null "cancelado" is read as not cancelled. The codes are
// compared as text, so a code that is not a number finds no match instead of failing on a cast.
// One row is enough, since only existence matters.
const QString weighedProductStatement = QStringLiteral(
    "select /*PRG# 7666*/ 1 from valto_pcp.lote_entrada le\n"
    "  join valto_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    " where le.id_tabela_pcp = :ID_TABELA_PCP::bigint and coalesce(le.cancelado, 0) = 0\n"
    "   and p.codigo_material::text = :CODIGO_PRODUTO::text\n"
    " limit 1");

// SpeedButton2Click reads this result by position, 1 for data_fechamento and 2 for
// data_encerramento, so the column order must not change.
const QString orderStateStatement = QStringLiteral(
    "select /*PRG# 7666*/ situacao, data_fechamento, data_encerramento, data_finalizacao_consumo\n"
    "  from valto_pcp.tabela_pcp where id_tabela_pcp = :ID_TABELA_PCP::bigint");
// Newest means the highest id, not the latest date. The caller takes the id from position 1.
const QString newestEndingStatement = QStringLiteral(
    "select /*PRG# 7173*/ data_encerramento, id_tabela_pcp_encerramento from valto_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp = :ID_TABELA_PCP::bigint order by id_tabela_pcp_encerramento desc limit 1");

} // namespace

// Builds the consumed material grid and wires the tab, without loading any rows:
// AtualizaFechamento does that. It must run once per screen, as a second call would add another
// grid and connect the buttons twice.
void TF_ProgramacaoOrdemProducaoDetalhe::setUpClosingTab()
{
    Q_MPConsumida = framework::namedQuery(session(), "Q_MPConsumida", consumedRawMaterialStatement(), this);
    // Gets no grid here. AtualizaFechamento takes its PESO_SAIDA as a parameter for the manual
    // closing query.
    Q_PesadaSaidaDesossa = framework::namedQuery(session(), "Q_PesadaSaidaDesossa", module::weighedOutputStatement(), this);
    cxGridMPConsumida = new framework::DataGrid(tbsMPConsumida);
    cxGridMPConsumida->setObjectName(QStringLiteral("cxGridMPConsumida"));
    cxGridMPConsumida->setDataSource(new db::DataSource(Q_MPConsumida, this));
    cxGridMPConsumida->setEditableHook([](int, const framework::GridColumn&) { return false; });
    (new QVBoxLayout(tbsMPConsumida))->addWidget(cxGridMPConsumida);
    for (framework::DataGrid* summed : {cxGridFechamentoAutomatico, cxGridMPConsumida})
        summed->setFooterVisible(true);
    // The shift column offers the shifts as this show read them.
    Q_TurnoProducao->afterOpen = [this](db::Dataset&) { setManualClosingColumns(); };

    // Only these three columns are written back, to the order item found by its id. The dataset is
    // handed the address of this object, which is why it is a member and not a local.
    updFechamentoManual_ = db::UpdateStatements::forTable(
        QStringLiteral("valto_pcp.item_tabela_pcp"), {QStringLiteral("id_item_tabela_pcp")},
        {db::WrittenColumn(QStringLiteral("quantidade_produzida"), QStringLiteral(":QUANTIDADE_PRODUZIDA::numeric"),
                           QStringLiteral(":QUANTIDADE_PRODUZIDA::numeric")),
         db::WrittenColumn(QStringLiteral("pecas_produzidas"), QStringLiteral(":PECAS_PRODUZIDAS::numeric"),
                           QStringLiteral(":PECAS_PRODUZIDAS::numeric")),
         db::WrittenColumn(QStringLiteral("id_turno_producao"), QStringLiteral(":ID_TURNO_PRODUCAO::bigint"),
                           QStringLiteral(":ID_TURNO_PRODUCAO::bigint"))},
        QStringLiteral("/*PRG# 7666*/"));
    Q_FechamentoManual->setUpdateStatements(&updFechamentoManual_);
    Q_FechamentoManual->setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP")});
    Q_FechamentoManual->beforePost = [this](db::Dataset&) { Q_FechamentoManualBeforePost(); };
    // Display formats are set on the fields after each opening, and the manual grid's columns rely
    // on them instead of carrying formats of their own.
    Q_FechamentoManual->afterOpen = [](db::Dataset& rows) {
        rows.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).setDisplayFormat(QStringLiteral(",0.000"));
        rows.fieldByName(QStringLiteral("PECAS_PRODUZIDAS")).setDisplayFormat(QStringLiteral(",0"));
    };
    // Reads the row at the given position rather than the current one, because the hooks below are
    // asked about rows that do not have the focus.
    const auto kindAt = [this](int at) {
        return Q_FechamentoManual->valueAt(at, Q_FechamentoManual->fieldByName(QStringLiteral("TIPO")).index()).toString();
    };
    // Only the hand-entered rows change, and only in what the hand enters.
    cxGridFechamentoManual->setEditableHook([this, kindAt](int at, const framework::GridColumn& column) {
        static const QStringList editable{QStringLiteral("QUANTIDADE_PRODUZIDA"), QStringLiteral("PECAS_PRODUZIDAS"),
                                          QStringLiteral("ID_TURNO_PRODUCAO")};
        // All three conditions must hold. While manual closing is allowed, an "M" row accepts
        // QUANTIDADE_PRODUZIDA but not DESCRICAO_PRODUTO, and a yield row accepts nothing.
        return edicao.manualClosing && kindAt(at) == QLatin1String("M")
               && editable.contains(column.fieldName, Qt::CaseInsensitive);
    });
    cxGridFechamentoManual->setTextColourHook([this, kindAt](int at, const framework::GridColumn&) {
        // Grid positions count from 0 and recNo() from 1, so with recNo() at 3 the focused row is
        // position 2. The background hook makes the same shift.
        if (at == Q_FechamentoManual->recNo() - 1)
            return focusedText;
        return kindAt(at) == QLatin1String("M") ? manualRow : yieldRow;
    });
    cxGridFechamentoManual->setBackgroundHook([this](int at, const framework::GridColumn&) {
        return at == Q_FechamentoManual->recNo() - 1 ? focusedBackground : QColor();
    });
    connect(b_EncerrarFechamento, &QToolButton::clicked, this,
            [this] { module::runGuarded([this] { b_EncerrarFechamentoClick(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { module::runGuarded([this] { SpeedButton2Click(); }); });
    // Loads the tab each time the user turns to it. Page changes made while the screen is still
    // hidden, or has no open order, run no queries.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tbFechamento && MainTable && MainTable->isActive() && isVisible())
            module::runGuarded([this] { AtualizaFechamento(); });
    });
}

// Rereads the four closing queries for the current order and then lays out the groups. The layout
// comes last because it depends on which queries returned rows.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaFechamento()
{
    const QVariant order = row("ID_TABELA_PCP");
    const QVariant family = row("CODIGO_FAMILIA");
    db::reopen(*Q_FechamentoAutomatico, {{QStringLiteral("ID_TABELA_PCP"), order}});
    db::reopen(*Q_MPConsumida, {{QStringLiteral("ID_TABELA_PCP"), order}});
    // Must be opened before the manual closing query, which takes PESO_SAIDA from its current row.
    db::reopen(*Q_PesadaSaidaDesossa, {{QStringLiteral("ID_TABELA_PCP"), order}, {QStringLiteral("CODIGO_FAMILIA"), family}});
    db::reopen(*Q_FechamentoManual, {{QStringLiteral("ID_TABELA_PCP"), order},
                                     {QStringLiteral("PESO_SAIDA"), currentValue(*Q_PesadaSaidaDesossa, "PESO_SAIDA")},
                                     {QStringLiteral("CODIGO_FAMILIA"), family}});
    arrangeClosingGroups();
}

// Shows the groups that have rows. When both queries are empty the manual group is still shown, so
// the page is not left blank.
void TF_ProgramacaoOrdemProducaoDetalhe::arrangeClosingGroups()
{
    PageControlFechamento->setCurrentWidget(tbsItensProduzidos);
    const bool automatic = !Q_FechamentoAutomatico->isEmpty();
    const bool manual = !Q_FechamentoManual->isEmpty();
    gbAutomatico->setVisible(automatic);
    gbGrupoManual->setVisible(manual || !automatic);
    // Both shown: the manual group starts 150 high above the automatic one,
    // which takes the rest; alone, a group fills the tab.
    const QList<int> heights = closingGroups_->sizes();
    // The sizes can be zero before the splitter is laid out, so the total is at least 300 and each
    // group gets 150. With 200 and 400 the total is 600, split into 150 for the manual group and
    // 450 for the automatic one. When one group is hidden the splitter gives it no room, so the
    // equal sizes leave the whole height to the other.
    const int total = std::max(heights.value(0) + heights.value(1), 2 * manualGroupHeight);
    closingGroups_->setSizes(automatic && manual ? QList<int>{manualGroupHeight, total - manualGroupHeight}
                                                 : QList<int>{total, total});
    // The consumed raw material follows the line's steps as the automatic and
    // manual grids do (Q_Linha's rules).
    const bool steps = currentFlag(*Q_Linha, "POSSUI_ETAPAS_PRODUCAO") == 1;
    cxGridMPConsumida->setGroupColumns(steps ? QStringList{QStringLiteral("PROCESSO")} : QStringList{});
    // Newly grouped rows are opened so that the user sees the materials and not just the process
    // headings.
    if (steps)
        cxGridMPConsumida->expandAll();
}

void TF_ProgramacaoOrdemProducaoDetalhe::setClosingColumns()
{
    using detail_texts::DescricaoTitle;
    using detail_texts::ProdutoTitle;
    using detail_texts::UnidadeTitle;
    // The manual grid's columns have their own method because they also depend on the shifts, and
    // are built again whenever Q_TurnoProducao opens.
    setManualClosingColumns();
    framework::GridColumn labelDay = column("DATA_PRODUCAO_ETIQUETA", detail_texts::DataEtiquetaProducaoTitle, 150);
    cxGridFechamentoAutomatico->setColumns(
        {processColumn(), column("CODIGO_PRODUTO", ProdutoTitle), column("DESCRICAO_PRODUTO", DescricaoTitle, 300),
         column("UNIDADE_MEDIDA", UnidadeTitle, 50), labelDay, summedColumn("PROGRAMADO", detail_texts::ProgramadoTitle),
         summedColumn("QUANTIDADE_PRODUZIDA", detail_texts::ProduzidoTitle),
         summedColumn("QUANTIDADE_PRODUZIR", detail_texts::AProduzirTitle)});
    cxGridMPConsumida->setColumns({column("CODIGO_PRODUTO", ProdutoTitle), column("DESCRICAO_PRODUTO", DescricaoTitle, 260),
                                   column("CODIGO_UNIDADE_MEDIDA", UnidadeTitle, 50),
                                   summedColumn("QUANTIDADE", ConsumidoTitle), processColumn()});
}

// Runs both with the other grids' columns and after the shifts open. The whole set is replaced
// each time, so a change to one of these columns belongs here and not on the grid.
void TF_ProgramacaoOrdemProducaoDetalhe::setManualClosingColumns()
{
    using framework::GridColumn;
    using framework::GridEditorKind;
    // Formats come from the fields (Q_FechamentoManual after open).
    const auto entered = [](const char* field, const char* caption, int width) {
        GridColumn created = column(field, caption, width);
        created.editor = GridEditorKind::Number;
        return created;
    };
    GridColumn shift = column("ID_TURNO_PRODUCAO", detail_texts::TurnoProducaoTitle, 160);
    shift.editor = GridEditorKind::DropDown;
    // Before the shifts are open the drop-down is simply left empty; the afterOpen handler fills
    // it later. Each item pairs the shift's description, which is shown, with its id, which is
    // stored.
    if (Q_TurnoProducao->isActive())
        for (int at = 0; at < Q_TurnoProducao->recordCount(); ++at)
            shift.dropDownItems << framework::GridDropDownItem{
                Q_TurnoProducao->valueAt(at, Q_TurnoProducao->fieldByName(QStringLiteral("DESCRICAO_TURNO")).index())
                    .toString(),
                Q_TurnoProducao->valueAt(at, Q_TurnoProducao->fieldByName(QStringLiteral("ID_TURNO_PRODUCAO")).index())};
    // Shown only when the chosen line works with shifts, the same condition under which
    // Q_FechamentoManualBeforePost demands one.
    shift.visible = chosenLine("UTILIZA_TURNO_PRODUCAO").toInt() == 1;
    GridColumn kind(QStringLiteral("TIPO"), QString());
    kind.visible = false;
    cxGridFechamentoManual->setColumns(
        {processColumn(), kind, column("CODIGO_PRODUTO", detail_texts::CodigoTitle),
         column("DESCRICAO_PRODUTO", detail_texts::DescricaoTitle, 300),
         column("UNIDADE_MEDIDA", detail_texts::UnidadeTitle, 50),
         entered("QUANTIDADE_PRODUZIDA", detail_texts::QuantidadeProduzidaTitle, 130),
         entered("PECAS_PRODUZIDAS", detail_texts::PecasProduzidasTitle, 120), shift});
}

// Checks a hand-entered row before it is stored: no weighing of the product yet, no pieces without
// a quantity, and a shift where the line uses them. The first rule broken ends the post with its
// own message.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_FechamentoManualBeforePost()
{
    // Drops the typed values, returns the focus to the grid and throws, which stops the post.
    // Since it never returns, the checks need no "return" after calling it.
    const auto refuse = [this](const char* message) {
        module::messages().warning(text(message), QString());
        Q_FechamentoManual->cancel();
        cxGridFechamentoManual->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    };
    // Asked of the database at each post, so a weighing registered after the tab was loaded still
    // blocks the entry.
    const db::Result weighed =
        db::scratchQuery(session(), weighedProductStatement,
                         {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                          {QStringLiteral("CODIGO_PRODUTO"), currentValue(*Q_FechamentoManual, "CODIGO_PRODUTO")}});
    if (weighed.rowCount() > 0)
        refuse(JaExistePesagem);
    const QVariant quantity = currentValue(*Q_FechamentoManual, "QUANTIDADE_PRODUZIDA");
    const QVariant pieces = currentValue(*Q_FechamentoManual, "PECAS_PRODUZIDAS");
    // Null and zero mean the same here. 10 pieces with an empty or zero quantity are refused,
    // while a quantity of 5 without pieces passes, and so does a row with neither.
    if (!pieces.isNull() && pieces.toDouble() != 0 && (quantity.isNull() || quantity.toDouble() == 0))
        refuse(PecasSemQuantidade);
    if (chosenLine("UTILIZA_TURNO_PRODUCAO").toInt() == 1 && currentValue(*Q_FechamentoManual, "ID_TURNO_PRODUCAO").isNull())
        refuse(TurnoObrigatorio);
}

// Opens the input consumption of an order that has been ended but not closed. The order's state is
// read from the database and not from the screen's row, which may be older than the last change.
void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton2Click()
{
    const qint64 id = row("ID_TABELA_PCP").toLongLong();
    const db::Result state =
        db::scratchQuery(session(), orderStateStatement, {{QStringLiteral("ID_TABELA_PCP"), id}});
    // Decides what counts as ended: without partial endings the order needs its own ending date,
    // with them it needs at least one ending row. A closed order is refused either way.
    const bool partial = partialEndings();
    const auto refuse = [](const QString& message) {
        module::messages().error(message, QString());
        throw EAbort();
    };
    if (!partial && state.value(0, 2).isNull())
        refuse(text(AindaNaoEncerrada).arg(id));
    if (!state.value(0, 1).isNull())
        refuse(text(Fechada).arg(id));
    // Stays 0 for an order without partial endings; otherwise it becomes the id of the newest one,
    // and the consumption screen opens for that ending.
    qint64 ending = 0;
    if (partial) {
        const db::Result newest =
            db::scratchQuery(session(), newestEndingStatement, {{QStringLiteral("ID_TABELA_PCP"), id}});
        if (newest.rowCount() == 0)
            refuse(text(AindaNaoEncerradaParcial).arg(id));
        ending = newest.value(0, 1).toLongLong();
    }
    consumption::ExibeConsumoDaOrdem(id, ending);
    // The consumption screen may have finished or reopened the consumption.
    const QVariant finished =
        db::scratchValue(session(),
                         QStringLiteral("select /*PRG# 7666*/ data_finalizacao_consumo from valto_pcp.tabela_pcp"
                                        " where id_tabela_pcp = :ID_TABELA_PCP::bigint"),
                         {{QStringLiteral("ID_TABELA_PCP"), id}});
    // The row is reloaded only when the date really differs, which includes a change from or to
    // null. Afterwards it is put back into editing, unless the reload found no row.
    if (row("DATA_FINALIZACAO_CONSUMO") != finished) {
        MainTable->refresh();
        if (!MainTable->isEmpty())
            MainTable->edit();
    }
}

} // namespace pcp::order
