// The summons away from a whole battle: the split of a multiple summon over its areas, the
// design errors of summoner rows, the resets and the after-death end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AbilityKit.h"
#include "base/Exceptions.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/SummonProjectileService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Tests the summon code piece by piece, without playing a battle. The split over areas is a plain
// function checked against a table, while the other summon tests build states and services on a
// small kit that supplies the locator, timers and units. Design errors are provoked with
// incomplete rows or units and compared by their full message. Timer tests depend on order: a
// timer is registered, optionally ticked once, and then the state is reset.
struct SplitCase {
    int32_t NumSummons;
    int32_t First;
    int32_t Second;
    int32_t Third;
};

class SummonSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SummonSplitTest, TheFirstAreaTakesTheRemainder) {
    // Each area gets a third of the count rounded down and the first also takes what is left: 5
    // gives 1 each with 2 over, so 3, 1, 1. Below 3 everything lands in the first area.
    const SplitCase& c = GetParam();
    EXPECT_EQ(SummonMultipleStateMachine::SquadsInArea(c.NumSummons, 0), c.First);
    EXPECT_EQ(SummonMultipleStateMachine::SquadsInArea(c.NumSummons, 1), c.Second);
    EXPECT_EQ(SummonMultipleStateMachine::SquadsInArea(c.NumSummons, 2), c.Third);
}

// The cases cover zero, counts below the number of areas, exact multiples of three and both
// possible remainders.
INSTANTIATE_TEST_SUITE_P(NumSummons, SummonSplitTest,
                         ::testing::Values(SplitCase{0, 0, 0, 0}, SplitCase{1, 1, 0, 0}, SplitCase{2, 2, 0, 0},
                                           SplitCase{3, 1, 1, 1}, SplitCase{4, 2, 1, 1}, SplitCase{5, 3, 1, 1},
                                           SplitCase{6, 2, 2, 2}, SplitCase{8, 4, 2, 2}));

TEST(SummonMultipleConfigTest, AnUnknownAnimationNameIsADesignError) {
    Model::Configs::AbilitySummonMultipleConfig row;
    row.SetKey("crypt_call");
    // Setting an unknown name is accepted; the error comes when the name is read as an animation
    // type.
    row.SetAnimationType(std::string("NoSuchAnimation"));
    try {
        (void)row.GetAnimationType();
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(std::string(e.what()), "Wrong AnimationType in the AbilitySummonMultiple config with key = crypt_call");
    }
}

// An ability kit with the summon services and the stat alias of the data on every unit.
struct SummonKit : TestKit::AbilityKit {
    SummonKit() {
        Locator.Register(std::make_shared<SummonProjectileService>());
        Summons = Locator.GetInstance<SummonProjectileService>();
    }

    Unit& Summoner(CharacterGroup group = CharacterGroup::Player) {
        Unit& unit = Place(group, F64Vec3(F64(1), F64::Zero, F64(2)));
        // The alias comes from the config manager the locator holds, so units and troop rows share
        // the same data.
        unit.StatAlias = Locator.GetInstance<Model::Configs::IConfigManager>()->StatAlias();
        return unit;
    }

    // Advances the clock and runs the timers only.
    void Tick(F64 dt = F64::One / 20) { BattleKit::Step(dt); }

    std::shared_ptr<SummonProjectileService> Summons;
};

TEST(SummonSquadTest, ATroopWithoutTheSummonersLevelIsADesignError) {
    SummonKit kit;
    Unit& summoner = kit.Summoner();
    // The leading 99 is the summoner's level, which the error message repeats. The troop itself is
    // a real row, so the level alone is what cannot be found.
    summoner.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
        99, 1, 100, 0, F64::Zero, F64::Zero, 0, F64(4), 0, F64::Zero, F64::Zero, 0,
        std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
    const Model::Configs::TroopsConfig& troop =
        *kit.Locator.GetInstance<Model::Configs::IConfigManager>()->TroopsTable()->Item("grave_imp");
    try {
        (void)kit.Summons->CreateSquad(summoner, troop, summoner.Position);
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(std::string(e.what()), "The summoned troop grave_imp has no level 99");
    }
}

TEST(SummonSquadTest, SpawnTroopsGivesNothingWithoutAnActiveBattlefield) {
    SummonKit kit;
    Unit& summoner = kit.Summoner();
    Model::Configs::TroopsConfig troop;
    troop.SetKey("grave_imp");
    // Deactivated after the summoner is placed and before the spawn, so the missing battlefield is
    // the one thing that changes for the call.
    kit.Field->Deactivate();
    // Checked before the squad is made: a troop without rows does not throw here.
    EXPECT_EQ(kit.Summons->SpawnTroops(summoner, troop, summoner.Position), std::nullopt);
    // The refused spawn leaves no animation entry behind either.
    EXPECT_TRUE(kit.Animations->Journal.empty());
}

