/*
 * Fills a QTreeWidget from a technical sheet query and compares the whole result, flattened to
 * text, with the expected rows. The rows go into a scratch database first, the query then runs for
 * sheet 1 through the bound session, and outline() turns the finished tree into lines whose indent
 * shows the nesting. One comparison thus covers row order, nesting, blank cells and the end of the
 * recursion.
 */
#include "editors/item_editor_statements.h"
#include "editors/technical_sheet_tree.h"

#include "module/TDataModule_Library.h"

#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The tree's rows as "level:item text|planned|real|unit" lines, depth first.
QStringList outline(const QTreeWidgetItem& node, int depth = 0)
{
    // Recursion ends at a node without children, which yields an empty list. The node passed in
    // gets no line of its own, so starting from the invisible root puts the top rows at depth 0.
    QStringList lines;
    for (int child = 0; child < node.childCount(); ++child) {
        const QTreeWidgetItem& item = *node.child(child);
        // Two blanks per level: Pimenta, at depth 2, starts with four.
        lines << QStringLiteral("%1%2|%3|%4|%5")
                     .arg(QString(depth * 2, u' '), item.text(0), item.text(1), item.text(2), item.text(3));
        lines << outline(item, depth + 1);
    }
    return lines;
}

TEST(TechnicalSheetTree, ComponentsNestTheirSheetAndASheetThatContainsItselfEnds)
{
    pcp::test::ensureApplication();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    dataModule.bindHostSession(db.connection());
    pcp::db::Session& session = dataModule.Database1();
    // Components come last or in the middle by sequencia (12 after 11, 22 between 21 and 23), so a
    // tree that kept that order would fail the comparison.
    for (const char* sql : {
             "insert into valto_mat.unidade_medida values ('KG', 'Quilo')",
             "insert into valto_mat.material (codigo_material, nome) values (1, 'Carne'), (2, 'Sal'), (3, 'Pimenta')",
             "insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo) values (1, 'Hambúrguer', 'P'),"
             " (2, 'Tempero', 'C')",
             // Sheet 1 nests sheet 2, which nests sheet 1 again.
             "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai,"
             " sequencia, tipo, descricao, codigo_material, id_ficha_tecnica_componente, especie, quantidade,"
             " codigo_unidade_medida) values"
             " (11, 1, null, 1, 'M', null, 1, null, 'M', 0.9, 'KG'),"
             " (12, 1, null, 2, 'C', null, null, 2, null, 0.1, 'KG'),"
             " (21, 2, null, 1, 'M', null, 2, null, 'I', 0.5, 'KG'),"
             " (22, 2, null, 2, 'C', null, null, 1, null, 0, null),"
             " (23, 2, null, 3, 'G', 'Especiarias', null, null, null, null, 'KG'),"
             " (24, 2, 23, 1, 'M', null, 3, null, 'I', 0.25, 'KG')",
         })
        session.execute(QString::fromUtf8(sql));

    QTreeWidget tree;
    pcp::editors::fillTechnicalSheetTree(
        tree, pcp::db::scratchQuery(session, pcp::editors::item_sql::technicalSheetTree(),
                                    {{QStringLiteral("ID_FICHA_TECNICA"), 1}}));

    // Item 22 has quantity 0 and no unit, which gives a blank planned cell and a "?". It points
    // back to sheet 1, so Hambúrguer appears once below Tempero and has no children. Pimenta hangs
    // under Especiarias because item 24 names 23 as its parent.
    EXPECT_EQ(outline(*tree.invisibleRootItem()),
              QStringList({QStringLiteral("Tempero|0.1| |KG"),
                           QStringLiteral("  Hambúrguer| | |?"),
                           QStringLiteral("  Especiarias| | |KG"),
                           QStringLiteral("    Pimenta|0.25| |KG"),
                           QStringLiteral("  Sal|0.5| |KG"),
                           QStringLiteral("Carne|0.9| |KG")}))
        << "components first, then groups and materials; the sheet met again is not entered";
}

} // namespace
