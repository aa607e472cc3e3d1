/*
 * Edits one mother production order: a header bound to its row, and tabs of grids fed by queries
 * on the same session. A caller enters through novaOpMae, alteraOpMae or excluiOpMae, which open
 * the row before any insert, edit or delete. On show, the related orders are opened first, because
 * the header fields are locked while one is attached; the other grids follow. Attaching and
 * detaching orders writes to the database at once, inside a transaction that the screen starts
 * when none is running and rolls back if it is still open when the user cancels or leaves.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheMae.h"

#include "mother_order_statements.h"

#include "order/order_detail_statements.h"

#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/named_controls.h"
#include "framework/data_grid.h"

#include "module/TDataModule_Library.h"
#include "module/database_identity.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"
#include "module/server_clock.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::mother {
namespace {

// Must equal the context literal in each QT_TRANSLATE_NOOP below: the translation tools file the
// strings under that literal, while text() looks them up under this constant. If the two differ,
// the screen silently shows the source text.
const char* const Context = "pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae";

// These constants are only marked for translation and stay in the source language. The lookup
// happens in text() each time retranslate() runs, so a change of language needs no other storage.
const char* const WindowCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Ordem de Produção Mãe");
const char* const OpMaeCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "OP Mãe");
const char* const LinhaCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Linha");
const char* const DescricaoCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Descrição");
const char* const ProgramacaoCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Programação");
const char* const FamiliaCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Família");
const char* const DataCriacaoCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Data Criação");
const char* const UsuarioCriacaoCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Usuário Criação");
const char* const UsuarioFechamentoCaption = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Usuário Fechamento");
const char* const OpRelacionadasTab = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "OPs Relacionadas");
const char* const MateriaPrimaTab = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Matéria-Prima");
const char* const EscalaAbateTab = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Escala de Abate");
const char* const SobrasTab = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Sobras");
const char* const ItensTab = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Itens a Produzir");
const char* const InsumosTab = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Outros Insumos");
const char* const IncluiItemHint = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Inclui Item");
const char* const ExcluiItemHint = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Exclui Item");
const char* const OpTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "OP");
const char* const CodigoTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Código");
const char* const ProcessoTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Processo");
const char* const ProdutoTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Produto");
const char* const MaterialTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Material");
const char* const UnidadeTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Unidade");
const char* const LoteTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Lote");
const char* const ProcedenciaTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Procedência");
const char* const DataAbateTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Data Abate");
const char* const FornecedorTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Fornecedor");
const char* const QuantidadeTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Quantidade");
const char* const PesagensTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Qtde Consumida");
const char* const OrdemVendaTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Ordem Venda");
const char* const ProgramadoTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Programado");
const char* const AProgramarTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "A Programar");
const char* const QtdeProduzidaTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Qtde Produzida");
const char* const PrevistoTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Consumo Previsto");
const char* const TeoricoTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Consumo Teórico");
const char* const RealTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Consumo Real");
// Has the same context and source text as LoteTitle, so both headings share one translation entry.
// Translating them differently would take a different source text or a disambiguation.
const char* const LoteAbateTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Lote");
const char* const PecuaristaTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Pecuarista");
const char* const EspecieTitle = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Espécie");
const char* const FamiliaNaoCadastrada =
    QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Atenção! Família de rendimento não cadastrada no Sistema!");
const char* const InformeProgramacao = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "É necessário informar a data de programação!");
const char* const InformeFamilia = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "É necessário informar a Família!");
const char* const ExcluirRelacionada = QT_TRANSLATE_NOOP("pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae", "Deseja excluir o registro selecionado?");

// Returns the source string itself when no installed translator knows it, so a forgotten entry
// shows up untranslated rather than empty.
QString text(const char* source)
{
    return QCoreApplication::translate(Context, source);
}

// Null, empty and spaces-only values count as blank. A "0" does not, which is why
// DBEditFamiliaExit tests for it separately.
bool blank(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// Takes no keyboard focus, so a click leaves the focus in the field the user was in. The object
// name must be Latin-1, as it is converted from there.
QToolButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* created = new QToolButton(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setText(caption);
    created->setFocusPolicy(Qt::NoFocus);
    return created;
}

// The title is translated when the column is built, not when it is drawn. Columns therefore have
// to be built again after a language change, which retranslate() does through setGridColumns().
framework::GridColumn column(const char* field, const char* title, int width = 90)
{
    return framework::GridColumn(QString::fromLatin1(field), text(title), width);
}

// Used for grouping and for hiding the column, so it has to match the "PROCESSO" field name given
// to the columns in setGridColumns().
const QString processField = QStringLiteral("PROCESSO");

} // namespace

// The mother dataset comes from the caller, and its update statements, key and handlers are set
// here for this screen. The order of the body matters: the queries must exist before createTabs()
// binds grids to them, and the header controls before they are placed in the layout.
TF_ProgramacaoOrdemProducaoDetalheMae::TF_ProgramacaoOrdemProducaoDetalheMae(db::Dataset& motherOrder,
                                                                             db::Dataset& listLines, QWidget* parent)
    : TF_DetailGrid5(parent)
    , Q_TabelaMae(&motherOrder)
    , listLines_(listLines)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
    updTabelaMae_ = motherOrderUpdateStatements();
    Q_TabelaMae->setUpdateStatements(&updTabelaMae_);
    Q_TabelaMae->setKeyFields({QStringLiteral("ID_TABELA_PCP_MAE")});
    Q_TabelaMae->afterInsert = [this](db::Dataset&) { Q_TabelaMaeAfterInsert(); };
    Q_TabelaMae->afterPost = [this](db::Dataset&) { Q_TabelaMaeAfterPost(); };
    Q_TabelaMae->beforeDelete = [this](db::Dataset&) { Q_TabelaMaeBeforeDelete(); };

    Q_OpRelacionadas = framework::namedQuery(session(), "Q_OpRelacionadas", relatedOrdersStatement(), this);
    updOpRelacionada_ = relatedOrdersUpdateStatements();
    Q_OpRelacionadas->setUpdateStatements(&updOpRelacionada_);
    Q_OpRelacionadas->setKeyFields({QStringLiteral("ID_TABELA_PCP")});
    // A detached order is written at once; a refused write leaves nothing pending.
    Q_OpRelacionadas->afterPost = [](db::Dataset& posted) {
        try {
            posted.applyUpdates();
        } catch (...) {
            posted.cancelUpdates();
            throw;
        }
        // Reached only when applyUpdates() succeeded. After a failure the rethrown error goes back
        // through post() to btnExcluiOPClick, which takes the row out of edit mode.
        posted.commitUpdates();
    };
    Q_MateriaPrima = framework::namedQuery(session(), "Q_MateriaPrima", motherRawMaterialStatement(), this);
    // Runs the same statement as Q_MateriaPrima; the two differ only in the SOBRA parameter, 0
    // there and 1 here, which atualizaGrids() sets before opening them.
    Q_Sobras = framework::namedQuery(session(), "Q_Sobras", motherRawMaterialStatement(), this);
    Q_EscalaAbate = framework::namedQuery(session(), "Q_EscalaAbate", order::slaughterScheduleStatement(), this);
    Q_ItensOP = framework::namedQuery(session(), "Q_ItensOP", motherItemsStatement(), this);
    Q_Insumos = framework::namedQuery(session(), "Q_Insumos", motherInputsStatement(), this);
    // Applied after each open, when the result's fields can be looked up. A name the result does
    // not have is skipped, so a changed statement loses a format but does not fail here.
    const auto formats = [](db::Dataset& rows, const QString& format, std::initializer_list<const char*> fields) {
        for (const char* name : fields)
            if (db::Field* field = rows.findField(QString::fromLatin1(name)))
                field->setDisplayFormat(format);
    };
    Q_MateriaPrima->afterOpen = Q_Sobras->afterOpen = [formats](db::Dataset& rows) {
        formats(rows, QStringLiteral(",0"), {"QUANTIDADE", "QUANTIDADE_CONSUMIDA"});
    };
    Q_ItensOP->afterOpen = [formats](db::Dataset& rows) {
        formats(rows, QStringLiteral(",0.000"),
                {"TOTAL_ALOCADO", "SALDO_CONTRATO", "QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA"});
    };
    Q_Insumos->afterOpen = [formats](db::Dataset& rows) {
        formats(rows, QStringLiteral(",0.00000"), {"CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL"});
    };

    createHeader();
    auto* layout = new QVBoxLayout(ClientArea);
    auto* header = new QWidget(ClientArea);
    header->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(header);
    // Creates the label without a text: retranslate() finds it by object name and fills it. A new
    // row therefore needs an entry in the caption list there too, or its label stays empty. Second
    // and third controls are optional and go to columns 2 and 3.
    const auto addRow = [&](int row, const char* labelName, QWidget* first, QWidget* second = nullptr,
                            QWidget* third = nullptr) {
        auto* caption = new QLabel(header);
        caption->setObjectName(QString::fromLatin1(labelName));
        caption->setBuddy(first);
        grid->addWidget(caption, row, 0);
        grid->addWidget(first, row, 1);
        if (second)
            grid->addWidget(second, row, 2);
        if (third)
            grid->addWidget(third, row, 3);
    };
    addRow(0, "lblOpMae", DBEditOpMae);
    addRow(1, "lblLinha", DBEditLinha, btnLinha, DBEditDescricaoLinha);
    addRow(2, "lblDescricao", DBEditDescricao);
    // A widget has one place in a layout, so adding it again moves it out of the single cell
    // addRow gave it and lets it span columns 1 to 3.
    grid->addWidget(DBEditDescricao, 2, 1, 1, 3);
    addRow(3, "lblProgramacao", DBEditProgramacao);
    addRow(4, "lblFamilia", DBEditFamilia, btnFamilia, DBEditDescricaoFamilia);
    addRow(5, "lblDataCriacao", DBEditDataCriacao);
    addRow(6, "lblUsuarioCriacao", DBEditUsuarioCriacao);
    auto* closingCaption = new QLabel(header);
    closingCaption->setObjectName(QStringLiteral("lblUsuarioFechamentoCaption"));
    grid->addWidget(closingCaption, 7, 0);
    grid->addWidget(lblUsuarioFechamento, 7, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(header);
    layout->addWidget(createTabs(), 1);
    // The fields above it, the order number and the line, are disabled, so the description is the
    // first one the user can type in.
    FirstTabField = DBEditDescricao;
    resize(900, 620);
    // Has to come last: labels, tab titles and grid columns are all still blank here, and
    // retranslate() needs every one of these controls to exist.
    TF_ProgramacaoOrdemProducaoDetalheMae::retranslate();
}

TF_ProgramacaoOrdemProducaoDetalheMae::~TF_ProgramacaoOrdemProducaoDetalheMae() = default;

// Queries, direct updates and the screen's own transaction all go through this session. That is
// why a grid reopened in the middle of the transaction already shows orders that were attached but
// not yet committed.
db::Session& TF_ProgramacaoOrdemProducaoDetalheMae::session()
{
    return module::DataModule_Library().Database1();
}

// Fields disabled here are filled by code, not by typing: the number, line and creation data by
// Q_TabelaMaeAfterInsert, the family's description by DBEditFamiliaExit. The controls start as
// children of the screen and pass to the header panel when the constructor adds them to its grid
// layout.
void TF_ProgramacaoOrdemProducaoDetalheMae::createHeader()
{
    DBEditOpMae = framework::boundControl<framework::DBEdit>("DBEditOpMae", "ID_TABELA_PCP_MAE", DS_MainTable, this);
    DBEditOpMae->setEnabled(false);
    DBEditLinha = framework::boundControl<framework::DBEdit>("DBEditLinha", "ID_LINHA_PRODUCAO", DS_MainTable, this);
    DBEditLinha->setEnabled(false);
    btnLinha = framework::lookupButton("btnLinha", this);
    btnLinha->setEnabled(false);
    DBEditDescricaoLinha = framework::boundControl<framework::DBEdit>("DBEditDescricaoLinha", "DESCRICAO_LINHA", DS_MainTable, this);
    DBEditDescricaoLinha->setEnabled(false);
    DBEditDescricao = framework::boundControl<framework::DBEdit>("DBEditDescricao", "DESCRICAO", DS_MainTable, this);
    DBEditDescricao->setUpperCase(true);
    DBEditProgramacao = framework::boundControl<framework::DBDateEdit>("DBEditProgramacao", "DATA_PROGRAMACAO", DS_MainTable, this);
    DBEditFamilia = framework::boundControl<framework::DBEdit>("DBEditFamilia", "CODIGO_FAMILIA", DS_MainTable, this);
    btnFamilia = framework::lookupButton("btnFamilia", this);
    DBEditFamilia->setLookupButton(btnFamilia);
    DBEditFamilia->onExit = [this] { DBEditFamiliaExit(); };
    // Handlers end early by throwing EAbort, and Qt does not support exceptions that travel
    // through its signal dispatch, so clicks are run through runGuarded.
    connect(btnFamilia, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnFamiliaClick(); }); });
    DBEditDescricaoFamilia =
        framework::boundControl<framework::DBEdit>("DBEditDescricaoFamilia", "DESCRICAO_FAMILIA", DS_MainTable, this);
    DBEditDescricaoFamilia->setEnabled(false);
    DBEditDataCriacao = framework::boundControl<framework::DBEdit>("DBEditDataCriacao", "DATA_CRIACAO", DS_MainTable, this);
    DBEditDataCriacao->setEnabled(false);
    DBEditUsuarioCriacao = framework::boundControl<framework::DBEdit>("DBEditUsuarioCriacao", "USUARIO_CRIACAO", DS_MainTable, this);
    DBEditUsuarioCriacao->setEnabled(false);
    lblUsuarioFechamento = new QLabel(this);
    lblUsuarioFechamento->setObjectName(QStringLiteral("lblUsuarioFechamento"));
}

// Needs the query objects, which the constructor creates beforehand. The order of the tab() calls
// is the order on screen, and FormShow selects the first one.
QWidget* TF_ProgramacaoOrdemProducaoDetalheMae::createTabs()
{
    pgItens = new QTabWidget(ClientArea);
    pgItens->setObjectName(QStringLiteral("pgItens"));
    // Builds a page with its own data source and grid, and hands the grid back through the
    // reference parameter, so the member is set by the call. The source's name derives from the
    // dataset's: a dataset named Q_Sobras gives DS_Q_Sobras.
    const auto tab = [this](const char* name, const char* gridName, db::Dataset* rows, framework::DataGrid*& grid) {
        auto* page = new QWidget(pgItens);
        page->setObjectName(QString::fromLatin1(name));
        auto* source = new db::DataSource(rows, page);
        source->setObjectName(QStringLiteral("DS_") + rows->objectName());
        grid = new framework::DataGrid(page);
        grid->setObjectName(QString::fromLatin1(gridName));
        grid->setDataSource(source);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(grid, 1);
        pgItens->addTab(page, QString());
        return page;
    };
    tsOpRelacionadas = tab("tsOpRelacionadas", "cxGridOpRelacionadas", Q_OpRelacionadas, cxGridOpRelacionadas);
    auto* buttons = new QHBoxLayout;
    btnAddOP = button("btnAddOP", QStringLiteral("+"), tsOpRelacionadas);
    btnExcluiOP = button("btnExcluiOP", QStringLiteral("-"), tsOpRelacionadas);
    buttons->addWidget(btnAddOP);
    buttons->addWidget(btnExcluiOP);
    buttons->addStretch();
    // The cast holds because tab() gives each page a QVBoxLayout. Index 0 puts the buttons above
    // the grid that is already in it.
    static_cast<QVBoxLayout*>(tsOpRelacionadas->layout())->insertLayout(0, buttons);
    connect(btnAddOP, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnAddOPClick(); }); });
    connect(btnExcluiOP, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnExcluiOPClick(); }); });
    tsMateriaPrima = tab("tsMateriaPrima", "cxGridMateriaPrima", Q_MateriaPrima, cxGridMateriaPrima);
    tsEscalaAbate = tab("tsEscalaAbate", "cxGridEscalaAbate", Q_EscalaAbate, cxGridEscalaAbate);
    tsSobras = tab("tsSobras", "cxGridSobras", Q_Sobras, cxGridSobras);
    tsItens = tab("tsItens", "cxGridItens", Q_ItensOP, cxGridItens);
    tsInsumos = tab("tsInsumos", "cxGridInsumos", Q_Insumos, cxGridInsumos);
    return pgItens;
}

// Can run again at any time to take up another language. While pgItens is still null the controls
// are not built, so only the base part and the window title are done.
void TF_ProgramacaoOrdemProducaoDetalheMae::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(text(WindowCaption));
    if (!pgItens)
        return;
    const QList<QPair<const char*, const char*>> captions = {
        {"lblOpMae", OpMaeCaption},           {"lblLinha", LinhaCaption},
        {"lblDescricao", DescricaoCaption},   {"lblProgramacao", ProgramacaoCaption},
        {"lblFamilia", FamiliaCaption},       {"lblDataCriacao", DataCriacaoCaption},
        {"lblUsuarioCriacao", UsuarioCriacaoCaption}, {"lblUsuarioFechamentoCaption", UsuarioFechamentoCaption}};
    // The result of findChild is used directly, so each name in the list must belong to a label
    // that the constructor created.
    for (const auto& [name, caption] : captions)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(caption));
    const QList<QPair<QWidget*, const char*>> tabs = {{tsOpRelacionadas, OpRelacionadasTab},
                                                      {tsMateriaPrima, MateriaPrimaTab},
                                                      {tsEscalaAbate, EscalaAbateTab},
                                                      {tsSobras, SobrasTab},
                                                      {tsItens, ItensTab},
                                                      {tsInsumos, InsumosTab}};
    // Tabs are found by page and not by a fixed number, so reordering them in createTabs() leaves
    // the titles right.
    for (const auto& [page, caption] : tabs)
        pgItens->setTabText(pgItens->indexOf(page), text(caption));
    btnAddOP->setToolTip(text(IncluiItemHint));
    btnExcluiOP->setToolTip(text(ExcluiItemHint));
    setGridColumns();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::setGridColumns()
{
    cxGridOpRelacionadas->setColumns({column("ID_TABELA_PCP", OpTitle, 60), column("DESCRICAO_FAMILIA", FamiliaCaption, 160),
                                      column("DATA_PROGRAMACAO", ProgramacaoCaption),
                                      column("DESCRICAO", DescricaoCaption, 260)});
    // One list serves both grids, since Q_MateriaPrima and Q_Sobras return the same columns.
    const QList<framework::GridColumn> rawMaterial = {
        column("PROCESSO", ProcessoTitle, 140),      column("CODIGO_PRODUTO", CodigoTitle, 70),
        column("DESCRICAO_PRODUTO", ProdutoTitle, 200), column("UNIDADE_MEDIDA", UnidadeTitle, 60),
        column("DESCRICAO_LOTE", LoteTitle, 120),    column("DESCRICAO_PROCEDENCIA", ProcedenciaTitle, 120),
        column("DATA_ABATE", DataAbateTitle),         column("NOME_FORNECEDOR", FornecedorTitle, 140),
        column("QUANTIDADE", QuantidadeTitle),        column("QUANTIDADE_CONSUMIDA", PesagensTitle)};
    cxGridMateriaPrima->setColumns(rawMaterial);
    cxGridSobras->setColumns(rawMaterial);
    cxGridEscalaAbate->setColumns({column("NUMERO_LOTE", LoteAbateTitle, 70), column("PECUARISTA", PecuaristaTitle, 200),
                                   column("ESPECIE", EspecieTitle, 160), column("QUANTIDADE", QuantidadeTitle)});
    cxGridItens->setColumns({column("PROCESSO", ProcessoTitle, 140), column("CODIGO_PRODUTO", CodigoTitle, 70),
                             column("NOME_PRODUTO", ProdutoTitle, 200), column("UNIDADE_MEDIDA", UnidadeTitle, 60),
                             column("ID_ORDEM_VENDA", OrdemVendaTitle), column("TOTAL_ALOCADO", ProgramadoTitle),
                             column("SALDO_CONTRATO", AProgramarTitle), column("QUANTIDADE_PRODUZIR", QuantidadeTitle),
                             column("QUANTIDADE_PRODUZIDA", QtdeProduzidaTitle)});
    cxGridInsumos->setColumns({column("PROCESSO", ProcessoTitle, 140), column("PRODUTO", ProdutoTitle, 200),
                               column("MATERIAL", MaterialTitle, 200), column("CODIGO_UNIDADE_MEDIDA", UnidadeTitle, 60),
                               column("CONSUMO_PREVISTO", PrevistoTitle), column("CONSUMO_TEORICO", TeoricoTitle),
                               column("CONSUMO_REAL", RealTitle)});
}

// ---- the mother row

QVariant TF_ProgramacaoOrdemProducaoDetalheMae::mother(const char* field) const
{
    return Q_TabelaMae->fieldByName(QString::fromLatin1(field)).value();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::setMother(const char* field, const QVariant& value)
{
    Q_TabelaMae->fieldByName(QString::fromLatin1(field)).setValue(value);
}

// Browsing counts as not editing. Callers use this to decide whether edit() must come before a
// field is set, and whether leaving the family field should do anything at all.
bool TF_ProgramacaoOrdemProducaoDetalheMae::motherEditing() const
{
    return Q_TabelaMae->state() == db::DatasetState::Edit || Q_TabelaMae->state() == db::DatasetState::Insert;
}

// The dataset is closed first so that opening it runs the query with the new number instead of
// keeping the rows of the previous order.
void TF_ProgramacaoOrdemProducaoDetalheMae::openForMother(const QVariant& id)
{
    Q_TabelaMae->close();
    Q_TabelaMae->setParam(QStringLiteral("ID_TABELA_PCP_MAE"), id);
    Q_TabelaMae->open();
}

// Inserting needs an open dataset, but a new order has no number yet, so 0 stands in for the key.
// The real number is assigned by Q_TabelaMaeAfterInsert once the row is inserted.
void TF_ProgramacaoOrdemProducaoDetalheMae::novaOpMae(const QString& tipo)
{
    editMother(0, tipo, [this] { NovoRegistro(*Q_TabelaMae); });
}

void TF_ProgramacaoOrdemProducaoDetalheMae::alteraOpMae(const QVariant& id, const QString& tipo)
{
    editMother(id, tipo, [this] { AlteraRegistro(*Q_TabelaMae); });
}

// The row is opened and vTipo set before entry() runs, because the grids read both when the screen
// is shown. The guard's destructor also runs when entry() throws, so no exit leaves the screen's
// transaction open. If that transaction has already ended, the guard does nothing.
void TF_ProgramacaoOrdemProducaoDetalheMae::editMother(const QVariant& id, const QString& tipo,
                                                       const std::function<void()>& entry)
{
    openForMother(id);
    vTipo = tipo;
    // Attachments still open when the screen is left were never saved.
    struct Settle {
        TF_ProgramacaoOrdemProducaoDetalheMae& screen;
        ~Settle() { screen.rollBackOwnTransaction(); }
    } settle{*this};
    entry();
}

// An order that no longer exists gives an empty result, and then nothing is deleted. Attached
// orders are released by Q_TabelaMaeBeforeDelete, so they need no step here.
void TF_ProgramacaoOrdemProducaoDetalheMae::excluiOpMae(const QVariant& id)
{
    openForMother(id);
    if (!Q_TabelaMae->isEmpty())
        ExcluiRegistro(*Q_TabelaMae, false);
    Q_TabelaMae->close();
}

// The number is assigned on insert and not on save, since attaching an order needs it as the link
// value. Date and user come from the server and the database login, not from the workstation.
void TF_ProgramacaoOrdemProducaoDetalheMae::Q_TabelaMaeAfterInsert()
{
    setMother("ID_TABELA_PCP_MAE", module::ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_TABELA_PCP_MAE")));
    setMother("DATA_CRIACAO", module::DataHoraServidor());
    setMother("USUARIO_CRIACAO", module::UsuarioBanco());
    // The line chosen in the list's selector, also when the list is empty.
    if (!listLines_.isActive() || listLines_.isEmpty())
        return;
    const auto line = [this](const char* field) { return listLines_.fieldByName(QString::fromLatin1(field)).value(); };
    setMother("ID_LINHA_PRODUCAO", line("ID_LINHA_PRODUCAO"));
    // The row has a DESCRICAO of its own for the order, so the line's DESCRICAO goes into
    // DESCRICAO_LINHA.
    setMother("DESCRICAO_LINHA", line("DESCRICAO"));
    setMother("CODIGO_EMPRESA", line("CODIGO_EMPRESA"));
    // This field and the next steer habilitaCampos(), which picks the visible tabs and the
    // grouping from them. Copying them now makes a new order show the right layout before it is
    // saved.
    setMother("TIPO_PROCESSO", line("TIPO_PROCESSO"));
    setMother("POSSUI_ETAPAS_PRODUCAO", line("POSSUI_ETAPAS_PRODUCAO"));
}

// Each post is written to the database straight away. btnAddOPClick depends on this: the mother
// row has to be in its table before an order is made to refer to it.
void TF_ProgramacaoOrdemProducaoDetalheMae::Q_TabelaMaeAfterPost()
{
    Q_TabelaMae->applyUpdates();
    Q_TabelaMae->commitUpdates();
}

// Frees the orders by a direct update on the number, because excluiOpMae never opens
// Q_OpRelacionadas. Without it they would keep pointing at a mother that is gone.
void TF_ProgramacaoOrdemProducaoDetalheMae::Q_TabelaMaeBeforeDelete()
{
    // Runs inside the delete's transaction: the orders are freed only with the mother gone.
    session().execute(QStringLiteral(" UPDATE VALTO_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = null \n"
                                     "  WHERE ID_TABELA_PCP_MAE     = $1"),
                      {mother("ID_TABELA_PCP_MAE")});
}

// ---- transaction of attachments

void TF_ProgramacaoOrdemProducaoDetalheMae::startOwnTransaction()
{
    // A running transaction is joined, not nested. If another part started it, ownTransaction_
    // stays false and this screen will not roll it back; if this screen did, the flag is already
    // set and a second attachment continues in the same transaction.
    if (session().inTransaction())
        return;
    session().startTransaction();
    // Set only after the start has succeeded, so a failed start leaves nothing marked for
    // rollback.
    ownTransaction_ = true;
}

// Cancel, close and the guard in editMother may all call this for the same visit. Clearing the
// flag before the rollback makes the later calls do nothing, even when the rollback itself throws.
void TF_ProgramacaoOrdemProducaoDetalheMae::rollBackOwnTransaction()
{
    const bool open = ownTransaction_;
    ownTransaction_ = false;
    if (open && session().inTransaction())
        session().rollback();
}

bool TF_ProgramacaoOrdemProducaoDetalheMae::hasPendingWork() const
{
    // The flag alone is not enough: it stays set when the transaction is ended elsewhere, so the
    // session is asked as well.
    return ownTransaction_ && session().inTransaction();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::OnCancel()
{
    rollBackOwnTransaction();
}

// The base class decides first whether the window may close. A refused close keeps the
// transaction, because the user is still working on the attachments in it.
void TF_ProgramacaoOrdemProducaoDetalheMae::closeEvent(QCloseEvent* event)
{
    TF_DetailGrid5::closeEvent(event);
    if (event->isAccepted())
        rollBackOwnTransaction();
}

// ---- show and rules

void TF_ProgramacaoOrdemProducaoDetalheMae::FormShow()
{
    // The steps that follow depend on each other: habilitaCampos() needs the related orders opened
    // to know whether to lock the header, and atualizaGrids() needs the tab visibility that
    // habilitaCampos() sets.
    lblUsuarioFechamento->setText(usuarioFechamento.toString());
    reopenRelatedOrders();
    pgItens->setCurrentIndex(0);
    habilitaCampos(!hasRelatedOrders());
    atualizaGrids();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::reopenRelatedOrders()
{
    Q_OpRelacionadas->close();
    Q_OpRelacionadas->setParam(QStringLiteral("ID_TABELA_PCP_MAE"), mother("ID_TABELA_PCP_MAE"));
    Q_OpRelacionadas->open();
}

// Asks for rows only when the dataset is open, so before the first open the answer is simply no.
bool TF_ProgramacaoOrdemProducaoDetalheMae::hasRelatedOrders() const
{
    return Q_OpRelacionadas->isActive() && !Q_OpRelacionadas->isEmpty();
}

// pHabilita covers the family, its lookup button and the scheduled date, and callers pass false
// while orders are attached: those orders were searched by that date and family. With one order
// attached and write access, these three are off but the buttons to add and remove orders stay on.
void TF_ProgramacaoOrdemProducaoDetalheMae::habilitaCampos(bool pHabilita)
{
    // Read-only wins: nothing is given back to a user who may not write.
    const bool writable = !SavedObjects.active() && mayWriteRow();
    const bool enabled = pHabilita && writable;
    for (QWidget* control : {static_cast<QWidget*>(DBEditFamilia), static_cast<QWidget*>(DBEditProgramacao),
                             static_cast<QWidget*>(btnFamilia)})
        control->setEnabled(enabled);
    // The colour is taken from the screen's palette and not from the field's own, which an earlier
    // call may have overwritten. Otherwise the normal background could not come back.
    QPalette look = DBEditFamilia->palette();
    look.setColor(QPalette::Base, palette().color(enabled ? QPalette::Base : QPalette::Button));
    DBEditFamilia->setPalette(look);
    btnAddOP->setEnabled(writable);
    btnExcluiOP->setEnabled(writable);

    // Type "M" shows the slaughter schedule in place of the raw material; any other value, a null
    // included, shows the raw material.
    const bool offal = mother("TIPO_PROCESSO").toString() == QLatin1String("M");
    pgItens->setTabVisible(pgItens->indexOf(tsMateriaPrima), !offal);
    pgItens->setTabVisible(pgItens->indexOf(tsEscalaAbate), offal);

    // A null converts to 0 and so counts as having no steps. The grids are then ungrouped, and the
    // inputs grid also hides its process column; the other three only lose the grouping.
    const bool steps = mother("POSSUI_ETAPAS_PRODUCAO").toInt() == 1;
    for (framework::DataGrid* grid : {cxGridItens, cxGridSobras, cxGridMateriaPrima}) {
        grid->setGroupByBoxVisible(steps);
        grid->setGroupColumns(steps ? QStringList{processField} : QStringList{});
    }
    cxGridInsumos->setGroupColumns(steps ? QStringList{processField} : QStringList{});
    cxGridInsumos->setColumnVisible(processField, steps);
}

void TF_ProgramacaoOrdemProducaoDetalheMae::atualizaGrids()
{
    const QVariant id = mother("ID_TABELA_PCP_MAE");
    // The parameters go in between close and open, so each query runs once with the full set. The
    // extra ones in `more` are those that only some of the statements take.
    const auto reopen = [&id](db::Dataset& rows, const QVariantMap& more) {
        rows.close();
        rows.setParam(QStringLiteral("ID_TABELA_PCP_MAE"), id);
        for (auto parameter = more.begin(); parameter != more.end(); ++parameter)
            rows.setParam(parameter.key(), parameter.value());
        rows.open();
    };
    reopen(*Q_MateriaPrima, {{QStringLiteral("SOBRA"), 0}});
    reopen(*Q_Sobras, {{QStringLiteral("SOBRA"), 1}});
    reopen(*Q_ItensOP, {{QStringLiteral("TIPO_ORDEM"), vTipo}});
    reopen(*Q_Insumos, {});
    Q_EscalaAbate->close();
    // The schedule is looked up by date, company and family rather than by the mother's number.
    // isTabVisible tells whether the tab is offered, not whether it is in front, so the query
    // opens even while another tab is selected and stays closed when the tab is hidden.
    if (pgItens->isTabVisible(pgItens->indexOf(tsEscalaAbate))) {
        Q_EscalaAbate->setParam(QStringLiteral("DATA_ABATE"), mother("DATA_PROGRAMACAO"));
        Q_EscalaAbate->setParam(QStringLiteral("CODIGO_EMPRESA"), mother("CODIGO_EMPRESA"));
        Q_EscalaAbate->setParam(QStringLiteral("ID_FAMILIA"), mother("ID_FAMILIA"));
        Q_EscalaAbate->open();
    }
    // Reopening brings in new rows, so the groups are expanded again. These are the grids that
    // habilitaCampos() may group by process.
    for (framework::DataGrid* grid : {cxGridSobras, cxGridItens, cxGridMateriaPrima, cxGridInsumos})
        grid->expandAll();
}

// ---- family

void TF_ProgramacaoOrdemProducaoDetalheMae::btnFamiliaClick()
{
    // The state is tested here too, so a locked family stays unchanged even if the handler is
    // reached by something other than a click.
    if (!btnFamilia->isEnabled())
        return;
    DBEditFamilia->setFocus(Qt::OtherFocusReason);
    const QString type = mother("TIPO_PROCESSO").toString();
    QString sql = QStringLiteral("select /*PRG# 7174*/ codigo_familia \"Código\", descricao \"Descrição\","
                                 " rendimento_total \"Rendimento %\"\n  from valto_pcp.familia");
    // Only types "D" and "M" narrow the list; with any other type all families are offered.
    // DBEditFamiliaExit applies the same condition, so a code picked here is found again there.
    if (type == QLatin1String("D") || type == QLatin1String("M"))
        sql += QStringLiteral("\n where tipo_processo = :TIPO_PROCESSO::text");
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(sql, 1, 2, 1, framework::pgWordSearch, QString(),
                                                                {{QStringLiteral("TIPO_PROCESSO"), type}});
    if (chosen.isNull())
        return;
    // A row that is only being browsed must enter edit mode first. DBEditFamiliaExit also returns
    // at once outside edit mode, and the description and id would then not follow the new code.
    if (!motherEditing())
        Q_TabelaMae->edit();
    setMother("CODIGO_FAMILIA", chosen);
    DBEditFamiliaExit();
}

