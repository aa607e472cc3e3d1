/*
 * Drives the manual weighing dialog of a production order through its widgets and dataset, then
 * compares the rows of valto_pec.pesagem_desossa and the messages raised. The fixture seeds one
 * order line, and weigh() opens the dialog on it, runs a test's callback while it is up, and
 * closes it again. Windows and answers are queued in `messages` ahead of the click that needs
 * them, so the order of those calls matters. Checks made after weigh() see what remains once the
 * dialog has been closed.
 */
#include "lookup_opening.h"
#include "order_screen_fixture.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include "framework/DBEdit.h"

#include "db/decimal.h"
#include "db/eabort.h"

#include <QGroupBox>
#include <QToolButton>

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using Dialog = pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
using Answer = pcp::module::MessageService::Answer;

namespace {

// Line 1 weighs by hand; its order 1 has raw-material line 100 (3 pieces of
// P1), and the company a production lot 01.
class ManualWeighing : public OrderScreen {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the update below changes nothing unless a production
        // line row already exists, and this list inserts none.
        OrderScreen::SetUp();
        for (const char* sql : {
                 "insert into valto.config_valto (versao_controle_estoque, utiliza_rendimento) values (2, 0)",
                 "insert into valto_mat.material (codigo_material, nome, tipo_material) values (1, 'Carcaça', 'M')",
                 "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)"
                 " values (1, 'P1', 'Carcaça', 1)",
                 "insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
                 " values (1, '01', 'Produção', 1, 'PR')",
                 "insert into valto_pcp.procedencia values (3, 'Manual', 'MAN')",
                 "update valto_pcp.linha_producao set forma_entrada_padrao = 'M'",
                 "insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                 " sequencial_produto, quantidade, id_procedencia, id_parametro_lote, data, sobra)"
                 " values (100, 1, 1, 1, 3, 3, 1, valto.sysdate()::date, 0)",
             })
            run(sql);
    }

    // Opens the weighing dialog on order 1 and runs `act` on it while it is shown.
    void weigh(const std::function<void(Detail&, Dialog&)>& act)
    {
        // Expectations inside the callback count only if it runs; without this flag a dialog that
        // never opened would let a test pass unchecked.
        bool opened = false;
        onOrder([&](Detail& detail) {
            EXPECT_TRUE(detail.gbMateriaPrimaManual->isVisible());
            messages.queueModal([&](QWidget& window) {
                // The reference cast throws std::bad_cast if some other window comes up, so `act`
                // never runs against the wrong one.
                auto& dialog = dynamic_cast<Dialog&>(window);
                dialog.show();
                opened = true;
                act(detail, dialog);
                messages.queueAnswer(Answer::No); // the row still being entered is left
                dialog.B_Sair->click();
                return 0;
            });
            detail.btnAdicionaMateriaPrimaManual->click();
        });
        EXPECT_TRUE(opened) << "the weighing dialog was not opened";
    }

    // Types a weight and presses Enter on it.
    static void enterWeight(Dialog& dialog, const char* weight)
    {
        dialog.edtPeso->setFocus();
        // Selecting everything makes the typed digits replace the weight already in the box
        // instead of being added to it.
        dialog.edtPeso->selectAll();
        QTest::keyClicks(dialog.edtPeso, QString::fromLatin1(weight));
        QTest::keyClick(dialog.edtPeso, Qt::Key_Return);
    }

    // Fills the fields directly, so no focus change takes place and the exit handlers are called
    // by hand. `weighing` must be the dataset behind the dialog, Q_MateriaPrimaManual.
    static void chooseLotAndProduct(Dialog& dialog, pcp::db::Dataset& weighing)
    {
        weighing.fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(QStringLiteral("01"));
        dialog.edtLoteExit();
        weighing.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("P1"));
        dialog.edtProdutoExit();
    }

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
        // Each pass checks the row opened by the previous Enter, then saves it: after 128,5 the
        // first pass finds number 2 with lot and product carried over and stores 130; the second
        // finds 3 and stores 131,25.
        for (const int next : {2, 3}) {
            EXPECT_EQ(weighing.state(), pcp::db::DatasetState::Insert) << "the next weighing begins";
            EXPECT_EQ(weighing.fieldByName(QStringLiteral("NUMERO_LOTE")).value().toString(), QStringLiteral("01"));
            EXPECT_EQ(weighing.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value().toString(), QStringLiteral("P1"));
            EXPECT_EQ(weighing.fieldByName(QStringLiteral("NUMERO")).value().toInt(), next);
            enterWeight(dialog, next == 2 ? "130" : "131,25");
        }
        // Counting first proves that the fourth weighing raised a new message. A failed ASSERT
        // leaves only this callback, so weigh() still closes the dialog.
        const qsizetype shown = messages.shown().size();
        enterWeight(dialog, "90");
        ASSERT_GT(messages.shown().size(), shown);
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima P1."));
    });
    // A weight typed with a comma is stored as a number and reads back with a point. concat()
    // turns a null into empty text, so a missing lot would show up as "1:128.5::M" rather than
    // drop the row.
    EXPECT_EQ(stored("select string_agg(concat(numero, ':', peso, ':', id_parametro_lote, ':', forma_entrada), ' '"
                     " order by numero) from valto_pec.pesagem_desossa"),
              QStringLiteral("1:128.5:1:M 2:130:1:M 3:131.25:1:M"));
}

TEST_F(ManualWeighing, TwoUsersWeighingTheSameLineGetDistinctNumbers)
{
    weigh([&](Detail& detail, Dialog& dialog) {
        chooseLotAndProduct(dialog, *detail.Q_MateriaPrimaManual);
        // Number 1 is already on screen before the rival row takes it, so the clash is real and
        // the save has to move on to 2.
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
        // One weight per rule: -3 and 0 are not above zero, 1000000 exceeds 999.999,999, and
        // 12.3456 has four decimals. They are set on the field and posted directly, which tests
        // the dataset's own check without the edit box.
        for (const char* weight : {"-3", "0", "1000000", "12.3456"}) {
            SCOPED_TRACE(weight);
            weighing.fieldByName(QStringLiteral("PESO")).setValue(
                QVariant::fromValue(*pcp::db::Decimal::parse(QString::fromLatin1(weight))));
            EXPECT_THROW(weighing.post(), pcp::EAbort);
            EXPECT_EQ(messages.shown().last().text,
                      QStringLiteral("Atenção! O campo \"Peso\" aceita somente valores acima de 0 até 999.999,999 kg,"
                                     " com até 3 casas decimais."));
            // A refused post leaves the row in insert state, which lets the next weight be tried
            // on the same row.
            EXPECT_EQ(weighing.state(), pcp::db::DatasetState::Insert);
        }
    });
    EXPECT_EQ(stored("select count(*) from valto_pec.pesagem_desossa"), QStringLiteral("0"));
}

// The two lookups expect different operators, "Contendo" for the product and "Iniciado" for the
// lot, so a mix-up between them would be noticed.
TEST_F(ManualWeighing, TheProductAndLotLookupsSearchTheDescriptionWithTheirOperators)
{
    weigh([&](Detail&, Dialog& dialog) {
        expectLookups(messages, *lookup,
                      {{"product", dialog.btnProduto, "Descrição", "Contendo"},
                       {"lot", dialog.btnLote, "Descrição", "Iniciado"}});
    });
}

} // namespace
