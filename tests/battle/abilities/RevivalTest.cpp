// The death-bound and transforming abilities away from a whole battle: when a rebirth is
// scheduled, what war end does to it, the resurrection's ghost row, the golem's threshold, burst
// and reset, and the level-up's missing ability.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "base/Exceptions.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/LevelUpAbilityService.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/RebirthServices.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/systems/FireGolemService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
namespace Golem = ::BusEvents::Gameplay::Battle::Model::Connection::FireGolem;

// Resolved by the rebirth services; the tests here never bring a unit back.
class NoUnitFactory final : public UnitFactory {
public:
    // Empty because the stub needs nothing from the locator; it exists so that a lookup of
    // UnitFactory has something to return.
    void Initialize(IServiceLocator& /*locator*/) override {}
};
class NoSquadFactory final : public UnitSquadFactory {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// Fixture base for the death-bound abilities: it registers their services over stub factories and
// records each rebirth event in arrival order. A test attaches a state to a unit, calls the
// service's Perform to arm it, then uses Hit to kill the unit and reads Rebirths.
struct RevivalKit : TestKit::AbilityKit {
    RevivalKit() {
        Locator.TryRegister<AbilityManager>();
        // Both stubs are registered under their base types, since lookups by UnitFactory and
        // UnitSquadFactory must reach them.
        Locator.Register<UnitFactory>(std::make_shared<NoUnitFactory>());
        Locator.Register<UnitSquadFactory>(std::make_shared<NoSquadFactory>());
        Locator.Register<RebirthService>();
        Locator.Register<RebirthLimitedService>();
        Locator.Register<ResurrectionService>();
        Locator.Register<FireGolemService>();
        Locator.Register<LevelUpAbilityService>();
        Bus->Subscribe<EventAbilityRebirth>(this, &RevivalKit::OnRebirth);
    }
    // The bus was given a raw this, so the subscription has to go before the kit does. This body
    // runs ahead of the base class's destructor, while Bus still exists.
    ~RevivalKit() { Bus->Unsubscribe<EventAbilityRebirth>(this, &RevivalKit::OnRebirth); }

    // Scheduling (IsEnabled true) and cancelling (false) arrive as the same event type and share
    // one list, so tests tell them apart by index and flag.
    void OnRebirth(EventAbilityRebirth& e) { Rebirths.push_back({e.Unit, e.IsEnabled}); }

    // Places a player-side unit at one fixed spot. With the default health of 100, a single Hit of
    // 100 is lethal, and the tests' damage sums rely on that.
    Unit& Troop(int32_t health = 100) {
        Unit& unit = Place(CharacterGroup::Player, F64Vec3(F64(1), F64::Zero, F64(2)), TestKit::Kind::Troop, health);
        unit.StatAlias = Locator.GetInstance<Model::Configs::IConfigManager>()->StatAlias();
        return unit;
    }
    // Sends damage with no attacker, hence the null source. It does not look at whether the unit
    // is still alive, so tests can also use it to strike a dead one.
    static void Hit(Unit& unit, int32_t amount) {
        unit.Damage(Damage(nullptr, &unit, F64(amount), std::string("Melee"), false, nullptr, F64(amount), false));
    }
    void Tick(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            BattleKit::Step();
        }
    }

    struct Seen {
        Unit* unit;
        bool enabled;
    };
    // Grows over the whole life of the kit and is not cleared between phases, so expected sizes
    // are running totals.
    std::vector<Seen> Rebirths;
};

// (NumRebirths, deaths so far, active units of the side with the dying one) -> scheduled.
struct LimitedCase {
    int32_t NumRebirths;
    int32_t NumDeaths;
    // Includes the dying unit itself: 1 means nobody else of its side is standing, 2 means one
    // companion is left.
    int32_t SideActive;
    bool Scheduled;
};

class LimitedRebirthTest : public ::testing::TestWithParam<LimitedCase> {};

