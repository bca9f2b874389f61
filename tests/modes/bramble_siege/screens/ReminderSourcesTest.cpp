// The mode's two badges over the shipped chapters and tracks: what each answers, and that their
// timers tick every 2.5 s of unscaled time under ids of their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "ScreensFixture.h"
#include "client/core/CentralizedTimerService.h"
#include "client/ui/framework/GameTimeController.h"
#include "config/IConfigManager.h"
#include "config/economy/ContentConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/progression/ContentManager.h"
#include "modes/bramble_siege/screens/BrambleSiegeReminderSources.h"

namespace BrambleSiege::Testing {
namespace {

using Screens::BrambleSiegeChapterAvailableReminderSource;
using Screens::BrambleSiegeReminderSource;

class ReminderSourcesTest : public ScreensFixture {
protected:
    // This writes to the world's content manager directly, with no command in between, so the
    // badges have to pick the unlock up from the shared meta state.
    void Unlock() { World().Content().Unlock(*World().config->ContentTable()->Item("bramble_siege")); }
    // Marks the chapters that are open at the moment of the call. One that opens later stays
    // unvisited, so the place of this call relative to AtLevel and Win decides what the badges
    // have to report.
    void VisitOpenChapters() {
        for (const auto& [key, chapter] : *World().config->BsChapterTable()) {
            if (!Service().IsChapterLocked(*chapter) && Service().IsChapterAvailable(*chapter)) {
                Service().SetChapterVisited(key);
            }
        }
    }
    // Only the returned flag matters here; the remaining time is an output the call requires and
    // is dropped.
    static bool HasTimer(const std::string& id) {
        float remaining = 0.0f;
        return Client::CentralizedTimerService::Instance()->TryGetRemaining(id, remaining);
    }
};

TEST_F(ReminderSourcesTest, BeforeTheModeOpensBothAreEmptyWhateverTheChaptersSay) {
    BrambleSiegeReminderSource tile("PageTerritory");
    BrambleSiegeChapterAvailableReminderSource chapters;
    // An open unvisited chapter does exist, so the two empty answers below come from the mode
    // being closed and not from a lack of news.
    ASSERT_TRUE(Screens::HasOpenUnvisitedChapter(Service()));
    EXPECT_EQ(tile.Get(), Client::ReminderData::CreateEmpty());
    EXPECT_EQ(chapters.Get(), Client::ReminderData::CreateEmpty());
}

TEST_F(ReminderSourcesTest, VisitedChaptersLeaveTheTileCountingRewardsAndTheChaptersButtonEmpty) {
    Unlock();
    World().AtLevel(10);
    Win("bs_chapter_1_level_1", {0, 1, 2});
    Win("bs_chapter_1_level_2", {0, 1, 2});
    Win("bs_chapter_1_level_3", {0, 1, 2});
    // Has to follow the wins: they can open a further chapter, and an unvisited one would turn
    // both badges new, as the next test shows.
    VisitOpenChapters();
    const int32_t waiting = Service().GetAvailableRewardsCount();
    // With more than one reward waiting, a counter stuck at 1 could not pass.
    ASSERT_GT(waiting, 1);
    BrambleSiegeReminderSource tile("PageTerritory");
    BrambleSiegeChapterAvailableReminderSource chapters;
    EXPECT_EQ(tile.Get(), Client::ReminderData::CreateCounter(waiting));
    EXPECT_EQ(chapters.Get(), Client::ReminderData::CreateEmpty());
}

TEST_F(ReminderSourcesTest, ANewlyOpenedChapterTurnsBothNewAtTheNextTickEvenWhilePaused) {
    Unlock();
    // Visiting before the wins leaves the chapter they open as the only unvisited one.
    VisitOpenChapters();
    BrambleSiegeReminderSource tile("PageTerritory");
    BrambleSiegeChapterAvailableReminderSource chapters;
    ASSERT_FALSE(chapters.Get().IsNew);
    int tileTicks = 0;
    int chapterTicks = 0;
    tile.Updated().Subscribe([&] { ++tileTicks; });
    chapters.Updated().Subscribe([&] { ++chapterTicks; });
    // Game time stopped does not stop the badges.
    int pauseKey = 0;
    // The address of pauseKey identifies the modifier, so the same address must be passed to
    // remove it.
    Client::GameTimeController::Instance()->SetModifier(&pauseKey, "test", 0.0f);

    World().AtLevel(10);
    Win("bs_chapter_1_level_1", {0});
    Win("bs_chapter_1_level_2", {0});
    Win("bs_chapter_1_level_3", {0});
    // 60 frames of 0.05 s make 3 s, which passes the tick at 2.5 s but not the one at 5 s, hence
    // exactly one tick each.
    RunFrames(60, 0.05);  // 3 s
    Client::GameTimeController::Instance()->RemoveModifier(&pauseKey);
    EXPECT_EQ(tileTicks, 1);
    EXPECT_EQ(chapterTicks, 1);
    EXPECT_TRUE(tile.Get().IsNew);
    EXPECT_TRUE(chapters.Get().IsNew);
}

TEST_F(ReminderSourcesTest, TwoSourcesOfOneKeyBothTick) {
    BrambleSiegeReminderSource first("PageTerritory");
    BrambleSiegeReminderSource second("PageTerritory");
    EXPECT_NE(first.TimerId(), second.TimerId());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // What follows the # keeps the two ids apart.
    EXPECT_EQ(first.TimerId().rfind("BrambleSiegeReminderTimerKey_PageTerritory#", 0), 0u);
    int firstTicks = 0;
    int secondTicks = 0;
    first.Updated().Subscribe([&] { ++firstTicks; });
    second.Updated().Subscribe([&] { ++secondTicks; });
    // The ticks fall at 2.5 s and 5 s; the third would need 7.5 s.
    RunFrames(110, 0.05);  // 5.5 s
    EXPECT_EQ(firstTicks, 2);
    EXPECT_EQ(secondTicks, 2);
}

TEST_F(ReminderSourcesTest, ASourceTornDownInItsFirstFrameLeavesNoTimerAndTheNextOneTicks) {
    std::string id;
    {
        auto chapters = std::make_unique<BrambleSiegeChapterAvailableReminderSource>();
        // Copied out because the source is gone by the time the id is looked up.
        id = chapters->TimerId();
        chapters->Tear();
    }
    RunFrames(2);
    EXPECT_FALSE(HasTimer(id));

    BrambleSiegeChapterAvailableReminderSource next;
    int ticks = 0;
    next.Updated().Subscribe([&] { ++ticks; });
    RunFrames(60, 0.05);
    EXPECT_EQ(ticks, 1);
    next.Tear();
    // The clock passes 5 s here, where a second tick would have come without the Tear.
    RunFrames(60, 0.05);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(HasTimer(next.TimerId()));
}

}  // namespace
}  // namespace BrambleSiege::Testing
