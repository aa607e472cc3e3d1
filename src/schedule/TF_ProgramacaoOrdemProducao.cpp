/*
 * Lists the production orders of one line and lets the user plan, edit, print, end and close them.
 * B_LocalizaClick turns the chosen line, tab, situation and dates into parameters of MainTable,
 * whose rows feed a plain grid, a day planner and a banded grid. Edits are posted through
 * MainTableBeforePost, which checks and completes the row, and MainTableAfterPost, which writes it
 * unless a transaction is open. The list also holds mother orders, marked by TABELA_MAE and saved
 * through their own screen. The flag vAbrindoQuery keeps changes made by a search from starting
 * another one.
 */
#include "TF_ProgramacaoOrdemProducao.h"

#include "order_closing.h"

#include "consumption/consumption_texts.h"

#include "order_planner_look.h"
#include "schedule_list_statements.h"
#include "schedule_printout.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "mother/TF_ProgramacaoOrdemProducaoDetalheMae.h"
#include "order/dataset_values.h"

#include "db/wall_clock.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBPlanner2.h"
#include "framework/DBEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/data_grid.h"
#include "framework/planner_day_source.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/database_identity.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/order_state_words.h"
#include "module/record_lookup.h"
#include "module/sequence_number.h"
#include "module/server_clock.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/dataset_pending_update.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::schedule {
namespace {

using order::blank;

// Has to equal the context written out in the QT_TRANSLATE_NOOP lines below. Those need a literal
// for the translation tools, while text() and the colour legends look the words up with this
// macro; if the two drift apart, the texts fall back to Portuguese.
#define CONTEXT "pcp::schedule::TF_ProgramacaoOrdemProducao"

// These constants stay untranslated until text() is called on them, so retranslate() can set the
// captions anew after a language change.
const char* const WindowCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Programação de Produção");
const char* const LinhaCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Linha Produção");
const char* const GenericasCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Genéricas");
const char* const ProgramadasCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Programadas");
const char* const IndustrializadosCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Industrializados");
const char* const AtivaCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Ativa");
const char* const ConcluidaCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Concluída");
const char* const PausaCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Pausa");
const char* const DataBaseCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Data Base");
const char* const PeriodoCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Período");
const char* const OpTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "O.P.");
const char* const DataAberturaTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Data Abertura");
const char* const DescricaoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Descrição");
const char* const FamiliaTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Família");
const char* const QuantidadeTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Quantidade");
const char* const PrioridadeTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Prioridade");
const char* const OrigemTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Origem");
const char* const DataFechamentoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Data Fechamento");
const char* const ProcessoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Processo");
const char* const SituacaoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Situação");
const char* const InsumosTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Insumos");
const char* const OpMaeTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "OP Mãe");
// %1 takes the order's number in cardText; a mother row uses OpMaeCard instead.
const char* const OpCard = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "OP: %1");
const char* const OpMaeCard = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "OP Mãe: %1");
const char* const ProcessoCard = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Processo: %1");
const char* const OpPontoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "O. P.");
const char* const ProgramacaoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Programação");
const char* const EntTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Ent");
const char* const SaiTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Saí");
const char* const Turno1Title = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "1o.");
const char* const Turno2Title = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "2o.");
const char* const Turno3Title = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "3o.");
const char* const Turno4Title = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "4o.");
const char* const EncerradaTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Encerrada");
const char* const FechadaTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Fechada");
const char* const AtivacaoBand = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Ativação");
// Doubles as the name by which B_LocalizaClick finds the band to show or hide, so both places have
// to pass it through text().
const char* const TurnoBand = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Turno");
const char* const ControleProducaoBand = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Controle Produção");
const char* const CopiarCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "C&opiar");
const char* const OpMaeCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "N&ova OP Mãe");
const char* const EncerrarCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Encerrar");
const char* const InsumosCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Insumos");
const char* const GerarConsumoCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "&Gerar Consumo");
const char* const LiberarOpCaption = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "&Liberar OP");
const char* const LocalizaItem = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "&Localiza");
// Raised at two points of MainTableBeforePost: for an emptied or new family while the detail
// screen shows, and for process type T wherever the post comes from.
const char* const FamiliaObrigatoria = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: É necessário informar a família !");
// Also shown when the order's line is not found at all, not just when it is switched off.
const char* const LinhaDesativada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: A linha de produção informada está desativada !");
const char* const DataProgramacaoObrigatoria =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: É necessário informar a data de programação !");
const char* const LoteAbateInformado = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", existem Lotes "
             "de Abate informados na aba \"Pesagem Matéria-Prima\"");
const char* const RecepcaoNaoCadastrada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!");
const char* const GerarConsumoPergunta = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Deseja gerar o Consumo Teórico?");
const char* const ConsumoGerado = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Consumo Teórico gerado com sucesso!");
const char* const ExcluirOpMae = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Deseja excluir a OP Mãe %1?");
const char* const ConfirmacaoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Confirmação");
const char* const SelecionarTodosHint = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Selecionar Todos");
const char* const DesmarcarTodosHint = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Desmarcar Todos");
const char* const InverterSelecaoHint = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Inverter Seleção");
const char* const EncerrarHint = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Encerrar/Reativar Produção");
const char* const AtencaoTitle = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção");
const char* const SituacaoOpFechada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: Não é permitido alterar a situação de uma Ordem de Produção fechada !");
const char* const MoverOpMae = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: Não é permitido mover uma OP Mãe !");
// The three texts about moving belong to dragging an order in the planner, checked in
// DBPlanner2ItemMove.
const char* const MoverOpEncerrada = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: Não é permitido mover uma Ordem de Produção encerrada ou fechada !");
const char* const MoverSemDireito =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO: Usuário sem permissão para alterar a Ordem de Produção !");

// Tags after those of the list template, so the screen's buttons follow its own.
enum Tag { TagCopiar = 10, TagOpMae, TagEncerrar, TagInsumos, TagFechar, TagGerarConsumo, TagLiberarOp };

// QCoreApplication::translate gives the source text back when no translation is loaded, so a
// missing entry shows Portuguese and not an empty caption.
QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

// Shows the error box, then aborts. Callers rely on it not returning: the checks in
// MainTableBeforePost have no else branch, and a post is stopped by the exception alone.
[[noreturn]] void refuse(const char* message)
{
    module::messages().error(text(message), QString());
    throw EAbort();
}

QVariant fieldValue(db::Dataset& dataset, const char* name)
{
    return dataset.fieldByName(QString::fromLatin1(name)).value();
}

void setField(db::Dataset& dataset, const char* name, const QVariant& value)
{
    dataset.fieldByName(QString::fromLatin1(name)).setValue(value);
}

// The planner identifies its items by this column. Other methods read its name back through
// DBWeekSource1->fields().key, so the name is written just once.
const QString plannerKeyField = QStringLiteral("CHAVE_ITEM");

// Number of other orders programmed for a date.
int ordersOnDate(const QVariant& date, const QVariant& exceptId)
{
    // Compares the full timestamp for equality, so an order stored with another time on the same
    // day is not counted. There is no filter on the line: orders of other lines on that date count
    // too. A null date matches no row and gives 0.
    QString sql = QStringLiteral("select /*PRG# 7184*/ count(*) qtd \n from valto_pcp.tabela_pcp \n"
                                 "where data_programacao = :data_programacao::timestamp ");
    QVariantMap parameters{{QStringLiteral("DATA_PROGRAMACAO"), date}};
    // A new order passes an invalid id and counts what is there. A saved one leaves itself out:
    // with three orders on the date, one of them this order, the result is 2.
    if (exceptId.isValid()) {
        sql += QStringLiteral("\n  and Id_Tabela_Pcp <> :id_tabela_pcp::bigint ");
        parameters.insert(QStringLiteral("ID_TABELA_PCP"), exceptId);
    }
    return db::scratchValue(module::DataModule_Library().Database1(), sql, parameters).toInt();
}

