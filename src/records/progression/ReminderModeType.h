#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Progression {

// The modes with reminders; written as numbers.
enum class ReminderModeType : int32_t {
    NONE = 0,
    ARENA = 1,
    HEAD_HUNT = 2,
    GLORY_ROAD = 3,
    Expeditions = 4,
    Boss = 5,
    BrambleSiege = 6,
    TempleFuse = 7,
    Clans = 8,
    Library = 9,
    HeroCollections = 10,
};

// The names in value order, from NONE (0).
inline constexpr std::array<std::string_view, 11> ReminderModeTypeNames = {
    "NONE",         "ARENA",      "HEAD_HUNT", "GLORY_ROAD", "Expeditions",    "Boss",
    "BrambleSiege", "TempleFuse", "Clans",     "Library",    "HeroCollections"};

// Empty for a value without a name.
constexpr std::string_view NameOfReminderModeType(ReminderModeType mode) {
    const auto raw = static_cast<int32_t>(mode);
    return raw >= 0 && static_cast<size_t>(raw) < ReminderModeTypeNames.size()
               ? ReminderModeTypeNames[static_cast<size_t>(raw)]
               : std::string_view();
}

}  // namespace Meta::Progression
