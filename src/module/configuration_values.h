#pragma once

#include <QString>
#include <QVariant>

namespace pcp::module {

// Named settings of the plant: the single row of valto.config_valto, one
// column per setting, and the label layouts that may be used.

// The setting held in `column` (any letter case); a null value when the
// table is empty. A name that is not a column of the table throws
// db::DatabaseError before anything runs, so no text can reach the
// statement but a real column name.
QVariant ValorConfiguracao(const QString& column);

// The layout's `ativo` flag (1 or 0); 0 when the layout does not exist.
int LayoutExportacaoAtivo(qint64 idLayoutExp);

} // namespace pcp::module