// The names of the process types, as the list's statement writes them too.
const char* processTypeName(const QString& type)
{
    // The names are held as untranslated sources, because cardText translates them for display
    // while MainTableBeforePost writes the Portuguese into the row.
    static const QHash<QString, const char*> names = {
        {QStringLiteral("D"), QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Desossa")},
        {QStringLiteral("M"), QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Miúdos")},
        {QStringLiteral("T"), QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Tendal")},
        {QStringLiteral("E"), QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Embutidos")},
        {QStringLiteral("I"), QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Industrializado")}};
    // An unknown type gives an empty string and not a null pointer; cardText reads its first
    // character without a null check.
    return names.value(type, "");
}

// An order's card in the planner, in the active language: its number, its
// process type (lines of a type without a name, as external processing, show
// none) and its description.
QString cardText(db::Dataset& rows, int row)
{
    // valueAt reads a given row without moving the dataset's cursor, so drawing a card does not
    // change which order is current.
    const auto value = [&](const char* name) {
        return rows.valueAt(row, rows.fieldByName(QString::fromLatin1(name)).index());
    };
    // Type D and number 120 give "OP: 120", then "Processo: Desossa", an empty line and the
    // description. For a type without a name the second line is left out.
    QStringList lines{text(value("TABELA_MAE").toInt() != 0 ? OpMaeCard : OpCard).arg(value("ID_TABELA_PCP").toString())};
    if (const char* process = processTypeName(value("TIPO_PROCESSO").toString()); *process)
        lines << text(ProcessoCard).arg(text(process));
    // The empty string makes a blank line before the description, which is cut at 60 characters.
    lines << QString() << value("DESCRICAO").toString().left(60);
    return lines.join(QLatin1Char('\n'));
}

// These words go into the row's DESCRICAO_SITUACAO untranslated. A code outside the table gives an
// empty text.
QString situationText(const QString& situation)
{
    static const QHash<QString, QString> texts = {{QStringLiteral("A"), QStringLiteral("Ativa")},
                                                  {QStringLiteral("C"), QStringLiteral("Concluida")},
                                                  {QStringLiteral("P"), QStringLiteral("Pausa")},
                                                  {QStringLiteral("W"), QStringLiteral("Ag.Aprovação")},
                                                  {QStringLiteral("X"), QStringLiteral("Cancelado")}};
    return texts.value(situation);
}

// Shared by the three date boxes, so they show the same day, month and year order whatever the
// system's locale. The parent widget owns the result.
QDateEdit* dateEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// The order of construction matters. The queries come first, since the detail screens receive
// references to two of them; the tabs follow, then the buttons and menu. Nothing is opened here:
// the hooks on MainTable use widgets created later in this constructor, and the first search waits
// for FormShow.
TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent)
    : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    resize(1024, 700);
    db::Session& session = module::DataModule_Library().Database1();

    Q_Empresa = new db::Dataset(session, this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(productionLinesStatement());
    // Moving to another line reloads the planning parameters, since lines may belong to different
    // companies.
    Q_Empresa->afterScroll = [this](db::Dataset&) { Q_EmpresaAfterScroll(); };
    DS_Empresa = new db::DataSource(Q_Empresa, this);
    Q_Parametros = new db::Dataset(session, this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->setSql({QStringLiteral("SELECT /*PRG# 7173*/ FINALIZA_ORDEM_AUTOMATICO, USA_ORDEM_PRODUCAO_GENERICA,"),
                          QStringLiteral("       FILTRAR_ORDEM_VENDA_LINHA, LOCALIZA_MATERIA_PRIMA_DESOSSA,"),
                          QStringLiteral("       DIAS_LIMITE_PROD_RETROATIVA"),
                          QStringLiteral("  FROM VALTO_PCP.PARAMETROS"),
                          QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA::bigint")});
    Q_Funcionario = new db::Dataset(session, this);
    Q_Funcionario->setObjectName(QStringLiteral("Q_Funcionario"));
    // Filters by the name the database session reports, so the row found is that of the user who
    // is logged in.
    Q_Funcionario->setSql({QStringLiteral("select /*PRG# 7173*/ encerrar_ordem_producao from valto_rh.funcionario"),
                           QStringLiteral(" where username = valto.usuario()")});
    Q_TabelaMae = new db::Dataset(session, this);
    Q_TabelaMae->setObjectName(QStringLiteral("Q_TabelaMae"));
    // The line is an inner join and the family a left join: a mother order without a family is
    // still found, with the family columns null.
    Q_TabelaMae->setSql({QStringLiteral("select /*PRG# 7173*/ m.*, l.descricao descricao_linha, l.tipo_processo,"),
                         QStringLiteral("       l.possui_etapas_producao, f.descricao descricao_familia, f.codigo_familia"),
                         QStringLiteral("  from valto_pcp.tabela_pcp_mae m"),
                         QStringLiteral("  join valto_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao"),
                         QStringLiteral("  left join valto_pcp.familia f on f.id_familia = m.id_familia"),
                         QStringLiteral(" where m.id_tabela_pcp_mae = :ID_TABELA_PCP_MAE::bigint")});
    bindMainTable();
    F_ProgramacaoOrdemProducaoDetalhe = new order::TF_ProgramacaoOrdemProducaoDetalhe(*Q_Empresa, this);
    F_ProgramacaoOrdemProducaoDetalheMae = new mother::TF_ProgramacaoOrdemProducaoDetalheMae(*Q_TabelaMae, *Q_Empresa, this);
    // The detail screen's close button is handed back to this screen, so closing from the list and
    // from the detail runs through one method. The second hook does the same for the button's
    // caption.
    F_ProgramacaoOrdemProducaoDetalhe->fechaReabreOrdem = [this](QChar action, QToolButton& button) {
        FecharReabrirOP(action, button);
    };
    F_ProgramacaoOrdemProducaoDetalhe->setarCaptionBotaoFechar = [this](QToolButton& button) {
        setarCaptionBotaoFechar(button);
    };
    // An order's operation is chosen only while it is created.
    connect(MainTable, &db::Dataset::stateChanged, this, [this](db::DatasetState state) {
        if (state != db::DatasetState::Insert)
            F_ProgramacaoOrdemProducaoDetalhe->cxDBRadioGroup1->setEnabled(false);
    });

    auto* lineRow = new QHBoxLayout;
    auto* lineLabel = new QLabel(ClientArea);
    lineLabel->setObjectName(QStringLiteral("LabelLinha"));
    DBLookupComboBox1 = new framework::DBLookupComboBox(ClientArea);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setMinimumWidth(320);
    lineLabel->setBuddy(DBLookupComboBox1);
    // activated fires on a choice by the user and not when code sets the value, so FormShow can
    // preset the line without starting a second search.
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { clickLocalizaWhenEnabled(); });
    lineRow->addWidget(lineLabel);
    lineRow->addWidget(DBLookupComboBox1);
    lineRow->addStretch();

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabGenerica = createGenericTab();
    TabProgramada = createProgrammedTab();
    TabIndustrializados = createIndustrialisedTab();
    // The order of these calls fixes the indexes 0, 1 and 2 by which retranslate() titles the
    // tabs.
    PageControl1->addTab(TabGenerica, QString());
    PageControl1->addTab(TabProgramada, QString());
    PageControl1->addTab(TabIndustrializados, QString());
    // The flag is up while FormShow and B_LocalizaClick switch tabs themselves. Without the test,
    // the search's own tab switch would start a new search from inside the running one.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!vAbrindoQuery)
            clickLocalizaWhenEnabled();
    });

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(lineRow);
    layout->addWidget(PageControl1, 1);

    createToolBarButtons();
    Localiza1 = PopupMenu1->addAction(QString());
    Localiza1->setObjectName(QStringLiteral("Localiza1"));
    Localiza1->setShortcut(QKeySequence(Qt::Key_F9));
    Localiza1->setShortcutContext(Qt::WindowShortcut);
    // An action that lives in a popup menu alone would not serve its shortcut for the window.
    // Adding it to the screen as well makes F9 work while the menu is closed.
    addAction(Localiza1);
    connect(Localiza1, &QAction::triggered, this, [this] { clickLocalizaWhenEnabled(); });
    arrangeToolBar();
    // Runs after the widgets exist, as it looks labels up by object name and sets captions on the
    // buttons. The qualified call states plainly that this class's version runs, which is what a
    // constructor does anyway.
    TF_ProgramacaoOrdemProducao::retranslate();
}

TF_ProgramacaoOrdemProducao::~TF_ProgramacaoOrdemProducao() = default;

// Ties the list's statement, key, parameters and events to MainTable. It runs before the detail
// screens are built, and the first open must come after it.
void TF_ProgramacaoOrdemProducao::bindMainTable()
{
    UPD_MainTable = scheduleListUpdateStatements();
    MainTable->setSql(scheduleListStatement());
    // TABELA_MAE is part of the key, so a mother order and an order with the same number remain
    // two distinct rows. The places that remember and find a row again use the same pair.
    MainTable->setKeyFields({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")});
    // Parameters start null. The line's value matters beyond the statement: reopenMainTable opens
    // the list again only if a search has set ID_LINHA_PRODUCAO.
    for (const char* name : {"TIPO", "SITUACAO", "ID_LINHA_PRODUCAO", "DATA_BASE", "DATA_INICIO", "DATA_FINAL"})
        MainTable->setParam(QString::fromLatin1(name), QVariant());
    // Mother orders are written through their own query, never as orders.
    MainTable->skipUpdate = [](const db::PendingUpdate& pending) {
        return pending.value(QStringLiteral("TABELA_MAE")).toInt() != 0;
    };
    MainTable->afterInsert = [this](db::Dataset&) { MainTableAfterInsert(); };
    MainTable->beforePost = [this](db::Dataset&) { MainTableBeforePost(); };
    MainTable->afterPost = [this](db::Dataset&) { MainTableAfterPost(); };
    // Runs after each opening, from a search or from a reload after editing.
    MainTable->afterOpen = [this](db::Dataset& dataset) {
        Ativa_Desativa_Botoes();
        // findField is tested for null, so a statement without one of these columns still opens
        // and just goes without the format.
        if (db::Field* field = dataset.findField(QStringLiteral("QUANTIDADE")))
            field->setDisplayFormat(QStringLiteral(",0"));
        for (const char* name : {"PESO_MEDIO", "PESO_TOTAL", "PESO_LIQUIDO"})
            if (db::Field* field = dataset.findField(QString::fromLatin1(name)))
                field->setDisplayFormat(QStringLiteral(",0.000"));
        cxGrid2DBBandedTableView1->expandAll();
        // Ticks from before the reload are forgotten, since they could name orders that are no
        // longer in the list.
        selectedOrders.reset();
    };
    // The buttons follow the current row, because an order and a mother order allow different
    // actions.
    MainTable->afterScroll = [this](db::Dataset&) { updateOrderButtons(); };
}

QWidget* TF_ProgramacaoOrdemProducao::createGenericTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabGenerica"));
    auto* radios = new QHBoxLayout;
    RadioButton1 = new QRadioButton(tab);
    RadioButton2 = new QRadioButton(tab);
    RadioButton3 = new QRadioButton(tab);
    const QList<QPair<QRadioButton*, const char*>> buttons = {
        {RadioButton1, "RadioButton1"}, {RadioButton2, "RadioButton2"}, {RadioButton3, "RadioButton3"}};
    // clicked, unlike toggled, answers the user alone. Setting RadioButton1 below therefore starts
    // no search while the screen is still being built.
    for (const auto& [button, name] : buttons) {
        button->setObjectName(QString::fromLatin1(name));
        radios->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this] { clickLocalizaWhenEnabled(); });
    }
    RadioButton1->setChecked(true);
    radios->addStretch();

    cxGrid1 = new framework::DataGrid(tab);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_MainTable);
    // The colour comes from the dataset, not from a visible cell. A, for active, and C, for
    // concluded, have their own colours; any other code, such as W or X, is drawn as paused.
    cxGrid1->setTextColourHook([this](int row, const framework::GridColumn&) {
        const int field = MainTable->fieldByName(QStringLiteral("SITUACAO")).index();
        const QString situation = MainTable->valueAt(row, field).toString();
        return situation == QLatin1String("A")   ? orderColours::active
               : situation == QLatin1String("C") ? orderColours::concluded
                                                 : orderColours::paused;
    });
    // Registered for the title ordering only: "&Imprime" prints the order's sheet, no column listing.
    orderByTitleClicks(*cxGrid1);
    connect(cxGrid1, &framework::DataGrid::rowDoubleClicked, this, [this] { clickAlteraWhenEnabled(); });
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(radios);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(new framework::ColourLegend(CONTEXT, unscheduledListLegend(), tab));
    return tab;
}

QWidget* TF_ProgramacaoOrdemProducao::createProgrammedTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabProgramada"));
    auto* dateRow = new QHBoxLayout;
    auto* label = new QLabel(tab);
    label->setObjectName(QStringLiteral("LabelDataBase"));
    cxDatePeriodo = dateEdit(QStringLiteral("cxDatePeriodo"), tab);
    label->setBuddy(cxDatePeriodo);
    dateRow->addWidget(label);
    dateRow->addWidget(cxDatePeriodo);
    dateRow->addStretch();

    DBWeekSource1 = new framework::PlannerDaySource(this);
    DBWeekSource1->setObjectName(QStringLiteral("DBWeekSource1"));
    DBWeekSource1->setDataSource(DS_MainTable);
    // The key, the day and CAMPO_RESOURCE, in this order; the last place is left empty.
    // CAMPO_RESOURCE holds the count that ordersOnDate gives when an order is created or posted.
    DBWeekSource1->setFields({plannerKeyField, QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("CAMPO_RESOURCE"),
                              QString()});
    DBWeekSource1->itemText = cardText;
    // Translates one row into the state from which applyOrderPlannerLook picks the item's look. It
    // receives a row number and reads that row without moving the cursor.
    DBWeekSource1->fieldsToItem = [](db::Dataset& dataset, int row, framework::PlannerItemLook& look) {
        const auto value = [&](const char* name) {
            return dataset.valueAt(row, dataset.fieldByName(QString::fromLatin1(name)).index());
        };
        OrderPlannerState state;
        state.mother = value("TABELA_MAE").toInt() != 0;
        // Released means anything but "0", so a null counts as released here. PROCESSADO is the
        // other way round: nothing but "1" counts as processed.
        state.released = value("LIBERADO").toString() != QLatin1String("0");
        state.processed = value("PROCESSADO").toString() == QLatin1String("1");
        state.closed = !value("DATA_FECHAMENTO").isNull();
        state.situacao = value("SITUACAO").toString();
        applyOrderPlannerLook(state, look);
    };
    DBPlanner2 = new framework::DBPlanner2(tab);
    DBPlanner2->setObjectName(QStringLiteral("DBPlanner2"));
    DBPlanner2->setLaneCount(100);
    DBPlanner2->setWeekCount(12);
    DBPlanner2->setItemSource(DBWeekSource1);
    // Dropping an item on another day posts the new date at once. DBPlanner2ItemMove throws when
    // the move is not allowed.
    DBPlanner2->itemMove = [this](const QVariant& key, const QDate& day) { DBPlanner2ItemMove(key, day); };
    connect(DBPlanner2, &framework::DBPlanner2::itemDoubleClicked, this, [this] { clickAlteraWhenEnabled(); });
    connect(DBPlanner2, &framework::DBPlanner2::itemSelected, this, [this] { DBPlanner2ItemSelect(); });
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(dateRow);
    layout->addWidget(DBPlanner2, 1);
    layout->addWidget(new framework::ColourLegend(CONTEXT, plannerLegend(), tab));
    return tab;
}

QWidget* TF_ProgramacaoOrdemProducao::createIndustrialisedTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabIndustrializados"));
    auto* periodRow = new QHBoxLayout;
    auto* label = new QLabel(tab);
    label->setObjectName(QStringLiteral("LabelPeriodo"));
    edtDataInicio = dateEdit(QStringLiteral("edtDataInicio"), tab);
    edtDataFinal = dateEdit(QStringLiteral("edtDataFinal"), tab);
    label->setBuddy(edtDataInicio);
    periodRow->addWidget(label);
    periodRow->addWidget(edtDataInicio);
    periodRow->addWidget(edtDataFinal);
    // Makes one button of the selection row. The handler is captured by value, because the
    // connection outlives this function, and it receives the screen as an argument so that a
    // lambda without captures will do.
    const auto selectionButton = [&](const QString& name, QStyle::StandardPixmap icon, auto handler) {
        auto* button = new QToolButton(tab);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(icon));
        connect(button, &QToolButton::clicked, this, [this, handler] { module::runGuarded([this, handler] { handler(this); }); });
        periodRow->addWidget(button);
        return button;
    };
    // 1 ticks the rows and 0, on the next button, unticks them; SelecionarOP tests for these two
    // values.
    b_SelecionarTodos = selectionButton(QStringLiteral("b_SelecionarTodos"), QStyle::SP_DialogApplyButton,
                                        [](TF_ProgramacaoOrdemProducao* screen) { screen->SelecionarOP(1); });
    b_DesmarcarTodos = selectionButton(QStringLiteral("b_DesmarcarTodos"), QStyle::SP_DialogResetButton,
                                       [](TF_ProgramacaoOrdemProducao* screen) { screen->SelecionarOP(0); });
    b_InverterSelecao = selectionButton(QStringLiteral("b_InverterSelecao"), QStyle::SP_BrowserReload,
                                        [](TF_ProgramacaoOrdemProducao* screen) { screen->InverterSelecaoOP(); });
    b_InverterSelecao->hide();
    periodRow->addStretch();
    cxGrid2DBBandedTableView1 = new framework::DataGrid(tab);
    cxGrid2DBBandedTableView1->setObjectName(QStringLiteral("cxGrid2DBBandedTableView1"));
    cxGrid2DBBandedTableView1->setDataSource(DS_MainTable);
    connect(cxGrid2DBBandedTableView1, &framework::DataGrid::rowDoubleClicked, this,
            [this] { clickAlteraWhenEnabled(); });
    // The mother test comes first, so an unreleased mother row keeps the mother colour. A null
    // LIBERADO reads as 0 here and is coloured as not released. For other rows an invalid QColor
    // is returned, which names no colour.
    cxGrid2DBBandedTableView1->setTextColourHook([this](int row, const framework::GridColumn&) {
        const auto value = [&](const char* name) {
            return MainTable->valueAt(row, MainTable->fieldByName(QString::fromLatin1(name)).index());
        };
        if (value("TABELA_MAE").toInt() != 0)
            return orderColours::mother;
        if (value("LIBERADO").toInt() == 0)
            return orderColours::notReleased;
        return QColor();
    });
    // Shifts and activation change only on orders that have not ended; shifts only for users who may update.
    cxGrid2DBBandedTableView1->setEditableHook([this](int row, const framework::GridColumn& column) {
        const bool activation = column.fieldName.startsWith(QLatin1String("ATIVA_"));
        // Columns other than shifts and activation are not restricted here.
        if (!column.fieldName.startsWith(QLatin1String("TURNO")) && !activation)
            return true;
        const auto value = [&](const char* name) {
            return MainTable->valueAt(row, MainTable->fieldByName(QString::fromLatin1(name)).index());
        };
        // A user without the right to update may still tick ATIVA_ENTRADA on an open order, but
        // not TURNO1. On a mother row, or once DATA_ENCERRAMENTO is filled, neither can be
        // changed.
        return (activation || !NO_Update) && value("TABELA_MAE").toInt() == 0 && blank(value("DATA_ENCERRAMENTO"));
    });
    // The result decides the box: true lets the new value stand, false puts the old one back.
    // Three kinds of column are handled, by name and whatever the case of the letters.
    cxGrid2DBBandedTableView1->setCheckChangeHook([this](const framework::DatasetGridModel::CheckChange& change) {
        if (change.fieldName.startsWith(QLatin1String("TURNO"), Qt::CaseInsensitive)) {
            // A shift is given through the selected orders: the box of an unselected row goes back,
            // and the value reaches every selected order once this change is over.
            const QString shift = change.fieldName.toUpper();
            const int value = change.newValue.toInt() == 1 ? 1 : 0;
            // Queued, since atribuiTurno moves through the rows and posts them, which must not
            // happen while the grid is still handling this click. Shift and value are captured by
            // copy because the change record is gone by then.
            QMetaObject::invokeMethod(
                this, [this, shift, value] { module::runGuarded([&] { atribuiTurno(shift, value); }); },
                Qt::QueuedConnection);
            return MainTable->valueAt(change.row, MainTable->fieldByName(QStringLiteral("SELECIONADO")).index()).toInt()
                   == 1;
        }
        if (change.fieldName.startsWith(QLatin1String("ATIVA_"), Qt::CaseInsensitive)) {
            // The box keeps what is stored; the database decides, then the list is reloaded.
            const bool entry = change.fieldName.compare(QLatin1String("ATIVA_ENTRADA"), Qt::CaseInsensitive) == 0;
            const int value = change.newValue.toInt() == 1 ? 1 : 0;
            const int row = change.row;
            // The row number is taken along because another row may be current when the queued
            // call runs.
            QMetaObject::invokeMethod(
                this,
                [this, entry, value, row] {
                    module::runGuarded([&] {
                        // Grid rows count from 0 and record numbers from 1, so grid row 4 is
                        // record 5. The handlers called next take just the value and work on the
                        // current record, which makes this step necessary.
                        MainTable->setRecNo(row + 1);
                        if (entry)
                            cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(value);
                        else
                            cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(value);
                    });
                },
                Qt::QueuedConnection);
            return false;
        }
        // For SELECIONADO the right-hand side runs and updates the selection; for other columns
        // the comparison is already true and the change simply stands.
        return change.fieldName.compare(QLatin1String("SELECIONADO"), Qt::CaseInsensitive) != 0
               || industrialisedSelectionChanged(change.row, change.newValue);
    });
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(periodRow);
    layout->addWidget(cxGrid2DBBandedTableView1, 1);
    layout->addWidget(new framework::ColourLegend(CONTEXT, scheduledListLegend(), tab));
    return tab;
}

