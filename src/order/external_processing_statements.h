#pragma once

#include "db/update_statements.h"

#include <QStringList>

namespace pcp::order {

// The queries of the external-processing tab: outgoing notes that sent the
// order's goods to the outside processor (remittances) and incoming notes
// that brought them back (returns), each shown with its electronic invoice's
// items. Every note is one of the order's company.

// Remittance links of an order with their notes. :ID_TABELA_PCP, :CODIGO_EMPRESA.
QStringList remittancesStatement();
// One outgoing note with the columns remittancesStatement shows for it.
// :SEQUENCIAL_NOTA_SAIDA, :CODIGO_EMPRESA.
QStringList outgoingNoteStatement();
db::UpdateStatements remittancesUpdateStatements();
// Items of the electronic invoices of an order's remittances, by note and
// item. :ID_TABELA_PCP, :CODIGO_EMPRESA.
QStringList remittanceItemsStatement();

// Return links of an order with their notes. :ID_TABELA_PCP, :CODIGO_EMPRESA.
QStringList returnsStatement();
// One incoming note with the columns returnsStatement shows for it.
// :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA.
QStringList incomingNoteStatement();
db::UpdateStatements returnsUpdateStatements();
// Items of the electronic invoices of an order's returns, with their cost
// type. :ID_TABELA_PCP, :CODIGO_EMPRESA.
QStringList returnItemsStatement();
// Writes only the cost type, by item.
db::UpdateStatements returnItemsUpdateStatements();
// Gives 'MP' to the order's return items that have no cost type yet.
// :ID_TABELA_PCP, :CODIGO_EMPRESA.
QString defaultReturnCostTypeStatement();

// Lookups. Outside processors: active entities that are clients or suppliers,
// by name. :CODIGO_ENTIDADE narrows it to one code (null: all of them).
QString outsideProcessorsStatement();
// Authorised outgoing notes of the company to a client of the entity, from a
// sales order of an outside-processing category. :ID_ENTIDADE, :CODIGO_EMPRESA.
QString remittanceChoicesStatement();
// Closed incoming notes of the company from a supplier of the entity that no
// order has as a return yet. :ID_ENTIDADE, :CODIGO_EMPRESA.
QString returnChoicesStatement();

} // namespace pcp::order
