// Starting and collecting expedition runs, faction and global progress, and the developer hooks.

#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "base/Exceptions.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/modes/processors/ExpeditionCompleteCommandProcessor.h"
#include "meta/modes/processors/ExpeditionCreateCommandProcessor.h"
#include "meta/modes/processors/ExpeditionGenerateGetCommandProcessor.h"

namespace {

using EconomyTesting::kNow;
using ExpeditionTesting::Expeditions;
using Ids = Expeditions::Ids;
using Meta::Managers::EventExpeditionCompleted;
using Meta::Managers::EventExpeditionStarted;
using Refusal = Ember::GameLogicMetaException;
namespace Commands = Meta::CommandProcessor::Commands::Expeditions;

// Both runs use t_short, so the end times differ by rarity alone: the epic r1 takes 50 seconds,
// the common r3 falls back to 100. One run goes through the command and one through the service,
// and both end up in the same list.
TEST(ExpeditionStart, TakesTheRarityDurationAndLeavesTheFactionEmpty) {
    Expeditions e;
    auto create = std::make_shared<Commands::ExpeditionCreateCommandProcessor>();
    create->Initialize(e.locator);
    create->Process(Commands::ExpeditionCreateCommand("r1", "t_short", "mira"));
    e.Service().CreateExpedition("r3", "t_short", "bram");

    const auto& runs = e.Data().ActiveExpeditions;
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0]->EndTs, kNow + 50);   // epic
    EXPECT_EQ(runs[1]->EndTs, kNow + 100);  // common: not listed
    EXPECT_EQ(runs[0]->ExpeditionTaskId, "t_short");
    EXPECT_EQ(runs[0]->HeroId, "mira");
    EXPECT_FALSE(runs[0]->FactionId.has_value());
    EXPECT_EQ(e.bus->Count(typeid(EventExpeditionStarted)), 2U);

    const auto& mira = e.Hero("mira");
    EXPECT_EQ(e.Service().IsHeroAvailable(mira),
              (std::pair<bool, std::optional<std::string>>{false, std::nullopt}));
    // The two runs already fill level 1's limit, yet lyra counts as available: this check looks at
    // the hero and not at the limit.
    EXPECT_TRUE(e.Service().IsHeroAvailable(e.Hero("lyra")).first);
    EXPECT_EQ(e.Service().GetHeroOfExpedition(e.Expedition("r1")), &mira);
    EXPECT_EQ(e.Service().GetHeroOfExpedition(e.Expedition("b1")), nullptr);
    // At kNow + 99 only r1, due at kNow + 50, has ended; r3 is due one second later. An ended run
    // counts here although it has not been collected.
    EXPECT_EQ(e.Service().GetCompletedExpeditionsCount(kNow + 99), 1);
}

