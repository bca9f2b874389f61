// The puddle target chooser and the water puddles over hand-placed units: the draws, the
// announcement and flow timing, what a flow catches, holds and damages, the extra walks of
// searches and flows added in a step that handles results, war end, and the state counts.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/UnitKit.h"
#include "battle/systems/WaterPuddlesSystem.h"
#include "battle/systems/WaterPuddlesTargeterSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"

namespace Battle {
namespace {

using BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesCreated;
using BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesHitCall;
using FixMath::F64;
using FixMath::F64Vec3;
using Model::Configs::AbilityWaterPuddlesConfig;
using TestKit::At;

// Copies in the collection's own iteration order, so a test that compares the result with a vector
// also checks the order. The element type is stripped of reference and const because a vector
// cannot hold either.
template <class Collection>
auto ListOf(const Collection& collection) {
    std::vector<std::remove_cvref_t<decltype(*collection.begin())>> items;
    for (const auto& item : collection) {
        items.push_back(item);
    }
    return items;
}

// What a unit looked like when the flow's damage reached it.
struct DamageSeen {
    // Held by value, so the record stays valid after the damage call that delivered it has
    // returned.
    Damage Hit;
    int Step;
    bool Lifted;
    bool AttackOn;
    bool StillHeld;
};

// Stands in for the health service: it passes the damage to a callback and takes no health away,
// so damaged units stay on the field for the rest of the test.
class SnapshotHealth final : public HealthService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void Damage(const Battle::Damage& damage) override { Seen(damage); }
    // Called without a check, and an empty std::function throws when called. The kit's constructor
    // sets it before the first step runs.
    std::function<void(const Battle::Damage&)> Seen;
};

// One puddle announcement: the step it came in and the unit it was aimed at. The same unit may
// appear more than once, since targets repeat when there are fewer units than puddles.
struct Announced {
    int Step;
    Unit* Target;
};

// One handled flow result. Units is a copy of what the event held at that moment, while Set points
// at the live set the event carried, so the two can differ later in the test.
struct Walk {
    int Step;
    int32_t Id;
    std::vector<Unit*> Units;
    const WaterPuddlesSystem::UnitSet* Set;
};

// Drives the two puddle systems step by step over a real service set and records what they
// publish, stamped with the step number. Tests change Row first, then call Cast or Flow, then Run,
// and read the recording vectors.
struct PuddleKit : TestKit::UnitKit {
    PuddleKit() {
        Locator.Register<IBattleService>(War);
        Locator.Register<AreaIdSequence>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AttackStateService>();
        Locator.Register<BattleRandom>(Random);
        // Registered under the base type, so whatever asks the locator for the health service gets
        // the recorder.
        Locator.Register<HealthService>(Health);
        Locator.Register<WaterPuddlesTargeterSystem>();
        Locator.Register<WaterPuddlesSystem>();
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Targeter = Locator.GetInstance<WaterPuddlesTargeterSystem>();
        Water = Locator.GetInstance<WaterPuddlesSystem>();
        Effects = Locator.GetInstance<EffectService>();
        Lifted = Configs->EffectTable()->Item("lifted");
        Row.SetConfigManager(Configs.get());
        Row.SetKey("test_waterPuddles");
        Row.SetAbilityInfoId("tideCaller_waterPuddles");
        Row.SetNumPuddles(4);
        Row.SetAoeRadius(2);
        Row.SetAspd(1.5f);
        Row.SetAttack(90);
        Row.SetCooldown(9.0f);
        Row.SetAttackType("Range");
        Row.SetTargetEffectId("lifted");
        Row.SetTargetRestrictionId("unliftable");
        Row.SetTargetsFindingRadius(12);
        // Steps are a twentieth of a second, and a timer needs one step more than the plain
        // quotient: one second takes 21 steps, half a second 11. The timing numbers in the tests
        // below all come from this.
        Row.SetFlowDuration(1.0f);
        Row.SetFlowDelay(0.5f);
        Row.SetPuddlesInterval(0.0f);
        // Search distances are measured from here. A unit at At(0, 3) is 7 away and inside the
        // radius of 12, while one at At(0, 30) is 34 away and outside it.
        Caster = &Fighter(CharacterGroup::Player, At(0, -4), TestKit::Kind::Hero);
        // The effect, attack flag and held set are read inside the damage call itself, because the
        // order of set down, damage and release can be seen only at that moment.
        Health->Seen = [this](const Damage& damage) {
            Unit& unit = *damage.Target;
            Damages.push_back({damage, StepNo, Effects->HasEffect(&unit, Lifted),
                               unit.DefaultAttackState->ShouldAttack,
                               Water->AffectedUnits().Contains(&unit)});
        };
        // These subscriptions name the kit by raw pointer, so the destructor has to remove each of
        // them with the same event type and method.
        Bus->Subscribe<EventWaterPuddlesCreated>(this, &PuddleKit::OnCreated);
        Bus->Subscribe<EventVFXCall>(this, &PuddleKit::OnVfx);
        Bus->Subscribe<EventWaterPuddlesHitCall>(this, &PuddleKit::OnHit);
        Bus->Subscribe<BusEvents::Abilities::Effects::EventEffectApplied>(this, &PuddleKit::OnEffect);
    }

