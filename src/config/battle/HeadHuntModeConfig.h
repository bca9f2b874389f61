#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/HeadHuntLevelConfig.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

#define EMBER_HEAD_HUNT_MODE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                              \
    FIELD(int32_t, LevelsPerRound)                       \
    FIELD(int32_t, RoundsCount)

// A mode of the first head-hunt form, named by the alias row; LevelsPerRound and RoundsCount
// are stored only.
class HeadHuntModeConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeadHuntModeConfig, "headHuntMode", EMBER_HEAD_HUNT_MODE_MEMBERS)

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, HeadHuntLevelConfig*>;

    // The levels whose HeadHuntModeId is this Key (exact text), under their Level. Two
    // levels with one Level fail with the map's duplicate-key error and nothing is kept,
    // so every call fails alike.
    const LevelsMap& Levels() const {
        return levels_.Get([&] {
        LevelsMap levels;
        if (auto* table = Detail::RowManager(*this, "Levels").HeadHuntLevelTable()) {
            for (auto&& entry : *table) {
                if (entry.second->HeadHuntModeId() == Key())
                    levels.Add(entry.second->Level(), entry.second);
            }
        }
        return levels;
        });
    }

private:
    // The levels as rows, for the walk of the declaration.
    std::vector<const HeadHuntLevelConfig*> LevelRows() const {
        std::vector<const HeadHuntLevelConfig*> rows;
        for (auto&& entry : Levels())
            rows.push_back(entry.second);
        return rows;
    }

    OnceValue<LevelsMap> levels_;
};

}  // namespace Model::Configs
