/*
 * Declares the row for a premium campaign offer on the lobby, with its icon, benefit and discount
 * amounts and the two lengths that time its widget. One class answers several placement interfaces
 * from the same members. Availability is computed in the source file from the offer registry, the
 * campaign service and IsTimeResult, while the inline answers come straight from the row or are
 * fixed.
 */
#pragma once
#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// The two widget lengths are 32-bit seconds, but they widen to int64_t when passed to
// IsTimeResult, so adding them there cannot overflow.
#define EMBER_PLACEMENT_OFFER_PREMIUM_CAMPAIGN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                         \
    REF(OfferPremiumCampaignConfig, OfferId, OfferPremiumCampaignTable)    \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)       \
    FIELD(int32_t, BenefitAmount)                                          \
    FIELD(int32_t, DiscountAmount)                                         \
    FIELD(int32_t, WidgetShowDurationInSeconds)                            \
    FIELD(int32_t, WidgetShowCooldownInSeconds)

// The premium campaign offer on the lobby, shown in repeating windows from its registration.
class PlacementOfferPremiumCampaignConfig : public IConfig,
                                            public IPlacementOffer,
                                            public IPlacementLobby,
                                            public IPlacementDiscount,
                                            public IPlacementLobbyCooldown {
    EMBER_CONFIG_ROW(PlacementOfferPremiumCampaignConfig, "placementOfferPremiumCampaign",
                     EMBER_PLACEMENT_OFFER_PREMIUM_CAMPAIGN_MEMBERS)

    bool IsAvailableForActivation(IPlacementOffer::Locator& serviceLocator) const override;
    // Open, every campaign reward waiting, and now inside a show window.
    bool IsAvailableForWidget(IPlacementOffer::Locator& serviceLocator, int64_t now) const override;
    // The source file also lists this accessor as the child "Config" of the declaration, so a
    // rename here must be carried over there.
    const IConfig* Config() const override { return this; }

    // A row with Key "s1" reports "campaign_premium_s1".
    std::string AnalyticsKey() const override { return "campaign_premium_" + Key(); }
    std::string AnalyticsType() const override;
    // The linked offer's id itself, or an empty text when the row names no offer.
    std::string AnalyticsInappId() const override { return OfferId().value_or(""); }
    ResourceBundleSpriteConfig* GetLobbyIcon() const override { return IconRef(); }
    // The member list has no template reference, so callers must expect null here and use the
    // sprite from GetLobbyIcon().
    ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return nullptr; }
    void ClickAction(IPlacementLobby::Locator& serviceLocator) const override;
    int64_t GetRemainingTime(IPlacementLobby::Locator&) const override { return -1; }
    bool IsShowReminder(IPlacementLobby::Locator&) const override { return false; }

    // Both getters pass on the fields that IsAvailableForWidget uses, so a reader of the interface
    // sees the same schedule as the window check.
    int64_t WidgetShowCooldown() const override { return WidgetShowCooldownInSeconds(); }
    int64_t WidgetShowDuration() const override { return WidgetShowDurationInSeconds(); }

    // From start on: shown for duration, hidden for cooldown, repeated; never before start,
    // never when the two add up to nothing.
    static bool IsTimeResult(int64_t start, int64_t now, int64_t duration, int64_t cooldown);
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::PlacementOfferPremiumCampaignConfig,
                "Model.Configs.PlacementOfferPremiumCampaignConfig")
