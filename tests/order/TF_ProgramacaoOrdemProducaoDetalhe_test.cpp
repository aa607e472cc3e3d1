/*
 * Tests the detail screen of a production order, opened through the schedule list of the order's
 * line on a real database. A test first writes its rows with the fixture's factories, then hands
 * onDetail a function that runs while the screen is shown. Results are read in two places: the
 * fields of the open row through value and setValue, and the stored rows through stored, on a
 * check connection. Errors caught by the guard are collected, and TearDown fails on any that
 * remain, so a test that provokes one has to clear it. OrderShifts adds a line with shifts and two
 * like orders, one of which stays untouched for comparison.
 */
#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include "framework/DBCheckBox.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBMemo.h"
#include "framework/DBRadioGroup.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/object_names.h"
#include "support/order_screens.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QFrame>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using List = pcp::schedule::TF_ProgramacaoOrdemProducao;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Shown both for an unknown code and for a family of another process type, so the text alone does
// not tell which check refused.
const QString familiaNaoCadastrada = QStringLiteral(
    "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de "
    "produção!");

// One company of the session's login with its planning parameters, three
// families (an active deboning one, an inactive deboning one, an offal one),
// one product, and factories for lines and orders programmed for today. The
// detail screen is reached the way the user reaches it: through the schedule
// list of the order's line.
class OrderDetail : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        // Takes the place of the error dialog: what runGuarded catches ends up in `errors`.
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        // The screens fetch this dialog through F_PesquisaGlobal5(), so it has to be registered
        // before a lookup opens.
        lookup = std::make_unique<pcp::framework::TF_PesquisaGlobal5>();
        pcp::framework::registerF_PesquisaGlobal5(lookup.get());
        addCompany(1);
        run("select pkg_valto.set_empresa(1)");
        run("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica,"
            " certificado_recepcao_etiqueta) values (1, 1, 0, 1)");
        // FD suits a deboning line. FI differs from it by being inactive and FM by its process
        // type, so each refusal has a family of its own.
        run("insert into valto_pcp.familia (id_familia, codigo_familia, descricao, peso_medio, rendimento_total,"
            " tipo_processo, ativo) values (1, 'FD', 'Dianteiro', 250, 70, 'D', 1),"
            " (2, 'FI', 'Inativa', 100, 50, 'D', 0), (3, 'FM', 'Miudos', 2, 50, 'M', 1)");
        run("insert into valto_pcp.idioma (id_idioma, descricao) values (1, 'Português')");
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, id_idioma_etiqueta)"
            " values (1, 'P1', 'Produto', 1)");
        run("insert into valto_pcp.procedencia (id_procedencia, descricao) values (1, 'Propria')");
    }

    void TearDown() override
    {
        // The dialog is destroyed with the fixture after this method, and the handler below has
        // captured the fixture, so both registrations are withdrawn while their targets still
        // exist.
        pcp::framework::registerF_PesquisaGlobal5(nullptr);
        pcp::module::setUnhandledExceptionHandler(nullptr);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    // Runs on the session that the screens use, which has company 1 set.
    void run(const QString& sql) { dataModule.Database1().execute(sql); }
    void run(const char* sql) { run(QString::fromUtf8(sql)); }

    void addCompany(int code)
    {
        run(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (%1, 'Empresa %1')")
                .arg(code));
        run(QStringLiteral("insert into valto.usuario_empresa values (valto.usuario(), %1)").arg(code));
    }

    // A line of company 1 the login may use, weighing its raw material and
    // offering every operation unless `settings` (an update's assignments)
    // says otherwise.
    void addLine(int id, const char* type, const QString& settings = {})
    {
        run(QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
                           " tipo_processo, pesagem, operacao_producao, operacao_reprocesso,"
                           " operacao_reclassificacao) values (%1, 1, 'Linha %1', '%2', 1, 1, 1, 1)")
                .arg(id)
                .arg(QLatin1String(type)));
        run(QStringLiteral("insert into valto_pcp.usuario_linha_producao values (%1, valto.usuario())").arg(id));
        // Applied after the insert, so a setting given here overrides the values written above.
        if (!settings.isEmpty())
            run(QStringLiteral("update valto_pcp.linha_producao set %1 where id_linha_producao = %2").arg(settings).arg(id));
    }

    // An active production order of `line` for today, with the origin the
    // list gives orders of the line's type; `columns` (an update's
    // assignments) sets anything else.
    void addOrder(int id, int line, const QString& columns = {})
    {
        // The origin comes from the line: type D gives P and other types keep their own letter.
        // The line has to exist already, because otherwise the select returns no row and nothing
        // is inserted, without an error. The number also serves as the priority.
        run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                           " data_programacao, descricao, prioridade, origem, operacao, situacao, liberado, quantidade)"
                           " select %1, 1, l.id_linha_producao, valto.sysdate()::date, 'Ordem %1', %1,"
                           " case l.tipo_processo when 'D' then 'P' else l.tipo_processo end, 'P', 'A', 0, 10"
                           " from valto_pcp.linha_producao l where l.id_linha_producao = %2")
                .arg(id)
                .arg(line));
        if (!columns.isEmpty())
            run(QStringLiteral("update valto_pcp.tabela_pcp set %1 where id_tabela_pcp = %2").arg(columns).arg(id));
    }

    void addItem(int id, int order, const QString& situation = QStringLiteral("A"))
    {
        // Complete enough to pass the rules of a posted item.
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                           " sequencial_produto, situacao, id_idioma, qtd_minima_pecas, qtd_maxima_pecas,"
                           " limite_minimo_peso, limite_maximo_peso) values (%1, %2, 1, 1, '%3', 1, 1, 1, 1, 1)")
                .arg(id)
                .arg(order)
                .arg(situation));
    }

    // Uses product 1 and origin 1, both written by SetUp.
    void addRawMaterial(int id, int order)
    {
        run(QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                           " sequencial_produto, id_procedencia, quantidade) values (%1, %2, 1, 1, 1, 100)")
                .arg(id)
                .arg(order));
    }

    // The plant's one configuration row: stock control version 2 unless
    // `assignments` says otherwise.
    void setConfiguration(const QString& assignments)
    {
        // The row is replaced and not just updated, so a test that calls this in a loop starts
        // each case from the defaults and not from the settings of the case before.
        run("delete from valto.config_valto");
        run(QStringLiteral("insert into valto.config_valto (versao_controle_estoque) values (2)"));
        if (!assignments.isEmpty())
            run(QStringLiteral("update valto.config_valto set %1").arg(assignments));
    }

    // Opens order `id` of the list (0: a new order) in the detail screen and
    // runs `act` while it is shown; the screen is hidden afterwards when
    // `act` left it open.
    void onDetail(List& list, int id, const std::function<void(Detail&)>& act)
    {
        // When the screen does not open, `act` is not run and its checks are lost, so this has to
        // fail on its own.
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, list, id, act)) << "the detail screen was not opened";
    }

    // Opens a new list for each call. A test that needs the same screen object shown more than
    // once has to keep a list and use the overload above.
    void onDetail(int line, int id, const std::function<void(Detail&)>& act)
    {
        const std::unique_ptr<List> list = pcp::test::openScheduleList(line);
        onDetail(*list, id, act);
    }

    static QVariant value(Detail& detail, const char* field)
    {
        return detail.MainTable->fieldByName(QString::fromLatin1(field)).value();
    }

    // Writes to the field directly and leaves no control, so a test that needs the checks of an
    // edit calls its exit handler afterwards. It also works while the control is disabled.
    static void setValue(Detail& detail, const char* field, const QVariant& value)
    {
        detail.MainTable->fieldByName(QString::fromLatin1(field)).setValue(value);
    }

    // A hidden tab stays in the widget and keeps its position, so it has to be filtered out. The
    // captions come in the current order, which the screen rearranges by line type.
    static QStringList visibleTabs(const QTabWidget& tabs)
    {
        QStringList captions;
        for (int index = 0; index < tabs.count(); ++index)
            if (tabs.isTabVisible(index))
                captions << tabs.tabText(index);
        return captions;
    }

    // Counts since the start of the test. A test that expects questions in a loop has to compare
    // with the count taken before.
    qsizetype questions() const
    {
        return std::count_if(messages.shown().begin(), messages.shown().end(),
                             [](const ScriptedMessageService::ShownBox& box) { return box.kind == BoxKind::Question; });
    }

    QString stored(const QString& sql) const { return pcp::test::CheckConnection(db).scalar(sql); }
    QString stored(const char* sql) const { return stored(QString::fromUtf8(sql)); }

    // Has to stay the first member. Members are built in the order of their declaration, and this
    // makes the application exist before the data module below is constructed, earlier than SetUp
    // could.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    // Outlives the data module and the dialog declared after it, since destruction runs the other
    // way round.
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    std::unique_ptr<pcp::framework::TF_PesquisaGlobal5> lookup;
    QStringList errors;
};

