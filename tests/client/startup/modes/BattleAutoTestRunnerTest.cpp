// The device's auto-test runner over a recording battle service: which test each call plays,
// its battle input and time scale, the finisher and report formations, and the camera hint.

#include "client/startup/modes/BattleAutoTestRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/kit/ReplayKit.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/IWallClock.h"
#include "battle/world/AnimationService.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/MoveService.h"
#include "battle/wiring/Dependencies.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/core/ServiceBus.h"
#include "client/core/ZoomService.h"
#include "client/core/events/BusEvents.h"
#include "services/ServiceLocatorCore.h"
#include "support/HeadlessEngineFixture.h"
#include "client/battle/camera/CameraFixture.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/battle/camera/MainCameraController.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;

// Keeps each context it is given and starts nothing.
class RecordingBattleService final : public BattleServiceClient {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void SetupContext(std::shared_ptr<Battle::BattleContext> context) override { contexts.push_back(context); }
    // Starts are counted apart from the contexts, so a test can tell a battle that was set up from
    // one that was also started.
    void StartWar() override { ++starts; }
    bool IsWarRunning() const override { return false; }

    std::vector<std::shared_ptr<Battle::BattleContext>> contexts;
    int starts = 0;
};

// The id is text here, as in the test data; the formation code turns it into a number and throws
// when it cannot.
Battle::BattleAutoTestUnitData Unit(const std::string& id, const std::string& key, CharacterGroup group) {
    Battle::BattleAutoTestUnitData unit;
    unit.Id = id;
    unit.UnitKey = key;
    unit.Level = 2;
    unit.Group = group;
    return unit;
}

// The battle's own services build the contexts; the shared registry takes the test keys.
std::shared_ptr<Battle::AutoTestsSharedDataRegistry> RegisterRunnerServices(
    Meta::Core::ServiceLocation::ServiceLocatorCore& locator, const std::shared_ptr<RecordingBattleService>& service,
    std::shared_ptr<ZoomService> zoom) {
    // The configs and the test registry come from a shared instance, not from the locator of the
    // single test. Tests therefore put their own data under the keys they play.
    auto& shared = Battle::TestKit::ReplayShared::Instance();
    shared.Container.Register(locator);
    Battle::Dependencies::Register(locator);
    locator.Register<Model::Configs::IConfigManager>(shared.Configs);
    // The recorder is registered as the client service and then mapped to the battle interface, so
    // code asking for either type reaches the same object and its recorded contexts.
    locator.Register<BattleServiceClient>(std::shared_ptr<BattleServiceClient>(service));
    locator.RegisterInterface<Battle::IBattleService, BattleServiceClient>();
    locator.Register<Meta::Managers::ILogger>(std::make_shared<Battle::TestKit::RecordingLogger>());
    locator.Register<Battle::IBattleServiceBus>(
        std::shared_ptr<Battle::IBattleServiceBus>(std::make_shared<Battle::BattleServiceBus>()));
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(Battle::TestKit::JobsOf(1));
    locator.Register<Battle::MoveService>();
    locator.RegisterInterface<Battle::IMoveService, Battle::MoveService>();
    locator.Register<Battle::AnimationService>();
    locator.RegisterInterface<Battle::IAnimationService, Battle::AnimationService>();
    locator.Register<Battle::IWallClock>(std::make_shared<Battle::SystemWallClock>());
    locator.Register<Battle::DummyBattleReportService>();
    locator.RegisterInterface<Battle::IBattleReportService, Battle::DummyBattleReportService>();
    // The camera tests hand in the zoom service of their rig, so runner and rig work on the same
    // one. The other tests pass null and let the locator supply its own.
    if (zoom) {
        locator.Register<ZoomService>(std::move(zoom));
    } else {
        locator.Register<ZoomService>();
    }
    locator.Register<BattleAutoTestRunner>();
    // The registry is returned so that callers can add test data to the same object the runner
    // looks its keys up in.
    return shared.Container.AutoTestsSharedDataRegistry;
}

