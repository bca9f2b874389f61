#pragma once
// Idle income: a chest that fills with soft and hard currency by the hour, at the rate of the
// current campaign level's row, and holds at most a number of hours of it (more while VIP runs).

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
class IConfigManager;
class IdleChestConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CriteriaCollectFromIdleChest;
class CurrencyAlias;
class EventPassiveReward;
class ICommandTimeManager;
class IRewardManager;
class PlayerManager;
class VipService;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;
namespace SaveData {
class PassiveRewardManagerSaveData;
}

// Members are virtual so that tests can stand in for it; a stand-in that does not read the
// state overrides Initialize and InitializeSystem with nothing.
class PassiveRewardManager : public Core::ServiceLocation::IServiceLocation,
                             public Core::ServiceLocation::IServiceLocationInitialize {
public:
    static constexpr int32_t SecondsPerHour = 3600;

    // Resolves its collaborators, then picks the row of the current campaign level.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // A new player's chest starts empty at the command time.
    void InitializeSystem() override;

    // Fails with GameDesignException on an empty idle chest table.
    const Model::Configs::IdleChestConfig& GetIdleChestConfigForLevel(int32_t level) const;
    // Picks the income row of the current campaign level.
    virtual void LoadCurrentConfig();
    void OnLevelChanged() { LoadCurrentConfig(); }
    const Model::Configs::IdleChestConfig* CurrentConfig() const { return currentConfig_; }

    int32_t GetHoursLimit(int64_t timestamp) const;
    int32_t GetIncomePerHour(const Model::Configs::CurrencyConfig& currency,
                             const Model::Configs::IdleChestConfig* row) const;
    int32_t GetIncomePerHour(const Model::Configs::CurrencyConfig& currency, int32_t level) const;
    // A last claim in the future counts as no time passed.
    int64_t GetSecondsPassedFromLastClaim(int64_t timestamp) const;

    int32_t GetAmount(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;
    int32_t GetCurrentCurrencyMax(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;
    float GetPercentsFill(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;
    bool IsFull(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;
    bool IsSomeFull(int64_t timestamp) const;

    // Empties the chest into the wallet; with nothing in it, changes nothing.
    void ClaimReward();

    // The token of the idle chest's grants.
    const Core::PlacementTokenPtr& Placement() const { return placement_; }

private:
    int32_t CurrentIncomePerHour(const Model::Configs::CurrencyConfig& currency) const;

    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<PlayerManager> playerManager_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<VipService> vipService_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    SaveData::PassiveRewardManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<EventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>>
        criteriaProcessor_;
    const Model::Configs::IdleChestConfig* currentConfig_ = nullptr;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PassiveRewardManager, "Meta.Managers.PassiveRewardManager")
