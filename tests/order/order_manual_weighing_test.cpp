#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/decimal.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QGroupBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using Dialog = pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
using Answer = pcp::module::MessageService::Answer;

namespace {

// A deboning line weighing by hand, its order 1 with raw-material line 100
// (3 pieces of P1) and a production lot 01 of the company.
class ManualWeighing : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        lookup = std::make_unique<pcp::framework::TF_PesquisaGlobal5>();
        pcp::framework::registerF_PesquisaGlobal5(lookup.get());
        for (const char* sql : {
                 "insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico')",
                 "insert into valto.usuario_empresa values (valto.usuario(), 1)",
                 "select pkg_valto.set_empresa(1)",
                 "insert into valto.config_valto (versao_controle_estoque, utiliza_rendimento) values (2, 0)",
                 "insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica)"
                 " values (1, 1, 0)",
                 "insert into valto_mat.material (codigo_material, nome, tipo_material) values (1, 'Carcaça', 'M')",
                 "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)"
                 " values (1, 'P1', 'Carcaça', 1)",
                 "insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
                 " values (1, '01', 'Produção', 1, 'PR')",
                 "insert into valto_pcp.procedencia values (3, 'Manual', 'MAN')",
                 "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,"
                 " pesagem, operacao_producao, forma_entrada_padrao) values (10, 1, 'Desossa', 'D', 1, 1, 'M')",
                 "insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())",
                 "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
                 " descricao, prioridade, origem, operacao, situacao, liberado, quantidade)"
                 " values (1, 1, 10, valto.sysdate()::date, 'Ordem 1', 1, 'P', 'P', 'A', 0, 10)",
                 "insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                 " sequencial_produto, quantidade, id_procedencia, id_parametro_lote, data, sobra)"
                 " values (100, 1, 1, 1, 3, 3, 1, valto.sysdate()::date, 0)",
             })
            run(sql);
    }

    void TearDown() override
    {
        pcp::framework::registerF_PesquisaGlobal5(nullptr);
        pcp::module::setUnhandledExceptionHandler(nullptr);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    void run(const char* sql) { dataModule.Database1().execute(QString::fromUtf8(sql)); }
    QString stored(const char* sql) const { return pcp::test::CheckConnection(db).scalar(QString::fromUtf8(sql)); }

    // Opens the weighing dialog on order 1 and runs `act` on it while it is shown.
    void weigh(const std::function<void(Detail&, Dialog&)>& act)
    {
        auto list = std::make_unique<pcp::schedule::TF_ProgramacaoOrdemProducao>();
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        list->DBLookupComboBox1->setKeyValue(10);
        list->B_LocalizaClick();
        ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
        bool opened = false;
        messages.queueModal([&](QWidget& window) {
            auto& detail = dynamic_cast<Detail&>(window);
            detail.show();
            EXPECT_TRUE(detail.gbMateriaPrimaManual->isVisible());
            messages.queueModal([&](QWidget& dialogWindow) {
                auto& dialog = dynamic_cast<Dialog&>(dialogWindow);
                dialog.show();
                opened = true;
                act(detail, dialog);
                messages.queueAnswer(Answer::No); // the row still being entered is left
                dialog.B_Sair->click();
                return 0;
            });
            detail.btnAdicionaMateriaPrimaManual->click();
            detail.hide();
            return 0;
        });
        pcp::module::runGuarded([&] { list->B_AlteraClick(); });
        EXPECT_TRUE(opened) << "the weighing dialog was not opened";
    }

    // Types a weight and presses Enter on it.
    static void enterWeight(Dialog& dialog, const char* weight)
    {
        dialog.edtPeso->setFocus();
        dialog.edtPeso->selectAll();
        QTest::keyClicks(dialog.edtPeso, QString::fromLatin1(weight));
        QTest::keyClick(dialog.edtPeso, Qt::Key_Return);
    }

    static void chooseLotAndProduct(Dialog& dialog, pcp::db::Dataset& weighing)
    {
        weighing.fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(QStringLiteral("01"));
        dialog.edtLoteExit();
        weighing.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("P1"));
        dialog.edtProdutoExit();
    }

    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    std::unique_ptr<pcp::framework::TF_PesquisaGlobal5> lookup;
    QStringList errors;
};

