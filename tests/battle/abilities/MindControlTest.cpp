// Mind control: who is taken, the order of a start and an end as the battle sees it, the grace
// time after which damage to the caster ends the hold, and the triggers that end it early.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "battle/combat/MindControlMachineState.h"
#include "battle/combat/MindControlSystem.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "config/battle/AbilityMindControlConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;
using TestKit::Kind;

// Counts the clearing writes a reference drop makes.
class CountingState final : public DefaultAttackMachineState {
public:
    // The remaining base arguments are zero or false because the tests use only the target of this
    // state and never let it attack.
    CountingState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, F64::Zero, F64::Zero, F64::Zero, false, 0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.CountingState"; }
    // Counts each null write, even when the target is already null, so a redundant second clear
    // would show up in Clears. The base call keeps Target() correct.
    void SetTarget(Unit* value) override {
        Clears += value == nullptr ? 1 : 0;
        DefaultAttackMachineState::SetTarget(value);
    }
    int Clears = 0;
};

// Runs mind control through the service and the system with a hand-made ability row. A test gives
// a caster a target, calls Perform, lets time pass or raises a trigger, then checks the state, the
// sides and the Events list. The hold lives in the caster's machine state, which StateOf fetches,
// while the system answers who is held and ends holds through CancelControl.
struct MindControlTest : ::testing::Test {
    MindControlTest() {
        // Both objects are registered before either is resolved, so each can be found through the
        // locator by then.
        Kit.Locator.Register<MindControlSystem>(System);
        Kit.Locator.Register(std::make_shared<MindControlService>());
        Kit.Locator.GetInstance<MindControlSystem>();
        Service = Kit.Locator.GetInstance<MindControlService>();
        // The row belongs to the fixture and is not read from the table, so a test can change its
        // fields, such as the restriction ids, without affecting other tests.
        Row.SetConfigManager(Kit.Locator.GetInstance<Model::Configs::IConfigManager>().get());
        Row.SetKey("control");
        // With these two values, damage to the caster is ignored while at least 5 - 1 = 4 s of the
        // hold remain.
        Row.SetDuration(5.0f);
        Row.SetDurationAfterDamage(1.0f);
        Row.SetTriggerNumber(1);
        // Perform plays this animation, so it is given a length here.
        Kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64::Two;
        Kit.Bus->Subscribe<EventUnitStatusMindControl>(this, &MindControlTest::OnControl);
    }
    // The handler asks System about the unit, and unsubscribing before Dispose keeps it from being
    // called while the system shuts down.
    ~MindControlTest() override {
        Kit.Bus->Unsubscribe<EventUnitStatusMindControl>(this, &MindControlTest::OnControl);
        System->Dispose();
    }

    // Side and hold are read at the moment the event arrives, not afterwards. The text therefore
    // shows whether the switch had already happened when the event was published.
    void OnControl(const EventUnitStatusMindControl& event) {
        Events.push_back(std::string(event.IsActive ? "on " : "off ") + std::to_string(event.Target->Id()) + " side " +
                         EnumName(event.Target->Group) + " held " +
                         (System->IsMindControlled(*event.Target) ? "yes" : "no"));
    }

