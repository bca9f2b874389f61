/*
 * Computes the wallet amount the player sees. Get takes the real amount at the clock's current
 * time and subtracts what Pending finds in the delayed reward list; NotifyCurrencyChanged
 * announces that same figure, first to the base wallet and then on the service bus. Initialize
 * must come first, as the clock is used without a check.
 */
#include "client/ui/shop/services/PlayerWalletManagerClient.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "services/economy/IRewardManager.h"

namespace Client::Shop {

PlayerWalletManagerClient::PlayerWalletManagerClient() = default;
PlayerWalletManagerClient::~PlayerWalletManagerClient() = default;

void PlayerWalletManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    PlayerWalletManager::Initialize(serviceLocator);
    // A reward manager that keeps no delayed list gives null here, and Pending then reports 0.
    rewardManager_ =
        std::dynamic_pointer_cast<IDelayedRewardList>(serviceLocator.GetInstance<Meta::Managers::IRewardManager>());
    timeManager_ = serviceLocator.GetInstance<Meta::Managers::PlayerWalletTimeManager>();
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    if (clock_ == nullptr) throw Ember::InvalidOperationException("The service locator holds no CloudTimeManager");
}

int64_t PlayerWalletManagerClient::Now() const { return clock_->Timestamp(); }

// Sums the delayed currency rewards with this key and skips other reward types. The sum is 64-bit
// and clamped, so many large rewards cannot wrap around.
int32_t PlayerWalletManagerClient::Pending(const Model::Configs::CurrencyConfig& currency) const {
    if (rewardManager_ == nullptr) return 0;
    int64_t pending = 0;
    for (const auto& reward : rewardManager_->DelayedRewards()) {
        const auto* entry = dynamic_cast<const Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency*>(
            reward.get());
        if (entry != nullptr && entry->CurrencyKey == currency.Key()) pending += entry->ChangeCount;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(pending, INT32_MIN, INT32_MAX));
}

int32_t PlayerWalletManagerClient::Get(const Model::Configs::CurrencyConfig& currency) {
    // With 500 real and delayed rewards of 30 and 20, the result is 450.
    const int64_t shown = static_cast<int64_t>(GetReal(currency, Now())) - Pending(currency);
    return static_cast<int32_t>(std::clamp<int64_t>(shown, INT32_MIN, INT32_MAX));
}

void PlayerWalletManagerClient::NotifyCurrencyChanged(
    const Model::Configs::CurrencyConfig& currency, int32_t count,
    const std::optional<Meta::Economy::CurrencyChangeInfo>& changeInfo) {
    // Read at call time: a reward still in the delayed list is not yet part of this total,
    // whatever count says.
    const int32_t total = Get(currency);
    Meta::BusEvents::EventCurrencyChanged event(&currency, count, total, changeInfo, false);
    PlayerWalletManager::NotifyCurrencyChanged(event, Now());
    ServiceBus::Instance().Publish(event);
}

}  // namespace Client::Shop
