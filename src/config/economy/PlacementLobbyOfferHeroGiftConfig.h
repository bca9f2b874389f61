#pragma once
#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_LOBBY_OFFER_HERO_GIFT_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key, "key")                                               \
    REF(OfferLobbyHeroConfig, Offer, OfferLobbyHeroTable)                        \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)             \
    REF(ResourceBundleTemplateConfig, TemplateIcon, ResourceBundleTemplateTable) \
    REF(LocalizationConfig, Title, LocalizationTable)                            \
    REF(LocalizationConfig, Hint, LocalizationTable)

// A hero gift offer on the lobby, with a countdown to its expiry.
class PlacementLobbyOfferHeroGiftConfig : public IConfig, public IPlacementOffer, public IPlacementLobby {
    EMBER_CONFIG_ROW(PlacementLobbyOfferHeroGiftConfig, "placementLobbyOfferHeroGift",
                     EMBER_PLACEMENT_LOBBY_OFFER_HERO_GIFT_MEMBERS)

    bool IsAvailableForActivation(IPlacementOffer::Locator& serviceLocator) const override;
    bool IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }

    std::string AnalyticsKey() const override { return "heroGift_" + Key(); }
    std::string AnalyticsType() const override;
    std::string AnalyticsInappId() const override { return Offer().value_or(""); }
    ResourceBundleSpriteConfig* GetLobbyIcon() const override { return IconRef(); }
    ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return TemplateIconRef(); }
    void ClickAction(IPlacementLobby::Locator& serviceLocator) const override;
    // The saved expiry of the offer.
    int64_t GetRemainingTime(IPlacementLobby::Locator& serviceLocator) const override;
    // The offer is open and has a real condition that is met.
    bool IsShowReminder(IPlacementLobby::Locator& serviceLocator) const override;
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::PlacementLobbyOfferHeroGiftConfig,
                "Model.Configs.PlacementLobbyOfferHeroGiftConfig")
