/*
 * Shows and grants troops of one type at the star level the row names, on each progress track.
 * Checks and grants share the same planning, which resolves the troops, the level and the services
 * before anything changes. The glory road differs from the other tracks: its grant can also
 * register a one-time offer, and reaching a level marks the troop type as found.
 */
#include "config/economy/RewardTroopsConfig.h"

#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/IUIReward.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/RewardGrants.h"
#include "services/army/ISquadsManager.h"
#include "services/economy/IOneTimeOfferService.h"

namespace Model::Configs {

namespace {

using Source = Meta::Progression::TroopsAcquireSource;

// Shared by the planning and by GrantedLevel, so an empty TroopsId reference gives the same error
// from both.
const TroopsConfig& TargetOf(const RewardTroopsConfig& row) {
    const TroopsConfig* troops = row.TroopsIdRef();
    if (troops == nullptr) {
        Detail::ThrowNoValid(row.Key(), "TroopsId");
    }
    return *troops;
}

struct TroopsPlan {
    // The level config is what gets granted; the troops config it was found through serves only as
    // the analytics owner.
    const TroopsLevelConfig* Level;
    Detail::UnitPlan Units;
    // Set only when a glory road grant opens the row's one-time offer.
    std::shared_ptr<Meta::Managers::IOneTimeOfferService> Offers;
};

// Both lookups come before PlanUnits, so a row with a bad TroopsId or Stars throws before any
// service is requested.
TroopsPlan Plan(const RewardTroopsConfig& row, IRewardBattlePass::Locator& locator, RewardTrack track) {
    const TroopsConfig& troops = TargetOf(row);
    const TroopsLevelConfig& level = row.GrantedLevel();
    return TroopsPlan{
        &level,
        Detail::PlanUnits(locator, Meta::Managers::IAnalyticsManager::OwnerOf(troops), std::move(track)),
        nullptr};
}

// The offer service is required only when the row's offer reference resolves, so a row without an
// offer can be granted even if that service is not registered. CheckGloryRoad comes through here
// too and reports the missing service ahead of the grant.
TroopsPlan PlanGloryRoad(const RewardTroopsConfig& row, IRewardBattlePass::Locator& locator, int32_t level) {
    TroopsPlan plan = Plan(row, locator, RewardTrack::GloryRoad(level));
    if (row.GiveOfferIdRef() != nullptr) {
        plan.Offers = Detail::RequireService<Meta::Managers::IOneTimeOfferService>(locator);
    }
    return plan;
}

// Adds the units first and the offer second. With a Count of 20 and a roulette coefficient of 2,
// AddTroops receives 40.
void Grant(const RewardTroopsConfig& row, const TroopsPlan& plan) {
    plan.Units.Apply([&](Meta::Managers::IGachaManager& gacha, const RewardTrack& track) {
        gacha.AddTroops(*plan.Level, track.Multiplier * row.Count(), track.UnitAcquire);
    });
    // Offers doubles as the flag for the offer step. PlanGloryRoad sets it only after
    // GiveOfferIdRef() resolved, which is why GiveOfferId() can be dereferenced here without
    // another check.
    if (plan.Offers != nullptr) {
        plan.Offers->RegisterOneTimeOffer(*row.GiveOfferId());
    }
}

}  // namespace

EMBER_CONFIG_DECLARATION(RewardTroopsConfig, EMBER_REWARD_TROOPS_MEMBERS)

const TroopsLevelConfig& RewardTroopsConfig::GrantedLevel() const {
    // Stars is used directly as the key into the levels, with no offset. A null entry is reported
    // as an invalid Stars value, not as a bad TroopsId, which TargetOf has already ruled out.
    const TroopsLevelConfig* level = TargetOf(*this).Levels()[Stars()];
    if (level == nullptr) {
        Detail::ThrowNoValid(Key(), "Stars");
    }
    return *level;
}

void RewardTroopsConfig::SetupRewardView(IUIReward& view) const {
    // The plain view is the roulette view with a coefficient of 1, so both show a count worked out
    // the same way.
    SetupRouletteView(view, 1);
}

void RewardTroopsConfig::SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const {
    // The troops reference is passed on unchecked and can be null, unlike in the planning, which
    // throws.
    view.SetContentSquad(TroopsIdRef(), Stars(), Count() * multiplyCoeff);
}

void RewardTroopsConfig::CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                         int32_t level, bool isPremium) const {
    (void)Plan(*this, locator,
               RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium));
}

void RewardTroopsConfig::GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                         int32_t level, bool isPremium) const {
    Grant(*this, Plan(*this, locator,
                      RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium)));
}

void RewardTroopsConfig::CheckGloryRoad(Locator& locator, int32_t level) const {
    (void)PlanGloryRoad(*this, locator, level);
}

void RewardTroopsConfig::GrantGloryRoad(Locator& locator, int32_t level) const {
    // Must use PlanGloryRoad and not Plan, or the row's offer would never be registered.
    Grant(*this, PlanGloryRoad(*this, locator, level));
}

void RewardTroopsConfig::ReachGloryRoad(Locator& locator) const {
    // Marked on every call; the squads manager keeps a type once.
    const TroopsConfig* troops = TroopsIdRef();
    // A row with no troops is skipped quietly here, while the check and the grant throw for it.
    if (troops == nullptr) {
        return;
    }
    // Throws when the squads manager is not registered, but only for a row that does name troops.
    Detail::RequireService<Meta::Managers::ISquadsManager>(locator)->FoundNewSquad(*troops);
}

void RewardTroopsConfig::CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    (void)Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count()));
}

// The track keeps the coefficient for Grant, so multiplying Count() here as well would distort the
// item id.
void RewardTroopsConfig::GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count())));
}

void RewardTroopsConfig::CheckLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                   int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::Line(source, level));
}

// The line source decides both the "source" text in the payload and the acquire source passed to
// AddTroops.
void RewardTroopsConfig::GrantLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                   int32_t level) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Line(source, level)));
}

void RewardTroopsConfig::CheckLibrary(Locator& locator, int32_t floor) const {
    (void)Plan(*this, locator, RewardTrack::Library(floor));
}

// The floor number is filed as the payload's "level" field.
void RewardTroopsConfig::GrantLibrary(Locator& locator, int32_t floor) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Library(floor)));
}

}  // namespace Model::Configs