// Runs one row of the table below: the state is armed, given its earlier deaths and killed once. A
// return needs NumDeaths below NumRebirths and SideActive above 1. For {3, 2, 2} both hold, so one
// event is published and NumDeaths becomes 3.
TEST_P(LimitedRebirthTest, NeedsADeathLeftAndAnotherUnitStanding) {
    const LimitedCase& c = GetParam();
    RevivalKit kit;
    kit.War->PlayerUnits = c.SideActive;
    Model::Configs::AbilityRebirthLimitedConfig row;
    row.SetKey("revenant_rebirth");
    row.SetNumRebirths(c.NumRebirths);
    row.SetRegenerationDelay(2.5f);
    Unit& unit = kit.Troop();
    auto state = std::make_shared<RebirthLimitedMachineState>(unit, row, kit.Locator);
    // Past deaths are written straight into the state, which spares the test from killing and
    // returning the unit that many times.
    state->NumDeaths = c.NumDeaths;
    unit.SpecialAttackStateMachines.Add("rebirth", state);
    auto service = kit.Locator.GetInstance<RebirthLimitedService>();

    EXPECT_EQ(service->Perform(unit, *state), UnitActionResult::Skipped);
    EXPECT_TRUE(state->IsAbilityApplied);
    // The whole regeneration delay, 2.5, is kept as the dispose delay; the plain rebirth test
    // below expects the death animation's length to be taken off.
    EXPECT_EQ(unit.DisposeDelay, row.RegenerationDelayF64());
    RevivalKit::Hit(unit, 100);

    // Fatal on a mismatch, because Rebirths[0] is read further down and must exist by then.
    ASSERT_EQ(kit.Rebirths.size(), c.Scheduled ? 1u : 0u);
    // Only a death that earns a return is counted. For {3, 3, 5} the number stays at 3, and for
    // {1, 0, 1} it stays at 0.
    EXPECT_EQ(state->NumDeaths, c.NumDeaths + (c.Scheduled ? 1 : 0));
    EXPECT_EQ(service->UnitsRebirthing().size(), c.Scheduled ? 1u : 0u);
    if (c.Scheduled) {
        EXPECT_TRUE(kit.Rebirths[0].enabled);
        EXPECT_EQ(state->Battlefield, kit.Field);
    }
}

// The first two rows differ only in the side's count, 1 against 2, which isolates the companion
// rule. {3, 2, 2} is the last return still allowed, and {0, 0, 5} shows that a zero limit permits
// none, however many units stand.
INSTANTIATE_TEST_SUITE_P(Cases, LimitedRebirthTest,
                         ::testing::Values(LimitedCase{1, 0, 1, false},  // the last of its side stays dead
                                           LimitedCase{1, 0, 2, true}, LimitedCase{3, 2, 2, true},
                                           LimitedCase{3, 3, 5, false},  // every return used
                                           LimitedCase{0, 0, 5, false}));

// Covers three moments in one kit: a death before Perform, a wound followed by a lethal hit, and a
// hit on the dead unit. Only the lethal hit on the armed unit may add an entry to Rebirths.
TEST(RebirthTest, OnlyTheFirstLethalHitOfAnAppliedStateSchedulesAReturn) {
    RevivalKit kit;
    Model::Configs::AbilityRebirthConfig row;
    row.SetKey("phoenix_rebirth");
    row.SetRegenerationDelay(3.0f);
    // Has to be set before Perform, since the dispose delay checked below has this length
    // subtracted from it.
    kit.Animations->Lengths[CharacterAnimationType::Death] = F64::One;
    auto service = kit.Locator.GetInstance<RebirthService>();

    // Killed before its first turn: never comes back.
    Unit& early = kit.Troop();
    // The state is attached but never performed, so it is not applied when the lethal hit lands
    // and the death publishes nothing.
    early.SpecialAttackStateMachines.Add("rebirth", std::make_shared<RebirthMachineState>(early, row, kit.Locator));
    RevivalKit::Hit(early, 100);
    EXPECT_TRUE(kit.Rebirths.empty());

    Unit& unit = kit.Troop();
    auto state = std::make_shared<RebirthMachineState>(unit, row, kit.Locator);
    unit.SpecialAttackStateMachines.Add("rebirth", state);
    EXPECT_EQ(service->Perform(unit, *state), UnitActionResult::Skipped);
    // 3 of regeneration minus 1 of death animation leaves 2.
    EXPECT_EQ(unit.DisposeDelay, row.RegenerationDelayF64() - F64::One);
    // 40 of 100 only wounds, so nothing is scheduled. The 60 that follows brings health to zero
    // and schedules the return; the final 10 strikes a dead unit and must not schedule another.
    RevivalKit::Hit(unit, 40);
    EXPECT_TRUE(kit.Rebirths.empty());
    RevivalKit::Hit(unit, 60);
    RevivalKit::Hit(unit, 10);
    ASSERT_EQ(kit.Rebirths.size(), 1u);
    EXPECT_EQ(kit.Rebirths[0].unit, &unit);
    ASSERT_EQ(service->UnitsRebirthing().size(), 1u);
    // rfind with position 0 can match only at the very start, which makes this a prefix test. The
    // remainder of the string is left unchecked.
    EXPECT_EQ(service->UnitsRebirthing()[0].second.rfind("Rebirth_", 0), 0u);

    // While an arrival plays the unit stands still.
    state->SetIsRebirthInProgress(true);
    // Done instead of the earlier Skipped: the same call now takes up the unit's turn because the
    // in-progress flag is set.
    EXPECT_EQ(service->Perform(unit, *state), UnitActionResult::Done);
}

