#pragma once
// The expedition faction chest: once a faction's expedition progress reaches its requirement,
// the claim lays out that faction's troops as cards and the player takes them one at a time.
// The cards on the table live in the "expeditionChest" section, so they survive restarts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/ChestProbability.h"
#include "meta/economy/ChestProcessors.h"
#include "meta/economy/IChestService.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ExpeditionFactionConfig;
class IConfigManager;
class TroopChestConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

namespace SaveData::Boxes {
class ExpeditionChestSaveData;
}
namespace SaveData::Expeditions {
class ExpeditionSaveData;
}

class CardsHelper;
class CriteriaAcquireTroops;
class ExpeditionService;
class IAnalyticsManager;
class ICommandTimeManager;
class ILogger;
class IPlayerWalletManager;
class RaceService;
class SquadsManager;
template <class T>
class EventManyCriteriaProcessor;

class ExpeditionChestService : public Core::ServiceLocation::IServiceLocation, public Economy::IChestService {
public:
    ExpeditionChestService() : processor_(false) {}

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void OpenFactionLuckyChest(const std::string& factionKey);
    void PickCard(int32_t option, const Economy::LuckyCardMeta& luckyCardMeta);

    Model::Configs::CurrencyPrice GetPickPrice(int32_t option,
                                               const Economy::LuckyCardMeta& luckyCardMeta) override;
    std::vector<Economy::ChestDropSet> GetDropSet(const Economy::LuckyCardMeta& luckyCardMeta) override;

    const CommonChestProcessor& Processor() const { return processor_; }

private:
    struct PickedCard {
        const Model::Configs::TroopsLevelConfig* Card;
        Model::Configs::CurrencyPrice Price;
    };

    const Model::Configs::ExpeditionFactionConfig* FindFaction(const std::string& key) const;
    // Weighs an entry by the found troops; with countTable, 0 for a troop already on the table.
    TroopsProbability CreateTroopsProbability(const Model::Configs::TroopsDropSetNestedConfig& entry,
                                              bool countTable) const;
    // Every troop a claim of the chest can lay out has a level row for its stars.
    void CheckLevels(const Model::Configs::TroopChestConfig& troopChest) const;
    void OpenTargetChest(const Model::Configs::TroopChestConfig& troopChest, int32_t count);
    PickedCard AddSquad(int32_t option);
    void SaveDrop();
    void LoadSave();

    SaveData::Boxes::ExpeditionChestSaveData* saveData_ = nullptr;
    SaveData::Expeditions::ExpeditionSaveData* expeditionData_ = nullptr;
    std::shared_ptr<BoxesRewardController> boxes_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<SquadsManager> squads_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<CardsHelper> cards_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ExpeditionService> expeditions_;
    std::shared_ptr<EventManyCriteriaProcessor<CriteriaAcquireTroops>> criteriaProcessor_;
    std::shared_ptr<RaceService> races_;
    std::shared_ptr<ICommandTimeManager> time_;
    CommonChestProcessor processor_;
    std::optional<TroopChestAnalyzer> analyzer_;
    std::optional<TroopChestAnalyzer> checkAnalyzer_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ExpeditionChestService, "Meta.Managers.ExpeditionChestService")
