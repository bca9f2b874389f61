/*
 * Decides whether a squad card has a partner to merge with by counting matches in the inventory
 * and on the battlefield, and remembers the answer per squad value. The cached entry point falls
 * back to the plain one on a miss. The cache is one static map for the whole process, so its
 * entries outlive the state they were computed from until ClearCache runs.
 */
#include "client/persistence/sections/UpgradeHelper.h"

#include <string>
#include <unordered_map>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/SingletonMandatory.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/MergeService.h"
#include "meta/army/SquadsManager.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Army::SquadData;

struct SquadHash {
    size_t operator()(const SquadData& squad) const { return static_cast<size_t>(squad.GetHashCode()); }
};

std::unordered_map<SquadData, bool, SquadHash>& Cache() {
    static std::unordered_map<SquadData, bool, SquadHash> cache;
    return cache;
}

Meta::Core::ServiceLocation::ServiceLocatorCore& Locator() {
    return SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance();
}

}  // namespace

bool UpgradeHelper::IsCanUpgradeCached(const SquadPtr& squadData) {
    if (!squadData) {
        return false;
    }
    auto& cache = Cache();
    if (const auto found = cache.find(*squadData); found != cache.end()) {
        return found->second;
    }
    const bool answer = IsCanUpgrade(squadData);
    // The key is a copy of the squad, so later changes to the shared object do not disturb the
    // map. If IsCanUpgrade throws, nothing is stored and the next call tries again.
    cache.emplace(*squadData, answer);
    return answer;
}

void UpgradeHelper::ClearCache() { Cache().clear(); }

bool UpgradeHelper::IsCanUpgrade(const SquadPtr& squadData) {
    if (!squadData) {
        return false;
    }
    // The threshold is above one because a card in the inventory counts itself: a lone card gives
    // 1 + 0 and fails, while a second copy there gives 2 + 0 and passes.
    return GetDuplicatesFromInventoryCells(squadData) + GetDuplicatedFromBattleCells(squadData) > 1;
}

int32_t UpgradeHelper::GetDuplicatesFromInventoryCells(const SquadPtr& squadData) {
    const auto cards = Locator().GetInstance<Meta::Managers::CardsHelper>();
    const Model::Configs::TroopsConfig* troops = cards->GetTroopConfig(squadData->Name);
    if (troops == nullptr) {
        throw Ember::GameLogicMetaException(Ember::Format("A squad names no troop: {0}", squadData->Name));
    }
    // With 5 level rows, a squad at level 5 gets 0, while one at level 4 is still counted.
    if (squadData->Level >= troops->LevelStats().Count()) {
        return 0;
    }
    int32_t count = 0;
    for (const auto& squad : Locator().GetInstance<Meta::Managers::SquadsManager>()->InventorySquads()) {
        if (squad->Name == squadData->Name && squad->Level == squadData->Level) {
            ++count;
        }
    }
    return count;
}

int32_t UpgradeHelper::GetDuplicatedFromBattleCells(const SquadPtr& squadData) {
    const auto merge = Locator().GetInstance<Meta::Managers::MergeService>();
    int32_t count = 0;
    for (const auto& squad : Locator().GetInstance<Meta::Managers::SquadsManager>()->BattlefieldSquads()) {
        if (merge->CanMerge(squadData, squad)) {
            ++count;
        }
    }
    return count;
}

}  // namespace Client