// The runner is driven through its public calls, and the outcome is read from the contexts and
// starts kept by the recording service and from the start events counted here. No battle is really
// fought.
class BattleAutoTestRunnerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        registry_ = RegisterRunnerServices(locator_, service_, nullptr);
        for (const char* key : {"A", "B"}) {
            auto data = std::make_shared<Battle::BattleAutoTestData>();
            // Units is optional. This makes a list that is present but empty, which is not the
            // same as having no list.
            data->Units.emplace();
            registry_->Set(key, data);
        }
        ServiceBus::Instance().Subscribe<EventAutoTestStart>(this, &BattleAutoTestRunnerTest::OnStart);
    }
    void TearDown() override {
        // The bus is shared by the whole process and holds a pointer to this fixture, so the
        // subscription must end before the fixture does.
        ServiceBus::Instance().Unsubscribe<EventAutoTestStart>(this, &BattleAutoTestRunnerTest::OnStart);
        // Each context holds the runner as its finisher.
        service_->contexts.clear();
        // The services go down while the engine still runs; the base teardown has to stay last.
        locator_.TearDown();
        HeadlessEngineFixture::TearDown();
    }
    void OnStart(const EventAutoTestStart&) { ++startEvents_; }

    BattleAutoTestRunner& Runner() { return *locator_.GetInstance<BattleAutoTestRunner>(); }
    std::vector<std::string> PlayedKeys() const {
        std::vector<std::string> keys;
        // The keys are read from the contexts in the order they were set up. A context without a
        // key shows up as an empty string and fails the comparison instead of being skipped.
        for (const auto& context : service_->contexts) keys.push_back(context->BattleInfo->AutoTestKey.value_or(""));
        return keys;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<Battle::AutoTestsSharedDataRegistry> registry_;
    std::shared_ptr<RecordingBattleService> service_ = std::make_shared<RecordingBattleService>();
    int startEvents_ = 0;
};

TEST_F(BattleAutoTestRunnerTest, AKeyListPlaysInOrderAndRepeatsItsLastKey) {
    auto& runner = Runner();
    // Run plays "A" at once, the first NextTest moves on to "B", and the second finds no further
    // key and plays "B" again. That gives three contexts, three starts and three events.
    runner.Run(std::vector<std::string>{"A", "B"});
    runner.NextTest();
    runner.NextTest();
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(service_->starts, 3);
    EXPECT_EQ(startEvents_, 3);
    EXPECT_EQ(runner.GetCurrentTestName(), "B");
    // A list of keys does not count as a run in progress, unlike the run of assets in the next
    // test.
    EXPECT_FALSE(runner.InProgress());
    runner.RestartTest();
    EXPECT_EQ(PlayedKeys().back(), "B");

    // A single key replaces the list played before it, including its position.
    runner.Run("A");
    EXPECT_EQ(PlayedKeys().back(), "A");
    const auto& info = *service_->contexts.back()->BattleInfo;
    // The token is the key behind a fixed "AutoTest_" prefix, and a test that names no boss takes
    // the default campaign location.
    EXPECT_EQ(info.BattleToken, "AutoTest_A");
    EXPECT_EQ(info.LocationKey, "locationCampaignDefault");
    EXPECT_EQ(info.Mode, Meta::Modes::BattleMode::AutoTest);
    // The runner finishes the battle and starts its report.
    EXPECT_EQ(service_->contexts.back()->BattleServiceFinisher.get(), &runner);
}

