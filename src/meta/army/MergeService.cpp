/*
 * Decides which squads can be combined and carries it out, one pair at a time or over the whole
 * inventory. UpgradeSquad raises a target its caller has already checked, while MergeAll finds
 * pairs on a copy of the inventory list and hands the shortened list to PlayerSquadsManager. Both
 * then bring experience, formations and level-up criteria up to date before publishing on the bus.
 * Initialize has to run first, since it fills the service pointers the other methods use.
 */
#include "meta/army/MergeService.h"

#include <limits>
#include <list>
#include <set>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/FormationService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

void MergeService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    squadsManager_ = Detail::Require<SquadsManager>(serviceLocator).get();
    playerSquadsManager_ = Detail::Require<PlayerSquadsManager>(serviceLocator).get();
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator).get();
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    cardsHelper_ = Detail::Require<CardsHelper>(serviceLocator).get();
    gloryRoad_.emplace(serviceLocator);
    levelUpTroops_ = Detail::Require<LevelUpTroopsCriteriaProcessor>(serviceLocator).get();
    formations_.emplace(serviceLocator);
}

const MergeService::SquadList& MergeService::InventorySquads() const {
    return squadsManager_->InventorySquads();
}

const MergeService::SquadList& MergeService::BattlefieldSquads() const {
    return squadsManager_->BattlefieldSquads();
}

int32_t MergeService::TopLevel(const std::string& troopKey) {
    const Model::Configs::TroopsConfig* troops = cardsHelper_->GetTroopConfig(troopKey);
    if (troops == nullptr) {
        throw Ember::GameLogicMetaException(Ember::Format("A squad names no troop: {0}", troopKey));
    }
    // A troop without level stats keeps this minimum, so CanBeUpgraded is false for its squads.
    // With stats for levels 1, 2 and 5 the result is 5, whatever their order.
    int32_t top = std::numeric_limits<int32_t>::min();
    for (const auto& entry : troops->LevelStats()) {
        top = std::max(top, entry.second->Level());
    }
    return top;
}

bool MergeService::CanBeUpgraded(const Army::SquadData& squad) {
    return squad.Level < TopLevel(squad.Name);
}

bool MergeService::CanMerge(const SquadPtr& baseSquad, const SquadPtr& squad) {
    return baseSquad != squad && CanBeUpgraded(*baseSquad) && baseSquad->Name == squad->Name &&
           baseSquad->Level == squad->Level;
}

bool MergeService::CanMerge(const SquadPtr& squad) {
    if (!CanBeUpgraded(*squad)) {
        return false;
    }
    const auto hasPartner = [&squad](const SquadList& list) {
        for (const auto& other : list) {
            // Compares pointers first, so a squad standing in the searched list is not its own
            // partner.
            if (other != squad && other->Name == squad->Name && other->Level == squad->Level) {
                return true;
            }
        }
        return false;
    };
    return hasPartner(BattlefieldSquads()) || hasPartner(InventorySquads());
}

template <class Lists>
bool MergeService::AnyMerge(const Lists& lists) {
    // One set serves all the lists, so a level 3 squad in the inventory and its match on the
    // battlefield count as a pair: the second emplace reports false.
    std::set<std::pair<std::string, int32_t>> seen;
    for (const SquadList* list : lists) {
        for (const auto& squad : *list) {
            // Nameless squads are skipped before the level test, because TopLevel throws when it
            // finds no troop.
            if (squad->Name.empty() || !CanBeUpgraded(*squad)) {
                continue;
            }
            if (!seen.emplace(squad->Name, squad->Level).second) {
                return true;
            }
        }
    }
    return false;
}

bool MergeService::IsMergeAvailable() {
    const SquadList* lists[] = {&InventorySquads(), &BattlefieldSquads()};
    return AnyMerge(lists);
}

bool MergeService::IsMergeAvailableInventory() {
    const SquadList* lists[] = {&InventorySquads()};
    return AnyMerge(lists);
}

