// The vortex, the whirlwind, the sleep areas and the fear over hand-placed units: the order in
// which a vortex holds and lets go (also when its caster is reset mid-hold), the whirlwind's
// ticks round a walking caster, the sleep centres, sleepers, wakers and casts, and where a
// frightened unit runs.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/StatusServices.h"
#include "battle/kit/UnitKit.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/VortexStateMachine.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilityVortexConfig.h"
#include "config/battle/AbilityWhirlwindConfig.h"

namespace Battle {
namespace {

using BusEvents::Abilities::EventAbilitySleepStop;
using BusEvents::Abilities::Effects::EventEffectApplied;
using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;

// Fixed timings in place of real animation data: every animation lasts one second, and its swing
// takes half of it, or none of it for Idle. Tests that count steps rely on these values.
class Animations final : public IAnimationService {
public:
    std::optional<F64> GetSwingProportion(Unit& /*unit*/, CharacterAnimationType type) override {
        return type == CharacterAnimationType::Idle ? F64::Zero : F64::Half;
    }
    F64 GetSwingDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override { return F64::Zero; }
    F64 GetAnimationDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override { return F64::One; }
    void ForceSetAnimationFlag(Unit& /*unit*/, bool /*flag*/) override {}
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType type, F64 duration) override {
        // Only the Idle call with a duration of -1 is journalled; other animation calls leave no
        // trace, so they cannot disturb the exact journal comparisons. Journal has to be set
        // before this branch runs, which the AbilityKit constructor does.
        if (type == CharacterAnimationType::Idle && duration == F64::Neg1) {
            Journal->push_back("Idle -1");
        }
    }
    void ResetAnimation(Unit& /*unit*/, CharacterAnimationType /*type*/, bool /*isSetPrevAnimation*/) override {}
    void UpdateIdle(Unit& /*unit*/) override {}
    void UpdateTeleport(Unit& /*unit*/) override {}
    std::optional<F64> GetSwingProportion(const std::string& /*key*/, CharacterAnimationType /*type*/) override {
        return F64::Half;
    }
    std::vector<std::string>* Journal = nullptr;
};

// Ordinary movement does nothing, so a unit stays where the test put it unless the test writes
// Position or something calls Teleport. Positions in the checks can therefore be worked out by
// hand.
class StillMover final : public IMoveService {
public:
    void Move(Unit& /*unit*/, bool /*animation*/) override {}
    void MoveTo(Unit& /*unit*/, F64Vec3 /*position*/, F64 /*radius*/, bool /*animation*/) override {}
    F64Vec3 InverseTransformPoint(Unit& /*unit*/, F64Vec3 point) override { return point; }
    void LookAt(Unit& /*unit*/, F64Vec3 /*point*/) override {}
    void Stop(Unit& /*unit*/) override {}
    void Teleport(Unit& unit, F64Vec3 position) override { unit.Position = position; }
    void SetChargeMode(Unit& /*unit*/, bool /*on*/) override {}
    bool CanMove(Unit& /*unit*/) override { return true; }
};

// Records each area hit instead of resolving it, so no unit is damaged through this service. Tests
// read amount, place and angle from Hits, in the order the strikes came.
class Areas final : public UnitAreaOfEffectSystem {
public:
    struct Hit {
        F64 Amount;
        F64 Radius;
        F64Vec3 Position;
        CharacterGroup TargetGroup;
        int32_t Angle;
        const Model::Configs::EffectConfig* SourceEffect;
    };
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& /*source*/, CharacterGroup targetGroup,
                F64 /*stunTime*/, std::optional<std::string> /*attackType*/, bool /*isDefaultAttack*/,
                AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/, int32_t aoeAngle,
                std::optional<std::string_view> /*hitEffectTemplate*/, bool /*isSendHitEvent*/,
                const Model::Configs::EffectConfig* sourceEffect, const Model::Configs::EffectConfig* /*targetEffect*/,
                bool /*isCheckUnitsRadius*/, bool /*isHeal*/, bool /*targetIsBoss*/) override {
        Hits.push_back({effectAmount, radius, position, targetGroup, aoeAngle, sourceEffect});
    }
    std::vector<Hit> Hits;
};