// Creates the screen's own buttons. Each click goes through runGuarded, because handlers throw
// EAbort to stop and Qt does not support exceptions leaving a slot.
void TF_ProgramacaoOrdemProducao::createToolBarButtons()
{
    b_copiar = addToolButton(QStringLiteral("b_copiar"), TagCopiar);
    btnOPMae = addToolButton(QStringLiteral("btnOPMae"), TagOpMae);
    B_Encerrar = addToolButton(QStringLiteral("B_Encerrar"), TagEncerrar);
    B_Insumos = addToolButton(QStringLiteral("B_Insumos"), TagInsumos);
    b_fechar = addToolButton(QStringLiteral("b_fechar"), TagFechar);
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), TagGerarConsumo);
    btnLiberarOP = addToolButton(QStringLiteral("btnLiberarOP"), TagLiberarOp);
    // Hidden until B_LocalizaClick shows it together with the industrialised tab.
    btnLiberarOP->hide();
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { module::runGuarded([this] { SpeedButton1Click(); }); });
    connect(b_copiar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { b_copiarClick(); }); });
    connect(btnOPMae, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnOPMaeClick(); }); });
    connect(B_Insumos, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_InsumosClick(); }); });
    connect(btnLiberarOP, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnLiberarOPClick(); }); });
    connect(B_Encerrar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_EncerrarClick(); }); });
    connect(b_fechar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { b_fecharClick(); }); });
}