    // Each call places another player unit at the same point with a state of its own, so a test
    // can have several independent casters sharing one Row.
    Unit& Caster() {
        Unit& unit = Kit.Place(CharacterGroup::Player, At(0, 0));
        unit.SpecialAttackStateMachines.Add("control", std::make_shared<MindControlMachineState>(unit, Row, Kit.Locator));
        return unit;
    }
    // The result is dereferenced without a check, so the unit must already have been given a mind
    // control state, as Caster does.
    static MindControlMachineState& StateOf(Unit& unit) {
        return *AbilityManager::GetAbilityState<Model::Configs::AbilityMindControlConfig, MindControlMachineState>(unit);
    }
    UnitActionResult Perform(Unit& caster) { return Service->Perform(caster, StateOf(caster)); }
    // Invokes the unit's damage event directly instead of dealing damage, so only its subscribers
    // react.
    void Hurt(Unit& caster) {
        caster.Damaged.Invoke(caster, Damage(nullptr, &caster, F64::One, std::string("Melee"), false, nullptr,
                                             F64::One, false));
    }
    // Twenty steps make about one second of battle time, so Steps(10) is roughly 0.5 s.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Kit.Step();
        }
    }

    // The unit's map shares ownership of the state, which keeps the returned reference valid. Pass
    // a real target: a null one would already count as a clear and Clears would start at 1.
    CountingState& Counted(Unit& unit, const std::string& key, Unit* target) {
        auto state = std::make_shared<CountingState>(unit, Kit.Ability, Kit.Locator);
        unit.SpecialAttackStateMachines.Add(key, state);
        state->SetTarget(target);
        return *state;
    }
    // The unit is passed as both units of the effect, so no other unit takes part. With the
    // restriction ids of Row set to "wakeful", this is the effect that breaks a hold.
    void Stun(Unit& unit) {
        Kit.Locator.GetInstance<EffectService>()->ApplyEffect(
            &unit, &unit, Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->EffectTable()->Item("stunned"));
    }

    // Declared first and so destroyed last, after the system, the service and the row that were
    // used with it.
    TestKit::AbilityKit Kit;
    std::shared_ptr<MindControlSystem> System = std::make_shared<MindControlSystem>();
    std::shared_ptr<MindControlService> Service;
    Model::Configs::AbilityMindControlConfig Row;
    std::vector<std::string> Events;
};

TEST_F(MindControlTest, TakesItsOwnTargetWhenItCanElseTheFirstEligibleEnemyInListOrder) {
    Unit& caster = Caster();
    Unit& hero = Kit.Place(CharacterGroup::Enemy, At(0, 2), Kind::Hero);
    Unit& boss = Kit.Place(CharacterGroup::Enemy, At(0, 3), Kind::Boss);
    Unit& ally = Kit.Place(CharacterGroup::Player, At(0, 4));
    Unit& first = Kit.Place(CharacterGroup::Enemy, At(0, 5));
    Unit& second = Kit.Place(CharacterGroup::Enemy, At(0, 6));
    struct Case {
        const char* name;
        Unit* own;
        Unit* taken;
    };
    // The own target in the first case is second, not first, because first is also the fallback
    // and would not show which rule chose it. In the other cases the search passes the hero, the
    // boss and the ally and stops at first, which was placed before second.
    const std::vector<Case> cases{{"eligible own target", &second, &second}, {"hero", &hero, &first},
                                  {"boss", &boss, &first},                   {"ally", &ally, &first},
                                  {"no target", nullptr, &first}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MindControlMachineState& state = StateOf(caster);
        state.SetTarget(c.own);
        EXPECT_EQ(Perform(caster), UnitActionResult::Done);
        EXPECT_EQ(state.ControlTarget, c.taken);
        EXPECT_EQ(c.taken->Group, CharacterGroup::Player);
        // Gives the unit back to the enemy side, so every case starts from the same battle with
        // the same caster.
        System->CancelControl(state);
        EXPECT_EQ(c.taken->Group, CharacterGroup::Enemy);
    }

    // A unit held by another caster is not taken again; without an eligible enemy nothing happens.
    Unit& other = Caster();
    // first now belongs to the other caster, so a caster aiming at it falls back to second.
    StateOf(other).SetTarget(&first);
    ASSERT_EQ(Perform(other), UnitActionResult::Done);
    StateOf(caster).SetTarget(&first);
    EXPECT_EQ(Perform(caster), UnitActionResult::Done);
    EXPECT_EQ(StateOf(caster).ControlTarget, &second);
    System->CancelControl(StateOf(caster));
    // With second dead and first held, only the hero and the boss are left on the enemy side, and
    // neither is eligible.
    Kit.Kill(second);
    StateOf(caster).SetTarget(nullptr);
    EXPECT_EQ(Perform(caster), UnitActionResult::Skipped);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::None);
    // One hold is still running, that of the other caster.
    EXPECT_EQ(System->GetSystemHashCode(), 1);
}

