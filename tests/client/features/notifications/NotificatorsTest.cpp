/*
 * Checks the path from a quest or race progress event to the banner the player sees. The events go
 * through the notificators, which decide whether a banner is due, and on to the manager's queue;
 * the views that come up are then read for their texts, colours and slider. Flags in the fixture
 * stand for a running battle or card draw, and holding banners back with them lets a test look at
 * the queue before anything shows. The last test compares whole dumps of the layer with stored
 * ones.
 */
#include "client/features/notifications/Notificators.h"

#include <gtest/gtest.h>

#include "BannersFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/notifications/NotificationViews.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/time/Time.h"
#include "platform/ui/UiDump.h"
#include "support/Golden.h"

namespace Client::Testing {
namespace {

class NotificatorsTest : public BannersFixture {
protected:
    // A missing child gives a marker text, so the comparison fails with a readable message. A
    // child that exists must carry a Label.
    static std::string TextOf(Platform::SceneNode& view, const std::string& child) {
        auto* node = FindChild(view, child);
        return node != nullptr ? node->GetComponent<Platform::Label>()->Text() : "<none>";
    }
};

// The battle keeps the first banner waiting, so the second event joins it. The count then runs
// from the first event's old value, 1, to the second event's new value, 5.
TEST_F(NotificatorsTest, TwoProgressEventsOfAWaitingQuestGiveOneBannerToTheLatestProgress) {
    quests_->quests["q1"] = {0, 10, "Win 10 battles", true, false};
    battle_ = true;
    QuestProgress("q1", 1, 3);
    QuestProgress("q1", 3, 5);
    EXPECT_EQ(manager_->QueuedCount(), 1u);
    battle_ = false;
    RunFrames(2, Dt);
    auto shown = Shown("NotificationViewDailyQuest");
    ASSERT_EQ(shown.size(), 1u);
    auto view = shown[0]->GetComponent<NotificationViewDailyQuest>();
    EXPECT_EQ(TextOf(*shown[0], "Description"), "Win 10 battles");
    EXPECT_EQ(view->ProgressText(), "1/10");
    RunSeconds(1.6f);  // slid in, counted up
    EXPECT_EQ(view->ProgressText(), "5/10");
    // Together with the time already run this exceeds the 3 s a banner lasts, so it must be gone.
    RunSeconds(3.0f);
    EXPECT_TRUE(Shown("NotificationViewDailyQuest").empty());
    EXPECT_EQ(manager_->QueuedCount(), 0u);
}

// The premium quest is refused by its own flag and the unknown one has no entry; neither reaches
// the queue. The third quest differs: it is queued and merely waits.
TEST_F(NotificatorsTest, QuestsThatMayNotShowAddNoBanner) {
    quests_->quests["premium"] = {0, 10, "Premium", false, false};
    QuestProgress("premium", 0, 1);
    QuestProgress("unknown", 0, 1);
    EXPECT_EQ(manager_->QueuedCount(), 0u);
    // One that hides during the card draw waits while it is open.
    quests_->quests["gacha"] = {0, 10, "Open chests", true, true};
    gacha_ = true;
    QuestProgress("gacha", 0, 2);
    RunFrames(3, Dt);
    EXPECT_EQ(manager_->QueuedCount(), 1u);
    gacha_ = false;
    RunFrames(2, Dt);
    EXPECT_EQ(manager_->QueuedCount(), 0u);
}

// Two events of one race give two banners, unlike quests. With a next goal the banner shows the
// race's current total, 40 of 100, and not the 10 points added; without one it shows the added
// points.
TEST_F(NotificatorsTest, RaceBannersAreNeverMergedAndShowProgressOrTheAddedPoints) {
    races_->races["spring"] = {40, nullptr, 100, "Spring Race"};
    races_->races["end"] = {500, nullptr, std::nullopt, "Last Race"};
    battle_ = true;
    RacePoints("spring", 10);
    RacePoints("spring", 5);
    RacePoints("end", 7);
    RacePoints("nobody", 1);
    EXPECT_EQ(manager_->QueuedCount(), 3u);
    battle_ = false;
    RunFrames(2, Dt);
    auto shown = Shown("NotificationViewRace");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(TextOf(*shown[0], "DescriptionCaption"), "Spring Race event progress");
    EXPECT_EQ(shown[0]->GetComponent<NotificationViewRace>()->ProgressText(), "40/100");
    // A second Spring Race banner comes first, so this waits until the first view found is the one
    // for the last race.
    RunUntil([&] {
        auto now = Shown("NotificationViewRace");
        return !now.empty() && TextOf(*now[0], "DescriptionCaption") == "Last Race event progress";
    });
    auto last = Shown("NotificationViewRace");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(TextOf(*last[0], "SimpleContentCaption"), "+7 <sprite name=\"icon_horn\" tint=1>");
}

// With no checks set, the conditions follow the screen events: the Game screen holds the banner
// back and the Menu screen releases it.
TEST_F(NotificatorsTest, WithoutAChecksSetABattleIsTheGameScreen) {
    NotificationConditions::SetChecks(nullptr, nullptr);
    races_->races["spring"] = {40, nullptr, 100, "Spring Race"};
    ServiceBus::Instance().Publish(EventScreenSwitched(ScreenIdentifier::Game));
    RacePoints("spring", 10);
    RunFrames(3, Dt);
    EXPECT_EQ(manager_->QueuedCount(), 1u);
    ServiceBus::Instance().Publish(EventScreenSwitched(ScreenIdentifier::Menu));
    RunFrames(2, Dt);
    EXPECT_EQ(manager_->QueuedCount(), 0u);
    EXPECT_EQ(Shown("NotificationViewRace").size(), 1u);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Reaching the goal or passing it
// replaces the numbers with the completed text.
TEST_F(NotificatorsTest, TheProgressTextRoundsHalvesToEvenAndACompletedValueShowsTheCompletedLook) {
    auto view = NotificationViewDailyQuest::Create(nullptr);
    RunFrames(1, Dt);
    view->SetAnimatedProgress(0.0f, 4.0f, 10.0f);
    struct Case {
        float value;
        std::string text;
    };
    for (const auto& c : std::vector<Case>{{2.5f, "2/10"}, {3.5f, "4/10"}, {9.4f, "9/10"}, {10.0f, "Completed!"},
                                           {12.0f, "Completed!"}}) {
        view->SetProgress(c.value);
        EXPECT_EQ(view->ProgressText(), c.text) << c.value;
    }
    auto gradient = FindChild(*view->Node(), "Fill")->GetComponent<SimpleGradient>();
    EXPECT_EQ(gradient->StartColor(), view->completedColor1);
    EXPECT_EQ(gradient->EndColor(), view->completedColor2);
    // Going back below the goal must restore the normal colours, so the completed look is not
    // permanent. The slider holds the fraction, 1 / 10.
    view->SetProgress(1.0f);
    EXPECT_EQ(gradient->StartColor(), view->normalColor1);
    auto slider = FindChild(*view->Node(), "ProgressSlider")->GetComponent<Platform::Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
}

TEST_F(NotificatorsTest, AQuestAndARaceBannerPlayedThroughTheLayerMatchTheirDumps) {
    quests_->quests["q1"] = {0, 8, "Upgrade heroes", true, false};
    races_->races["spring"] = {30, nullptr, 50, "Spring Race"};
    QuestProgress("q1", 2, 6);
    RacePoints("spring", 12);
    std::vector<std::string> dumps;
    // These are absolute game times, so frames run earlier would shift what the dumps catch. The
    // quest starts to leave about 2.5 s after it appears and the race follows 0.4 s later, which
    // puts 3.4 inside the race's slide-in.
    for (const float at : {0.3f, 1.6f, 3.4f}) {
        RunUntil([&] { return Platform::Time::GameTime() >= at; });
        dumps.push_back(Platform::UiDump::Text());
    }
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/data/tests/banners/quest_sliding_in.txt", dumps[0]);
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/data/tests/banners/quest_counted_up.txt", dumps[1]);
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/data/tests/banners/race_sliding_in.txt", dumps[2]);
}

}  // namespace
}  // namespace Client::Testing
