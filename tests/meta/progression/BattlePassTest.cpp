// The battle pass core over both passes: level arithmetic, experience and upgrades, claims and
// the reward searches; then the regular pass's seasons and the arena pass's activations.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "BattlePassFixture.h"
#include "base/Exceptions.h"
#include "config/economy/BattlepassArenaSettingsConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassScheduleConfig.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/progression/BattlePassEvents.h"
#include "records/RecordJson.h"
#include "records/progression/DelayedRewardEvents.h"
#include "services/AbstractInstanceEvent.h"

namespace {

using namespace BattlePassTesting;
using namespace Meta::BusEvents::BattlePass;
using Meta::Managers::AbstractBattlePassManager;
using RewardLevel = AbstractBattlePassManager::RewardLevel;

// Runs the action and turns its GameLogicMetaException into the message text, so a test can
// compare the exact wording. An action that does not throw yields the placeholder text, which
// makes the comparison fail visibly. An exception outside that class's hierarchy is not caught
// here and ends the test.
template <class F>
std::string FailureOf(F&& action) {
    try {
        action();
    } catch (const Ember::GameLogicMetaException& e) {
        return e.Message();
    }
    return "<no GameLogicMetaException>";
}

// Joins the gtest fixture with the pass world, whose bus, clock, watcher and dailyQuests the tests
// use by name. Each TEST_F gets a new object, so no save state leaks from one test into the next.
// The JSON helpers snapshot a whole save section; comparing two snapshots shows a change in any
// serialized field, not just in the ones a test thinks of.
struct BattlePassTest : ::testing::Test, BattlePasses {
    std::string RegularJson() { return Meta::Records::Json::Write(RegularSave()); }
    std::string ArenaJson() { return Meta::Records::Json::Write(ArenaSave()); }
};

// Below the maximum M a level starts at (level - 1) * S, and beyond it at (M - 1) * S + (level -
// M) * E. For small the maximum starts at 9 * 50 = 450, and level 13 starts at 450 + 3 * 200 =
// 1050.
TEST_F(BattlePassTest, LevelsFollowTheStepsUpToTheMaximumAndTheEndlessStepBeyond) {
    struct Case {
        const char* link;
        int32_t experience;
        int32_t level;
    };
    // small: S 50, E 200, M 10; wide: S 100, E 500, M 30.
    const Case cases[] = {{"small", 0, 1},    {"small", 49, 1},   {"small", 50, 2},    {"small", 449, 9},
                          {"small", 450, 10}, {"small", 649, 10}, {"small", 650, 11},  {"small", 1050, 13},
                          {"wide", 0, 1},     {"wide", 99, 1},    {"wide", 100, 2},    {"wide", 2899, 29},
                          {"wide", 2900, 30}, {"wide", 3399, 30}, {"wide", 3400, 31}};
    // The arena pass refuses activation while it is locked, so this must come before the loop.
    UnlockArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " " + std::to_string(c.experience));
        auto& pass = Arena();
        pass.ActivateBattlePass(c.link, 1);
        // Written after the activation, because the switch from small to wide clears the
        // experience. Setting it earlier would lose the value for the first wide case.
        ArenaSave().Experience = c.experience;
        EXPECT_EQ(pass.GetLevelByExperience(c.experience), c.level);
        EXPECT_EQ(pass.GetCurrentLevel(), c.level);
        // The rest within the level: 449 on small is level 9, which starts at 400, so 49 remain.
        // At 1050 the level has just begun and 0 remain.
        EXPECT_EQ(pass.GetCurrentLevelExperience(), c.experience - pass.GetExperienceForLevel(c.level));
    }

    auto& pass = ArenaOn("small");
    EXPECT_EQ(pass.CurrentMaxLevel(), 10);
    EXPECT_EQ(pass.GetExperienceForLevel(1), 0);
    EXPECT_EQ(pass.GetExperienceForLevel(10), 450);
    EXPECT_EQ(pass.GetExperienceForLevel(11), 650);
    EXPECT_EQ(pass.GetExperienceForNextLevel(10), 650);
    // Works on any total, not on the saved one: 700 lies in level 11, which starts at 650, so 50
    // remain.
    EXPECT_EQ(pass.GetLevelExperienceByExperience(700), 50);

    struct Next {
        int32_t level;
        int32_t levels;
        int32_t experience;
    };
    // Whole steps from the level's start, endless steps counted beyond the maximum.
    for (const Next& n : {Next{9, 2, 250}, Next{4, 2, 100}, Next{10, 3, 600}, Next{8, 2, 100}, Next{12, 1, 200}}) {
        SCOPED_TRACE(n.level);
        // The 10 points already earned within the level must not shorten the answer. From level 9
        // two levels cost 50 to reach 10 and 200 for the first endless step, 250 in all and not
        // 240.
        ArenaSave().Experience = pass.GetExperienceForLevel(n.level) + 10;
        ASSERT_EQ(pass.GetCurrentLevel(), n.level);
        EXPECT_EQ(pass.GetExperienceRequiredForNextLevels(n.levels), n.experience);
    }
}