// Arms and kills a unit, then ends the war while its return is still pending. War end has to
// publish a second event for the same unit with the flag off and empty the service's pending list.
TEST(RebirthTest, WarEndDisablesPendingReturnsAndKillsTheirTimers) {
    RevivalKit kit;
    Model::Configs::AbilityRebirthConfig row;
    row.SetKey("phoenix_rebirth");
    row.SetRegenerationDelay(0.5f);
    auto service = kit.Locator.GetInstance<RebirthService>();
    Unit& unit = kit.Troop();
    auto state = std::make_shared<RebirthMachineState>(unit, row, kit.Locator);
    unit.SpecialAttackStateMachines.Add("rebirth", state);
    service->Perform(unit, *state);
    RevivalKit::Hit(unit, 100);
    kit.Tick();

    kit.Bus->Publish(EventWarManagerWarEnded());
    // Entry 0 is the schedule from the death and entry 1 is the cancellation. The size is asserted
    // first because entry 1 is read next.
    ASSERT_EQ(kit.Rebirths.size(), 2u);
    EXPECT_EQ(kit.Rebirths[1].unit, &unit);
    EXPECT_FALSE(kit.Rebirths[1].enabled);
    EXPECT_TRUE(service->UnitsRebirthing().empty());
    // The return's timer is dead: nothing comes back (the test's factory would make no unit).
    kit.Tick(20);
    EXPECT_EQ(kit.Rebirths.size(), 2u);
}

TEST(RebirthTest, AResetKillsTheArrivalOnlyWithoutALiveBattlefield) {
    RevivalKit kit;
    Model::Configs::AbilityRebirthConfig row;
    row.SetKey("phoenix_rebirth");
    Unit& unit = kit.Troop();
    // Built on the stack and never attached to the unit, as this test calls Reset itself and needs
    // no service or death.
    RebirthMachineState state(unit, row, kit.Locator);
    bool ended = false;
    // The arrival is faked: the same id is stored in the state and given to the timer, so that
    // Reset can find the timer through the field.
    state.AfterRebirthTimerId = "AfterRebirth_" + kit.Timers->NewUniqueIdText();
    kit.Timers->RegisterDelayed(F64::One, [&ended] { ended = true; }, state.AfterRebirthTimerId);
    kit.Tick();
    state.Battlefield = kit.Field;
    // With an active battlefield recorded, Reset leaves the id in place. After the field is
    // switched off, the same call clears it.
    state.Reset();
    EXPECT_FALSE(state.AfterRebirthTimerId.empty());
    kit.Field->SetIsActive(false);
    state.Reset();
    EXPECT_TRUE(state.AfterRebirthTimerId.empty());
    kit.Tick(40);
    // An emptied id alone would not prove that the timer stopped. The flag staying false through
    // 40 more steps shows that the callback was cancelled too.
    EXPECT_FALSE(ended);
}

// The row gets a key and a lifetime but nothing that names a ghost. Construction and Perform
// accept it; the error appears at the unit's death and travels out through the damage call.
TEST(ResurrectionTest, AGhostRowThatNamesNoTroopLevelIsADesignError) {
    RevivalKit kit;
    Model::Configs::AbilityResurrectionConfig row;
    row.SetKey("binder_resurrection");
    row.SetGhostLifetime(6.0f);
    Unit& unit = kit.Troop();
    auto state = std::make_shared<ResurrectionMachineState>(unit, row, kit.Locator);
    // Checked before Perform, so this delay is already set by the state's constructor.
    EXPECT_EQ(unit.DisposeDelay, row.GhostLifetimeF64());
    unit.SpecialAttackStateMachines.Add("resurrection", state);
    auto service = kit.Locator.GetInstance<ResurrectionService>();
    EXPECT_EQ(service->Perform(unit, *state), UnitActionResult::Skipped);
    EXPECT_TRUE(state->IsSubscribed);
    try {
        RevivalKit::Hit(unit, 100);
        // FAIL returns from the test instead of throwing, so the handler sees only what the hit
        // raised.
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_NE(std::string(e.what()).find("binder_resurrection"), std::string::npos) << e.what();
    }
}

