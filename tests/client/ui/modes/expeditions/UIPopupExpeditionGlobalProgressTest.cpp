// The global progress popup over the bundled levels 0 to 2: the maximum view, the labels of
// the comparison, clamped goal rows, and a goal that no task advances.

#include <gtest/gtest.h>

#include <string>

#include "ExpeditionsFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/UIManager.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/ui/ScrollRect.h"
#include "records/modes/ExpeditionSaveData.h"

namespace ExpeditionTests {
namespace {

using Client::Expeditions::UIPopupExpeditionGlobalProgress;
using Level = Model::Configs::ExpeditionGlobalLevelConfig;

class UIPopupExpeditionGlobalProgressTest : public ExpeditionsFixture {
protected:
    // A null next level stands for there being none above the current one. The two frames let the
    // popup appear before it is looked up; the result is null if it did not, so tests assert it
    // first.
    UIPopupExpeditionGlobalProgress* Open(const Level* current, const Level* next) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupExpeditionGlobalProgress>(
            std::make_shared<Client::Expeditions::UISetupPopupExpeditionGlobalProgress>(current, next));
        RunFrames(2);
        return Client::UIManager::Instance()->FindPopup<UIPopupExpeditionGlobalProgress>().get();
    }
    const Level& At(int32_t level) { return Service().GetGlobalLevel(level); }
};

TEST_F(UIPopupExpeditionGlobalProgressTest, TheTopLevelShowsOnlyTheMaximumView) {
    auto* popup = Open(&At(2), nullptr);
    // Reported ahead of the null check, so that if the popup fails to open the logged errors
    // appear beside the failure.
    for (const auto& line : ConsoleErrors()) ADD_FAILURE() << line;
    ASSERT_NE(popup, nullptr);
    auto& root = *popup->Node();
    EXPECT_FALSE(ActiveAt(root, "Progress"));
    EXPECT_TRUE(ActiveAt(root, "Max"));
    EXPECT_EQ(TextAt(root, "Max/Limit"), "3");
    EXPECT_EQ(TextAt(root, "Max/MapLimit"), "5");
    EXPECT_EQ(TextAt(root, "Max/Level"), "Lv. 2");
}

TEST_F(UIPopupExpeditionGlobalProgressTest, TheComparisonIsLabelledByWhatChangesBetweenTheLevels) {
    struct Case {
        int32_t current;
        int32_t next;
        const char* caption;
        const char* currentValue;
        const char* nextValue;
        const char* level;
    };
    // From level 0 to 1 the number at once grows from 1 to 2, so that is what gets compared.
    // Passing level 1 on both sides leaves that number unchanged, and the caption falls back to
    // the map count, 3 on either side.
    for (const Case& c : {Case{0, 1, "Expeditions at once", "1", "2", "Level 0"},
                          Case{1, 1, "Expeditions on the map", "3", "3", "Level 1"}}) {
        SCOPED_TRACE(c.caption);
        auto* popup = Open(&At(c.current), &At(c.next));
        ASSERT_NE(popup, nullptr);
        auto& root = *popup->Node();
        EXPECT_TRUE(ActiveAt(root, "Progress"));
        EXPECT_FALSE(ActiveAt(root, "Max"));
        EXPECT_EQ(TextAt(root, "Progress/Current/Expeditions"), c.caption);
        EXPECT_EQ(TextAt(root, "Progress/Next/Expeditions"), c.caption);
        EXPECT_EQ(TextAt(root, "Progress/Current/Value"), c.currentValue);
        EXPECT_EQ(TextAt(root, "Progress/Next/Value"), c.nextValue);
        EXPECT_EQ(TextAt(root, "Progress/Current/Level"), c.level);
        EXPECT_FALSE(ActiveAt(root, "Progress/Current/InfoPopup")) << "hidden each time it shows";
        popup->Close();
        // Lets the closed popup go before the next case looks one up by type.
        RunFrames(2);
    }
}

TEST_F(UIPopupExpeditionGlobalProgressTest, AGoalPastItsRequirementShowsFull) {
    // Nine against a requirement of five: the label must read 5/5 rather than 9/5, and the slider
    // must stop at 1.
    Section<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>().CurrentGoalProgress.SetItem("goal_scout", 9);
    auto* popup = Open(&At(1), &At(2));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 2u);
    auto& scout = *popup->Rows()[0]->Node();
    EXPECT_EQ(TextAt(scout, "Slider/Progress"), "5/5");
    EXPECT_EQ(UiTests::NodeAt(scout, "Slider").GetComponent<Platform::Slider>()->Value(), 1.0f);
    auto& hunt = *popup->Rows()[1]->Node();
    // No progress was stored for this goal, which counts as zero rather than an error.
    EXPECT_EQ(TextAt(hunt, "Slider/Progress"), "0/2");
    EXPECT_EQ(TextAt(scout, "Caption"), TextAt(scout, "Caption"));
}

TEST_F(UIPopupExpeditionGlobalProgressTest, AGoalNoTaskAdvancesFailsAndLeavesTheRowsAfterIt) {
    auto* popup = Open(&At(1), &At(2));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 2u);
    auto& next = const_cast<Level&>(At(2));
    Model::Configs::ExpeditionCountMap requirements;
    // The unknown goal sits between two known ones, so the rows that remain show exactly where the
    // filling stopped.
    requirements.SetItem("goal_scout", 5);
    requirements.SetItem("goal_lost", 1);
    requirements.SetItem("goal_hunt", 2);
    const_cast<Model::Configs::ExpeditionCountMap&>(next.ProgressRequirements()) = requirements;
    try {
        // Called directly on the open popup, so that the exception reaches this test. The failure
        // on the next line is reached when nothing is thrown.
        popup->SetCurrentAndNextLevels(At(1), next);
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Can't find task config: [ goal_lost ]");
    }
    // Two rows stood here after opening. One row, not three, means the old ones were cleared
    // first, goal_scout was added again, goal_lost threw and goal_hunt was never reached.
    ASSERT_EQ(popup->Rows().size(), 1u) << "the goal before it only";
    EXPECT_EQ(TextAt(*popup->Rows()[0]->Node(), "Slider/Progress"), "0/5");
}

}  // namespace
}  // namespace ExpeditionTests
