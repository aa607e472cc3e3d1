#pragma once

#include "db/eabort.h"

namespace pcp::order {

// A refused input row whose changes are to be thrown away, not kept for
// another try: after the warning, whoever posted it cancels the row.
class InputRowDiscarded : public EAbort {
};

} // namespace pcp::order
