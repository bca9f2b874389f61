// The battle manager over the shipped road templates, a recording command processor and the
// player's tower-capture progress of a small meta world.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "ShippedViewFixture.h"
#include "support/CoreCanvasStandIn.h"
#include "base/Exceptions.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/Task.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/GameStateController.h"
#include "client/core/EngineTaskPump.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "client/ui/screens/UIScreenBase.h"
#include "client/ui/screens/UIScreenController.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/gameplay/BattlefieldView.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/gameplay/UISetupPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/model/BundledData.h"
#include "platform/PlatformSettings.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::BrambleSiegeBattleManager;
using Screens::UIPopupBrambleSiegeBattleEnd;
using Gameplay::UISetupPopupBrambleSiegeBattleEnd;
using Gameplay::Data::BattlefieldState;
using Gameplay::Data::Faction;

// Every step of a start or an end, in order: commands, bus events and game states.
struct Log {
    // The command processor and the bus handlers append to this one list, so a single comparison
    // also checks the order between the two sources.
    std::vector<std::string> lines;
};

// Searches direct children only and returns the first match, or nullptr. Deeper parts need a chain
// of calls, such as Hud and then Towers.
Platform::SceneNode* Child(Platform::SceneNode* node, const std::string& name) {
    for (const auto& child : node->Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

// Stands in for the client's command handling: it writes down each command with its JSON and then
// lets the test carry it out.
class RecordingProcessor final : public Client::IClientCommandProcessor {
public:
    explicit RecordingProcessor(Log& log) : log_(log) {}
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        // Logged before it is applied, so the command's line precedes whatever its effects add to
        // the log.
        log_.lines.push_back("command " + std::string(command.ShortName()) + " " + command.WriteJson());
        if (apply) apply(command);
    }
    // Left empty, commands are recorded and have no effect.
    std::function<void(Client::ICommandInvocation&)> apply;

private:
    // Borrowed, so the log has to outlive each command that is processed.
    Log& log_;
};

// Joins three parts: the battle manager in the shipped scene, a small meta world that holds the
// player's progress, and recorders on the command processor and the service bus. A test starts a
// battle through the bus, changes towers directly, runs frames and then reads the log, the popups
// and the world.
class BattleManagerTest : public ShippedViewFixture {
protected:
    void SetUp() override {
        // Comes first because the steps below already need the engine that the base fixture
        // provides.
        ShippedViewFixture::SetUp();
        Client::RegisterScreenComponentTypes();
        Client::RegisterSharedControlTypes();
        TestSupport::MakeCoreCanvas(Engine());
        pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
        // The meta world plays the shipped chapters and locations.
        world_ = std::make_unique<BrambleSiegeTesting::World>();
        world_->config.SetTable("bsChapter", ReadText(EMBER_SOURCE_DIR "/data/configs/common/bsChapter.json"));
        world_->config.SetTable("bsLocation", ReadText(EMBER_SOURCE_DIR "/data/configs/common/bsLocation.json"));
        // Resolved over the world's own locator before the client's can initialise it again.
        static_cast<void>(world_->Service().IsCompleted(Location("bs_chapter_1_level_1")));
        auto& locator = Client::ServiceLocator::Instance();
        // The client locator receives the very service instance of the world, so progress won in
        // the world is what client code finds when it asks for the service.
        locator.Register<Meta::Managers::BrambleSiegeService>(
            world_->locator.GetInstance<Meta::Managers::BrambleSiegeService>());
        processor_ = std::make_shared<RecordingProcessor>(log_);
        // Carries out the one command that changes progress by replaying it as a win in the world.
        // {"Stars":[0,2],"LocationConfigKey":"bs_chapter_1_level_1"} becomes
        // Win("bs_chapter_1_level_1", {0, 2}). Other commands, such as BattleStartedCommand, are
        // only logged.
        processor_->apply = [this](Client::ICommandInvocation& command) {
            if (command.ShortName() != "BrambleSiegeCompletedCommand") return;
            const auto json = boost::json::parse(command.WriteJson()).as_object();
            std::vector<int32_t> stars;
            for (const auto& star : json.at("Stars").as_array()) stars.push_back(static_cast<int32_t>(star.as_int64()));
            world_->Win(std::string(json.at("LocationConfigKey").as_string()), stars);
        };
        // The cast hands over the pointer as the interface, while the fixture keeps the concrete
        // type to reach apply.
        locator.Register<Client::IClientCommandProcessor>(
            std::static_pointer_cast<Client::IClientCommandProcessor>(processor_));
        auto& bus = Client::ServiceBus::Instance();
        bus.Subscribe<Client::EventBrambleSiegeLevelStarted>(this, &BattleManagerTest::OnStarted);
        bus.Subscribe<Client::EventBrambleSiegeLevelFinished>(this, &BattleManagerTest::OnFinished);
        bus.Subscribe<Client::EventBrambleSiegeLevelLeaved>(this, &BattleManagerTest::OnLeaved);
        bus.Subscribe<Client::EventBrambleSiegeChapterStarsProgressChanged>(this, &BattleManagerTest::OnProgress);
        manager_ = BrambleSiegeBattleManager::Instance();
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks manager_ for null.
        ASSERT_NE(manager_, nullptr);
    }
    void TearDown() override {
        RunFrames(2);  // popups still loading finish
        // Drops the handlers bound to this fixture before the manager is destroyed, so that
        // nothing published from here on is delivered to them.
        Client::ServiceBus::Instance().Wipe();
        // The manager is a component of its node and goes with it; the fixture holds only a plain
        // pointer.
        if (manager_ != nullptr && manager_->Node() != nullptr) Engine().DestroyImmediate(*manager_->Node());
        pump_.reset();
        // The scheduler is reached through a static accessor and outlasts the test, so work still
        // queued is run now instead of turning up in the next one.
        Client::Tasks::TaskScheduler::Main().RunPending();
        ShippedViewFixture::TearDown();
        // Released after the base fixture has shut down, because the client locator was given a
        // service that came from this world.
        world_.reset();
    }

    void OnStarted(const Client::EventBrambleSiegeLevelStarted& e) { log_.lines.push_back("started " + e.Location()->Key()); }
    // Writes the outcome, the new stars and four tower counts: own, neutral and enemy at the
    // start, then captured. "win [0 2 ] 1 3 2 5" means stars 0 and 2, one own, three neutral and
    // two enemy towers, and five captures. Each star brings its own trailing space, and no stars
    // give "[]".
    void OnFinished(const Client::EventBrambleSiegeLevelFinished& e) {
        // Kept out of the log line, since the time depends on the frames run and is compared as a
        // number.
        finishedTime_ = e.TotalTime();
        std::string stars;
        for (int32_t s : e.NewStars()) stars += std::to_string(s) + " ";
        log_.lines.push_back("finished " + e.Location()->Key() + (e.IsWin() ? " win" : " lose") + " [" + stars + "] " +
                             std::to_string(e.TowersPlayerInitial()) + " " + std::to_string(e.TowersNeutralInitial()) +
                             " " + std::to_string(e.TowersEnemyInitial()) + " " + std::to_string(e.TowersCaptured()));
    }
    // Uses the same tower counts as a finished battle, but has no outcome and no stars to report.
    void OnLeaved(const Client::EventBrambleSiegeLevelLeaved& e) {
        finishedTime_ = e.TotalTime();
        log_.lines.push_back("leaved " + e.Location()->Key() + " " + std::to_string(e.TowersPlayerInitial()) + " " +
                             std::to_string(e.TowersNeutralInitial()) + " " + std::to_string(e.TowersEnemyInitial()) +
                             " " + std::to_string(e.TowersCaptured()));
    }
    void OnProgress(const Client::EventBrambleSiegeChapterStarsProgressChanged& e) {
        log_.lines.push_back("progress " + std::to_string(e.ProgressAmount()) + " " + std::to_string(e.ProgressTotal()) +
                             " " + e.ChapterId());
    }

    // Goes through the bus as the game does, so the manager's subscription is tested too. The
    // handler has run by the time Publish returns, and callers look at the battle straight away.
    // An exception from the handler does not come back this way.
    void Start(const std::string& key) {
        Client::EventBrambleSiegeStartBattleCall call(&Location(key));
        Client::ServiceBus::Instance().Publish(call);
    }
    Screens::UIScreenBrambleSiege& Screen() {
        return *Child(manager_->Node(), "Screen")->GetComponent<Screens::UIScreenBrambleSiege>();
    }
    Platform::SceneNode& ScreenPart(const std::string& name) { return *Child(Child(manager_->Node(), "Screen"), name); }
    // A part of the battle screen's heads-up layer, which keeps to the safe area.
    Platform::SceneNode& HudPart(const std::string& name) { return *Child(&ScreenPart("Safe"), name); }
    Platform::Camera& ModeCamera() { return *Child(manager_->Node(), "Camera")->GetComponent<Platform::Camera>(); }
    // Looks at the newest activation alone and gives nullptr if that is another popup or there is
    // none, so tests assert on the pointer before they read from it.
    const UISetupPopupBrambleSiegeBattleEnd* LastPopup() {
        const auto& opened = Client::UIManager::Instance()->Activations();
        if (opened.empty() || opened.back().PopupName != UISetupPopupBrambleSiegeBattleEnd::PopupName) return nullptr;
        return opened.back().SetupAs<UISetupPopupBrambleSiegeBattleEnd>();
    }
    // Every tower but the first of the side changes hands at once.
    void TakeAll(Faction winner) {
        for (auto* tower : manager_->GetTowers()) {
            if (tower->Faction() == winner) continue;
            // With no units left to defend it, the tower falls to the single unit that arrives
            // below.
            tower->SetUnitsCount(0.0f);
            // The unit belongs to the winner and takes its unit id and position from the tower it
            // is about to enter.
            Gameplay::Data::BrambleSiegeUnit unit(tower->Config()->UnitIdRef(), winner,
                                                  std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{0, 1}),
                                                  Gameplay::Data::UnitPositionOffset::Middle, tower->Position(),
                                                  tower->Id(), manager_->Battlefield().get());
            tower->AddUnits(unit, 1);
        }
        // The battle is stepped once so that it can act on the new owners; the tests read Win or
        // Lose right after this.
        RunFrames(1);
    }

    // The opened popup, once its template loaded.
    std::shared_ptr<UIPopupBrambleSiegeBattleEnd> OpenedPopup() {
        // Two frames give the template time to load. The setup data is there earlier, which is why
        // LastPopup needs no frames.
        RunFrames(2);
        return Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeBattleEnd>();
    }

    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::unique_ptr<BrambleSiegeTesting::World> world_;
    std::shared_ptr<RecordingProcessor> processor_;
    BrambleSiegeBattleManager* manager_ = nullptr;
    Log log_;
    // Negative until a report arrives, so a check for a time above zero also proves that the event
    // came.
    double finishedTime_ = -1.0;
};

