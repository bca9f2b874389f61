#pragma once
// The steps the offer payouts share. A payout is planned in full first (target rows, role
// currencies, services, acquire source) and only then carried out, so a fault leaves nothing
// tagged, granted or published.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/economy/IOffer.h"
#include "config/economy/RewardTrack.h"
#include "records/progression/TroopsAcquireSource.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/economy/IGachaManager.h"
#include "services/economy/IRewardManager.h"

namespace Model::Configs {
class AliasConfig;
}

namespace Model::Configs::Detail {

// An offer's payout target that names nothing, or a count it cannot open.
[[noreturn]] void ThrowOfferNoValid(const std::string& key, std::string_view member);

template <class T>
const T& RequireOfferTarget(const IOffer& offer, const T* row, std::string_view member) {
    if (row == nullptr) ThrowOfferNoValid(offer.Key(), member);
    return *row;
}

// The alias row, through the config manager the locator serves.
const AliasConfig& OfferAlias(IOffer::Locator& serviceLocator);

class OfferPayoutPlan {
public:
    using Grant = std::function<void(Meta::Managers::IGachaManager&)>;

    explicit OfferPayoutPlan(const IOffer& offer) : offer_(offer) {}

    // Tags owner with analytics property source = value before anything is granted.
    OfferPayoutPlan& Tag(IOffer::Locator& serviceLocator, const void* owner, std::string value = "bank");
    // The change-info category of the currency grants.
    OfferPayoutPlan& Category(std::string category);
    // One delayed currency grant, in call order, all under one placement token.
    OfferPayoutPlan& Currency(IOffer::Locator& serviceLocator, const CurrencyConfig& currency, int32_t amount);
    // The unit or chest grant, after the currencies and their event.
    OfferPayoutPlan& Units(IOffer::Locator& serviceLocator, Grant grant);

    void Apply() const;

private:
    const IOffer& offer_;
    const void* tagOwner_ = nullptr;
    std::string tagValue_;
    std::string category_ = "bank";
    std::vector<std::pair<const CurrencyConfig*, int32_t>> currencies_;
    Grant grant_;
    std::shared_ptr<Meta::Managers::IAnalyticsManager> analytics_;
    std::shared_ptr<Meta::Managers::IRewardManager> rewards_;
    std::shared_ptr<Meta::Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<Meta::Managers::IGachaManager> gacha_;
};

}  // namespace Model::Configs::Detail