TEST_F(MindControlTest, StartAndEndSwitchSidesAroundTheEventAndDropEveryReferenceToTheUnit) {
    Unit& caster = Caster();
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    Unit& watcher = Kit.Place(CharacterGroup::Player, At(0, 6));
    Unit& friendOfTarget = Kit.Place(CharacterGroup::Enemy, At(0, 8));
    // Three aims with different fates: the watcher's aim at the taken unit and the taken unit's
    // own aim are dropped, while the friend's aim at the watcher does not involve the taken unit
    // and stays.
    watcher.DefaultAttackState->SetTarget(&target);
    target.DefaultAttackState->SetTarget(&watcher);
    friendOfTarget.DefaultAttackState->SetTarget(&watcher);
    MindControlMachineState& state = StateOf(caster);
    state.SetTarget(&target);

    EXPECT_EQ(Perform(caster), UnitActionResult::Done);
    EXPECT_EQ(state.ControlState, ControlState::Controlling);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // of the timer's name.
    EXPECT_EQ(state.CancelTimer.rfind("cancelMindControl_", 0), 0u);
    EXPECT_EQ(watcher.DefaultAttackState->Target(), nullptr);
    EXPECT_EQ(target.DefaultAttackState->Target(), nullptr);
    EXPECT_EQ(friendOfTarget.DefaultAttackState->Target(), &watcher);
    // The caster keeps its own target and channels.
    EXPECT_EQ(state.Target(), &target);
    EXPECT_EQ(Kit.Animations->Journal, (std::vector<std::string>{"play Ulta"}));
    // While held, the criteria pass and Perform keeps answering Done without a second hold.
    EXPECT_TRUE(state.CheckCriteria());
    EXPECT_EQ(Perform(caster), UnitActionResult::Done);
    EXPECT_EQ(System->GetSystemHashCode(), 1);

    // The start already cleared this aim, so it is set again to give the end something to drop.
    watcher.DefaultAttackState->SetTarget(&target);
    System->CancelControl(state);
    EXPECT_EQ(state.ControlState, ControlState::None);
    EXPECT_EQ(state.ControlTarget, nullptr);
    EXPECT_EQ(watcher.DefaultAttackState->Target(), nullptr);
    F64 remaining;
    // Ending the hold by hand also removes its timer, so it cannot fire later against a hold that
    // is over.
    EXPECT_FALSE(Kit.Timers->TryGetRemaining(state.CancelTimer, remaining));
    // In both entries the side and the hold have already changed when the event is published:
    // Player and held at the start, Enemy and not held at the end.
    EXPECT_EQ(Events, (std::vector<std::string>{"on " + std::to_string(target.Id()) + " side Player held yes",
                                                "off " + std::to_string(target.Id()) + " side Enemy held no"}));
}