TEST_F(BattleManagerTest, TheStartCallRunsTheBattle) {
    // The mode camera is off until a battle starts, which gives the later check that it is on its
    // meaning.
    EXPECT_FALSE(ModeCamera().Enabled());
    Start("bs_chapter_1_level_1");
    ASSERT_TRUE(manager_->BattleInstance());
    const auto& battlefield = manager_->Battlefield();
    ASSERT_TRUE(battlefield);
    // The manager and the battle instance must share one battlefield, or views and rules would
    // work on different states.
    EXPECT_EQ(manager_->BattleInstance()->Battlefield(), battlefield);
    EXPECT_EQ(manager_->BattleInstance()->Node()->Parent(), manager_->Node());
    EXPECT_EQ(manager_->CurrentLocationKey(), "bs_chapter_1_level_1");
    EXPECT_TRUE(manager_->IsBattle());
    EXPECT_EQ(battlefield->Duration(), 180.0f);
    EXPECT_EQ(manager_->GetTowers().size(), 6u);
    EXPECT_EQ(manager_->BattleInstance()->TowerViews().size(), 6u);
    auto labels = Child(Child(manager_->Node(), "Hud"), "Towers")->GetComponent<TowersUIController>();
    // One label for each of the six towers, matching the number of tower views above.
    EXPECT_EQ(labels->Labels().size(), 6u);
    EXPECT_TRUE(ModeCamera().Enabled());
    EXPECT_EQ(Screen().Battlefield(), battlefield.get());
    EXPECT_EQ(HudPart("Mission").GetComponent<Platform::Label>()->Text(), "Mission 1");
    EXPECT_EQ(Client::UIScreenController::Instance()->CurrentScreen(), Client::ScreenIdentifier::BrambleSiege);
    EXPECT_EQ(Client::GameStateController::Instance().CurrentState(), Client::GameState::BrambleSiege);
    // The command goes out before the event, so listeners hear of a start that has already been
    // sent.
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"command BattleStartedCommand {\"Mode\":8}", "started bs_chapter_1_level_1"}));
    // Subscribed and stepped once per frame by its view.
    RunFrames(2, 0.05);
    // Two frames of 0.05 give 0.1. A second subscription would step the battle twice per frame and
    // give 0.2.
    EXPECT_FLOAT_EQ(manager_->TotalTime(), 0.1f);
}