TEST_F(BattlePassTest, AnInactivePassAnswersNothingButStillKeepsAddedExperience) {
    auto& pass = Regular();
    ASSERT_FALSE(pass.IsActive());
    // With no season loaded the points still land in the save, while the getters below answer 0,
    // whatever total or level is passed in.
    pass.AddExperience(70);
    EXPECT_EQ(RegularSave().Experience, 70);
    EXPECT_EQ(pass.GetCurrentExperience(), 0);
    EXPECT_EQ(pass.GetCurrentLevel(), 0);
    EXPECT_EQ(pass.GetLevelByExperience(500), 0);
    EXPECT_EQ(pass.GetExperienceForLevel(5), 0);
    EXPECT_EQ(pass.GetCurrentLevelExperience(), 0);
    EXPECT_EQ(pass.GetLevelReward(1, false), nullptr);
    EXPECT_FALSE(pass.HasAnyEligibleRewards());
    EXPECT_EQ(pass.CountEligibleRewards(), 0);
    EXPECT_EQ(pass.GetEligibleEndlessRewardLevel(), -1);
    EXPECT_TRUE(pass.GetSpecialRewards().empty());
    // Both outputs start with values that differ from the expected ones, so the checks show that a
    // failed search overwrites them with -1 and false.
    int32_t level = 7;
    bool gold = true;
    EXPECT_FALSE(pass.GetFirstEligibleRewardLevel(level, gold));
    EXPECT_EQ(level, -1);
    EXPECT_FALSE(gold);
    EXPECT_FALSE(pass.GetLastEligibleRewardLevel(level, gold));
    EXPECT_FALSE(pass.GetFirstEligibleSpecialRewardLevel(level, gold));
    EXPECT_EQ(level, -1);

    const auto changes = bus->All<EventBattlePassExperienceChanged>();
    ASSERT_EQ(changes.size(), 1u);
    // The event reports the totals an inactive pass answers, 0 before and 0 after, although the
    // save went from 0 to 70. The level is 0 on both sides too, so no level event follows.
    EXPECT_EQ(changes[0]->PrevTotalExperience, 0);
    EXPECT_EQ(changes[0]->TotalTotalExperience, 0);
    EXPECT_EQ(changes[0]->BattlepassType, NormalType());
    EXPECT_TRUE(bus->All<EventBattlePassLevelChanged>().empty());
    // The watcher receives the added points themselves, independent of the totals in the event.
    EXPECT_EQ(watcher->added, std::vector<int32_t>{70});

    // The season change drops what was added while inactive.
    pass.ActivateFirstTime();
    EXPECT_EQ(RegularSave().Experience, 0);
    // The dropped 70 points are not filed as reached progress, since no season was running that
    // they could belong to.
    EXPECT_EQ(RegularSave().ReachedProgress.Count(), 0);
}

