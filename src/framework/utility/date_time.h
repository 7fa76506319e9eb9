/// A plain date record, and the time as a network service tells it.
#pragma once

#include <chrono>

#include "engine/time/routine.h"

namespace fc::framework {

using SystemDate = std::chrono::sys_time<std::chrono::milliseconds>;

namespace Utility {

struct DateTime {
    static DateTime From(SystemDate date);
    /// All zeros give the first moment of the year 1. Throws when the parts make no date.
    SystemDate ToSystemDate() const;
    bool operator==(const DateTime&) const = default;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

struct NetworkDateTime {
    /// Asks the service of the build setting "NetworkTimeUrl". Calls back with true and its time or, when there is no
    /// sound answer, with false and this machine's.
    static Routine Get(std::function<void(bool, SystemDate)> callback);
};

}  // namespace Utility
}  // namespace fc::framework