TEST_F(BattleManagerTest, TheStartClosesPopupsThenWindows) {
    // One window and one popup are opened, the window first, so the closing order seen later is
    // not simply the order of opening.
    auto& ui = *Client::UIManager::Instance();
    ui.ActivateWindow<Client::UIPopupMessage>(std::make_shared<Client::UISetupPopupMessage>());
    ui.ActivatePopup<Client::UIPopupDescription>(std::make_shared<Client::UISetupDescription>("p", "", "", "popup"));
    // Both need frames to load, and the two asserts below make sure that there really is something
    // to close.
    RunFrames(2);
    ASSERT_TRUE(ui.IsAnyPopupVisible());
    ASSERT_TRUE(ui.IsAnyWindowVisible());
    std::vector<std::string> closed;
    // The trace is the one place where the order of closing can be seen; the visible state
    // afterwards would be the same either way.
    Engine().Trace().SetSink([&closed](const Platform::TraceLine& line) {
        if (line.Category == "ui" || line.Category == "journal") closed.push_back(line.Text);
    });
    Start("bs_chapter_1_level_1");
    // The sink writes to a local vector, so it is taken off before that vector goes out of scope.
    Engine().Trace().SetSink({});
    EXPECT_FALSE(ui.IsAnyPopupVisible());
    EXPECT_FALSE(ui.IsAnyWindowVisible());
    // Fatal, because the next lines index the first two entries.
    ASSERT_GE(closed.size(), 2u);
    EXPECT_EQ(closed[0], "close UIPopupDescription");  // the popup first
    EXPECT_EQ(closed[1], "close UIPopupMessage");
}

