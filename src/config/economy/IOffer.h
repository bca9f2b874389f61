#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "records/economy/OfferData.h"

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}
namespace Meta::Managers {
class IShopOffer;
}

namespace Model::Configs {

class ActionOfferConfig;
class CounterConfig;
class CriteriaConfig;
class CurrencyConfig;
class SkuConfig;

// Carried by the rows merged into OfferTable and BankOfferTable. The getters are the rows'
// own generated members (the shared members, OfferMembers.h), which override these.
class IOffer {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IOffer() = default;

    virtual const std::string& Key() const = 0;
    virtual SkuConfig* SkuIdRef() const = 0;
    virtual CurrencyConfig* PriceCurrencyIdRef() const = 0;
    virtual int32_t PriceCurrencyAmount() const = 0;
    virtual CriteriaConfig* CriteriaIdRef() const = 0;
    // The embedded action, or none.
    virtual const std::unique_ptr<ActionOfferConfig>& OnCriteria() const = 0;
    // A new shop offer of this row's kind around saveData; registers nothing.
    virtual std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(
        Locator& serviceLocator, std::shared_ptr<Meta::Managers::SaveData::OfferData> saveData) const = 0;
    // Grants one purchase's contents; the price was settled before.
    virtual void TakeReward(Locator& serviceLocator) const = 0;
    virtual CounterConfig* PurchaseCounterIdRef() const = 0;
    virtual const std::optional<std::string>& AnalyticsCategory() const = 0;
    virtual bool IsPromoFlag() const = 0;

protected:
    IOffer() = default;
    IOffer(const IOffer&) = default;
    IOffer& operator=(const IOffer&) = default;
};

// Every offer row's payout checks, apart from IOffer so that its slots stay as they are:
// throws what TakeReward would throw for the row's data, before anything is tagged, granted
// or published. TakeReward runs it first; the purchase path runs it before taking the price.
class IOfferPayoutCheck {
public:
    virtual ~IOfferPayoutCheck() = default;

    virtual void CheckReward(IOffer::Locator& serviceLocator) const = 0;

protected:
    IOfferPayoutCheck() = default;
    IOfferPayoutCheck(const IOfferPayoutCheck&) = default;
    IOfferPayoutCheck& operator=(const IOfferPayoutCheck&) = default;
};

}  // namespace Model::Configs
