#pragma once

#include <tuple>

namespace Meta::Economy {

// Placeholder for a lucky card pick: written as an empty object, members ignored on reading, until its
// owner gives it its fields.
struct LuckyCardMeta {
    friend bool operator==(const LuckyCardMeta&, const LuckyCardMeta&) = default;
    static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace Meta::Economy