// One run is active, below the limit of two, so the limit can't be what refuses. Each row breaks
// one rule: t_long in the last row is a real task, just not one of b1's, which sets it apart from
// the unknown task in the second.
TEST(ExpeditionStart, RefusesBeforeAnyChange) {
    struct Case {
        const char* expedition;
        const char* task;
        const char* hero;
        std::string message;
    };
    const Case cases[] = {
        {"nope", "t_short", "lyra", "Expedition is not found: nope"},
        {"b1", "nope", "lyra", "Expedition task is not found: nope"},
        {"b1", "t_short", "nope", "Hero is not found: nope"},
        {"r1", "t_long", "lyra", "Trying to start already started expedition r1"},
        {"b1", "t_short", "mira", "Hero is already on an expedition: mira"},
        {"b1", "t_long", "lyra", "Expedition task t_long is not a task of expedition b1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Expeditions e;
        e.Run("r1", "t_short", "mira", kNow + 10);
        EXPECT_EQ(Expeditions::ErrorOf<Refusal>(
                      [&] { e.Service().CreateExpedition(c.expedition, c.task, c.hero); }),
                  c.message);
        EXPECT_EQ(e.ActiveIds(), Ids({"r1"}));
        EXPECT_EQ(e.bus->Count(typeid(EventExpeditionStarted)), 0U);
    }
}

// Neither b1 nor lyra is in use, so the limit is the only ground for refusal.
TEST(ExpeditionStart, AFullLimitRefusesAFreeHero) {
    Expeditions e;
    e.Service().CreateExpedition("r1", "t_short", "mira");
    e.Service().CreateExpedition("r3", "t_short", "bram");
    EXPECT_TRUE(e.Service().IsExpeditionLimitReached());
    EXPECT_EQ(Expeditions::ErrorOf<Refusal>([&] { e.Service().CreateExpedition("b1", "t_short", "lyra"); }),
              "Current active expeditions: 2, max at level 1 is 2");
    EXPECT_EQ(e.Service().GetActiveExpeditionsCount(), 2);
}

TEST(ExpeditionCollect, PaysAtTheEndTimeAndCountsTheFactionAndTheGoal) {
    Expeditions e;
    e.Data().CurrentExpeditions = {"r1", "b1"};
    e.Run("r1", "t_short", "mira", kNow + 100);
    auto complete = std::make_shared<Commands::ExpeditionCompleteCommandProcessor>();
    complete->Initialize(e.locator);

    // One second short of the end the run is refused and stays active with nothing paid. At the
    // end second itself it can be collected.
    e.clock->SetTimestamp(kNow + 99);
    EXPECT_EQ(
        Expeditions::ErrorOf<Refusal>([&] { complete->Process(Commands::ExpeditionCompleteCommand("r1")); }),
        "Active expedition is not finished: r1");
    EXPECT_EQ(e.ActiveIds(), Ids({"r1"}));
    EXPECT_TRUE(e.bus->CurrencyEvents().empty());

    e.clock->SetTimestamp(kNow + 100);
    complete->Process(Commands::ExpeditionCompleteCommand("r1"));
    EXPECT_TRUE(e.ActiveIds().empty());
    EXPECT_EQ(e.Saved("gold"), 10);
    const auto events = e.bus->CurrencyEvents();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].Category, "expeditions");
    EXPECT_EQ(events[0].ItemId, "r1");
    // The cast below is unchecked, so the recorded type has to be compared first.
    for (const auto& m : e.bus->messages) {
        if (m.Type != typeid(Meta::BusEvents::EventCurrencyChanged))
            continue;
        const auto& info =
            *static_cast<const Meta::BusEvents::EventCurrencyChanged*>(m.Event)->CurrencyChangeInfo;
        ASSERT_NE(info.AdditionalFields, nullptr);
        EXPECT_EQ(info.AdditionalFields->Item("task_id"), "t_short");
    }
    EXPECT_EQ(e.Data().CurrentFactionProgress.Item("red"), 1);
    EXPECT_EQ(e.Data().CurrentGoalProgress.Item("g_scout"), 1);
    // One of its two tasks: still offered; red was one short of its two, so r3 is drawn.
    EXPECT_EQ(e.Data().CurrentExpeditions, Ids({"r3", "r1", "b1"}));
    EXPECT_TRUE(e.Service().IsTaskOfExpeditionCompleted(e.Expedition("r1"),
                                                        *e.config->ExpeditionTaskTable()->Item("t_short")));
    const auto completed = e.Of<EventExpeditionCompleted>();
    ASSERT_EQ(completed.size(), 1U);
    EXPECT_EQ(completed[0]->Expedition, &e.Expedition("r1"));
    EXPECT_EQ(completed[0]->Hero, &e.Hero("mira"));

    // The last task moves it out of the offers.
    e.Run("r1", "t_long", "mira", kNow + 100);
    // t_short was done above, so t_long completes r1 and its record of single tasks is dropped.
    // Nothing is drawn in its place: r3 and the completed r1 make up red's two.
    e.Service().TryCompleteExpedition("r1");
    EXPECT_EQ(e.Data().CompletedExpeditions, Ids({"r1"}));
    EXPECT_EQ(e.Data().CurrentExpeditions, Ids({"r3", "b1"}));
    EXPECT_TRUE(e.Data().CompletedTasksOfExpeditions.empty());
    EXPECT_EQ(e.Data().CurrentFactionProgress.Item("red"), 2);
}

TEST(ExpeditionCollect, RefusesWhatIsNotThere) {
    Expeditions e;
    EXPECT_EQ(Expeditions::ErrorOf<Refusal>([&] { e.Service().TryCompleteExpedition("nope"); }),
              "Expedition is not found: nope");
    EXPECT_EQ(Expeditions::ErrorOf<Refusal>([&] { e.Service().TryCompleteExpedition("r1"); }),
              "Active expedition is not presented: r1");
    // Run writes the entry directly, which is how a run with an unknown task or hero can exist at
    // all, since CreateExpedition refuses both. End time 1 is long past, so the refusal can't come
    // from an unfinished run.
    e.Run("r1", "t_gone", "mira", 1);
    EXPECT_EQ(Expeditions::ErrorOf<Refusal>([&] { e.Service().TryCompleteExpedition("r1"); }),
              "Active expedition task is not found: t_gone");
    e.Run("r3", "t_short", "ghost", 1);
    EXPECT_EQ(Expeditions::ErrorOf<Refusal>([&] { e.Service().TryCompleteExpedition("r3"); }),
              "Active expedition hero is not found: ghost");
}