void TF_ProgramacaoOrdemProducao::retranslate()
{
    TF_EntryGrid5::retranslate();
    setWindowTitle(text(WindowCaption));
    // Covers a call that comes before the tabs exist: the labels and buttons used below would then
    // still be null.
    if (!PageControl1)
        return;
    findChild<QLabel*>(QStringLiteral("LabelLinha"))->setText(text(LinhaCaption));
    findChild<QLabel*>(QStringLiteral("LabelDataBase"))->setText(text(DataBaseCaption));
    findChild<QLabel*>(QStringLiteral("LabelPeriodo"))->setText(text(PeriodoCaption));
    PageControl1->setTabText(0, text(GenericasCaption));
    PageControl1->setTabText(1, text(ProgramadasCaption));
    PageControl1->setTabText(2, text(IndustrializadosCaption));
    RadioButton1->setText(text(AtivaCaption));
    RadioButton2->setText(text(ConcluidaCaption));
    RadioButton3->setText(text(PausaCaption));
    // b_fechar is missing from this list on purpose of its changing text: its caption depends on
    // the closing step in b_fecharModo and is set separately below.
    const QList<QPair<QToolButton*, const char*>> buttons = {
        {b_copiar, CopiarCaption},     {btnOPMae, OpMaeCaption},   {B_Encerrar, EncerrarCaption},
        {B_Insumos, InsumosCaption},   {SpeedButton1, GerarConsumoCaption},
        {btnLiberarOP, LiberarOpCaption}};
    for (const auto& [button, caption] : buttons)
        button->setText(text(caption));
    B_Insumos->setToolTip(consumption::text(consumption::InsumosHint));
    b_fechar->setText(order::closingCaption(b_fecharModo));
    b_fechar->setToolTip(order::closingHint());
    Localiza1->setText(text(LocalizaItem));
    b_SelecionarTodos->setToolTip(text(SelecionarTodosHint));
    b_DesmarcarTodos->setToolTip(text(DesmarcarTodosHint));
    b_InverterSelecao->setToolTip(text(InverterSelecaoHint));
    B_Encerrar->setToolTip(text(EncerrarHint));

    // Titles are translated when a column is built, so a language change means building the
    // columns again. Whatever the grid has to remember across that, such as visible shifts, is
    // kept in members.
    const auto column = [](const char* field, const char* title, int width) {
        return framework::GridColumn(QString::fromLatin1(field), text(title), width);
    };
    // Hidden, and so present in the grid without taking room.
    framework::GridColumn situation(QStringLiteral("SITUACAO"), QString());
    situation.visible = false;
    cxGrid1->setColumns({column("ID_TABELA_PCP", OpTitle, 60), column("DATA_ABERTURA", DataAberturaTitle, 130),
                         column("DESCRICAO", DescricaoTitle, 240), column("DESCRICAO_FAMILIA", FamiliaTitle, 160),
                         column("QUANTIDADE", QuantidadeTitle, 80), column("PRIORIDADE", PrioridadeTitle, 70),
                         column("DESCRICAO_ORIGEM", OrigemTitle, 90),
                         column("DATA_ENCERRAMENTO", DataFechamentoTitle, 130), situation});
    const auto hidden = [](const char* field, const char* title) {
        framework::GridColumn hiddenColumn(QString::fromLatin1(field), title ? text(title) : QString());
        hiddenColumn.visible = false;
        return hiddenColumn;
    };
    // Boxes of the closing work show their state only.
    const auto box = [](const char* field, const char* title, bool editable) {
        framework::GridColumn boxColumn(QString::fromLatin1(field), title ? text(title) : QString(), 40);
        boxColumn.editor = framework::GridEditorKind::CheckBox;
        boxColumn.readOnly = !editable;
        return boxColumn;
    };
    // Cells holding state words are translated for display through the given context; the value in
    // the dataset stays as the statement delivers it.
    const auto stateWords = [](framework::GridColumn wordsColumn) {
        wordsColumn.valueTranslationContext = module::orderStateWordsContext;
        return wordsColumn;
    };
    QList<framework::GridColumn> columns = {
        box("SELECIONADO", nullptr, true),       hidden("ID_TABELA_PCP_MAE", OpMaeTitle),
        column("ID_TABELA_PCP", OpPontoTitle, 60), column("DATA_PROGRAMACAO", ProgramacaoTitle, 90),
        column("DESCRICAO", DescricaoTitle, 240), hidden("PROCESSO", ProcessoTitle),
        hidden("LIBERADO", nullptr),             hidden("TABELA_MAE", nullptr),
        box("ATIVA_ENTRADA", EntTitle, true),    box("ATIVA_SAIDA", SaiTitle, true),
        stateWords(column("SITUACAO_TABELA_PCP", SituacaoTitle, 100))};
    const char* const shiftTitles[] = {Turno1Title, Turno2Title, Turno3Title, Turno4Title};
    for (int shift = 0; shift < 4; ++shift) {
        // The text behind constData() is a temporary that lives to the end of this statement. That
        // is enough, as box() copies the name into a QString before it returns.
        framework::GridColumn shiftColumn = box(QStringLiteral("TURNO%1").arg(shift + 1).toLatin1().constData(),
                                                shiftTitles[shift], true);
        // Taken from what AjustaQntdTurnos found; without it, a language change would bring back
        // the columns of shifts that do not exist.
        shiftColumn.visible = shiftColumnsVisible_[shift];
        columns << shiftColumn;
    }
    columns << stateWords(column("DESC_POSSUI_INSUMOS", InsumosTitle, 70)) << box("SITUACAO_ENCERRADO", EncerradaTitle, false)
            << box("SITUACAO_INSUMOS", InsumosTitle, false) << box("SITUACAO_FECHAMENTO", FechadaTitle, false);
    cxGrid2DBBandedTableView1->setColumns(columns);
    // Bands name their columns by field, so a field renamed in the list above has to be renamed
    // here too. The shift band starts with the visibility the last search decided.
    cxGrid2DBBandedTableView1->setBands(
        {{QString(), {QStringLiteral("SELECIONADO"), QStringLiteral("ID_TABELA_PCP_MAE"), QStringLiteral("ID_TABELA_PCP"),
                      QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("DESCRICAO"), QStringLiteral("PROCESSO"),
                      QStringLiteral("LIBERADO"), QStringLiteral("TABELA_MAE")}},
         {text(AtivacaoBand), {QStringLiteral("ATIVA_ENTRADA"), QStringLiteral("ATIVA_SAIDA")}},
         {QString(), {QStringLiteral("SITUACAO_TABELA_PCP")}},
         {text(TurnoBand), {QStringLiteral("TURNO1"), QStringLiteral("TURNO2"), QStringLiteral("TURNO3"),
                            QStringLiteral("TURNO4")}, shiftBandVisible_},
         {QString(), {QStringLiteral("DESC_POSSUI_INSUMOS")}},
         {text(ControleProducaoBand), {QStringLiteral("SITUACAO_ENCERRADO"), QStringLiteral("SITUACAO_INSUMOS"),
                                       QStringLiteral("SITUACAO_FECHAMENTO")}}});
    // Rows are grouped by mother order first and by process inside it, which is why those two
    // columns can stay hidden. The groups are opened with expandAll after each load.
    cxGrid2DBBandedTableView1->setGroupColumns({QStringLiteral("ID_TABELA_PCP_MAE"), QStringLiteral("PROCESSO")});
}