    ~PuddleKit() {
        Bus->Unsubscribe<EventWaterPuddlesCreated>(this, &PuddleKit::OnCreated);
        Bus->Unsubscribe<EventVFXCall>(this, &PuddleKit::OnVfx);
        Bus->Unsubscribe<EventWaterPuddlesHitCall>(this, &PuddleKit::OnHit);
        Bus->Unsubscribe<BusEvents::Abilities::Effects::EventEffectApplied>(this, &PuddleKit::OnEffect);
        // Every Run ends with jobs scheduled. They are finished before the systems are disposed,
        // as the start of the next Run would have done.
        Targeter->FinishJob();
        Water->FinishJob();
        Targeter->Dispose();
        Water->Dispose();
    }

    // Built once the row is final: the state reads its durations when made.
    WaterPuddlesMachineState& State() {
        // The first call fixes the durations, and Cast and Flow both come through here. A test
        // that sets a delay, interval or duration on Row must do so before its first cast or flow.
        if (!state_) {
            state_ = std::make_shared<WaterPuddlesMachineState>(*Caster, Row, Locator);
            Caster->SpecialAttackStateMachines.Add(Row.Key(), state_);
            // The handle is kept in a member so that the subscription lasts as long as the kit,
            // whose step number and vector the callback uses.
            subscription_ = state_->PuddlesStaredEvent.Subscribe([this](int32_t count) {
                Stared.push_back({StepNo, count});
            });
        }
        return *state_;
    }

    Unit& Fighter(CharacterGroup group, F64Vec3 position, TestKit::Kind kind = TestKit::Kind::Troop) {
        Unit& unit = Add(group, position, 0, kind);
        unit.StatAlias = Configs->StatAlias();
        return unit;
    }
    Unit& Enemy(F64Vec3 position) { return Fighter(CharacterGroup::Enemy, position); }

