/*
 * Checks that the grid's text for an empty view comes from the language file in the host folder
 * once the data module is loaded, and is a built-in Portuguese text before that.
 */
#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"
#include "module/grid_localizer.h"

#include "support/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(GridTranslationFile, EveryGridOfTheModuleShowsThePlantsTexts)
{
    pcp::test::ensureApplication();
    QTemporaryDir hostFolder;
    QFile ini(hostFolder.filePath(QLatin1String(pcp::module::GridLocalizer::fileName)));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Languages]\n0=English\n1=Português\n[Português]\nNoDataToDisplay=<Sem registros>\n");
    // Closing writes out the buffered text, which must be on disk before the module reads the
    // folder.
    ini.close();

    {
        // Created and destroyed before the module exists, so it can only show the built-in text.
        pcp::framework::DataGrid builtIn;
        EXPECT_EQ(builtIn.view().emptyText(), QStringLiteral("<Nenhum dado para exibir>")) << "no module loaded";
    }
    pcp::module::TDataModule_Library dataModule(hostFolder.path());
    pcp::framework::DataGrid grid;
    EXPECT_EQ(grid.view().emptyText(), QStringLiteral("<Sem registros>"));
}
