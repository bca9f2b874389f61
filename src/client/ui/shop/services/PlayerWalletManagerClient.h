#pragma once
// The client's wallet: every amount is the real one minus what is still flying to the
// currency display, so purchases and price buttons test what the player sees.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/IClientRewardDisplay.h"
#include "meta/economy/PlayerWalletManager.h"

namespace Client {
class CloudTimeManager;
}

namespace Meta::Managers {
class PlayerWalletTimeManager;
}

namespace Client::Shop {

class PlayerWalletManagerClient final : public Meta::Managers::PlayerWalletManager, public ICurrencyDisplayNotify {
public:
    PlayerWalletManagerClient();
    ~PlayerWalletManagerClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // GetReal at the server clock's Timestamp, minus the pending pieces of the currency.
    int32_t Get(const Model::Configs::CurrencyConfig& currency) override;

    // Publishes EventCurrencyChanged with the new shown total; not for analytics.
    void NotifyCurrencyChanged(const Model::Configs::CurrencyConfig& currency, int32_t count,
                               const std::optional<Meta::Economy::CurrencyChangeInfo>& changeInfo) override;

private:
    int32_t Pending(const Model::Configs::CurrencyConfig& currency) const;
    int64_t Now() const;

    std::shared_ptr<IDelayedRewardList> rewardManager_;
    std::shared_ptr<Meta::Managers::PlayerWalletTimeManager> timeManager_;
    std::shared_ptr<CloudTimeManager> clock_;
};

}  // namespace Client::Shop

EMBER_TYPE_NAME(Client::Shop::PlayerWalletManagerClient, "Client.Shop.PlayerWalletManagerClient")