    // One step as the systems manager runs it: jobs finished, clock and timers, registry,
    // targeting, then the unit actions (action), the targeter and the flows; jobs scheduled last.
    void Run(const std::function<void()>& action = {}) {
        // Raised before anything else, so the first Run is step 1 and all that is recorded during
        // a Run carries the same number.
        ++StepNo;
        Targeter->FinishJob();
        Water->FinishJob();
        Step();
        if (action) {
            action();
        }
        // The targeter goes before the flows, so a flow it starts reaches the water system within
        // the same step. Its units are then looked up by the job scheduled below and handled in
        // the next step.
        Targeter->UpdateSystem();
        Water->UpdateSystem();
        Targeter->ScheduleJob();
        Water->ScheduleJob();
    }
    void RunSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            Run();
        }
    }
    // The caster's hit in this step.
    void Cast() {
        // The search is added in step S, its job is scheduled at the end of S, and its result is
        // handled in S + 1. For a cast in step 1, the count of puddles is therefore reported in
        // step 2.
        Run([this] { Targeter->AddAoe(*Caster, State(), CharacterGroup::Enemy, Row.NumPuddles()); });
    }
    // A flow under the point in this step, as its delay ends.
    void Flow(F64Vec3 position) {
        // Goes straight to the water system and past the targeter, so it makes no draw and no
        // announcement, and its walk comes in the next step.
        Run([this, position] { Water->AddAoe(0, *Caster, State(), position, CharacterGroup::Enemy); });
    }

    void OnCreated(EventWaterPuddlesCreated& e) {
        EXPECT_EQ(e.State, state_.get());
        Announcements.push_back({StepNo, e.Target});
    }
    // Stored by value, so a test can compare several calls after the steps that published them.
    void OnVfx(EventVFXCall& e) { Vfx.push_back(e); }
    void OnHit(EventWaterPuddlesHitCall& e) {
        // The units are copied now because the set behind the pointer may gain or lose members
        // after this event.
        Walks.push_back({StepNo, e.Id, ListOf(*e.AffectedUnits), e.AffectedUnits});
    }
    void OnEffect(BusEvents::Abilities::Effects::EventEffectApplied& e) {
        // By now the unit's attack is off and nobody aims at it any more.
        EXPECT_FALSE(e.Unit->DefaultAttackState->ShouldAttack);
        for (Unit* unit : Field->Units) {
            EXPECT_NE(unit->DefaultAttackState->Target(), e.Unit);
        }
        ++EffectsApplied;
    }

    // The default initialisers run before the constructor body, which is why War, Random and
    // Health already exist when they are registered there.
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    // Built with the default seed. A second default-built BattleRandom gives the same sequence, so
    // a test can predict the draws and then compare the next number to prove how many were made.
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<SnapshotHealth> Health = std::make_shared<SnapshotHealth>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<WaterPuddlesTargeterSystem> Targeter;
    std::shared_ptr<WaterPuddlesSystem> Water;
    std::shared_ptr<EffectService> Effects;
    const Model::Configs::EffectConfig* Lifted = nullptr;
    // The machine state and the effect call's meta both hold the address of this object, so it
    // must stay in place for as long as they are in use.
    AbilityWaterPuddlesConfig Row;
    Unit* Caster = nullptr;
    int StepNo = 0;
    // Pairs of the step and the number of puddles reported for a search; zero means that it found
    // nobody.
    std::vector<std::pair<int, int32_t>> Stared;
    std::vector<Announced> Announcements;
    std::vector<EventVFXCall> Vfx;
    std::vector<Walk> Walks;
    std::vector<DamageSeen> Damages;
    int EffectsApplied = 0;

private:
    std::shared_ptr<WaterPuddlesMachineState> state_;
    Subscription subscription_;
};

std::vector<Unit*> TargetsOf(const std::vector<Announced>& announcements) {
    std::vector<Unit*> targets;
    for (const Announced& a : announcements) {
        targets.push_back(a.Target);
    }
    return targets;
}

// The values from the row are compared with the row's own getters, and the range, minimum distance
// and flags with constants that no row field sets.
TEST(WaterPuddlesMachineStateTest, TakesItsValuesFromTheRow) {
    PuddleKit kit;
    WaterPuddlesMachineState& state = kit.State();
    EXPECT_EQ(state.AttackDuration(), kit.Row.AspdF64());
    EXPECT_EQ(state.AttackRange(), F64(999));
    EXPECT_EQ(state.MinAttackDistance(), F64::Zero);
    EXPECT_TRUE(state.UseDefaultTarget);
    EXPECT_EQ(state.AnimationType(), CharacterAnimationType::Ulta);
    EXPECT_TRUE(state.IsCanAttackBehindBack());
    EXPECT_EQ(state.TargetsFindingRadius(), 12);
    EXPECT_EQ(state.NumPuddles(), 4);
    EXPECT_EQ(state.Config, &kit.Row);
}