TEST_F(MindControlTest, DroppingReferencesClearsEachOnceAndLeavesTheCasterAndOthersAlone) {
    Unit& caster = Caster();
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    Unit& watcher = Kit.Place(CharacterGroup::Player, At(0, 6));
    Unit& bystander = Kit.Place(CharacterGroup::Enemy, At(0, 8));
    // The controlled unit is visited first and again in the unit list.
    CountingState& targetOwn = Counted(target, "own", &watcher);
    CountingState& watcherAim = Counted(watcher, "aim", &target);
    CountingState& casterAim = Counted(caster, "aim", &target);
    CountingState& elsewhere = Counted(bystander, "aim", &watcher);
    caster.DefaultAttackState->SetTarget(&target);
    StateOf(caster).SetTarget(&target);

    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    // The unit is reached twice but cleared once, so the second visit must leave a target that is
    // already null alone.
    EXPECT_EQ(targetOwn.Clears, 1);
    EXPECT_EQ(targetOwn.Target(), nullptr);
    EXPECT_EQ(watcherAim.Clears, 1);
    EXPECT_EQ(watcherAim.Target(), nullptr);
    // The caster aims at the taken unit through two more states here, and both are spared.
    EXPECT_EQ(casterAim.Clears, 0);
    EXPECT_EQ(casterAim.Target(), &target);
    EXPECT_EQ(caster.DefaultAttackState->Target(), &target);
    EXPECT_EQ(elsewhere.Clears, 0);
    EXPECT_EQ(elsewhere.Target(), &watcher);

    // The end drops them again: only a reference made since is cleared.
    watcherAim.SetTarget(&target);
    System->CancelControl(StateOf(caster));
    EXPECT_EQ(targetOwn.Clears, 1);
    EXPECT_EQ(watcherAim.Clears, 2);
    EXPECT_EQ(casterAim.Clears, 0);
    EXPECT_EQ(elsewhere.Clears, 0);
}

TEST_F(MindControlTest, ARestrictionEffectOnTheCasterOrTheUnitEndsTheHold) {
    Row.SetSourceControlRestrictionId("wakeful");
    Row.SetTargetControlRestrictionId("wakeful");
    struct Case {
        const char* name;
        int stunned;  // 0 caster, 1 controlled unit, 2 bystander
        bool ends;
    };
    const std::vector<Case> cases{{"caster", 0, true}, {"controlled unit", 1, true}, {"bystander", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case places fresh units, since the stuns of earlier cases stay on theirs. Setting
        // the own target keeps the caster from picking a unit left over from before.
        Unit& caster = Caster();
        Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 3));
        Unit& bystander = Kit.Place(CharacterGroup::Enemy, At(0, 6));
        StateOf(caster).SetTarget(&target);
        ASSERT_EQ(Perform(caster), UnitActionResult::Done);
        ASSERT_EQ(StateOf(caster).ControlTarget, &target);
        // The order has to match the numbering of Case::stunned, which is used as the index.
        Unit* const units[] = {&caster, &target, &bystander};
        Stun(*units[c.stunned]);
        EXPECT_EQ(StateOf(caster).ControlState, c.ends ? ControlState::None : ControlState::Controlling);
        EXPECT_EQ(target.Group, c.ends ? CharacterGroup::Enemy : CharacterGroup::Player);
        // Ends the hold in the bystander case. In the other two it is already over, so the call is
        // also made on a state that holds nothing.
        System->CancelControl(StateOf(caster));
    }
}

TEST_F(MindControlTest, OneRestrictionEffectEndsOnlyTheFirstMatchingHold) {
    Row.SetSourceControlRestrictionId("wakeful");
    Row.SetTargetControlRestrictionId("wakeful");
    // An enemy caster holds a player unit, then is itself taken: one stun matches both holds.
    Unit& enemyCaster = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    // Caster() places player units only, so the enemy gets its state by hand under the same key.
    enemyCaster.SpecialAttackStateMachines.Add("control",
                                               std::make_shared<MindControlMachineState>(enemyCaster, Row, Kit.Locator));
    Unit& victim = Kit.Place(CharacterGroup::Player, At(0, 6));
    StateOf(enemyCaster).SetTarget(&victim);
    ASSERT_EQ(Perform(enemyCaster), UnitActionResult::Done);
    Unit& caster = Caster();
    // The enemy caster can be taken while it holds a unit itself. It is then the source of the
    // first hold and the target of the second.
    StateOf(caster).SetTarget(&enemyCaster);
    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    ASSERT_EQ(StateOf(caster).ControlTarget, &enemyCaster);

    Stun(enemyCaster);
    // The earlier hold is the one that ends and its victim returns to the player side. The later
    // hold survives, so the stunned unit stays with the player.
    EXPECT_EQ(StateOf(enemyCaster).ControlState, ControlState::None);
    EXPECT_EQ(victim.Group, CharacterGroup::Player);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::Controlling);
    EXPECT_EQ(enemyCaster.Group, CharacterGroup::Player);
}

