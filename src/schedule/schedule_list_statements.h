#pragma once

#include "db/update_statements.h"

#include <QStringList>

namespace pcp::schedule {

// The schedule list: orders, industrialised orders and mother orders of a
// line in one statement, each row marked by TABELA_MAE (0 order, 1 mother)
// and keyed for the planner by CHAVE_ITEM, because a mother shares its id
// range with the orders. Parameters: :TIPO ('G' generic, 'P' programmed),
// :SITUACAO, :ID_LINHA_PRODUCAO (0 every line), :DATA_BASE, :DATA_INICIO,
// :DATA_FINAL.
QStringList scheduleListStatement();

// Writes of order rows: a modify writes the columns the user changed, and
// never the situation of a closed order.
db::UpdateStatements scheduleListUpdateStatements();

// The user's active lines, lines of the session's company first.
QStringList productionLinesStatement();

} // namespace pcp::schedule
