// The lobby's arena page over the loopback arena server: its modes, the load with its
// analytics, the limit and its buttons, failures, the count-up of won points, the boards'
// header, and the battle button's launch sequence.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ArenaPopupsFixture.h"
#include "ArenaScreensFixture.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/features/arena/ArenaReminderSources.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/NetworkExceptions.h"
#include "client/core/errors/NoPvpOpponentsException.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/core/TaskForget.h"
#include "client/ui/modes/arena/ArenaBattlePopupTypes.h"
#include "client/ui/modes/arena/PageArena.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/arena/UILeaderboardMenu.h"
#include "client/ui/modes/arena/UIPopupArenaVariants.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/ProfileManager.h"
#include "meta/progression/ContentManager.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace ArenaScreenTests {
namespace {

using Client::Arena::PageArena;
using Client::Localization;
using Mode = PageArena::Mode;

// Builds the server's answer about the battle limit, which refreshes an hour after the test's
// server time. The three counts decide the tries text, which button is shown and whether a battle
// counts as an extra one.
std::string Limit(int32_t remaining, int32_t max, int32_t bought) {
    return R"({"GetBattleLimitResult":{"RemainingBattles":)" + std::to_string(remaining) + R"(,"MaxBattles":)" +
           std::to_string(max) + R"(,"RefreshAt":)" + std::to_string(FeatureTesting::ServerNow + 3600) +
           R"(,"BoughtExtraBattles":)" + std::to_string(bought) + "}}";
}

// Builds an answer with numbered opponents that expires after 600 seconds. Each value comes from
// the index: opponent 2 has token "mt2", power 2000, 200 points and the name "Foe2". A count of 0
// gives a valid empty list.
std::string Opponents(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        list += std::string(i > 1 ? "," : "") + R"({"MatchToken":"mt)" + n + R"(","Power":)" + n +
                R"(000,"Points":)" + n + R"(00,"Nickname":"Foe)" + n + R"(","Avatar":"avatar_footman"})";
    }
    return R"({"GetOpponentsResult":{"Opponents":[)" + list + R"(],"ExpiredAt":)" +
           std::to_string(FeatureTesting::ServerNow + 600) + "}}";
}