TEST_F(OrderDetail, TabsFollowTheLineTheStockVersionAndTheOperation)
{
    const QString items = QStringLiteral("I&tens a Produzir");
    const QString rawMaterial = QStringLiteral("&Matéria-Prima");
    const QString leftovers = QStringLiteral("Sobras");
    const QString closing = QStringLiteral("Fe&chamento");
    struct Case {
        const char* what;
        const char* type;
        int stockVersion;
        QString lineSettings;
        QStringList tabs;
        QString current;
        // False when the whole tab control is hidden, as on a tendal line with stock version 1.
        bool tabArea;
        bool operationChoice;
        // True when the screen itself may neither add nor delete items and raw material.
        bool cutMixRule;
    };
    // The captions are compared with their order, because the arrangement moves tabs as well as
    // hiding them.
    const Case cases[] = {
        {"deboning", "D", 2, {}, {rawMaterial, leftovers, items, closing}, rawMaterial, true, true, false},
        {"tendal, stock version 1", "T", 1, {}, {rawMaterial, items, closing}, rawMaterial, false, true, false},
        {"tendal, stock version 2", "T", 2, {}, {rawMaterial, items, closing}, rawMaterial, true, true, false},
        // The tab arrangement runs last and opens an external-processing order on its items.
        {"external processing", "B", 2, {},
         {items, leftovers, QStringLiteral("Beneficiamento Externo"), closing}, items, true, false, false},
        {"offal production", "M", 2, {},
         {QStringLiteral("Esc&ala Abate"), leftovers, items, closing}, QStringLiteral("Esc&ala Abate"), true, true, false},
        {"mix of cuts", "D", 2, QStringLiteral("utiliza_mix_corte = 1"),
         {QStringLiteral("Mix Corte "), rawMaterial, items, closing}, QStringLiteral("Mix Corte "), true, true, true},
        {"inputs of joint production", "D", 2, QStringLiteral("controlar_insumo = 1, producao_conjunta = 1"),
         {rawMaterial, leftovers, items, QStringLiteral("Outros Insumos (Prod. Conjunta)"), closing}, rawMaterial,
         true, true, false},
    };
    // Each case gets a line of its own, from 11 up, so no setting of an earlier case remains on
    // it.
    int line = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setConfiguration(QStringLiteral("versao_controle_estoque = %1").arg(c.stockVersion));
        addLine(++line, c.type, c.lineSettings);
        onDetail(line, 0, [&](Detail& detail) {
            EXPECT_EQ(visibleTabs(*detail.PageControl1), c.tabs);
            const int current = detail.PageControl1->currentIndex();
            EXPECT_EQ(detail.PageControl1->tabText(current), c.current);
            // isVisibleTo goes by the hidden flags between the widget and the screen, so it tells
            // what the rules decided for the control.
            EXPECT_EQ(detail.PageControl1->isVisibleTo(&detail), c.tabArea);
            EXPECT_EQ(detail.b_encerrarOpTendal->isVisibleTo(&detail), !c.tabArea)
                << "the end of production moves to the tool bar when the tabs are gone";
            EXPECT_EQ(detail.cxDBRadioGroup1->isEnabled(), c.operationChoice);
            for (const bool flag : {detail.edicao.itemAdd, detail.edicao.itemDelete, detail.edicao.rawMaterialAdd,
                                    detail.edicao.rawMaterialDelete})
                EXPECT_EQ(flag, !c.cutMixRule) << "items and raw material of a mix come from the mix";
        });
    }
}

TEST_F(OrderDetail, TheSlaughterScheduleShowsEveryColumnOfALot)
{
    addLine(11, "M");
    addOrder(1, 11, QStringLiteral("id_familia = 3"));
    // The rows form one chain: family 3 takes material 1, purchase order 4 brings 40 head of it
    // for today, and lot 7 of that purchase stands in two pens of 20.
    for (const char* sql : {
             "insert into valto_mat.material (codigo_material, nome) values (1, 'Boi vivo')",
             "update valto_ven.produto set codigo_material = 1",
             "insert into valto_pcp.familia_materia_prima values (3, 1)",
             "insert into valto_pec.especie_gado values (1, 'Bovino', 1)",
             "insert into valto_pec.pecuarista values (1, 'João')",
             "insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao) values (1, 'UE', 'União Europeia')",
             "insert into valto_pec.parametros (codigo_empresa, hora_inicio_abate, quantidade_cabeca_abate_hora)"
             " values (1, '06:00', 50)",
             "insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_pecuarista, data_abate)"
             " values (4, 1, 1, valto.sysdate()::date)",
             "insert into valto_pec.ordem_compra_gado_item values (1, 4, 1, 40)",
             "insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote, sequencia,"
             " id_ordem_compra_gado, id_destino_abate, rastreado, observacoes)"
             " values (1, 1, valto.sysdate()::date, 7, 1, 4, 1, 1, 'Lote calmo')",
             "insert into valto_pec.lote_abate_curral values (1, 1, 1, 20, 'C2'), (2, 1, 1, 20, 'C1')",
         })
        run(sql);
    onDetail(11, 1, [&](Detail& detail) {
        ASSERT_EQ(detail.PageControl1->currentWidget(), detail.TabEscalaAbate);
        const pcp::framework::DatasetGridModel& grid = detail.cxGridEscalaAbate->model();
        QStringList captions, cells;
        // Captions and cells are collected in the same pass, so equal positions in both lists
        // belong to the same column.
        for (int column = 0; column < grid.columnCount(); ++column) {
            captions << grid.headerData(column, Qt::Horizontal).toString();
            cells << grid.data(grid.indexOfRow(0, column), Qt::DisplayRole).toString();
        }
        EXPECT_EQ(captions, QStringList({QStringLiteral("Sequência"), QStringLiteral("Lote"), QStringLiteral("Curral"),
                                         QStringLiteral("O.C."), QStringLiteral("Pecuarista"), QStringLiteral("Observação"),
                                         QStringLiteral("Espécie"), QStringLiteral("Quantidade"),
                                         QStringLiteral("Rastreado"), QStringLiteral("Destino"),
                                         QStringLiteral("Previsão Início")}));
        // Taken from the order and not from the clock of the test, so both sides follow the date
        // set by the database.
        const QString today = value(detail, "DATA_PROGRAMACAO").toDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The pens were inserted as C2, C1 and come sorted in one cell, with their 20 and 20 as
        // the lot's 40. The lot is the first of the day, so its expected start is the plant's
        // starting hour of 06:00.
        EXPECT_EQ(cells, QStringList({QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("C1, C2"),
                                      QStringLiteral("4"), QStringLiteral("João"), QStringLiteral("Lote calmo"),
                                      QStringLiteral("Bovino"), QStringLiteral("40"), QStringLiteral("Sim"),
                                      QStringLiteral("UE"), today + QStringLiteral(" 06:00:00")}));
    });
}

