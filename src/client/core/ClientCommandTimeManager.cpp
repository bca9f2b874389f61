#include "client/core/ClientCommandTimeManager.h"

#include "base/Exceptions.h"

namespace Client {

int64_t ClientCommandTimeManager::Timestamp() {
    if (!executing_) {
        throw Ember::Exception("Trying to get not actual timestamp. It is valid only during command execution");
    }
    return timestamp_;
}

int64_t ClientCommandTimeManager::DayStartAt(int32_t dayNumber) {
    constexpr int64_t secondsPerDay = 86400;
    // Floor division, so a time before 1970 belongs to the day it falls in.
    const int64_t day = timestamp_ / secondsPerDay - (timestamp_ % secondsPerDay < 0 ? 1 : 0);
    return (day + dayNumber) * secondsPerDay;
}

}  // namespace Client