TEST_F(BattlePassTest, UpgradeOpensThePremiumTrackAndBuysWholeLevels) {
    auto& pass = Regular();
    pass.ActivateFirstTime();
    // The activation publishes messages of its own. They are removed because Types() is compared
    // with a complete list below.
    bus->messages.clear();
    // Zero bought levels open the track without touching the experience, so neither an experience
    // event nor a level event is sent.
    pass.Upgrade(0);
    EXPECT_TRUE(pass.IsUpgraded());
    EXPECT_EQ(bus->Types(), std::vector<std::type_index>{typeid(EventBattlePassUpgraded)});
    EXPECT_EQ(RegularSave().Experience, 0);

    // Closes the track by hand so that the same season can be upgraded again, this time with
    // bought levels.
    RegularSave().IsUpgraded = false;
    RegularSave().Experience = 160;  // level 4, 10 into it
    bus->messages.clear();
    watcher->added.clear();
    pass.Upgrade(2);
    EXPECT_TRUE(RegularSave().IsUpgraded);
    // Two bought levels cost 2 * 50 = 100 points. The 10 points into level 4 carry over: 260 is 10
    // points into level 6, which starts at 250.
    EXPECT_EQ(RegularSave().Experience, 260);
    EXPECT_EQ(pass.GetCurrentLevel(), 6);
    // The order matters to listeners: by the time the upgrade is announced, the new experience and
    // level have been announced already.
    EXPECT_EQ(bus->Types(), (std::vector<std::type_index>{typeid(EventBattlePassExperienceChanged),
                                                           typeid(EventBattlePassLevelChanged),
                                                           typeid(EventBattlePassUpgraded)}));
    const auto* level = bus->All<EventBattlePassLevelChanged>().at(0);
    EXPECT_EQ(level->PrevLevel, 4);
    EXPECT_EQ(level->CurrentLevel, 6);
    EXPECT_EQ(bus->All<EventBattlePassExperienceChanged>().at(0)->PrevTotalExperience, 160);
    // The regular pass hands the bought points to the watcher too; the arena pass has none.
    EXPECT_EQ(watcher->added, std::vector<int32_t>{100});
    // The same purchase on the arena pass also goes from 160 to 260, but the watcher's list keeps
    // its single entry from the regular pass.
    ArenaOn("small", 160).Upgrade(2);
    EXPECT_EQ(ArenaSave().Experience, 260);
    EXPECT_EQ(watcher->added, std::vector<int32_t>{100});
}

// The cases fix the order of the checks: an active season, then not gathered yet, then the level,
// then the upgrade for premium rewards. A claim that breaks several rules reports the first one in
// this order.
TEST_F(BattlePassTest, ClaimsAreCheckedInOrderAndARefusedClaimChangesNothing) {
    auto& pass = Regular();
    EXPECT_EQ(FailureOf([&] { pass.ReceiveReward(1, false); }), "No battle pass active");
    pass.ActivateFirstTime();
    RegularSave().Experience = 160;  // level 4
    // Level 7 is seeded directly, because at level 4 a claim for it would be refused. It lets one
    // case break the gathered rule and the level rule together.
    RegularSave().GatheredRewardsFree = {2, 7};
    const std::string before = RegularJson();
    struct Case {
        int32_t level;
        bool premium;
        std::string message;
    };
    const Case cases[] = {
        {2, false, "Reward is already received"},
        {5, false, "Can't receive reward, level is not enough: Level: 5, CurrentLevel: 4"},
        // The gathered check comes before the level check.
        {7, false, "Reward is already received"},
        {3, true, "Can't receive gold reward, battlepass not upgraded"},
        {5, true, "Can't receive reward, level is not enough: Level: 5, CurrentLevel: 4"},
    };
    // Premium 5 at level 4 on a pass that is not upgraded breaks two rules and reports the level.
    // Premium 3 is reached, so it gets as far as the upgrade check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(FailureOf([&] { pass.ReceiveReward(c.level, c.premium); }), c.message);
    }
    EXPECT_EQ(RegularJson(), before);
    EXPECT_EQ(Balance("gold"), 0);
    // Premium 6 is above the level and the track is closed, yet the gathered message wins. Premium
    // claims are looked up in their own list, as free 6 is not gathered.
    RegularSave().GatheredRewardsPremium = {6};
    EXPECT_EQ(FailureOf([&] { pass.ReceiveReward(6, true); }), "Reward is already received");
}