// Each state that keeps a timer: a reset kills it, a single summon's only once it runs.
template <class TState>
bool FiresAfterReset(SummonKit& kit, TState& state, std::string TState::*timer, bool activeBeforeReset) {
    bool fired = false;
    // The id is written into the state's own field, since that is where Reset looks for the timer
    // to kill. A fresh id for each call keeps repeated runs on the same state apart.
    state.*timer = "t_" + kit.Timers->NewUniqueIdText();
    // The callback holds a reference to the local flag, so the timer must have fired or been
    // killed before this function returns.
    kit.Timers->RegisterDelayed(F64::One, [&fired] { fired = true; }, state.*timer);
    // One tick takes the timer past the update after its registration, which is what makes it
    // active.
    if (activeBeforeReset) {
        kit.Tick();
    }
    state.Reset();
    // Forty ticks of 1/20 add up to 2, twice the delay of 1, so a timer that survived the reset
    // has certainly fired by the end.
    for (int step = 0; step < 40; ++step) {
        kit.Tick();
    }
    return fired;
}

TEST(SummonResetTest, ResetsKillTheTimersTheyKeep) {
    SummonKit kit;
    Unit& summoner = kit.Summoner();
    Model::Configs::AbilitySummonConfig summonRow;
    summonRow.SetKey("summon");
    Model::Configs::AbilitySummonMultipleConfig multipleRow;
    multipleRow.SetKey("summon_multiple");
    Model::Configs::AbilitySummonAfterDeathConfig afterDeathRow;
    afterDeathRow.SetKey("after_death");
    SummonMachineState summon(summoner, summonRow, kit.Locator);
    SummonMultipleMachineState multiple(summoner, multipleRow, kit.Locator);
    SummonAfterDeathMachineState afterDeath(summoner, afterDeathRow, kit.Locator);

    // A timer registered since the last update survives a single summon's reset.
    EXPECT_TRUE(FiresAfterReset(kit, summon, &SummonMachineState::SummonTimer, false));
    EXPECT_FALSE(FiresAfterReset(kit, summon, &SummonMachineState::SummonTimer, true));
    // The multiple summon follows the same rule as the single one: the reset misses a timer that
    // has not been through an update.
    EXPECT_TRUE(FiresAfterReset(kit, multiple, &SummonMultipleMachineState::SummonsReadyTimer, false));
    EXPECT_FALSE(FiresAfterReset(kit, multiple, &SummonMultipleMachineState::SummonsReadyTimer, true));
    // The after-death reset differs: it stops the timer even when no update has passed since the
    // registration.
    EXPECT_FALSE(FiresAfterReset(kit, afterDeath, &SummonAfterDeathMachineState::DestroyTimerId, false));
    EXPECT_FALSE(FiresAfterReset(kit, afterDeath, &SummonAfterDeathMachineState::DestroyTimerId, true));
    // The id is cleared as well, so the state no longer names a dead timer.
    EXPECT_TRUE(afterDeath.DestroyTimerId.empty());
}

TEST(SummonResetTest, ResetsForgetTheSquadsOfTheLastUse) {
    SummonKit kit;
    Unit& summoner = kit.Summoner();
    Unit& raised = kit.Summoner();
    Model::Configs::AbilitySummonMultipleConfig multipleRow;
    multipleRow.SetKey("summon_multiple");
    Model::Configs::AbilityDarknessSummonConfig darknessRow;
    darknessRow.SetKey("darkness_summon");
    Model::Configs::AbilitySummonAfterDeathConfig afterDeathRow;
    afterDeathRow.SetKey("after_death");
    SummonMultipleMachineState multiple(summoner, multipleRow, kit.Locator);
    DarknessSummonMachineState darkness(summoner, darknessRow, kit.Locator);
    SummonAfterDeathMachineState afterDeath(raised, afterDeathRow, kit.Locator);
    const Model::Configs::AbilityPiercingSummonProjectileConfig stoneRow;
    // Without a thrown stone the reset has nothing to cancel.
    PiercingSummonProjectileMachineState stone(summoner, stoneRow, kit.Locator);
    // The fields are filled by hand as a finished use would leave them, so the resets have
    // something to drop without a summon being run.
    multiple.SummonedUnits = {&raised};
    darkness.SpawnedUnits = {&raised};
    afterDeath.IsSubscribed = true;
    afterDeath.Source = &summoner;

    multiple.Reset();
    darkness.Reset();
    afterDeath.Reset();
    // There is no value to check for the stone; the call just has to return normally.
    stone.Reset();

    EXPECT_TRUE(multiple.SummonedUnits.empty());
    EXPECT_TRUE(darkness.SpawnedUnits.empty());
    // The wait never starts again.
    EXPECT_TRUE(afterDeath.IsSubscribed);
    // The raiser is kept along with the subscription, because the end of the wait still needs it.
    EXPECT_EQ(afterDeath.Source, &summoner);
}

