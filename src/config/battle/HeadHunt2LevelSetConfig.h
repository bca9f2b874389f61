#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/HeadHunt2LevelConfig.h"
#include "config/battle/HeadHunt2ModeConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/ResourceConfig.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

#define EMBER_HEAD_HUNT2_LEVEL_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                    \
    REF(HeadHunt2ModeConfig, ModeId, HeadHunt2ModeTable)       \
    REF(LocalizationConfig, Title, LocalizationTable)          \
    FIELD(int32_t, Duration)                                   \
    REF(CounterConfig, CounterId, CounterTable)                \
    FIELD(int32_t, MinCounter)                                 \
    FIELD(int32_t, MaxCounter)                                 \
    REF(ResourceConfig, Background, ResourceTable)             \
    REF(LocalizationConfig, RibbonTitle, LocalizationTable)    \
    REF(ColorConfig, RibbonColor, ColorTable)                  \
    REF(ResourceBundleTemplateConfig, LocationTemplateId, ResourceBundleTemplateTable)

// A level set of a missions difficulty (ModeId, matched by its text): a short series of levels
// chosen while the difficulty's counter is within MinCounter..MaxCounter, reset every Duration
// seconds, with its title, ribbon and battle location. CounterId is read by the prewarm only.
class HeadHunt2LevelSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeadHunt2LevelSetConfig, "headHunt2LevelSet", EMBER_HEAD_HUNT2_LEVEL_SET_MEMBERS)

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, HeadHunt2LevelConfig*>;

    // The levels whose LevelSetId is this Key (exact text), by ascending Order, file order
    // among equal ones, under their positions from 1; built once.
    const LevelsMap& Levels() const {
        return levels_.Get([&] {
        std::vector<HeadHunt2LevelConfig*> members;
        if (auto* table = Detail::RowManager(*this, "Levels").HeadHunt2LevelTable()) {
            for (auto&& entry : *table) {
                if (entry.second->LevelSetId() == Key())
                    members.push_back(entry.second);
            }
        }
        std::stable_sort(members.begin(), members.end(),
                         [](const HeadHunt2LevelConfig* a, const HeadHunt2LevelConfig* b) {
                             return a->Order() < b->Order();
                         });
        LevelsMap levels;
        int32_t position = 0;
        for (auto* level : members)
            levels.Add(++position, level);
        return levels;
        });
    }

    int32_t LevelsInRound() const { return Levels().Count(); }

private:
    // The levels as rows, for the walk of the declaration.
    std::vector<const HeadHunt2LevelConfig*> LevelRows() const {
        std::vector<const HeadHunt2LevelConfig*> rows;
        for (auto&& entry : Levels())
            rows.push_back(entry.second);
        return rows;
    }

    OnceValue<LevelsMap> levels_;
};

}  // namespace Model::Configs
