/*
 * Drives a league watcher with pushed server replies and checks which promotion popup opens, when
 * it opens, and what the save section remembers. A battle result carries the player's points, the
 * season's table turns them into a league, and a rise waits until the arena page is showing. The
 * watcher reads the page through a callback on the fixture, so a test sets the page first and then
 * publishes the screen event.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ArenaFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/PvpLeagueWatcher.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/UIPopupNewLeagueTransition.h"
#include "client/persistence/sections/PvpLeagueWatcherSaveData.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

// With thresholds of 0, 100 and 200, the tests' 50 points mean bronze, 120 and 130 silver, and 250
// gold.
std::string Season(const std::string& key) {
    return R"({"GetSeasonInfoResult":{"SeasonKey":")" + key + R"(","SeasonNumber":3,"EndAt":)" +
           std::to_string(ServerNow + 100000) +
           R"(,"PvpLeagues":[{"PvpLeagueKey":"league_bronze","MinPoints":0},)"
           R"({"PvpLeagueKey":"league_silver","MinPoints":100},{"PvpLeagueKey":"league_gold","MinPoints":200}]}})";
}

class PvpLeagueWatcherTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // The popup's badge reads the league table.
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterSharedControlTypes();
        RegisterFrameworkComponentTypes();
        RegisterArenaTypes();
        saves_->Add(std::make_unique<PvpLeagueWatcherSaveData>());
        seasons_ = MakeSeasons();
        // The lambda reads page_ at each call, so a later SwitchTo reaches the watcher without
        // rebuilding it.
        watcher_ = std::make_shared<PvpLeagueWatcher>([this] { return page_; });
        watcher_->Initialize(Locator());
        watcher_->InitializeSystem();
        Answer(Season("S1"));
    }
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        watcher_.reset();
        seasons_.reset();
        // The locator is a process-wide singleton holding a raw pointer to the fixture's meta_, so
        // the link is cut before the base class tears down.
        ServiceLocator::Instance().SetParent(nullptr);
        ArenaFixture::TearDown();
    }
    void Finish(int32_t points) { Push(R"({"FinishBattleResult":{"UserPoints":)" + std::to_string(points) + "}}"); }
    // The page has to change before the event goes out, because handlers ask for it through the
    // callback. The three frames give the popup time to open.
    void SwitchTo(PageIdentifier page) {
        page_ = page;
        ServiceBus::Instance().Publish(EventScreenSwitched(ScreenIdentifier::Menu));
        RunFrames(3);
    }
    std::vector<std::string> Popups() {
        std::vector<std::string> keys;
        for (const auto& popup : UIManager::Instance()->OpenedPopups()) {
            if (auto typed = std::dynamic_pointer_cast<UIPopupNewLeagueTransition>(popup)) {
                keys.push_back(typed->LeagueConfigKey());
            }
        }
        return keys;
    }
    PvpLeagueWatcherSaveData& Section() { return ArenaFixture::Section<PvpLeagueWatcherSaveData>(); }

    std::optional<PageIdentifier> page_ = PageIdentifier::Main;
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<PvpLeagueWatcher> watcher_;
};

TEST_F(PvpLeagueWatcherTest, APromotionWaitsForTheArenaPageAndShowsOncePerSeason) {
    Push(Season("S1"));
    Finish(50);  // the season's first report: recorded silently
    EXPECT_EQ(Section().PrevLeagueId().value_or(""), "league_bronze");
    EXPECT_TRUE(Popups().empty());

    Finish(120);
    EXPECT_TRUE(Popups().empty());  // the main page shows
    SwitchTo(PageIdentifier::Arena);
    EXPECT_EQ(Popups(), std::vector<std::string>{"league_silver"});
    SwitchTo(PageIdentifier::Arena);
    EXPECT_EQ(Popups().size(), 1u);
    UIManager::Instance()->CloseAllPopups();
    RunFrames(3);

    // Down to A and up to B again: B was shown this season.
    Finish(20);
    // The page is still Arena here, so the empty popup list comes from the record of shown leagues
    // and not from waiting.
    Finish(130);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Section().PrevLeagueId().value_or(""), "league_silver");
}

TEST_F(PvpLeagueWatcherTest, ANewerPromotionReplacesTheWaitingOneAndANewSeasonStartsOver) {
    Push(Season("S1"));
    Finish(50);
    Finish(120);
    // Gold arrives while silver is still waiting for the arena page, so only gold may appear.
    Finish(250);
    SwitchTo(PageIdentifier::Arena);
    EXPECT_EQ(Popups(), std::vector<std::string>{"league_gold"});
    UIManager::Instance()->CloseAllPopups();
    RunFrames(3);

    Push(Season("S2"));
    EXPECT_EQ(Section().SeasonId().value_or(""), "S2");
    EXPECT_FALSE(Section().PrevLeagueId().has_value());
    EXPECT_FALSE(Section().ContainsTransition("league_gold"));
    // The first report of S2 is recorded without a popup, even though it is gold and the arena
    // page is showing.
    Finish(250);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Section().PrevLeagueId().value_or(""), "league_gold");
}

}  // namespace
