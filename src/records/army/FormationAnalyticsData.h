#pragma once

#include <tuple>

namespace Meta::Army {

// Placeholder for the analytics of a formation unlock: written as an empty object, members ignored on reading, until its
// owner gives it its fields.
struct FormationAnalyticsData {
    friend bool operator==(const FormationAnalyticsData&, const FormationAnalyticsData&) = default;
    static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace Meta::Army
