/*
 * Keeps a count on the control rather than a flag, so an inner suspension ending leaves outer ones
 * in force.
 */
#include "exit_handler_suspension.h"

#include "data_aware_control.h"

namespace pcp::framework {

ExitHandlerSuspension::ExitHandlerSuspension(DataAwareControl& control) : control_(control)
{
    ++control_.exitSuspensions_;
}

ExitHandlerSuspension::~ExitHandlerSuspension()
{
    --control_.exitSuspensions_;
}

} // namespace pcp::framework