// Adds a golem row and a log of the three golem events. The base constructor has already
// registered FireGolemService, so it can be resolved here.
struct GolemKit : RevivalKit {
    GolemKit() {
        Row.SetKey("lava_golem");
        // Half of maximum health: a unit of 100 has its limit at 50.
        Row.SetFireGolemHealthThresholdCoefficient(0.5f);
        Row.SetAttackSpeedMultiplier(0.7f);
        Row.SetMoveSpeedMultiplier(1.3f);
        Row.SetDeathAoeRadius(3.0f);
        Row.SetDeathAoeAttack(80);
        Row.SetDeathAttackType(std::string("Melee"));
        Service = Locator.GetInstance<FireGolemService>();
        Bus->Subscribe<Golem::EventFireGolemServiceApplyEffect>(this, &GolemKit::OnApplied);
        Bus->Subscribe<Golem::EventFireGolemKilled>(this, &GolemKit::OnKilled);
        Bus->Subscribe<Golem::EventFireGolemServiceReset>(this, &GolemKit::OnReset);
    }
    ~GolemKit() {
        Bus->Unsubscribe<Golem::EventFireGolemServiceApplyEffect>(this, &GolemKit::OnApplied);
        Bus->Unsubscribe<Golem::EventFireGolemKilled>(this, &GolemKit::OnKilled);
        Bus->Unsubscribe<Golem::EventFireGolemServiceReset>(this, &GolemKit::OnReset);
    }
    // The three handlers write words into one list, which lets a test check the order across
    // different event types.
    void OnApplied(Golem::EventFireGolemServiceApplyEffect& /*e*/) { Events.push_back("apply"); }
    void OnKilled(Golem::EventFireGolemKilled& /*e*/) { Events.push_back("killed"); }
    void OnReset(Golem::EventFireGolemServiceReset& /*e*/) { Events.push_back("reset"); }

    // Attaches and arms a golem state. The returned reference stays valid while the unit keeps the
    // state in its machines. The method shares its name with the namespace alias, but a name
    // before :: is looked up among namespaces and types only, so Golem::Event... still resolves.
    FireGolemMachineState& Golem(Unit& unit) {
        auto state = std::make_shared<FireGolemMachineState>(unit, Row, Locator);
        unit.SpecialAttackStateMachines.Add("golem", state);
        EXPECT_EQ(Service->Perform(unit, *state), UnitActionResult::Skipped);
        return *state;
    }

    Model::Configs::AbilityFireGolemConfig Row;
    std::shared_ptr<FireGolemService> Service;
    std::vector<std::string> Events;
};