TEST_F(OrderDetail, TheOperationChoiceOffersOnlyTheLinesOperations)
{
    // With production switched off, reprocess moves up to index 0 and reclassification to index 1.
    addLine(10, "D", QStringLiteral("operacao_producao = 0"));
    addOrder(1, 10);
    onDetail(10, 0, [&](Detail& detail) {
        EXPECT_EQ(detail.cxDBRadioGroup1->items(),
                  QStringList({QStringLiteral("Reprocesso"), QStringLiteral("Reclassificação")}));
        EXPECT_EQ(detail.cxDBRadioGroup1->itemIndex(), 0);
        EXPECT_EQ(value(detail, "OPERACAO").toString(), QStringLiteral("R")) << "a new order takes the first offered";
        EXPECT_TRUE(detail.DBMemoJustificativa->isVisibleTo(&detail));
        setValue(detail, "OPERACAO", QStringLiteral("C"));
        // Setting the field does not leave the radio group, and the exit handler is what adapts
        // the tab captions to the operation.
        detail.cxDBRadioGroup1Exit();
        const auto caption = [&](QWidget* tab) { return detail.PageControl1->tabText(detail.PageControl1->indexOf(tab)); };
        EXPECT_EQ(caption(detail.TabMateriaPrima), QStringLiteral("Origem")) << "reclassification moves from origin";
        EXPECT_EQ(caption(detail.TabItensProduzir), QStringLiteral("Destino"));
        // A language change sets the captions and choices again, which must neither reset the
        // operation nor bring back the usual tab names.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&detail, &languageChange);
        EXPECT_EQ(value(detail, "OPERACAO").toString(), QStringLiteral("C")) << "a new language keeps the choice";
        EXPECT_EQ(detail.cxDBRadioGroup1->itemIndex(), 1);
        EXPECT_EQ(caption(detail.TabMateriaPrima), QStringLiteral("Origem"));
        setValue(detail, "OPERACAO", QStringLiteral("R"));
        detail.cxDBRadioGroup1Exit();
        EXPECT_EQ(caption(detail.TabMateriaPrima), QStringLiteral("&Matéria-Prima"));
    });
    onDetail(10, 1, [&](Detail& detail) {
        // Index -1 shows that nothing is selected. The field must keep its P and not move to the
        // first choice that the line offers, as a new order does.
        EXPECT_EQ(detail.cxDBRadioGroup1->itemIndex(), -1) << "a stored operation the line no longer offers";
        EXPECT_EQ(value(detail, "OPERACAO").toString(), QStringLiteral("P"));
        EXPECT_FALSE(detail.DBMemoJustificativa->isVisibleTo(&detail));
    });
    EXPECT_EQ(stored("select operacao || situacao from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
              QStringLiteral("PA"));
}

TEST_F(OrderDetail, ANewReprocessOrderAwaitsApprovalUnderTheWorkflowAndKeepsWaiting)
{
    setConfiguration(QStringLiteral("utiliza_wf_producao = 1"));
    // Reprocess is the only operation left, so the new order takes it without a choice by the
    // test.
    addLine(10, "D", QStringLiteral("operacao_producao = 0, operacao_reclassificacao = 0"));
    QVariant id;
    onDetail(10, 0, [&](Detail& detail) {
        ASSERT_EQ(value(detail, "OPERACAO").toString(), QStringLiteral("R"));
        EXPECT_EQ(value(detail, "SITUACAO").toString(), QStringLiteral("W"));
        setValue(detail, "DESCRICAO", QStringLiteral("Reprocesso"));
        setValue(detail, "CODIGO_FAMILIA", QStringLiteral("FD"));
        // The key is already known before the save and serves to find the stored row afterwards.
        id = value(detail, "ID_TABELA_PCP");
        detail.Grava();
    });
    const QString order = QStringLiteral("select operacao || situacao from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                              .arg(id.toString());
    ASSERT_EQ(stored(order), QStringLiteral("RW"));

    // Turns the stored order into a production order, which the line now offers. Reopening then
    // shows whether the screen works the situation out again from the operation; it has to keep
    // the stored W, also through a save.
    run(QStringLiteral("update valto_pcp.tabela_pcp set operacao = 'P' where id_tabela_pcp = %1").arg(id.toString()));
    run("update valto_pcp.linha_producao set operacao_producao = 1");
    onDetail(10, id.toInt(), [&](Detail& detail) {
        EXPECT_EQ(value(detail, "SITUACAO").toString(), QStringLiteral("W"));
        detail.Grava();
    });
    EXPECT_EQ(stored(order), QStringLiteral("PW"));
}

TEST_F(OrderDetail, ReleasedCancelledAndEndedOrdersOpenReadOnly)
{
    // The line lets the user choose the slaughter lot on labels.
    addLine(10, "D", QStringLiteral("lote_abate_etiqueta = 1, lote_abate_etiqueta_op = 1"));
    struct Case {
        const char* what;
        QString columns;
        // Whether the pause button is enabled.
        bool pause;
        // Whether the button that ends production is enabled.
        bool end;
    };
    // Released orders can still be paused and ended, although nothing in them may be edited. A
    // cancelled order offers neither, and an ended one keeps the button for the ending.
    const Case cases[] = {
        {"released", QStringLiteral("liberado = 1"), true, true},
        {"released reprocess order", QStringLiteral("liberado = 1, operacao = 'R'"), true, true},
        {"cancelled", QStringLiteral("situacao = 'X'"), false, false},
        {"ended", QStringLiteral("situacao = 'C'"), false, true},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addOrder(++id, 10, c.columns);
        onDetail(10, id, [&](Detail& detail) {
            EXPECT_FALSE(detail.Panel1->isEnabled());
            EXPECT_FALSE(detail.DBMemoJustificativa->isEnabled());
            EXPECT_FALSE(detail.B_Grava->isEnabled());
            EXPECT_FALSE(detail.B_Novo->isEnabled());
            const pcp::order::OrderEditing& editing = detail.edicao;
            for (const bool flag : {editing.header, editing.itemAdd, editing.itemTare, editing.itemDelete,
                                    editing.labelPrint, editing.rawMaterialAdd, editing.rawMaterialModify,
                                    editing.rawMaterialDelete, editing.children})
                EXPECT_FALSE(flag);
            EXPECT_EQ(detail.B_Pausar->isEnabled(), c.pause);
            EXPECT_EQ(detail.b_EncerrarFechamento->isEnabled(), c.end);
            // The line offers the choice, so the box must be shown; it is the state of the order
            // that disables it.
            ASSERT_TRUE(detail.chkLoteAbateEtiqueta->isVisibleTo(&detail));
            EXPECT_FALSE(detail.chkLoteAbateEtiqueta->isEnabled());
            // A click on a disabled button does nothing in Qt, so the four stored values stay 0
            // and closing has nothing to ask.
            detail.chkLoteAbateEtiqueta->click();
            detail.close();
        });
    }
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(stored("select string_agg(lote_abate_etiqueta::text, ' ' order by id_tabela_pcp)"
                     "  from valto_pcp.tabela_pcp"),
              QStringLiteral("0 0 0 0"));
}

TEST_F(OrderDetail, TheFamilyCodeIsCheckedAgainstTheLineAndFillsTheWeights)
{
    addLine(10, "D");
    addLine(11, "E");
    addOrder(1, 10);
    addOrder(2, 11);
    addOrder(3, 10, QStringLiteral("id_familia = 1"));
    struct Case {
        const char* what;
        int line;
        int order;
        const char* code;
        // With a refusal, the remaining expectations of the case are not used.
        QString refusal; // empty: accepted
        const char* description;
        QVariant totalWeight;
        QVariant netWeight;
    };
    // The weights follow from the 10 units that addOrder gives: for FD, 10 times 250 is 2500, and
    // 70 percent of it is 1750; for FM, 10 times 2 is 20, and half of it is 10. The last case
    // starts from an order that has a family and shows that clearing the code also clears
    // description and weights.
    const Case cases[] = {
        {"unknown code", 10, 1, "XX", familiaNaoCadastrada, nullptr, {}, {}},
        {"inactive family", 10, 1, "FI", QStringLiteral("Atenção! Família Rendimento Inativa no sistema!"), nullptr, {},
         {}},
        {"offal family on a deboning line", 10, 1, "FM", familiaNaoCadastrada, nullptr, {}, {}},
        {"deboning family", 10, 1, "FD", {}, "Dianteiro", 2500, 1750},
        {"any family on a sausage line", 11, 2, "FM", {}, "Miudos", 20, 10},
        {"code emptied", 10, 3, "", {}, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onDetail(c.line, c.order, [&](Detail& detail) {
            setValue(detail, "CODIGO_FAMILIA", QString::fromLatin1(c.code));
            // Taken just before the exit handler, so only the boxes of that check are counted.
            const qsizetype boxes = messages.shown().size();
            if (!c.refusal.isEmpty()) {
                EXPECT_THROW(detail.DBEditFamiliaExit(), pcp::EAbort);
                ASSERT_EQ(messages.shown().size(), boxes + 1);
                EXPECT_EQ(messages.shown().last().text, c.refusal);
                // A refused code leaves neither itself nor a description in the row.
                EXPECT_TRUE(value(detail, "CODIGO_FAMILIA").isNull());
                EXPECT_TRUE(value(detail, "DESCRICAO_FAMILIA").isNull());
                return;
            }
            detail.DBEditFamiliaExit();
            EXPECT_EQ(messages.shown().size(), boxes);
            EXPECT_EQ(value(detail, "DESCRICAO_FAMILIA").toString(), QString::fromLatin1(c.description));
            for (const auto& [field, expected] :
                 {std::pair{"PESO_TOTAL", c.totalWeight}, std::pair{"PESO_LIQUIDO", c.netWeight}}) {
                SCOPED_TRACE(field);
                // Compared first because a null also converts to 0, so the numbers alone would not
                // tell an empty weight from a zero one.
                ASSERT_EQ(value(detail, field).isNull(), expected.isNull());
                EXPECT_DOUBLE_EQ(value(detail, field).toDouble(), expected.toDouble());
            }
        });
    }
}

TEST_F(OrderDetail, TheFamilyLookupListsActiveFamiliesOfTheLineUnlessTheOrderHasItems)
{
    addLine(10, "D");
    addOrder(1, 10, QStringLiteral("id_familia = 1"));
    // The item is what blocks the lookup for order 1; order 2 has none.
    addItem(1, 1);
    addOrder(2, 10);
    const auto list = pcp::test::openScheduleList(10);
    onDetail(*list, 1, [&](Detail& detail) {
        EXPECT_THROW(detail.btnFamiliaClick(), pcp::EAbort);
        EXPECT_EQ(messages.shown().last().title, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla"));
    });
    onDetail(*list, 2, [&](Detail& detail) {
        QStringList offered;
        // Runs while the lookup is open, so it can read the offered rows and press OK as a user
        // would. It has to be queued before the click that opens the dialog.
        messages.queueModal([&](QWidget&) {
            pcp::framework::TF_PesquisaGlobal5& dialog = pcp::framework::F_PesquisaGlobal5();
            for (int row = 0; row < dialog.Q_Pesquisa->recordCount(); ++row)
                offered << dialog.Q_Pesquisa->valueAt(row, 0).toString();
            dialog.Q_Pesquisa->setRecNo(1);
            dialog.B_OK->click();
            // Handed back as the outcome of the dialog, so the caller sees the OK.
            return dialog.result();
        });
        detail.btnFamiliaClick();
        EXPECT_EQ(offered, QStringList{QStringLiteral("FD")}) << "active families of the deboning line only";
        // No exit handler is called here: choosing in the lookup fills both code and description
        // by itself.
        EXPECT_EQ(value(detail, "CODIGO_FAMILIA").toString(), QStringLiteral("FD"));
        EXPECT_EQ(value(detail, "DESCRICAO_FAMILIA").toString(), QStringLiteral("Dianteiro"));
    });
}

// Orders of a deboning line that works in shifts: the header shows the
// order's stored shifts, not only on industrialised lines.
class OrderShifts : public OrderDetail {
protected:
    void SetUp() override
    {
        // Comes first because the factories below run on the session that it binds.
        OrderDetail::SetUp();
        addLine(30, "D", QStringLiteral("utiliza_turno_producao = 1"));
        // Two shifts only, so the screen has no use for its third check box.
        run("insert into valto_pcp.turno_producao values (1, 'Manhã'), (2, 'Tarde')");
        // Both orders start alike with shift 1 on the header and one item and one raw-material
        // line without it. The tests open order 5; order 6 reveals a write that reaches too far.
        for (const int order : {5, 6}) {
            addOrder(order, 30, QStringLiteral("turno1 = 1"));
            addItem(order, order);
            addRawMaterial(order, order);
        }
    }

    // Per order: its shift, its item's and its raw-material line's.
    QString shifts(const char* column) const
    {
        // "5:110 6:100" means that order 5 has the shift on its header and item but not on its raw
        // material, and order 6 on its header alone. The joins give one entry per order only while
        // each has a single item and a single raw-material line.
        return stored(QStringLiteral(
            "select string_agg(t.id_tabela_pcp || ':' || t.%1 || i.%1 || o.%1, ' ' order by t.id_tabela_pcp)"
            "  from valto_pcp.tabela_pcp t join valto_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp"
            "  join valto_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp")
                          .arg(QLatin1String(column)));
    }
};

TEST_F(OrderShifts, AHeaderShiftReachesTheItemsAndRawMaterialOfTheOrderOnly)
{
    onDetail(30, 5, [&](Detail& detail) {
        EXPECT_TRUE(detail.pnlTurnoProducao->isVisibleTo(&detail));
        EXPECT_TRUE(detail.chkTurno1->isChecked()) << "the order's stored shift";
        EXPECT_TRUE(detail.chkTurno2->isVisibleTo(&detail));
        EXPECT_FALSE(detail.chkTurno3->isVisibleTo(&detail)) << "the plant has no third shift";
        // The click writes items and raw material at once, whereas the header's own flag waits for
        // the save. The query below therefore leaves the header out, and shifts includes it after
        // Grava.
        detail.chkTurno2->click();
        EXPECT_EQ(stored("select string_agg(i.turno2 || '' || o.turno2, ' ' order by i.id_tabela_pcp)"
                         "  from valto_pcp.item_tabela_pcp i join valto_pcp.ordem_producao o"
                         "    on o.id_tabela_pcp = i.id_tabela_pcp"),
                  QStringLiteral("11 00"))
            << "at once, before the order is saved";
        detail.Grava();
    });
    EXPECT_EQ(shifts("turno2"), QStringLiteral("5:111 6:000"));
}

TEST_F(OrderShifts, AShiftTheRawMaterialCannotTakeChangesNeitherTheItemsNorTheOrder)
{
    // From here on any update of a raw-material line fails. The items take the same change, so the
    // test shows that both are written together or not at all.
    run("create function pg_temp.recusa() returns trigger language plpgsql as"
        " $$ begin raise exception 'turno recusado'; end $$");
    run("create trigger recusa_turno before update on valto_pcp.ordem_producao"
        " for each row execute function pg_temp.recusa()");
    onDetail(30, 5, [&](Detail& detail) {
        // The guard passes the exception to the handler set in SetUp, which adds it to errors.
        pcp::module::runGuarded([&] { detail.chkTurno2->click(); });
        EXPECT_EQ(errors.size(), 1) << "the database refusal reaches the error dialog";
        // The error was expected and has to go, or TearDown would report it.
        errors.clear();
        EXPECT_EQ(shifts("turno2"), QStringLiteral("5:000 6:000"));
        // Box and field have to fall back too; otherwise the save below would store a shift on the
        // header that its items and raw material lack.
        EXPECT_FALSE(detail.chkTurno2->isChecked());
        EXPECT_EQ(value(detail, "TURNO2").toInt(), 0);
        detail.Grava();
    });
    EXPECT_EQ(shifts("turno2"), QStringLiteral("5:000 6:000"));
}

TEST_F(OrderShifts, AGridShiftIsTakenOnlyWhenTheOrderHasIt)
{
    struct Case {
        const char* what;
        // A pointer to member, so that one loop can serve both grids; it is resolved on the open
        // screen with detail.*c.grid.
        pcp::framework::DataGrid* Detail::*grid;
        const char* column;
        const char* refusal; // null: accepted
        const char* stored;
    };
    // Order 5 has shift 1 and lacks shift 2. Accepting shift 1 on the item turns 5:100 into 5:110,
    // with the raw material unchanged.
    const Case cases[] = {
        {"item, shift of the order", &Detail::cxGridItens, "TURNO1", nullptr, "5:110 6:100"},
        {"item, shift the order lacks", &Detail::cxGridItens, "TURNO2",
         "Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.", "5:000 6:000"},
        {"raw material, shift the order lacks", &Detail::cxGridMateriaPrima, "TURNO2",
         "Atenção! Somente é possivel alterar este Turno pois o mesmo não foi informado na Ordem Produção.",
         "5:000 6:000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString column = QString::fromLatin1(c.column);
        onDetail(30, 5, [&](Detail& detail) {
            pcp::framework::DatasetGridModel& model = (detail.*c.grid)->model();
            ASSERT_GE(model.modelColumnOf(column), 0);
            const QModelIndex cell = model.indexOfRow(0, model.modelColumnOf(column));
            // The cell is open for editing even when the order lacks the shift, so the refusal has
            // to come from the toggle.
            ASSERT_TRUE(model.isCellEditable(cell));
            const qsizetype boxes = messages.shown().size();
            // An exception may end a refused toggle, and the guard keeps it from ending the test.
            // As errors must be empty in TearDown, a refusal may show its message but not count as
            // an error.
            pcp::module::runGuarded([&] { model.toggleCheck(cell); });
            if (c.refusal) {
                ASSERT_EQ(messages.shown().size(), boxes + 1);
                EXPECT_EQ(messages.shown().last().kind, BoxKind::Error);
                EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.refusal));
            } else {
                EXPECT_EQ(messages.shown().size(), boxes);
            }
            // The cell starts unchecked in each case, so checked means accepted.
            EXPECT_EQ(model.isChecked(0, model.modelColumnOf(column)), c.refusal == nullptr);
        });
        // No case calls Grava, so an accepted grid shift is stored at once. The first case leaves
        // its mark on TURNO1 only, and the later ones look at TURNO2.
        EXPECT_EQ(shifts(c.column), QString::fromLatin1(c.stored));
    }
}

TEST_F(OrderDetail, TheSlaughterLotOnLabelsIsChosenUntilTheOrderHasABox)
{
    // The last setting makes the line preset the choice, which applies to new orders and must not
    // touch order 1.
    addLine(10, "D",
            QStringLiteral("lote_abate_etiqueta = 1, lote_abate_etiqueta_op = 1, lote_abate_etiqueta_op_default = 1"));
    addOrder(1, 10);
    addOrder(2, 10);
    // A produced box, which fixes the choice of order 2.
    run("insert into valto_pcp.lote_entrada (id_tabela_pcp, producao) values (2, 1)");
    struct Case {
        const char* what;
        int order;
        bool enabled;
        int value;
    };
    const Case cases[] = {
        {"new order, preset from the line", 0, true, 1},
        {"existing order keeps its choice", 1, true, 0},
        {"order with a produced box", 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onDetail(10, c.order, [&](Detail& detail) {
            EXPECT_TRUE(detail.pnlLoteAbateEtiqueta->isVisibleTo(&detail));
            EXPECT_EQ(detail.chkLoteAbateEtiqueta->isEnabled(), c.enabled);
            EXPECT_EQ(value(detail, "LOTE_ABATE_ETIQUETA").toInt(), c.value);
            EXPECT_EQ(detail.chkLoteAbateEtiqueta->isChecked(), c.value == 1);
            // Closing the existing orders shows that opening them left nothing to save. The new
            // order is not saved either; onDetail merely hides it, so two rows remain to be read
            // below.
            if (c.order != 0)
                detail.close();
        });
    }
    EXPECT_EQ(stored("select string_agg(lote_abate_etiqueta::text, ' ' order by id_tabela_pcp) from valto_pcp.tabela_pcp"),
              QStringLiteral("0 0"));
    EXPECT_EQ(questions(), 0);
}

TEST_F(OrderDetail, TheReceivingOrderMustBelongToTheOrdersCompany)
{
    // Reception 20 belongs to company 2 and so does not fit the order of company 1, although the
    // session's login may use both companies.
    addCompany(2);
    run("insert into valto_ven.entidade (id_entidade, codigo_entidade, nome) values (50, 500, 'Frigorifico Sul')");
    run("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade)"
        " values (10, 1, 50), (20, 2, 50)");
    addLine(10, "D");
    addOrder(1, 10);
    onDetail(10, 1, [&](Detail& detail) {
        ASSERT_TRUE(detail.pnlRecepcaoProdutos->isVisibleTo(&detail));
        // A leftover supplier name, so the check below can see that a refused reception clears it.
        setValue(detail, "NOME_FORNECEDOR", QStringLiteral("anterior"));
        setValue(detail, "ID_RECEPCAO_PRODUTO", 20);
        pcp::module::runGuarded([&] { detail.DBEditRecepcaoExit(); });
        EXPECT_EQ(messages.shown().last().title, QStringLiteral("Atenção"));
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!"));
        EXPECT_TRUE(value(detail, "NOME_FORNECEDOR").isNull());
        // The number as entered stays in the field; only the name looked up for it goes.
        EXPECT_EQ(value(detail, "ID_RECEPCAO_PRODUTO").toInt(), 20);

        const qsizetype boxes = messages.shown().size();
        setValue(detail, "ID_RECEPCAO_PRODUTO", 10);
        detail.DBEditRecepcaoExit();
        EXPECT_EQ(messages.shown().size(), boxes);
        EXPECT_EQ(value(detail, "NOME_FORNECEDOR").toString(), QStringLiteral("Frigorifico Sul"));
    });
}

TEST_F(OrderDetail, PausingStopsTheOrderAndReactivatingResumesItsPausedItems)
{
    addLine(10, "D");
    addOrder(1, 10);
    addItem(1, 1);
    // Already paused before the order is, so the test can show what reactivating does to such an
    // item. Order 2 has one as well and must not be touched.
    addItem(2, 1, QStringLiteral("P"));
    addOrder(2, 10);
    addItem(3, 2, QStringLiteral("P"));
    // "1P:AP 2A:P" means that order 1 is paused with one active and one paused item, in the order
    // of their ids, and order 2 is active with one paused item.
    const QString situations = QStringLiteral(
        "select string_agg(t.id_tabela_pcp || t.situacao || ':' || i.items, ' ' order by t.id_tabela_pcp)"
        "  from valto_pcp.tabela_pcp t cross join lateral (select string_agg(situacao, '' order by"
        "  id_item_tabela_pcp) items from valto_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp) i");
    onDetail(10, 1, [&](Detail& detail) {
        ASSERT_EQ(detail.B_Pausar->text(), QStringLiteral("&Pausar"));
        // The form keeps the button hidden, and pausing runs only while it shows.
        detail.B_Pausar->show();
        // Pausing is stored at once, without Grava, and turns the same button into the one that
        // reactivates.
        detail.B_Pausar->click();
        EXPECT_EQ(stored(situations), QStringLiteral("1P:AP 2A:P")) << "only the order pauses";
        EXPECT_EQ(detail.B_Pausar->text(), QStringLiteral("&Reativar Produção"));
        EXPECT_FALSE(detail.b_EncerrarFechamento->isEnabled());

        detail.B_Pausar->click();
        // Item 2 becomes active although it was paused before the order was: reactivating does not
        // remember which items were paused earlier.
        EXPECT_EQ(stored(situations), QStringLiteral("1A:AA 2A:P")) << "the order and its paused items resume";
        EXPECT_EQ(detail.B_Pausar->text(), QStringLiteral("&Pausar"));
        EXPECT_TRUE(detail.b_EncerrarFechamento->isEnabled());
    });
}

TEST_F(OrderDetail, OpeningAndClosingAnUntouchedOrderChangesNothing)
{
    setConfiguration(QStringLiteral("utiliza_wf_producao = 1"));
    addLine(10, "D");
    struct Case {
        const char* what;
        QString columns;
        // The operation letter followed by the situation letter, as the query below joins them.
        const char* stored;
    };
    // The workflow is on, so a screen that worked the situation out again on opening would show up
    // as a changed row or as a question on closing.
    const Case cases[] = {
        {"paused production order", QStringLiteral("situacao = 'P'"), "PP"},
        {"cancelled order", QStringLiteral("situacao = 'X'"), "PX"},
        {"reclassification awaiting approval", QStringLiteral("situacao = 'W', operacao = 'C'"), "CW"},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addOrder(++id, 10, c.columns);
        onDetail(10, id, [&](Detail& detail) {
            EXPECT_EQ(value(detail, "SITUACAO").toString(), QString::fromLatin1(c.stored).mid(1));
            detail.close();
            // Shows that close went through, as a close that was turned down would leave the
            // screen visible.
            EXPECT_FALSE(detail.isVisible());
        });
        EXPECT_EQ(questions(), 0);
        EXPECT_EQ(stored(QStringLiteral("select operacao || situacao from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                             .arg(id)),
                  QString::fromLatin1(c.stored));
    }
}

TEST_F(OrderDetail, AUserWithoutTheUpdateRightChangesNothingAndEveryButtonButTheExitIsOff)
{
    addLine(10, "D");
    addOrder(1, 10);
    // Written under the name of the schedule list, whose rights the detail screen follows. The row
    // withholds the update right.
    run("insert into valto.direito_usuario_tela values (valto.usuario(), 'F_ProgramacaoOrdemProducao', 0, 1, 0)");
    onDetail(10, 1, [&](Detail& detail) {
        EXPECT_TRUE(detail.NO_Update);
        EXPECT_FALSE(detail.Panel1->isEnabled());
        // Checked apart from the panel because the rights have to reach single controls as well.
        EXPECT_FALSE(detail.DBEditDescricao->isEnabled());
        // The active order's rules would enable them.
        for (QToolButton* button : {detail.B_Novo, detail.B_Grava, detail.B_Pausar, detail.b_encerrarOpTendal,
                                    detail.B_LiberarProgramacao, detail.b_EncerrarFechamento, detail.SpeedButton2,
                                    detail.B_AtualizaMateriaPrima})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_TRUE(detail.B_Sair->isEnabled());
        // Whatever reached the row is not written by closing.
        setValue(detail, "DESCRICAO", QStringLiteral("Alterada"));
        detail.close();
    });
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(stored("select descricao from valto_pcp.tabela_pcp"), QStringLiteral("Ordem 1"));
}

TEST_F(OrderDetail, ANewOrderIsJudgedByTheInsertRightAnExistingOneByTheUpdateRight)
{
    // Shifts and a free choice of the lot, so that the check boxes looked at below are in use on
    // this line.
    addLine(10, "D", QStringLiteral("utiliza_turno_producao = 1, lote_abate_etiqueta = 1, lote_abate_etiqueta_op = 1"));
    run("insert into valto_pcp.turno_producao values (1, 'Manhã')");
    // The high number keeps this order behind the new one in the result, which is sorted by id.
    addOrder(100, 10);
    run("insert into valto.direito_usuario_tela values (valto.usuario(), 'F_ProgramacaoOrdemProducao', 0, 1, 0)");
    // One list, and so one screen object, serves both shows; the rights have to be judged again
    // each time.
    const auto list = pcp::test::openScheduleList(10);
    for (const int order : {0, 100}) {
        const bool inserting = order == 0;
        SCOPED_TRACE(inserting ? "new order" : "existing order");
        onDetail(*list, order, [&](Detail& detail) {
            // A braced list needs a single element type, hence the casts to QWidget.
            for (QWidget* control : {static_cast<QWidget*>(detail.Panel1), static_cast<QWidget*>(detail.chkTurno1),
                                     static_cast<QWidget*>(detail.chkLoteAbateEtiqueta),
                                     static_cast<QWidget*>(detail.DBEditRecepcao)})
                EXPECT_EQ(control->isEnabled(), inserting) << control->objectName().toStdString();
            if (!inserting)
                return;
            setValue(detail, "DESCRICAO", QStringLiteral("Nova"));
            setValue(detail, "CODIGO_FAMILIA", QStringLiteral("FD"));
            // The click counts because the box is enabled for a new order, and the 1 stored for
            // Nova below proves it.
            detail.chkLoteAbateEtiqueta->click();
            detail.Grava();
        });
    }
    EXPECT_EQ(stored("select string_agg(descricao || ':' || lote_abate_etiqueta, ' ' order by id_tabela_pcp)"
                     "  from valto_pcp.tabela_pcp"),
              QStringLiteral("Nova:1 Ordem 100:0"));
}

// What a line forces holds for orders that exist already, unless the order
// may no longer be changed; a new order alone takes the line's optional
// default. A corrected order is saved when the screen closes.
TEST_F(OrderDetail, TheSlaughterLotTheLineForcesHoldsForEveryOrderThatMayChange)
{
    using Answer = ScriptedMessageService::Answer;
    // The line prints the lot and leaves the user no choice about it, so its orders have to carry
    // 1.
    const QString required = QStringLiteral("lote_abate_etiqueta = 1, lote_abate_etiqueta_op = 0");
    struct Case {
        const char* what;
        const char* type;
        int stockVersion;
        QString lineSettings;
        // Null and empty differ here: a null text means that no order is added and the screen
        // opens a new one.
        QString order; // null: a new order
        bool shown;
        int value;
    };
    // The second and third orders contradict their line and are corrected on opening, one to 1 and
    // the other to 0. The released order contradicts its line too but may no longer change, so its
    // 0 stays.
    const Case cases[] = {
        {"tendal line of stock version 1, whose tab area is hidden", "T", 1, required, {}, true, 1},
        {"lot always required, order stored without", "D", 2, required, QStringLiteral("lote_abate_etiqueta = 0"),
         true, 1},
        {"line without the lot, order stored with", "D", 2, QStringLiteral("lote_abate_etiqueta = 0"),
         QStringLiteral("lote_abate_etiqueta = 1"), false, 0},
        {"released order stored without", "D", 2, required, QStringLiteral("lote_abate_etiqueta = 0, liberado = 1"),
         true, 0},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setConfiguration(QStringLiteral("versao_controle_estoque = %1").arg(c.stockVersion));
        // The same number serves as line and as order, which gives each case a pair of its own.
        addLine(++id, c.type, c.lineSettings);
        const bool existing = !c.order.isNull();
        if (existing)
            addOrder(id, id, c.order);
        const qsizetype questionsBefore = questions();
        onDetail(id, existing ? id : 0, [&](Detail& detail) {
            EXPECT_EQ(detail.chkLoteAbateEtiqueta->isVisibleTo(&detail), c.shown);
            EXPECT_FALSE(detail.chkLoteAbateEtiqueta->isEnabled()) << "nothing to choose";
            EXPECT_EQ(value(detail, "LOTE_ABATE_ETIQUETA").toInt(), c.value);
            if (!existing)
                return;
            // The old value is the one read from the database. If opening has changed the field,
            // closing has to ask one question, and the Yes queued for it saves the correction;
            // otherwise it must ask nothing.
            const pcp::db::Field& flag = detail.MainTable->fieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA"));
            const bool corrected = flag.value().toInt() != flag.oldValue().toInt();
            if (corrected)
                messages.queueAnswer(Answer::Yes);
            detail.close();
            EXPECT_EQ(questions(), questionsBefore + (corrected ? 1 : 0));
        });
        if (existing) {
            // After the close the table has to agree with what the screen showed, including the
            // released order's unchanged 0.
            EXPECT_EQ(stored(QStringLiteral("select lote_abate_etiqueta from valto_pcp.tabela_pcp"
                                            " where id_tabela_pcp = %1")
                                 .arg(id)),
                      QString::number(c.value));
        }
    }
}

TEST_F(OrderDetail, EveryControlCarriesItsDomainNameAsObjectName)
{
    addLine(10, "D");
    const auto list = pcp::test::openScheduleList(10);
    // The list owns the detail screen, so the names can be checked without showing it.
    Detail& detail = *list->F_ProgramacaoOrdemProducaoDetalhe;
    pcp::test::expectNamedObjects(detail, {
        {"B_Pausar", detail.B_Pausar},
        {"B_Fechar", detail.B_Fechar},
        {"b_encerrarOpTendal", detail.b_encerrarOpTendal},
        {"B_LiberarProgramacao", detail.B_LiberarProgramacao},
        {"Panel1", detail.Panel1},
        {"DBEdit6", detail.DBEdit6},
        {"b_linha", detail.b_linha},
        {"cxDBRadioGroup1", detail.cxDBRadioGroup1},
        {"pnlLoteAbateEtiqueta", detail.pnlLoteAbateEtiqueta},
        {"pnlTurnoProducao", detail.pnlTurnoProducao},
        {"pnlRecepcaoProdutos", detail.pnlRecepcaoProdutos},
        {"PageControl1", detail.PageControl1},
        {"TabMixCorte", detail.TabMixCorte},
        {"TabItensProduzir", detail.TabItensProduzir},
        {"TabMateriaPrima", detail.TabMateriaPrima},
        {"pnlAtualizaMateriaPrima", detail.pnlAtualizaMateriaPrima},
        {"B_AtualizaMateriaPrima", detail.B_AtualizaMateriaPrima},
        {"TabEscalaAbate", detail.TabEscalaAbate},
        {"tbInsumos", detail.tbInsumos},
        {"pnlEncerramentoInsumos", detail.pnlEncerramentoInsumos},
        {"cmbSituacaoParcial", detail.cmbSituacaoParcial},
        {"tbOutrosInsumosConjunto", detail.tbOutrosInsumosConjunto},
        {"pnlEncerramentoInsumosConjunta", detail.pnlEncerramentoInsumosConjunta},
        {"cmbEncerramentoProdConjunta", detail.cmbEncerramentoProdConjunta},
        {"tbFechamento", detail.tbFechamento},
        {"b_EncerrarFechamento", detail.b_EncerrarFechamento},
        {"SpeedButton2", detail.SpeedButton2},
        {"tbsItensProduzidos", detail.tbsItensProduzidos},
        {"gbGrupoManual", detail.gbGrupoManual},
        {"gbAutomatico", detail.gbAutomatico},
        {"tbsMPConsumida", detail.tbsMPConsumida},
        {"tb_BeneficiamentoEx", detail.tb_BeneficiamentoEx},
        {"TabSobra", detail.TabSobra},
        {"Q_Linha", detail.Q_Linha},
        {"Q_ItemTabelaPCP", detail.Q_ItemTabelaPCP},
        {"Q_MateriaPrima", detail.Q_MateriaPrima},
        {"Q_MateriaPrimaManual", detail.Q_MateriaPrimaManual},
        {"Q_Insumos", detail.Q_Insumos},
        {"Q_TabelaPcpEncerramento", detail.Q_TabelaPcpEncerramento},
        {"DS_ItemTabelaPCP", detail.DS_ItemTabelaPCP},
        {"DS_MateriaPrima", detail.DS_MateriaPrima},
        {"DS_MateriaPrimaManual", detail.DS_MateriaPrimaManual},
        {"ds_insumos", detail.ds_insumos},
    },
                                  {detail.F_ProgramacaoOrdemProducaoDetalheItem, detail.F_ProgramacaoOrdemProducaoDetalheMateria,
                                   detail.F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual});
}

} // namespace

TEST_F(OrderDetail, ChildGridsGroupByProcessOnLinesWithStepsAndTheLeftoversTabReloadsTheRawMaterial)
{
    run("insert into valto_pcp.processo values (1, 'Corte')");
    addLine(10, "D", QStringLiteral("possui_etapas_producao = 1"));
    addLine(11, "D");
    for (const int line : {10, 11})
        run(QStringLiteral("insert into valto_pcp.linha_producao_processo values (%1, 1, 1, 1)").arg(line));
    for (const int order : {1, 2}) {
        addOrder(order, order == 1 ? 10 : 11);
        addItem(order, order);
        addRawMaterial(order * 10, order);
        addRawMaterial(order * 10 + 1, order);
    }
    run("update valto_pcp.item_tabela_pcp set id_processo = 1");
    run("update valto_pcp.ordem_producao set sobra = 1 where id_ordem_producao in (11, 21)");
    // Reads what the query holds at the moment, so it shows which of the two kinds of rows is
    // loaded.
    const auto rawMaterialIds = [](Detail& detail) {
        QStringList ids;
        for (int row = 0; row < detail.Q_MateriaPrima->recordCount(); ++row)
            ids << detail.Q_MateriaPrima->valueAt(row, detail.Q_MateriaPrima->fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).index())
                       .toString();
        return ids;
    };
    onDetail(10, 1, [&](Detail& detail) {
        for (pcp::framework::DataGrid* grid : {detail.cxGridItens, detail.cxGridMateriaPrima, detail.cxGridSobra})
            EXPECT_EQ(grid->groupColumns(), QStringList{QStringLiteral("PROCESSO")});
        EXPECT_EQ(rawMaterialIds(detail), QStringList{QStringLiteral("10")});
        // Raw material and leftovers share one query. Entering the leftovers tab reloads it with
        // the marked rows, and leaving has to load the plain ones again, or the raw-material tab
        // would list leftovers.
        detail.PageControl1->setCurrentWidget(detail.TabSobra);
        EXPECT_EQ(rawMaterialIds(detail), QStringList{QStringLiteral("11")}) << "the leftovers of the order";
        detail.PageControl1->setCurrentWidget(detail.TabItensProduzir);
        EXPECT_EQ(rawMaterialIds(detail), QStringList{QStringLiteral("10")});
    });
    onDetail(11, 2, [&](Detail& detail) {
        for (pcp::framework::DataGrid* grid : {detail.cxGridItens, detail.cxGridMateriaPrima, detail.cxGridSobra})
            EXPECT_TRUE(grid->groupColumns().isEmpty()) << "a line without steps lists its rows ungrouped";
    });
}

TEST_F(OrderShifts, AShiftChangeReloadsTheItemsAtTheItemThatWasCurrent)
{
    // A second item beside item 5, which the fixture gave the order.
    addItem(9, 5);
    onDetail(30, 5, [&](Detail& detail) {
        pcp::db::Dataset& items = *detail.Q_ItemTabelaPCP;
        ASSERT_EQ(items.recordCount(), 2);
        ASSERT_TRUE(items.locate({QStringLiteral("ID_ITEM_TABELA_PCP")}, {9}));
        // Added behind the open screen. Item 9 was in second place and 8 takes that place after
        // the reload, so returning to the row number would land on 8; the position has to be found
        // by id.
        addItem(8, 5); // lands before the current item in the reloaded list
        detail.chkTurno2->click();
        EXPECT_EQ(items.recordCount(), 3) << "reloaded";
        // The reloaded current item carries the new shift, so the reload came after the shift was
        // written.
        EXPECT_EQ(items.fieldByName(QStringLiteral("TURNO2")).value().toInt(), 1);
        EXPECT_EQ(items.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).value().toInt(), 9);
        detail.Grava();
    });
}

TEST_F(OrderDetail, EachShowStartsAfreshFromTheOrderItIsGiven)
{
    addLine(10, "D");
    addLine(11, "T");
    addLine(12, "E");
    addOrder(1, 10, QStringLiteral("situacao = 'X'"));
    addOrder(2, 10);
    addOrder(3, 11);
    addOrder(4, 12);
    // One list for all four shows, so they reuse the same screen object and anything left from one
    // show would appear in the next.
    const std::unique_ptr<List> list = pcp::test::openScheduleList(10);
    // The cancelled order turns the ending off, which the next show has to turn on again.
    onDetail(*list, 1, [&](Detail& detail) { EXPECT_FALSE(detail.b_EncerrarFechamento->isEnabled()); });
    onDetail(*list, 2, [&](Detail& detail) {
        EXPECT_TRUE(detail.Panel1->isEnabled());
        EXPECT_TRUE(detail.edicao.header);
        EXPECT_TRUE(detail.B_Pausar->isEnabled()) << "nothing of the cancelled order's show is kept";
        EXPECT_TRUE(detail.b_EncerrarFechamento->isEnabled());
        EXPECT_TRUE(detail.b_encerrarOpTendal->isEnabled());
    });

    // A tendal order hides the leftovers; a sausage order, whose origin the
    // tab arrangement leaves alone, shows the tabs as laid out.
    const auto showLine = [&](int line) {
        // Chooses the line and then runs the search, so that the list holds the orders of that
        // line before one of them is opened.
        list->DBLookupComboBox1->setKeyValue(line);
        list->B_LocalizaClick();
    };
    showLine(11);
    onDetail(*list, 3, [&](Detail& detail) {
        EXPECT_FALSE(detail.PageControl1->isTabVisible(detail.PageControl1->indexOf(detail.TabSobra)));
    });
    showLine(12);
    // The sausage order must get back the leftovers tab that the tendal order has just hidden.
    onDetail(*list, 4, [&](Detail& detail) {
        EXPECT_EQ(visibleTabs(*detail.PageControl1),
                  QStringList({QStringLiteral("I&tens a Produzir"), QStringLiteral("&Matéria-Prima"),
                               QStringLiteral("Fe&chamento"), QStringLiteral("Sobras")}));
    });
}

TEST_F(OrderDetail, InputTabsOfferTheEndingsOnLinesThatCloseWhileInProgressAndShowTracingWhenThePlantTraces)
{
    // Makes the plant trace its materials until the update further down switches it off.
    run("insert into valto_mat.parametro_materiais values (1, 1)");
    addLine(10, "D", QStringLiteral("controlar_insumo = 1, permite_fechar_op_elaboracao = 1"));
    addLine(11, "D", QStringLiteral("controlar_insumo = 1"));
    addOrder(1, 10);
    addOrder(2, 11);
    run("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
        " tipo_encerramento, data_encerramento) values (7, 1, 'E', valto.sysdate())");
    // Goes over the visible columns only, so a hidden RASTREADO counts as missing.
    const auto traced = [](Detail& detail) {
        const QList<pcp::framework::GridColumn> columns = detail.cxGridInsumos->visibleColumns();
        return std::any_of(columns.begin(), columns.end(), [](const pcp::framework::GridColumn& column) {
            return column.fieldName == QLatin1String("RASTREADO");
        });
    };
    onDetail(10, 1, [&](Detail& detail) {
        EXPECT_FALSE(detail.pnlEncerramentoInsumos->isHidden());
        // Key 0 is an entry for all endings, placed before the stored ones; with ending 7 this
        // makes the two records counted below.
        EXPECT_EQ(detail.cmbSituacaoParcial->keyValue().toInt(), 0);
        EXPECT_EQ(detail.cmbSituacaoParcial->currentText(), QStringLiteral("<Todos>"));
        EXPECT_EQ(detail.Q_TabelaPcpEncerramento->recordCount(), 2) << "all, then the order's ending";
        EXPECT_TRUE(traced(detail));
    });
    onDetail(11, 2, [&](Detail& detail) {
        EXPECT_TRUE(detail.pnlEncerramentoInsumos->isHidden());
        // Tracing goes by the plant and not by the line, so the column shows here as well.
        EXPECT_TRUE(traced(detail));
    });
    run("update valto_mat.parametro_materiais set utiliza_normativa_brc = 0");
    onDetail(11, 2, [&](Detail& detail) {
        EXPECT_FALSE(traced(detail));
        // The language change builds the columns anew, and the rule has to be applied after it, or
        // RASTREADO would come back.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&detail, &languageChange);
        EXPECT_FALSE(traced(detail)) << "rebuilt columns follow the order's rules again";
    });
}

TEST_F(OrderDetail, ItemsOfOtherCompaniesSalesOrdersAreHiddenOnlyWhenThePlantFiltersThem)
{
    addCompany(2);
    addLine(10, "D");
    addOrder(1, 10);
    addItem(1, 1);
    addItem(2, 1);
    // Sales order 8 belongs to company 2, while the production order belongs to company 1. Item 1
    // has no sales order and has to be listed with and without the filter.
    run("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa) values (8, 2)");
    run("update valto_pcp.item_tabela_pcp set id_ordem_venda = 8 where id_item_tabela_pcp = 2");
    for (const int filter : {0, 1}) {
        SCOPED_TRACE(filter);
        run(QStringLiteral("update valto_pcp.parametros set filtrar_ordem_venda_linha = %1").arg(filter));
        // With the filter off both items are listed; with it on, item 2 drops out and one is left.
        // Each pass opens a new list, so the changed parameter is read again.
        onDetail(10, 1, [&](Detail& detail) { EXPECT_EQ(detail.Q_ItemTabelaPCP->recordCount(), filter == 1 ? 1 : 2); });
    }
}
