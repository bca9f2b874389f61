#pragma once
#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_LOBBY_SELECTABLE_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                              \
    REF(OfferSelectableHeroConfig, Offer1, OfferSelectableHeroTable)            \
    REF(OfferSelectableHeroConfig, Offer2, OfferSelectableHeroTable)            \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)            \
    REF(ResourceBundleTemplateConfig, TemplateIcon, ResourceBundleTemplateTable)

// A pair of selectable hero offers on the lobby; the widget needs both.
class PlacementOfferLobbySelectableHeroConfig : public IConfig,
                                                public IPlacementOffer,
                                                public IPlacementLobby {
    EMBER_CONFIG_ROW(PlacementOfferLobbySelectableHeroConfig, "placementOfferLobbySelectableHero",
                     EMBER_PLACEMENT_OFFER_LOBBY_SELECTABLE_HERO_MEMBERS)

    bool IsAvailableForActivation(IPlacementOffer::Locator& serviceLocator) const override;
    bool IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }

    std::string AnalyticsKey() const override { return "hero_selectable_" + Key(); }
    std::string AnalyticsType() const override;
    std::string AnalyticsInappId() const override;
    // The widget shows the template only.
    ResourceBundleSpriteConfig* GetLobbyIcon() const override { return nullptr; }
    ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return TemplateIconRef(); }
    void ClickAction(IPlacementLobby::Locator& serviceLocator) const override;
    int64_t GetRemainingTime(IPlacementLobby::Locator&) const override { return -1; }
    bool IsShowReminder(IPlacementLobby::Locator&) const override { return false; }
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::PlacementOfferLobbySelectableHeroConfig,
                "Model.Configs.PlacementOfferLobbySelectableHeroConfig")
