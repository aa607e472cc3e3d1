#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace pcp::test {

// Zones whose daylight saving skips midnight (Santiago, São Paulo) or changes
// by half an hour (Lord Howe), and UTC: a wall-clock value must come out of
// every one of them as it went in.
inline constexpr const char* workstationZones[] = {"UTC", "America/Sao_Paulo", "America/Santiago",
                                                   "Australia/Lord_Howe"};

// The workstation's zone for the lifetime of this object, restored afterwards.
class WorkstationZone {
public:
    explicit WorkstationZone(const char* zone) : previous_(qgetenv("TZ")), hadPrevious_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~WorkstationZone()
    {
        if (hadPrevious_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    WorkstationZone(const WorkstationZone&) = delete;
    WorkstationZone& operator=(const WorkstationZone&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_;
};

} // namespace pcp::test
