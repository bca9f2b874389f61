// The screen controller over our lobby template: which screens show, the game state it keeps,
// what it publishes, the lazy boss-season screen, the back key on each screen and the lobby
// screen's page refreshes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../battle/support/FakeBattleService.h"
#include "ScreensFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/ClickHelper.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/screens/BattleHudSeams.h"
#include "client/ui/screens/UIScreenMenu.h"
#include "client/util/AssertUtils.h"
#include "platform/trace/Trace.h"

namespace ScreenTests {
namespace {

using Client::GameState;
using Client::PageIdentifier;
using Client::ScreenGameIdentifier;
using Client::ScreenIdentifier;

// Records bus events for as long as it lives. The bus holds its address, so it must not be copied
// or moved, and a test declares it at the point where recording should begin.
struct BusRecord {
    BusRecord() {
        auto& bus = Client::ServiceBus::Instance();
        bus.Subscribe<Client::EventScreenSwitched>(this, &BusRecord::OnScreen);
        bus.Subscribe<Client::EventPageSwitched>(this, &BusRecord::OnPage);
    }
    ~BusRecord() {
        auto& bus = Client::ServiceBus::Instance();
        bus.Unsubscribe<Client::EventScreenSwitched>(this, &BusRecord::OnScreen);
        bus.Unsubscribe<Client::EventPageSwitched>(this, &BusRecord::OnPage);
    }
    // Reads the state inside the handler, which shows what a listener sees during the event.
    // Entries of screens and states with the same index belong together.
    void OnScreen(Client::EventScreenSwitched& event) {
        screens.push_back(event.ScreenIdentifier());
        // The state is already the screen's when the event goes out.
        states.push_back(Client::GameStateController::Instance().CurrentState());
    }
    void OnPage(Client::EventPageSwitched& event) { pages.push_back(event.PageIdentifier()); }
    std::vector<ScreenIdentifier> screens;
    std::vector<GameState> states;
    std::vector<PageIdentifier> pages;
};

class ScreenControllerTest : public ScreensFixture {
protected:
    // Reads the node's own flag and not its parents', so a page may count as visible here while
    // the lobby around it is hidden.
    bool Visible(const std::string& path) { return At(path).ActiveSelf(); }
    GameState State() { return Client::GameStateController::Instance().CurrentState(); }
};

TEST_F(ScreenControllerTest, ItWakesOnItsStartScreenWithTheDefaultPage) {
    EXPECT_EQ(Controller().CurrentScreen(), ScreenIdentifier::Menu);
    EXPECT_TRUE(Visible("Menu"));
    EXPECT_FALSE(Visible("Game"));
    EXPECT_EQ(Controller().CurrentPage(), PageIdentifier::Main);
    EXPECT_TRUE(Visible("Menu/Pages/Main"));
    EXPECT_FALSE(Visible("Menu/Pages/Territory"));
}

TEST_F(ScreenControllerTest, EmptyHidesEveryScreenKeepsTheStateAndStillPublishes) {
    BusRecord record;
    // Creates the boss-season screen, which does not exist until its first use; ScreenHonorHunt()
    // would be null in the check below.
    Controller().SwitchScreen(ScreenIdentifier::HonorHunt);
    // Set by hand, so that finding it again after the switch proves Empty left the state alone.
    Client::GameStateController::Instance().SwitchState(GameState::AfterBattle);
    Controller().SwitchScreen(ScreenIdentifier::Empty);
    for (const char* screen : {"Menu", "Game", "BrambleSiege", "BrambleSiegeMap"}) EXPECT_FALSE(Visible(screen)) << screen;
    EXPECT_FALSE(Controller().ScreenHonorHunt()->IsVisible());
    EXPECT_EQ(State(), GameState::AfterBattle);
    EXPECT_EQ(record.screens, (std::vector<ScreenIdentifier>{ScreenIdentifier::HonorHunt, ScreenIdentifier::Empty}));
    try {
        static_cast<void>(Controller().GetActiveScreen());
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()), "Screen 'Empty' is not found");
    }
}

TEST_F(ScreenControllerTest, TheBossSeasonScreenIsMadeOnceOnFirstUse) {
    Controller().SwitchScreen(ScreenIdentifier::Menu);
    // Switching to the menu does not create the lazy screen; its parent node has no children yet.
    EXPECT_EQ(Controller().ScreenHonorHunt(), nullptr);
    EXPECT_TRUE(At("Lazy").Children().empty());
    Controller().SwitchScreen(ScreenIdentifier::HonorHunt);
    const auto first = Controller().ScreenHonorHunt();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(At("Lazy").Children().size(), 1u);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(Visible("Menu"));
    Controller().SwitchScreen(ScreenIdentifier::Game);
    // Leaving hides the screen and keeps it. Coming back finds the same object and still a single
    // child under Lazy.
    EXPECT_FALSE(first->IsVisible());
    Controller().SwitchScreen(ScreenIdentifier::HonorHunt);
    EXPECT_EQ(Controller().ScreenHonorHunt(), first);
    EXPECT_EQ(At("Lazy").Children().size(), 1u);
    EXPECT_EQ(Controller().GetActiveScreen(), first);
}

