#pragma once

#include <QString>

namespace pcp::integration::production_order {

// Each statement takes :ID_TABELA_PCP (and the raw-material ones :TIPO_PROCESSO,
// the order's line type; the products :CODIGO_FAMILIA, the order's family).
// Column aliases are the document's member names.
QString order();
QString rawMaterial();
QString generalInputs();
QString products();
QString productInputs(); // also :SEQUENCIAL_PRODUTO
QString consolidatedConsumption();

} // namespace pcp::integration::production_order
