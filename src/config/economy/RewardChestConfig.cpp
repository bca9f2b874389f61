/*
 * Shows, checks and grants a chest reward on the tracks that can hand it out: battle pass, glory
 * road, roulette, line and library. Checks and grants alike build a RewardTrack and pass it to
 * Plan. A check drops the resulting plan, while a grant hands it to Grant, which adds the chests
 * through the gacha manager. A track's check and grant must build the same RewardTrack, or the
 * check would no longer speak for the grant.
 */
#include "config/economy/RewardChestConfig.h"
#include "config/economy/HeroChestConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "config/economy/TroopChestConfig.h"

#include "config/economy/IUIReward.h"
#include "config/economy/RewardGrants.h"

namespace Model::Configs {

namespace {

using Source = Meta::Progression::TroopsAcquireSource;

Detail::UnitPlan Plan(const RewardChestConfig& row, IRewardBattlePass::Locator& locator, RewardTrack track) {
    // The chest row itself is what the opening is reported under.
    return Detail::PlanUnits(locator, Meta::Managers::IAnalyticsManager::OwnerOf(row), std::move(track));
}

// Takes a finished plan, so Plan has returned before AddChest runs; an exception thrown while
// planning adds no chest.
void Grant(const RewardChestConfig& row, const Detail::UnitPlan& plan) {
    plan.Apply([&](Meta::Managers::IGachaManager& gacha, const RewardTrack& track) {
        // The number of chests; the gacha side opens each of them Count times.
        gacha.AddChest(row, track.Multiplier, track.ChestAcquire);
    });
}

}  // namespace

EMBER_CONFIG_DECLARATION(RewardChestConfig, EMBER_REWARD_CHEST_MEMBERS)

void RewardChestConfig::SetupRewardView(IUIReward& view) const {
    // The plain reward view is the roulette view with a coefficient of 1, so it gets the same
    // ResourceId check.
    SetupRouletteView(view, 1);
}

void RewardChestConfig::SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const {
    // Covers both an absent id and an empty string, and throws before the view is touched.
    if (!ResourceId() || ResourceId()->empty()) {
        throw Ember::GameDesignException("Reward config [ " + Key() +
                                         " ] contains empty value for ResourceId, this is not allowed");
    }
    // A Count() of 3 with a multiplyCoeff of 2 shows 6.
    view.SetContentChest(ResourceIdRef(), Count() * multiplyCoeff);
}

void RewardChestConfig::CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                        int32_t level, bool isPremium) const {
    (void)Plan(*this, locator,
               RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium));
}

void RewardChestConfig::GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType,
                                        int32_t level, bool isPremium) const {
    Grant(*this, Plan(*this, locator,
                      RewardTrack::BattlePass(Detail::ManagerOf(*this), battlepassType, level, isPremium)));
}

void RewardChestConfig::CheckGloryRoad(Locator& locator, int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::GloryRoad(level));
}

void RewardChestConfig::GrantGloryRoad(Locator& locator, int32_t level) const {
    Grant(*this, Plan(*this, locator, RewardTrack::GloryRoad(level)));
}

// A chest does nothing at this step; its chests are added in GrantGloryRoad.
void RewardChestConfig::ReachGloryRoad(Locator& /*locator*/) const {}

// Unlike the other tracks, Roulette is also given the coefficient and this row's Count().
void RewardChestConfig::CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    (void)Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count()));
}

void RewardChestConfig::GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Roulette(rayIndex, multiplyCoeff, Count())));
}

void RewardChestConfig::CheckLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                  int32_t level) const {
    (void)Plan(*this, locator, RewardTrack::Line(source, level));
}

void RewardChestConfig::GrantLine(Locator& locator, Meta::Progression::RewardLineSource source,
                                  int32_t level) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Line(source, level)));
}

void RewardChestConfig::CheckLibrary(Locator& locator, int32_t floor) const {
    (void)Plan(*this, locator, RewardTrack::Library(floor));
}

void RewardChestConfig::GrantLibrary(Locator& locator, int32_t floor) const {
    Grant(*this, Plan(*this, locator, RewardTrack::Library(floor)));
}

}  // namespace Model::Configs
