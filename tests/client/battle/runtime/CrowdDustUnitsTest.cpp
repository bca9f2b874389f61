// The crowd dust over units of the bundled rows with their own default attacks: what counts is
// each unit's attack state and its row's attack type, as the step copies them for a pass.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "../views/ViewsFixture.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/AttackState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/Formation.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "config/battle/IUnit.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;

FixMath::F64Vec3 At(int32_t x, int32_t z) { return {FixMath::F64(x), FixMath::F64::Zero, FixMath::F64(z)}; }

// Wires the dust system to a fake battle and lets tests place fighters, run one pass at a time and
// read back what a cell counted. The pass does not end within the step that starts it, so tests go
// through Pass() instead of calling UpdateSystem() themselves.
class CrowdDustUnitsTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        // Built on the fixture's engine, so the base SetUp has to come first, and TearDown has to
        // drop the pump before the base tears down.
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        locator_.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
        auto dust = std::make_shared<Platform::NodeTemplate>();
        dust->Name = "Dust";
        dust->Components.emplace_back([] { return std::make_shared<ParticleEffectForPool>(); });
        settings_->templateDustEffectForPool_ = dust;
        settings_->workInModes_ = {Meta::Modes::BattleMode::Campaign};
        system_ = std::make_shared<UnitsBurstlessCrowdParticlesSystem>(settings_);
        system_->Initialize(locator_);
        // Published after Initialize, so that the system is already set up when the war starts.
        ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the system goes while the pump and the engine
        // still stand.
        system_->Dispose();
        system_.reset();
        pump_.reset();
        ViewsFixture::TearDown();
    }

    // A unit of the row with the row's own default attack in that state, as the model adds it.
    Battle::Unit& Fighter(const std::string& key, AttackState state, FixMath::F64Vec3 position) {
        Battle::Unit& unit = AddUnit(key, Battle::CharacterGroup::Player, position);
        // Level 1 stats are set before CreateDefault, which is handed the unit and so should find
        // it complete.
        unit.Stats = Battle::UnownedStats(unit.Config->LevelStats().Item(1));
        unit.DefaultAttackState = ServiceLocator::Instance().GetInstance<Battle::AttackMachineStateFactory>()->CreateDefault(unit);
        // The state is in place before the unit is announced, so a listener never meets a fighter
        // without its attack.
        unit.DefaultAttackState->SetState(state);
        ServiceBus::Instance().Publish(Battle::EventUnitCreated(&unit));
        return unit;
    }

    // Polls for up to 60 s of real time. The sleep gives a pass on another thread time to work,
    // and the frame lets the engine move on. After a time-out the assertion fails the test but
    // leaves just this helper, so the caller still runs on.
    void WaitForPass() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (system_->IsPassRunning() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        ASSERT_FALSE(system_->IsPassRunning());
    }
    // One pass over the units as they stand now, applied by the step after it ended.
    void Pass() {
        // Clears a pass left from an earlier call. Without this wait the first step could meet old
        // results instead of reading the units as they stand now.
        WaitForPass();
        system_->UpdateSystem();
        WaitForPass();
        system_->UpdateSystem();
    }
    // A cell may keep an entry whose effect has ended, so a key alone is not enough: the effect
    // must also be alive.
    bool Dusty(int32_t x, int32_t z) const {
        const int32_t key = UnitsBurstlessCrowdParticlesSystem::CellKey(At(x, z), *settings_, system_->Width());
        return system_->DustInstances().ContainsKey(key) && system_->DustInstances().Item(key)->IsAlive();
    }
    // A cell without an entry reads as zero, which lets a test check empty cells in the same way
    // as counted ones.
    int32_t Counted(int32_t x, int32_t z) const {
        const int32_t key = UnitsBurstlessCrowdParticlesSystem::CellKey(At(x, z), *settings_, system_->Width());
        const int32_t* count = system_->CurrentConcentration().ValueOrNull(key);
        return count != nullptr ? *count : 0;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    std::shared_ptr<DustSettings> settings_ = std::make_shared<DustSettings>();
    std::shared_ptr<UnitsBurstlessCrowdParticlesSystem> system_;
    std::unique_ptr<Tasks::EngineTaskPump> pump_;
};

// Dust needs three counted units in a cell. HasTarget, PreAttack, CoolDown, PostAttack and Hold
// count, None does not, and archers do not count in either state used here.
TEST_F(CrowdDustUnitsTest, OnlyMeleeUnitsWithAnActiveAttackCountTowardsDust) {
    // Cells 3 m apart on the grid's own lines: (-2, -2), (1, -2), (4, -2), (7, -2).
    Fighter("footman", AttackState::HasTarget, At(-2, -2));
    Fighter("footman", AttackState::PreAttack, At(-2, -2));
    Fighter("wolf", AttackState::CoolDown, At(-2, -2));

    Fighter("footman", AttackState::HasTarget, At(1, -2));
    Fighter("footman", AttackState::PostAttack, At(1, -2));
    // Kept by reference because the test later switches this unit's state to move its cell across
    // the threshold.
    Battle::Unit& idle = Fighter("footman", AttackState::None, At(1, -2));

    for (int i = 0; i < 3; ++i) Fighter("archer", AttackState::HasTarget, At(4, -2));

    // Hold counts as active, the archer does not: three units stand here, two are counted, and the
    // cell stays clear.
    Fighter("footman", AttackState::Hold, At(7, -2));
    Fighter("footman", AttackState::HasTarget, At(7, -2));
    Fighter("archer", AttackState::PreAttack, At(7, -2));

    Pass();
    struct Cell {
        int32_t x, z, counted;
        bool dust;
    };
    const Cell before[] = {{-2, -2, 3, true}, {1, -2, 2, false}, {4, -2, 0, false}, {7, -2, 2, false}};
    for (const auto& c : before) {
        // The four cells share z = -2, so x alone names the failing one.
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ(Counted(c.x, c.z), c.counted);
        EXPECT_EQ(Dusty(c.x, c.z), c.dust);
    }

    // The idle unit finds a target: its cell reaches three; losing it again ends the dust there.
    idle.DefaultAttackState->SetState(AttackState::HasTarget);
    // The state changed without an event, so this pass has to read it from the unit itself: 2 + 1
    // = 3 brings the dust up.
    Pass();
    EXPECT_EQ(Counted(1, -2), 3);
    EXPECT_TRUE(Dusty(1, -2));
    idle.DefaultAttackState->SetState(AttackState::None);
    Pass();
    EXPECT_EQ(Counted(1, -2), 2);
    EXPECT_FALSE(Dusty(1, -2));
    EXPECT_TRUE(Dusty(-2, -2));
}

TEST_F(CrowdDustUnitsTest, ADisposedUnitNoLongerCounts) {
    Battle::Unit& first = Fighter("raider", AttackState::HasTarget, At(-2, -2));
    Fighter("raider", AttackState::HasTarget, At(-2, -2));
    Fighter("raider", AttackState::HasTarget, At(-2, -2));
    Pass();
    EXPECT_TRUE(Dusty(-2, -2));
    // The unit keeps its HasTarget state, so the event alone must take it out. The melee count
    // drops at once, while the cell's count and dust follow with the next pass: 3 - 1 = 2, below
    // the threshold.
    ServiceBus::Instance().Publish(Battle::EventUnitDisposed(&first));
    EXPECT_EQ(system_->MeleeCount(), 2u);
    Pass();
    EXPECT_EQ(Counted(-2, -2), 2);
    EXPECT_FALSE(Dusty(-2, -2));
}

}  // namespace
}  // namespace Client::Tests
