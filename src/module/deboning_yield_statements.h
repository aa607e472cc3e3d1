#pragma once

#include <QStringList>

namespace pcp::module {

// The order's weighed deboning output of products measured for yield (group
// 'P' or none): production and leftover boxes it produced, less leftover
// boxes its deboning took back in, plus the items entered by hand; one row
// of totals (peso_saida, pecas_saida, caixas_saida). Nothing counts when the
// order's family is not :CODIGO_FAMILIA. Parameters :ID_TABELA_PCP,
// :CODIGO_FAMILIA.
QStringList weighedOutputStatement();

// One row per yield group of the family :CODIGO_FAMILIA measured by standard
// ('R') or by difference ('D'): id_grupo, tipo, sequencial_produto,
// quantidade_produzida and quantidade_produzida_padrao (the standard total,
// on 'R' rows). The input is the deboning weighed into :ID_TABELA_PCP;
// `weighedOutput` is an expression of the order's weighed output, which the
// difference rows share out with the standard quantities.
QStringList yieldRowsStatement(const QString& weighedOutput);

} // namespace pcp::module
