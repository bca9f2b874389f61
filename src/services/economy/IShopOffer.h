#pragma once
// One live shop offer of the player: an offer row bound to its saved record. The offer rows
// build them through IShopOfferFactory; the kinds come with the economy feature.

#include <memory>

#include "records/economy/OfferData.h"
#include "services/IServiceLocator.h"

// The offer rows live in the config layer above this one: named here only.
namespace Model::Configs {
class ActionOfferConfig;
class IOffer;
}  // namespace Model::Configs

namespace Meta::Managers {

class IOfferCriteria;
class IOfferFlagController;
class IOfferPrice;

using ShopOfferRecord = SaveData::OfferData;

class IShopOffer {
public:
    virtual ~IShopOffer() = default;

    virtual const Model::Configs::IOffer* OfferConfig() const = 0;
    // Made once from the row when the offer is built.
    virtual const IOfferPrice* Price() const = 0;
    virtual const IOfferCriteria* Criteria() const = 0;
    // The row's action on a met criterion, or none.
    virtual const Model::Configs::ActionOfferConfig* OnCriteria() const = 0;
    // The saved record; RegisteredAt is when the offer was registered.
    virtual const ShopOfferRecord& SaveData() const = 0;
    virtual bool IsOnCooldown() const = 0;
    virtual bool IsBought() const = 0;
    // Returns when the offer may be bought now; throws InvalidOperationException otherwise.
    virtual void CheckRestrictions() const = 0;
    // Grants the contents and records the purchase.
    virtual void Payout() = 0;
    // Starts following the criterion; run when the offer is registered.
    virtual void InitializeCriteria(Core::ServiceLocation::IServiceLocator& serviceLocator) = 0;
    virtual void TearDownCriteria() = 0;
    virtual const IOfferFlagController* GetFlagController() = 0;

protected:
    IShopOffer() = default;
    IShopOffer(const IShopOffer&) = default;
    IShopOffer& operator=(const IShopOffer&) = default;
};

// Apart from IShopOffer so that its slots stay as they are: throws what Payout would throw
// for the offer's own data and row before anything is granted; the payout runs it before it
// takes the price.
class IShopOfferPayoutCheck {
public:
    virtual ~IShopOfferPayoutCheck() = default;

    virtual void CheckPayout() const = 0;

protected:
    IShopOfferPayoutCheck() = default;
    IShopOfferPayoutCheck(const IShopOfferPayoutCheck&) = default;
    IShopOfferPayoutCheck& operator=(const IShopOfferPayoutCheck&) = default;
};

}  // namespace Meta::Managers