// Prepares the screen each time it is shown. Lines, parameters, tab and dates have to be in place
// before B_LocalizaClick, which reads them all.
void TF_ProgramacaoOrdemProducao::FormShow()
{
    TF_EntryGrid5::FormShow();
    Q_Empresa->close();
    Q_Empresa->open();
    // With no line in the list the scroll event is called by hand, so that Q_Parametros is opened
    // in this case as well.
    if (Q_Empresa->isEmpty())
        Q_EmpresaAfterScroll();
    v_estoque_on_line = module::ValorConfiguracao(QStringLiteral("estoque_on_line")).toInt() == 1;
    if (!Q_Empresa->isEmpty())
        DBLookupComboBox1->setKeyValue(Q_Empresa->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());
    Q_Funcionario->close();
    Q_Funcionario->open();
    // True only when the parameters have a row and its flag is 1; a company without a row gets no
    // generic tab.
    const bool generic = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                         && fieldValue(*Q_Parametros, "USA_ORDEM_PRODUCAO_GENERICA").toInt() == 1;
    // Up while the tabs are set, as the search below is started explicitly and should run once.
    vAbrindoQuery = true;
    PageControl1->setTabVisible(PageControl1->indexOf(TabGenerica), generic);
    PageControl1->setCurrentWidget(generic ? TabGenerica : TabProgramada);
    vAbrindoQuery = false;
    // The day is that of the server, so a workstation with a wrong clock still opens on the right
    // date.
    const QDate today = module::DataHoraServidor().date();
    cxDatePeriodo->setDate(today);
    edtDataInicio->setDate(today);
    edtDataFinal->setDate(today);
    // Called directly and not through the button, so the first search runs whether or not the
    // button is enabled.
    B_LocalizaClick();
    if (currentLineProcessType() != QLatin1String("I"))
        b_fechar->hide();
    const bool theoreticalConsumption = module::ValorConfiguracao(QStringLiteral("GERAR_CONSUMO_TEORICO")).toInt() == 1;
    // Visibility follows the configuration alone, while enabling also needs a line, because
    // SpeedButton1Click reads the company from it.
    SpeedButton1->setVisible(theoreticalConsumption);
    // The consumption is computed for the company of the chosen line.
    SpeedButton1->setEnabled(theoreticalConsumption && hasPermittedLine());
    arrangeToolBar();
    AjustaQntdTurnos();
    AceitaMotivo = false;
}

// Shows a column for each shift registered with an id from 1 to 4. Rows with ids 1 and 3 show
// TURNO1 and TURNO3 and leave the other two hidden. The result is kept in shiftColumnsVisible_,
// from which retranslate() rebuilds the columns.
void TF_ProgramacaoOrdemProducao::AjustaQntdTurnos()
{
    shiftColumnsVisible_.fill(false);
    const db::Result shifts = db::scratchQuery(
        module::DataModule_Library().Database1(),
        QStringLiteral("select id_turno_producao from valto_pcp.turno_producao order by id_turno_producao"));
    for (int row = 0; row < shifts.rowCount(); ++row) {
        const qint64 id = shifts.value(row, 0).toLongLong();
        // The id becomes an array index, so the range test also guards the access; a fifth shift
        // has no column and is passed over.
        if (id >= 1 && id <= 4)
            shiftColumnsVisible_[id - 1] = true;
    }
    for (int shift = 0; shift < 4; ++shift)
        cxGrid2DBBandedTableView1->setColumnVisible(QStringLiteral("TURNO%1").arg(shift + 1),
                                                    shiftColumnsVisible_[shift]);
}

void TF_ProgramacaoOrdemProducao::updateOrderButtons()
{
    const bool order = currentRowIsOrder();
    // With nothing ticked, the release button speaks of the current row. Once orders are ticked,
    // their selection decides the caption and scrolling leaves it alone.
    if (selectedOrders.isEmpty() && order)
        btnLiberarOP->setText(text(OrderSelection::releaseCaption(fieldValue(*MainTable, "LIBERADO").toInt() != 0)));
    // On a mother row or an empty list these actions have no order to work on and are switched off
    // together.
    for (QToolButton* button : {b_copiar, B_Print, B_Insumos, B_Encerrar, b_fechar, btnLiberarOP})
        button->setEnabled(order);
    // Copies are new orders.
    if (NO_Insert)
        b_copiar->setEnabled(false);
}

// Carries a tick in the grid over to selectedOrders, the set on which the release button's caption
// rests. It returns true on each path, so the box keeps what the user clicked.
bool TF_ProgramacaoOrdemProducao::industrialisedSelectionChanged(int row, const QVariant& value)
{
    const auto valueAt = [&](const char* name) {
        return MainTable->valueAt(row, MainTable->fieldByName(QString::fromLatin1(name)).index());
    };
    // A mother row keeps its box in the grid only; it is never one of the selected orders.
    if (valueAt("TABELA_MAE").toInt() != 0)
        return true;
    const qint64 id = valueAt("ID_TABELA_PCP").toLongLong();
    if (value.toInt() == 1) {
        // The released state is stored with the id, since it decides whether the caption offers to
        // release the order or to undo it.
        selectedOrders.tick(id, valueAt("LIBERADO").toInt() != 0);
        // The close button tells what it does to the order just ticked, as a
        // planner item selected does.
        setClosingStep(*b_fechar, closingStep(readClosingFacts(module::DataModule_Library().Database1(), id)));
    } else
        selectedOrders.clear(id);
    // When the last tick is removed the caption stays as it is until updateOrderButtons sets it
    // from the current row.
    if (!selectedOrders.isEmpty())
        btnLiberarOP->setText(selectedOrders.captions().first());
    return true;
}

// Runs a change over the rows in the order the grid shows them and posts each one. A post goes
// through MainTableBeforePost, so a refusal there throws and ends the walk at that row, with the
// earlier rows already posted.
void TF_ProgramacaoOrdemProducao::walkSelection(const std::function<void(db::Dataset& row, int previousId)>& change)
{
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    MainTable->first();
    cxGrid2DBBandedTableView1->expandAll();
    MainTable->disableControls();
    // The destructor switches the controls on again even when a change or a post throws; otherwise
    // the grid would stay frozen.
    struct Enable {
        db::Dataset& rows;
        ~Enable() { rows.enableControls(); }
    } enable{*MainTable};
    // No order has this number, so the first row always differs from its predecessor.
    int previousId = -1;
    // The grid yields positions from 0, and the record number is one higher. The order of display
    // matters to callers that compare a row with the one above it.
    for (const int row : cxGrid2DBBandedTableView1->rowsInDisplayOrder()) {
        MainTable->setRecNo(row + 1);
        MainTable->edit();
        change(*MainTable, previousId);
        previousId = fieldValue(*MainTable, "ID_TABELA_PCP").toInt();
        MainTable->post();
    }
    // Leaves the current row in edit state, as B_LocalizaClick does after loading the list.
    MainTable->edit();
}

void TF_ProgramacaoOrdemProducao::SelecionarOP(int target)
{
    // Ticking starts from an empty selection, so orders ticked earlier are not entered a second
    // time.
    if (target == 1)
        selectedOrders.reset();
    // When unticking, the selection is emptied as the function ends, also if the walk is cut short
    // by an exception. Ticks left behind in the set would then no longer match what the user asked
    // for.
    struct ClearedSelection {
        OrderSelection& selection;
        bool clearing;
        ~ClearedSelection()
        {
            if (clearing)
                selection.reset();
        }
    } cleared{selectedOrders, target == 0};
    const bool tabActive = PageControl1->currentWidget() == TabIndustrializados;
    // The tick goes into each row's box, mother rows included, but the set takes an order only
    // while the industrialised tab shows. An id equal to that of the row above is skipped, so two
    // neighbouring rows with number 120 enter once.
    walkSelection([&](db::Dataset& row, int previousId) {
        setField(row, "SELECIONADO", target);
        const int id = fieldValue(row, "ID_TABELA_PCP").toInt();
        // Mother rows take the tick in the grid only.
        if (tabActive && target == 1 && id != previousId && fieldValue(row, "TABELA_MAE").toInt() == 0)
            selectedOrders.tick(id, fieldValue(row, "LIBERADO").toInt() != 0);
    });
    if (!selectedOrders.isEmpty())
        btnLiberarOP->setText(selectedOrders.captions().first());
}

// Gives one shift value to the ticked orders that have not ended, and to their items. With
// "TURNO2" and 1, the ticked open orders get their second shift set; mother rows, ended orders and
// unticked rows stay as they were.
void TF_ProgramacaoOrdemProducao::atribuiTurno(const QString& shift, int value)
{
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    // Remembers the user's row by key, because the loop moves through the records.
    const QVariantList current{fieldValue(*MainTable, "TABELA_MAE"), fieldValue(*MainTable, "ID_TABELA_PCP")};
    const QStringList key{QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")};
    {
        // The inner block ends before locate() below, so the grid's controls are already on again
        // when the cursor returns to the user's row.
        MainTable->disableControls();
        struct Enable {
            db::Dataset& rows;
            ~Enable() { rows.enableControls(); }
        } enable{*MainTable};
        for (int row = 1; row <= MainTable->recordCount(); ++row) {
            MainTable->setRecNo(row);
            if (fieldValue(*MainTable, "SELECIONADO").toInt() != 1 || fieldValue(*MainTable, "TABELA_MAE").toInt() != 0
                || !blank(fieldValue(*MainTable, "DATA_ENCERRAMENTO")))
                continue;
            MainTable->edit();
            MainTable->fieldByName(shift).setValue(value);
            // The items are updated before the order's own row is posted. If this call throws, the
            // post is not reached.
            F_ProgramacaoOrdemProducaoDetalhe->AtualizaTurnoItens(shift, value,
                                                                  fieldValue(*MainTable, "ID_TABELA_PCP").toLongLong());
            MainTable->post();
        }
    }
    MainTable->locate(key, current);
    MainTable->edit();
    cxGrid2DBBandedTableView1->expandAll();
}

void TF_ProgramacaoOrdemProducao::InverterSelecaoOP()
{
    walkSelection([](db::Dataset& row, int) {
        // Anything but 1, a null included, becomes 1.
        setField(row, "SELECIONADO", fieldValue(row, "SELECIONADO").toInt() == 1 ? 0 : 1);
    });
}

void TF_ProgramacaoOrdemProducao::Q_EmpresaAfterScroll()
{
    // The planning parameters belong to the company of the line in use.
    Q_Parametros->close();
    // Without a line the company is null and the equality in the statement matches no row.
    // Q_Parametros is then open but empty, which is why its readers test isEmpty() before taking a
    // value.
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), Q_Empresa->isEmpty()
                                                                 ? QVariant()
                                                                 : fieldValue(*Q_Empresa, "CODIGO_EMPRESA"));
    Q_Parametros->open();
}

