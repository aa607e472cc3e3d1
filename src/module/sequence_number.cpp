/*
 * Calls db::ProximoSequencial with the library data module's session, so callers give only the
 * name.
 */
#include "sequence_number.h"

#include "TDataModule_Library.h"

#include "db/proximo_sequencial.h"

namespace pcp::module {

qint64 ProximoSequencial(const QString& sequenceName)
{
    return db::ProximoSequencial(DataModule_Library().Database1(), sequenceName);
}

} // namespace pcp::module
