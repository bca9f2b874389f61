// The sample battles of the passive modifier abilities, the rage and the area attack reduction:
// each ability of the sample world shows on its units when the recorded battles run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/combat/RageMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/ReplayKit.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Battle::Modifiers::EventModifierAdded;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

// Plays recorded sample battles headless and checks that the abilities under test leave a trace on
// the units. A record is read from the data folder as text and handed to a runner, then two kinds
// of evidence are gathered: bus events counted in a tally, and unit state inspected after each
// step. Flags and maxima outside the inspecting lambda keep what was seen at any step, because the
// final state alone need not show it. Expectations on them follow once the battle is finished.
std::string SampleRecord(const std::string& name) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / (name + ".json"));
    std::stringstream record;
    record << in.rdbuf();
    return record.str();
}

// Handlers the bus calls during the steps. The group check sits inside the handler, so each area
// hit is checked as it happens, not just counted.
struct Tally {
    void OnAdded(EventModifierAdded& e) {
        // The unit and its config are tested for null before the key is read, as in Is below.
        if (e.Unit != nullptr && e.Unit->Config != nullptr && e.Unit->Config->Key() == "sun_acolyte" &&
            e.Modifier.Type == ModifierType::AttackMultiplier) {
            ++ZealAdded;
        }
    }
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        if (damage.State != nullptr && damage.State->MachineStateTypeName() == "Battle.AoeAttackReductionMachineState") {
            ++ReductionDamages;
            EXPECT_EQ(damage.Target->Group, CharacterGroup::Enemy);
        }
    }
    int ZealAdded = 0;
    int ReductionDamages = 0;
};

// Runs the sample for some steps; inspect sees the units after each step.
void RunSample(const std::string& name, int steps, Tally& tally, const std::function<void(const std::vector<Unit*>&)>& inspect) {
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, SampleRecord(name), "{}");
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    // Subscribed after Initialize, which gets the locator ready, and before StartWar, so that
    // events raised by the start are counted too.
    bus->Subscribe<EventModifierAdded>(&tally, &Tally::OnAdded);
    bus->Subscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    runner.StartWar();
    // The step limit is tested first, so Step runs at most that many times. When it returns false
    // the loop ends without a further inspection.
    for (int step = 0; step < steps && runner.Step(); ++step) {
        inspect(kit.Locator.GetInstance<BattlefieldOwner>()->CurrentBattlefield()->Units);
    }
    // The bus was given the address of the caller's tally, so both handlers are taken off before
    // the battle is finished.
    bus->Unsubscribe<EventModifierAdded>(&tally, &Tally::OnAdded);
    bus->Unsubscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    runner.Finish();
}

bool Is(const Unit& unit, const char* key) { return unit.Config != nullptr && unit.Config->Key() == key; }

TEST(PassiveAndRageSampleBattleTest, AcolytesGainTheirZealAndWitchesRageUpToTheirCount) {
    Tally tally;
    int rages = 0;
    bool marked = false;
    RunSample("autotest_passives_rage", 1600, tally, [&](const std::vector<Unit*>& units) {
        for (const Unit* unit : units) {
            if (Is(*unit, "bog_witch")) {
                for (const auto& entry : unit->SpecialAttackStateMachines) {
                    // The cast gives null for a unit's other special attacks, which are passed
                    // over.
                    if (const auto* rage = dynamic_cast<const RageMachineState*>(entry.second.get())) {
                        // Keeps the highest count over all witches and steps, so a count that
                        // falls back later still proves the rage. The upper limit is checked at
                        // every step.
                        rages = std::max(rages, rage->AttackCount);
                        EXPECT_LE(rage->AttackCount, rage->Config().MaxCount());
                    }
                }
            }
            // A mark seen once is enough, even if it has gone by the last step.
            if (Is(*unit, "raider") && unit->EffectContainer.HasEffect("darknessMarked", unit)) {
                marked = true;
            }
        }
    });
    EXPECT_GT(tally.ZealAdded, 0);
    EXPECT_GT(rages, 0);
    EXPECT_TRUE(marked);
}

TEST(PassiveAndRageSampleBattleTest, TheTideCallersAreaHurtsAndWeakensTheRaiders) {
    Tally tally;
    bool weakened = false;
    RunSample("autotest_attack_reduction", 1600, tally, [&](const std::vector<Unit*>& units) {
        for (const Unit* unit : units) {
            // The reduction is looked for on enemy units only, as the damage handler also expects
            // enemy targets.
            if (unit->Group == CharacterGroup::Enemy && unit->AttackModifiers.ContainsKey("attackReduction")) {
                weakened = true;
            }
        }
    });
    EXPECT_GT(tally.ReductionDamages, 0);
    EXPECT_TRUE(weakened);
}

// Both heroes fight on the enemy side of their samples (the player's hero abilities wait for the
// player there).
TEST(PassiveAndRageSampleBattleTest, TheKnightsSkinAndTheMagesFadingAreOnFromTheirFirstSteps) {
    Tally tally;
    bool skin = false;
    bool fading = false;
    // Forty steps are a small part of the 1600 the other tests play, so a modifier that came late
    // would fail here.
    RunSample("autotest_rays", 40, tally, [&](const std::vector<Unit*>& units) {
        for (const Unit* unit : units) {
            // Both modifiers must be on the same knight at the same step.
            if (Is(*unit, "ember_knight") && unit->DamageModifiers.ContainsKey("meleeMultiplyDamageModifier") &&
                unit->DamageModifiers.ContainsKey("rangeMultiplyDamageModifier")) {
                skin = true;
            }
        }
    });
    RunSample("autotest_knight_ash_mage", 40, tally, [&](const std::vector<Unit*>& units) {
        for (const Unit* unit : units) {
            // The outer key is tested first, so Item is asked only for a modifier type that is
            // present.
            if (Is(*unit, "ash_mage") && unit->Modifiers.ContainsKey(ModifierType::AttackMultiplier) &&
                unit->Modifiers.Item(ModifierType::AttackMultiplier).ContainsKey("HpModifier")) {
                fading = true;
            }
        }
    });
    EXPECT_TRUE(skin);
    EXPECT_TRUE(fading);
}

}  // namespace
}  // namespace Battle
