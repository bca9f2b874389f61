#pragma once

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::BusEvents {
class EventCurrencyChanged;
}

namespace Meta::Managers {

class CampaignChestManager;
class ICommandTimeManager;
class IRewardManager;
class PlayerWalletTimeManager;
namespace SaveData {
struct PlayerWallet;
}

// The one place where the meta rules change currencies. The client's subclass overrides
// Initialize and Get, so change events and Has follow its Get.
class PlayerWalletManager : public IPlayerWalletManager, public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    bool Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) override;
    int32_t Get(const Model::Configs::CurrencyConfig& currency) override;

    void Add(const Model::Configs::CurrencyConfig& currency, int32_t count,
             const Economy::CurrencyChangeInfo* info) override;
    // A count of 0 changes nothing; a negative count adds its absolute value.
    bool Spend(const Model::Configs::CurrencyConfig& currency, int32_t count,
               const Economy::CurrencyChangeInfo* info) override;

    // Saved plus generated at timestamp, whatever a subclass's Get reports.
    int32_t GetReal(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const;

protected:
    // Tells the campaign chests of a change the subclass reports, with the real amount then.
    void NotifyCurrencyChanged(const BusEvents::EventCurrencyChanged& event, int64_t timestamp);

private:
    void Change(const Model::Configs::CurrencyConfig& currency, int32_t count, const Economy::CurrencyChangeInfo* info);
    void Cap(const Model::Configs::CurrencyConfig& currency, const Economy::CurrencyChangeInfo* info);

    SaveData::PlayerWallet* wallet_ = nullptr;
    std::shared_ptr<PlayerWalletTimeManager> timeManager_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<CampaignChestManager> campaignChests_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PlayerWalletManager, "Meta.Managers.PlayerWalletManager")
