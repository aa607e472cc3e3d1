/*
 * Turns flat rows into a tree in one pass, using a hash from row key to node to find each parent.
 * This works because parents come before their children.
 */
#include "technical_sheet_tree.h"

#include "db/result.h"

#include <QHash>
#include <QTreeWidget>
#include <QVariant>

namespace pcp::editors {

QString consumptionText(const QVariant& value)
{
    // A null converts to 0, so both give the blank. Fifteen significant digits hide binary
    // rounding: 0.1 + 0.2 shows as 0.3, and 1250.50 as 1250.5.
    const double number = value.toDouble();
    return value.isNull() || number == 0 ? QStringLiteral(" ") : QString::number(number, 'g', 15);
}

void fillTechnicalSheetTree(QTreeWidget& tree, const db::Result& rows)
{
    tree.clear();
    const auto column = [&rows](const char* name) { return rows.columnIndex(QString::fromLatin1(name)); };
    const int key = column("CHAVE");
    const int parentKey = column("CHAVE_PAI");
    const int level = column("NIVEL");
    const int kind = column("TIPO");
    const int description = column("DESCRICAO_ITEM");
    const int planned = column("QUANTIDADE");
    const int real = column("CONSUMO_REAL");
    const int unit = column("CODIGO_UNIDADE_MEDIDA");
    const int colour = column("DESCRICAO_COR");
    // Borrows the nodes; the tree owns them and deletes them on clear().
    QHash<QString, QTreeWidgetItem*> nodes;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString parent = rows.value(row, parentKey).toString();
        QTreeWidgetItem* node = nullptr;
        if (parent.isEmpty()) {
            node = new QTreeWidgetItem(&tree);
        } else if (QTreeWidgetItem* above = nodes.value(parent)) {
            node = new QTreeWidgetItem(above);
        } else {
            // The skipped row's key is not stored, so its own children find no parent and are left
            // out too.
            continue;
        }
        node->setText(0, rows.value(row, description).toString());
        node->setText(1, consumptionText(rows.value(row, planned)));
        node->setText(2, consumptionText(rows.value(row, real)));
        node->setText(3, rows.value(row, unit).toString());
        node->setText(4, rows.value(row, colour).toString());
        node->setData(0, Qt::UserRole, rows.value(row, level));
        node->setData(0, Qt::UserRole + 1, rows.value(row, kind));
        // A repeated key replaces the earlier node here, so later children attach to the newer
        // one.
        nodes.insert(rows.value(row, key).toString(), node);
    }
    tree.expandAll();
}

} // namespace pcp::editors
