#pragma once
// The player's subscriptions "vip" and "daruv" and their trials: when each ends, the daily
// bonus the player claims, the automatic bonus and the daily actions of the daily reset, and
// the visited marks.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"
#include "services/economy/IVipService.h"

namespace Model::Configs {
class IConfigManager;
class RewardCurrencyConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CurrencyAlias;
class ICommandTimeManager;
class ICurrencyLimits;
class IPlayerWalletManager;
class IRewardManager;
namespace SaveData::Vip {
class VipServiceSaveData;
}

class VipService : public IVipService,
                   public INewDayManagerPeon,
                   public Core::ServiceLocation::IServiceLocation {
public:
    static constexpr std::string_view Vip = "vip";
    static constexpr std::string_view VipDemo = "vipDemo";
    static constexpr std::string_view Daruv = "daruv";
    static constexpr std::string_view DaruvDemo = "daruvDemo";

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The end itself no longer counts as running here.
    bool IsSubscription(int64_t timestamp) const;
    bool IsDaruvSubscription(int64_t timestamp) const;
    // 0 for a key never bought.
    int64_t GetEndTs(const std::string& key) const;

    void AddSubscriptionDuration(const std::string& subscriptionKey, int32_t seconds) override;
    // One program-wide token, so the client finds the trial's gems whichever object queued them.
    Core::PlacementTokenPtr DemoPlacement() override;
    // The token of this service's own daily bonus grants.
    const Core::PlacementTokenPtr& Placement() const { return placement_; }

    // Ignored, without an error, once the subscription ended or before the bonus is due.
    void TryGetBonus(const std::string& subscriptionKey);
    bool HasDailyBonus(int64_t timestamp) const;

    bool HasAutoBonus(int64_t timestamp) const;
    void ConsumeAutoBonus();

    bool IsDailyAction(int64_t timestamp) const;
    void PerformDailyActions();

    bool IsNewDay(int64_t timestamp) override;
    void ProcessNewDay(int64_t timestamp) override;

    void MarkSubscriptionVisited(const std::string& subscriptionKey);
    // The mark of "vip" or of "vipDemo".
    bool IsSubscriptionVisited() const;

private:
    // The daily steps cover the paid subscriptions only, in this order.
    static constexpr std::array<std::string_view, 2> DailyKeys{Vip, Daruv};

    // The daily bonus (active) or automatic bonus list of "vip" or "daruv"; null for any other key.
    const std::vector<Model::Configs::RewardCurrencyConfig*>* RewardsOf(std::string_view key,
                                                                        bool active) const;
    bool IsAutoBonusDue(std::string_view key, int64_t timestamp) const;

    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    SaveData::Vip::VipServiceSaveData* saveData_ = nullptr;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<ICurrencyLimits> currencyLimits_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::VipService, "Meta.Managers.VipService")