bool MergeService::IsBattlePassUnlocked() {
    const Model::Configs::ContentConfig* content = configManager_->Alias()->ContentBattlePassIdRef();
    return content != nullptr && contentManager_->IsUnlocked(*content);
}

void MergeService::UpgradeSquad(const SquadPtr& target, const SquadPtr& sacrificed, bool playSound) {
    const Model::Configs::ConstantsConfig* constants = configManager_->Constants();
    // Tested before the raise, so the level of the pair decides: with a threshold of 3, two level
    // 2 squads earn nothing although the result is level 3.
    if (IsBattlePassUnlocked() && target->Level >= constants->MinTroopLevelForMergeRewardBattlePass()) {
        rewardManager_->AddBattlePassPointsDelayed(configManager_->Alias()->BattlepassNormalTypeId().value_or(""),
                                                   constants->MergeRewardBattlePass(), placement_);
    }
    // Raised before the calls below so that they see the new level.
    target->Level += 1;
    gloryRoad_->Instance()->UpdateExperience();
    const EventSquadUpgraded upgraded(target, sacrificed, playSound);
    formations_->Instance()->UpdateFormations(target, sacrificed);
    levelUpTroops_->ProcessSquadUpgraded(*target);
    bus_->Publish(upgraded);
}

void MergeService::MergeAll() {
    // The list is copied but the squads are shared, so raised levels reach the stored squads at
    // once and only the removals wait for ReplaceInventory.
    SquadList work = InventorySquads();
    const Model::Configs::ConstantsConfig* constants = configManager_->Constants();
    const int32_t threshold = constants->MinTroopLevelForMergeRewardBattlePass();
    int32_t rewarded = 0;
    std::list<std::string> keys;
    std::list<int32_t> levels;
    FormationService::MergedIds mergedIds;

    // Candidates are taken from the back and partners from the front. With A, B, C and D of one
    // troop at level 1, D consumes A, C consumes B, then D at level 2 consumes C and ends at level
    // 3. levels then holds 2, 2, 3, and mergedIds maps A to D, B to C and C to D.
    auto index = static_cast<int64_t>(work.size()) - 1;
    while (index >= 0) {
        const SquadPtr candidate = work[static_cast<size_t>(index)];
        if (candidate->Level < MergeAllMaxLevel) {
            auto partner = work.end();
            for (auto it = work.begin(); it != work.end(); ++it) {
                const auto& other = **it;
                if (other.Id != candidate->Id && other.Name == candidate->Name && other.Level == candidate->Level) {
                    partner = it;
                    break;
                }
            }
            if (partner != work.end()) {
                // Keeps the squad alive past the erase, which also invalidates the iterator; its
                // id and level are still needed.
                const SquadPtr consumed = *partner;
                work.erase(partner);
                candidate->Level += 1;
                keys.push_back(candidate->Name);
                levels.push_back(candidate->Level);
                mergedIds.SetItem(consumed->Id, candidate->Id);
                if (consumed->Level >= threshold) {
                    ++rewarded;
                }
                // Starts again from the end, because the erase shifted the positions and the
                // raised squad may match one already passed over. Each restart leaves work one
                // shorter, so the loop ends.
                index = static_cast<int64_t>(work.size()) - 1;
                continue;
            }
        }
        --index;
    }

    playerSquadsManager_->ReplaceInventory(work);
    if (rewarded > 0 && IsBattlePassUnlocked()) {
        rewardManager_->AddBattlePassPointsDelayed(configManager_->Alias()->BattlepassNormalTypeId().value_or(""),
                                                   rewarded * constants->MergeRewardBattlePass(), placement_);
    }
    gloryRoad_->Instance()->UpdateExperience();
    formations_->Instance()->UpdateFormations(mergedIds);
    // Has to read levels before the next statement moves them into the event.
    levelUpTroops_->ProcessMergeAll(levels);
    bus_->Publish(EventSquadUpgradedMergeAll(std::move(keys), std::move(levels)));
}

}  // namespace Meta::Managers
