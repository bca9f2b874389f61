/*
 * Checks the crowd dust system on two levels: the static grid arithmetic on its own, then a live
 * system on a headless engine. The arithmetic turns a position into the key column + row × width
 * and counts positions per key. The fixture tests either hand such counts straight to
 * ApplyConcentration, or publish war events and call UpdateSystem so that a worker produces them.
 * A cell with three or more gets pooled dust, a lower count lets it fade, and debug mode adds text
 * labels. The service bus and locator are shared singletons, so both are wiped before each fixture
 * test.
 */
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/IBattleService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Builds a ground position from doubles by scaling to the raw 32.32 fixed-point form (2^32 raw
// units to one). The cast drops what is left below one raw unit; halves such as -48.5 convert
// exactly, which the rounding cases below depend on.
F64Vec3 At(double x, double z) { return F64Vec3(F64::FromRaw(static_cast<int64_t>(x * 4294967296.0)), F64::Zero,
                                                F64::FromRaw(static_cast<int64_t>(z * 4294967296.0))); }

}  // namespace

TEST(CrowdDustGrid, TheDefaultsGiveRowsOf34AndKeysRoundHalvesUp) {
    DustSettings settings;
    EXPECT_EQ(UnitsBurstlessCrowdParticlesSystem::GridWidth(settings), 34);
    struct Case {
        double x, z;
        int32_t key;
    };
    // With the grid starting at -50 and cells 3 wide, column = round((x + 50) / 3), and the row
    // comes from z in the same way. So -48.5 gives 1.5 / 3 = 0.5 and rounds to 1, while -48.6
    // gives 0.47 and stays 0. Keys are not clamped: x = -53 is column -1, and with row 1 the key
    // is -1 + 34 = 33, the same as the last column of row 0.
    const Case cases[] = {
        {-50.0, -50.0, 0},
        {-48.5, -50.0, 1},       // column 0.5 rounds up
        {-48.6, -50.0, 0},       // below the half
        {-50.0, -48.5, 34},      // row 0.5 rounds up
        {-53.0, -47.0, -1 + 34}, // left of the grid folds into the row before
        {52.0, -50.0, 34},       // column 34 is the next row's first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
        EXPECT_EQ(UnitsBurstlessCrowdParticlesSystem::CellKey(At(c.x, c.z), settings, 34), c.key);
    }
}

TEST(CrowdDustGrid, AWidthThatIsNoWholeNumberOfCellsRoundsUp) {
    DustSettings settings;
    settings.gridEndX_ = 51;  // 101 / 3 = 33.67
    EXPECT_EQ(UnitsBurstlessCrowdParticlesSystem::GridWidth(settings), 34);
    settings.gridStartX_ = 10;
    // The start now lies beyond the end, so the width comes from the absolute extent: |-2 - 10| /
    // 3 = 4 exactly, with nothing to round up.
    settings.gridEndX_ = -2;  // the extent counts either way
    EXPECT_EQ(UnitsBurstlessCrowdParticlesSystem::GridWidth(settings), 4);
}

TEST(CrowdDustGrid, ThePassCountsEachCellInOrderOfFirstSight) {
    DustSettings settings;
    // Three of the positions share a cell though they lie on different sides of the origin: x =
    // 0.2, -0.4 and 0.9 give columns 16.73, 16.53 and 16.97, which all round to 17.
    const auto counts = UnitsBurstlessCrowdParticlesSystem::Count(
        {At(0.2, 0.1), At(-50.0, -50.0), At(-0.4, 0.0), At(0.9, 0.6)}, settings, 34);
    // Copied into a vector so the comparison covers order too: 595 was met first and must come
    // before 0, which a container sorted by key would reverse.
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const auto& [key, count] : counts) seen.emplace_back(key, count);
    // (0, 0) is column 16.67 → 17 and row 17: 17 + 17 × 34.
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{595, 3}, {0, 1}}));
}

