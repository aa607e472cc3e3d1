#pragma once

#include "db/update_statements.h"

#include <QStringList>

namespace pcp::order {

// The queries of the order detail screen. Every statement that groups its rows
// by process names the grouping text PROCESSO: the step's sequence on the
// order's line, " - " and the process description.

// Flags of one line. :ID_LINHA_PRODUCAO.
QStringList lineFlagsStatement();

// Planning parameters of a company. :CODIGO_EMPRESA.
QStringList companyParametersStatement();

// Always one row: UTILIZA_NORMATIVA_BRC of a company, 0 when unset. :CODIGO_EMPRESA.
QStringList materialParametersStatement();

// Items of an order in step order. QUANTIDADE_PRODUZIDA is the produced
// quantity counted from the boxes (none for a generic order), ID_ORDEM_VENDA
// falls back to the order's. :ID_TABELA_PCP, :ID_LINHA_PRODUCAO (whose steps
// order the items), :TIPO_ORDEM ('P' or 'G'), :CODIGO_EMPRESA (only items
// without a sales order or with one of this company; 0 for every item).
QStringList orderItemsStatement();
// Item writes by the old key, of the changed columns only. The stored produced
// quantity belongs to the manual closing and is not written; a sales order
// shown from the order and left as read stays unset on the item.
db::UpdateStatements orderItemsUpdateStatements();

// Raw-material lines (:SOBRA 0) or leftovers (:SOBRA 1) of an order that have
// an origin, in step order. :ID_TABELA_PCP, :ID_LINHA_PRODUCAO, :SOBRA.
QStringList rawMaterialStatement();
db::UpdateStatements rawMaterialUpdateStatements();

// Deboning weighings entered by hand for the order's raw material, by product
// and piece number. :ID_TABELA_PCP.
QStringList manualRawMaterialStatement();

// Fixed choices as CODIGO, DESCRICAO: kinds of return, cost types of returned
// note items, species of inputs.
QStringList returnKindsStatement();
QStringList costKindsStatement();
QStringList packagingKindsStatement();

// Shifts by id, DESCRICAO_TURNO being the text a drop-down shows.
QStringList productionShiftsStatement();

// "<Todos>" (key 0) and then the endings of an order. :ID_TABELA_PCP.
QStringList orderClosingsStatement();

// Inputs of an order, summed per product, material and the other shown
// columns; rows bound to an ending show with key 0, for the ending chosen or
// for all of them when :ID_TABELA_PCP_ENCERRAMENTO is 0. :ID_TABELA_PCP.
QStringList orderInputsStatement();

// Input writes by the old key, of the changed columns only; real consumption
// and the ending are written only by an insert. No delete: inputs by hand are
// deleted by a statement of their own.
db::UpdateStatements orderInputsUpdateStatements();

// Codes of the order's item products that have no technical sheet, once each.
// :ID_TABELA_PCP.
QStringList productsWithoutSheetStatement();

// Mixes of cuts of an order that still have their origin and lot. :ID_TABELA_PCP.
QStringList cutMixesStatement();
db::UpdateStatements cutMixesUpdateStatements();

// Slaughter lots of a day whose purchase order belongs to the company and buys
// a species of the family's raw material, with the expected start of each.
// :DATA_ABATE, :CODIGO_EMPRESA, :ID_FAMILIA.
QStringList slaughterScheduleStatement();

// Ending and closing stamps of an order. :ID_TABELA_PCP.
QStringList orderStatusStatement();

// Items whose output the labels move, with planned and produced quantities.
// :ID_TABELA_PCP.
QStringList automaticClosingStatement();

// Items whose output is entered by hand (tipo 'M'), then the yield rows of the
// order's family: standard ('R') and difference ('D'). :ID_TABELA_PCP,
// :PESO_SAIDA (weighed deboning output), :CODIGO_FAMILIA.
QStringList manualClosingStatement();

} // namespace pcp::order
