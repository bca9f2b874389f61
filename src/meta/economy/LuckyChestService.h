#pragma once
// The lucky chest: paid with lucky points, it lays out three different troops as cards and the
// player takes them one at a time. The open count, the cards on the table and the troops shown
// live in the "luckyChestManager" section, so the table survives restarts.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/ChestProbability.h"
#include "meta/economy/ChestProcessors.h"
#include "meta/economy/IChestService.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class LuckyChestSequenceConfig;
class TroopChestConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

namespace SaveData::Boxes {
class LuckyChestManagerSaveData;
}

class CardsHelper;
class CriteriaAcquireTroops;
class CurrencyAlias;
class IAnalyticsManager;
class ICommandTimeManager;
class ILogger;
class IPlayerWalletManager;
class RaceService;
class SquadsManager;
template <class T>
class EventManyCriteriaProcessor;

class LuckyChestService : public Core::ServiceLocation::IServiceLocation, public Economy::IChestService {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    int32_t OpenNumber() const;
    // The step the saved open count has reached; null when none.
    Model::Configs::LuckyChestSequenceConfig* GetCurrentChest() const;
    void OpenCurrentLuckyChest();
    void PickCard(int32_t option, const Economy::LuckyCardMeta& luckyCardMeta);

    Model::Configs::CurrencyPrice GetPickPrice(int32_t option,
                                               const Economy::LuckyCardMeta& luckyCardMeta) override;
    std::vector<Economy::ChestDropSet> GetDropSet(const Economy::LuckyCardMeta& luckyCardMeta) override;

    const LuckyChestProcessor& Processor() const { return processor_; }

private:
    // The sequence by descending open count, equal counts in table order.
    const std::vector<Model::Configs::LuckyChestSequenceConfig*>& SequenceDesc() const;
    // Weighs an entry by the shown or found troops; with countTable, 0 for a troop on the table.
    TroopsProbability CreateTroopsProbability(const Model::Configs::TroopsDropSetNestedConfig& entry,
                                              bool countTable) const;
    // Every troop an open of the chest can lay out has a level row for its stars.
    void CheckLevels(const Model::Configs::TroopChestConfig& troopChest) const;
    void OpenTargetChest(const Model::Configs::TroopChestConfig& troopChest, int32_t count);
    void AddSquad(int32_t option);
    void SaveDrop();
    void LoadSave();

    SaveData::Boxes::LuckyChestManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<BoxesRewardController> boxes_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<CardsHelper> cards_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<SquadsManager> squads_;
    std::shared_ptr<RaceService> races_;
    std::shared_ptr<ICommandTimeManager> time_;
    LuckyChestProcessor processor_;
    std::optional<TroopChestAnalyzer> analyzer_;
    std::optional<TroopChestAnalyzer> checkAnalyzer_;
    std::shared_ptr<EventManyCriteriaProcessor<CriteriaAcquireTroops>> criteriaProcessor_;
    mutable std::optional<std::vector<Model::Configs::LuckyChestSequenceConfig*>> sequenceDesc_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LuckyChestService, "Meta.Managers.LuckyChestService")
