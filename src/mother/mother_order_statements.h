#pragma once

#include "db/update_statements.h"

#include <QStringList>

namespace pcp::mother {

// The orders of a mother (:ID_TABELA_PCP_MAE).
QStringList relatedOrdersStatement();
// Detaching writes the order's mother at once; nothing else is written.
db::UpdateStatements relatedOrdersUpdateStatements();
// The mother row itself: every column inserted, changed ones modified.
db::UpdateStatements motherOrderUpdateStatements();
// Orders a mother may still take: free ones of its date, family, company and line.
QString freeOrdersStatement();

// What the orders of a mother (:ID_TABELA_PCP_MAE) add up to, one row per
// group of the grids.
// Raw material (:SOBRA 0) or leftovers (:SOBRA 1).
QStringList motherRawMaterialStatement();
// Items; :TIPO_ORDEM 'G' counts no production.
QStringList motherItemsStatement();
QStringList motherInputsStatement();

} // namespace pcp::mother