// Three units are in reach for four puddles, so the first three draws empty the pool and the
// fourth picks again among those already chosen.
TEST(PuddlesTargeterTest, DrawsDistinctTargetsThenRepeatsFromTheChosen) {
    PuddleKit kit;
    std::vector<Unit*> enemies{&kit.Enemy(At(-3, 2)), &kit.Enemy(At(0, 3)), &kit.Enemy(At(3, 2))};
    kit.Enemy(At(0, 30));  // beyond the search radius
    BattleRandom twin;
    std::vector<Unit*> pool = enemies;
    std::vector<Unit*> expected;
    // The pool shrinks by one after each draw. The last of the three still costs a draw although
    // only one unit is left, which matters for the count checked at the end.
    for (int32_t count : {3, 2, 1}) {
        const int32_t i = twin.Range(0, count);
        expected.push_back(pool[static_cast<size_t>(i)]);
        // Erasing keeps the order of the rest. Filling the gap with the last element would make
        // the next index point at another unit.
        pool.erase(pool.begin() + i);
    }
    expected.push_back(twin.GetRandomElement(std::vector<Unit*>(expected)));

    kit.Cast();
    EXPECT_TRUE(kit.Stared.empty());
    kit.Run();
    // Interval 0: all four announced in the step the targets were chosen.
    EXPECT_EQ(kit.Stared, (std::vector<std::pair<int, int32_t>>{{2, 4}}));
    ASSERT_EQ(kit.Announcements.size(), 4u);
    for (const Announced& a : kit.Announcements) {
        EXPECT_EQ(a.Step, 2);
    }
    EXPECT_EQ(TargetsOf(kit.Announcements), expected);
    // Exactly four draws were made.
    EXPECT_EQ(kit.Random->Next(), twin.Next());
}

TEST(PuddlesTargeterTest, ASearchThatFindsNobodyReportsZeroWithoutADraw) {
    struct Case {
        const char* Name;
        bool Untargetable;
        int Z;
    };
    // The first case fails on distance, 34 against a radius of 12. The second is only 7 away and
    // is left out by its stat alone.
    for (const Case c : {Case{"out of reach", false, 30}, Case{"untargetable", true, 3}}) {
        SCOPED_TRACE(c.Name);
        PuddleKit kit;
        Unit& enemy = kit.Enemy(At(0, c.Z));
        if (c.Untargetable) {
            kit.Locator.GetInstance<StatService>()->AddStat(enemy, nullptr, "untargetable", 1);
        }
        BattleRandom twin;
        kit.Cast();
        kit.RunSteps(20);
        // One report in the whole run: the empty search is closed in step 2 and not tried again in
        // the later steps.
        EXPECT_EQ(kit.Stared, (std::vector<std::pair<int, int32_t>>{{2, 0}}));
        EXPECT_TRUE(kit.Announcements.empty());
        EXPECT_TRUE(kit.Walks.empty());
        // Equal next numbers show that the system's generator was not advanced at all.
        EXPECT_EQ(kit.Random->Next(), twin.Next());
    }
}

