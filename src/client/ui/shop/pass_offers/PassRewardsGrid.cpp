/*
 * Turns pass progress into a flat list of reward records and arranges it for rows. Build collects
 * through AddLevel, shuffles, then balances row after row from the front; BalanceRow touches no
 * record before its own row, so finished rows stay as they are. All randomness comes from the
 * caller's generator, so the order and number of draws are part of the result.
 */
#include "client/ui/shop/pass_offers/PassRewardsGrid.h"

#include <algorithm>
#include <numeric>

#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/RewardHeroConfig.h"

namespace Client {
namespace {

// Indices ordered by one random key in [0, n) each, stable.
std::vector<size_t> RandomOrder(size_t n, Platform::RandomGenerator& random) {
    // Keys are drawn before sorting because a comparison that drew random numbers would not be
    // consistent. Keys {2, 0, 2, 1} give the order {1, 3, 0, 2}.
    std::vector<int32_t> keys(n);
    for (auto& key : keys) key = random.Range(0, static_cast<int32_t>(n));
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace

void PassRewardsGridBuilder::AddLevel(std::vector<PassRewardRecord>& records,
                                      const Model::Configs::BattlepassLevelsConfig* row, bool isExtra) {
    if (row == nullptr) return;
    const auto* reward = row->RewardIdRef();
    if (const auto* chest = dynamic_cast<const Model::Configs::RewardChestConfig*>(reward)) {
        for (int32_t i = 0; i < chest->Count(); ++i) records.push_back({row, false, isExtra});
        return;
    }
    // A row whose reward is null also gets here, since dynamic_cast of null gives null, and adds
    // one plain record.
    const bool isHero = dynamic_cast<const Model::Configs::RewardHeroConfig*>(reward) != nullptr;
    records.push_back({row, isHero, isExtra});
}

void PassRewardsGridBuilder::Shuffle(std::vector<PassRewardRecord>& records, Platform::RandomGenerator& random) {
    const auto order = RandomOrder(records.size(), random);
    std::vector<PassRewardRecord> shuffled;
    shuffled.reserve(records.size());
    for (const size_t index : order) shuffled.push_back(records[index]);
    records = std::move(shuffled);
}

void PassRewardsGridBuilder::BalanceRow(std::vector<PassRewardRecord>& records, int32_t from, int32_t to,
                                        Platform::RandomGenerator& random) {
    const auto count = static_cast<int32_t>(records.size());
    std::vector<int32_t> heroes;
    for (int32_t i = from; i < to; ++i) {
        if (records[static_cast<size_t>(i)].IsHero) heroes.push_back(i);
    }
    if (heroes.size() >= 2) {
        const auto order = RandomOrder(heroes.size(), random);
        // Starts at 1: the hero that order[0] picks stays in the row.
        for (size_t k = 1; k < order.size(); ++k) {
            const auto h = static_cast<size_t>(heroes[order[k]]);
            for (int32_t j = to; j < count; ++j) {
                // The hero lands in the first non-hero slot from `to` on. In the last row `to`
                // equals count, so its heroes stay.
                if (!records[static_cast<size_t>(j)].IsHero) std::swap(records[static_cast<size_t>(j)], records[h]);
            }
        }
        return;
    }
    if (!heroes.empty()) return;
    // Searching from the end spares the next rows: with rows of 3 and heroes at 4 and 7, row one
    // takes the hero at 7.
    for (int32_t j = count - 1; j >= to; --j) {
        if (records[static_cast<size_t>(j)].IsHero) {
            const int32_t slot = random.Range(from, to);
            std::swap(records[static_cast<size_t>(j)], records[static_cast<size_t>(slot)]);
            return;
        }
    }
}

int32_t PassRewardsGridBuilder::RowCount(int32_t recordCount, int32_t rowSize) {
    if (rowSize <= 0 || recordCount <= 0) return 0;
    // Rounds up: 7 records in rows of 3 give (7 + 2) / 3 = 3.
    return (recordCount + rowSize - 1) / rowSize;
}

PassRewardsGrid PassRewardsGridBuilder::Build(const LevelLookup& lookup, int32_t currentLevel, int32_t maxLevel,
                                              int32_t extraLevels, int32_t rowSize,
                                              Platform::RandomGenerator& random) {
    PassRewardsGrid grid;
    const int32_t reached = std::min(currentLevel, maxLevel);
    for (int32_t level = 1; level <= reached; ++level) AddLevel(grid.Records, lookup(level, true), false);
    // At level 10 of 12 with 5 extra levels, added is 2 and levels 11 and 12 give both their
    // premium and free rewards.
    if (extraLevels > 0 && currentLevel < maxLevel) {
        const int32_t added = std::min(extraLevels, maxLevel - reached);
        for (int32_t level = reached + 1; level <= reached + added; ++level) {
            AddLevel(grid.Records, lookup(level, true), true);
            AddLevel(grid.Records, lookup(level, false), true);
        }
        grid.HasBonus = added > 0;
    }
    Shuffle(grid.Records, random);
    if (rowSize > 0) {
        const auto count = static_cast<int32_t>(grid.Records.size());
        for (int32_t from = 0; from < count; from += rowSize) {
            BalanceRow(grid.Records, from, std::min(from + rowSize, count), random);
        }
    }
    return grid;
}

}  // namespace Client