class OpenSummonMultiple final : public SummonMultipleStateMachine {
public:
    using SummonMultipleStateMachine::PerformAttack;
};

TEST(SummonMultipleTest, ASummonerWithoutItsAreaPivotsIsADesignError) {
    SummonKit kit;
    // The pivots are read from the data files of the source tree, so the lookup below runs against
    // real content.
    kit.Locator.Register<AbilityPivotSharedDataRegistry>(std::make_shared<AbilityPivotSharedDataRegistry>(
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")));
    kit.Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
    OpenSummonMultiple machine;
    // The services are registered above first, so the machine can find them in the locator.
    machine.Initialize(kit.Locator);
    Unit& summoner = kit.Summoner();
    auto row = std::make_shared<Model::Configs::TroopsConfig>();
    // No pivots exist in the data under this key, which is what makes the lookup fail.
    row->SetKey("pivotless_caller");
    summoner.Config = row;
    Model::Configs::AbilitySummonMultipleConfig summonRow;
    summonRow.SetKey("summon_multiple");
    // Three summons put one squad in each area, so the first area already needs its pivot,
    // summon01.
    summonRow.SetNumSummons(3);
    SummonMultipleMachineState state(summoner, summonRow, kit.Locator);
    try {
        machine.PerformAttack(state);
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(std::string(e.what()), "The unit pivotless_caller has no ability pivot summon01 to summon at");
    }
    // The error comes before any unit is recorded, so no half-finished summon is left in the
    // state.
    EXPECT_TRUE(state.SummonedUnits.empty());
}

// Must not be reached: the end throws before it registers or raises anything.
class UnreachedDarkness final : public DarknessRangeAttackService {
public:
    // Left empty so that the service can be registered and resolved without the dependencies of
    // the real one.
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// The end of the wait throws before the kill when the raiser cannot finish it.
TEST(SummonAfterDeathTest, AnEndWithoutADarknessRaiserIsADesignErrorBeforeTheKill) {
    SummonKit kit;
    kit.Locator.Register<DarknessRangeAttackService>(std::make_shared<UnreachedDarkness>());
    kit.Locator.Register(std::make_shared<SummonAfterDeathService>());
    auto service = kit.Locator.GetInstance<SummonAfterDeathService>();
    auto husk = std::make_shared<Model::Configs::TroopsConfig>();
    husk->SetKey("shade_husk");
    Model::Configs::AbilitySummonAfterDeathConfig row;
    row.SetKey("husk_end");
    Unit& meleeRaiser = kit.Summoner();
    // The default attack is a plain test state and not a darkness one, so this raiser exists but
    // cannot finish the husk's end.
    meleeRaiser.DefaultAttackState = std::make_shared<TestKit::TestAttackState>(meleeRaiser, kit.Ability, kit.Locator);

    // Both a missing raiser and one with the wrong attack must give the same error. The cast gives
    // both list elements the type Unit*, which the loop's type deduction needs.
    for (Unit* raiser : {static_cast<Unit*>(nullptr), &meleeRaiser}) {
        Unit& unit = kit.Summoner(CharacterGroup::Enemy);
        unit.Config = husk;
        SummonAfterDeathMachineState state(unit, row, kit.Locator);
        state.Source = raiser;
        // Skipped is the expected answer while the unit waits; the end is then called directly
        // instead of letting the timer run out.
        EXPECT_EQ(service->Perform(unit, state), UnitActionResult::Skipped);
        try {
            service->DestroyUnit(state);
            // Unlike FAIL, this does not leave the test, so the checks below and the second raiser
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The unit shade_husk with husk_end was not raised by a darkness summoner with a darkness attack");
        }
        // Full health shows that the error came before the kill.
        EXPECT_EQ(unit.Health, F64(100));
        // The state ends with this pass of the loop while the kit lives on, so its timer is
        // removed before it could call back into a destroyed state.
        kit.Timers->Kill(state.DestroyTimerId);
    }
}

}  // namespace
}  // namespace Battle
