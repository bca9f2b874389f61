// The forms sample battle: the metamorph, the spirit and the druid each take their form early
// and leave it again, and the druid's change back gives its default attack back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/kernel/Event.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"

namespace Battle {
namespace {

// The steps at which a form began and ended, in order.
struct Spans {
    std::vector<int> Begins;
    std::vector<int> Ends;
    // Turns a per-step flag into edges: was belongs to the caller and carries the previous step's
    // value, so a flag that is false, true, true, false at steps 4 to 7 records a begin at 5 and
    // an end at 7.
    void Track(bool on, bool& was, int step) {
        if (on && !was) {
            Begins.push_back(step);
        }
        if (!on && was) {
            Ends.push_back(step);
        }
        was = on;
    }
};

TEST(FormsSampleBattleTest, EachFormBeginsEarlyAndEnds) {
    TestKit::SampleReplay replay("autotest_forms");
    replay.Initialize();

    MetamorphMachineState* metamorph = nullptr;
    SpiritMachineState* spirit = nullptr;
    SpiritDruidMachineState* druid = nullptr;
    const auto& characters = replay.Kit.Locator.GetInstance<UnitSystem>()->characters;
    // The states are looked up before the war starts; if several units had the same ability, the
    // last one found would be kept.
    for (int32_t i = 0; i < characters.Count(); ++i) {
        if (Unit* unit = characters[i]) {
            using namespace Model::Configs;
            if (auto* s = AbilityManager::GetAbilityState<AbilityMetamorphConfig, MetamorphMachineState>(*unit)) {
                metamorph = s;
            }
            if (auto* s = AbilityManager::GetAbilityState<AbilitySpiritConfig, SpiritMachineState>(*unit)) {
                spirit = s;
            }
            if (auto* s = AbilityManager::GetAbilityState<AbilitySpiritDruidConfig, SpiritDruidMachineState>(*unit)) {
                druid = s;
            }
        }
    }
    ASSERT_NE(metamorph, nullptr);
    ASSERT_NE(spirit, nullptr);
    ASSERT_NE(druid, nullptr);
    Spans metamorphs;
    Spans spirits;
    Spans druids;
    int step = 0;
    // The handlers read step by reference. Events raised inside replay.Step() come before the
    // loop's increment, so they carry the same number that Track uses for that step.
    auto on = spirit->SpiritActivation.Subscribe([&] { spirits.Begins.push_back(step); });
    auto off = spirit->SpiritDeactivation.Subscribe([&] { spirits.Ends.push_back(step); });
    bool wasMetamorph = false;
    bool wasInForm = false;
    bool shotTransformed = false;
    bool spiritTeleported = false;

    replay.StartWar();
    // The bound is tested first, so at most 2000 steps are played; a replay that finishes sooner
    // ends the loop by returning false.
    for (; step < 2000 && replay.Step(); ++step) {
        metamorphs.Track(metamorph->IsMetamorph(), wasMetamorph, step);
        druids.Track(druid->IsInForm, wasInForm, step);
        // Both flags latch: once the condition has been seen after some step, later steps cannot
        // clear it.
        shotTransformed = shotTransformed || metamorph->Inner().AttackCount > 0;
        spiritTeleported = spiritTeleported || spirit->TeleportState() == TeleportPhase::Teleported;
    }
    replay.Finish();

    for (const Spans* spans : {&metamorphs, &spirits, &druids}) {
        // Asserted rather than expected, because front() on an empty vector is undefined.
        ASSERT_FALSE(spans->Begins.empty());
        EXPECT_LT(spans->Begins.front(), 600);
        ASSERT_FALSE(spans->Ends.empty());
        // For the two tracked forms an end cannot come first, since their flags start false. The
        // spirit's lists are filled by events, so there the order is really tested.
        EXPECT_LT(spans->Begins.front(), spans->Ends.front());
    }
    EXPECT_TRUE(shotTransformed);
    EXPECT_TRUE(spiritTeleported);
    // The default attack has to be back only if the druid is still active when the replay ends.
    EXPECT_TRUE(druid->Owner().DefaultAttackState->ShouldAttack || !druid->Owner().IsActive());
}

}  // namespace
}  // namespace Battle