TEST_F(BattleAutoTestRunnerTest, ARunOfAssetsPlaysEachAssetsOwnData) {
    auto first = std::make_shared<BattleAutoTest>();
    first->Name = "Asset.One";
    first->TimeScale = 3.0F;
    // The second asset is of the boss type, and the battle mode follows from that: GetMode changes
    // with the step from the first asset to the second.
    auto second = std::make_shared<BattleAutoTestBoss>();
    second->Name = "Asset.Two";
    auto& runner = Runner();
    runner.Run(std::make_shared<BattleAutoTestRun>(BattleAutoTestList{first, second}));
    EXPECT_TRUE(runner.InProgress());
    EXPECT_EQ(runner.GetCurrentTestName(), "Asset.One");
    EXPECT_FLOAT_EQ(runner.CurrentTestData()->TimeScale, 3.0F);
    // The asset's data is entered in the registry under the asset's name, and it is the very
    // object the runner holds as its current data, not an equal one.
    EXPECT_EQ(registry_->Get("Asset.One"), runner.CurrentTestData());
    runner.NextTest();
    EXPECT_EQ(runner.GetCurrentTestName(), "Asset.Two");
    EXPECT_EQ(runner.GetMode(), Meta::Modes::BattleMode::AutoTestBoss);
    // A run of assets ends after its last entry: this call plays nothing, so two keys remain. A
    // list of keys would have repeated the last one.
    runner.NextTest();
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"Asset.One", "Asset.Two"}));
}

TEST_F(BattleAutoTestRunnerTest, TheTestsTimeScaleGoesToTheTestBattlesFactor) {
    struct Case {
        float TimeScale;
        float Factor;
    };
    // Zero and negative scales fall back to 1, so a test that sets no useful scale runs at normal
    // speed instead of standing still. Positive values pass through unchanged, below 1 as well as
    // above.
    for (const Case& c : {Case{0.0F, 1.0F}, Case{-1.0F, 1.0F}, Case{2.5F, 2.5F}, Case{0.5F, 0.5F}}) {
        auto data = std::make_shared<Battle::BattleAutoTestData>();
        data->Units.emplace();
        data->TimeScale = c.TimeScale;
        // The same key is set again in each round with new data, so Run has to look the data up
        // afresh and may not keep what it found the first time.
        registry_->Set("Scaled", data);
        Runner().Run("Scaled");
        EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(TestBattleService::TimeControlModifier()), c.Factor)
            << c.TimeScale;
    }
    // The time controller is shared by the process, and the last row leaves a factor of 0.5 on it;
    // without this the tests that follow would run slowed.
    GameTimeController::Instance()->RemoveModifier(TestBattleService::TimeControlModifier());
}

TEST_F(BattleAutoTestRunnerTest, ABossTestWithoutABossKeepsTheDefaultLocation) {
    Battle::BattleAutoTestDataBoss data;
    // The footman is an enemy but not a boss, so no boss id results. The mode still comes from the
    // type of the data and stays the boss test's.
    data.Units = {Unit("1", "footman", CharacterGroup::Enemy)};
    const auto info = BattleAutoTestRunner::CreateBattleInfo("Boss.None", data, *locator_.GetInstance<Model::Configs::IConfigManager>());
    EXPECT_FALSE(info.BossId);
    EXPECT_EQ(info.LocationKey, "locationCampaignDefault");
    EXPECT_EQ(info.BattleToken, "AutoTest_Boss.None");
    EXPECT_EQ(info.Mode, Meta::Modes::BattleMode::AutoTestBoss);
}

TEST_F(BattleAutoTestRunnerTest, ABossTestTakesItsFirstEnemyBossAndItsLocation) {
    auto configs = locator_.GetInstance<Model::Configs::IConfigManager>();
    Battle::BattleAutoTestDataBoss data;
    // The search must look past the enemy footman, since being in the enemy group is not enough:
    // the unit's key also has to be a boss.
    data.Units = {Unit("1", "ash_golem", CharacterGroup::Player), Unit("2", "footman", CharacterGroup::Enemy),
                  Unit("3", "ash_golem", CharacterGroup::Enemy)};
    const auto info = BattleAutoTestRunner::CreateBattleInfo("Boss.Golem", data, *configs);
    ASSERT_TRUE(info.BossId);
    EXPECT_EQ(*info.BossId, "ash_golem");
    Model::Configs::BossConfig* boss = nullptr;
    // The expected location is read from the same config table the runner uses, so the test holds
    // when the data moves the boss elsewhere. The assertion guards the pointer used on the next
    // line.
    ASSERT_TRUE(configs->BossTable()->TryGetValue("ash_golem", boss));
    EXPECT_EQ(info.LocationKey, boss->LocationTemplateId());
}

