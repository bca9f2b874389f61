/*
 * Collects the troop levels a chest roll produces and prices the picks among them. Both processors
 * resolve a troop and its stars to a level row and keep a pointer to it in DropList, so those rows
 * must outlive the processor. WasDropped reads the same list to tell whether a troop has come up
 * before.
 */
#include "meta/economy/ChestProcessors.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Meta::Managers {

namespace {

// Compares troops by address and ignores stars, so a troop held at 1 star also matches when it
// comes up at 3.
bool Holds(const std::vector<const Model::Configs::TroopsLevelConfig*>& dropList,
           const Model::Configs::TroopsConfig& troop) {
    return std::any_of(dropList.begin(), dropList.end(),
                       [&](const auto* level) { return level->TroopIdRef() == &troop; });
}

}  // namespace

const Model::Configs::TroopsLevelConfig& LevelForStars(const Model::Configs::TroopsConfig& troop, int32_t stars) {
    Model::Configs::TroopsLevelConfig* level = nullptr;
    if (!troop.Levels().TryGetValue(stars, level) || level == nullptr) {
        throw Ember::GameDesignException(Ember::Format("No level ({0}) for troop ({1}) founded", stars, troop.Key()));
    }
    return *level;
}

// The order of the checks matters: a list of exactly three is free for any option, even a negative
// one, and so is an option past the end. With four entries, option 1 costs what entry 1 says,
// option 4 is free and option -1 throws.
Model::Configs::CurrencyPrice PickPrice(const std::vector<const Model::Configs::TroopsLevelConfig*>& dropList,
                                        int32_t option) {
    const auto size = static_cast<int64_t>(dropList.size());
    if (option >= size || size == 3) return Model::Configs::CurrencyPrice::Free();
    if (option < 0) throw Ember::ArgumentOutOfRangeException("index");
    const auto& level = *dropList[static_cast<size_t>(option)];
    return Model::Configs::CurrencyPrice{level.LuckyTimeOpenPriceCurrenyRef(), level.LuckyTimeOpenPrice()};
}

void CommonChestProcessor::AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) {
    AddTroops(LevelForStars(troopsConfig, stars));
}

void CommonChestProcessor::AddTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig) {
    DropList.push_back(&troopsLevelConfig);
}

// With duplicates allowed the answer is false whatever the list holds.
bool CommonChestProcessor::WasDropped(const Model::Configs::TroopsConfig& troopsConfig) const {
    return !allowDuplicates_ && Holds(DropList, troopsConfig);
}

void LuckyChestProcessor::AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) {
    AddTroops(LevelForStars(troopsConfig, stars));
}

void LuckyChestProcessor::AddTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig) {
    DropList.push_back(&troopsLevelConfig);
    // Set again on each addition so that the count keeps up with DropList; code that adds to the
    // list directly would leave it behind.
    TotalNumber = static_cast<int32_t>(DropList.size());
}

bool LuckyChestProcessor::WasDropped(const Model::Configs::TroopsConfig& troopsConfig) const {
    return Holds(DropList, troopsConfig);
}

}  // namespace Meta::Managers