// Needs the lines query to be open and to have a row. Code that reads a field of the current line
// asks this first.
bool TF_ProgramacaoOrdemProducao::hasPermittedLine() const
{
    return Q_Empresa->isActive() && !Q_Empresa->isEmpty();
}

void TF_ProgramacaoOrdemProducao::Ativa_Desativa_Botoes()
{
    // The base class decides first; this method then takes away what a missing line forbids. In
    // the reverse order the base could switch the buttons on again.
    TF_EntryGrid5::Ativa_Desativa_Botoes();
    // An order belongs to a line: without a permitted one there is nothing to create.
    if (!hasPermittedLine()) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // A mother order is a new row too.
    btnOPMae->setEnabled(B_Novo->isEnabled());
}

// Gives an empty text when there is no line. Compared with "I" that is false, so a user without
// lines sees the planner side of the screen.
QString TF_ProgramacaoOrdemProducao::currentLineProcessType() const
{
    if (!hasPermittedLine())
        return QString();
    return fieldValue(*Q_Empresa, "TIPO_PROCESSO").toString();
}

bool TF_ProgramacaoOrdemProducao::currentRowIsOrder() const
{
    // The tests are ordered so that TABELA_MAE is read only from an open list that has a row.
    return MainTable->isActive() && !MainTable->isEmpty() && fieldValue(*MainTable, "TABELA_MAE").toInt() == 0;
}

// The line box, tabs, radio buttons and F9 all start a search through the button, so they obey the
// same enabling and run the same handler as a click on it.
void TF_ProgramacaoOrdemProducao::clickLocalizaWhenEnabled()
{
    if (B_Localiza->isEnabled())
        B_Localiza->click();
}

void TF_ProgramacaoOrdemProducao::clickAlteraWhenEnabled()
{
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_ProgramacaoOrdemProducao::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    vAbrindoQuery = true;
    // Lowers the flag on each way out, an exception from the database included. Left up, it would
    // silence the tabs for the rest of the session.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{vAbrindoQuery};
    MainTable->close();
    MainTable->setParam(QStringLiteral("SITUACAO"), RadioButton2->isChecked()   ? QStringLiteral("C")
                                                    : RadioButton3->isChecked() ? QStringLiteral("P")
                                                                                : QStringLiteral("A"));
    // Taken from the tab open at this moment, so it has to be read before the tab is switched
    // further down.
    MainTable->setParam(QStringLiteral("TIPO"),
                        PageControl1->currentWidget() == TabGenerica ? QStringLiteral("G") : QStringLiteral("P"));
    const bool industrialised = currentLineProcessType() == QLatin1String("I");
    shiftBandVisible_ = industrialised && fieldValue(*Q_Empresa, "UTILIZA_TURNO_PRODUCAO").toInt() == 1;
    // The planner lines are read by their base date, the industrialised ones by a first and a last
    // day. The parameters of the other kind keep the value they had.
    if (!industrialised) {
        MainTable->setParam(QStringLiteral("DATA_BASE"), cxDatePeriodo->date());
    } else {
        MainTable->setParam(QStringLiteral("DATA_INICIO"), edtDataInicio->date());
        MainTable->setParam(QStringLiteral("DATA_FINAL"), edtDataFinal->date());
    }
    // Without a permitted line the list stays empty: 0 would mean every line.
    if (hasPermittedLine()) {
        MainTable->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), fieldValue(*Q_Empresa, "ID_LINHA_PRODUCAO"));
        MainTable->open();
    } else {
        // With the list left closed its afterOpen event does not run, so the buttons are brought
        // up to date here.
        Ativa_Desativa_Botoes();
    }
    ReposicionarCalendario();

    const int industrialisedTab = PageControl1->indexOf(TabIndustrializados);
    const int programmedTab = PageControl1->indexOf(TabProgramada);
    // The tab wanted is made current and the other one hidden. This fires currentChanged, which
    // vAbrindoQuery keeps from starting another search.
    PageControl1->setCurrentIndex(industrialised ? industrialisedTab : programmedTab);
    PageControl1->setTabVisible(industrialisedTab, industrialised);
    PageControl1->setTabVisible(programmedTab, !industrialised);
    for (QToolButton* button : {B_Encerrar, B_Insumos, b_fechar})
        button->setVisible(industrialised);
    if (industrialised)
        setarCaptionBotaoFechar(*b_fechar);
    // The planner's source is active for planner lines alone and has to be so before an item is
    // selected in it below.
    DBWeekSource1->setActive(!industrialised);
    if (!industrialised)
        selectFirstOrderFrom(cxDatePeriodo->date());
    if (industrialised) {
        cxGrid2DBBandedTableView1->expandAll();
        if (MainTable->isActive() && !MainTable->isEmpty())
            MainTable->edit();
        updateOrderButtons();
    }
    // Finds the band by its translated title, the same text retranslate() gave it. The setting is
    // repeated here because the visibility may have changed with the line.
    cxGrid2DBBandedTableView1->setBandVisible(text(TurnoBand), shiftBandVisible_);
    btnLiberarOP->setVisible(PageControl1->currentWidget() == TabIndustrializados);
    arrangeToolBar();
}

// Selects the earliest order programmed on or after the given day, so that the buttons have an
// order to act on. Mother orders are passed over, and with no order that late the selection is
// left alone.
void TF_ProgramacaoOrdemProducao::selectFirstOrderFrom(const QDate& day)
{
    if (!MainTable->isActive())
        return;
    const int mother = MainTable->fieldByName(QStringLiteral("TABELA_MAE")).index();
    const int programmed = MainTable->fieldByName(QStringLiteral("DATA_PROGRAMACAO")).index();
    const int key = MainTable->fieldByName(DBWeekSource1->fields().key).index();
    int first = -1;
    QDate firstDay;
    // Looks through the rows without moving the cursor. The comparison with firstDay is strict, so
    // the first of equal days wins: from the 10th, rows dated 12, 10, 10 choose the second row. A
    // row without a date gives an invalid QDate, which sorts before a valid day and is not taken.
    for (int row = 0; row < MainTable->recordCount(); ++row) {
        const QDate programmedDay = MainTable->valueAt(row, programmed).toDate();
        if (MainTable->valueAt(row, mother).toInt() == 0 && programmedDay >= day
            && (first < 0 || programmedDay < firstDay)) {
            first = row;
            firstDay = programmedDay;
        }
    }
    if (first >= 0)
        DBPlanner2->selectItem(MainTable->valueAt(first, key));
}

// Places the planner so that the month before the base date is loaded and the base date is the
// first visible column.
void TF_ProgramacaoOrdemProducao::ReposicionarCalendario()
{
    const db::Result result = db::scratchQuery(
        module::DataModule_Library().Database1(),
        QStringLiteral("select extract(month from valto.add_months(:DATA::timestamp, -1))::integer mes_inicial,\n"
                       "       extract(year from valto.add_months(:DATA::timestamp, -1))::integer ano_inicial,\n"
                       "       to_char(date_trunc('month', valto.add_months(:DATA::timestamp, -1)), 'D')::integer"
                       " dia_semana_mes_inicial,\n"
                       "       extract(day from date_trunc('month', valto.add_months(:DATA::timestamp, -1))"
                       " + interval '1 month - 1 day')::integer ultimo_dia_mes_inicial,\n"
                       "       extract(day from :DATA::timestamp)::integer dia_atual"),
        {{QStringLiteral("DATA"), cxDatePeriodo->date()}});
    const auto value = [&](int column) { return result.value(0, column).toInt(); };
    // weekday is that of the previous month's first day as PostgreSQL's 'D' counts it, 1 for
    // Sunday to 7 for Saturday. lastDay is the length of that month and today the day number of
    // the base date.
    const int weekday = value(2), lastDay = value(3), today = value(4);
    DBPlanner2->setMonthAndYear(value(0), value(1));
    // Gives the distance in days from the Monday on or before the previous month's first day.
    // First day a Wednesday (4), 31 days, base day 15: 31 + 15 + 4 - 3 = 47. A Sunday lies six
    // days after its Monday and needs its own branch: 30 days and day 10 give 30 + 10 + 1 + 4 =
    // 45. The highest result, 31 + 31 + 5 = 67, stays within the planner's 12 weeks.
    const int column = weekday == 1   ? lastDay + today + weekday + 4
                       : weekday == 2 ? lastDay + today - 1
                                      : lastDay + today + weekday - 3;
    DBPlanner2->setFirstVisibleColumn(column);
}

// Lets MainTableBeforePost tell a save from the detail screen from a post made in the list, such
// as a tick or a move in the planner.
bool TF_ProgramacaoOrdemProducao::detailShowing() const
{
    return F_ProgramacaoOrdemProducaoDetalhe->isVisible();
}

