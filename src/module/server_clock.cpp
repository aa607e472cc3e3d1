/*
 * Asks the database for valto.sysdate() on each call, with nothing cached between calls.
 */
#include "server_clock.h"

#include "TDataModule_Library.h"

#include "db/scratch_query.h"

namespace pcp::module {

QDateTime DataHoraServidor()
{
    return db::scratchValue(DataModule_Library().Database1(), QStringLiteral("SELECT valto.sysdate() \"Data\""))
        .toDateTime();
}

} // namespace pcp::module