// Flag bounds x and z in [-50, 50].
class FieldBounds final : public LocationWrap {
public:
    FieldBounds() {
        auto data = std::make_shared<LocationSharedData>();
        // A width and height of 100 centred on the origin give the limit of 50 that the fear tests
        // expect on each axis.
        data->Bounds.Width = F64(100);
        data->Bounds.Height = F64(100);
        SetCurrentSharedData("field", data);
    }
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// One complete small battle per instance: its own locator, units, journal and random generator.
// Tests that loop over cases build a new kit for each, so no timer, stat or effect passes from one
// case to the next.
struct AbilityKit : TestKit::UnitKit {
    AbilityKit() {
        TestKit::RegisterStatusServices(Locator, War, Random, Health);
        Locator.Register<StunService>(Stuns);
        Locator.Register<IAnimationService>(Anim);
        Locator.Register<IMoveService>(std::make_shared<StillMover>());
        Locator.Register<UnitAreaOfEffectSystem>(AoeHits);
        Locator.Register<LocationWrap>(std::make_shared<FieldBounds>());
        Locator.Register<VortexStateMachine>();
        Locator.Register<VortexService>();
        Locator.Register<WhirlwindAttackStateMachine>();
        Locator.Register<WhirlwindAttackService>();
        Locator.Register<SleepSystem>();
        Locator.Register<SleepStateMachine>();
        Locator.Register<FearSystem>();
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Effects = Locator.GetInstance<EffectService>();
        // The animation and stun doubles write to the same Journal as OnStat and the vortex
        // callback. That single list is what lets a test check order across services, not just
        // that each call happened.
        Anim->Journal = &Journal;
        // The recorded damage is also passed on to the target, so whatever Unit::Damage sets off
        // still happens.
        Health->OnDamage = [](const Damage& damage) { damage.Target->Damage(damage); };
        Stuns->Journal = &Journal;
        Bus->Subscribe<EventStatChanged>(this, &AbilityKit::OnStat);
        Bus->Subscribe<EventAbilitySleepStop>(this, &AbilityKit::OnSleepStop);
    }
    ~AbilityKit() {
        // The bus was given this object's address, so the handlers are removed before the kit goes
        // away.
        Bus->Unsubscribe<EventStatChanged>(this, &AbilityKit::OnStat);
        Bus->Unsubscribe<EventAbilitySleepStop>(this, &AbilityKit::OnSleepStop);
        // Run ends by scheduling jobs, so one may still be pending when a test ends. Both systems
        // finish their jobs before either is disposed, since a job must not outlive the data it
        // works on.
        for (auto* system : {static_cast<IJobBaseSystem*>(Locator.GetInstance<SleepSystem>().get()),
                             static_cast<IJobBaseSystem*>(Locator.GetInstance<FearSystem>().get())}) {
            system->FinishJob();
        }
        Locator.GetInstance<SleepSystem>()->Dispose();
        Locator.GetInstance<FearSystem>()->Dispose();
    }

    Unit& Fighter(CharacterGroup group, F64Vec3 position, TestKit::Kind kind = TestKit::Kind::Troop) {
        Unit& unit = Add(group, position, 0, kind);
        unit.StatAlias = Configs->StatAlias();
        unit.SetIsActive(true);
        // Health and its maximum are set together, so the unit starts full. 1000 is far above the
        // 60 damage the vortex deals, which keeps targets alive through the tests.
        unit.Health = unit.MaxHealth = F64(1000);
        return unit;
    }

    // Builds the state from the row and files it in the unit's special attacks under the row's
    // key. The local pointer ends with this call, so the returned reference relies on the unit's
    // table keeping the state.
    template <class TState, class TRow>
    TState& Give(Unit& unit, const TRow& row) {
        auto state = std::make_shared<TState>(unit, row, Locator);
        unit.SpecialAttackStateMachines.Add(row.Key(), state);
        return *state;
    }

    // One step: timers, then the unit action, then the area systems; jobs scheduled last.
    void Run(const std::function<void()>& action = {}) {
        auto sleep = Locator.GetInstance<SleepSystem>();
        auto fear = Locator.GetInstance<FearSystem>();
        // Jobs scheduled by the previous Run are completed before anything else, so the timers and
        // the action below do not change units while a job is still working on them.
        sleep->FinishJob();
        fear->FinishJob();
        Step();
        fear->UpdateSystem();
        if (action) {
            // The place of the action matters. A sleep area added here is seen by the sleep update
            // just below, in the same step. A fear added here has missed this step's fear update
            // and has to wait for the next Run.
            action();
        }
        sleep->UpdateSystem();
        sleep->ScheduleJob();
        fear->ScheduleJob();
    }