// Adds to the shared screens fixture the services the arena page looks up, a recorder in place of
// the analytics backend, and a recording battle flow. A test normally unlocks the arena, scripts
// answers with Load, opens the page with OpenPage, and then reads nodes by path or events by name.
class PageArenaTest : public ArenaScreensFixture {
protected:
    void SetUp() override {
        // The base goes first: the api, season manager, locator and service registry used below
        // come from it.
        ArenaScreensFixture::SetUp();
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        // Install hands back the analytics that were in place. They are kept so that TearDown can
        // restore them for later tests.
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        // The wrapper is shared by the whole process, so it is reset before it is activated, or
        // parameters from an earlier test could show up in this one's events.
        Client::MetricsWrapper::Instance().Reset();
        Client::MetricsWrapper::Instance().Activate({});
        // Consent is answered up front, since many tests here count reported events.
        Client::MetricsWrapper::Instance().SetConsent(
            std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
        limits_ = std::make_shared<Client::Arena::PvpLimitManager>(api_);
        limits_->Initialize(Locator());
        meta_->Register<Client::Arena::PvpLimitManager>(limits_);
        matchmaking_ = std::make_shared<Client::Arena::PvpMatchmakingManager>(api_, seasons_);
        matchmaking_->Initialize(Locator());
        meta_->Register<Client::Arena::PvpMatchmakingManager>(matchmaking_);
        history_ = std::make_shared<Client::Arena::PvpVengeanceService>(api_);
        history_->Initialize(Locator());
        meta_->Register<Client::Arena::PvpVengeanceService>(history_);
        vengeance_ = std::make_shared<Client::Arena::VengeanceArenaReminderSourceService>();
        meta_->Register<Client::Arena::VengeanceArenaReminderSourceService>(vengeance_);
        // The battle flow is replaced by a recorder, so starting a battle leaves a line in Calls
        // that tests can compare.
        meta_->Register<Client::Arena::IArenaFlowManager>(flow_);
        pass_ = std::make_shared<Client::Arena::BattlePassArenaServiceClient>();
        pass_->Initialize(Locator());
        meta_->Register<Client::Arena::BattlePassArenaServiceClient>(pass_);
        // Popup and page types must be known before OpenView or a battle tap builds them from
        // their layouts.
        Client::Arena::RegisterArenaBattlePopupTypes();
        Client::Arena::RegisterPageArenaTypes();
        // The recorded SetupArmies line contains this name, so changing it also changes that
        // test's expected text.
        Get<Meta::Managers::ProfileManager>().SetNicknameValue(std::string("Me"));
    }
    void TearDown() override {
        // Whatever the page started, shown or hidden, ends before the services go.
        Settle(20);
        // Popups close and the page is switched off while the services still exist. The second
        // Settle then lets whatever that set off run out before metrics and analytics are put
        // back.
        Client::UIManager::Instance()->CloseAllPopups();
        // Both checks are needed: a test may stop before it opens a page, and a page may have lost
        // its node.
        if (page_ != nullptr && page_->Node() != nullptr) Platform::Engine::Current()->SetActive(*page_->Node(), false);
        Settle(20);
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        // The page is released before the services it uses, then these go in the reverse order of
        // their creation. The base fixture comes last because it owns what they were built on.
        page_.reset();
        pass_.reset();
        vengeance_.reset();
        history_.reset();
        matchmaking_.reset();
        limits_.reset();
        ArenaScreensFixture::TearDown();
    }

    // Must run before OpenPage when a test wants a loaded page; a locked arena ends in the
    // unavailable mode and sends no request. The content id comes from the config's alias, so it
    // isn't repeated here.
    void UnlockArena() {
        const auto* arena = Get<Model::Configs::IConfigManager>().Alias()->ContentArenaIdRef();
        Get<Meta::Managers::ContentManager>().Unlock(*arena);
        Settle();
    }
    // The page, opened and refreshed as the page controller does.
    PageArena& OpenPage() {
        // Stored in the fixture because Root, Text, Active and Button all go through page_.
        // Calling them before it is set dereferences null.
        page_ = OpenView<PageArena>("UI/Arena/PageArena");
        page_->RefreshContent();
        Settle(10);
        return *page_;
    }
    // Scripts the four answers of a full page load: season, player, a world board of five rows and
    // the battle limit. Tests that need another board or season write out the same four
    // themselves.
    void Load(int32_t points, int32_t remaining, int32_t max, int32_t bought) {
        Script({Season(), Player(points, points), Board(5, "WW"), Limit(remaining, max, bought)});
    }
    Platform::SceneNode& Root() { return *page_->Node(); }
    std::string Text(const std::string& path) { return TextAt(Root(), path); }
    bool Active(const std::string& path) { return ActiveAt(Root(), path); }
    std::shared_ptr<Client::UIButton> Button(const std::string& path) {
        return At(Root(), path).GetComponent<Client::UIButton>();
    }
    // Returns copies of the events with exactly this name, in the order they were reported. The
    // recorder is new for each test, so the size is the count since SetUp.
    std::vector<Platform::AnalyticsEvent> Events(const std::string& name) const {
        std::vector<Platform::AnalyticsEvent> found;
        for (const auto& event : analytics_->Events()) {
            if (event.Name == name) found.push_back(event);
        }
        return found;
    }
    static std::string Parameter(const Platform::AnalyticsEvent& event, const std::string& name) {
        for (const auto& [key, value] : event.Parameters) {
            if (key == name) return value.value_or("");
        }
        return "<none>";
    }

    std::shared_ptr<PageArena> page_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Client::Arena::PvpLimitManager> limits_;
    std::shared_ptr<Client::Arena::PvpMatchmakingManager> matchmaking_;
    std::shared_ptr<Client::Arena::VengeanceArenaReminderSourceService> vengeance_;
    std::shared_ptr<Client::Arena::BattlePassArenaServiceClient> pass_;
    std::shared_ptr<Client::Arena::PvpVengeanceService> history_;
    // Created with the fixture object, so it exists before SetUp registers it and starts each test
    // with no calls.
    std::shared_ptr<ArenaPopupTests::RecordingArenaFlow> flow_ = std::make_shared<ArenaPopupTests::RecordingArenaFlow>();

private:
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

TEST_F(PageArenaTest, LockedArenaShowsTheUnavailableModeWithoutAskingTheServer) {
    // Answers are scripted although none should be used. The empty request list then shows that
    // the lock stopped the load, not a lack of answers.
    Load(1200, 5, 5, 0);
    auto& page = OpenPage();
    EXPECT_EQ(page.CurrentMode(), Mode::Unavailable);
    EXPECT_TRUE(ArenaRequestNames().empty());
    EXPECT_TRUE(Active("Locked"));
    EXPECT_FALSE(Active("Content/SeasonName"));
    EXPECT_FALSE(Active("Content/SeasonTimer"));
}

TEST_F(PageArenaTest, ALoadReportsOneTransactionAndEndsAvailable) {
    UnlockArena();
    Load(1200, 4, 5, 0);
    auto& page = OpenPage();
    ASSERT_EQ(page.CurrentMode(), Mode::Available) << testing::PrintToString(ConsoleErrors());
    EXPECT_TRUE(Button("Content/HistoryContainer/History")->ReceiveClicks());
    // Remaining battles come first, then the maximum.
    EXPECT_EQ(Text("Content/Tries"), "4/5");
    EXPECT_EQ(Text("Content/SeasonName"), Localization::Get("caption_season") + " 9");
    EXPECT_TRUE(Active("Content/SeasonName"));

    const auto started = Events("arenaScreenStarted");
    const auto completed = Events("arenaScreenCompleted");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(completed.size(), 1u);
    const auto transaction = Parameter(started[0], "arenaStartTransaction");
    EXPECT_EQ(transaction.size(), 36u);
    // Both events must carry one id, which is how a start is matched with its completion.
    EXPECT_EQ(Parameter(completed[0], "arenaStartTransaction"), transaction);
    // The event reports the battles left, 4, and not the maximum of 5.
    EXPECT_EQ(Parameter(completed[0], "attemptsAvailable"), "4");
}

TEST_F(PageArenaTest, TheLimitPicksTheBattleOrTheExtraFightButton) {
    // With no battles left and 0 bought, index 3 isn't reached, so the extra fight is offered.
    // With 3 bought, or with the flag set, nothing more can be bought: the battle button returns
    // but takes no taps. With 2 battles left it is shown and works.
    struct Case {
        int32_t remaining;
        int32_t bought;
        int32_t flags;
        bool battleShown;
        bool extraShown;
        bool battleTakesTaps;
    };
    // The game data's extra battles run to index 3; 64 turns them off.
    const std::vector<Case> cases = {{0, 0, 0, false, true, false},
                                     {0, 3, 0, true, false, false},
                                     {0, 0, 64, true, false, false},
                                     {2, 0, 0, true, false, true}};
    // The second row depends on this number. If the game data gains another extra battle, the test
    // stops here instead of failing later with a puzzling button state.
    ASSERT_EQ(PageArena::HighestExtraBattleIndex(), 3);
    UnlockArena();
    Load(1200, 5, 5, 0);
    OpenPage();
    for (const auto& c : cases) {
        // Flags are set before the limit is published, because publishing is what redraws the
        // buttons.
        Get<Client::AuthFlagsService>().SetFlags(c.flags);
        // Published while the page is hidden, it still redraws at once.
        Platform::Engine::Current()->SetActive(Root(), false);
        Client::NetGetBattleLimitResult limit{c.remaining, 5, FeatureTesting::ServerNow + 3600, c.bought};
        Client::ServiceBus::Instance().Publish(limit);
        // Shown again without a refresh, so what is read below was drawn while the page was
        // hidden.
        Platform::Engine::Current()->SetActive(Root(), true);
        const std::string label = testing::PrintToString(std::vector<int>{c.remaining, c.bought, c.flags});
        EXPECT_EQ(Active("Content/Battle"), c.battleShown) << label;
        EXPECT_EQ(Active("Content/ExtraFight"), c.extraShown) << label;
        // Whether taps are taken matters only where the battle button is shown; the first row's
        // last value is never read.
        if (c.battleShown) {
            EXPECT_EQ(Button("Content/Battle")->ReceiveClicks(), c.battleTakesTaps) << label;
        }
        EXPECT_EQ(Text("Content/Tries"), std::to_string(c.remaining) + "/5") << label;
    }
}

TEST_F(PageArenaTest, ASeasonBeingRecalculatedShowsItsTextWithoutRetry) {
    UnlockArena();
    // A season whose end has come is being recalculated.
    Script({R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":9,"EndAt":)" +
                std::to_string(FeatureTesting::ServerNow - 10) + "}}",
            Player(1200, 1200), Board(5, "WW"), Limit(5, 5, 0)});
    auto& page = OpenPage();
    EXPECT_EQ(page.CurrentMode(), Mode::UnavailableByError);
    EXPECT_EQ(Text("Error/Description"), Localization::Get("caption_season_is_recalculating"));
    // The label component is what gets disabled here, so the check is on Enabled and not on the
    // node being active.
    EXPECT_FALSE(At(Root(), "Error/Codes").GetComponent<Platform::Label>()->Enabled());
    EXPECT_FALSE(Active("Error/Retry"));
    // Recalculation is shown as a plain notice, yet analytics still count it as one error.
    EXPECT_EQ(Events("arenaScreenError").size(), 1u);
}

TEST_F(PageArenaTest, OtherFailuresShowTheirCodesAndRetryLoadsAgain) {
    UnlockArena();
    auto& page = OpenPage();  // the page built while nothing is scripted
    // Runs with no limit scripted. An exception thrown here would fail the test.
    page.SetLimit();
    // A failure that aggregates two public codes.
    Client::ServerResponseException first(404, std::nullopt, std::nullopt);
    Client::NoPvpOpponentsException second;
    // The failure is handed to the page directly, without a server. The codes must come back in
    // the order of the inner exceptions, since the label joins them in that order.
    const auto codes = page.HandleException(std::make_exception_ptr(
        Ember::AggregateException({std::make_exception_ptr(first), std::make_exception_ptr(second)})));
    const std::vector<std::string> expected = {first.PublicErrorCode(), "c1001"};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(page.CurrentMode(), Mode::UnavailableByError);
    EXPECT_EQ(Text("Error/Codes"), Localization::Get("caption_error_code") + ": " + expected[0] + ", c1001");
    EXPECT_TRUE(Active("Error/Retry"));

    // Scripted before the tap, because Retry starts the load at once.
    Load(1200, 5, 5, 0);
    TapOn(At(Root(), "Error/Retry"));
    Settle(10);
    EXPECT_EQ(page.CurrentMode(), Mode::Available);
}

TEST_F(PageArenaTest, WonPointsCountUpOnTheFirstLoadAfterTheyRose) {
    UnlockArena();
    Load(1200, 5, 5, 0);
    OpenPage();
    EXPECT_EQ(Text("Content/PlayerRow/Points"), "1 200");
    // While the page is hidden an arena answer brings the new points.
    Platform::Engine::Current()->SetActive(Root(), false);
    // The nickname request serves just to bring an answer while the page is hidden. The batch
    // scripted here holds the player with 1250 points.
    Load(1250, 5, 5, 0);
    Client::Tasks::Forget(Get<Client::Arena::PvpNicknameManager>().GetRandomNicknameAsync(), nullptr, "nicknames");
    Settle(5);
    Platform::Engine::Current()->SetActive(Root(), true);
    page_->RefreshContent();
    Settle(10);
    ASSERT_NE(page_->Datasource(), nullptr);
    // The page's data already holds the new points while the label below still shows the old ones.
    // That gap is what the landing piece later closes.
    ASSERT_EQ(page_->Datasource()->Player().Item().Points, 1250);
    EXPECT_EQ(Text("Content/PlayerRow/Points"), "1 200");

    // The first piece to land lets the label move on from the points it was holding back.
    page_->OnPieceCompleted(std::string("arena_rating"));
    EXPECT_EQ(Text("Content/PlayerRow/Points"), "1 250");
}

TEST_F(PageArenaTest, ALandedRatingPieceShowsTheCurrentPointsAndShakesItsTarget) {
    UnlockArena();
    Load(1200, 5, 5, 0);
    OpenPage();
    EXPECT_EQ(page_->PreviousPlayerPoints(), 1200);
    EXPECT_EQ(Text("Content/PlayerRow/Points"), "1 200");
    // An id the page doesn't know falls back to the rating's target, so pieces of any reward have
    // somewhere to fly.
    EXPECT_EQ(page_->GetTarget("arena_rating"), page_->GetTarget("anything"));
    // Battle pass points are the exception and have a target of their own.
    EXPECT_NE(page_->GetTarget("battle_pass_arena_points"), page_->GetTarget("arena_rating"));

    page_->OnPieceCompleted(std::string("arena_rating"));
    page_->OnPieceCompleted(std::string("arena_rating"));  // the running shake ends first
    EXPECT_EQ(Text("Content/PlayerRow/Points"), "1 200");
    RunFrames(30);  // past the 0.3 s shake
    // The scale must be exactly 1 again. If the second shake had taken the half-finished first one
    // as its resting size, the target would stay slightly too large or too small.
    const auto scale = At(Root(), "Content/PointsTarget").GetTransform().LocalScale();
    EXPECT_EQ(scale.x, 1.0f);
    EXPECT_EQ(scale.y, 1.0f);
    EXPECT_EQ(scale.z, 1.0f);
}

TEST_F(PageArenaTest, TheRegionalBoardCarriesTheRegionInItsHeader) {
    UnlockArena();
    Load(5000, 5, 5, 0);
    auto& page = OpenPage();
    const std::string worldTitle = Text("Content/BoardHeader");
    // The switch loads everything again, so a complete new batch is scripted, this time with a
    // regional board.
    Script({Season(), Player(5000, 5000), Board(5, "DE"), Limit(5, 5, 0)});
    // The switch is started and not waited for; Settle runs it to its end.
    Client::Tasks::Forget(page.SwitchLeaderboard(Client::Arena::LeaderboardType::Region), nullptr, "switch");
    Settle(10);
    const std::string regional = Text("Content/BoardHeader");
    EXPECT_NE(regional.find(" (DE)"), std::string::npos) << regional;

    Client::Tasks::Forget(page.SwitchLeaderboard(Client::Arena::LeaderboardType::Global), nullptr, "switch");
    Settle(10);
    // Going back must remove the region again, not leave the last header standing.
    EXPECT_EQ(Text("Content/BoardHeader").find("(DE)"), std::string::npos);
    (void)worldTitle;
}

// A player whose handshake named no region: the regional board's header is its title alone.
TEST_F(PageArenaTest, TheRegionalBoardOfAnUnknownRegionHasTheTitleAlone) {
    UnlockArena();
    Load(5000, 5, 5, 0);
    auto& page = OpenPage();
    // Changed after the page has opened, so the header must use the region as it is at the switch
    // and not as it was when the page was built.
    regions_->SetRegion("");
    Script({Season(), Player(5000, 5000), Board(5, ""), Limit(5, 5, 0)});
    Client::Tasks::Forget(page.SwitchLeaderboard(Client::Arena::LeaderboardType::Region), nullptr, "switch");
    Settle(10);
    EXPECT_EQ(Text("Content/BoardHeader"), Localization::Get("leaderboardRegionTitle"));
}

TEST_F(PageArenaTest, EachMenuEntryLoadsTheBoardItNames) {
    UnlockArena();
    Load(0, 5, 5, 0);
    auto& page = OpenPage();
    auto menu = At(Root(), "Content/Menu").GetComponent<Client::Arena::UILeaderboardMenu>();
    // The types are taken from the menu itself, so an entry added there is covered without
    // changing the test.
    const auto types = menu->EntryTypes();
    // An empty menu would skip the loop and pass without checking anything, and front() below
    // would be undefined.
    ASSERT_FALSE(types.empty());
    for (size_t i = 0; i < types.size(); ++i) {
        // The regional entry gets the "DE" board and the others get "WW", so the scripted board
        // matches what the entry asks for.
        const bool regional = types[i] == Client::Arena::LeaderboardType::Region;
        Script({Season(), Player(0, 0), Board(5, regional ? "DE" : "WW"), Limit(5, 5, 0)});
        // Raises the menu's own event with the index, as a choice in the menu would. This also
        // checks that the page listens to it.
        menu->SelectedIndexChanged.Raise(static_cast<int32_t>(i));
        Settle(10);
        ASSERT_NE(page.Datasource(), nullptr);
        EXPECT_EQ(page.CurrentMode(), Mode::Available) << i;
        EXPECT_EQ(page.Datasource()->Info().Type, types[i]) << i;
    }
    EXPECT_EQ(types.front(), Client::Arena::LeaderboardType::Room);
}

TEST_F(PageArenaTest, APreparedBattleGoesStraightToTheFlowWithoutTheVariantsPopup) {
    UnlockArena();
    Load(1200, 3, 5, 0);
    auto& page = OpenPage();
    // The server already holds a prepared battle, so there is nothing to choose and the run skips
    // the opponents.
    Script({Season(), R"({"PrepareBattleResult":{"BattleToken":"bt1","Formation":"{}"}})"});
    TapOn(At(Root(), "Content/Battle"));
    Settle(10);
    // Every scripted batch brings the prepared battle; the first reaches the launcher.
    ASSERT_FALSE(flow_->Calls.empty()) << testing::PrintToString(ConsoleErrors());
    // The line joins the nickname from SetUp with the token and formation from the scripted
    // answer, which shows that they reach the flow unchanged.
    EXPECT_EQ(flow_->Calls[0], "SetupArmies Me prepared bt1 {} type 1 battle 3");
    // Stored as a number because repeated batches may have added calls. The last check needs it to
    // stay the same, not to be one.
    const size_t calls = flow_->Calls.size();
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::Arena::UIPopupArenaVariants>(), nullptr);
    // The button is blocked during a launch and must be free again afterwards.
    EXPECT_TRUE(Button("Content/Battle")->ReceiveClicks());
    EXPECT_EQ(Events("arenaBattleButton").size(), 1u);
    (void)page;

    // The launcher is gone: a later prepared battle reaches nobody.
    Client::Net::NetPrepareBattleResult late{std::string("bt2"), std::string("{}")};
    Client::ServiceBus::Instance().Publish(late);
    Settle();
    EXPECT_EQ(flow_->Calls.size(), calls);
}

TEST_F(PageArenaTest, WithoutAPreparedBattleTheVariantsPopupOpensAndEventsCarryTheBattleTransaction) {
    UnlockArena();
    // One extra battle is bought here; the popup's IsExtraBattle check further down depends on it.
    Load(1200, 5, 5, 1);
    OpenPage();
    Script({Season(), Opponents(3), Limit(5, 5, 1)});
    // Called directly so that the next line can look at the button before any frame has run. It
    // must be blocked at once, or a quick second tap would start another launch.
    page_->ButtonBattleClicked();
    EXPECT_FALSE(Button("Content/Battle")->ReceiveClicks());
    TapOn(At(Root(), "Content/Battle"));  // a second tap while the run is pending does nothing
    Settle(10);
    EXPECT_TRUE(Button("Content/Battle")->ReceiveClicks());
    auto popup = Client::UIManager::Instance()->FindPopup<Client::Arena::UIPopupArenaVariants>();
    ASSERT_NE(popup, nullptr) << testing::PrintToString(ConsoleErrors());
    EXPECT_TRUE(popup->IsExtraBattle());
    // One event in spite of two taps: the second was ignored and not merely delayed.
    EXPECT_EQ(Events("arenaBattleButton").size(), 1u);
    EXPECT_TRUE(flow_->Calls.empty());

    // An event unrelated to the arena. It still has to carry the battle's transaction, since the
    // wrapper adds it to whatever is reported while the battle lasts.
    Client::MetricsWrapper::Instance().ReportEvent("somethingLater");
    const auto battle = Events("arenaBattleButton");
    const auto later = Events("somethingLater");
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(Parameter(later[0], "arenaBattleTransaction").size(), 36u);
    EXPECT_EQ(Parameter(later[0], "arenaBattleTransaction"), Parameter(battle[0], "arenaBattleTransaction"));

    // Refreshing the page ends the battle's transaction.
    page_->RefreshContent();
    Client::MetricsWrapper::Instance().ReportEvent("afterRefresh");
    EXPECT_EQ(Parameter(Events("afterRefresh")[0], "arenaBattleTransaction"), "<none>");
}

TEST_F(PageArenaTest, NoOpponentsEndsInTheErrorModeWithItsCodeAndFreesTheButton) {
    UnlockArena();
    Load(1200, 5, 5, 0);
    auto& page = OpenPage();
    // The season answer succeeds and the opponents request fails, so the error arises in the
    // middle of the launch.
    Script({Season(), R"({"GetOpponentsFailed":{}})"});
    TapOn(At(Root(), "Content/Battle"));
    Settle(10);
    EXPECT_EQ(page.CurrentMode(), Mode::UnavailableByError);
    const auto errors = Events("arenaBattleButtonError");
    ASSERT_EQ(errors.size(), 1u);
    // Checks that codes were sent at all, without tying the test to their text.
    EXPECT_NE(Parameter(errors[0], "errorCodes"), "<none>");
    // The button must be freed on the failing path too, or the player could not try again after
    // the page recovers.
    EXPECT_TRUE(Button("Content/Battle")->ReceiveClicks());
}

TEST_F(PageArenaTest, WhileLoadingThePageShowsItsOwnSpinnerAndOnlyThen) {
    UnlockArena();
    Load(1200, 4, 5, 0);
    // OpenPage isn't used because it settles, and by then the loading mode would be over.
    page_ = OpenView<PageArena>("UI/Arena/PageArena");
    page_->RefreshContent();
    // The load's first steps run before it waits on the server.
    ASSERT_EQ(page_->CurrentMode(), Mode::Loading);
    EXPECT_TRUE(Active("Loading/Spinner"));
    auto spinner = At(Root(), "Loading/Spinner").GetComponent<Client::UIEffectLoadingAnimation>();
    // An active node isn't enough: the animation itself has to be running.
    EXPECT_TRUE(spinner->MainSequence().IsActive());
    Settle(10);
    ASSERT_EQ(page_->CurrentMode(), Mode::Available);
    EXPECT_FALSE(Active("Loading"));
}

TEST_F(PageArenaTest, TappingTheOpenTabAgainScrollsTheBoardToTheTop) {
    UnlockArena();
    // Sixty rows, so that the list is long enough to be scrolled to index 40.
    Script({Season(), Player(1200, 1200), Board(60, "WW"), Limit(4, 5, 0)});
    auto& page = OpenPage();
    ASSERT_EQ(page.CurrentMode(), Mode::Available);
    auto list = At(Root(), "Content/Board").GetComponent<Client::Arena::UILeaderBoard>()->List();
    ASSERT_NE(list, nullptr);
    list->SetIndex(40);
    RunFrames(2);
    // Makes sure the list really moved. Without this, the final check for 0 would also pass on a
    // list that never scrolled.
    ASSERT_GT(list->StartIndex(), 5);
    page.RefreshOpenedContent();
    // Gives the scroll back to the top time to finish before the index is read.
    RunFrames(120);
    EXPECT_EQ(list->StartIndex(), 0);
}

TEST_F(PageArenaTest, TheBadgeShowsTheFullArenaFirstAndElseTheRevengeCounterInItsOwnStyle) {
    UnlockArena();
    // One battle of five is used, so the full arena's reminder stays quiet and the revenge counter
    // can show first.
    Load(1200, 4, 5, 0);
    auto& page = OpenPage();
    const auto source = page.ReminderSource();
    ASSERT_NE(source, nullptr);
    // Repeated calls must return the same object; a new one each time would cut off anyone who
    // keeps the first.
    EXPECT_EQ(page.ReminderSource(), source) << "built once";
    // Two battles the player may still avenge, one handed to the clan.
    std::vector<Client::Net::PvpArenaHistoryBattle> battles(3);
    battles[0].MatchToken = "m-1";
    battles[1].MatchToken = "m-2";
    battles[2].MatchToken = "m-3";
    // The other two battles keep their default status and count as open. This one is left out, so
    // 3 battles give a counter of 2.
    battles[2].RevengeStatus = Client::Net::RevengeStatus::RequestedClanHelp;
    vengeance_->UpdateReminder(battles);
    EXPECT_EQ(source->Get(), Client::ReminderData::CreateCounter(2));
    EXPECT_EQ(source->GetStyle().Get(Client::ReminderStyleField::Counter), Client::ReminderStyleValue::Blue);

    // Every battle of the limit left: the full arena's reminder, and no counter.
    Client::NetGetBattleLimitResult full;
    full.RemainingBattles = 5;
    full.MaxBattles = 5;
    // Publishing the change is enough. The source is not rebuilt and must answer differently on
    // the next Get.
    Client::ServiceBus::Instance().Publish(Client::EventPvpLimitChanged(full));
    EXPECT_TRUE(source->Get().IsUrgent);
    EXPECT_LT(source->Get().FreeCounter, 2) << "the revenge counter is not shown";
    // The style changes together with the reminder: blue for revenge, red for the full arena.
    EXPECT_EQ(source->GetStyle().Get(Client::ReminderStyleField::Counter), Client::ReminderStyleValue::Red);
}

TEST_F(PageArenaTest, WithoutAnArenaPassTheBarsGroupIsOffAndTheHistoryButtonTakesItsCorner) {
    UnlockArena();
    Load(1200, 4, 5, 0);
    OpenPage();
    ASSERT_EQ(page_->CurrentMode(), Mode::Available);
    EXPECT_FALSE(Active("Content/PassGroup/PassBar"));
    // The layout group is disabled as a component, so it no longer arranges its children, while
    // its node stays in place.
    EXPECT_FALSE(At(Root(), "Content/PassGroup").GetComponent<Platform::HorizontalLayoutGroup>()->Enabled());
    const auto history = Platform::RectTransform::Of(At(Root(), "Content/HistoryContainer"));
    // Both anchors at (1, 1) pin the container to its parent's upper right corner, so the offset
    // checked below is 120 to the left and 620 down from there.
    EXPECT_EQ(history->AnchorMin(), Platform::Vector2(1.0f, 1.0f));
    EXPECT_EQ(history->AnchorMax(), Platform::Vector2(1.0f, 1.0f));
    EXPECT_EQ(history->AnchoredPosition(), Platform::Vector2(-120.0f, -620.0f));
}

}  // namespace
}  // namespace ArenaScreenTests
