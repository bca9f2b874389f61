// The tick-rate display over the battle's step driver: its window, the nominal rate, the
// leftover frame time, a pause, and a player without the developer grant.

#include "tools/dev/TickRateDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "BattleToolsFixture.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/ui/framework/GameTimeController.h"
#include "math/F64.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;

class TickRateDisplayTest : public BattleToolsFixture {
protected:
    // Finds the label by its node name under TickRate; a wrong name fails in the fixture's lookup
    // or at the missing label.
    std::string Text(const std::string& name) { return At("TickRate/" + name).GetComponent<Platform::Label>()->Text(); }
    void StartTestWar() {
        GivePlayerArmy();
        Show("TestBattle");
        Select("raider");
        service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 4.0f), CharacterGroup::Enemy);
        StartWar();
    }
};

TEST_F(TickRateDisplayTest, TheFirstTickAfterOneSecondShowsOneThenAWindowOfTwentyStepsPerSecond) {
    Show("TickRate");
    auto& display = *At("TickRate").GetComponent<FpsCheatTickController>();
    // Sixty frames of 0.02 come to 1.2 seconds, enough to pass the one second the window needs.
    RunFrames(60, 0.02);
    ASSERT_GT(Platform::Time::UnscaledTime(), 1.0f);
    // One tick by hand: it is the sole tick in the window, hence "1", and the leftover 0.0375 is
    // shown with two decimals as "0.04".
    display.OnSystemsManagerUpdaterTicked(FixMath::F64::FromDouble(0.0375));
    EXPECT_EQ(Text("Real"), "1");
    EXPECT_EQ(Text("Target"), "20");
    EXPECT_EQ(Text("Left"), "0.04");

    StartTestWar();
    const int32_t start = CurrentStep();
    StepFrames(120, 0.05);
    // 120 frames of 0.05 make six seconds, or 120 steps at twenty a second; the bound of 100
    // leaves room for a slow start.
    ASSERT_GE(CurrentStep() - start, 100) << "the war runs a step a frame";
    const std::string real = Text("Real");
    // A one-second window over steps 0.05 apart can hold a step at both edges, so 21 passes as
    // well as 20.
    EXPECT_TRUE(real == "20" || real == "21") << real;
    EXPECT_EQ(Text("Target"), "20");

    // Paused: no steps, the label keeps its value while unscaled time runs on.
    Client::GameTimeController::Instance()->SetModifier(Client::TestBattleService::TimeControlModifier(), "test", 0.0f);
    const int32_t paused = CurrentStep();
    StepFrames(60, 0.05);
    EXPECT_EQ(CurrentStep(), paused);
    EXPECT_EQ(Text("Real"), real);
}

TEST_F(TickRateDisplayTest, HiddenOrWithoutTheGrantTheLabelsNeverChange) {
    Show("TickRate");
    const std::string real = Text("Real"), target = Text("Target"), left = Text("Left");
    Show("TickRate", false);
    StartTestWar();
    StepFrames(60, 0.05);
    EXPECT_EQ(Text("Target"), target) << "hidden, it hears no tick";

    auth_->SetFlags(0);
    Show("TickRate");
    StepFrames(60, 0.05);
    // Proves that the war kept stepping, so the unchanged labels below come from the missing grant
    // and not from missing ticks.
    EXPECT_GT(CurrentStep(), 60);
    EXPECT_EQ(Text("Real"), real);
    EXPECT_EQ(Text("Target"), target);
    EXPECT_EQ(Text("Left"), left);
}

}  // namespace
}  // namespace DevTools::Tests