void TF_ProgramacaoOrdemProducao::reopenMainTable()
{
    // The order that was current stays current (and selected in the
    // planner), so the next button acts on the order the user was on.
    const QStringList key{QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")};
    const bool hadRow = MainTable->isActive() && !MainTable->isEmpty();
    // The key is read before close(), after which the row is gone.
    const QVariantList current = hadRow ? QVariantList{fieldValue(*MainTable, "TABELA_MAE"), fieldValue(*MainTable, "ID_TABELA_PCP")}
                                        : QVariantList{};
    MainTable->close();
    // The parameter is valid once a search with a line has run. Before that the list stays closed
    // here, just as B_LocalizaClick leaves it.
    if (MainTable->param(QStringLiteral("ID_LINHA_PRODUCAO")).isValid())
        MainTable->open();
    if (PageControl1->currentWidget() == TabIndustrializados)
        cxGrid2DBBandedTableView1->expandAll();
    // The order may have been deleted or may no longer fit the search; then there is nothing to
    // select.
    if (!hadRow || !MainTable->isActive() || !MainTable->locate(key, current))
        return;
    // locate() has made the order's row current, so the planner key read here belongs to it. The
    // item is looked up first, as a row need not have one in the planner.
    const QVariant plannerKey = MainTable->fieldByName(DBWeekSource1->fields().key).value();
    if (PageControl1->currentWidget() == TabProgramada && DBPlanner2->item(plannerKey))
        DBPlanner2->selectItem(plannerKey);
}

void TF_ProgramacaoOrdemProducao::B_NovoClick()
{
    // The detail screen inserts into MainTable itself, which sets off MainTableAfterInsert; the
    // reload then shows what was stored.
    F_ProgramacaoOrdemProducaoDetalhe->NovoRegistro(*MainTable);
    reopenMainTable();
}

void TF_ProgramacaoOrdemProducao::B_AlteraClick()
{
    try {
        // Orders and mother orders open different screens. On an empty list neither branch applies
        // and the list is just reloaded.
        if (currentRowIsOrder()) {
            setarCaptionBotaoFechar(*F_ProgramacaoOrdemProducaoDetalhe->B_Fechar);
            F_ProgramacaoOrdemProducaoDetalhe->AlteraRegistro(*MainTable);
        }
        else if (MainTable->isActive() && !MainTable->isEmpty()) {
            // Handed over before the screen opens, because the value stands in the list's row.
            F_ProgramacaoOrdemProducaoDetalheMae->usuarioFechamento = fieldValue(*MainTable, "USUARIO_FECHAMENTO");
            F_ProgramacaoOrdemProducaoDetalheMae->alteraOpMae(fieldValue(*MainTable, "ID_TABELA_PCP_MAE"),
                                                             fieldValue(*MainTable, "TIPO").toString());
        }
    } catch (...) {
        // The list is reloaded after a failed edit too; an error of that
        // reload is shown on its own, and the edit's error goes on.
        module::runGuarded([this] { reopenMainTable(); });
        throw;
    }
    reopenMainTable();
}

void TF_ProgramacaoOrdemProducao::B_ExcluiClick()
{
    if (currentRowIsOrder())
        F_ProgramacaoOrdemProducaoDetalhe->ExcluiRegistro(*MainTable, true);
    else
        excluiOpMae();
}

void TF_ProgramacaoOrdemProducao::excluiOpMae()
{
    const QVariant id = fieldValue(*MainTable, "ID_TABELA_PCP_MAE");
    // An answer other than Yes leaves the mother order and the list untouched.
    if (module::messages().askYesNo(text(ExcluirOpMae).arg(id.toString()), text(ConfirmacaoTitle))
        != module::MessageService::Answer::Yes)
        return;
    try {
        F_ProgramacaoOrdemProducaoDetalheMae->excluiOpMae(id);
    } catch (...) {
        // The reload has its own guard, so a second error cannot replace the one that made the
        // deletion fail; throw then passes on the first.
        module::runGuarded([this] { reopenMainTable(); });
        throw;
    }
    reopenMainTable();
}

void TF_ProgramacaoOrdemProducao::btnOPMaeClick()
{
    // Keeps the method without effect when the button is off, whoever calls it.
    if (!btnOPMae->isEnabled())
        return;
    const bool rows = MainTable->isActive() && !MainTable->isEmpty();
    // An empty list has no closing user to give; a null replaces whatever an earlier call left
    // there.
    F_ProgramacaoOrdemProducaoDetalheMae->usuarioFechamento =
        rows ? fieldValue(*MainTable, "USUARIO_FECHAMENTO") : QVariant();
    try {
        // An empty list has no row to tell its kind: the tab does.
        F_ProgramacaoOrdemProducaoDetalheMae->novaOpMae(rows ? fieldValue(*MainTable, "TIPO").toString()
                                                        : PageControl1->currentWidget() == TabGenerica
                                                            ? QStringLiteral("G")
                                                            : QStringLiteral("P"));
    } catch (...) {
        module::runGuarded([this] { reopenMainTable(); });
        throw;
    }
    reopenMainTable();
}

void TF_ProgramacaoOrdemProducao::B_PrintClick()
{
    TF_EntryGrid5::B_PrintClick();
    // The sheet is that of a single order, so a mother row or an empty list prints nothing.
    if (!currentRowIsOrder())
        return;
    SchedulePrintout printout(module::DataModule_Library().Database1());
    // The printout asks for the logo and the database user through these hooks and need not know
    // where they come from.
    printout.LogotipoEmpresa = [] { return module::LogotipoEmpresa(); };
    printout.UsuarioBanco = [] { return module::UsuarioBanco(); };
    printout.print(fieldValue(*MainTable, "ID_TABELA_PCP"));
}

void TF_ProgramacaoOrdemProducao::SpeedButton1Click()
{
    if (!SpeedButton1->isEnabled())
        return;
    if (module::messages().askYesNo(text(GerarConsumoPergunta), QString()) != module::MessageService::Answer::Yes)
        return;
    db::Session& session = module::DataModule_Library().Database1();
    // The calculation changes data although it is called by a select, so it runs in a block that
    // commits. An exception skips the success message and the new search below.
    session.runCommittingBlock([&] {
        db::scratchQuery(session,
                         QStringLiteral("select pkg_ficha_tecnica.consumo_teorico(:P_CODIGO_EMPRESA::bigint,"
                                        " :P_DATA_BASE::timestamp)"),
                         {{QStringLiteral("P_CODIGO_EMPRESA"), fieldValue(*Q_Empresa, "CODIGO_EMPRESA")},
                          {QStringLiteral("P_DATA_BASE"), cxDatePeriodo->date()}});
    });
    module::messages().information(text(ConsumoGerado), QString());
    B_LocalizaClick();
}

// Brings the list to the row behind a planner item. DBPlanner2ItemMove works on the current row
// and so stops when this returns false.
bool TF_ProgramacaoOrdemProducao::localizaItem(const QVariant& key)
{
    return DBWeekSource1->locate(key);
}

void TF_ProgramacaoOrdemProducao::DBPlanner2ItemSelect()
{
    // A refresh selects items while the list is still being read.
    if (!vAbrindoQuery)
        setarCaptionBotaoFechar(*b_fechar);
}

// Moves an order to another day. The right to update is checked before anything is touched, then
// the row is located, and only then can its kind and dates be read.
void TF_ProgramacaoOrdemProducao::DBPlanner2ItemMove(const QVariant& key, const QDate& day)
{
    if (NO_Update)
        refuse(MoverSemDireito);
    if (!localizaItem(key))
        throw EAbort();
    if (!currentRowIsOrder())
        refuse(MoverOpMae);
    // Either date is enough to refuse: an order that has ended stays where it is even if it is not
    // closed yet.
    if (!fieldValue(*MainTable, "DATA_ENCERRAMENTO").isNull() || !fieldValue(*MainTable, "DATA_FECHAMENTO").isNull())
        refuse(MoverOpEncerrada);
    MainTable->edit();
    setField(*MainTable, "DATA_PROGRAMACAO", db::wallClock(day));
    try {
        // Runs the checks of MainTableBeforePost, which also counts the orders on the new day for
        // CAMPO_RESOURCE.
        MainTable->post();
    } catch (...) {
        // A refused move leaves nothing pending that a later reload could post.
        MainTable->cancel();
        throw;
    }
}

// Fills the defaults of a new order from the current line, the parameters and the server's clock.
// It assumes that a line is chosen, which Ativa_Desativa_Botoes sees to by disabling the button
// for new orders.
void TF_ProgramacaoOrdemProducao::MainTableAfterInsert()
{
    db::Dataset& row = *MainTable;
    // Marks the row as an order. With another value, the skipUpdate rule of bindMainTable would
    // leave it out when changes are written.
    setField(row, "TABELA_MAE", 0);
    // Drawn when the row is created, so the number is known before saving; a cancelled order
    // leaves a gap.
    setField(row, "ID_TABELA_PCP", module::ProximoSequencial(QStringLiteral("valto_pcp.sq_tabela_pcp")));
    setField(row, "CODIGO_EMPRESA", fieldValue(*Q_Empresa, "CODIGO_EMPRESA"));
    setField(row, "SITUACAO", QStringLiteral("A"));
    const QVariant line = fieldValue(*Q_Empresa, "ID_LINHA_PRODUCAO");
    setField(row, "ID_LINHA_PRODUCAO", line);
    const QDateTime now = module::DataHoraServidor();
    const QDateTime today = db::wallClock(now.date());
    setField(row, "DATA_PROGRAMACAO", today);
    setField(row, "OPERACAO", QStringLiteral("P"));
    setField(row, "LIBERADO", 0);
    // The new order goes to the end of its line's priorities. With 7 as the highest it gets 8, and
    // the first order of a line gets 0 + 1 = 1.
    const QVariant highest = db::scratchValue(
        module::DataModule_Library().Database1(),
        QStringLiteral(" select /*PRG# 7173*/ coalesce(max(prioridade),0)  prioridade from valto_pcp.tabela_pcp i \n"
                       " where id_linha_producao = :id_linha_producao::bigint "),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), line}});
    setField(row, "PRIORIDADE", highest.toInt() + 1);
    setField(row, "ORIGEM", QStringLiteral("P"));
    // Stays null for a company without a parameter row.
    setField(row, "FINALIZA_ORDEM_AUTOMATICO",
             Q_Parametros->isEmpty() ? QVariant() : fieldValue(*Q_Parametros, "FINALIZA_ORDEM_AUTOMATICO"));
    setField(row, "QUANTIDADE", 0);
    setField(row, "DATA_ABERTURA", now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    for (const char* shift : {"TURNO1", "TURNO2", "TURNO3", "TURNO4"})
        setField(row, shift, 0);
    // The order is not stored yet, so there is no id to leave out of the count.
    setField(row, "CAMPO_RESOURCE", ordersOnDate(today, QVariant()));
}

