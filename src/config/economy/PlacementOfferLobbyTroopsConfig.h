/*
 * Declares the config row that puts linked troop offers on the lobby as one placement. The member
 * list macro feeds EMBER_CONFIG_ROW, which is why accessors used below, such as Key() and
 * IconRef(), have no written declaration. Availability, the remaining analytics texts and the
 * click are worked out in the source file, while the icon, template and fixed answers are given
 * inline.
 */
#pragma once
#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// A REF entry gives the target row type, the member name and the table; the class reads the linked
// row through the name plus Ref, as in IconRef().
#define EMBER_PLACEMENT_OFFER_LOBBY_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                     \
    REF(OfferLobbyTroopsConfig, Offer1, OfferLobbyTroopsTable)         \
    REF(OfferLobbyTroopsConfig, Offer2, OfferLobbyTroopsTable)         \
    REF(OfferLobbyTroopsConfig, Offer3, OfferLobbyTroopsTable)         \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)   \
    REF(ResourceBundleTemplateConfig, TemplateIcon, ResourceBundleTemplateTable)

// Up to three troop offers on the lobby.
class PlacementOfferLobbyTroopsConfig : public IConfig, public IPlacementOffer, public IPlacementLobby {
    EMBER_CONFIG_ROW(PlacementOfferLobbyTroopsConfig, "placementOfferLobbyTroops",
                     EMBER_PLACEMENT_OFFER_LOBBY_TROOPS_MEMBERS)

    bool IsAvailableForActivation(IPlacementOffer::Locator& serviceLocator) const override;
    bool IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }

    // A row with Key "a1" reports "troops_a1".
    std::string AnalyticsKey() const override { return "troops_" + Key(); }
    std::string AnalyticsType() const override;
    std::string AnalyticsInappId() const override;
    ResourceBundleSpriteConfig* GetLobbyIcon() const override { return IconRef(); }
    ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return TemplateIconRef(); }
    void ClickAction(IPlacementLobby::Locator& serviceLocator) const override;
    // Fixed at -1 whatever the offers' state, so no countdown can be derived from this row.
    int64_t GetRemainingTime(IPlacementLobby::Locator&) const override { return -1; }
    bool IsShowReminder(IPlacementLobby::Locator&) const override { return false; }
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::PlacementOfferLobbyTroopsConfig,
                "Model.Configs.PlacementOfferLobbyTroopsConfig")