TEST_F(BattleManagerTest, TheCameraFitsTheScreen) {
    struct CameraCase {
        int32_t width;
        int32_t height;
        float size;
        bool filler;
        float fraction;
    };
    // The reference view is 1920 by 1080 with a half height of 12. A narrower screen enlarges the
    // size until the full width fits: at 4:3 it is 12 * 1.7778 / 1.3333 = 16, so 12 / 16 of the
    // height is used and bars fill the other 0.25. On a square the size is 21.33 and the bars take
    // 0.4375. Screens as wide as the reference or wider keep 12 and show no bars.
    const CameraCase cases[] = {
        {1080, 1080, 12.0f * 1920.0f / 1080.0f, true, 0.4375f},
        {1440, 1080, 12.0f * (1920.0f / 1080.0f) / (1440.0f / 1080.0f), true, 0.25f},
        {2520, 1080, 12.0f, false, 0.0f},
        {1920, 1080, 12.0f, false, 0.0f},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Works on a copy of the current settings, so that only the screen size differs and the
        // installed object is not changed.
        auto settings = std::make_shared<Platform::PlatformSettings>(*Platform::PlatformSettings::Current());
        settings->ScreenWidth = c.width;
        settings->ScreenHeight = c.height;
        const auto previous = Platform::PlatformSettings::Install(settings);
        Start("bs_chapter_1_level_1");
        // The screen size matters only during the start, so the old settings return before the
        // checks and do not depend on how those turn out.
        Platform::PlatformSettings::Install(previous);
        EXPECT_NEAR(ModeCamera().OrthographicSize(), c.size, 1e-4f);
        auto& top = ScreenPart("FillerTop");
        auto& bottom = ScreenPart("FillerBottom");
        EXPECT_EQ(top.ActiveSelf(), c.filler);
        EXPECT_EQ(bottom.ActiveSelf(), c.filler);
        if (c.filler) {
            // The bars share the unused part equally. For 0.4375 each takes 0.21875: the top bar
            // begins at 0.78125 and the bottom one ends at 0.21875.
            EXPECT_NEAR(Platform::RectTransform::Of(top)->AnchorMin().y, 1.0f - c.fraction / 2.0f, 1e-6f);
            EXPECT_NEAR(Platform::RectTransform::Of(bottom)->AnchorMax().y, c.fraction / 2.0f, 1e-6f);
        }
    }
}

