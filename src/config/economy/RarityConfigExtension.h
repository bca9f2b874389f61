/*
 * Turns a rarity row into an enum value by looking its key up in a fixed list of names.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "config/battle/RarityConfig.h"

namespace Model::Configs {

enum class RarityType : int32_t {
    common = 0,
    rare = 1,
    epic = 2,
    legendary = 3,
};

class RarityConfigExtension {
public:
    // The rarity whose name is exactly the row's key; anything else, and no row, is common.
    static RarityType GetRarityType(const RarityConfig* rarityConfig) {
        if (rarityConfig == nullptr)
            return RarityType::common;
        struct Named {
            std::string_view Name;
            RarityType Type;
        };
        // A new rarity needs an entry here as well as an enumerator; without one its key falls
        // through to common.
        static constexpr Named names[] = {
            {"common", RarityType::common},
            {"rare", RarityType::rare},
            {"epic", RarityType::epic},
            {"legendary", RarityType::legendary},
        };
        for (const Named& named : names) {
            // The match is case-sensitive: "epic" gives epic, while "Epic" matches no entry and
            // ends as common.
            if (rarityConfig->Key() == named.Name)
                return named.Type;
        }
        return RarityType::common;
    }
};

}  // namespace Model::Configs
