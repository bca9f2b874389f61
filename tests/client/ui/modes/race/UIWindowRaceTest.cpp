// The race window: the announcement countdown, the entrance chest, the board pages with the
// pinned player row, failed loads with retry, the points confirmation, and closing itself once
// the race is over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaceScreensFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/WindowEvents.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "UiTestViews.h"
#include "client/features/races/UISetupWindowRace.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "records/progression/ProgressionCommands.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/ui/modes/race/UIRaceLeaderboard.h"
#include "client/ui/modes/race/UIWindowRace.h"
#include "client/ui/modes/race/UIWindowRaceUserElement.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "client/features/widgets/Widget.h"
#include "platform/HeadlessEngine.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace {

using namespace Client;
using namespace Client::Race;
using FeatureTesting::ServerNow;
using RaceScreenTests::PlayerId;

// Collects the page ids published on the bus for as long as it lives. It subscribes with its own
// address and unsubscribes the same pair when destroyed, so the bus is not left with a pointer to
// a dead object. Tests create it before Open, because opening already publishes the first page.
class PageEvents {
public:
    PageEvents() { ServiceBus::Instance().Subscribe<EventWindowRacePageSwitched>(this, &PageEvents::On); }
    ~PageEvents() { ServiceBus::Instance().Unsubscribe<EventWindowRacePageSwitched>(this, &PageEvents::On); }
    void On(const EventWindowRacePageSwitched& event) { Pages.push_back(event.PageId()); }
    // Ids in the order of publishing; 0 stands for the local board and 1 for the global one.
    std::vector<int32_t> Pages;
};

