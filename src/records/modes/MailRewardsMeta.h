#pragma once

#include <tuple>

namespace Meta::Modes {

// Placeholder for the rewards of a mail: written as an empty object, members ignored on reading, until its
// owner gives it its fields.
struct MailRewardsMeta {
    friend bool operator==(const MailRewardsMeta&, const MailRewardsMeta&) = default;
    static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace Meta::Modes
