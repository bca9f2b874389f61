#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialSchedulerFixture.h"
#include "base/TypeName.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/tutorial/TutorialScripts.h"
#include "meta/army/TutorialManager.h"

namespace TutorialTesting {
namespace {

using Log = std::vector<std::string>;

class TutorialServiceClientTest : public TutorialSchedulerFixture {
protected:
    // Asks the manager by name and not the script object, so a check covers the stored state that
    // the script wrote.
    bool Completed(const std::string& name) { return Get<Meta::Managers::TutorialManager>().IsTutorialCompletedByName(name); }
};

TEST_F(TutorialServiceClientTest, CompletedOrUnavailableScriptsAreTornDownAtLoadAndNeverJoin) {
    // Equal priorities, so what separates the three is the saved completion of Done and the
    // missing availability of Gone. Both must be set before GameLoaded, which decides who joins
    // the update list.
    MakeScheduler({{"Done", 0}, {"Gone", 0}, {"Live", 0}});
    MarkCompletedInSave("Done");
    Script(1).Available = false;
    GameLoaded();
    EXPECT_EQ(TakeLog(), (Log{"Done.TearDown", "Gone.TearDown", "Live.Initialize"}));
    ASSERT_EQ(scheduler_->UpdateList().size(), 1u);
    EXPECT_EQ(scheduler_->UpdateList()[0]->TutorialName(), "Live");
    // Set after load on purpose: if either script were still in the list, its true condition would
    // log an Activate in this frame.
    Script(0).Condition = Script(1).Condition = true;
    Frame();
    EXPECT_EQ(TakeLog(), Log{}) << "a retired script is never shown";
}

// A challenger must have a strictly higher priority to displace the active script. With 10, 10 and
// 30, Tie cannot replace Low, but High can.
TEST_F(TutorialServiceClientTest, SelectionFollowsPriorityAndTiesStayWithTheActiveScript) {
    MakeScheduler({{"Low", 10}, {"Tie", 10}, {"High", 30}});
    GameLoaded();
    TakeLog();
    Script(0).Condition = Script(1).Condition = true;
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Low.Activate", "Low.Update"})) << "the earlier of equal priorities wins";
    Frame();
    EXPECT_EQ(TakeLog(), Log{"Low.Update"});

    // Low gets no Update in the frame that replaces it: the switch is settled before the one
    // update of the frame.
    Script(2).Condition = true;
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Low.TearDown", "High.Activate", "High.Update"}));
    EXPECT_EQ(scheduler_->ActiveScript(), &Script(2));

    Script(2).Condition = false;
    Frame();
    EXPECT_EQ(TakeLog(), Log{"High.Update"}) << "a false condition does not end the active script";
}

TEST_F(TutorialServiceClientTest, ARestartedActiveScriptGivesWayToTheFirstScriptWhoseConditionHolds) {
    MakeScheduler({{"First", 0}, {"Top", 30}});
    GameLoaded();
    TakeLog();
    Script(1).Condition = true;
    Frame();
    TakeLog();

    // Only the restarted script holds: torn down and activated again in the same frame.
    Script(1).Restart();
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Top.TearDown", "Top.Activate", "Top.Update"}));
    EXPECT_FALSE(Script(1).IsRestarted());

    // A lower script earlier in the list takes over, then the higher one displaces it again.
    Script(0).Condition = true;
    // The restart tears Top down and frees the active slot. First (0) is earlier in the list and
    // takes it, then Top (30) is reached in the same pass and displaces it, so First is activated
    // and torn down without an Update.
    Script(1).Restart();
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Top.TearDown", "First.Activate", "First.TearDown", "Top.Activate", "Top.Update"}));
    EXPECT_EQ(scheduler_->ActiveScript(), &Script(1));
}

TEST_F(TutorialServiceClientTest, CompletionWritesReportOnceAndJournalOnlyChanges) {
    MakeScheduler({{"StepOne", 0}});
    GameLoaded();
    // Counting from here keeps whatever loading wrote to the journal out of the comparisons.
    const size_t before = JournalSize();

    Script(0).SetTutorialCompleted();
    EXPECT_TRUE(Completed("StepOne"));
    ASSERT_EQ(AnalyticsNamed("tutorial").size(), 1u);
    EXPECT_EQ(AnalyticsNamed("tutorial")[0].Parameters.at(0).first, "step_name");
    EXPECT_EQ(AnalyticsNamed("tutorial")[0].Parameters.at(0).second, "StepOne");
    EXPECT_EQ(JournalNames(before), Log{"SetTutorialCompletedCommand"});
    EXPECT_NE(FirstCommandData("SetTutorialCompletedCommand").find("\"StepOne\""), std::string::npos);

    // The value is already true, so neither a second analytics event nor a second command may
    // appear.
    Script(0).SetIsTutorialCompleted(true);
    EXPECT_EQ(AnalyticsNamed("tutorial").size(), 1u);
    EXPECT_EQ(JournalSize(), before + 1);

    // Going back to false is a change, so it is journalled under the same command name, though
    // only the step to true is reported.
    Script(0).SetIsTutorialCompleted(false);
    EXPECT_FALSE(Completed("StepOne"));
    EXPECT_EQ(AnalyticsNamed("tutorial").size(), 1u) << "taking a completion back reports nothing";
    EXPECT_EQ(JournalNames(before), (Log{"SetTutorialCompletedCommand", "SetTutorialCompletedCommand"}));
}

TEST_F(TutorialServiceClientTest, CompletionIsActedOnInTheSameOrTheNextFrame) {
    MakeScheduler({{"InUpdate", 0}, {"ByClick", 0}});
    GameLoaded();
    TakeLog();
    Script(0).Condition = true;
    // Completing inside Update is noticed by the retiring step later in that same frame, so all
    // four calls land in one log.
    Script(0).CompleteOnUpdate = true;
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"InUpdate.Activate", "InUpdate.Update", "InUpdate.TearDown", "InUpdate.Destroy"}));
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    ASSERT_EQ(scheduler_->UpdateList().size(), 1u);

    Script(1).Condition = true;
    Frame();
    TakeLog();
    // The script is still active when the next frame starts, so it gets one more Update before it
    // is torn down and destroyed.
    Script(1).SetTutorialCompleted();  // a click between frames
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"ByClick.Update", "ByClick.TearDown", "ByClick.Destroy"}));
    EXPECT_TRUE(scheduler_->UpdateList().empty());
}

