#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::Progression {

// The quest groups; written as numbers.
enum class QuestGroupType : int32_t {
    Daily = 0,
    Special = 1,
};

// The names in value order, from Daily (0).
inline constexpr std::array<std::string_view, 2> QuestGroupTypeNames = {"Daily", "Special"};

// Empty for a value without a name.
constexpr std::string_view NameOfQuestGroupType(QuestGroupType type) {
    const auto raw = static_cast<int32_t>(type);
    return raw >= 0 && static_cast<size_t>(raw) < QuestGroupTypeNames.size()
               ? QuestGroupTypeNames[static_cast<size_t>(raw)]
               : std::string_view();
}

// The name, or the number for a value without one.
inline std::string QuestGroupTypeText(QuestGroupType type) {
    const std::string_view name = NameOfQuestGroupType(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace Meta::Progression
