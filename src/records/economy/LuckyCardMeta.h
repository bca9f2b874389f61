#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "records/RecordJson.h"

namespace Meta::Economy {

// Which chest a picked card came from: the expedition faction, none for the lucky chest.
struct LuckyCardMeta {
    std::optional<std::string> FactionKey;

    LuckyCardMeta() = default;
    explicit LuckyCardMeta(std::optional<std::string> factionKey) : FactionKey(std::move(factionKey)) {}

    // The shared card without faction.
    static const LuckyCardMeta& Empty() {
        static const LuckyCardMeta empty;
        return empty;
    }

    friend bool operator==(const LuckyCardMeta&, const LuckyCardMeta&) = default;
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("FactionKey", &LuckyCardMeta::FactionKey));
    }
};

}  // namespace Meta::Economy