// Runs the system against a fake battle service, with templates built in code in place of loaded
// resources.
class CrowdDustTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        // Registered before Initialize is given the locator, so the battle service is already
        // there when the system starts up.
        locator_.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
        auto dust = std::make_shared<Platform::NodeTemplate>();
        dust->Name = "Dust";
        dust->Components.emplace_back([] { return std::make_shared<ParticleEffectForPool>(); });
        settings_->templateDustEffectForPool_ = dust;
        auto label = std::make_shared<Platform::NodeTemplate>();
        label->Name = "Density";
        label->Components.emplace_back([] { return std::make_shared<Platform::RectTransform>(); });
        label->Components.emplace_back([] { return std::make_shared<Platform::Label>(); });
        settings_->templateDensityText_ = label;
        root_ = &engine_->CreateNode("Effects");
        settings_->rootEffects_ = root_->Handle();
        // Campaign is the one listed mode; the mode test uses Arena as the one left out.
        settings_->workInModes_ = {Meta::Modes::BattleMode::Campaign};
        system_ = std::make_shared<UnitsBurstlessCrowdParticlesSystem>(settings_);
        system_->Initialize(locator_);
    }
    void TearDown() override {
        // The system is disposed and released while the pump, the bus and the engine still exist;
        // the base fixture comes last because the nodes belong to its engine.
        system_->Dispose();
        system_.reset();
        pump_.reset();
        ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    // Builds a finished count by hand, in list order, so a test can drive ApplyConcentration
    // without units, a war start or a worker pass.
    static UnitsBurstlessCrowdParticlesSystem::Concentration Cells(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
        UnitsBurstlessCrowdParticlesSystem::Concentration c;
        for (const auto& [key, count] : cells) c.Add(key, count);
        return c;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    std::shared_ptr<DustSettings> settings_ = std::make_shared<DustSettings>();
    std::shared_ptr<UnitsBurstlessCrowdParticlesSystem> system_;
    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    // Not owned: the node belongs to the engine and is valid until the base fixture tears down.
    Platform::SceneNode* root_ = nullptr;
};

TEST_F(CrowdDustTest, ThreeInACellRaiseDustAtItsCentreAndTwoDoNot) {
    // Key 35 is 1 + 1 × 34, so column 1, row 1, and its centre is -50 + 1 × 3 = -47 on both axes.
    // Key 36 is its neighbour, one short of the threshold of three.
    system_->ApplyConcentration(Cells({{35, 3}, {36, 2}}));
    ASSERT_EQ(system_->DustInstances().Count(), 1);
    const auto effect = system_->DustInstances().Item(35);
    EXPECT_TRUE(effect->IsAlive());
    // Column 1, row 1: (-47, 1, -47).
    EXPECT_EQ(effect->Node()->GetTransform().Position(), (Platform::Vector3{-47.0f, 1.0f, -47.0f}));
}

TEST_F(CrowdDustTest, ACellThatRisesAgainWhileFadingWaitsForTheFirstEffectToReturn) {
    system_->ApplyConcentration(Cells({{35, 3}}));
    const auto first = system_->DustInstances().Item(35);
    // Falling below three starts the fade: the effect is no longer alive, yet it keeps its entry
    // under key 35 until it has gone back to the pool.
    system_->ApplyConcentration(Cells({{35, 1}}));
    EXPECT_FALSE(first->IsAlive());
    RunFrames(10);  // 0.2 s
    system_->ApplyConcentration(Cells({{35, 4}}));
    // While that entry exists, a new rise neither revives the fading effect nor puts a second one
    // beside it.
    EXPECT_EQ(system_->DustInstances().Item(35), first);
    EXPECT_FALSE(first->IsAlive());
    RunFrames(45);  // past the second of real time: back in the pool, hidden
    EXPECT_FALSE(first->Node()->ActiveSelf());
    // The earlier rise was not remembered, so the cell needs another count after the return before
    // it gets live dust.
    system_->ApplyConcentration(Cells({{35, 4}}));
    ASSERT_TRUE(system_->DustInstances().ContainsKey(35));
    EXPECT_TRUE(system_->DustInstances().Item(35)->IsAlive());
}

TEST_F(CrowdDustTest, AModeOutsideTheListStartsNoPassesAndWarEndHidesEverything) {
    battle_->Mode = Meta::Modes::BattleMode::Arena;
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    EXPECT_FALSE(system_->IsShow());
    system_->UpdateSystem();
    EXPECT_FALSE(system_->IsPassRunning());

    battle_->Mode = Meta::Modes::BattleMode::Campaign;
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    EXPECT_TRUE(system_->IsShow());
    system_->ApplyConcentration(Cells({{35, 3}, {40, 5}}));
    const auto effect = system_->DustInstances().Item(40);
    // Starts a pass so that the war can end while a worker may still be busy; afterwards the
    // system must report no running pass, without any frame being run.
    system_->UpdateSystem();
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded{});
    EXPECT_EQ(system_->DustInstances().Count(), 0);
    EXPECT_EQ(system_->CurrentConcentration().Count(), 0);
    // The effect was fetched before the end because the instance table is empty by now; its node
    // still exists and is merely inactive.
    EXPECT_FALSE(effect->Node()->ActiveSelf());
    EXPECT_FALSE(system_->IsPassRunning());
    EXPECT_EQ(system_->GetSystemHashCode(), 0);
}