TEST_F(BattlePassTest, AClaimGrantsThenMarksThenPublishesAndEndlessLevelsUseTheLoopRow) {
    auto& pass = Regular();
    pass.ActivateFirstTime();
    // 850 is 450 for the maximum plus two endless steps of 200, which makes level 12.
    RegularSave().Experience = 850;  // level 12, two endless levels
    // The probe notes for each message whether level 3 counted as gathered at the moment it was
    // published. That makes the order of grant, mark and publish visible, which the final state
    // could not show.
    bus->probe = [&] { return pass.IsRewardGathered(3, false); };
    bus->messages.clear();
    pass.ReceiveReward(3, false);
    EXPECT_EQ(Balance("gold"), 250);
    EXPECT_EQ(RegularSave().GatheredRewardsFree, std::vector<int32_t>{3});
    const auto types = bus->Types();
    ASSERT_FALSE(types.empty());
    // The gathered event closes the sequence, so its listeners find the gold credited and the
    // level marked.
    EXPECT_EQ(types.back(), std::type_index(typeid(EventBattlePassRewardGathered)));
    // Every event of the grant came while the level was not marked yet.
    for (size_t i = 0; i + 1 < bus->messages.size(); ++i) EXPECT_FALSE(bus->messages[i].ProbeSaw) << i;
    EXPECT_TRUE(bus->messages.back().ProbeSaw);
    const auto* delayed = bus->All<Meta::BusEvents::EventBattlePassDelayedReward>().at(0);
    EXPECT_EQ(delayed->Level, 3);
    EXPECT_FALSE(delayed->IsPremium);
    const auto* gathered = bus->All<EventBattlePassRewardGathered>().at(0);
    EXPECT_EQ(gathered->LevelConfig->Key(), "small_free_3");
    EXPECT_EQ(gathered->Level, 3);
    EXPECT_EQ(gathered->BattlepassType, NormalType());

    // Level 12 lies beyond the maximum: the loop row pays, the claim is kept under 12.
    pass.ReceiveReward(12, false);
    // The loop row adds 1000 to the 250 from level 3. The row's key ends in 10, the maximum level,
    // whichever endless level is claimed.
    EXPECT_EQ(Balance("gold"), 1250);
    EXPECT_EQ(bus->All<EventBattlePassRewardGathered>().back()->LevelConfig->Key(), "small_loop_10");
    EXPECT_EQ(RegularSave().GatheredRewardsFree, (std::vector<int32_t>{3, 12}));
    pass.Upgrade(0);
    // Endless levels have a premium claim as well, open once the pass is upgraded. The two premium
    // claims together add 1000 gold and 20 gems.
    pass.ReceiveReward(11, true);
    pass.ReceiveReward(4, true);
    EXPECT_EQ(Balance("gold"), 2250);
    EXPECT_EQ(Balance("gems"), 20);
    // The list keeps the order of the claims and is not sorted, so 11 stands before 4.
    EXPECT_EQ(RegularSave().GatheredRewardsPremium, (std::vector<int32_t>{11, 4}));
    // Levels 11 and 12 share a loop row but are stored under their own numbers. Each can therefore
    // be claimed once per track, and a second claim of free 12 is refused.
    EXPECT_EQ(FailureOf([&] { pass.ReceiveReward(12, false); }), "Reward is already received");
}

TEST_F(BattlePassTest, AClaimWithoutItsLevelRowOrRewardRowFailsBeforeGranting) {
    auto& pass = ArenaOn("gappy", 100);  // level 3 of 3
    // The upgrade and the 100 points let level 2 pass the ordinary claim checks on both tracks, so
    // the failures below come from the tables alone.
    pass.Upgrade(0);
    bus->messages.clear();
    const std::string before = ArenaJson();
    // The two gaps differ: the premium side of level 2 has no row at all, while the free side has
    // the row gappy_free_2 but no reward behind it. Both are found before anything is granted,
    // marked or published.
    EXPECT_EQ(FailureOf([&] { pass.ReceiveReward(2, true); }), "Battle pass level 2 has no premium reward row");
    EXPECT_EQ(FailureOf([&] { pass.ReceiveReward(2, false); }),
              "Battle pass level 2 has no free reward: gappy_free_2");
    EXPECT_EQ(ArenaJson(), before);
    EXPECT_TRUE(bus->messages.empty());
    EXPECT_EQ(Balance("gold"), 0);
    // A complete level of the same pass still pays, so a gap at one level does not block the
    // others.
    pass.ReceiveReward(3, true);
    EXPECT_EQ(Balance("gems"), 20);
}

