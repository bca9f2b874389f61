#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {

class HeadHuntLevelConfig;

// A mode of the first head-hunt form, named by the alias row.
class HeadHuntModeConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHuntMode"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Stored only.
    int32_t LevelsPerRound() const { return levelsPerRound_; }
    void SetLevelsPerRound(int32_t value) { levelsPerRound_ = value; }

    // Stored only.
    int32_t RoundsCount() const { return roundsCount_; }
    void SetRoundsCount(int32_t value) { roundsCount_ = value; }

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, HeadHuntLevelConfig*>;

    // The levels whose HeadHuntModeId is this Key (exact text), under their Level. Two
    // levels with one Level fail with the map's duplicate-key error and nothing is kept,
    // so every call fails alike.
    const LevelsMap& Levels() const;

    static const ConfigDeclaration<HeadHuntModeConfig>& Declaration();

private:
    std::string key_;
    int32_t levelsPerRound_ = 0;
    int32_t roundsCount_ = 0;
    // The levels as rows, for the walk of the declaration.
    std::vector<const HeadHuntLevelConfig*> LevelRows() const {
        std::vector<const HeadHuntLevelConfig*> rows;
        for (auto&& entry : Levels())
            rows.push_back(entry.second);
        return rows;
    }

    mutable std::optional<LevelsMap> levels_;
};

}  // namespace Model::Configs

// Included here, once the class is complete: the two rows name each other.
#include "config/battle/HeadHuntLevelConfig.h"

namespace Model::Configs {

inline const HeadHuntModeConfig::LevelsMap& HeadHuntModeConfig::Levels() const {
    if (levels_)
        return *levels_;
    LevelsMap levels;
    if (auto* table = Detail::ManagerOf(*this).HeadHuntLevelTable()) {
        for (auto&& entry : *table) {
            if (entry.second->HeadHuntModeId() == key_)
                levels.Add(entry.second->Level(), entry.second);
        }
    }
    levels_ = std::move(levels);
    return *levels_;
}

inline const ConfigDeclaration<HeadHuntModeConfig>& HeadHuntModeConfig::Declaration() {
    using D = ConfigDeclaration<HeadHuntModeConfig>;
    using C = HeadHuntModeConfig;
    static const D declaration{
        D::Field<&C::key_>("key", "Key"),
        D::Field<&C::levelsPerRound_>("levelsPerRound", "LevelsPerRound"),
        D::Field<&C::roundsCount_>("roundsCount", "RoundsCount"),
        D::Children<&C::LevelRows>("Levels"),
    };
    return declaration;
}

}  // namespace Model::Configs