// The tests set the race's dates, the server clock and the scripted answers, then pump frames and
// read the window's mode, its nodes by path and the requests sent. Whether the chest was taken
// matters from the start: while it is still to be claimed, the window stays in its announcement
// mode and has not asked for a board.
class UIWindowRaceTest : public RaceScreenTests::RaceScreensFixture {
protected:
    // The frame count decides how far the first load gets before the test goes on. Eight frames
    // are enough for a scripted board; a test passes fewer to change the answer in between, or
    // more to let a failing load finish.
    UIWindowRace* Open(const std::string& raceId, int frames = 8) {
        UIManager::Instance()->ActivateWindow<UIWindowRace>(std::make_shared<Races::UISetupWindowRace>(raceId, 2));
        Pump(frames);
        return Window();
    }
    UIWindowRace* Window() { return UIManager::Instance()->FindWindow<UIWindowRace>().get(); }
    Platform::SceneNode& Root() { return *Window()->Node(); }
    // An active race whose chest is taken, with both boards scripted.
    void ActiveRace(const std::string& local, const std::string& global = "") {
        Register("R1", "race_temple", ServerNow - 100);
        TakeChest("R1");
        // Both boards sit in one scripted answer, so either page can be loaded without scripting
        // again.
        Reply(Board("Local", "R1", local) + "," + Board("Global", "R1", global));
    }
    std::string Row(int i) {
        const std::string path = "Content/Board/Leaderboard/List/Content/Row" + std::to_string(i) + "/";
        return TextAt(Root(), path + "Place") + " " + TextAt(Root(), path + "Name") + " " +
               TextAt(Root(), path + "Points");
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : LogLines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(UIWindowRaceTest, TheAnnouncementCountsDownToTheChestWhoseClaimLoadsTheBoard) {
    // The announcement begins at ServerNow - 10 and lasts 60 seconds, so it ends at ServerNow +
    // 50.
    Register("R1", "race_temple", ServerNow - 10, 60);
    auto* window = Open("R1");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentMode(), UIWindowRace::Mode::Announce);
    EXPECT_TRUE(ActiveAt(Root(), "Announce/ComingSoon"));
    EXPECT_FALSE(ActiveAt(Root(), "Announce/ClaimChest"));
    EXPECT_FALSE(ActiveAt(Root(), "Content"));
    EXPECT_EQ(TextAt(Root(), "Announce/ComingSoon/Timer/Prefix"), Localization::Get("caption_race_event_will_be_available"));

    SetServerTime(ServerNow + 50);  // the announcement ended; its countdown runs a second longer
    Pump(40);
    EXPECT_TRUE(ActiveAt(Root(), "Announce/ComingSoon"));
    SetServerTime(ServerNow + 52);
    Pump(40);
    EXPECT_FALSE(ActiveAt(Root(), "Announce/ComingSoon"));
    EXPECT_TRUE(ActiveAt(Root(), "Announce/ClaimChest"));

    // The board answer has to be in place before the tap, since a claimed chest leads straight on
    // to the first board load.
    Reply(Board("Local", "R1", Entry("a", 5)));
    TapAt(Root(), "Announce/ClaimChest/Claim");
    Pump(10);
    EXPECT_EQ(Processed().back(), "RaceReceiveChestCommand");
    EXPECT_EQ(window->CurrentMode(), UIWindowRace::Mode::Content);
    EXPECT_EQ(window->CurrentContentMode(), UIWindowRace::ModeContent::Content);
    EXPECT_EQ(Sent("RaceGetLeaderboardLocal"), 1u);
    EXPECT_EQ(Requests("/game").back().find("RaceGetLeaderboardLocal"), std::string::npos);  // then user infos
}

TEST_F(UIWindowRaceTest, TheBoardShowsItsRowsAndThePinnedPlayerRowAndFetchesNamesOnScreen) {
    ActiveRace(Entry("a", 30) + "," + Entry("b", 20));
    PageEvents events;
    // Two frames instead of eight leave room to script the user infos before the twenty frames in
    // which the names are filled in.
    auto* window = Open("R1", 2);
    ASSERT_NE(window, nullptr);
    Reply(UserInfo("a", "", "Ann") + "," + UserInfo("b", "Archer", ""));
    Pump(20);
    EXPECT_EQ(window->CurrentContentMode(), UIWindowRace::ModeContent::Content);
    EXPECT_EQ(Row(0), "1 Ann 30");
    // b was given Archer and still reads "Playerb", so that value is not what the row shows; the
    // label carries the id.
    EXPECT_EQ(Row(1), "2 Playerb 20");
    EXPECT_FALSE(ActiveAt(Root(), "Content/Board/Leaderboard/List/Content/Row2"));
    EXPECT_EQ(Sent("UserInfo"), 1u);
    // The player is not among the two entries, so the pinned row has no place and shows a dash,
    // and the log tells that the direct value is used.
    EXPECT_EQ(TextAt(Root(), "Content/Board/PlayerRow/Place"), "-");
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0}));
    EXPECT_TRUE(Logged("Player user is not found in rating (global: False), using direct"));
    EXPECT_EQ(TextAt(Root(), "TimerEnd/Prefix"), "Ends in");
    ASSERT_NE(window->HeaderTexture(), nullptr);
    EXPECT_EQ(window->HeaderTexture()->Width, 16);
}