// Turns the code in the row into the family's description and ID_FAMILIA, both after typing and
// after a pick from the search. ID_FAMILIA is what the order search and the slaughter schedule
// use, so it must never belong to another code.
void TF_ProgramacaoOrdemProducaoDetalheMae::DBEditFamiliaExit()
{
    if (!motherEditing())
        return;
    const QVariant code = mother("CODIGO_FAMILIA");
    // No family: the dependent fields are emptied while the code stays as typed. " 0 " is trimmed
    // to "0" and ends here, whereas "00" does not match and is looked up.
    if (blank(code) || code.toString().trimmed() == QLatin1String("0")) {
        setMother("DESCRICAO_FAMILIA", QVariant());
        setMother("ID_FAMILIA", QVariant());
        return;
    }
    const QString type = mother("TIPO_PROCESSO").toString();
    const bool ofType = type == QLatin1String("D") || type == QLatin1String("M");
    const db::Result family = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ descricao, peso_medio, rendimento_total, id_familia from valto_pcp.familia"
                       " where codigo_familia = :CODIGO_FAMILIA::text")
            + (ofType ? QStringLiteral(" and tipo_processo = :TIPO_PROCESSO::text") : QString()),
        {{QStringLiteral("CODIGO_FAMILIA"), code}, {QStringLiteral("TIPO_PROCESSO"), type}});
    // An unknown code is cleared together with its dependent fields, so no half-filled family
    // remains. EAbort then stops whatever called this.
    if (family.rowCount() == 0) {
        module::messages().warning(text(FamiliaNaoCadastrada), QString());
        for (const char* field : {"DESCRICAO_FAMILIA", "ID_FAMILIA", "CODIGO_FAMILIA"})
            setMother(field, QVariant());
        throw EAbort();
    }
    // The indexes follow the select list: 0 is descricao, 1 peso_medio, 2 rendimento_total and 3
    // id_familia. Reordering that list means changing them too.
    setMother("DESCRICAO_FAMILIA", family.value(0, 0));
    setMother("ID_FAMILIA", family.value(0, 3));
}

