/*
 * Builds an SQL fragment, not a result: the caller places the parenthesised subquery in the select
 * list of its own statement, where it is evaluated for each row.
 */
#include "slaughter_lot_description.h"

namespace pcp::editors {

// arg() splices `lot` in as SQL text, so it has to be an expression valid in the outer query, such
// as a column with its alias. The left joins keep the lot's row when the farmer or destination is
// missing.
QString slaughterLotDescription(const QString& lot)
{
    // Aliases of their own, so that `lot` may name the caller's lot_abate alias.
    return QStringLiteral("(select concat(' Fornecedor: ', dpe.id_pecuarista, '-', dpe.nome,"
                          "               case when dd.sigla is not null then concat('Procedência: ', dd.sigla) end)"
                          "   from valto_pec.lote_abate dla"
                          "   join valto_pec.ordem_compra_gado doc on doc.id_ordem_compra_gado = dla.id_ordem_compra_gado"
                          "   left join valto_pec.pecuarista dpe on dpe.id_pecuarista = doc.id_pecuarista"
                          "   left join valto_pec.destino_abate dd on dd.id_destino_abate = dla.id_destino_abate"
                          "  where dla.id_lote_abate = %1)")
        .arg(lot);
}

} // namespace pcp::editors
