#pragma once
// Card chests: card packs bought for soft currency along a sequence of steps keyed by the
// number of card chests bought so far. Each purchase rolls one troop and grants it through a
// CardChestProcessor; the rule language can force the troop of the next purchase.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "config/economy/CurrencyPrice.h"
#include "meta/economy/ChestProbability.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CardChestConfig;
class CardChestSequenceConfig;
class IConfigManager;
class ModifierRandomConfig;
class TroopsConfig;
class TroopsDropSetNestedConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

namespace SaveData::Boxes {
class CardChestManagerSaveData;
}

class BoxesRewardController;
class CardChestProcessor;
class CriteriaLuckyChestUnit;
class CurrencyAlias;
class IPlayerWalletManager;
class LuckyChestService;
template <class T>
class EventManyCriteriaProcessor;

class CardChestService : public Core::ServiceLocation::IServiceLocation {
public:
    using ProcessorFactory = std::function<std::unique_ptr<CardChestProcessor>(
        const Model::Configs::CardChestConfig&, const Model::Configs::ModifierRandomConfig&)>;

    CardChestService();
    ~CardChestService() override;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    int32_t OpenNumber() const;
    void SetOpenNumber(int32_t openNumber);
    int32_t UICardIndex() const;

    // The step of the chest the saved open count has reached; null when none.
    Model::Configs::CardChestSequenceConfig* GetCurrentChest(
        const Model::Configs::CardChestConfig& chest) const;
    // Every card chest with a current step, in table order.
    std::vector<Model::Configs::CardChestConfig*> GetAvailableCardChestsToBuy() const;
    Model::Configs::CardChestSequenceConfig* GetNextCardChestToBuy(int32_t stars) const;
    Model::Configs::CurrencyPrice GetPrice(const Model::Configs::CardChestConfig& chest) const;
    void OpenCardChest(const std::string& cardChestKey);
    // The next card chest gives that troop.
    virtual void OverrideNextTroop(const Model::Configs::TroopsConfig& troops);
    void SetCurrentCardIndex(int32_t index);

private:
    TroopsProbability CreateOverriddenTroopsProbability(
        const Model::Configs::TroopsDropSetNestedConfig& entry) const;
    bool HasOverride() const;

    SaveData::Boxes::CardChestManagerSaveData* saveData_ = nullptr;
    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<LuckyChestService> luckyChests_;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<BoxesRewardController> boxes_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    ProcessorFactory processorFactory_;
    std::optional<TroopChestAnalyzer> overrideAnalyzer_;
    std::shared_ptr<EventManyCriteriaProcessor<CriteriaLuckyChestUnit>> criteriaProcessor_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CardChestService, "Meta.Managers.CardChestService")
