/*
 * Maps each offer kind to its class and constructs it around the saved record and, for most kinds,
 * the config row. The offers built on BankOfferCore, like the lobby troops offer, keep the locator
 * and the row as bare pointers, so both must outlive the offer. The record is shared, so what an
 * offer writes to it is seen by its other holders.
 */
#include "meta/economy/ShopOfferFactory.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/economy/ShopOffers.h"

namespace Meta::Managers {

std::shared_ptr<IShopOffer> ShopOfferFactory::CreateOffer(ShopOfferKind kind,
                                                          Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                          std::shared_ptr<SaveData::OfferData> saveData,
                                                          const Model::Configs::IOffer* row) {
    auto& l = serviceLocator;
    auto d = std::move(saveData);
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // a kind added without a case here.
    switch (kind) {
        case ShopOfferKind::BankOfferChest: return std::make_shared<BankOfferChest>(l, d, row);
        case ShopOfferKind::BankOfferDaily: return std::make_shared<BankOfferDaily>(l, d, row);
        case ShopOfferKind::BankOfferCurrency: return std::make_shared<BankOfferCurrency>(l, d, row);
        case ShopOfferKind::BankOfferHero: return std::make_shared<BankOfferHero>(l, d, row);
        case ShopOfferKind::BankOfferHeroSkin: return std::make_shared<BankOfferHeroSkin>(l, d, row);
        case ShopOfferKind::BankOfferTroops: return std::make_shared<BankOfferTroops>(l, d, row);
        case ShopOfferKind::BankOfferLobbyCurrency: return std::make_shared<BankOfferLobbyCurrency>(l, d, row);
        case ShopOfferKind::BankOfferLobbyHero: return std::make_shared<BankOfferLobbyHero>(l, d, row);
        case ShopOfferKind::BankOfferLobbyTroops: return std::make_shared<BankOfferLobbyTroops>(l, d, row);
        case ShopOfferKind::BankBeginnerOffer: return std::make_shared<BankBeginnerOffer>(l, d, row);
        // Takes no row: the constructor finds its own in the selectable hero table by the record's
        // ConfigKey, so the row argument is ignored for this kind.
        case ShopOfferKind::BankOfferSelectableHero: return std::make_shared<BankOfferSelectableHero>(l, d);
        case ShopOfferKind::BankOfferBattlepassLevels: return std::make_shared<BankOfferBattlepassLevels>(l, d, row);
        // Finds its row by the record's ConfigKey too, in the premium battle pass table.
        case ShopOfferKind::BankOfferBattlepassPremium: return std::make_shared<BankOfferBattlepassPremium>(l, d);
        case ShopOfferKind::BankOfferPremiumCampaign: return std::make_shared<BankOfferPremiumCampaign>(l, d, row);
        case ShopOfferKind::BankOfferSubscription: return std::make_shared<BankOfferSubscription>(l, d, row);
        case ShopOfferKind::BankOfferDemoDaruv: return std::make_shared<BankOfferDemoDaruv>(l, d, row);
        case ShopOfferKind::BankOfferDemoVip: return std::make_shared<BankOfferDemoVip>(l, d, row);
    }
    // Reached when the value matches no case, for example a number cast to the enum; the message
    // carries that number.
    throw Ember::ArgumentOutOfRangeException("kind", Ember::Format("{0}", static_cast<int32_t>(kind)),
                                             "Unknown shop offer kind");
}

}  // namespace Meta::Managers