    void OnStat(EventStatChanged& e) {
        // The entry has the form "stat stun 1" and does not name the unit, so a journal check
        // covers stat changes of every unit in the kit.
        Journal.push_back("stat " + e.StatId + " " + std::to_string(e.Value));
    }
    void OnSleepStop(EventAbilitySleepStop& e) { Woken.push_back(e.Unit); }

    // Checks compare effects by pointer, so both sides must come from the same kit's table; an
    // effect taken from another kit is a different object.
    const Model::Configs::EffectConfig* Effect(const std::string& key) { return Configs->EffectTable()->Item(key); }

    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<TestKit::RecordingHealthService> Health = std::make_shared<TestKit::RecordingHealthService>();
    std::shared_ptr<TestKit::RecordingStunService> Stuns = std::make_shared<TestKit::RecordingStunService>();
    std::shared_ptr<Animations> Anim = std::make_shared<Animations>();
    std::shared_ptr<Areas> AoeHits = std::make_shared<Areas>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<EffectService> Effects;
    std::vector<std::string> Journal;
    std::vector<Unit*> Woken;
};

// --- vortex ---

struct VortexFixture : ::testing::Test {
    VortexFixture() {
        // At takes x and z, so the target stands 3 units from the caster along z.
        Caster = &Kit.Fighter(CharacterGroup::Enemy, At(0, 0));
        Target = &Kit.Fighter(CharacterGroup::Player, At(0, 3));
        State = &Kit.Give<VortexMachineState>(*Caster, *Kit.Configs->AbilityVortexTable()->Item("galeWitch_vortex"));
        State->SetTarget(Target);
        // Writing to the shared journal here shows where the state change falls between the
        // animation, stun and stat entries. The unit is checked on both the start and the end of
        // the hold.
        changed_ = State->VortexStateChanged.Subscribe([this](bool on, Unit* unit) {
            Kit.Journal.push_back(std::string("changed ") + (on ? "true" : "false"));
            EXPECT_EQ(unit, Target);
        });
        Service = Kit.Locator.GetInstance<VortexService>();
    }
    // Performs each step until the swing has hit.
    UnitActionResult Swing() {
        UnitActionResult last = UnitActionResult::Skipped;
        // Perform comes before Run in each round, so the service asks for the action first and the
        // timers advance afterwards. The limit of 10 rounds stops a swing that never hits from
        // hanging the test; callers then fail on their own checks.
        for (int i = 0; i < 10 && State->AttackCount == 0; ++i) {
            last = Service->Perform(*Caster, *State);
            Kit.Run();
        }
        return last;
    }
    // The argument counts calls of Run, so 45 means 45 steps.
    void RunSeconds(int steps) {
        for (int i = 0; i < steps; ++i) {
            Kit.Run();
        }
    }
    bool Held() const {
        // A hold is two separate restrictions, on attacking and on moving, and both must be
        // present. A false result therefore says that at least one of them is gone.
        return !Target->DefaultAttackState->ShouldAttack && Target->MoveModifiers.ContainsKey("vortex");
    }