TEST_F(ManualWeighing, WeighingsGoInSeriesUpToTheLinesPieces)
{
    weigh([&](Detail& detail, Dialog& dialog) {
        pcp::db::Dataset& weighing = *detail.Q_MateriaPrimaManual;
        chooseLotAndProduct(dialog, weighing);
        EXPECT_EQ(weighing.fieldByName(QStringLiteral("NUMERO")).value().toInt(), 1);
        enterWeight(dialog, "0");
        EXPECT_EQ(stored("select count(*) from valto_pec.pesagem_desossa"), QStringLiteral("0")) << "no weight, no save";
        enterWeight(dialog, "128,5");
        for (const int next : {2, 3}) {
            EXPECT_EQ(weighing.state(), pcp::db::DatasetState::Insert) << "the next weighing begins";
            EXPECT_EQ(weighing.fieldByName(QStringLiteral("NUMERO_LOTE")).value().toString(), QStringLiteral("01"));
            EXPECT_EQ(weighing.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value().toString(), QStringLiteral("P1"));
            EXPECT_EQ(weighing.fieldByName(QStringLiteral("NUMERO")).value().toInt(), next);
            enterWeight(dialog, next == 2 ? "130" : "131,25");
        }
        const qsizetype shown = messages.shown().size();
        enterWeight(dialog, "90");
        ASSERT_GT(messages.shown().size(), shown);
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima P1."));
    });
    EXPECT_EQ(stored("select string_agg(concat(numero, ':', peso, ':', id_parametro_lote, ':', forma_entrada), ' '"
                     " order by numero) from valto_pec.pesagem_desossa"),
              QStringLiteral("1:128.5:1:M 2:130:1:M 3:131.25:1:M"));
}

TEST_F(ManualWeighing, TwoUsersWeighingTheSameLineGetDistinctNumbers)
{
    weigh([&](Detail& detail, Dialog& dialog) {
        chooseLotAndProduct(dialog, *detail.Q_MateriaPrimaManual);
        EXPECT_EQ(detail.Q_MateriaPrimaManual->fieldByName(QStringLiteral("NUMERO")).value().toInt(), 1);
        // Another workstation weighs the same line first.
        pcp::test::CheckConnection(db).exec(
            QStringLiteral("insert into valto_pec.pesagem_desossa (id_ordem_producao, numero, peso, forma_entrada)"
                           " values (100, 1, 120, 'M')"));
        enterWeight(dialog, "125");
    });
    EXPECT_EQ(stored("select string_agg(concat(numero, ':', peso), ' ' order by numero) from valto_pec.pesagem_desossa"),
              QStringLiteral("1:120 2:125"));
}

TEST_F(ManualWeighing, AnImpossibleWeightIsRefusedAndNothingIsWritten)
{
    weigh([&](Detail& detail, Dialog& dialog) {
        pcp::db::Dataset& weighing = *detail.Q_MateriaPrimaManual;
        chooseLotAndProduct(dialog, weighing);
        for (const char* weight : {"-3", "0", "1000000", "12.3456"}) {
            SCOPED_TRACE(weight);
            weighing.fieldByName(QStringLiteral("PESO")).setValue(
                QVariant::fromValue(*pcp::db::Decimal::parse(QString::fromLatin1(weight))));
            EXPECT_THROW(weighing.post(), pcp::EAbort);
            EXPECT_EQ(messages.shown().last().text,
                      QStringLiteral("Atenção! O campo \"Peso\" aceita somente valores acima de 0 até 999.999,999 kg,"
                                     " com até 3 casas decimais."));
            EXPECT_EQ(weighing.state(), pcp::db::DatasetState::Insert);
        }
    });
    EXPECT_EQ(stored("select count(*) from valto_pec.pesagem_desossa"), QStringLiteral("0"));
}

} // namespace