TEST_F(UIWindowRaceTest, PageButtonsReloadOnlyForTheOtherPageAndPublishAfterTheLoad) {
    ActiveRace(Entry("a", 30), Entry("g1", 300) + "," + Entry("g2", 200));
    PageEvents events;
    auto* window = Open("R1");
    // Tapping the page already shown must change nothing: no new request and no new page event.
    TapAt(Root(), "Local");
    Pump(5);
    EXPECT_EQ(Sent("RaceGetLeaderboardLocal"), 1u);
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0}));

    TapAt(Root(), "Global");
    Pump(10);
    EXPECT_TRUE(window->IsGlobal());
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 1u);
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(TextAt(Root(), "Content/Board/Leaderboard/List/Content/Row1/Place"), "2");

    TapAt(Root(), "Local");
    Pump(10);
    EXPECT_FALSE(window->IsGlobal());
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(UIWindowRaceTest, OnlyTheLatestLoadDrawsAndPublishes) {
    ActiveRace(Entry("a", 30), Entry("g1", 300) + "," + Entry("g2", 200));
    PageEvents events;
    auto* window = Open("R1");
    ASSERT_EQ(events.Pages, (std::vector<int32_t>{0}));
    // The global load is still waiting for its answer when the page switches back.
    window->ButtonGlobalClicked();
    // No frame runs between the two clicks. The global request still goes out, yet its answer must
    // not be drawn, so page 1 is absent from the events and the second row, which the global board
    // would fill, stays hidden.
    window->ButtonLocalClicked();
    Pump(10);
    EXPECT_EQ(Sent("RaceGetLeaderboardGlobal"), 1u);
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0, 0}));
    EXPECT_FALSE(window->IsGlobal());
    EXPECT_FALSE(ActiveAt(Root(), "Content/Board/Leaderboard/List/Content/Row1"));
}

TEST_F(UIWindowRaceTest, AFailedLoadShowsTheErrorLookAndRetryLoadsAgain) {
    Register("R1", "race_temple", ServerNow - 100);
    TakeChest("R1");
    // Game requests now fail with status 500 until a new answer is scripted, which is what lets
    // the retry below succeed.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    PageEvents events;
    auto* window = Open("R1", 15);
    EXPECT_EQ(window->CurrentContentMode(), UIWindowRace::ModeContent::Error);
    EXPECT_EQ(TextAt(Root(), "Content/Error/Text"), Localization::Get("description_network_error_arena"));
    EXPECT_FALSE(ActiveAt(Root(), "Content/Error/Codes"));
    EXPECT_TRUE(ActiveAt(Root(), "Content/Error/Retry"));
    EXPECT_TRUE(Logged("Exception when loading race content:"));
    // A page event means that a board was loaded, so a failed load publishes none; the retry then
    // publishes page 0 once.
    EXPECT_TRUE(events.Pages.empty());

    Reply(Board("Local", "R1", Entry("a", 5)));
    TapAt(Root(), "Content/Error/Retry");
    Pump(10);
    EXPECT_EQ(window->CurrentContentMode(), UIWindowRace::ModeContent::Content);
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0}));
}

TEST_F(UIWindowRaceTest, APointsConfirmationReloadsTheBoard) {
    ActiveRace("");
    PageEvents events;
    Open("R1");
    Reply(R"({"ResponseRacePointsIncrement":{"RaceId":"R1","Points":7}})");
    // The confirmation rides on the answer to an unrelated request, here the mail list. The window
    // must react to the response record itself and not to a request of its own.
    auto batch = Get<Net::GameServerRequestManager>().RequestAsync({Net::NetGetMailList{}});
    RunUntilDone(batch);
    Reply("");
    Pump(5);
    // Served from the five-minute cache: no second board request.
    EXPECT_EQ(events.Pages, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Sent("RaceGetLeaderboardLocal"), 1u);
}

TEST_F(UIWindowRaceTest, TheWindowClosesItselfOnceTheRaceIsOver) {
    ActiveRace(Entry("a", 30));
    ASSERT_NE(Open("R1"), nullptr);
    // One second past the end: the race began at ServerNow - 100 and ends 86400 seconds later, so
    // the clock is set to ServerNow + 86301.
    SetServerTime(ServerNow - 100 + 86400 + 1);
    Pump(31);
    // Closing takes the window out of the manager, so from here Window gives null and Root must
    // not be called.
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Logged("Race R1 is expired!"));
}

TEST_F(UIWindowRaceTest, ARaceNeitherActiveNorAnnouncedFailsTheOpening) {
    // The announcement itself begins 1000 seconds from now, so the race is neither announced nor
    // active.
    Register("R9", "race_temple", ServerNow + 1000, 10);
    Open("R9");
    EXPECT_TRUE(Logged("Race R9 is not active!"));
}

}  // namespace