    AbilityKit Kit;
    Unit* Caster = nullptr;
    Unit* Target = nullptr;
    VortexMachineState* State = nullptr;
    std::shared_ptr<VortexService> Service;

private:
    // Declared last, so it is destroyed first, while Kit and the state it listens to still exist.
    Subscription changed_;
};

TEST_F(VortexFixture, HoldsThenLetsGoStunsAndDamagesInOrder) {
    EXPECT_EQ(State->AnimationType(), CharacterAnimationType::Idle);
    EXPECT_EQ(State->CooldownDuration(), F64::Zero);
    Swing();
    ASSERT_TRUE(State->IsInProgress);
    EXPECT_TRUE(Held());
    EXPECT_TRUE(Kit.Effects->HasEffect(Target, Kit.Effect("vortexed")));
    EXPECT_TRUE(Caster->IsAiDisabled());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the id free.
    EXPECT_EQ(State->TimerId.rfind("vortex_", 0), 0u);
    // Performing again during the hold reports Done and must not start a second one. The journal
    // is compared after this call, so a repeated "changed true" or a second stat entry would show
    // up.
    EXPECT_EQ(Service->Perform(*Caster, *State), UnitActionResult::Done);
    // The idle animation is set first, then the hold is announced, and only then does the stun
    // stat go up.
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"Idle -1", "changed true", "stat stun 1"}));

    Kit.Journal.clear();
    RunSeconds(45);
    EXPECT_FALSE(State->IsInProgress);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Kit.Effects->HasEffect(Target, Kit.Effect("vortexed")));
    ASSERT_EQ(Kit.Stuns->Stuns.size(), 1u);
    EXPECT_EQ(Kit.Stuns->Stuns[0].Target, Target);
    EXPECT_EQ(Kit.Stuns->Stuns[0].TargetEffect, Kit.Effect("stunned"));
    ASSERT_EQ(Kit.Health->Damages.size(), 1u);
    EXPECT_EQ(Kit.Health->Damages[0].DamageAmount, F64(60));
    // The hold is announced as over before the stun is asked for, and the stat falls to 0 last.
    // The stun request is thus made while the hold's own stun stat still stands at 1.
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"changed false", "Stun", "stat stun 0"}));
    EXPECT_FALSE(Caster->IsAiDisabled());
}

TEST_F(VortexFixture, TargetFrozenAtTheEndIsDamagedButNotStunned) {
    Swing();
    // One more point of the stun stat, on top of the 1 that the hold brings, makes 2. The hold's
    // own point does not prevent the closing stun, but a freeze from elsewhere does; the damage is
    // dealt either way.
    Kit.Locator.GetInstance<StatService>()->AddStat(*Target, nullptr, "stun", 1);
    RunSeconds(45);
    EXPECT_TRUE(Kit.Stuns->Stuns.empty());
    EXPECT_EQ(Kit.Health->Damages.size(), 1u);
}

TEST_F(VortexFixture, HitDoesNothingOnAHeldOrRestrictedTargetYetTheSwingRuns) {
    // The loop variable is a std::string, so the comparisons with literals below compare text and
    // not addresses.
    for (const std::string setup : {"held", "invulnerable"}) {
        AbilityKit kit;
        Unit& caster = kit.Fighter(CharacterGroup::Enemy, At(0, 0));
        Unit& target = kit.Fighter(CharacterGroup::Player, At(0, 3));
        Unit& other = kit.Fighter(CharacterGroup::Enemy, At(3, 0));
        if (setup == "held") {
            // The effect comes from another unit and not from a running vortex, so the target
            // counts as held although no state machine is holding it.
            kit.Effects->ApplyEffect(&target, &other, kit.Effect("vortexed"));
        } else {
            kit.Locator.GetInstance<StatService>()->AddStat(target, nullptr, "invulnerable", 1);
        }
        auto& state = kit.Give<VortexMachineState>(caster, *kit.Configs->AbilityVortexTable()->Item("galeWitch_vortex"));
        state.SetTarget(&target);
        auto service = kit.Locator.GetInstance<VortexService>();
        for (int i = 0; i < 10 && state.AttackCount == 0; ++i) {
            service->Perform(caster, state);
            kit.Run();
        }
        SCOPED_TRACE(setup);
        // The swing is spent even though the hit found nothing to do: the attack is counted and
        // the state is still attacking, but no hold begins.
        EXPECT_EQ(state.AttackCount, 1);
        EXPECT_TRUE(state.IsAttacking());
        EXPECT_FALSE(state.IsInProgress);
        // This also holds in the "held" case: the effect alone does not block attacking, only a
        // hold begun by the state does.
        EXPECT_TRUE(target.DefaultAttackState->ShouldAttack);
        EXPECT_FALSE(caster.IsAiDisabled());
    }
}

