#pragma once

class QString;
class QTreeWidget;
class QVariant;

namespace pcp::db {
class Result;
}

namespace pcp::editors {

// Fills `tree` (columns "Item", "Consumo Previsto", "Consumo Real", "Und",
// "Cor") with the rows of a technical sheet read by item_sql::technicalSheetTree,
// which come parents first. A row whose parent is not in the tree is left out.
// Each node keeps its level and kind ('C' component, 'G' group, 'M' material)
// under Qt::UserRole and Qt::UserRole + 1.
void fillTechnicalSheetTree(QTreeWidget& tree, const db::Result& rows);

// A consumption as the tree shows it: general format, zero as a blank.
QString consumptionText(const QVariant& value);

} // namespace pcp::editors