TEST_F(BattleAutoTestRunnerTest, FinisherGivesNoRewardListAndMoveUnitIsNotImplemented) {
    auto& runner = Runner();
    Battle::BattleContext context;
    auto task = runner.CreateRewardsAsync(context, Battle::BattleResult());
    // The task is complete on return, so its result can be read without running frames. It holds
    // no list at all, which differs from an empty list of rewards.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result().has_value());
    EXPECT_THROW(runner.MoveUnit(1, {}), Ember::NotImplementedException);
}

TEST_F(BattleAutoTestRunnerTest, FormationsCountPositionsOverBothGroupsAndTakeTheFirstHero) {
    auto configs = locator_.GetInstance<Model::Configs::IConfigManager>();
    Battle::BattleAutoTestData data;
    // The position is the index in the whole list, counted over both groups: 10 takes 0, the enemy
    // 11 takes 1, hero 12 takes 2, hero 13 takes 3 and 14 takes 4. The player's squads therefore
    // stand at 0 and 4, with a gap between them.
    data.Units = {Unit("10", "footman", CharacterGroup::Player), Unit("11", "raider", CharacterGroup::Enemy),
                  Unit("12", "ember_knight", CharacterGroup::Player), Unit("13", "ember_knight", CharacterGroup::Player),
                  Unit("14", "archer", CharacterGroup::Player)};
    const auto player = BattleAutoTestRunner::CreatePvpFormationSquad(data, CharacterGroup::Player, *configs);
    // Five units give the player two squads: the enemy is left out, the first ember_knight becomes
    // the hero, and the second is dropped because the hero's place is taken.
    ASSERT_EQ(player.Squads.size(), 2U);
    EXPECT_EQ(player.Squads[0].Id, 10);
    EXPECT_EQ(player.Squads[0].FieldPosition, 0);
    // A squad is named after its unit's squad, while the hero below keeps its own key as name.
    EXPECT_EQ(player.Squads[0].Name, "footman_squad");
    EXPECT_EQ(player.Squads[1].Id, 14);
    EXPECT_EQ(player.Squads[1].FieldPosition, 4);
    ASSERT_TRUE(player.Hero);
    EXPECT_EQ(player.Hero->Id, 12);
    EXPECT_EQ(player.Hero->Name, "ember_knight");
    EXPECT_EQ(player.Hero->FieldPosition, 2);
    const auto enemy = BattleAutoTestRunner::CreatePvpFormationSquad(data, CharacterGroup::Enemy, *configs);
    ASSERT_EQ(enemy.Squads.size(), 1U);
    EXPECT_EQ(enemy.Squads[0].FieldPosition, 1);
    EXPECT_FALSE(enemy.Hero);

    for (const char* id : {"x", "1.5", "", "12a"}) {
        // Index 1 is the enemy raider, yet the player's formation is asked for. It still throws,
        // so ids are parsed before the group is looked at, and one bad id spoils both formations.
        // Text must be a whole number to its end: "12a" is refused, not read as 12.
        data.Units->at(1).Id = id;
        EXPECT_THROW(BattleAutoTestRunner::CreatePvpFormationSquad(data, CharacterGroup::Player, *configs),
                     Ember::FormatException)
            << id;
    }
}