TEST_F(ScreenControllerTest, EachScreenSetsItsGameStateOrLeavesIt) {
    struct Case {
        ScreenIdentifier Screen;
        GameState Expected;
    };
    // The order matters, since each case starts from the state the one before it left. Game,
    // HonorHunt and Empty set no state of their own, so they expect the previous value, for
    // example BrambleSiege carried over into Game.
    const std::vector<Case> cases{{ScreenIdentifier::BrambleSiege, GameState::BrambleSiege},
                                  {ScreenIdentifier::Game, GameState::BrambleSiege},
                                  {ScreenIdentifier::BrambleSiegeMap, GameState::BrambleSiegeMap},
                                  {ScreenIdentifier::HonorHunt, GameState::BrambleSiegeMap},
                                  {ScreenIdentifier::Menu, GameState::Menu},
                                  {ScreenIdentifier::Empty, GameState::Menu}};
    for (const auto& c : cases) {
        Controller().SwitchScreen(c.Screen);
        EXPECT_EQ(State(), c.Expected) << static_cast<int>(c.Screen);
    }
    // Recording starts after the cases, so the count covers two switches. The second goes to a
    // screen that is already up and is published all the same.
    BusRecord record;
    Controller().SwitchScreen(ScreenIdentifier::Menu);
    Controller().SwitchScreen(ScreenIdentifier::Menu);
    EXPECT_EQ(record.screens.size(), 2u);
}

TEST_F(ScreenControllerTest, TheBattleScreenSwitchesItsPartsAndTheState) {
    BusRecord record;
    Controller().SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
    EXPECT_EQ(State(), GameState::BattleSetup);
    EXPECT_TRUE(Visible("Game/Settings"));
    Controller().SwitchScreenToGame(ScreenGameIdentifier::Inventory);
    // Opening the inventory is still part of battle setup, so the part changes and the state does
    // not.
    EXPECT_EQ(State(), GameState::BattleSetup);
    EXPECT_TRUE(Visible("Game/Inventory"));
    EXPECT_FALSE(Visible("Game/Settings"));
    EXPECT_TRUE(Controller().IsAnyOfGameScreensVisible({ScreenGameIdentifier::Inventory}));

    // Cleared by hand, so that the check below shows the switch to Battle starts the war.
    battle_->WarRunning = false;
    Controller().SwitchScreenToGame(ScreenGameIdentifier::Battle);
    EXPECT_EQ(State(), GameState::Battle);
    EXPECT_TRUE(battle_->WarRunning);
    EXPECT_TRUE(Visible("Game/Fight"));
    EXPECT_TRUE(Visible("Game"));
    // The battle screen was up, in battle setup, when each switch went out.
    EXPECT_EQ(record.states.back(), GameState::BattleSetup);

    // The lobby hides the battle screen and leaves its part as it was.
    Controller().SwitchScreen(ScreenIdentifier::Menu);
    EXPECT_FALSE(Visible("Game"));
    EXPECT_EQ(Controller().CurrentGameScreen(), ScreenGameIdentifier::Battle);
    // The part is still Battle, but the test for visible parts also requires the battle screen
    // itself to be up.
    EXPECT_FALSE(Controller().IsAnyOfGameScreensVisible({ScreenGameIdentifier::Battle}));
}

TEST_F(ScreenControllerTest, BackOnTheBattleScreenGoesToItsPartsAction) {
    int returns = 0;
    int pauses = 0;
    // The seams are shared hooks, and these lambdas capture locals by reference. They are reset at
    // the end of the test so that nothing calls them after the locals are gone.
    Client::BattleHudSeams::ReturnFromBattleSettings() = [&returns] { ++returns; };
    Client::BattleHudSeams::PauseBattle() = [&pauses] { ++pauses; };
    Controller().SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
    PressBack();
    EXPECT_EQ(returns, 1);
    Controller().SwitchScreenToGame(ScreenGameIdentifier::Battle);
    PressBack();
    EXPECT_EQ(pauses, 1);
    Controller().SwitchScreenToGame(ScreenGameIdentifier::Inventory);
    PressBack();
    // Back closes the inventory through its own panel and returns to the settings part.
    EXPECT_EQ(At("Game/Inventory").GetComponent<UIInventoryPanelTest>()->closes, 1);
    EXPECT_EQ(Controller().CurrentGameScreen(), ScreenGameIdentifier::BattleSettings);
    // Still 1: the press that closed the inventory was used up there and did not also leave the
    // battle settings.
    EXPECT_EQ(returns, 1);
    Client::BattleHudSeams::ReturnFromBattleSettings() = nullptr;
    Client::BattleHudSeams::PauseBattle() = nullptr;
}