TEST_F(BattlePassTest, SearchesCountPremiumOnlyBelowTheMaximumExceptForAnyEligible) {
    // small: shortcuts at free 3 and 5, premium 5 and 10; level 10 reached, free 1 and 2 claimed.
    auto& pass = Regular();
    pass.ActivateFirstTime();
    // 450 points are exactly the start of level 10, the maximum, so no endless level is open yet.
    RegularSave().Experience = 450;
    RegularSave().GatheredRewardsFree = {1, 2};
    int32_t level = 0;
    bool gold = true;
    ASSERT_TRUE(pass.GetFirstEligibleRewardLevel(level, gold));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(gold);
    ASSERT_TRUE(pass.GetLastEligibleRewardLevel(level, gold));
    EXPECT_EQ(level, 10);
    EXPECT_FALSE(gold);
    // Free 3 to 10 make eight. The premium track is closed and adds nothing.
    EXPECT_EQ(pass.CountEligibleRewards(), 8);

    // Upgraded: the premium reward of a level is reported before its free one, but never at 10.
    pass.Upgrade(0);
    ASSERT_TRUE(pass.GetFirstEligibleRewardLevel(level, gold));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(gold);
    ASSERT_TRUE(pass.GetLastEligibleRewardLevel(level, gold));
    EXPECT_EQ(level, 10);
    EXPECT_FALSE(gold);
    // The upgrade adds premium 1 to 9, since claims on the free track do not count against the
    // premium one. Premium 10 is left out of the count although it is reached.
    EXPECT_EQ(pass.CountEligibleRewards(), 8 + 9);

    // Marks everything up to the maximum except premium 10, the one reward on which the searches
    // and HasAnyEligibleRewards disagree.
    for (int32_t l = 1; l <= 10; ++l) pass.MarkRewardGathered(l, false);
    for (int32_t l = 1; l <= 9; ++l) pass.MarkRewardGathered(l, true);
    EXPECT_FALSE(pass.GetFirstEligibleRewardLevel(level, gold));
    EXPECT_FALSE(pass.GetLastEligibleRewardLevel(level, gold));
    EXPECT_EQ(pass.CountEligibleRewards(), 0);
    // The premium reward at the maximum still counts here.
    EXPECT_TRUE(pass.HasAnyEligibleRewards());
    pass.MarkRewardGathered(10, true);
    EXPECT_FALSE(pass.HasAnyEligibleRewards());

    EXPECT_EQ(pass.GetEligibleEndlessRewardLevel(), -1);
    RegularSave().Experience = 850;  // level 12
    // The highest open endless level is offered first, so 12 comes before 11. With no endless
    // level reached the answer is -1.
    EXPECT_EQ(pass.GetEligibleEndlessRewardLevel(), 12);
    pass.MarkRewardGathered(12, false);
    EXPECT_EQ(pass.GetEligibleEndlessRewardLevel(), 11);
    // Free 11 only: premium 11 and 12 lie past the maximum.
    EXPECT_EQ(pass.CountEligibleRewards(), 1);
}

TEST_F(BattlePassTest, SpecialRewardsListFreeBeforePremiumReachedOrNotAndIgnoreTheUpgrade) {
    auto& pass = Regular();
    pass.ActivateFirstTime();  // level 1, not upgraded
    // At level 1 none of these rewards is reached and the premium track is closed, yet all four
    // are listed. What takes an entry off the list is its claim, as the last check shows.
    EXPECT_EQ(pass.GetSpecialRewards(), (std::vector<RewardLevel>{{3, false}, {5, false}, {5, true}, {10, true}}));
    int32_t level = 0;
    bool gold = true;
    ASSERT_TRUE(pass.GetFirstEligibleSpecialRewardLevel(level, gold));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(gold);
    pass.MarkRewardGathered(3, false);
    // With free 3 gone the search reports premium 5 before free 5, the reverse of their order in
    // the list.
    ASSERT_TRUE(pass.GetFirstEligibleSpecialRewardLevel(level, gold));
    EXPECT_EQ(level, 5);
    EXPECT_TRUE(gold);
    pass.MarkRewardGathered(5, true);
    ASSERT_TRUE(pass.GetFirstEligibleSpecialRewardLevel(level, gold));
    EXPECT_EQ(level, 5);
    EXPECT_FALSE(gold);
    pass.MarkRewardGathered(5, false);
    // Premium 10 sits at the maximum: listed, but not the first special reward.
    EXPECT_FALSE(pass.GetFirstEligibleSpecialRewardLevel(level, gold));
    EXPECT_EQ(level, -1);
    EXPECT_EQ(pass.GetSpecialRewards(), (std::vector<RewardLevel>{{10, true}}));
}

