#include "order_screen_fixture.h"

#include "framework/data_grid.h"

#include "db/dataset.h"

#include "support/screenshot.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>

namespace {

using pcp::db::DatasetState;

// Order 1 (not released, so its manual closing may be entered) with item 10
// of product 101, moved by hand, and item 11 of product 102, moved by the
// labels; family BOI has the standard-yield group of product 103.
class ClosingTab : public OrderScreen {
protected:
    void SetUp() override
    {
        OrderScreen::SetUp();
        run("insert into valto_mat.unidade_medida values ('KG', 'Quilograma')");
        run("insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida) values (101, 'Costela', 'KG')");
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
            " movimentacao_producao, codigo_material) values (1, '101', 'Costela', 'KG', 'M', 101),"
            " (2, '102', 'Picanha', 'KG', 'A', null), (3, '103', 'Osso', 'KG', null, null)");
        run("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
            " tipo_unidade_medida, quantidade_produzir) values (10, 1, 1, 1, 'P', 50), (11, 1, 1, 2, 'P', 80)");
        run("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (1, 'BOI', 'Boi')");
        run("update valto_pcp.tabela_pcp set id_familia = 1");
        run("insert into valto_pcp.grupo (id_grupo, codigo_grupo, id_familia, sequencial_produto, rendimento_padrao,"
            " apuracao_rendimento) values (1, 'R1', 1, 3, 10, 'R')");
        run("insert into valto_pcp.turno_producao values (1, 'Manhã'), (2, 'Tarde')");
    }

    // Runs `act` on order 1 with the closing tab current.
    void onClosingTab(const std::function<void(Detail&)>& act)
    {
        onOrder([&](Detail& detail) {
            detail.PageControl1->setCurrentWidget(detail.tbFechamento);
            act(detail);
        });
    }

    static QModelIndex cell(Detail& detail, int row, const char* field)
    {
        const pcp::framework::DatasetGridModel& model = detail.cxGridFechamentoManual->model();
        return model.indexOfRow(row, model.modelColumnOf(QString::fromLatin1(field)));
    }

    static QVariant value(Detail& detail, const char* field)
    {
        return detail.Q_FechamentoManual->fieldByName(QString::fromLatin1(field)).value();
    }

    QString storedItem() const
    {
        return stored("select concat(trim_scale(quantidade_produzida), '/', trim_scale(pecas_produzidas), '/',"
                      " id_turno_producao) from valto_pcp.item_tabela_pcp where id_item_tabela_pcp = 10");
    }
};

TEST_F(ClosingTab, OnlyTheHandEnteredRowsAreEditableAndEachKindHasItsColour)
{
    onClosingTab([&](Detail& detail) {
        ASSERT_EQ(detail.Q_FechamentoManual->recordCount(), 2);
        pcp::framework::DatasetGridModel& model = detail.cxGridFechamentoManual->model();
        const int manual = 0, yield = 1;
        EXPECT_EQ(detail.Q_FechamentoManual->valueAt(yield, detail.Q_FechamentoManual->fieldByName(QStringLiteral("TIPO")).index()),
                  QStringLiteral("R"));
        for (const char* field : {"QUANTIDADE_PRODUZIDA", "PECAS_PRODUZIDAS"}) {
            SCOPED_TRACE(field);
            EXPECT_TRUE(model.flags(cell(detail, manual, field)) & Qt::ItemIsEditable);
            EXPECT_FALSE(model.flags(cell(detail, yield, field)) & Qt::ItemIsEditable);
        }
        EXPECT_FALSE(model.flags(cell(detail, manual, "CODIGO_PRODUTO")) & Qt::ItemIsEditable);

        const auto colours = [&](int row) {
            const QModelIndex at = cell(detail, row, "CODIGO_PRODUTO");
            return std::pair{model.data(at, Qt::ForegroundRole).value<QColor>(),
                             model.data(at, Qt::BackgroundRole).value<QColor>()};
        };
        detail.Q_FechamentoManual->setRecNo(yield + 1);
        EXPECT_EQ(colours(manual).first, QColor(Qt::blue));
        EXPECT_EQ(colours(yield), (std::pair{QColor(Qt::white), QColor(10, 36, 106)})) << "the focused row";
        detail.Q_FechamentoManual->setRecNo(manual + 1);
        EXPECT_EQ(colours(yield).first, QColor(0, 128, 0));
        EXPECT_EQ(colours(manual), (std::pair{QColor(Qt::white), QColor(10, 36, 106)}));
    });
    run("update valto_pcp.tabela_pcp set situacao = 'C'");
    onClosingTab([&](Detail& detail) {
        EXPECT_FALSE(detail.cxGridFechamentoManual->model().flags(cell(detail, 0, "QUANTIDADE_PRODUZIDA"))
                     & Qt::ItemIsEditable)
            << "an ended order's manual closing is read only";
    });
}