TEST(PuddlesTargeterTest, AnnouncesOnTheIntervalAndFlowsAfterTheDelay) {
    struct Case {
        float FlowDelay;
        int FlowAfter;  // steps from an announcement to the walk of its flow
    };
    for (const Case c : {Case{0.5f, 12}, Case{0.0f, 2}}) {
        SCOPED_TRACE(c.FlowDelay);
        PuddleKit kit;
        kit.Row.SetPuddlesInterval(0.25f);
        kit.Row.SetFlowDelay(c.FlowDelay);
        kit.Row.SetNumPuddles(3);
        for (int x : {-3, 0, 3}) {
            // The units stand 9 apart, so a flow of radius 2 catches just its own target. The
            // outer ones are the square root of 81 + 49, about 11.4, from the caster and still
            // inside the search radius of 12.
            kit.Enemy(At(x * 3, 3));
        }
        kit.Cast();  // step S = 1
        kit.RunSteps(30);
        ASSERT_EQ(kit.Announcements.size(), 3u);
        // A quarter second is six steps on raw values, not five.
        EXPECT_EQ(kit.Announcements[0].Step, 3);
        EXPECT_EQ(kit.Announcements[1].Step, 8);
        EXPECT_EQ(kit.Announcements[2].Step, 13);
        ASSERT_EQ(kit.Walks.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The delay's own steps plus one for the walk: half a second is 11 + 1 = 12, and a
            // delay of zero is 1 + 1 = 2.
            EXPECT_EQ(kit.Walks[i].Step, kit.Announcements[i].Step + c.FlowAfter);
            EXPECT_EQ(kit.Walks[i].Units, std::vector<Unit*>{kit.Announcements[i].Target});
        }
    }
}

TEST(WaterPuddlesFlowTest, StandsWhereTheTargetIsWhenTheDelayEndsEvenIfItDied) {
    PuddleKit kit;
    kit.Row.SetNumPuddles(1);
    Unit& target = kit.Enemy(At(0, 3));
    Unit& bystander = kit.Enemy(At(5, 8));
    kit.Cast();
    kit.Run();  // announced
    ASSERT_EQ(kit.Announcements.size(), 1u);
    // The old place is about 7 from the bystander and the new one is 1 away, so the bystander is
    // caught only if the position is read when the delay ends.
    target.Position = At(5, 7);
    kit.Kill(target);
    // The announcement came in step 2, so the walk falls in step 14, the last of these.
    kit.RunSteps(12);
    ASSERT_EQ(kit.Vfx.size(), 1u);
    EXPECT_EQ(kit.Vfx[0].TargetPosition, At(5, 7));
    EXPECT_EQ(kit.Walks[0].Units, std::vector<Unit*>{&bystander});
}

