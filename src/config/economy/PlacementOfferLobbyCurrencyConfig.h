#pragma once
#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_LOBBY_CURRENCY_MEMBERS(FIELD, REF, IDLIST)         \
    FIELD(std::string, Key, "key")                                               \
    REF(OfferLobbyCurrencyConfig, Offer1, OfferLobbyCurrencyTable)               \
    REF(OfferLobbyCurrencyConfig, Offer2, OfferLobbyCurrencyTable)               \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)             \
    REF(ResourceBundleTemplateConfig, TemplateIcon, ResourceBundleTemplateTable) \
    REF(ResourceBundleSpriteConfig, WindowArt, ResourceBundleSpriteTable)        \
    REF(LocalizationConfig, WindowCaption, LocalizationTable)

// A pair of currency offers on the lobby.
class PlacementOfferLobbyCurrencyConfig : public IConfig, public IPlacementOffer, public IPlacementLobby {
    EMBER_CONFIG_ROW(PlacementOfferLobbyCurrencyConfig, "placementOfferLobbyCurrency",
                     EMBER_PLACEMENT_OFFER_LOBBY_CURRENCY_MEMBERS)

    bool IsAvailableForActivation(IPlacementOffer::Locator& serviceLocator) const override;
    bool IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }

    std::string AnalyticsKey() const override { return "currency_" + Key(); }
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

EMBER_TYPE_NAME(Model::Configs::PlacementOfferLobbyCurrencyConfig,
                "Model.Configs.PlacementOfferLobbyCurrencyConfig")
