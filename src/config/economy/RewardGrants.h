#pragma once
// The grant steps the four reward rows share. Each grant is planned first (target rows,
// services, texts) and only then carried out, so a fault leaves nothing filed or granted.

#include <cstdint>
#include <memory>
#include <utility>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/RewardTrack.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/economy/IGachaManager.h"
#include "services/economy/IRewardManager.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Model::Configs::Detail {

template <class Row>
IConfigManager& ManagerOf(const Row& row) {
    IConfigManager* manager = row.ConfigManager();
    if (manager == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("Reward config [ {0} ] is not attached to a config manager", row.Key()));
    }
    return *manager;
}

struct CurrencyPlan {
    const CurrencyConfig* Currency;
    int32_t Amount;
    Meta::Economy::CurrencyChangeInfo Info;
    std::shared_ptr<Meta::Managers::IRewardManager> Rewards;
    std::shared_ptr<Meta::Core::Bus::IBusPublisher> Bus;

    // Adds the currency under a fresh token and publishes the event made with that token.
    template <class MakeEvent>
    void Apply(MakeEvent makeEvent) const {
        auto token = std::make_shared<const Meta::Core::PlacementToken>();
        Rewards->AddCurrencyDelayed(*Currency, Amount, token, Info);
        Bus->Publish(makeEvent(token));
    }
};

inline CurrencyPlan PlanCurrency(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                 const CurrencyConfig& currency, int32_t amount, const RewardTrack& track) {
    CurrencyPlan plan{&currency,
                      amount,
                      {},
                      RequireService<Meta::Managers::IRewardManager>(locator),
                      RequireService<Meta::Core::Bus::IBusPublisher>(locator)};
    plan.Info.Category = track.CurrencyCategory;
    plan.Info.ItemId = track.ItemId;
    return plan;
}

struct UnitPlan {
    const void* Owner;
    RewardTrack Track;
    std::shared_ptr<Meta::Managers::IAnalyticsManager> Analytics;
    std::shared_ptr<Meta::Managers::IGachaManager> Gacha;

    // Files the payload fields for the owner, then grants.
    template <class Grant>
    void Apply(Grant grant) const {
        Track.FilePayload(*Analytics, Owner);
        grant(*Gacha, Track);
    }
};

inline UnitPlan PlanUnits(Meta::Core::ServiceLocation::IServiceLocator& locator, const void* owner,
                          RewardTrack track) {
    return UnitPlan{owner, std::move(track), RequireService<Meta::Managers::IAnalyticsManager>(locator),
                    RequireService<Meta::Managers::IGachaManager>(locator)};
}

}  // namespace Model::Configs::Detail
