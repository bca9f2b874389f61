#pragma once
// Campaign chests: the waiting chests of a kind are counted by a wallet currency; the first of
// them runs an opening timer, can be opened early for a price that shrinks with the time left
// or have its timer cut by an ad skip (a few a day), and each opening grants a reward chest.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"
#include "config/economy/CurrencyPrice.h"
#include "services/economy/ICampaignChestManager.h"

namespace Model::Configs {
class CampaignChestConfig;
class CampaignChestSequenceConfig;
class CurrencyConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CriteriaOpenChest;
class CurrencyAlias;
class EventCampaignChestOpen;
class GachaRewardManager;
class IAnalyticsManager;
class ICommandTimeManager;
class IPlayerWalletManager;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;
namespace SaveData::Boxes {
class CampaignChestsSaveData;
}

class CampaignChestManager : public Core::ServiceLocation::IServiceLocation,
                             public ICampaignChestManager,
                             public INewDayManagerPeon {
public:
    static constexpr int32_t HoursSkipByAds = 1;
    static constexpr int32_t ChestSpendAmountForOpen = 1;
    static constexpr int32_t MaxTimes = 3;
    static constexpr size_t ActiveChestInitialCapacity = 2;

    // The wallet and the granting reach back to this manager, so they are resolved on use.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    const Model::Configs::CampaignChestConfig* TroopsChest() const override;
    const Model::Configs::CampaignChestConfig* HeroChest() const override;
    int32_t AdsTimesLeft() const override;
    void SetAdsTimesLeft(int32_t value);
    int64_t AdsResetTime() const override;

    std::optional<int64_t> GetOpenBoxTime(const Model::Configs::CampaignChestConfig& chest) const override;
    bool IsAvailableForOpening(const Model::Configs::CampaignChestConfig& chest,
                               int64_t timestamp) const override;
    bool HasAvailableForOpening(int64_t timestamp) const override;
    int32_t GetAvailableForOpeningCount(int64_t timestamp) const override;
    int32_t GetNumOpenedBoxes(const Model::Configs::CampaignChestConfig& chest) const override;

    // The last row with OpenNumber <= openedCount in OpenNumber order (ties keep table order);
    // GameDesignException when there is none.
    const Model::Configs::CampaignChestSequenceConfig& GetCampaignChestConfigForNumber(
        const Model::Configs::CampaignChestConfig& chest, int32_t openedCount) const;
    const Model::Configs::CampaignChestSequenceConfig& GetCampaignChestConfig(
        const Model::Configs::CampaignChestConfig& chest) const;
    int32_t GetOpenPriceCount(const Model::Configs::CampaignChestSequenceConfig& row,
                              int64_t timestamp) const;
    Model::Configs::CurrencyPrice GetOpenPrice(const Model::Configs::CampaignChestConfig& chest,
                                               int64_t timestamp) const override;
    // The first chest kind in table order counted by this currency, or null.
    const Model::Configs::CampaignChestConfig* CurrencyToBox(
        const Model::Configs::CurrencyConfig& currency) const;

    // After every wallet change, with the real balance at the command time.
    virtual void OnCurrencyChanged(const Model::Configs::CurrencyConfig& currency, int32_t change,
                                   int32_t total);

    // Opens the waiting chest of that kind; with none waiting changes nothing.
    void OpenBox(const std::string& chestKey);
    // Announces each active chest whose timer has ended, once.
    void ActivateAvailableChests();
    void SkipTime(const Model::Configs::CampaignChestConfig& chest);
    // GameLogicMetaException when no ad skip is left today.
    void SkipTimeByAds(const std::string& chestKey);
    void RegenerateAds();

    bool IsNewDay(int64_t timestamp) override;
    void ProcessNewDay(int64_t timestamp) override;

private:
    const Model::Configs::CampaignChestConfig& ChestByKey(const std::string& chestKey) const;
    void AddActive(const Model::Configs::CampaignChestConfig* chest);

    SaveData::Boxes::CampaignChestsSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::optional<Core::ServiceLocation::LazyService<GachaRewardManager>> gacha_;
    std::optional<Core::ServiceLocation::LazyService<IAnalyticsManager>> analytics_;
    std::optional<Core::ServiceLocation::LazyService<IPlayerWalletManager>> wallet_;
    std::optional<
        Core::ServiceLocation::LazyService<EventCriteriaProcessor<CriteriaOpenChest, EventCampaignChestOpen>>>
        openChestCriteria_;
    // In memory only: the chest kinds whose timer was running when last looked at.
    std::vector<const Model::Configs::CampaignChestConfig*> activeChests_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CampaignChestManager, "Meta.Managers.CampaignChestManager")