// The shipped mode camera on a portrait screen: the reference view (12 above and below the
// centre, 16:9) fills the band between the bars exactly, on a 9:16 screen and on a taller one.
TEST_F(BattleManagerTest, TheReferenceViewFillsTheBandBetweenTheBarsOnEveryPortraitScreen) {
    for (const int32_t height : {1920, 2400}) {
        SCOPED_TRACE(height);
        auto settings = std::make_shared<Platform::PlatformSettings>(*Platform::PlatformSettings::Current());
        settings->ScreenWidth = 1080;
        settings->ScreenHeight = height;
        const auto previous = Platform::PlatformSettings::Install(settings);
        Start("bs_chapter_1_level_1");
        const auto& camera = ModeCamera();
        ASSERT_TRUE(camera.Orthographic());
        const Platform::Vector3 centre = camera.Node()->GetTransform().Position();
        // Half the width of the reference view, about 21.33 units to each side of the centre.
        const float halfWidth = 12.0f * 1920.0f / 1080.0f;
        // The two points are opposite corners of the reference view on the ground, where x runs
        // across the screen and z runs up it.
        const auto low = camera.WorldToScreenPoint({centre.x - halfWidth, 0.0f, centre.z - 12.0f});
        const auto high = camera.WorldToScreenPoint({centre.x + halfWidth, 0.0f, centre.z + 12.0f});
        // The anchor is a share of the screen height, so multiplying by the height gives the bar
        // in pixels: 656.25 on the 1920 screen and 896.25 on the 2400 one.
        const float bar = Platform::RectTransform::Of(ScreenPart("FillerBottom"))->AnchorMax().y * static_cast<float>(height);
        // Put back only now, after both corners have been projected to pixels of the portrait
        // screen.
        Platform::PlatformSettings::Install(previous);
        EXPECT_NEAR(low.x, 0.0f, 1e-2f);
        EXPECT_NEAR(high.x, 1080.0f, 1e-2f);
        EXPECT_NEAR(low.y, bar, 1e-2f);
        EXPECT_NEAR(high.y, static_cast<float>(height) - bar, 1e-2f);
        // 1080 pixels cover 42.67 units, or 25.3125 pixels per unit, and 24 units of height make
        // 607.5. The screen height has no part in this, so a taller screen only gets thicker bars.
        EXPECT_NEAR(high.y - low.y, 607.5f, 1e-2f) << "the same band on both screens";
    }
}