// A row is open from its start minus one second and closed at its end. Season 1 can thus be taken
// at kSeason1 - 1 but not at kSeason1 - 2, and season 2 can no longer be taken at kSeason3.
TEST_F(BattlePassTest, ASeasonIsTakenFromOneSecondBeforeItsStartUntilBeforeItsEnd) {
    struct Case {
        int64_t now;
        int32_t number;
    };
    // At the shared boundary second minus one both rows are open; the first in table order wins.
    for (const Case& c : {Case{kSeason1 - 1, 1}, Case{kSeason2 - 1, 1}, Case{kSeason2, 2}, Case{kSeason3 - 2, 2}}) {
        SCOPED_TRACE(c.now);
        // Every case needs its own world, because the first activation does nothing once a season
        // is loaded. The clock is set before the pass is asked for.
        BattlePasses fresh;
        fresh.clock->SetTimestamp(c.now);
        auto& pass = fresh.Regular();
        pass.ActivateFirstTime();
        EXPECT_EQ(pass.CurrentId(), c.number);
        EXPECT_EQ(pass.ExpireAt(), c.number == 1 ? kSeason2 : kSeason3);
        EXPECT_EQ(pass.CurrentBattlepassLink()->Key(), "small");
        EXPECT_EQ(pass.CurrentMaxLevel(), 10);
        EXPECT_EQ(fresh.bus->All<EventBattlePassActivated>().size(), 1u);
    }
    for (int64_t now : {kSeason1 - 2, kSeason3}) {
        SCOPED_TRACE(now);
        BattlePasses fresh;
        fresh.clock->SetTimestamp(now);
        const std::string before = Meta::Records::Json::Write(fresh.RegularSave());
        EXPECT_EQ(FailureOf([&] { fresh.Regular().ActivateFirstTime(); }), "No battle pass config available");
        // The missing row is noticed before any change: the save stays as it was and the daily
        // quests are not reset.
        EXPECT_EQ(Meta::Records::Json::Write(fresh.RegularSave()), before);
        EXPECT_EQ(fresh.dailyQuests->resets, 0);
    }
}

TEST_F(BattlePassTest, TheExpiredSeasonRenewsAtTheDailyResetIntoTheNextRow) {
    auto& pass = Regular();
    pass.ActivateFirstTime();
    EXPECT_EQ(dailyQuests->resets, 1);
    pass.Upgrade(0);
    RegularSave().Experience = 300;
    RegularSave().GatheredRewardsFree = {1, 2};
    RegularSave().GatheredRewardsPremium = {1};
    // An entry from some earlier season. The renewal has to add to this record and not replace it.
    RegularSave().ReachedProgress.SetItem(7, 11);

    // A loaded season makes the first activation do nothing.
    bus->messages.clear();
    pass.ActivateFirstTime();
    EXPECT_TRUE(bus->messages.empty());
    EXPECT_EQ(dailyQuests->resets, 1);
    EXPECT_EQ(RegularSave().Experience, 300);

    // The regular pass asks for a new day from the second its season expires, the expiry itself
    // included, provided that a following row is open.
    EXPECT_FALSE(pass.IsNewDay(kSeason2 - 1));
    EXPECT_TRUE(pass.IsNewDay(kSeason2));
    clock->SetTimestamp(kSeason2 + 5);
    // The renewal picks the row by the clock, so the clock is moved into season 2 first.
    pass.ProcessNewDay(0);
    EXPECT_EQ(RegularSave().CurrentBattlePassId, 2);
    EXPECT_EQ(RegularSave().ExpiredAt, kSeason3);
    EXPECT_EQ(RegularSave().Experience, 0);
    EXPECT_FALSE(RegularSave().IsUpgraded);
    EXPECT_TRUE(RegularSave().GatheredRewardsFree.empty());
    EXPECT_TRUE(RegularSave().GatheredRewardsPremium.empty());
    ASSERT_EQ(RegularSave().ReachedProgress.Count(), 2);
    EXPECT_EQ(RegularSave().ReachedProgress.Item(7), 11);
    // The 300 points of the finished season are filed under its number, 1, before the experience
    // is cleared. In the opposite order 0 would be recorded.
    EXPECT_EQ(RegularSave().ReachedProgress.Item(1), 300);
    EXPECT_EQ(dailyQuests->resets, 2);
    ASSERT_EQ(bus->All<EventBattlePassActivated>().size(), 1u);
    EXPECT_EQ(bus->All<EventBattlePassActivated>()[0]->BattlepassType, NormalType());
    // The expiry has moved to the end of season 2, so the renewed season does not ask for another
    // reset right away.
    EXPECT_FALSE(pass.IsNewDay(kSeason3 - 1));
}