// Checks an order and fills its derived fields before each post, whether from the detail screen, a
// tick in the grid or a move in the planner. Cheap checks on the row come first, those that ask
// the database later. A refusal throws, so the row is not posted.
void TF_ProgramacaoOrdemProducao::MainTableBeforePost()
{
    db::Dataset& row = *MainTable;
    // Mother rows pass through unchecked, as they are not written from this list.
    if (fieldValue(row, "TABELA_MAE").toInt() != 0)
        return;
    const bool editing = row.state() == db::DatasetState::Edit;
    db::Field& situation = row.fieldByName(QStringLiteral("SITUACAO"));
    // A closed order may still be posted, for instance when its box is ticked, as long as its
    // situation is the one that was loaded.
    if (editing && !fieldValue(row, "DATA_FECHAMENTO").isNull() && situation.value() != situation.oldValue())
        refuse(SituacaoOpFechada);

    db::Field& family = row.fieldByName(QStringLiteral("CODIGO_FAMILIA"));
    const QVariant familyCode = family.value();
    // An order stored without a family can still be saved in the detail screen if the family was
    // not touched; a new one, or one whose family was just emptied, is refused. Posts from the
    // list skip this test.
    if (detailShowing() && blank(familyCode) && (!editing || family.value() != family.oldValue()))
        refuse(FamiliaObrigatoria);
    // The user enters the code and the table stores the id. Resolving it at each post keeps the
    // two together, and an emptied code clears the id.
    setField(row, "ID_FAMILIA",
             blank(familyCode) ? QVariant()
                               : module::BuscaValor(QStringLiteral("valto_pcp.familia"), QStringLiteral("id_familia"),
                                                    QStringLiteral("codigo_familia"), familyCode));
    // Passed to the detail screen before the remaining checks, so it holds the new situation even
    // if one of them refuses the post.
    F_ProgramacaoOrdemProducaoDetalhe->situacao_atual = situation.value().toString();
    if (fieldValue(row, "TIPO_PROCESSO").toString() == QLatin1String("T") && blank(familyCode))
        refuse(FamiliaObrigatoria);

    const db::Result line = db::scratchQuery(
        module::DataModule_Library().Database1(),
        QStringLiteral("SELECT /*PRG# 7173*/ descricao, tipo_processo, codigo_empresa, ativa FROM valto_pcp.linha_producao \n"
                       " WHERE id_linha_producao = :id_linha_producao::bigint "),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), fieldValue(row, "ID_LINHA_PRODUCAO")}});
    // rowCount is tested first, since a line that was not found has no fourth column to read.
    if (line.rowCount() == 0 || line.value(0, 3).toInt() == 0)
        refuse(LinhaDesativada);
    const QString processType = line.value(0, 1).toString();
    setField(row, "TIPO_PROCESSO", processType);
    // Company and process type are taken from the stored line, so they replace what the row was
    // given when it was created.
    setField(row, "CODIGO_EMPRESA", line.value(0, 2));
    setField(row, "CODIGO_EMPRESA_LINHA", line.value(0, 2));
    if (!processType.isEmpty()) {
        // Type D is recorded with origin P, and any other type with its own letter, as M for M. An
        // empty type leaves the origin set at insertion.
        setField(row, "ORIGEM", processType == QLatin1String("D") ? QStringLiteral("P") : processType);
        setField(row, "DESC_TIPO_PROCESSO", QString::fromUtf8(processTypeName(processType)));
        setField(row, "DESCRICAO_SITUACAO", situationText(situation.value().toString()));
    }
    const bool genericOrders = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                               && fieldValue(*Q_Parametros, "USA_ORDEM_PRODUCAO_GENERICA").toInt() == 1;
    // The date may stay empty only where the company works with generic orders.
    if (!genericOrders && fieldValue(row, "DATA_PROGRAMACAO").isNull())
        refuse(DataProgramacaoObrigatoria);
    const QVariant id = fieldValue(row, "ID_TABELA_PCP");
    // The count is taken again because the date may have changed, this time without the order
    // itself.
    setField(row, "CAMPO_RESOURCE", ordersOnDate(fieldValue(row, "DATA_PROGRAMACAO"), id));

    db::Field& slaughterLot = row.fieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA"));
    // Concerns only the step from 1 to 0 on an existing order. Lots already entered would lose the
    // setting they were entered under.
    if (editing && slaughterLot.value().toInt() == 0 && slaughterLot.oldValue().toInt() == 1) {
        const QVariant lots = db::scratchValue(
            module::DataModule_Library().Database1(),
            QStringLiteral("select count(*) from valto_pcp.ordem_producao op\n"
                           "  join valto_pcp.ordem_producao_lote opl on opl.id_ordem_producao = op.id_ordem_producao\n"
                           " where op.id_tabela_pcp = :id_tabela_pcp::bigint"),
            {{QStringLiteral("ID_TABELA_PCP"), id}});
        if (lots.toInt() > 0) {
            module::messages().warning(text(LoteAbateInformado), QString());
            // The box goes back to 1 before the abort, so the user continues from a valid value.
            slaughterLot.setValue(1);
            throw EAbort();
        }
    }

    // An emptied entity code takes the stored entity with it.
    const QVariant entityCode = fieldValue(row, "CODIGO_ENTIDADE_TERC");
    // Besides an empty code, 0 stands for no entity. Otherwise the code is resolved to an id, as
    // for the family.
    setField(row, "ID_ENTIDADE_TERCEIRA",
             blank(entityCode) || entityCode.toLongLong() == 0
                 ? QVariant()
                 : module::BuscaValor(QStringLiteral("valto_ven.entidade"), QStringLiteral("id_entidade"),
                                      QStringLiteral("codigo_entidade"), entityCode));

    // Filled only when blank, which spares the database call on most later posts. 'Iniciada'
    // becomes 'Programada' when the history letter is neither A nor E. With a null letter the SQL
    // test is not true, and 'Iniciada' stays.
    if (blank(fieldValue(row, "SITUACAO_TABELA_PCP")))
        setField(row, "SITUACAO_TABELA_PCP",
                 db::scratchValue(module::DataModule_Library().Database1(),
                                  QStringLiteral("select case when s.pacote = 'Iniciada' and s.historico not in ('A', 'E')"
                                                 " then 'Programada' else s.pacote end\n"
                                                 "  from (select pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:ID::bigint) pacote,\n"
                                                 "               substr(pkg_historico_horas_tabela_pcp.situacao_historico(:ID::bigint), 1, 1) historico) s"),
                                  {{QStringLiteral("ID"), id}}));

    const QVariant reception = fieldValue(row, "ID_RECEPCAO_PRODUTO");
    // Without a reception the supplier's name and certificate are cleared, or they would outlive
    // the reception they came from. The method ends here, so a check added below would be skipped
    // for such orders.
    if (blank(reception)) {
        setField(row, "NOME_FORNECEDOR", QVariant());
        setField(row, "CERTIFICADO_SANITARIO", QVariant());
        return;
    }
    // The reception has to belong to the order's company, which was set from the line further up;
    // that step must stay before this one.
    const db::Result found = db::scratchQuery(
        module::DataModule_Library().Database1(),
        QStringLiteral("select /*PRG #7179*/ e.nome nome_fornecedor, r.certificado_sanitario\n"
                       "  from valto_ven.recepcao_produto r\n"
                       "  join valto_ven.entidade e on e.id_entidade = r.id_entidade\n"
                       " where r.id_recepcao_produto = :id_recepcao_produto::bigint\n"
                       "   and r.codigo_empresa = :codigo_empresa::bigint"),
        {{QStringLiteral("ID_RECEPCAO_PRODUTO"), reception},
         {QStringLiteral("CODIGO_EMPRESA"), fieldValue(row, "CODIGO_EMPRESA")}});
    if (found.rowCount() == 0) {
        module::messages().warning(text(RecepcaoNaoCadastrada), text(AtencaoTitle));
        throw EAbort();
    }
    // Copied into the row for display, from the same query that proved the reception exists.
    setField(row, "NOME_FORNECEDOR", found.value(0, 0));
    setField(row, "CERTIFICADO_SANITARIO", found.value(0, 1));
}

// Sends a posted row to the database at once when it was changed in the list, and leaves it
// pending when an editor has its own transaction open.
void TF_ProgramacaoOrdemProducao::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
    db::Session& session = module::DataModule_Library().Database1();
    // Inside a record editor's save its own transaction writes the row.
    if (session.inTransaction())
        return;
    try {
        MainTable->applyUpdates();
    } catch (...) {
        // A failed write drops the pending changes, so the next post does not send the same
        // failing row again. The error still reaches the caller.
        MainTable->cancelUpdates();
        throw;
    }
    // Clears the pending list once the write has succeeded; before applyUpdates() it would lose
    // the changes.
    MainTable->commitUpdates();
}

} // namespace pcp::schedule
