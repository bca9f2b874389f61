#pragma once
// The grid of premium pass rewards that the premium offer advertises: every reward the player
// would get at once on buying, shuffled by a seeded generator and balanced so heroes spread
// over the rows. Pure over the level lookup, so the same progress gives the same grid.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/EngineRandom.h"

namespace Model::Configs {
class BattlepassLevelsConfig;
}

namespace Client {

struct PassRewardRecord {
    const Model::Configs::BattlepassLevelsConfig* Config = nullptr;
    bool IsHero = false;
    bool IsExtra = false;
    bool operator==(const PassRewardRecord&) const = default;
};

struct PassRewardsGrid {
    std::vector<PassRewardRecord> Records;
    // At least one extra level was added.
    bool HasBonus = false;
};

class PassRewardsGridBuilder {
public:
    // The level row of (level, isPremium), null when there is none.
    using LevelLookup = std::function<const Model::Configs::BattlepassLevelsConfig*(int32_t, bool)>;

    // The premium rewards of levels 1..min(current, max), then the premium and free rewards of the
    // next min(extraLevels, max - that) levels marked extra (only below the last level); then
    // shuffled and balanced in rows of rowSize with the generator.
    static PassRewardsGrid Build(const LevelLookup& lookup, int32_t currentLevel, int32_t maxLevel,
                                 int32_t extraLevels, int32_t rowSize, Platform::RandomGenerator& random);

    // A chest reward adds one record per chest, none a hero; any other reward one record.
    static void AddLevel(std::vector<PassRewardRecord>& records, const Model::Configs::BattlepassLevelsConfig* row,
                         bool isExtra);
    // Records ordered by a random key in [0, count) each, stable for equal keys.
    static void Shuffle(std::vector<PassRewardRecord>& records, Platform::RandomGenerator& random);
    // One row [from, to): a row of two or more heroes moves each further hero past the row; a
    // row without hero takes the last hero after it into a random slot.
    static void BalanceRow(std::vector<PassRewardRecord>& records, int32_t from, int32_t to,
                           Platform::RandomGenerator& random);
    static int32_t RowCount(int32_t recordCount, int32_t rowSize);
};

}  // namespace Client
