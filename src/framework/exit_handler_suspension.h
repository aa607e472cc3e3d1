#pragma once

namespace pcp::framework {

class DataAwareControl;

// While alive, the focus leaving `control` runs no exit handler: lets code
// move the focus off a control and back before running its handler once
// itself (runExitHandler). Nestable.
class ExitHandlerSuspension {
public:
    explicit ExitHandlerSuspension(DataAwareControl& control);
    ~ExitHandlerSuspension();
    ExitHandlerSuspension(const ExitHandlerSuspension&) = delete;
    ExitHandlerSuspension& operator=(const ExitHandlerSuspension&) = delete;

private:
    DataAwareControl& control_;
};

} // namespace pcp::framework
