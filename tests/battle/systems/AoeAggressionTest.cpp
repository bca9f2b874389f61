// The taunt: one swing starts half-second pulses; each pulse turns the enemies around the
// taunter (not heroes, bosses or restricted units) onto it with their specials off; the
// taunter's death or the battle's end releases every unit it ever taunted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackCriteria.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/AoeAggressionAttackService.h"
#include "battle/systems/UnitAoeAggressionSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityAoeAggressionConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;
using ::BusEvents::Units::StatusEffects::EventUnitAggression;

// Wires the real effect, restriction and ability services around one taunt system and records the
// aggression events. Tests either swing and let the timer queue pulses, or queue them directly
// with Pulse and AddAoe and then run the system by hand.
struct TauntRig {
    TauntRig() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<AbilityManager>();
        // Registers the rig's own instance, so the system that the services find is the one the
        // tests drive and inspect.
        Kit.Locator.Register<UnitAoeAggressionSystem>(Taunts);
        Kit.Locator.Register<AoeAggressionAttackService>();
        Kit.Locator.GetInstance<UnitAoeAggressionSystem>();
        Effects = Kit.Locator.GetInstance<EffectService>();
        Kit.Bus->Subscribe<EventUnitAggression>(this, &TauntRig::OnAggression);
    }
    ~TauntRig() {
        // The bus holds a raw pointer to the rig, and Events is destroyed before Kit, so the
        // handler has to be gone before the members go.
        Kit.Bus->Unsubscribe<EventUnitAggression>(this, &TauntRig::OnAggression);
        // A job that is still running must end before Dispose releases what it works on.
        Taunts->FinishJob();
        Taunts->Dispose();
    }

    // Copies the fields out, because the event itself does not outlive the call. Order of arrival
    // is kept and the tests compare it.
    void OnAggression(EventUnitAggression& e) { Events.push_back({e.Source, e.Target, e.IsActive}); }

    // Adds a player unit at (x, 0) and swaps its default attack for the taunt. The static_cast is
    // valid because that state was assigned just before.
    AoeAggressionMachineState& Taunter(int x = 0) {
        Unit& unit = Kit.Add(CharacterGroup::Player, At(x, 0));
        unit.DefaultAttackState = std::make_shared<AoeAggressionMachineState>(unit, Row(), Kit.Locator);
        return static_cast<AoeAggressionMachineState&>(*unit.DefaultAttackState);
    }

    // Comes with a special attack, so that a test can see it being switched off and on again.
    Unit& Enemy(int x, int z, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Add(CharacterGroup::Enemy, At(x, z), 0, kind);
        Kit.AddSpecial(unit, "special");
        return unit;
    }

    const Model::Configs::AbilityAoeAggressionConfig& Row() {
        return *Configs->AbilityAoeAggressionTable()->Item("taunt_1");
    }

    // Makes the one attack that starts the pulse timer. No target is passed, since a taunt acts on
    // an area around its owner.
    void Swing(AoeAggressionMachineState& state) {
        DefaultAttackParameters parameters(&state.Owner(), nullptr, F64::Zero, std::nullopt, false);
        Kit.Locator.GetInstance<AoeAggressionAttackService>()->PerformAttack(parameters);
    }

    // Skips the timer: queues one area at the taunter's present position and carries it out at
    // once.
    void Pulse(Unit& taunter) {
        Taunts->AddAoe(taunter, Row(), taunter.Position);
        Resolve();
    }

    // The queuing step up to the late update, then the next step's update of the system.
    void Resolve() {
        // Kit.Step does not run this system, so its phases are called by hand, and the order
        // matters: the job is scheduled after the queued areas are taken up, and must be finished
        // before the next update uses its result.
        Taunts->UpdateSystem();
        Taunts->ScheduleJob();
        Taunts->FinishJob();
        Kit.Step();
        Taunts->UpdateSystem();
    }

    // Equality compares unit addresses, so an expected list checks which units were involved, in
    // what order, and whether the taunt began or ended.
    struct Seen {
        Unit* Source;
        Unit* Target;
        bool IsActive;
        bool operator==(const Seen&) const = default;
    };

    // The "calm" effect is the visible mark that a taunt leaves on an enemy.
    bool Calm(const Unit& unit) { return Effects->HasEffect(&unit, Configs->EffectTable()->Item("calm")); }

    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<UnitAoeAggressionSystem> Taunts = std::make_shared<UnitAoeAggressionSystem>();
    std::shared_ptr<EffectService> Effects;
    std::vector<Seen> Events;
};

struct AoeAggressionTest : ::testing::Test, TauntRig {};

