#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using List = pcp::schedule::TF_ProgramacaoOrdemProducao;

namespace {

// Line 10 controls inputs; line 20 also ends orders in stages. Order 1 (line
// 10) makes 30 boxes of 5001, whose sheet takes 1 box (201) and 2 labels (204)
// a box; order 2 (line 20) makes 10 boxes of 5001 and has endings 91 and 92;
// order 3 (line 20) none. Order 4 of line 10 reclassifies.
const char* const plant[] = {
    "insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Matriz')",
    "insert into valto.usuario_empresa values (valto.usuario(), 1)",
    "select pkg_valto.set_empresa(1)",
    "insert into valto_pcp.parametros (codigo_empresa, usa_ordem_producao_generica) values (1, 0)",
    "insert into valto_mat.unidade_medida (codigo_unidade_medida, descricao) values ('UN', 'UNIDADE'), ('CX', 'CAIXA')",
    "insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida) values"
    " (201, 'CAIXA 20', 'UN'), (204, 'ETIQUETA', 'UN'), (301, 'SAL', 'UN')",
    "insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (1, 1, 'INSUMOS')",
    "insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, codigo_unidade_medida, fator) values"
    " (10, 'HAMBÚRGUER', 'CX', 1)",
    "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, codigo_material, especie, quantidade) values"
    " (10, 'M', 201, 'E', 1), (10, 'M', 204, 'E', 2)",
    "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, id_ficha_tecnica) values"
    " (5001, '5001', 'HAMBÚRGUER', 10)",
    "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, pesagem,"
    " operacao_producao, operacao_reclassificacao, controlar_insumo, codigo_almoxarifado_insumo,"
    " permite_fechar_op_elaboracao) values (10, 1, 'Linha 10', 'I', 1, 1, 1, 1, 1, 0),"
    " (20, 1, 'Linha 20', 'I', 1, 1, 1, 1, 1, 1)",
    "insert into valto_pcp.usuario_linha_producao values (10, valto.usuario()), (20, valto.usuario())",
    "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao,"
    " origem, operacao, situacao, liberado) select o.id, 1, o.linha, valto.sysdate()::date, 'Ordem ' || o.id, 'I',"
    " o.operacao, 'A', 0 from (values (1, 10, 'P'), (2, 20, 'P'), (3, 20, 'P'), (4, 10, 'C')) o (id, linha, operacao)",
    "insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " tipo_unidade_medida, quantidade_produzir) values (11, 1, 1, 5001, 'U', 30), (21, 2, 1, 5001, 'U', 10),"
    " (31, 3, 1, 5001, 'U', 10), (41, 4, 1, 5001, 'U', 10)",
    "insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
    " data_encerramento) values (91, 2, 'E', valto.sysdate() - interval '2 hours'),"
    " (92, 2, 'E', valto.sysdate() - interval '1 hour')",
    // By hand, one per order; and a computed row of order 1 the sheet no longer asks for.
    "insert into valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto,"
    " codigo_material, especie, origem, consumo_previsto, consumo_teorico, consumo_real) values"
    " (901, 1, 5001, 301, 'I', 'M', 5, 5, 0), (902, 1, 5001, 301, 'I', 'F', 4, 4, 0), (903, 4, 5001, 301, 'I', 'M', 1, 1, 0)",
};

class OrderInputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        lookup = std::make_unique<pcp::framework::TF_PesquisaGlobal5>();
        pcp::framework::registerF_PesquisaGlobal5(lookup.get());
        for (const char* statement : plant)
            dataModule.Database1().execute(QString::fromUtf8(statement));
    }

    void TearDown() override
    {
        pcp::framework::registerF_PesquisaGlobal5(nullptr);
        pcp::module::setUnhandledExceptionHandler(nullptr);
    }

    // Runs `act` on order `order` of `line` in the detail screen, reached
    // from the schedule list as the user reaches it.
    void onOrder(int line, int order, const std::function<void(Detail&)>& act)
    {
        List list;
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.DBLookupComboBox1->setKeyValue(line);
        list.B_LocalizaClick();
        ASSERT_TRUE(list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order}));
        messages.queueModal([&](QWidget& window) {
            auto& detail = dynamic_cast<Detail&>(window);
            detail.show();
            act(detail);
            detail.hide();
            return 0;
        });
        pcp::module::runGuarded([&] { list.B_AlteraClick(); });
    }

    // The order's input rows as "material origin planned/theoretical [ending]", from a second connection.
    QString inputs(int order) const
    {
        return pcp::test::CheckConnection(db).scalar(
            QStringLiteral("select string_agg(concat_ws(' ', codigo_material, origem,"
                           " concat_ws('/', consumo_previsto::float8, consumo_teorico::float8),"
                           " id_tabela_pcp_encerramento), ', '"
                           " order by codigo_material, origem, id_tabela_pcp_encerramento)"
                           " from valto_pcp.item_tabela_pcp_insumo where id_tabela_pcp = %1")
                .arg(order));
    }

    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    std::unique_ptr<pcp::framework::TF_PesquisaGlobal5> lookup;
    QStringList errors;
};

TEST_F(OrderInputs, RecomputingReplacesTheComputedRowsOfTheOrderAndReloadsThem)
{
    struct Case {
        const char* what;
        int line;
        int order;
        QString expected;
    };
    const Case cases[] = {
        {"rows bound to no ending; the stale computed row goes, the one by hand stays", 10, 1,
         QStringLiteral("201 F 30/30, 204 F 60/60, 301 M 5/5")},
        {"partial endings: rows of this order's newest ending", 20, 2, QStringLiteral("201 F 10/10 92, 204 F 20/20 92")},
        {"partial endings and no ending yet: nothing", 20, 3, QString()},
        {"reclassification: nothing", 10, 4, QStringLiteral("301 M 1/1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onOrder(c.line, c.order, [&](Detail& detail) {
            detail.atualizaInsumos(false);
            EXPECT_EQ(inputs(c.order), c.expected);
            EXPECT_EQ(detail.Q_Insumos->recordCount(), c.expected.isEmpty() ? 0 : c.expected.count(u',') + 1)
                << "the tab shows what was computed";
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OrderInputs, AFailedRecomputationLeavesThePreviousRows)
{
    const QString before = inputs(1);
    // The second computed row refuses to be written.
    dataModule.Database1().execute(QStringLiteral(
        "create function pg_temp.recusa() returns trigger language plpgsql as"
        " $$ begin if new.codigo_material = 204 then raise exception 'recusado'; end if; return new; end $$"));
    dataModule.Database1().execute(QStringLiteral(
        "create trigger recusa before insert on valto_pcp.item_tabela_pcp_insumo"
        " for each row execute function pg_temp.recusa()"));
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside the caller's transaction" : "on its own");
        onOrder(10, 1, [&](Detail& detail) {
            if (inTransaction)
                detail.MainTable->session().startTransaction();
            pcp::module::runGuarded([&] { detail.atualizaInsumos(false); });
            if (inTransaction) {
                EXPECT_TRUE(detail.MainTable->session().inTransaction()) << "the caller's transaction goes on";
                detail.MainTable->session().commit();
            }
        });
        EXPECT_EQ(inputs(1), before);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.takeFirst().contains(QStringLiteral("recusado")));
    }
}

} // namespace
