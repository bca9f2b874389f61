/*
 * Turns a currency row into an amount shown on a reward view or paid out on a progress track. Each
 * check builds the same plan as its matching grant and drops it, so a check throws for the faults
 * that would stop the grant at the planning stage. A grant goes on to apply the plan, which adds
 * the currency under a new token and then publishes an event carrying that same token.
 */
#include "config/economy/RewardCurrencyConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ResourceRewardConfig.h"

#include "config/economy/IUIReward.h"
#include "config/economy/RewardGrants.h"
#include "records/modes/EventLibraryDelayedReward.h"
#include "records/progression/DelayedRewardEvents.h"

namespace Model::Configs {

namespace {

using Meta::Core::PlacementTokenPtr;
namespace Events = Meta::BusEvents;

// Throws when the Type reference is empty, so a finished plan always points at a real currency.
const CurrencyConfig& TargetOf(const RewardCurrencyConfig& row) {
    const CurrencyConfig* currency = row.TypeRef();
    if (currency == nullptr) {
        Detail::ThrowNoValid(row.Key(), "Type");
    }
    return *currency;
}

// The caller has already built the track, so a bad track argument throws first, then a missing
// currency, then a missing service. The amount is a separate argument because PlanCurrency takes
// only the category and item id from the track and ignores its Multiplier.
Detail::CurrencyPlan Plan(const RewardCurrencyConfig& row, IRewardBattlePass::Locator& locator,
                          const RewardTrack& track, int32_t amount) {
    return Detail::PlanCurrency(locator, TargetOf(row), amount, track);
}

}  // namespace

EMBER_CONFIG_DECLARATION(RewardCurrencyConfig, EMBER_REWARD_CURRENCY_MEMBERS)

void RewardCurrencyConfig::SetupRewardView(IUIReward& view) const {
    view.SetContentCurrency(ResourceIdRef(), TypeRef(), Count());
}

// A Count of 50 with a coefficient of 3 shows 150, the same product GrantRoulette pays.
void RewardCurrencyConfig::SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const {
    view.SetContentCurrency(ResourceIdRef(), TypeRef(), Count() * multiplyCoeff);
}

void RewardCurrencyConfig::CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                           int32_t level, bool isPremium) const {
    (void)Plan(*this, locator,
               RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium), Count());
}

void RewardCurrencyConfig::GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                           int32_t level, bool isPremium) const {
    // Level 7 on the premium side gets the item id "7_premium", otherwise "7_regular". ManagerOf
    // throws for a row with no config manager.
    Plan(*this, locator, RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium),
         Count())
        .Apply([&](PlacementTokenPtr token) {
            // Apply calls this lambda before it returns, so the parameters captured by reference
            // are still alive.
            return Events::EventBattlePassDelayedReward(&battlepassType, level, isPremium, std::move(token));
        });
}

void RewardCurrencyConfig::CheckGloryRoad(Locator& locator, int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::GloryRoad(level), Count());
}

void RewardCurrencyConfig::GrantGloryRoad(Locator& locator, int32_t level) const {
    Plan(*this, locator, RewardTrack::GloryRoad(level), Count()).Apply([&](PlacementTokenPtr token) {
        return Events::EventGloryRoadDelayedReward(level, std::move(token));
    });
}

// Reaching a level changes nothing for a currency.
void RewardCurrencyConfig::ReachGloryRoad(Locator& /*locator*/) const {}

void RewardCurrencyConfig::CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    (void)Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count()),
               multiplyCoeff * Count());
}

void RewardCurrencyConfig::GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    // The amount goes in already multiplied: 3 times 50 gives 150 and the item id
    // "spin_roulette_150". Applying the track's Multiplier as well would pay 450.
    Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count()), multiplyCoeff * Count())
        .Apply([&](PlacementTokenPtr token) {
            return Events::EventRouletteDelayedReward(rayIndex, multiplyCoeff, std::move(token));
        });
}

void RewardCurrencyConfig::CheckLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                     int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::Line(source, level), Count());
}

void RewardCurrencyConfig::GrantLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                     int32_t level) const {
    Plan(*this, locator, RewardTrack::Line(source, level), Count()).Apply([&](PlacementTokenPtr token) {
        return Events::EventRewardLineDelayed(source, level, std::move(token), Key());
    });
}

void RewardCurrencyConfig::CheckLibrary(Locator& locator, int32_t floor) const {
    (void)Plan(*this, locator, RewardTrack::Library(floor), Count());
}

void RewardCurrencyConfig::GrantLibrary(Locator& locator, int32_t floor) const {
    // Floor 5 is recorded as "floor_5" under the category "black_tower".
    Plan(*this, locator, RewardTrack::Library(floor), Count()).Apply([&](PlacementTokenPtr token) {
        return Events::EventLibraryDelayedReward(floor, std::move(token));
    });
}

}  // namespace Model::Configs