TEST_F(AoeAggressionTest, OneSwingStartsHalfSecondPulsesThatTheResetStops) {
    AoeAggressionMachineState& state = Taunter();
    EXPECT_EQ(state.AttackDuration(), F64::Zero);
    EXPECT_EQ(state.AttackRange(), F64(999));
    EXPECT_EQ(state.MinAttackDistance(), F64::Zero);
    EXPECT_EQ(state.Attack(), 0);
    EXPECT_TRUE(state.UseDefaultTarget);
    EXPECT_TRUE(state.IsCanAttackBehindBack());
    // The criteria allow the swing now, refuse it while the taunt is in progress, and allow it
    // again after the reset.
    EXPECT_TRUE(AggressionCriteria::Instance()->Check(Kit.Locator, state));

    Swing(state);
    EXPECT_TRUE(state.IsInProgress);
    // The state stays in PreAttack for as long as the pulses run, instead of going on to a hit.
    EXPECT_EQ(state.State(), AttackState::PreAttack);
    EXPECT_FALSE(state.TimerId.empty());
    EXPECT_FALSE(AggressionCriteria::Instance()->Check(Kit.Locator, state));

    // 0.5 s is ten steps and a little more: nothing is queued before the eleventh.
    for (int step = 0; step < 10; ++step) {
        Kit.Step();
    }
    // The hash counts taunter entries plus queued areas. Zero here shows that the swing alone
    // creates no entry; the first pulse does.
    EXPECT_EQ(Taunts->GetSystemHashCode(), 0);
    Kit.Step();
    // The taunter's entry and one queued area.
    EXPECT_EQ(Taunts->GetSystemHashCode(), 2);

    // Stops the timer but leaves alone what is already queued, which is why the hash is still 2 at
    // the end.
    state.Reset();
    EXPECT_FALSE(state.IsInProgress);
    EXPECT_TRUE(state.TimerId.empty());
    // Long enough for at least two more pulses had the timer lived on.
    for (int step = 0; step < 30; ++step) {
        Kit.Step();
    }
    EXPECT_EQ(Taunts->GetSystemHashCode(), 2);
    EXPECT_TRUE(AggressionCriteria::Instance()->Check(Kit.Locator, state));
}

TEST_F(AoeAggressionTest, APulseTurnsTheEnemiesInRangeOntoTheTaunterWithTheirSpecialsOff) {
    AoeAggressionMachineState& state = Taunter();
    Unit& taunter = state.Owner();
    Unit& other = Kit.Add(CharacterGroup::Player, At(-8, 0));
    // The first five enemies stand within one cell of the taunter on either axis, so the boss, the
    // hero and the restricted unit are spared for what they are. The last one, at 6, is spared for
    // its distance.
    Unit& elsewhere = Enemy(1, 0);
    Unit& onTaunter = Enemy(0, 1);
    Unit& boss = Enemy(-1, 0, Kind::Boss);
    Unit& hero = Enemy(0, -1, Kind::Hero);
    Unit& restricted = Enemy(1, 1);
    Unit& outside = Enemy(6, 0);
    // This effect is what restricts the unit; otherwise it is a troop in range just like the first
    // one.
    Effects->ApplyEffect(&restricted, &restricted, Configs->EffectTable()->Item("shieldWall"));
    for (Unit* unit : {&elsewhere, &onTaunter, &boss, &hero, &restricted, &outside}) {
        // Everyone starts in mid-swing with a target set, so both a change of target and a reset
        // can be seen afterwards.
        unit->DefaultAttackState->SetTarget(unit == &onTaunter ? &taunter : &other);
        unit->DefaultAttackState->SetState(AttackState::PreAttack);
        unit->SpecialAttackStateMachines.Item("special")->SetState(AttackState::PreAttack);
    }
    Pulse(taunter);

    // Retargeted after a reset; already on the taunter: left swinging.
    EXPECT_EQ(elsewhere.DefaultAttackState->Target(), &taunter);
    // Back to None because the swing was aimed at the old target. The unit that already had the
    // taunter as its target keeps its PreAttack.
    EXPECT_EQ(elsewhere.DefaultAttackState->State(), AttackState::None);
    EXPECT_EQ(onTaunter.DefaultAttackState->Target(), &taunter);
    EXPECT_EQ(onTaunter.DefaultAttackState->State(), AttackState::PreAttack);
    for (Unit* unit : {&elsewhere, &onTaunter}) {
        const auto& special = *unit->SpecialAttackStateMachines.Item("special");
        EXPECT_FALSE(special.ShouldAttack);
        EXPECT_EQ(special.State(), AttackState::None);
        EXPECT_TRUE(Calm(*unit));
    }
    for (Unit* unit : {&boss, &hero, &restricted, &outside}) {
        EXPECT_EQ(unit->DefaultAttackState->Target(), &other);
        EXPECT_TRUE(unit->SpecialAttackStateMachines.Item("special")->ShouldAttack);
        EXPECT_FALSE(Calm(*unit));
    }
    // Lists the taunted units in the order they were taken; the release later goes through this
    // list.
    EXPECT_EQ(Taunts->AffectedUnits().Item(&taunter).Affected, (std::vector<Unit*>{&elsewhere, &onTaunter}));
    EXPECT_EQ(Events, (std::vector<Seen>{{&taunter, &elsewhere, true}, {&taunter, &onTaunter, true}}));

    // Later pulses turn the unit back, once more without effect or event.
    elsewhere.DefaultAttackState->SetTarget(&other);
    Pulse(taunter);
    EXPECT_EQ(elsewhere.DefaultAttackState->Target(), &taunter);
    // The unit is already listed for this taunter, so nothing is published or added again. A
    // second entry would make the release announce it twice.
    EXPECT_EQ(Events.size(), 2u);
    EXPECT_EQ(Taunts->AffectedUnits().Item(&taunter).Affected.size(), 2u);
}