TEST_F(VortexFixture, ResetMidHoldFreesTargetAndCasterWithoutStunOrDamage) {
    for (const std::string how : {"caster dies", "caster disarmed"}) {
        AbilityKit kit;
        Unit& caster = kit.Fighter(CharacterGroup::Enemy, At(0, 0));
        Unit& target = kit.Fighter(CharacterGroup::Player, At(0, 3));
        auto& state = kit.Give<VortexMachineState>(caster, *kit.Configs->AbilityVortexTable()->Item("galeWitch_vortex"));
        state.SetTarget(&target);
        std::vector<bool> events;
        auto sub = state.VortexStateChanged.Subscribe([&events](bool on, Unit*) { events.push_back(on); });
        auto service = kit.Locator.GetInstance<VortexService>();
        // This loop waits for the hold itself, not for the attack count, because the reset below
        // has to land in the middle of it.
        for (int i = 0; i < 10 && !state.IsInProgress; ++i) {
            service->Perform(caster, state);
            kit.Run();
        }
        ASSERT_TRUE(state.IsInProgress);
        if (how == "caster dies") {
            // Nobody is killed here; the attack states are reset directly. The other case gets
            // there by disabling the caster's attack, and both must end in the same clean-up.
            caster.ResetAttackStates();
        } else {
            AttackStateService::DisableAttack(caster);
        }
        // An undisturbed hold is over within 45 steps, so 60 steps would let a timer left over
        // from the hold fire and show itself as a stun, damage or a second "false" event.
        for (int i = 0; i < 60; ++i) {
            kit.Run();
        }
        SCOPED_TRACE(how);
        EXPECT_FALSE(state.IsInProgress);
        // Exactly one start and one end: the reset itself has to announce the end, and nothing may
        // announce it again later.
        EXPECT_EQ(events, (std::vector<bool>{true, false}));
        EXPECT_TRUE(target.DefaultAttackState->ShouldAttack);
        EXPECT_FALSE(target.MoveModifiers.ContainsKey("vortex"));
        EXPECT_FALSE(kit.Effects->HasEffect(&target, kit.Effect("vortexed")));
        EXPECT_FALSE(caster.IsAiDisabled());
        EXPECT_TRUE(kit.Stuns->Stuns.empty());
        EXPECT_TRUE(kit.Health->Damages.empty());
    }
}

// --- whirlwind ---

TEST(WhirlwindTest, StrikesAtOnceThenEveryTickRoundTheWalkingCaster) {
    AbilityKit kit;
    Unit& caster = kit.Fighter(CharacterGroup::Player, At(0, 0));
    Unit& far = kit.Fighter(CharacterGroup::Enemy, At(0, 40));
    const auto& row = *kit.Configs->AbilityWhirlwindTable()->Item("gustDervish_whirlwind");
    auto& state = kit.Give<WhirlwindAttackMachineState>(caster, row);
    // With no limit on range, the attack can start although the only enemy is 40 units away.
    EXPECT_EQ(state.AttackRange(), F64::MaxValue);
    EXPECT_EQ(state.MinAttackDistance(), caster.Stats->MinAttackDistanceF64());
    EXPECT_EQ(state.CooldownDuration(), row.CooldownF64());
    state.SetTarget(&far);
    auto service = kit.Locator.GetInstance<WhirlwindAttackService>();
    std::vector<UnitActionResult> results;
    for (int i = 0; i < 80; ++i) {
        results.push_back(service->Perform(caster, state));
        // Each step moves the caster 1/20 along z, 4 units over the 80 steps, so it never comes
        // near the enemy at 40. It moves before Run, so a strike in that step sees the new place.
        caster.Position = caster.Position + At(0, 1) / 20;
        kit.Run();
    }
    // The first answer already allows movement, so the caster may walk during the swing as well.
    EXPECT_EQ(results.front(), UnitActionResult::DoneAndMove);
    // Duration 3 with half of it the swing: strikes at 0, 0.5 and 1.0 s after the swing.
    ASSERT_EQ(kit.AoeHits->Hits.size(), 3u);
    // A swing of 1.5 s out of 3 leaves 1.5 s for strikes every 0.5 s. A fourth strike would fall
    // at 1.5, right on the end, and the count of three excludes it.
    for (size_t i = 0; i < kit.AoeHits->Hits.size(); ++i) {
        const auto& hit = kit.AoeHits->Hits[i];
        EXPECT_EQ(hit.Amount, F64(25));
        EXPECT_EQ(hit.Angle, 360);
        EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
        EXPECT_EQ(hit.SourceEffect, kit.Effect("whirled"));
        if (i > 0) {
            // A growing z shows that each strike takes the caster's position at that moment and
            // not the one where the attack began.
            EXPECT_GT(hit.Position.Z(), kit.AoeHits->Hits[i - 1].Position.Z());
        }
    }
}