TEST(WaterPuddlesFlowTest, HoldsTheSideInsideItsRadiusThenDamagesAndReleases) {
    PuddleKit kit;
    Unit& target = kit.Enemy(At(0, 4));
    // One away on the ground but five up. It must be caught, so height plays no part in the
    // distance.
    Unit& high = kit.Enemy(F64Vec3(F64(1), F64(5), F64(4)));
    // Exactly 2 from the centre with a radius of 2, which counts as outside.
    Unit& onEdge = kit.Enemy(At(2, 4));
    // Well inside the radius, so only the row's restriction can keep it out.
    Unit& warded = kit.Enemy(At(-1, 4));
    kit.Locator.GetInstance<StatService>()->AddStat(warded, nullptr, "invulnerable", 1);
    Unit& ally = kit.Fighter(CharacterGroup::Player, At(0, 5));
    Unit& attacker = kit.Fighter(CharacterGroup::Player, At(0, 8));
    // Being lifted has to clear this aim, which is checked after the walk.
    attacker.DefaultAttackState->SetTarget(&target);

    kit.Flow(At(0, 4));
    EXPECT_TRUE(kit.Walks.empty());
    kit.Run();
    ASSERT_EQ(kit.Walks.size(), 1u);
    ASSERT_EQ(kit.Vfx.size(), 1u);
    const EventVFXCall& vfx = kit.Vfx[0];
    EXPECT_EQ(vfx.TemplateKey, "WaterPuddlesSystem_vfxTemplateKey");
    EXPECT_EQ(vfx.TargetPosition, At(0, 4));
    EXPECT_EQ(vfx.TargetRotation, FixMath::F64Quat::Identity());
    ASSERT_EQ(vfx.VFXMeta.Count(), 2);
    EXPECT_EQ(ListOf(vfx.VFXMeta.Keys()), (std::vector<std::string>{"aoeId", "config"}));
    EXPECT_EQ(std::any_cast<int32_t>(vfx.VFXMeta.Item("aoeId")), kit.Walks[0].Id);
    // any_cast demands the exact stored type, so this also fixes that the row travels as a pointer
    // to const.
    EXPECT_EQ(std::any_cast<const AbilityWaterPuddlesConfig*>(vfx.VFXMeta.Item("config")), &kit.Row);
    EXPECT_EQ(kit.Walks[0].Units, (std::vector<Unit*>{&target, &high}));
    EXPECT_EQ(kit.EffectsApplied, 2);
    for (Unit* unit : {&target, &high}) {
        EXPECT_TRUE(kit.Effects->HasEffect(unit, kit.Lifted));
        EXPECT_TRUE(kit.Water->AffectedUnits().Contains(unit));
    }
    for (Unit* unit : {&onEdge, &warded, &ally}) {
        EXPECT_FALSE(kit.Effects->HasEffect(unit, kit.Lifted));
    }
    EXPECT_EQ(attacker.DefaultAttackState->Target(), nullptr);

    // A flow of one second: twenty-one steps on raw values.
    kit.RunSteps(20);
    EXPECT_TRUE(kit.Damages.empty());
    kit.Run();
    ASSERT_EQ(kit.Damages.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const DamageSeen& d = kit.Damages[i];
        EXPECT_EQ(d.Hit.Target, i == 0 ? &target : &high);
        EXPECT_EQ(d.Hit.Source, kit.Caster);
        EXPECT_EQ(d.Hit.DamageAmount, F64(90));
        EXPECT_EQ(d.Hit.UnmodifiedDamage, F64(90));
        EXPECT_EQ(d.Hit.DamageType, std::optional<std::string>("Range"));
        EXPECT_FALSE(d.Hit.IsDefaultAttack);
        EXPECT_FALSE(d.Hit.IsReflect);
        EXPECT_EQ(d.Hit.State, &kit.State());
        // Set down before the damage, released after it.
        EXPECT_FALSE(d.Lifted);
        EXPECT_TRUE(d.AttackOn);
        EXPECT_TRUE(d.StillHeld);
    }
    EXPECT_EQ(kit.Water->AffectedUnits().Count(), 0);
}

TEST(WaterPuddlesFlowTest, AHeldUnitIsCaughtAgainOnlyByAFlowHandledInTheSameStep) {
    PuddleKit kit;
    Unit& both = kit.Enemy(At(0, 4));
    // Two flows whose results come in one step both catch the unit.
    kit.Run([&] {
        // The unit is 1 away from either centre, so distance alone lets both flows have it.
        kit.Water->AddAoe(0, *kit.Caster, kit.State(), At(-1, 4), CharacterGroup::Enemy);
        kit.Water->AddAoe(0, *kit.Caster, kit.State(), At(1, 4), CharacterGroup::Enemy);
    });
    kit.Run();
    ASSERT_EQ(kit.Walks.size(), 2u);
    EXPECT_EQ(kit.Walks[0].Units, std::vector<Unit*>{&both});
    EXPECT_EQ(kit.Walks[1].Units, std::vector<Unit*>{&both});
    // Each flow's effect call carries its own place and area, not the one before it.
    ASSERT_EQ(kit.Vfx.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(kit.Vfx[i].TargetPosition, i == 0 ? At(-1, 4) : At(1, 4));
        EXPECT_EQ(std::any_cast<int32_t>(kit.Vfx[i].VFXMeta.Item("aoeId")), kit.Walks[i].Id);
        EXPECT_EQ(kit.Vfx[i].VFXMeta.Count(), 2);
    }
    // A later flow leaves it alone while it is held.
    kit.Flow(At(0, 4));
    kit.Run();
    ASSERT_EQ(kit.Walks.size(), 3u);
    EXPECT_TRUE(kit.Walks[2].Units.empty());
    // Brings the kit to step 23, which is 2 + 21, when the timers of the first two flows end
    // together.
    kit.RunSteps(19);
    // Both damages land, and the first releases it.
    ASSERT_EQ(kit.Damages.size(), 2u);
    EXPECT_TRUE(kit.Damages[0].StillHeld);
    EXPECT_FALSE(kit.Damages[1].StillHeld);
    EXPECT_EQ(kit.Water->AffectedUnits().Count(), 0);
}

