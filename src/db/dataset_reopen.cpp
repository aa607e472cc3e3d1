/*
 * Runs a dataset's query afresh with changed parameters, leaving alone those the map does not
 * name.
 */
#include "dataset_reopen.h"

#include "dataset.h"

namespace pcp::db {

void reopen(Dataset& query, const QVariantMap& parameters)
{
    query.close();
    for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter)
        query.setParam(parameter.key(), parameter.value());
    query.open();
}

} // namespace pcp::db