// ---- orders of the mother

void TF_ProgramacaoOrdemProducaoDetalheMae::btnAddOPClick()
{
    // Date and family are search parameters for the free orders, so both must be present. The
    // checks stand before startOwnTransaction(), and a refusal therefore leaves nothing to roll
    // back.
    if (mother("DATA_PROGRAMACAO").isNull()) {
        module::messages().information(text(InformeProgramacao), QString());
        throw EAbort();
    }
    if (mother("ID_FAMILIA").isNull()) {
        module::messages().information(text(InformeFamilia), QString());
        throw EAbort();
    }
    // Comes before the post below, so a mother row written there and the order's link belong to
    // one transaction and are undone together.
    startOwnTransaction();
    struct Refresh {
        TF_ProgramacaoOrdemProducaoDetalheMae& screen;
        // Runs however the handler ends, whether the search is cancelled, the update fails or the
        // order is attached, so the grids show what the database holds. An exception leaving a
        // destructor would terminate the program, hence the runGuarded inside.
        ~Refresh()
        {
            module::runGuarded([this] {
                screen.reopenRelatedOrders();
                screen.atualizaGrids();
                screen.habilitaCampos(!screen.hasRelatedOrders());
            });
        }
    };
    // The post writes the mother row so that the order can refer to it; edit() then puts the user
    // back in the state they were in.
    if (motherEditing()) {
        Q_TabelaMae->post();
        Q_TabelaMae->edit();
    }
    Refresh refresh{*this};
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        freeOrdersStatement(), 1, 2, 1, framework::pgWordSearch, QString(),
        {{QStringLiteral("DATA_PROGRAMACAO"), mother("DATA_PROGRAMACAO")},
         {QStringLiteral("ID_FAMILIA"), mother("ID_FAMILIA")},
         {QStringLiteral("CODIGO_EMPRESA"), mother("CODIGO_EMPRESA")},
         {QStringLiteral("ID_LINHA_PRODUCAO"), mother("ID_LINHA_PRODUCAO")}});
    // Nothing was picked, so no order is linked. A mother row posted above remains in the open
    // transaction, and Refresh still reloads the grids.
    if (chosen.isNull())
        return;
    session().execute(QStringLiteral(" UPDATE VALTO_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = $1 \n"
                                     "  WHERE ID_TABELA_PCP     = $2"),
                      {mother("ID_TABELA_PCP_MAE"), chosen});
}

// Detaching empties the order's link to the mother; the order itself is kept. Q_OpRelacionadas has
// its own afterPost, which writes the change as soon as the row is posted.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnExcluiOPClick()
{
    if (!hasRelatedOrders())
        return;
    if (module::messages().askYesNo(text(ExcluirRelacionada), QString()) == module::MessageService::Answer::Yes) {
        startOwnTransaction();
        Q_OpRelacionadas->edit();
        Q_OpRelacionadas->fieldByName(QStringLiteral("ID_TABELA_PCP_MAE")).setValue(QVariant());
        try {
            Q_OpRelacionadas->post();
        } catch (...) {
            // Takes the dataset out of edit mode after a refused post, so the next action starts
            // from a browsed row; the error still goes on to the caller.
            Q_OpRelacionadas->cancel();
            throw;
        }
    }
    // Also runs after a "No", where it only reloads. With two orders attached, removing one keeps
    // family and date locked; removing the second makes hasRelatedOrders() false and unlocks them
    // for a user who may write.
    reopenRelatedOrders();
    atualizaGrids();
    habilitaCampos(!hasRelatedOrders());
}

} // namespace pcp::mother