TEST(WaterPuddlesFlowTest, ASearchOrFlowAddedWhileResultsAreHandledIsWalkedEmptyFirst) {
    PuddleKit kit;
    kit.Row.SetNumPuddles(1);
    kit.Enemy(At(0, 3));
    kit.Cast();
    // The second cast's search is walked with nobody in the step the first is handled.
    kit.Cast();
    kit.Run();
    EXPECT_EQ(kit.Stared, (std::vector<std::pair<int, int32_t>>{{2, 1}, {2, 0}, {3, 1}}));

    PuddleKit flows;
    Unit& held = flows.Enemy(At(0, 4));
    // Six away from the held unit, so the two flows of radius 2 share nobody.
    flows.Enemy(At(6, 4));
    flows.Flow(At(6, 4));
    flows.Flow(At(0, 4));  // added in the step the first flow's results are handled
    flows.Run();
    ASSERT_EQ(flows.Walks.size(), 3u);
    EXPECT_EQ(flows.Walks[1].Step, 2);
    EXPECT_TRUE(flows.Walks[1].Units.empty());
    EXPECT_EQ(flows.Walks[2].Step, 3);
    EXPECT_EQ(flows.Walks[2].Units, std::vector<Unit*>{&held});
    // The event carries the puddle's own set, which has filled since the empty walk.
    EXPECT_EQ(flows.Walks[1].Set, flows.Walks[2].Set);
    EXPECT_EQ(flows.Walks[1].Set->Count(), 1);
    flows.RunSteps(25);
    // Its unit is damaged by the empty walk's timer and again by its own, one step apart.
    std::vector<int> steps;
    for (const DamageSeen& d : flows.Damages) {
        if (d.Hit.Target == &held) {
            steps.push_back(d.Step);
        }
    }
    // The empty walk in step 2 started a timer ending in 23, and the filled walk in step 3 one
    // ending in 24. The first damages the unit too, because by then the shared set contains it.
    EXPECT_EQ(steps, (std::vector<int>{23, 24}));
}

TEST(WaterPuddlesFlowTest, WarEndDropsPendingPuddlesButHeldUnitsAreStillSetDown) {
    PuddleKit kit;
    kit.Row.SetPuddlesInterval(0.25f);
    kit.Row.SetNumPuddles(2);
    Unit& held = kit.Enemy(At(0, 4));
    kit.Enemy(At(6, 4));
    kit.Flow(At(0, 4));
    kit.Run();
    kit.Cast();  // finds only the unit nobody holds
    kit.Run();   // two announcements pending
    // Published after step 4, when the targets are chosen but the first announcement is not due
    // until step 5. The held unit's damage timer runs on and ends in step 23.
    kit.Bus->Publish(EventWarManagerWarEnded());
    kit.RunSteps(30);
    EXPECT_TRUE(kit.Announcements.empty());
    ASSERT_EQ(kit.Damages.size(), 1u);
    EXPECT_EQ(kit.Damages[0].Hit.Target, &held);
    EXPECT_EQ(kit.Water->AffectedUnits().Count(), 0);
}

