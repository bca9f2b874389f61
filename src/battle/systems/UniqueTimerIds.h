#pragma once
// A timer id made of a prefix and the timer service's next unique number, written into a
// string the caller keeps, so a state that restarts its timer reuses the string's room.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/kernel/BattleTimerService.h"

namespace Battle {

// The same text as the prefix followed by NewUniqueIdText().
inline const std::string& AssignUniqueTimerId(std::string& id, std::string_view prefix, BattleTimerService& timers) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof(digits), timers.NewUniqueId()).ptr;
    id.assign(prefix);
    id.append(digits, end);
    return id;
}

}  // namespace Battle
