/*
 * Shows and grants the cards of one hero on each progress track. A check builds a plan and throws
 * it away, while a grant hands an identical plan to Grant, which files the analytics fields and
 * then adds the cards. The track inside the plan carries the multiplier and the acquire source, so
 * one Grant serves all the tracks.
 */
#include "config/economy/RewardHeroConfig.h"

#include "config/battle/HeroConfig.h"
#include "config/economy/IUIReward.h"
#include "config/economy/RewardGrants.h"

namespace Model::Configs {

namespace {

using Source = Meta::Progression::TroopsAcquireSource;

// An empty HeroId reference throws here, which lets Grant dereference the plan's hero without a
// check.
const HeroConfig& TargetOf(const RewardHeroConfig& row) {
    const HeroConfig* hero = row.HeroIdRef();
    if (hero == nullptr) {
        Detail::ThrowNoValid(row.Key(), "HeroId");
    }
    return *hero;
}

// Keeps the hero beside the unit plan, because the unit plan knows its owner only as an untyped
// pointer and AddHero needs the config. The pointer does not own the hero.
struct HeroPlan {
    const HeroConfig* Hero;
    Detail::UnitPlan Units;
};

// The hero is resolved before the services, so a row with no valid hero fails with the row's key
// in the message even when a service is missing too.
HeroPlan Plan(const RewardHeroConfig& row, IRewardBattlePass::Locator& locator, RewardTrack track) {
    const HeroConfig& hero = TargetOf(row);
    return HeroPlan{&hero, Detail::PlanUnits(locator, Meta::Managers::IAnalyticsManager::OwnerOf(hero),
                                             std::move(track))};
}

// The payload fields are filed before this lambda runs. A Count of 10 adds 30 cards under a
// roulette coefficient of 3; the other tracks leave Multiplier at 1 and add 10.
void Grant(const RewardHeroConfig& row, const HeroPlan& plan) {
    plan.Units.Apply([&](Meta::Managers::IGachaManager& gacha, const RewardTrack& track) {
        gacha.AddHero(*plan.Hero, track.Multiplier * row.Count(), track.UnitAcquire);
    });
}

}  // namespace

EMBER_CONFIG_DECLARATION(RewardHeroConfig, EMBER_REWARD_HERO_MEMBERS)

void RewardHeroConfig::SetupRewardView(IUIReward& view) const {
    SetupRouletteView(view, 1);
}

// A hero is always shown with one star.
void RewardHeroConfig::SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const {
    view.SetContentSquad(HeroIdRef(), 1, Count() * multiplyCoeff);
}

void RewardHeroConfig::CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                       int32_t level, bool isPremium) const {
    (void)Plan(*this, locator,
               RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium));
}

// This is the one track that sets a reward type, so the payload gains a "reward_type" field
// between "level" and "source".
void RewardHeroConfig::GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                       int32_t level, bool isPremium) const {
    Grant(*this, Plan(*this, locator,
                      RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium)));
}

void RewardHeroConfig::CheckGloryRoad(Locator& locator, int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::GloryRoad(level));
}

void RewardHeroConfig::GrantGloryRoad(Locator& locator, int32_t level) const {
    Grant(*this, Plan(*this, locator, RewardTrack::GloryRoad(level)));
}

void RewardHeroConfig::ReachGloryRoad(Locator& /*locator*/) const {}

void RewardHeroConfig::CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    (void)Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count()));
}

// Count() goes in unmultiplied: the track uses it for the item id, and Grant applies the
// coefficient.
void RewardHeroConfig::GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count())));
}

void RewardHeroConfig::CheckLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                 int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::Line(source, level));
}

void RewardHeroConfig::GrantLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                 int32_t level) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Line(source, level)));
}

void RewardHeroConfig::CheckLibrary(Locator& locator, int32_t floor) const {
    (void)Plan(*this, locator, RewardTrack::Library(floor));
}

void RewardHeroConfig::GrantLibrary(Locator& locator, int32_t floor) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Library(floor)));
}

}  // namespace Model::Configs