// --- sleep ---

struct SleepFixture : ::testing::Test {
    SleepFixture() {
        Caster = &Kit.Fighter(CharacterGroup::Enemy, At(0, 10));
        // Row is a copy, so a test can change the number of areas without touching the table. The
        // state is built from this copy, and changes made later still count: SetAoeNumber(1) after
        // construction gives one centre instead of two.
        Row = *Kit.Configs->AbilitySleepTable()->Item("dreamWeaver_sleep");
        Row.SetConfigManager(Kit.Configs.get());
        State = &Kit.Give<SleepMachineState>(*Caster, Row);
        System = Kit.Locator.GetInstance<SleepSystem>();
    }
    void Cast() {
        // The centres are already chosen when Cast returns, but sleepers show only after one more
        // Run, so tests step once more before asking Asleep.
        Kit.Run([this] { System->AddAoe(*State); });
    }
    bool Asleep(Unit& unit) { return Kit.Effects->HasEffect(&unit, Kit.Effect("asleep")); }

    AbilityKit Kit;
    Model::Configs::AbilitySleepConfig Row;
    Unit* Caster = nullptr;
    SleepMachineState* State = nullptr;
    std::shared_ptr<SleepSystem> System;
};

TEST_F(SleepFixture, CentresTakeOneDrawEachModuloTheCandidates) {
    Unit& a = Kit.Fighter(CharacterGroup::Player, At(-5, 0));
    Unit& b = Kit.Fighter(CharacterGroup::Player, At(5, 0));
    Kit.Fighter(CharacterGroup::Enemy, At(0, 5));
    // Seeding comes after the units are added, so draws made while setting up, if there were any,
    // cannot put the generator and its twin out of step.
    Kit.Random->SetSeed(3);
    BattleRandom twin;
    twin.SetSeed(3);
    const int32_t first = twin.Next();
    std::vector<Unit*> pool{&a, &b};
    // The pool is in the order the units were added, with the caster's own side left out. If the
    // first draw were 7, 7 % 2 = 1 would pick b; one candidate then remains, so the second draw
    // picks a whatever its value.
    Unit* firstPick = pool[static_cast<size_t>(first) % 2];
    Cast();
    ASSERT_EQ(State->SleepAreaCenters.size(), 2u);
    EXPECT_EQ(State->SleepAreaCenters[0], firstPick->Position);
    EXPECT_NE(State->SleepAreaCenters[1], firstPick->Position);
    // Exactly two draws: the generators are still in step.
    twin.Next();
    // Both generators now give their third number. One draw more or less in the system would make
    // them differ here.
    EXPECT_EQ(Kit.Random->Next(), twin.Next());
}