// Follows health through the hits: 50 equals the limit and does nothing, 40 is below it but the
// war is stopped, and 39 with the war running turns the golem.
TEST(FireGolemTest, TurnsOnlyStrictlyBelowTheThresholdWhileTheWarRuns) {
    GolemKit kit;
    Unit& unit = kit.Troop(100);
    FireGolemMachineState& state = kit.Golem(unit);
    int transformed = 0;
    Subscription watch = state.TransformedEvent.Subscribe([&transformed] { ++transformed; });

    RevivalKit::Hit(unit, 50);  // exactly half
    EXPECT_FALSE(state.IsTransformed());
    kit.War->Running = false;
    RevivalKit::Hit(unit, 10);
    EXPECT_FALSE(state.IsTransformed());
    kit.War->Running = true;
    // A crossing missed during the stop is not lost, because the next hit tests current health
    // again.
    RevivalKit::Hit(unit, 1);
    EXPECT_TRUE(state.IsTransformed());
    EXPECT_TRUE(unit.AspdModifiers.ContainsKey(std::string(FireGolemService::EffectId)));
    EXPECT_TRUE(unit.MoveModifiers.ContainsKey(std::string(FireGolemService::EffectId)));
    RevivalKit::Hit(unit, 1);
    // A further hit below the limit, down to 38, must not turn the golem a second time.
    EXPECT_EQ(transformed, 1);
    EXPECT_EQ(kit.Events, (std::vector<std::string>{"apply"}));

    // Death: back to untransformed, one burst on the other side, the modifiers kept.
    RevivalKit::Hit(unit, 100);
    EXPECT_FALSE(state.IsTransformed());
    // TransformedEvent fires in both directions, once on turning and once when death turns the
    // golem back, hence 2.
    EXPECT_EQ(transformed, 2);
    ASSERT_EQ(kit.Areas->Hits.size(), 1u);
    const auto& hit = kit.Areas->Hits[0];
    EXPECT_EQ(hit.Amount, F64(80));
    EXPECT_EQ(hit.Radius, kit.Row.DeathAoeRadiusF64());
    // The burst aims at the group opposing the dying unit, which Troop placed on the player side.
    EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
    EXPECT_EQ(hit.Angle, 360);
    EXPECT_TRUE(hit.CountsRadii);
    EXPECT_EQ(hit.State, &state);
    EXPECT_TRUE(unit.AspdModifiers.ContainsKey(std::string(FireGolemService::EffectId)));
    RevivalKit::Hit(unit, 5);
    // Still one area: a hit on the dead golem does not set off another burst.
    EXPECT_EQ(kit.Areas->Hits.size(), 1u);

    // Disposal resets the golem.
    kit.Bus->Publish(EventUnitDisposed(&unit));
    EXPECT_FALSE(unit.AspdModifiers.ContainsKey(std::string(FireGolemService::EffectId)));
    EXPECT_FALSE(unit.MoveModifiers.ContainsKey(std::string(FireGolemService::EffectId)));
    EXPECT_EQ(kit.Events, (std::vector<std::string>{"apply", "killed", "reset"}));
}

// One hit takes health from 100 to zero, passing the limit and dying together. Death wins: no
// apply is logged, yet the burst still happens.
TEST(FireGolemTest, AGolemThatNeverTurnedStillBursts) {
    GolemKit kit;
    Unit& unit = kit.Troop(100);
    kit.Golem(unit);
    RevivalKit::Hit(unit, 100);
    EXPECT_EQ(kit.Areas->Hits.size(), 1u);
    EXPECT_EQ(kit.Events, (std::vector<std::string>{"killed"}));
}

TEST(LevelUpTest, ANextLevelAbilityTheUnitLacksIsTheLookupError) {
    RevivalKit kit;
    // The provider hands over the table of machine states and is registered ahead of the factory.
    // It captures the kit by reference, so it may run only while the kit is alive.
    kit.Locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>(
        [&kit] { return AbilityWiringTables::MachineStates(kit.Locator); }));
    kit.Locator.TryRegister<AttackMachineStateFactory>();
    auto service = kit.Locator.GetInstance<LevelUpAbilityService>();
    auto config = kit.Locator.GetInstance<Model::Configs::IConfigManager>();
    const auto* hero = config->HeroTable()->Item("rising_squire");
    // Fatal, because the level stats are read through this pointer below.
    ASSERT_NE(hero, nullptr);
    Unit& unit = kit.Troop();
    // Aliasing an empty shared_ptr gives a pointer that owns nothing and deletes nothing. The hero
    // row belongs to the config table, which must outlive the unit's use of it. The stats below
    // are held the same way.
    unit.Config = std::shared_ptr<const Model::Configs::IUnit>(std::shared_ptr<const Model::Configs::IUnit>(), hero);
    unit.Stats = std::shared_ptr<const Model::Configs::IUnitStats>(std::shared_ptr<const Model::Configs::IUnitStats>(),
                                                                  hero->LevelStats().Item(1));
    Model::Configs::AbilityLevelupConfig row;
    row.SetKey("levelUp");
    auto state = std::make_shared<LevelUpMachineState>(unit, row, kit.Locator);
    // Its only state, standing in for the default attack: the unit lacks the level's special.
    unit.DefaultAttackState = state;
    try {
        service->LevelUp(unit, *state);
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        // The comparison stops at the opening bracket, so the test fixes the missing key and the
        // wording but not how the unit is described.
        EXPECT_NE(std::string(e.what()).find("State machine with key 'risingSquire_levelUp' is not found on unit ["),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace Battle