TEST_F(BattleManagerTest, AWinSavesTheNewStarsAndReportsThem) {
    // Star 1 is already saved before the battle, so of the three stars only 0 and 2 can be new.
    world_->Win("bs_chapter_1_level_1", {1});
    log_.lines.clear();
    Start("bs_chapter_1_level_1");
    // Drops the lines of the start, so the comparison below holds the end of the battle alone.
    log_.lines.clear();
    // Lets half a second pass first, so that the reported time has something to show.
    RunFrames(5, 0.1);
    TakeAll(Faction::Self);  // captures all at once: every condition holds
    ASSERT_EQ(manager_->Battlefield()->BattleState(), BattlefieldState::Win);
    // The report carries the time the battle took.
    EXPECT_GT(finishedTime_, 0.0);
    EXPECT_DOUBLE_EQ(finishedTime_, manager_->Battlefield()->TotalTime());
    EXPECT_FALSE(manager_->IsBattle());
    const auto* popup = LastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsWin);
    EXPECT_FALSE(popup->IsNotPreviouslyCompleted);  // the earlier win completed it
    // The stars are saved first, then the end is announced and the chapter's progress last, so
    // listeners to either event find the new stars already in the world.
    EXPECT_EQ(log_.lines, (std::vector<std::string>{
                              "command BrambleSiegeCompletedCommand {\"Stars\":[0,2],\"LocationConfigKey\":\"bs_chapter_1_level_1\"}",
                              "finished bs_chapter_1_level_1 win [0 2 ] 1 3 2 5", "progress 2 3 bs_chapter_1"}));
    // New stars are added behind the earlier one, so the order is that of winning, not of number.
    EXPECT_EQ(world_->Service().GetStarsAchieved(Location("bs_chapter_1_level_1")), (std::vector<int32_t>{1, 0, 2}));
    // The claim leaves for the map and closes the popup.
    auto opened = OpenedPopup();
    ASSERT_TRUE(opened);
    opened->Claim();
    // The popup is looked up again only after a frame has passed since the claim.
    RunFrames(1);
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeBattleEnd>());
    EXPECT_FALSE(manager_->BattleInstance());
    EXPECT_EQ(Client::UIScreenController::Instance()->CurrentScreen(), Client::ScreenIdentifier::BrambleSiegeMap);
}

TEST_F(BattleManagerTest, AFirstWinOpensThePopupAsTheFirstCompletion) {
    Start("bs_chapter_2_level_1");
    TakeAll(Faction::Self);
    ASSERT_EQ(manager_->Battlefield()->BattleState(), BattlefieldState::Win);
    const auto* popup = LastPopup();
    ASSERT_NE(popup, nullptr) << ::testing::PrintToString(log_.lines);
    EXPECT_TRUE(popup->IsNotPreviouslyCompleted);
    // The world already counts the location as completed while the popup still calls it the first
    // time, so the popup's flag describes the state before the save.
    EXPECT_TRUE(world_->Service().IsCompleted(Location("bs_chapter_2_level_1")));
    // The replay starts the same location again, the last battle cleaned up first.
    const auto first = manager_->BattleInstance();
    auto opened = OpenedPopup();
    ASSERT_TRUE(opened);
    opened->Replay();
    EXPECT_NE(manager_->BattleInstance(), first);
    EXPECT_FALSE(first->Battlefield());
    EXPECT_TRUE(manager_->IsBattle());
    // Wins the replay as well; by now the first win is on record, so the flag must be off.
    TakeAll(Faction::Self);
    ASSERT_NE(LastPopup(), nullptr);
    EXPECT_FALSE(LastPopup()->IsNotPreviouslyCompleted);
}

TEST_F(BattleManagerTest, ALossSavesNothing) {
    Start("bs_chapter_1_level_2");
    // Removes the start command and event, so the single line expected below also proves that no
    // command was sent.
    log_.lines.clear();
    TakeAll(Faction::Enemy);
    ASSERT_EQ(manager_->Battlefield()->BattleState(), BattlefieldState::Lose);
    const auto* popup = LastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsWin);
    // The flag stays off for a loss, since nothing was completed.
    EXPECT_FALSE(popup->IsNotPreviouslyCompleted);
    ASSERT_EQ(log_.lines.size(), 1u);
    // A search that may match only at position 0 works as a test for the prefix; the tower counts
    // after it are left open.
    EXPECT_EQ(log_.lines[0].rfind("finished bs_chapter_1_level_2 lose [] ", 0), 0u) << log_.lines[0];
    // The popup's exit leaves for the map.
    auto opened = OpenedPopup();
    ASSERT_TRUE(opened);
    opened->Exit();
    EXPECT_FALSE(manager_->BattleInstance());
    EXPECT_EQ(Client::UIScreenController::Instance()->CurrentScreen(), Client::ScreenIdentifier::BrambleSiegeMap);
    EXPECT_EQ(Client::GameStateController::Instance().CurrentState(), Client::GameState::BrambleSiegeMap);
}