TEST_F(SleepFixture, SleepersWakeOnDamageStayImmuneAndAllWakeAtTheEnd) {
    Unit& a = Kit.Fighter(CharacterGroup::Player, At(0, 0));
    Unit& b = Kit.Fighter(CharacterGroup::Player, At(1, 0));
    Unit& hero = Kit.Fighter(CharacterGroup::Player, At(-1, 0), TestKit::Kind::Hero);
    // One area is enough because the three units stand at most 2 apart, whichever of them it is
    // centred on. The hero stays awake because of its kind, not its distance.
    Row.SetAoeNumber(1);
    Cast();
    Kit.Run();
    EXPECT_TRUE(Asleep(a));
    EXPECT_TRUE(Asleep(b));
    EXPECT_FALSE(Asleep(hero));
    EXPECT_FALSE(a.DefaultAttackState->ShouldAttack);

    // A single point of damage is enough to wake a sleeper, and it wakes only the one that was
    // hit: b sleeps on and Woken holds a alone.
    a.Damage(Damage(&hero, &a, F64::One, std::string("Melee"), false, nullptr, F64::One, false));
    EXPECT_FALSE(Asleep(a));
    EXPECT_TRUE(a.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(Kit.Woken, (std::vector<Unit*>{&a}));
    for (int i = 0; i < 20; ++i) {
        Kit.Run();
    }
    EXPECT_FALSE(Asleep(a));  // immune for the rest of the cast
    EXPECT_TRUE(Asleep(b));

    // The stun is the cancel restriction.
    Kit.Effects->ApplyEffect(&b, &hero, Kit.Effect("stunned"));
    EXPECT_FALSE(Asleep(b));
    // The stun is taken off again, so that b is free of it for the remaining steps.
    Kit.Effects->RemoveEffect(&b, &hero, Kit.Effect("stunned"));
    for (int i = 0; i < 80; ++i) {
        Kit.Run();
    }
    // A hash of 0 stands for no cast still running. Absorbed must be empty as well, so that
    // nothing from this cast carries over into the next.
    EXPECT_EQ(System->GetSystemHashCode(), 0);
    EXPECT_EQ(State->Absorbed.Count(), 0);
}

TEST_F(SleepFixture, WithoutEnemiesNoAreaYetTheCastRunsItsTime) {
    Cast();
    EXPECT_TRUE(State->SleepAreaCenters.empty());
    // The cast is tracked although it has no centre, so its end depends on time alone and not on
    // having sleepers.
    EXPECT_GT(System->GetSystemHashCode(), 0);
    for (int i = 0; i < 85; ++i) {
        Kit.Run();
    }
    EXPECT_EQ(System->GetSystemHashCode(), 0);
}

TEST_F(SleepFixture, SecondCastClearsTheRunningOneAndChoosesNewCentres) {
    Unit& a = Kit.Fighter(CharacterGroup::Player, At(0, 0));
    Row.SetAoeNumber(1);
    Cast();
    Kit.Run();
    ASSERT_TRUE(Asleep(a));
    // Moving the unit between the casts makes the old centre and the new one differ, so a centre
    // left from the first cast would be noticed.
    a.Position = At(20, 0);
    Cast();
    // The wake-up happens within the second Cast itself: the old cast is cleared first, and the
    // unit falls asleep again only in the next step.
    EXPECT_EQ(Kit.Woken, (std::vector<Unit*>{&a}));
    ASSERT_EQ(State->SleepAreaCenters.size(), 1u);
    EXPECT_EQ(State->SleepAreaCenters[0], At(20, 0));
    Kit.Run();
    EXPECT_TRUE(Asleep(a));
    // The first cast's wake timer died with it: the second runs its full time.
    for (int i = 0; i < 70; ++i) {
        Kit.Run();
    }
    // This is 71 steps after the second cast's own step, and the unit still sleeps. Another 15
    // make 86, by which time the cast has run out.
    EXPECT_TRUE(Asleep(a));
    for (int i = 0; i < 15; ++i) {
        Kit.Run();
    }
    EXPECT_FALSE(Asleep(a));
}

// --- fear ---

struct FearFixture : ::testing::Test {
    FearFixture() {
        Source = &Kit.Fighter(CharacterGroup::Enemy, At(0, 0));
        Row = Kit.Configs->AbilityFearTable()->Item("dreadWing_fear");
        System = Kit.Locator.GetInstance<FearSystem>();
    }
    void Fear() {
        // Fear needs two steps. The action comes after this step's fear update, so the entry is
        // only picked up by the job scheduled at the end, and the second Run applies its result.
        Kit.Run([this] { System->AddFear(*Source, *Row); });
        Kit.Run();
    }
    AbilityKit Kit;
    Unit* Source = nullptr;
    const Model::Configs::AbilityFearConfig* Row = nullptr;
    std::shared_ptr<FearSystem> System;
};

TEST_F(FearFixture, FrightenedUnitsRunSeventyAwayClampedAndComeBack) {
    Unit& near = Kit.Fighter(CharacterGroup::Player, At(1, 0));
    Unit& hero = Kit.Fighter(CharacterGroup::Player, At(0, 2), TestKit::Kind::Hero);
    Unit& far = Kit.Fighter(CharacterGroup::Player, At(0, 30));
    Fear();
    EXPECT_TRUE(Kit.Effects->HasEffect(&near, Kit.Effect("feared")));
    EXPECT_TRUE(Kit.Effects->HasEffect(&hero, Kit.Effect("feared")));
    EXPECT_FALSE(Kit.Effects->HasEffect(&far, Kit.Effect("feared")));
    ASSERT_NE(System->AppliedFear(near), nullptr);
    // A run of 70 from x = 1 would end at 71 and is cut to 50; the hero's 2 + 70 = 72 along z is
    // cut likewise. The cut also removes any rounding in the direction, so exact comparison works
    // here.
    EXPECT_EQ(near.OverriddenMoveTarget(), std::optional<F64Vec3>(At(50, 0)));
    EXPECT_EQ(hero.OverriddenMoveTarget(), std::optional<F64Vec3>(At(0, 50)));
    EXPECT_FALSE(near.DefaultAttackState->ShouldAttack);
    for (int i = 0; i < 60; ++i) {
        Kit.Run();
    }
    EXPECT_FALSE(Kit.Effects->HasEffect(&near, Kit.Effect("feared")));
    // When the fear ends, the override is removed altogether and not just pointed elsewhere, so
    // the unit goes back to its own choice of target.
    EXPECT_EQ(near.OverriddenMoveTarget(), std::nullopt);
    EXPECT_TRUE(near.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(System->AppliedFear(near), nullptr);
}

TEST_F(FearFixture, RunDirectionFromTheStatEvent) {
    struct Case {
        std::string name;
        F64Vec3 position;
        bool withEntry;
        F64Vec3 runsTo;
    };
    // On the source there is no direction to run in, so the target is the unit's own place.
    // Without an entry the unit heads for the origin and past it: from z = 20 a run of 70 ends at
    // 20 - 70 = -50, just at the bound.
    for (const Case& c : {Case{"away from the source, clamped", At(3, 0), true, At(50, 0)},
                          Case{"on the source", At(0, 0), true, At(0, 0)},
                          Case{"no entry: towards the origin", At(0, 20), false, At(0, -50)}}) {
        AbilityKit kit;
        Unit& source = kit.Fighter(CharacterGroup::Enemy, At(0, 0));
        Unit& unit = kit.Fighter(CharacterGroup::Player, c.position);
        auto system = kit.Locator.GetInstance<FearSystem>();
        if (c.withEntry) {
            kit.Run([&] { system->AddFear(source, *kit.Configs->AbilityFearTable()->Item("dreadWing_fear")); });
            kit.Run();
        } else {
            // Raising the stat directly leaves no fear entry to take a source from. No Run
            // follows, so the move target has to be set while AddStat is still running.
            kit.Locator.GetInstance<StatService>()->AddStat(unit, nullptr, "fear", 1);
        }
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(unit.OverriddenMoveTarget().has_value());
        // The normalisation is exact only to a few raw units.
        EXPECT_NEAR(unit.OverriddenMoveTarget()->X().Float(), c.runsTo.X().Float(), 1e-3);
        EXPECT_EQ(unit.OverriddenMoveTarget()->Y(), F64::Zero);
        EXPECT_NEAR(unit.OverriddenMoveTarget()->Z().Float(), c.runsTo.Z().Float(), 1e-3);
    }
}

TEST_F(FearFixture, DeadSourceOrRestrictedUnitIsNotFrightened) {
    Unit& unit = Kit.Fighter(CharacterGroup::Player, At(1, 0));
    Unit& immune = Kit.Fighter(CharacterGroup::Player, At(-1, 0));
    // The immune unit is as near to the source as the other one, so only the stat can explain the
    // different outcome.
    Kit.Locator.GetInstance<StatService>()->AddStat(immune, nullptr, "controlImmune", 1);
    Kit.Run([this] { System->AddFear(*Source, *Row); });
    Kit.Run();
    EXPECT_TRUE(Kit.Effects->HasEffect(&unit, Kit.Effect("feared")));
    EXPECT_FALSE(Kit.Effects->HasEffect(&immune, Kit.Effect("feared")));

    AbilityKit kit;
    Unit& source = kit.Fighter(CharacterGroup::Enemy, At(0, 0));
    Unit& victim = kit.Fighter(CharacterGroup::Player, At(1, 0));
    auto system = kit.Locator.GetInstance<FearSystem>();
    kit.Run([&] { system->AddFear(source, *kit.Configs->AbilityFearTable()->Item("dreadWing_fear")); });
    // The source dies between the step that added the fear and the step that would apply it. Being
    // alive when the fear was added is not enough; the source must still be alive when it takes
    // hold.
    kit.Kill(source);
    kit.Run();
    EXPECT_FALSE(kit.Effects->HasEffect(&victim, kit.Effect("feared")));
}

}  // namespace
}  // namespace Battle
