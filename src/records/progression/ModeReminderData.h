#pragma once

#include <tuple>

namespace Meta::Progression {

// Placeholder for one mode reminder: written as an empty object, members ignored on reading, until its
// owner gives it its fields.
struct ModeReminderData {
    friend bool operator==(const ModeReminderData&, const ModeReminderData&) = default;
    static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace Meta::Progression