// The new offers are worked out before the run is removed or paid. If the throw came after the
// payment, the reward would be out although the command had failed.
TEST(ExpeditionCollect, ADataGapOfTheRedrawFailsBeforeAnyChange) {
    Expeditions e;
    e.Data().CurrentExpeditions = {"ghost"};
    e.Run("r1", "t_short", "mira", 1);
    EXPECT_EQ(
        Expeditions::ErrorOf<Ember::GameDesignException>([&] { e.Service().TryCompleteExpedition("r1"); }),
        "No expedition with id [ ghost ] found");
    EXPECT_EQ(e.ActiveIds(), Ids({"r1"}));
    EXPECT_TRUE(e.bus->CurrencyEvents().empty());
    EXPECT_EQ(e.Data().CurrentFactionProgress.Count(), 0);
}

// Scout stands at 1 and the run adds one, which meets level 2. The goals are then cleared, so the
// hunt progress does not carry over towards level 3.
TEST(ExpeditionCollect, MeetingTheNextLevelRaisesItByOneClearsTheGoalsAndOffersMore) {
    Expeditions e;
    auto& data = e.Data();
    // Enough hunt progress for level 3 too, but a run gains one level at most.
    data.CurrentGoalProgress.SetItem("g_scout", 1);
    data.CurrentGoalProgress.SetItem("g_hunt", 3);
    data.CurrentExpeditions = {"b1"};
    e.Run("r1", "t_short", "mira", 1);
    e.Service().TryCompleteExpedition("r1");
    EXPECT_EQ(data.CurrentGlobalLevel, 2);
    EXPECT_EQ(data.CurrentGoalProgress.Count(), 0);
    // Level 2 offers three of red, drawn at once; blue's one candidate left counts its kept b1.
    EXPECT_EQ(data.CurrentExpeditions, Ids({"r1", "r3", "r2", "b1"}));
    EXPECT_EQ(e.random->calls, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 1}, {0, 1}}));

    // Short of a requirement: no level.
    e.Run("b1", "t_short", "mira", 1);
    e.Service().TryCompleteExpedition("b1");
    EXPECT_EQ(data.CurrentGlobalLevel, 2);
    // Counted from the cleared state: 0 plus 1 for this run.
    EXPECT_EQ(data.CurrentGoalProgress.Item("g_scout"), 1);
}

// 12 less red's requirement of 5 leaves 7, enough for one more reward. Setting the progress to
// zero would lose those 7 points.
TEST(ExpeditionFactions, ARewardTakesItsRequirementOffAndKeepsTheSurplus) {
    Expeditions e;
    e.Data().CurrentFactionProgress.SetItem("red", 12);
    e.Service().ResetFactionProgress("red");
    EXPECT_EQ(e.Data().CurrentFactionProgress.Item("red"), 7);
    EXPECT_EQ(e.Service().GetFactionRewardsCount(), 1);
    EXPECT_EQ(Expeditions::ErrorOf<Refusal>([&] { e.Service().ResetFactionProgress("green"); }),
              "Faction is not found: green");
}

TEST(ExpeditionDeveloperHooks, DuplicateFinishAndSetProgress) {
    Expeditions e;
    // Three runs fit although level 1 allows two, because Run does not go through the checks of
    // CreateExpedition.
    e.Run("r1", "t_short", "mira", kNow + 10);
    e.Run("r3", "t_short", "bram", kNow + 20);
    e.Run("b1", "t_short", "lyra", kNow + 30);
    e.Service().DuplicateActive();
    // The copies are appended in reverse order, last run first.
    EXPECT_EQ(e.ActiveIds(), Ids({"r1", "r3", "b1", "b1", "r3", "r1"}));
    // The copies are the same entries.
    EXPECT_EQ(e.Data().ActiveExpeditions[2], e.Data().ActiveExpeditions[3]);
    EXPECT_EQ(e.Data().ActiveExpeditions[0], e.Data().ActiveExpeditions[5]);

    // Six entries stand for three shared objects, so ending a run through one entry ends it
    // through its copy too. End time 1 makes them all due at once.
    e.Service().FinishAllCurrentExpeditions();
    for (const auto& run : e.Data().ActiveExpeditions)
        EXPECT_EQ(run->EndTs, 1);

    e.Service().SerFactionProgress("blue", 9);
    // Sets the level directly; no goal progress was put in place for it.
    e.Service().SetGlobalLevel(3);
    EXPECT_EQ(e.Data().CurrentFactionProgress.Item("blue"), 9);
    EXPECT_EQ(e.Data().CurrentGlobalLevel, 3);
}

// The command is passed without arguments, so what it lists comes from the saved offers alone.
TEST(ExpeditionListing, TheGenerateCommandBuildsTheListing) {
    Expeditions e;
    e.Data().CurrentExpeditions = {"b1"};
    auto generate = std::make_shared<Commands::ExpeditionGenerateGetCommandProcessor>();
    generate->Initialize(e.locator);
    generate->Process({});
    EXPECT_EQ(e.Listing(), (std::vector<std::pair<std::string, int64_t>>{{"b1", 0}}));
}

}  // namespace