TEST_F(BattleAutoTestRunnerTest, APinchOrADragForgetsTheTestsCamera) {
    auto data = std::make_shared<Battle::BattleAutoTestData>();
    data->Units.emplace();
    data->IsCameraSet = true;
    data->ZoomValue = 5.0F;
    data->CameraPosition = {1.0F, 2.0F, 3.0F};
    registry_->Set("Camera", data);
    auto& runner = Runner();
    struct Case {
        std::function<void()> Act;
        bool Forgets;
    };
    // A pinch of zero is no movement and keeps the hint; a change in zoom or a drag drops it, and
    // zoom and position then read zero.
    for (const Case& c : {Case{[&] { runner.OnZoom(0.0F); }, false}, Case{[&] { runner.OnZoom(-0.5F); }, true},
                          Case{[&] { runner.OnDrag({1.0F, 0.0F, 0.0F}); }, true}}) {
        // Running the test again brings the hint back even after the row before has dropped it, so
        // forgetting touches the runner's copy and not the data in the registry.
        runner.Run("Camera");
        ASSERT_TRUE(runner.IsCameraSet());
        c.Act();
        EXPECT_EQ(runner.IsCameraSet(), !c.Forgets);
        EXPECT_FLOAT_EQ(runner.ZoomValue(), c.Forgets ? 0.0F : 5.0F);
        EXPECT_FLOAT_EQ(runner.CameraPosition().z, c.Forgets ? 0.0F : 3.0F);
    }
}


// With the shipped camera rig: a drag forgets the hint, and the lerp's end to the battle view
// takes the rig to a hint that is set.
class BattleAutoTestRunnerCameraTest : public CameraFixture {
protected:
    void TearDown() override {
        // The contexts are released first here too, for the same reason as in the fixture above,
        // and the locator goes down before the camera rig.
        service_->contexts.clear();
        locator_.TearDown();
        CameraFixture::TearDown();
    }

    // The services are registered here, not in a SetUp, so the test can load the rig and read its
    // zoom and position first. The returned reference owns nothing and is good until the teardown.
    BattleAutoTestRunner& RunWithCamera(float zoom, Platform::Vector3 position) {
        auto registry = RegisterRunnerServices(locator_, service_, zoom_);
        auto data = std::make_shared<Battle::BattleAutoTestData>();
        data->Units.emplace();
        data->IsCameraSet = true;
        data->ZoomValue = zoom;
        data->CameraPosition = {position.x, position.y, position.z};
        registry->Set("Camera.Rig", data);
        auto& runner = *locator_.GetInstance<BattleAutoTestRunner>();
        runner.Run("Camera.Rig");
        return runner;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<RecordingBattleService> service_ = std::make_shared<RecordingBattleService>();
};

TEST_F(BattleAutoTestRunnerCameraTest, TheLerpsEndToTheBattleViewRestoresASetCamera) {
    auto& camera = LoadRig();
    auto* zoom = camera.CameraZoom();
    auto* movement = camera.CameraMovement();
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(movement, nullptr);
    // Zoom and position are read before the runner starts, because the hint is placed at a small
    // distance from them and both are compared again later.
    const float zoomBefore = zoom->CurrentZoom();
    const Platform::Vector3 before = movement->CameraPosition();
    auto& runner = RunWithCamera(zoomBefore + 0.1f, before + Platform::Vector3{0.5f, 0.0f, 0.5f});
    // Still under way, or to another view: nothing moves.
    ServiceBus::Instance().Publish(EventCameraLerp(true, CameraTarget::Battle));
    ServiceBus::Instance().Publish(EventCameraLerp(false, CameraTarget::Main));
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), zoomBefore);
    // Just this pairing, a finished lerp whose target is the battle, moves the rig. The two events
    // before it each miss one half of the condition.
    ServiceBus::Instance().Publish(EventCameraLerp(false, CameraTarget::Battle));
    EXPECT_NEAR(zoom->CurrentZoom(), zoomBefore + 0.1f, 1e-3f);
    // The zoom is checked against the hint with a small tolerance, the position just for having
    // changed.
    EXPECT_NE(movement->CameraPosition(), before);
    EXPECT_TRUE(runner.IsCameraSet());
    // The drag goes to the rig's own movement and not to the runner, so this shows that the runner
    // hears of it through the services. The line above shows that restoring the camera does not
    // use the hint up.
    movement->Drag({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(runner.IsCameraSet());
}

}  // namespace
}  // namespace Client::Tests