TEST_F(BattleManagerTest, LeavingReportsTheCapturesSoFar) {
    Start("bs_chapter_1_level_1");
    // The second tower is neutral at the start of this level. Taking it alone gives a capture to
    // report without ending the battle.
    auto* neutral = manager_->GetTowers()[1];
    neutral->SetUnitsCount(0.0f);
    Gameplay::Data::BrambleSiegeUnit unit(neutral->Config()->UnitIdRef(), Faction::Self,
                                          std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{0, 1}),
                                          Gameplay::Data::UnitPositionOffset::Middle, neutral->Position(), 1,
                                          manager_->Battlefield().get());
    neutral->AddUnits(unit, 1);
    log_.lines.clear();
    // Holds on to the battlefield so that its clock can be read after the manager has left the
    // battle.
    const auto battlefield = manager_->Battlefield();
    RunFrames(3, 0.1);
    manager_->Leave();
    // The first three numbers are those of the start, so the tower just taken still counts among
    // the three neutral ones and appears once more as the one capture.
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"leaved bs_chapter_1_level_1 1 3 2 1"}));
    EXPECT_GT(finishedTime_, 0.0);
    EXPECT_DOUBLE_EQ(finishedTime_, battlefield->TotalTime());
    EXPECT_FALSE(manager_->BattleInstance());
    EXPECT_FALSE(manager_->IsBattle());
    EXPECT_EQ(manager_->Battlefield(), battlefield);  // remembered for the report
    EXPECT_EQ(Screen().Battlefield(), nullptr);
    EXPECT_EQ(Client::UIScreenController::Instance()->CurrentScreen(), Client::ScreenIdentifier::BrambleSiegeMap);
    // Off the bus: no state change reaches the manager any more.
    const float time = battlefield->TotalTime();
    RunFrames(2, 0.05);
    // Two more frames leave the clock where it was, so the battle is no longer stepped.
    EXPECT_EQ(battlefield->TotalTime(), time);
}

TEST_F(BattleManagerTest, ALevelThatDoesNotLoadStartsNothing) {
    // A running battle comes first, so the test can see what a failed start does to its
    // predecessor.
    Start("bs_chapter_1_level_1");
    const auto first = manager_->BattleInstance();
    log_.lines.clear();
    // The road template's level document cannot be read.
    Gameplay::Data::BundledData::SetFolder("no_such_folder");
    // Calls the manager directly, because an exception raised behind the bus would not reach the
    // test.
    EXPECT_THROW(manager_->StartBattle(Location("bs_chapter_1_level_2")), Ember::Exception);
    // The folder is a static setting, so it is restored before any check that could end the test
    // early.
    Gameplay::Data::BundledData::SetFolder("data");
    // Neither the command nor the event went out, so loading comes before both and a failed start
    // is not reported as a battle.
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_FALSE(first->Battlefield());  // the previous battle was cleaned up
    // The new instance exists by the time loading fails but has no battlefield, so code that finds
    // an instance must still check for one.
    ASSERT_TRUE(manager_->BattleInstance());
    EXPECT_FALSE(manager_->BattleInstance()->Battlefield());
}

TEST_F(BattleManagerTest, AnUnknownStateEndsNothing) {
    Start("bs_chapter_1_level_1");
    log_.lines.clear();
    // Counted beforehand, so the check at the end notices a popup of any kind and not just the one
    // for the end of a battle.
    const size_t popups = Client::UIManager::Instance()->Activations().size();
    // The handler's out-of-range error stays on the bus, which logs it.
    manager_->Battlefield()->SwitchState(static_cast<BattlefieldState>(7));
    // A state that is neither a win nor a loss sends no command and publishes no end.
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_EQ(Client::UIManager::Instance()->Activations().size(), popups);
}

}  // namespace
}  // namespace BrambleSiege::Testing