TEST_F(ClosingTab, ARefusedPostShowsItsMessageAndLeavesNothingPendingOrStored)
{
    const struct {
        const char* setUp;
        QVariant quantity, pieces;
        const char* message;
    } cases[] = {
        {"insert into valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, peso) values (1, 1, 20)", 12.5, 3,
         "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"},
        {"delete from valto_pcp.lote_entrada", 0, 3,
         "Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!"},
        {"update valto_pcp.linha_producao set utiliza_turno_producao = 1", 12.5, 3,
         "É obrigatório informar o Turno de Produção!"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.message);
        run(refused.setUp);
        onClosingTab([&](Detail& detail) {
            pcp::framework::DatasetGridModel& model = detail.cxGridFechamentoManual->model();
            model.setCellValue(cell(detail, 0, "QUANTIDADE_PRODUZIDA"), refused.quantity);
            model.setCellValue(cell(detail, 0, "PECAS_PRODUZIDAS"), refused.pieces);
            pcp::module::runGuarded([&] { detail.Q_FechamentoManual->post(); });
            EXPECT_EQ(boxes().last(), QString::fromUtf8(refused.message));
            EXPECT_EQ(detail.Q_FechamentoManual->state(), DatasetState::Browse);
            EXPECT_TRUE(value(detail, "QUANTIDADE_PRODUZIDA").isNull()) << "the edit is cancelled";
            EXPECT_FALSE(detail.Q_FechamentoManual->updatesPending());
        });
        EXPECT_EQ(storedItem(), QStringLiteral("//"));
    }
}

TEST_F(ClosingTab, AnAcceptedPostStoresOnlyWhatWasEnteredAtOnce)
{
    run("update valto_pcp.linha_producao set utiliza_turno_producao = 1");
    onClosingTab([&](Detail& detail) {
        // Another user enters the pieces meanwhile.
        run("update valto_pcp.item_tabela_pcp set pecas_produzidas = 7 where id_item_tabela_pcp = 10");
        pcp::framework::DatasetGridModel& model = detail.cxGridFechamentoManual->model();
        ASSERT_GE(model.modelColumnOf(QStringLiteral("ID_TURNO_PRODUCAO")), 0);
        model.setCellValue(cell(detail, 0, "QUANTIDADE_PRODUZIDA"), QStringLiteral("12.345"));
        model.setCellValue(cell(detail, 0, "ID_TURNO_PRODUCAO"), 2);
        detail.Q_FechamentoManual->post();
        EXPECT_FALSE(detail.Q_FechamentoManual->updatesPending());
        EXPECT_EQ(model.cellText(0, model.modelColumnOf(QStringLiteral("QUANTIDADE_PRODUZIDA"))),
                  QStringLiteral("12,345"));
        EXPECT_EQ(storedItem(), QStringLiteral("12.345/7/2"));
    });
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClosingTab, TheGroupsShownFollowTheRowsAndTheLinesStepsAndShifts)
{
    const struct {
        const char* setUp;
        bool manual, automatic;
    } layouts[] = {
        {"", true, true},
        {"delete from valto_pcp.item_tabela_pcp where id_item_tabela_pcp = 11", true, false},
        {"insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
         " tipo_unidade_medida) values (11, 1, 1, 2, 'P');"
         "delete from valto_pcp.item_tabela_pcp where id_item_tabela_pcp = 10;"
         "delete from valto_pcp.grupo",
         false, true},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.setUp);
        for (const QString& sql : QString::fromUtf8(layout.setUp).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            run(sql);
        onClosingTab([&](Detail& detail) {
            EXPECT_EQ(detail.PageControlFechamento->currentWidget(), detail.tbsItensProduzidos);
            EXPECT_EQ(detail.gbGrupoManual->isVisible(), layout.manual);
            EXPECT_EQ(detail.gbAutomatico->isVisible(), layout.automatic);
            QCoreApplication::processEvents();
            auto* splitter = detail.tbsItensProduzidos->findChild<QSplitter*>();
            if (layout.manual && layout.automatic) {
                EXPECT_EQ(detail.gbGrupoManual->height(), 150);
                EXPECT_GT(detail.gbAutomatico->height(), 150);
                EXPECT_TRUE(splitter->handle(1)->isVisible());
                pcp::test::saveScreenshot(detail, QStringLiteral("closing_tab"));
            } else {
                QWidget* shown = layout.manual ? detail.gbGrupoManual : detail.gbAutomatico;
                EXPECT_EQ(shown->height(), splitter->height()) << "alone it fills the tab";
            }
        });
    }

    for (const int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        run(QStringLiteral("update valto_pcp.linha_producao set possui_etapas_producao = %1, utiliza_turno_producao = %1")
                .arg(flag));
        onClosingTab([&](Detail& detail) {
            const QStringList grouping = flag ? QStringList{QStringLiteral("PROCESSO")} : QStringList{};
            EXPECT_EQ(detail.cxGridFechamentoAutomatico->groupColumns(), grouping);
            EXPECT_EQ(detail.cxGridFechamentoManual->groupColumns(), grouping);
            EXPECT_EQ(detail.findChild<pcp::framework::DataGrid*>(QStringLiteral("cxGridMPConsumida"))->groupColumns(), grouping);
            EXPECT_EQ(detail.cxGridFechamentoManual->model().modelColumnOf(QStringLiteral("ID_TURNO_PRODUCAO")) >= 0,
                      flag == 1)
                << "Turno Produção";
        });
    }
}

TEST_F(ClosingTab, OpeningOnTheClosingTabShowsTheOrdersClosingAsItIsNow)
{
    // The tabs of an order of this origin stay where they are: the screen
    // opens on the tab it was left on.
    run("update valto_pcp.tabela_pcp set origem = 'E'");
    const auto list = pcp::test::openScheduleList(1);
    onOrder(*list, [](Detail& detail) {
        detail.PageControl1->setCurrentWidget(detail.tbFechamento);
        EXPECT_EQ(detail.Q_FechamentoAutomatico->recordCount(), 1);
    });
    run("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, tipo_unidade_medida)"
        " values (1, 1, 2, 'P')");
    onOrder(*list, [](Detail& detail) {
        ASSERT_EQ(detail.PageControl1->currentWidget(), detail.tbFechamento);
        EXPECT_EQ(detail.Q_FechamentoAutomatico->recordCount(), 2);
    });
}

} // namespace