TEST_F(MindControlTest, DamageToTheCasterEndsTheHoldOnlyAfterTheGraceTime) {
    Unit& caster = Caster();
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    StateOf(caster).SetTarget(&target);
    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    Steps(10);  // 0.5 s in: 4.5 s left, at least 5 - 1
    Hurt(caster);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::Controlling);
    // About 3.5 s are left now, less than the 4 s needed to ignore damage, so the next hit ends
    // the hold.
    Steps(20);  // 1.5 s in
    Hurt(caster);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::None);
    EXPECT_EQ(target.Group, CharacterGroup::Enemy);
    // Unhooked: later damage changes nothing.
    Hurt(caster);
    // One event for the start and one for the end; a second end would have made it three.
    EXPECT_EQ(Events.size(), 2u);
}

TEST_F(MindControlTest, AResetKillsOnlyTheTimerAndTheNextDamageEndsTheHold) {
    Unit& caster = Caster();
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    MindControlMachineState& state = StateOf(caster);
    state.SetTarget(&target);
    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    // From here the hold has no time limit of its own and lasts until another trigger ends it. 200
    // steps are about 10 s, twice the Duration.
    state.Reset();
    EXPECT_EQ(state.ControlState, ControlState::Controlling);
    EXPECT_EQ(state.ControlTarget, &target);
    Steps(200);  // far beyond Duration: the timer is gone
    EXPECT_EQ(state.ControlState, ControlState::Controlling);
    Hurt(caster);  // no timer found counts as past the grace
    EXPECT_EQ(state.ControlState, ControlState::None);
}

TEST_F(MindControlTest, TheTimerADeathAndTheWarsEndEachEndTheHold) {
    Unit& caster = Caster();
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    Unit& second = Kit.Place(CharacterGroup::Enemy, At(0, 4));
    Unit& otherCaster = Caster();

    StateOf(caster).SetTarget(&target);
    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    // 5 s are nominally 100 steps. At 99 the hold must still run, and two more steps leave room
    // for a timer that needs one step extra.
    Steps(99);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::Controlling);
    Steps(2);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::None);

    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    // Perform may have taken either enemy, so the kill goes to whichever one is actually held.
    Kit.Kill(StateOf(caster).ControlTarget == &target ? target : second);
    EXPECT_EQ(StateOf(caster).ControlState, ControlState::None);

    // War end walks from the last hold to the first.
    Events.clear();
    StateOf(caster).SetTarget(nullptr);
    ASSERT_EQ(Perform(caster), UnitActionResult::Done);
    Unit* heldFirst = StateOf(caster).ControlTarget;
    // Placed only after the first hold has started, so that the first caster cannot have picked it
    // and the two holds have a known order.
    Unit& third = Kit.Place(CharacterGroup::Enemy, At(0, 5));
    StateOf(otherCaster).SetTarget(&third);
    ASSERT_EQ(Perform(otherCaster), UnitActionResult::Done);
    Kit.Bus->Publish(EventWarManagerWarEnded());
    // Two starts followed by two ends: the entries at 2 and 3 are the ends, the later hold first.
    ASSERT_EQ(Events.size(), 4u) << ::testing::PrintToString(Events);
    EXPECT_EQ(Events[2].rfind("off " + std::to_string(third.Id()), 0), 0u);
    EXPECT_EQ(Events[3].rfind("off " + std::to_string(heldFirst->Id()), 0), 0u) << ::testing::PrintToString(Events);
    EXPECT_EQ(System->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