namespace {

TEST_F(UIWindowRaceTest, TheLobbyWidgetsTapOpensTheWindowOfItsRaceWhileItsModelOpensNothing) {
    ActiveRace(Entry("a", 30));
    // Registered before the view is made; the widget model asked for below is found in this
    // service once the view has its content.
    auto widgets = std::make_shared<WidgetsService>();
    meta_->Register<WidgetsService>(widgets);
    // The cast gives null when the resource is missing or is no node template, and the assertion
    // stops the test before the dereference.
    const auto tmpl =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/WidgetRace"));
    ASSERT_NE(tmpl, nullptr);
    auto& view = Engine().Instantiate(*tmpl, canvas_.Get());
    Pump(1);
    view.GetComponent<UIWidgetRace>()->SetContent("R1", 2);
    // The auto-open service goes through the model: the race view leaves that to the base.
    ASSERT_NE(widgets->GetWidget<WidgetRace>(), nullptr);
    widgets->GetWidget<WidgetRace>()->Open();
    Pump(8);
    EXPECT_EQ(Window(), nullptr);

    view.Children().front()->GetComponent<UIButton>()->PerformNormalClick();
    Pump(8);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->CurrentContentMode(), UIWindowRace::ModeContent::Content);
}

}  // namespace

namespace {

// Adds a board long enough to scroll. Its tests tell the two ways of scrolling apart by how far
// the list has got after a number of frames, so their bounds depend on the length of a frame.
class UIRaceLeaderboardScrollTest : public UIWindowRaceTest {
protected:
    // 300 rows by falling points with the player's row at the index, its total as listed.
    UIRaceLeaderboard& OpenWithPlayerAt(int index) {
        std::string entries;
        for (int i = 0; i < 300; ++i) {
            // Points fall by one per row from 1000, so the order is strict: the player at index
            // 270 holds 730 points and place 271.
            entries += (i ? "," : "") + Entry(i == index ? std::string(PlayerId) : "p" + std::to_string(i), 1000 - i);
        }
        ActiveRace(entries);
        boards_->GetRaceLeaderboardPair("R1").SetPlayerPoints(PlayerId, 1000 - index);
        Open("R1");
        return *UiTests::NodeAt(Root(), "Content/Board/Leaderboard").GetComponent<UIRaceLeaderboard>();
    }
};

TEST_F(UIRaceLeaderboardScrollTest, FarRowsAreReachedOverASecondNearOnesAtTheFixedSpeed) {
    auto& far = OpenWithPlayerAt(270);
    EXPECT_EQ(far.PlayerItem()->Item().Place, 271);
    far.MoveToPlayer();
    // Half of the second: about half of the 274 rows, where the fixed speed would have made 37.
    RunFrames(25);
    EXPECT_GT(far.List()->StartIndex(), 100);
    EXPECT_LT(far.List()->StartIndex(), 180);
    RunFrames(30);
    EXPECT_GT(far.List()->StartIndex(), 260);
    // Back to the top from more than 50 rows away: a second again.
    far.ScrollToTop();
    RunFrames(25);
    EXPECT_GT(far.List()->StartIndex(), 80);
    EXPECT_LT(far.List()->StartIndex(), 200);
    RunFrames(30);
    EXPECT_EQ(far.List()->StartIndex(), 0);
}

TEST_F(UIRaceLeaderboardScrollTest, ANearRowIsReachedAtTheFixedSpeed) {
    auto& near = OpenWithPlayerAt(15);
    near.MoveToPlayer();
    // At 7,500 units a second the row is in view after 0.2 s; a second-long scroll would have
    // made a fifth of the way.
    RunFrames(10);
    const int32_t reached = near.List()->StartIndex();
    EXPECT_GT(reached, 10);
    // If the scroll were still going, ten more frames would change the start index; an unchanged
    // value shows that it has stopped at the player's row.
    RunFrames(10);
    EXPECT_EQ(near.List()->StartIndex(), reached);
}

}  // namespace
