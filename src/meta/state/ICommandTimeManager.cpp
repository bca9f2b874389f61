#include "meta/state/ICommandTimeManager.h"

namespace Meta::Managers {

int64_t SettableCommandTimeManager::DayStartAt(int32_t dayNumber) {
    constexpr int64_t day = 86400;
    // Floor division, so times before 1970 fall into their own day too.
    const int64_t today = timestamp_ / day - (timestamp_ % day < 0 ? 1 : 0);
    return (today + dayNumber) * day;
}

}  // namespace Meta::Managers
