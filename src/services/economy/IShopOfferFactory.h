#pragma once
// How an offer row creates the player's shop offer object without seeing the economy
// feature: the feature registers the factory under this interface, the row asks the locator.

#include <memory>

#include "base/TypeName.h"
#include "records/economy/OfferData.h"
#include "services/IServiceLocator.h"
#include "services/economy/IShopOffer.h"

// The offer rows live in the config layer above this one: named here only.
namespace Model::Configs {
class IOffer;
}

namespace Meta::Managers {

// The shop offer classes, one per offer table.
enum class ShopOfferKind {
    BankOfferChest,
    BankOfferDaily,
    BankOfferCurrency,
    BankOfferHero,
    BankOfferHeroSkin,
    BankOfferTroops,
    BankOfferLobbyCurrency,
    BankOfferLobbyHero,
    BankOfferLobbyTroops,
    BankBeginnerOffer,
    BankOfferSelectableHero,
    BankOfferBattlepassLevels,
    BankOfferBattlepassPremium,
    BankOfferPremiumCampaign,
    BankOfferSubscription,
    BankOfferDemoDaruv,
    BankOfferDemoVip,
};

class IShopOfferFactory : public virtual Core::ServiceLocation::IService {
public:
    // A new, unregistered shop offer of the kind's class around saveData; row is the offer
    // row for the kinds that keep it, else null (those look their row up by the record's key).
    virtual std::shared_ptr<IShopOffer> CreateOffer(ShopOfferKind kind,
                                                    Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                    std::shared_ptr<SaveData::OfferData> saveData,
                                                    const Model::Configs::IOffer* row) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IShopOfferFactory, "Meta.Managers.IShopOfferFactory")
