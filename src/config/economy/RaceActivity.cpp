/*
 * Maps a purchase's price to an acquire source, with the currency taking precedence over the store
 * product.
 */
#include "config/economy/RaceActivity.h"

#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/RewardTrack.h"

namespace Model::Configs {

Meta::Progression::TroopsAcquireSource RaceActivity::FromPrice(
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator, const CurrencyConfig* currency,
    const SkuConfig* sku) {
    using Source = Meta::Progression::TroopsAcquireSource;
    // A currency decides alone: one that matches neither alias row returns Unknown even when sku
    // is set.
    if (currency != nullptr) {
        const AliasConfig* alias = Detail::RequireService<IConfigManager>(serviceLocator)->Alias();
        // Tested first, so if both alias ids named one row the answer would be ShopArena.
        if (alias != nullptr && currency == alias->HuntMedalCurrencyIdRef()) return Source::ShopArena;
        if (alias != nullptr && currency == alias->HardCurrencyIdRef()) return Source::Shop;
        return Source::Unknown;
    }
    return sku != nullptr ? Source::AnyRealOffer : Source::Unknown;
}

}  // namespace Model::Configs