TEST(WaterPuddlesFlowTest, BattleSetupEmptiesTheSystemsAndLeavesEffectsOn) {
    PuddleKit kit;
    Unit& held = kit.Enemy(At(0, 4));
    kit.Flow(At(0, 4));
    kit.Run();
    kit.Bus->Publish(EventBattleSetup(kit.Field));
    // A count of zero means that no flow, timer or held unit is left. With the timer gone nothing
    // takes the effect off, which the next check shows.
    EXPECT_EQ(kit.Water->GetSystemHashCode(), 0);
    EXPECT_TRUE(kit.Effects->HasEffect(&held, kit.Lifted));
    kit.RunSteps(30);
    EXPECT_TRUE(kit.Damages.empty());
}

TEST(WaterPuddlesFlowTest, AnEmptyOrUnknownEffectAndRestrictionReadAsNone) {
    for (const char* id : {"", "no_such_row"}) {
        SCOPED_TRACE(id);
        PuddleKit kit;
        kit.Row.SetTargetEffectId(id);
        kit.Row.SetTargetRestrictionId(id);
        Unit& enemy = kit.Enemy(At(0, 4));
        // Under the kit's usual restriction this stat keeps a unit out of the flow. Here it is
        // caught and damaged, and no effect is applied to it.
        kit.Locator.GetInstance<StatService>()->AddStat(enemy, nullptr, "invulnerable", 1);
        kit.Flow(At(0, 4));
        kit.RunSteps(25);
        ASSERT_EQ(kit.Damages.size(), 1u);
        EXPECT_EQ(kit.Damages[0].Hit.Target, &enemy);
        EXPECT_EQ(kit.EffectsApplied, 0);
    }
}

TEST(WaterPuddlesSystemsTest, HashCodesCountTheLiveState) {
    PuddleKit kit;
    kit.Row.SetPuddlesInterval(0.25f);
    kit.Row.SetNumPuddles(3);
    kit.Enemy(At(0, 4));
    // Half a unit from the other enemy, so a flow under either one catches both and the held count
    // at the end is two.
    kit.Enemy(F64Vec3(F64::Half, F64::Zero, F64(4)));
    auto manager = std::make_shared<SystemsManager>();
    // The manager only gathers the counts here. The kit steps the systems itself, which is why
    // CurrentStep stays 0 in the expected texts, and a system whose count is zero is left out of
    // them.
    kit.Locator.Register<SystemsManager::GetSystemsDelegate>(
        std::make_shared<SystemsManager::GetSystemsDelegate>([&kit] {
            return std::vector<std::shared_ptr<IBaseSystem>>{kit.Targeter, kit.Water};
        }));
    kit.Locator.Register<SystemsManager>(manager);
    kit.Locator.GetInstance<SystemsManager>();
    kit.Cast();
    // One queued search and its info.
    EXPECT_EQ(manager->CollectAdditionalInfo(),
              "{\n  \"CurrentStep\": 0,\n  \"WaterPuddlesTargeterSystem\": 2\n}");
    kit.Run();
    // Three announcement timers.
    EXPECT_EQ(manager->CollectAdditionalInfo(),
              "{\n  \"CurrentStep\": 0,\n  \"WaterPuddlesTargeterSystem\": 3\n}");
    // This ends in step 15, twelve after the first announcement, so one flow has been walked while
    // the delays begun in steps 8 and 13 still run.
    kit.RunSteps(13);  // announced in steps 3, 8 and 13; the first flow starts in 14
    ASSERT_EQ(kit.Walks.size(), 1u);
    // Targeter: two flow delays pending; flows: a damage timer and two held units.
    EXPECT_EQ(
        manager->CollectAdditionalInfo(),
        "{\n  \"CurrentStep\": 0,\n  \"WaterPuddlesTargeterSystem\": 2,\n  \"WaterPuddlesSystem\": 3\n}");
}

}  // namespace
}  // namespace Battle
