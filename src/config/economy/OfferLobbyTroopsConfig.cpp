/*
 * Pays a bundle of troop chests, once or doubled. Plan checks each entry and collects them for a
 * single AddChestTroops call, which Apply makes after tagging the row. The check and the plain
 * payout plan with multiplier 1, the double payout with 2, so the three share the same data
 * checks.
 */
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/LocalizationConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/TroopChestConfig.h"

#include <vector>

#include "base/Exceptions.h"
#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"

namespace Model::Configs {

namespace {

// The opening's own data error, raised here before the tag so that nothing is left half done.
Detail::OfferPayoutPlan Plan(const OfferLobbyTroopsConfig& row, IOffer::Locator& locator, int32_t multiplier) {
    // Holds pointers into row.Entries, so the row and its vector must stay unchanged until the
    // plan has been applied.
    std::vector<const OfferLobbyTroopsEntryConfig*> entries;
    bool opens = false;
    for (const OfferLobbyTroopsEntryConfig& entry : row.Entries) {
        (void)Detail::RequireOfferTarget(row, entry.TroopChestIdRef(), "TroopChestId");
        // One entry with a positive amount is enough: amounts 0 and 3 pass, and the entry with 0
        // is still handed on. Amounts 0 and 0, or no entries at all, end in the exception below.
        opens = opens || entry.ChestAmount() > 0;
        entries.push_back(&entry);
    }
    if (!opens) throw Ember::GameDesignException("No rewards for AddChestTroops in offer " + row.Key());
    const auto source = RaceActivity::FromPrice(locator, row.PriceCurrencyIdRef(), row.SkuIdRef());
    Detail::OfferPayoutPlan plan(row);
    plan.Tag(locator, Meta::Managers::IAnalyticsManager::OwnerOf(row), "offer_lobby_troops")
        .Units(locator, [&row, entries = std::move(entries), multiplier, source](Meta::Managers::IGachaManager& gacha) {
            gacha.AddChestTroops(row, entries, multiplier, source);
        });
    return plan;
}

}  // namespace

// Entries is a public field outside the member list, so the declaration has to be given it
// separately.
EMBER_CONFIG_DECLARATION(OfferLobbyTroopsConfig, EMBER_OFFER_LOBBY_TROOPS_MEMBERS,
                         D::PublicField<&Self::Entries>("entries", "Entries"))

void OfferLobbyTroopsConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator, 1); }

void OfferLobbyTroopsConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator, 1).Apply(); }

// The multiplier is passed on to AddChestTroops; the entries' own amounts are not changed here.
void OfferLobbyTroopsConfig::TakeRewardDouble(Locator& serviceLocator) const {
    Plan(*this, serviceLocator, 2).Apply();
}

}  // namespace Model::Configs