// An expired season is not closed by time alone. With nothing to replace it, the pass stays active
// and keeps its experience.
TEST_F(BattlePassTest, WithoutARowForThePresentTheExpiredSeasonStaysAndReportsNoNewDay) {
    clock->SetTimestamp(kSeason2 + 1);
    auto& pass = Regular();
    pass.ActivateFirstTime();
    RegularSave().Experience = 90;
    // Season 2 expired and no row follows: the daily reset is not held up by the pass.
    EXPECT_FALSE(pass.IsNewDay(kSeason3));
    EXPECT_FALSE(pass.IsNewDay(kSeason3 + 86400));
    EXPECT_TRUE(pass.IsActive());
    EXPECT_EQ(pass.GetCurrentExperience(), 90);
    // A never started pass never reports a new day.
    BattlePasses fresh;
    EXPECT_FALSE(fresh.Regular().IsNewDay(kSeason2));
}

TEST_F(BattlePassTest, BothPassesLoadTheirSeasonFromTheSave) {
    // The saves are filled before Regular() and Arena() are first called, because the season is
    // loaded from the save at that point.
    RegularSave().CurrentBattlePassId = 2;
    RegularSave().Experience = 500;
    ArenaSave().CurrentBattlePassId = 4;
    ArenaSave().CurrentBattlePassLinkId = "wide";
    EXPECT_EQ(Regular().CurrentBattlepassScheduleConfig()->Key(), "s2");
    EXPECT_EQ(Regular().GetCurrentLevel(), 10);
    EXPECT_EQ(Arena().CurrentBattlepassLink()->Key(), "wide");
    EXPECT_EQ(Arena().CurrentSettings()->Key(), "set_wide");
    EXPECT_EQ(Arena().CurrentMaxLevel(), 30);

    BattlePasses unknown;
    // A number without a schedule row leaves the regular pass inactive, and so does an arena
    // number without a link id. Neither case throws.
    unknown.RegularSave().CurrentBattlePassId = 9;
    unknown.ArenaSave().CurrentBattlePassId = 4;
    EXPECT_FALSE(unknown.Regular().IsActive());
    EXPECT_FALSE(unknown.Arena().IsActive());  // no link id stored

    BattlePasses lost;
    lost.ArenaSave().CurrentBattlePassId = 4;
    lost.ArenaSave().CurrentBattlePassLinkId = "gone";
    // A stored link id that has no row is an error, and it is raised while the arena pass is being
    // obtained.
    EXPECT_EQ(FailureOf([&] { lost.Arena(); }), "Can't find BattlepassLinkTable with key: gone");
}

