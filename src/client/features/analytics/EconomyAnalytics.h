#pragma once
// The economy reports: chests, wallet changes, roulette spins, scheduled offers,
// passive income and the course of a shop transaction.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/AnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Meta::BusEvents {
class EventCurrencyChanged;
struct EventOfferScheduled;
class EventGloryRoadLevelChanged;
}  // namespace Meta::BusEvents

namespace Meta::BusEvents::BattlePass {
class EventBattlePassLevelChanged;
}

namespace Meta::Managers {
class EventGachaDrop;
class EventRouletteSpinCall;
class EventPassiveReward;
class EventNewCampaignChest;
class IShopOffer;
}  // namespace Meta::Managers

namespace Client {
class EventTransactionStarted;
class EventTransactionFailed;
class EventTransactionEnded;
namespace Shop {
class ITransaction;
}
}  // namespace Client

namespace Client::Analytics {

// The running roulette as the economy reports read it; registered by the composition root.
class IAnalyticsRoulette : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IAnalyticsRoulette() override;
    // The current roulette row's key, none without a roulette.
    virtual std::optional<std::string> CurrentRouletteKey() const = 0;
    // The caption key of the reward of the roll at position of the current roll list.
    virtual std::string RewardCaptionAt(int32_t position) const = 0;
};

class EconomyAnalytics final {
public:
    EconomyAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~EconomyAnalytics();
    EconomyAnalytics(const EconomyAnalytics&) = delete;
    EconomyAnalytics& operator=(const EconomyAnalytics&) = delete;

    void SubscribeChestAction();
    void SubscribeBattlePassChests();
    void SubscribeCurrency();
    void SubscribeRoulette();
    void SubscribeTransactionEnded();
    void SubscribeTransactionFailed();
    void SubscribeTransactionStarted();
    void SubscribePassiveReward();
    void SubscribeOfferScheduled();

    void OnNewCampaignChest(const Meta::Managers::EventNewCampaignChest& event);
    void OnGachaDrop(const Meta::Managers::EventGachaDrop& event);
    void OnGloryRoadLevelChanged(const Meta::BusEvents::EventGloryRoadLevelChanged& event);
    void OnBattlePassLevelChanged(const Meta::BusEvents::BattlePass::EventBattlePassLevelChanged& event);
    void OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event);
    void OnRouletteSpinCall(const Meta::Managers::EventRouletteSpinCall& event);
    void OnOfferScheduled(const Meta::BusEvents::EventOfferScheduled& event);
    void OnPassiveRewardClaimed(const Meta::Managers::EventPassiveReward& event);
    void OnTransactionStarted(const EventTransactionStarted& event);
    void OnTransactionFailed(const EventTransactionFailed& event);
    void OnTransactionEnded(const EventTransactionEnded& event);

    void ReportChestAction(const void* owner, const std::string& action, const std::string& chestId,
                           std::optional<std::string> rewardId, const std::string& source);

private:
    void TryReportNewBattlePassChest(int32_t level, bool isPremium);
    std::shared_ptr<Meta::Managers::IShopOffer> StoredOffer(const Shop::ITransaction& transaction) const;

    AnalyticsManager& manager_;
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    uint32_t subscribed_ = 0;
};

}  // namespace Client::Analytics

EMBER_TYPE_NAME(Client::Analytics::IAnalyticsRoulette, "Client.Analytics.IAnalyticsRoulette")