// Waiting was not active, so it is destroyed without a TearDown. Retiring follows list order,
// which puts its Destroy before Shown's TearDown despite Shown's higher priority.
TEST_F(TutorialServiceClientTest, AnActiveScriptThatStopsBeingAvailableIsTornDownBeforeItIsDestroyed) {
    MakeScheduler({{"Waiting", 0}, {"Shown", 5}});
    GameLoaded();
    Script(1).Condition = true;
    Frame();
    TakeLog();
    Script(0).Available = false;
    Script(1).Available = false;
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Shown.Update", "Waiting.Destroy", "Shown.TearDown", "Shown.Destroy"}));
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    EXPECT_TRUE(scheduler_->UpdateList().empty());
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(TutorialServiceClientTest, AnAutoTestStartEndsEveryTutorialWithoutDestroyingThem) {
    MakeScheduler({{"Shown", 0}, {"Waiting", 0}});
    GameLoaded();
    Script(0).Condition = true;
    Frame();
    TakeLog();
    Client::ServiceBus::Instance().Publish(Client::EventAutoTestStart());
    // Checked before another frame runs, so the teardown has to happen inside Publish. Waiting is
    // not on screen and logs nothing.
    EXPECT_EQ(TakeLog(), Log{"Shown.TearDown"});
    Script(1).Condition = true;
    Frame();
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
}

// The exception leaves Frame before After is examined, so nothing is logged although After's
// condition holds. The scheduler must stay usable: the next pass starts again from the first
// script.
TEST_F(TutorialServiceClientTest, AFailingScriptEndsThatFramesPassAndTheNextFrameRunsItAgain) {
    MakeScheduler({{"Breaks", 0}, {"After", 0}});
    GameLoaded();
    TakeLog();
    Script(0).ThrowOnCondition = true;
    Script(1).Condition = true;
    EXPECT_THROW(Frame(), std::runtime_error);
    EXPECT_EQ(TakeLog(), Log{});
    Script(0).ThrowOnCondition = false;
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"After.Activate", "After.Update"}));
}

// Joins the name constant and the class name into one string, so a failed comparison shows which
// of the two changed.
template <class T>
std::string Declared() {
    return std::string(T::Name) + "=" + std::string(Ember::ShortTypeName<T>());
}

TEST(TutorialScriptNames, EachScriptIsSavedUnderItsOwnClassNameInTheFixedOrder) {
    // The names are keys in players' saves: a renamed class would lose every completion.
    EXPECT_EQ(Declared<Client::TutorialBuyFirstPack>(), "TutorialBuyFirstPack=TutorialBuyFirstPack");
    EXPECT_EQ(Declared<Client::TutorialFirstMerge>(), "TutorialFirstMerge=TutorialFirstMerge");
    EXPECT_EQ(Declared<Client::TutorialBuyOnLoose>(), "TutorialBuyOnLoose=TutorialBuyOnLoose");
    EXPECT_EQ(Declared<Client::TutorialUseFlag>(), "TutorialUseFlag=TutorialUseFlag");
    EXPECT_EQ(Declared<Client::TutorialChestTroops>(), "TutorialChestTroops=TutorialChestTroops");
    EXPECT_EQ(Declared<Client::TutorialChestHero>(), "TutorialChestHero=TutorialChestHero");
    EXPECT_EQ(Declared<Client::TutorialUseHeroAbility>(), "TutorialUseHeroAbility=TutorialUseHeroAbility");
    EXPECT_EQ(Declared<Client::TutorialLibrary>(), "TutorialLibrary=TutorialLibrary");

    Client::TutorialServiceClient scheduler;
    std::vector<std::string> names;
    std::vector<int32_t> priorities;
    for (const auto& script : scheduler.ExistingTutorials()) {
        names.push_back(script->TutorialName());
        priorities.push_back(script->Priority());
    }
    // The order is behaviour as well: TutorialBuyFirstPack and TutorialBuyOnLoose share priority
    // 10, so the earlier one wins when both conditions hold. The same goes for the last two at 0.
    EXPECT_EQ(names, (Log{"TutorialBuyFirstPack", "TutorialFirstMerge", "TutorialBuyOnLoose", "TutorialUseFlag",
                          "TutorialChestTroops", "TutorialChestHero", "TutorialUseHeroAbility", "TutorialLibrary"}));
    EXPECT_EQ(priorities, (std::vector<int32_t>{10, 11, 10, 20, 30, 31, 0, 0}));
}

}  // namespace
}  // namespace TutorialTesting
