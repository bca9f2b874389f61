/*
 * Checks how a switch of the game state turns into a time scale, bus events and the start of a
 * war. Both event types are written into one list as text, so their order is compared along with
 * their content, while the battle service records its calls separately. The state and time
 * controllers are process-wide, so tests first bring them to a known state and afterwards undo the
 * factors they set.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/IBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventTimeScaleModified.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

// Records IsWarRunning and StartWar with the game state StartWar saw.
class FakeBattleService final : public Battle::IBattleService {
public:
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    Battle::CharacterGroup WinnerGroup() const override { return {}; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return {}; }
    bool IsWarRunning() const override { return warRunning; }
    void SetupContext(std::shared_ptr<Battle::BattleContext>) override {}
    // Writes down the state that is current during the call. "StartWar in 1" therefore shows that
    // the war starts while the controller is still in BattleSetup, before the switch takes effect.
    void StartWar() override {
        calls.push_back("StartWar in " + std::to_string(static_cast<int>(GameStateController::Instance().CurrentState())));
    }
    int32_t PlayerUnitsCount() const override { return 0; }
    int32_t EnemyUnitsCount() const override { return 0; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    Battle::BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}
    void SetFlagPosition(FixMath::F64Vec3) override {}

    bool warRunning = false;
    std::vector<std::string> calls;
};

// One list for both events keeps their relative order. The scale goes through std::to_string, so
// it always has six decimals, as in "0.000000".
struct Heard {
    void OnState(const EventGameStateChanged& e) {
        lines.push_back("state " + std::to_string(static_cast<int>(e.CurrentGameState())));
    }
    void OnScale(const EventTimeScaleModified& e) { lines.push_back("scale " + std::to_string(e.TimeScale())); }
    std::vector<std::string> lines;
};

class GameStateTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        ServiceLocator::Instance().Register<Battle::IBattleService>(battle_);
        // The bus is given the address of a member of the fixture, so TearDown has to wipe the bus
        // before the fixture is destroyed.
        ServiceBus::Instance().Subscribe<EventGameStateChanged>(&heard_, &Heard::OnState);
        ServiceBus::Instance().Subscribe<EventTimeScaleModified>(&heard_, &Heard::OnScale);
    }
    void TearDown() override {
        ServiceBus::Instance().Wipe();
        ServiceLocator::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }
    // The process-wide controller, brought to state first without recording.
    GameStateController& From(GameState state) {
        auto& controller = GameStateController::Instance();
        controller.SwitchState(state);
        // Clearing comes after the switch, so events and calls caused by reaching the starting
        // state do not count for the test.
        heard_.lines.clear();
        battle_->calls.clear();
        return controller;
    }

    std::shared_ptr<FakeBattleService> battle_ = std::make_shared<FakeBattleService>();
    Heard heard_;
};

TEST_F(GameStateTest, SwitchesPublishAndCallAsTheirRuleSays) {
    // One switch with what must be heard, which calls must reach the battle service, and the time
    // scale that must hold afterwards.
    struct Case {
        GameState from, to;
        bool warRunning;
        std::vector<std::string> lines;
        std::vector<std::string> calls;
        float scale;
    };
    // The numbers are the states: 0 Menu, 1 BattleSetup, 2 Battle, 4 Pause. Entering or leaving
    // Pause publishes the scale before the state, and switching to the same state publishes
    // nothing. The war starts only on the way from BattleSetup to Battle, and only if none is
    // running.
    const std::vector<Case> cases = {
        {GameState::Menu, GameState::Menu, false, {}, {}, 1.0f},
        {GameState::Battle, GameState::Pause, false, {"scale 0.000000", "state 4"}, {}, 0.0f},
        {GameState::Pause, GameState::Battle, false, {"scale 1.000000", "state 2"}, {}, 1.0f},
        {GameState::Pause, GameState::Menu, false, {"scale 1.000000", "state 0"}, {}, 1.0f},
        {GameState::BattleSetup, GameState::Battle, false, {"state 2"}, {"StartWar in 1"}, 1.0f},
        {GameState::BattleSetup, GameState::Battle, true, {"state 2"}, {}, 1.0f},
    };
    for (const auto& c : cases) {
        // Names the case by both states in two digits: from BattleSetup to Battle reads 12, from
        // Battle to Pause 24.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
        // A war is reported as running while the starting state is set up, so that step cannot
        // start one. The value of the case itself is put in just before the switch under test.
        battle_->warRunning = true;
        auto& controller = From(c.from);
        battle_->warRunning = c.warRunning;
        controller.SwitchState(c.to);
        EXPECT_EQ(heard_.lines, c.lines);
        EXPECT_EQ(battle_->calls, c.calls);
        EXPECT_EQ(controller.CurrentState(), c.to);
        EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), c.scale);
        // Switch away from Pause so the next case starts with the factor 1.
        From(GameState::Menu);
    }
    // The state controller is itself an owner of a time factor, and after the last case that
    // factor must be back at 1.
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(&GameStateController::Instance()), 1.0f);
}

TEST_F(GameStateTest, InitializePublishesNothing) {
    // From has already emptied the list, so a line found afterwards could only come from
    // Initialize.
    From(GameState::Menu).Initialize();
    EXPECT_TRUE(heard_.lines.empty());
}

TEST_F(GameStateTest, TimeScaleIsTheProductOfOwnersFactors) {
    auto* time = GameTimeController::Instance();
    ASSERT_NE(time, nullptr);
    // The variables serve only as owners: their addresses tell the factors apart, and their values
    // are not used.
    int a = 0, b = 0, c = 0;
    time->SetModifier(&a, "A", 0.5f);
    time->SetModifier(&b, "B", 2.0f);
    // 0.5 * 2 gives 1; taking away the factor of B leaves 0.5.
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
    time->RemoveModifier(&b);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.5f);
    heard_.lines.clear();
    // This owner never set a factor. Removing it changes nothing, yet the present scale is
    // published once more, and asking for its factor gives the neutral 1.
    time->RemoveModifier(&c);
    EXPECT_EQ(heard_.lines, (std::vector<std::string>{"scale 0.500000"}));
    EXPECT_FLOAT_EQ(time->GetModifier(&c), 1.0f);
    // The time controller outlives the test, so the last factor is removed to leave the scale at 1
    // for the next one.
    time->RemoveModifier(&a);

    const auto& console = Engine().ConsoleLines();
    bool logged = false;
    for (const auto& line : console) {
        // The log line names the modifier by the text passed in and prints 2.0 as plain 2.
        logged = logged || line.Text == "GameTimeController.SetModifier: modifier=> B, value=> 2";
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Client