TEST_F(BattlePassTest, TheArenaSeasonKeepsItsProgressUntilAnotherSeasonOrAReset) {
    // The lock is checked before anything is stored, so the season number stays at -1, the value
    // for no season.
    EXPECT_EQ(FailureOf([&] { Arena().ActivateBattlePass("small", 5); }), "BattlePassArena is not unlocked");
    EXPECT_EQ(ArenaSave().CurrentBattlePassId, -1);
    auto& pass = ArenaOn("small", 0, 5);
    EXPECT_EQ(pass.CurrentSettings()->Key(), "set_small");
    // 120 points make level 3, so the free reward of level 2 can be claimed and the snapshot
    // covers experience, upgrade and claims.
    pass.AddExperience(120);
    pass.Upgrade(0);
    pass.ReceiveReward(2, false);
    const std::string progress = ArenaJson();
    bus->messages.clear();
    // The same link with the same number counts as the same season: the progress stays, but the
    // activation is announced again.
    pass.ActivateBattlePass("small", 5);
    EXPECT_EQ(ArenaJson(), progress);
    ASSERT_EQ(bus->All<EventBattlePassActivated>().size(), 1u);
    EXPECT_EQ(bus->All<EventBattlePassActivated>()[0]->BattlepassType, ArenaType());

    struct Case {
        const char* link;
        int32_t number;
    };
    // The first case changes just the number and the second just the link, so either difference
    // alone starts a new season. The progress is filled in again before each case.
    for (const Case& c : {Case{"small", 6}, Case{"small2", 6}}) {
        SCOPED_TRACE(c.link);
        ArenaSave().Experience = 120;
        ArenaSave().IsUpgraded = true;
        ArenaSave().GatheredRewardsFree = {2};
        ArenaSave().GatheredRewardsPremium = {1};
        pass.ActivateBattlePass(c.link, c.number);
        EXPECT_EQ(ArenaSave().Experience, 0);
        EXPECT_FALSE(ArenaSave().IsUpgraded);
        EXPECT_TRUE(ArenaSave().GatheredRewardsFree.empty());
        EXPECT_TRUE(ArenaSave().GatheredRewardsPremium.empty());
        EXPECT_EQ(ArenaSave().CurrentBattlePassLinkId, c.link);
        EXPECT_EQ(ArenaSave().CurrentBattlePassId, c.number);
        EXPECT_EQ(pass.CurrentBattlepassLink()->Key(), c.link);
    }

    ArenaSave().Experience = 120;
    bus->messages.clear();
    pass.Reset();
    EXPECT_FALSE(pass.IsActive());
    // The reset clears the stored season but leaves the settings of the last one readable.
    EXPECT_EQ(pass.CurrentSettings()->Key(), "set_small2");
    EXPECT_EQ(ArenaSave().CurrentBattlePassId, -1);
    EXPECT_EQ(ArenaSave().CurrentBattlePassLinkId, std::nullopt);
    EXPECT_EQ(ArenaSave().Experience, 0);
    ASSERT_EQ(bus->messages.size(), 1u);
    // Compared by address: the reset event is a shared instance without data of its own.
    EXPECT_EQ(bus->messages[0].Event, &EventBattlePassArenaReset::Instance());
    // After a reset the same link and number begin a new season from 0 and do not bring back the
    // 120 points.
    pass.ActivateBattlePass("small2", 6);
    EXPECT_EQ(pass.GetCurrentExperience(), 0);
    EXPECT_TRUE(pass.IsActive());
}

TEST_F(BattlePassTest, AnArenaSeasonWithoutItsRowsFailsBeforeTheProgressIsCleared) {
    auto& pass = ArenaOn("small", 120, 5);
    pass.ReceiveReward(1, false);
    const std::string before = ArenaJson();
    // Two different gaps follow: nope has no link row, while orphan has a link row but no settings
    // row. Both lookups come before the save is touched, so the running season remains loaded and
    // its claims survive.
    bus->messages.clear();
    EXPECT_EQ(FailureOf([&] { pass.ActivateBattlePass("nope", 6); }),
              "Can't find BattlepassLinkTable with key: nope");
    EXPECT_EQ(FailureOf([&] { pass.ActivateBattlePass("orphan", 6); }),
              "Can't find BattlepassArenaSettings with link: orphan");
    EXPECT_EQ(ArenaJson(), before);
    EXPECT_TRUE(bus->messages.empty());
    EXPECT_EQ(pass.CurrentBattlepassLink()->Key(), "small");
}

}  // namespace
