#pragma once
// Two squads of one troop type and one level become one squad of the next level: the target
// keeps its id and place, the other is consumed. Single merges (drag and placement) consult the
// troop's top level; merge-all over the inventory stops at level 10.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CardsHelper;
class ContentManager;
class FormationService;
class GloryRoadService;
class IRewardManager;
class LevelUpTroopsCriteriaProcessor;
class PlayerSquadsManager;
class SquadsManager;

class MergeService : public Core::ServiceLocation::IServiceLocation {
public:
    using SquadPtr = std::shared_ptr<Army::SquadData>;
    using SquadList = SaveData::PlayerSquadsSaveData::SquadList;

    // The highest level merge-all raises a squad to.
    static constexpr int32_t MergeAllMaxLevel = 10;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Below the troop's top level; a name without a troop fails with GameLogicMetaException.
    bool CanBeUpgraded(const Army::SquadData& squad);
    // Equal name and level, two objects, and the base can still rise.
    bool CanMerge(const SquadPtr& baseSquad, const SquadPtr& squad);
    // Some other squad equal in name and level stands on the battlefield or in the inventory.
    bool CanMerge(const SquadPtr& squad);
    bool IsMergeAvailable();
    bool IsMergeAvailableInventory();

    // The caller has already taken the sacrificed squad out of its list.
    void UpgradeSquad(const SquadPtr& target, const SquadPtr& sacrificed, bool playSound);
    void MergeAll();

    const SquadList& InventorySquads() const;
    const SquadList& BattlefieldSquads() const;
    // The placement the battle pass points of merges are granted under.
    const Core::PlacementTokenPtr& Placement() const { return placement_; }

private:
    int32_t TopLevel(const std::string& troopKey);
    bool IsBattlePassUnlocked();
    template <class Lists>
    bool AnyMerge(const Lists& lists);

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<IRewardManager> rewardManager_;
    // The locator owns these; several ask this service in turn.
    SquadsManager* squadsManager_ = nullptr;
    PlayerSquadsManager* playerSquadsManager_ = nullptr;
    ContentManager* contentManager_ = nullptr;
    CardsHelper* cardsHelper_ = nullptr;
    LevelUpTroopsCriteriaProcessor* levelUpTroops_ = nullptr;
    std::optional<Core::ServiceLocation::LazyService<GloryRoadService>> gloryRoad_;
    std::optional<Core::ServiceLocation::LazyService<FormationService>> formations_;
    // The battle pass points of merges are placed under this service.
    Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::MergeService, "Meta.Managers.MergeService")