TEST_F(ScreenControllerTest, BackOnTheLobbyGoesToTheMainPageUnlessThePageTakesIt) {
    Controller().SwitchScreenToPage(PageIdentifier::Heroes);
    RunFrames(20);
    EXPECT_EQ(Controller().CurrentPage(), PageIdentifier::Heroes);
    // A page that takes the key keeps it from the controller, so the lobby stays on Heroes.
    Page("Heroes").takesBack = true;
    PressBack();
    EXPECT_EQ(Controller().CurrentPage(), PageIdentifier::Heroes);
    Page("Heroes").takesBack = false;
    PressBack();
    EXPECT_EQ(Controller().CurrentPage(), PageIdentifier::Main);

    // Declared after the page switches above, so the empty list speaks for the last press alone.
    BusRecord record;
    const int opened = Page("Main").openedRefreshes;
    PressBack();
    // Back on the main page goes nowhere, but it refreshes the page as if newly opened and
    // publishes no page switch.
    EXPECT_EQ(Page("Main").openedRefreshes, opened + 1);
    EXPECT_TRUE(record.pages.empty());
}

TEST_F(ScreenControllerTest, PageVisibilityNeedsTheLobbyScreen) {
    EXPECT_TRUE(Controller().IsAnyOfPageVisible({PageIdentifier::Main, PageIdentifier::Arena}));
    // An empty list matches no page, even with the lobby showing.
    EXPECT_FALSE(Controller().IsAnyOfPageVisible({}));
    EXPECT_FALSE(Controller().IsAnyOfPageVisible({PageIdentifier::Arena}));
    // Hiding the lobby is enough to turn the answer for the Main page from true to false.
    Controller().SwitchScreen(ScreenIdentifier::Game);
    EXPECT_FALSE(Controller().IsAnyOfPageVisible({PageIdentifier::Main}));
}

TEST_F(ScreenControllerTest, TheLobbyPageIsRefreshedOncePerShowing) {
    // Taken as a baseline, because start-up may refresh the page more than once.
    const int atStart = Page("Main").refreshes;
    EXPECT_GE(atStart, 1);
    Controller().SwitchScreen(ScreenIdentifier::Game);
    Controller().SwitchScreen(ScreenIdentifier::Menu);
    EXPECT_EQ(Page("Main").refreshes, atStart + 1);
    // The lobby is already showing, so this switch is no new showing and must not refresh. The two
    // frames after it would reveal a refresh that was merely put off.
    Controller().SwitchScreen(ScreenIdentifier::Menu);
    RunFrames(2);
    EXPECT_EQ(Page("Main").refreshes, atStart + 1);
}

TEST_F(ScreenControllerTest, WorldClicksOnlyOnTheBareBattleScreen) {
    // In the lobby there is no battle world to click, wherever the pointer is.
    EXPECT_FALSE(Client::ClickHelper::IsWorldClickAvailable());
    Controller().SwitchScreenToGame(ScreenGameIdentifier::Battle);
    EXPECT_TRUE(Client::ClickHelper::IsWorldClickAvailable());
    // Over the fight panel's title, which takes raycasts.
    Platform::InputEvent move;
    move.EventKind = Platform::InputEvent::Kind::PointerMove;
    move.Position = {540, 960};
    Platform::Input::Current()->Inject(move);
    // The injected move takes effect when a frame processes the input, so the check has to come
    // after it.
    RunFrames(1);
    EXPECT_FALSE(Client::ClickHelper::IsWorldClickAvailable());
    // Clear of the title, which makes clicks available again and shows that the pointer's position
    // was what stopped them.
    move.Position = {540, 1500};
    Platform::Input::Current()->Inject(move);
    RunFrames(1);
    EXPECT_TRUE(Client::ClickHelper::IsWorldClickAvailable());
    // The pointer stays at the free spot, so it is the open window that stops world clicks this
    // time.
    Client::UIManager::Instance()->ActivateWindow<UIWindowLibrary>(std::make_shared<UISetupWindowLibrary>());
    RunFrames(3);
    EXPECT_FALSE(Client::ClickHelper::IsWorldClickAvailable());
}

TEST_F(ScreenControllerTest, AMissingScreenFailsTheMembershipTests) {
    // Removes the lobby with its own controller, leaving the one built below as a bare component
    // without any screens assigned.
    DestroyLobby();
    auto& engine = Engine();
    auto& node = engine.CreateNode("Controller");
    auto controller = std::make_shared<Client::UIScreenController>();
    engine.AddComponent(node, controller);
    try {
        controller->IsAnyOfPageVisible({PageIdentifier::Main});
        FAIL() << "no error";
    } catch (const Client::AssertIsNullException& error) {
        EXPECT_EQ(std::string(error.what()), "Argument _screenMenu is null");
    }
    // Takes the hand-made controller out again before the fixture's teardown runs.
    engine.Destroy(node);
    RunFrames(1);
}

}  // namespace
}  // namespace ScreenTests
