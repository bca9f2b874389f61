#pragma once
// What the offer registry tells the client.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"

namespace Meta::Managers {
class IShopOffer;
class BankOfferSelectableHero;
}  // namespace Meta::Managers

namespace Meta::BusEvents {

struct EventOfferAdd {
    std::shared_ptr<Managers::IShopOffer> BankOffer;
};

// Also published for a key that was not registered.
struct EventOfferRemove {
    std::string BankOfferKey;
};

struct EventOffersChanged {};

struct EventOfferLobbyHeroSelectionHeroSelected {
    std::shared_ptr<Managers::BankOfferSelectableHero> BankOfferSelectableHero;
    int32_t Index = 0;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventOfferAdd, "Meta.BusEvents.EventOfferAdd")
EMBER_TYPE_NAME(Meta::BusEvents::EventOfferRemove, "Meta.BusEvents.EventOfferRemove")
EMBER_TYPE_NAME(Meta::BusEvents::EventOffersChanged, "Meta.BusEvents.EventOffersChanged")
EMBER_TYPE_NAME(Meta::BusEvents::EventOfferLobbyHeroSelectionHeroSelected,
                "Meta.BusEvents.EventOfferLobbyHeroSelectionHeroSelected")