TEST_F(AoeAggressionTest, WithTwoTauntersEachPulseTakesTheUnitInAreaOrder) {
    Unit& first = Taunter(-1).Owner();
    Unit& second = Taunter(1).Owner();
    Unit& unit = Enemy(0, 0);
    // Both areas are queued before a single resolve, and the unit at the origin is one cell away
    // from each taunter.
    Taunts->AddAoe(first, Row(), first.Position);
    Taunts->AddAoe(second, Row(), second.Position);
    Resolve();
    // The areas are applied in queue order, so the later one has the last word on the target.
    EXPECT_EQ(unit.DefaultAttackState->Target(), &second);
    // Both taunters list the unit, although just one of them holds its target.
    EXPECT_EQ(Events, (std::vector<Seen>{{&first, &unit, true}, {&second, &unit, true}}));
    Pulse(first);
    // Whoever pulses last gets the unit back. No event follows, because the first taunter already
    // lists it.
    EXPECT_EQ(unit.DefaultAttackState->Target(), &first);
    EXPECT_EQ(Events.size(), 2u);
}

TEST_F(AoeAggressionTest, TheTauntersDeathReleasesEveryUnitItEverTaunted) {
    Unit& taunter = Taunter().Owner();
    Unit& other = Kit.Add(CharacterGroup::Player, At(-8, 0));
    Unit& left = Enemy(1, 0);
    Unit& died = Enemy(0, 1);
    Unit& changed = Enemy(-1, 0);
    Pulse(taunter);
    // The three units now differ: one has left the range, one is dead and one has another target.
    // Release must go by the stored list, not by a new search of the area.
    left.Position = At(40, 0);
    Kit.Kill(died);
    changed.DefaultAttackState->SetTarget(&other);
    // The pulse had set this special to None. Starting it again shows whether the release resets
    // it.
    left.SpecialAttackStateMachines.Item("special")->SetState(AttackState::PreAttack);
    Events.clear();

    Kit.Kill(taunter);
    EXPECT_EQ(Events, (std::vector<Seen>{{&taunter, &left, false}, {&taunter, &died, false}, {&taunter, &changed, false}}));
    // The target is cleared because it was still the taunter. The unit that had moved on to
    // another target keeps it.
    EXPECT_EQ(left.DefaultAttackState->Target(), nullptr);
    EXPECT_EQ(changed.DefaultAttackState->Target(), &other);
    const auto& special = *left.SpecialAttackStateMachines.Item("special");
    EXPECT_TRUE(special.ShouldAttack);
    // Release allows the special again but does not interrupt it.
    EXPECT_EQ(special.State(), AttackState::PreAttack);
    // The effect is taken off the dead unit as well.
    for (Unit* unit : {&left, &died, &changed}) {
        EXPECT_FALSE(Calm(*unit));
    }
    EXPECT_EQ(Taunts->AffectedUnits().Count(), 0);
    // A taunted unit's own death changed nothing before.
}

TEST_F(AoeAggressionTest, TheBattlesEndReleasesAllAndASetupOnlyForgets) {
    Unit& first = Taunter(-1).Owner();
    Unit& second = Taunter(1).Owner();
    Unit& unit = Enemy(0, 0);
    Taunts->AddAoe(first, Row(), first.Position);
    Taunts->AddAoe(second, Row(), second.Position);
    Resolve();
    Events.clear();
    // Sent without a battlefield: the release does not need one.
    Kit.Bus->Publish(EventBattleFinished(nullptr, CharacterGroup::Player));
    // One unit held by two taunters is released once for each, in the order in which the taunters
    // were entered.
    EXPECT_EQ(Events, (std::vector<Seen>{{&first, &unit, false}, {&second, &unit, false}}));
    EXPECT_EQ(Taunts->GetSystemHashCode(), 0);

    // The system is usable again after the battle's end, and this gives it an entry for the setup
    // to drop.
    Pulse(first);
    Events.clear();
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Taunts->GetSystemHashCode(), 0);
    // The setup clears the bookkeeping without touching units, so the effect stays on this one and
    // no release event is sent.
    EXPECT_TRUE(Calm(unit));
}

}  // namespace
}  // namespace Battle
