#pragma once

#include <tuple>

namespace Meta::Modes {

// Placeholder for the rewards of a mail in the older form: written as an empty object, members ignored on reading, until its
// owner gives it its fields.
struct MailRewardsMetaLegacy {
    friend bool operator==(const MailRewardsMetaLegacy&, const MailRewardsMetaLegacy&) = default;
    static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace Meta::Modes
