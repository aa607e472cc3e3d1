#pragma once

#include <QString>
#include <QStringList>

// The item editor's statements. Values always travel as bound parameters.
namespace pcp::editors::item_sql {

// The product by its code with its registry defaults. :CODIGO_EMPRESA, :CODIGO_PRODUTO.
QStringList product();
// Planning parameters of a company. :CODIGO_EMPRESA.
QStringList companyParameters();
// Settings of the order's line. :ID_LINHA_PRODUCAO.
QStringList line();
// Box label of a sales-order line. :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO.
QStringList salesOrderLayout();
// PRODUTO_EXPORTACAO of the product's line. :CODIGO_PRODUTO.
QStringList productLine();
// The distinct slaughter dates of the order's raw material. :ID_TABELA_PCP.
QStringList slaughterDates();
// The languages a product may be labelled in. :SEQUENCIAL_PRODUTO.
QStringList productLanguages();
// A technical sheet, its processes and unit conversions. :ID_FICHA_TECNICA.
QStringList technicalSheet();
QStringList sheetProcesses();
QStringList sheetUnits();
// The whole tree of a sheet with its component sheets expanded, one row per
// node in display order: KEY and PARENT_KEY (paths of item ids), LEVEL, TIPO,
// DESCRICAO_ITEM, QUANTIDADE, CONSUMO_REAL, CODIGO_UNIDADE_MEDIDA,
// DESCRICAO_COR. A component already on the path is not entered again.
// :ID_FICHA_TECNICA.
QString technicalSheetTree();
// Lines another order may consume in, and the steps of a line. :ID_LINHA_PRODUCAO.
QStringList destinationLines();
QStringList destinationSteps();

// Lookups (first column: the code returned).
QString productLookup(bool orderHasSalesOrder, bool yieldOn, bool familyFilter);
QString salesOrderLookup();
QString lotLookup();
QString languageLookup();
QString layoutLookup(bool activeOnly);
QString counterMarkLookup();
QString chamberLookup();
QString addressLookup();
QString processLookup();

// Single reads of field rules.
QString productLineOrigin();
QString salesOrderItem();
QString uniqueSalesOrder();
QString chamber();
QString addressInChamber();
QString address();
QString process();
QString traceability();
QString counterMark();
QString layoutDescription(bool activeOnly);

} // namespace pcp::editors::item_sql
