#pragma once
#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_LOBBY_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                   \
    REF(OfferLobbyHeroConfig, Offer1, OfferLobbyHeroTable)           \
    REF(OfferLobbyHeroConfig, Offer2, OfferLobbyHeroTable)           \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable) \
    REF(ResourceBundleTemplateConfig, TemplateIcon, ResourceBundleTemplateTable)

// A pair of hero offers on the lobby.
class PlacementOfferLobbyHeroConfig : public IConfig, public IPlacementOffer, public IPlacementLobby {
    EMBER_CONFIG_ROW(PlacementOfferLobbyHeroConfig, "placementOfferLobbyHero",
                     EMBER_PLACEMENT_OFFER_LOBBY_HERO_MEMBERS)

    bool IsAvailableForActivation(IPlacementOffer::Locator& serviceLocator) const override;
    bool IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }

    std::string AnalyticsKey() const override { return "hero_" + Key(); }
    std::string AnalyticsType() const override;
    std::string AnalyticsInappId() const override;
    ResourceBundleSpriteConfig* GetLobbyIcon() const override { return IconRef(); }
    // The widget shows the sprite only.
    ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return nullptr; }
    void ClickAction(IPlacementLobby::Locator& serviceLocator) const override;
    int64_t GetRemainingTime(IPlacementLobby::Locator&) const override { return -1; }
    bool IsShowReminder(IPlacementLobby::Locator&) const override { return false; }
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::PlacementOfferLobbyHeroConfig, "Model.Configs.PlacementOfferLobbyHeroConfig")
