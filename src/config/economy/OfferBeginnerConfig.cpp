/*
 * Pays a beginner bundle whose contents depend on the player's current level. Plan reads that
 * level, picks the matching entry, resolves the currencies through the alias row and queues
 * currencies before units. CheckReward discards the plan and TakeReward applies it, each selecting
 * the entry afresh.
 */
#include "config/economy/OfferBeginnerConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/OfferRowTargets.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/OfferPayouts.h"
#include "services/army/IPlayerManager.h"

namespace Model::Configs {

namespace {

using Meta::Progression::TroopsAcquireSource;

Detail::OfferPayoutPlan Plan(const OfferBeginnerConfig& row, IOffer::Locator& locator) {
    const int32_t level = Detail::RequireService<Meta::Managers::IPlayerManager>(locator)->CurrentLevel();
    // Throws when no entry covers the level, so an offer without fitting contents fails here,
    // before any payout step exists.
    const OfferBeginnerEntryConfig& entry = row.GetEntryByCampaignLevel(level);
    const AliasConfig& alias = Detail::OfferAlias(locator);
    const CurrencyConfig& soft = Detail::RequireOfferTarget(row, alias.SoftCurrencyIdRef(), "SoftCurrencyId");
    const CurrencyConfig& hard = Detail::RequireOfferTarget(row, alias.HardCurrencyIdRef(), "HardCurrencyId");
    const CurrencyConfig& badges = Detail::RequireOfferTarget(row, alias.BadgeX2CurrencyIdRef(), "BadgeX2CurrencyId");
    // A unit part with nothing to grant may name nothing.
    const HeroConfig* hero = entry.HeroIdRef();
    const TroopsLevelConfig* troops = entry.TroopsLevelIdRef();
    // A positive amount needs its row. With HeroAmount 1 and no hero the plan is refused, while
    // with HeroAmount 0 the missing hero is accepted.
    if (entry.HeroAmount() > 0) (void)Detail::RequireOfferTarget(row, hero, "HeroId");
    if (entry.TroopsAmount() > 0) (void)Detail::RequireOfferTarget(row, troops, "TroopsLevelId");
    const int32_t heroes = entry.HeroAmount();
    const int32_t squads = entry.TroopsAmount();
    // The unit step copies the two pointers and the two counts, so it does not depend on the
    // locals of Plan when it runs from Apply.
    Detail::OfferPayoutPlan plan(row);
    plan.Tag(locator, Meta::Managers::IAnalyticsManager::OwnerOf(row))
        .Currency(locator, soft, entry.GoldAmount())
        .Currency(locator, hard, entry.GemAmount())
        .Currency(locator, badges, entry.BadgesX2Amount())
        .Units(locator, [hero, heroes, troops, squads](Meta::Managers::IGachaManager& gacha) {
            constexpr auto source = TroopsAcquireSource::AnyRealOffer;
            // The rows present choose the call, not the amounts. When both are null, the checks
            // above have already ruled out a positive amount, so doing nothing loses no reward.
            if (hero != nullptr && troops != nullptr) {
                gacha.AddUnits(*hero, heroes, *troops, squads, source);
            } else if (hero != nullptr) {
                gacha.AddHero(*hero, heroes, source);
            } else if (troops != nullptr) {
                gacha.AddTroops(*troops, squads, source);
            }
        });
    return plan;
}

}  // namespace

// Entries is a public field outside the member list, so it has to be named here in addition to the
// list.
EMBER_CONFIG_DECLARATION(OfferBeginnerConfig, EMBER_OFFER_BEGINNER_MEMBERS,
                         D::PublicField<&Self::Entries>("entries", "Entries"))

const OfferBeginnerEntryConfig& OfferBeginnerConfig::GetEntryByCampaignLevel(int32_t level) const {
    const OfferBeginnerEntryConfig* passed = nullptr;
    // Stops at the first entry above the level, even when a later one would fit.
    for (const OfferBeginnerEntryConfig& entry : Entries) {
        // A level equal to MinCampaignLevel qualifies. With entries from 1, 5 and 10, level 7
        // passes 1 and 5, stops at 10 and yields the entry from 5.
        if (entry.MinCampaignLevel() > level) break;
        passed = &entry;
    }
    // Reached with null when Entries is empty or when its first entry already starts above the
    // level.
    if (passed == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("No rewards for beginner offer found for level: {0} in offer: {1}", level, Key()));
    }
    return *passed;
}

void OfferBeginnerConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferBeginnerConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