TEST_F(CrowdDustTest, APassRunsOnAWorkerAndIsAppliedByALaterStep) {
    battle_->Mode = Meta::Modes::BattleMode::Campaign;
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    system_->UpdateSystem();
    // The step never waits; the finished pass is taken by a step after the pump saw it end.
    // Waits for the worker itself, however busy the machine.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (system_->IsPassRunning() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Frames have to run inside the loop, because the pass counts as running until the pump
        // has seen it end; sleeping alone would not change the flag.
        RunFrames(1);
    }
    EXPECT_FALSE(system_->IsPassRunning());
    // One step does two things here: it takes the finished pass, empty as the test placed no
    // units, and starts the next one.
    system_->UpdateSystem();
    EXPECT_EQ(system_->CurrentConcentration().Count(), 0);
    EXPECT_TRUE(system_->IsPassRunning());
}

TEST_F(CrowdDustTest, InDebugModeEveryCountedCellIsLabelledWithItsCountUntilTheWarEnds) {
    system_->ApplyConcentration(Cells({{35, 3}}));
    EXPECT_EQ(system_->TextInstances().Count(), 0);

    settings_->SetEnableDebugMode(true);
    system_->ApplyConcentration(Cells({{35, 3}, {36, 1}}));
    ASSERT_EQ(system_->TextInstances().Count(), 2);
    const auto label = system_->TextInstances().Item(35);
    EXPECT_EQ(label->Text(), "3");
    EXPECT_EQ(system_->TextInstances().Item(36)->Text(), "1");
    // Half a cell above the dust of column 1, row 1, lying face up, a cell wide, under the root.
    const auto& placed = label->Node()->GetTransform();
    // The dust sits at height 1, and half of a 3 wide cell adds 1.5, hence 2.5.
    EXPECT_EQ(placed.Position(), (Platform::Vector3{-47.0f, 2.5f, -47.0f}));
    // Compared by the angle between the rotations, which tolerates float error in the components.
    EXPECT_NEAR(Platform::Quaternion::Angle(placed.Rotation(), Platform::Quaternion::Euler(90.0f, 0.0f, 0.0f)), 0.0f, 0.01f);
    EXPECT_EQ(Platform::RectTransform::Of(*label->Node())->SizeDelta(), (Platform::Vector2{3.0f, 3.0f}));
    EXPECT_EQ(label->Node()->Parent(), root_);

    // A cell at the threshold keeps its label with the new count; one below it is labelled anew.
    system_->ApplyConcentration(Cells({{35, 4}, {36, 2}}));
    EXPECT_EQ(system_->TextInstances().Item(35), label);
    EXPECT_EQ(label->Text(), "4");
    ASSERT_TRUE(system_->TextInstances().ContainsKey(36));
    EXPECT_EQ(system_->TextInstances().Item(36)->Text(), "2");
    const auto low = system_->TextInstances().Item(36);
    // A cell missing from the new count loses its label at once, unlike dust, which fades first.
    system_->ApplyConcentration(Cells({{35, 4}}));
    EXPECT_FALSE(system_->TextInstances().ContainsKey(36));
    EXPECT_FALSE(low->Node()->ActiveSelf());

    ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded{});
    EXPECT_EQ(system_->TextInstances().Count(), 0);
    EXPECT_FALSE(label->Node()->ActiveSelf());
}

TEST_F(CrowdDustTest, TheWidthIsComputedAgainOnceWhenAskedInDebugMode) {
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    settings_->gridEndX_ = 20;  // 70 / 3 = 23.3
    // With debug mode off the request stays pending and the width remains 34. The first step in
    // debug mode serves it, 23.3 rounding up to 24, and clears the flag, so the later change of
    // the grid end has no effect without a new request.
    settings_->SetRecalculateSize(true);
    system_->UpdateSystem();
    EXPECT_EQ(system_->Width(), 34);
    settings_->SetEnableDebugMode(true);
    system_->UpdateSystem();
    EXPECT_EQ(system_->Width(), 24);
    EXPECT_FALSE(settings_->RecalculateSize());
    settings_->gridEndX_ = 50;
    system_->UpdateSystem();
    EXPECT_EQ(system_->Width(), 24);
}

}  // namespace Client::Tests
