#pragma once
#include "records/progression/TroopsAcquireSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

class CurrencyConfig;
class SkuConfig;

// The acquire source a purchase reports to the races, told from its price.
class RaceActivity {
public:
    // ShopArena for the hunt-medal currency, Shop for the hard currency (the alias row's
    // rows, by identity), AnyRealOffer for a store product without a currency, else Unknown.
    static Meta::Progression::TroopsAcquireSource FromPrice(
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator, const CurrencyConfig* currency,
        const SkuConfig* sku);
};

}  // namespace Model::Configs
