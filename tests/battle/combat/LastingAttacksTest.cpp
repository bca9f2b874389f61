// The melee-poison, range-flame and darkness attacks, and the projectiles that hand their
// landing to the ability that shot them (recorded by doubles where those systems are not
// written yet).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/MeleePoisonAttackService.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeFlameAttackService.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/kit/FakeUnit.h"
#include "battle/kit/MotionKit.h"
#include "battle/systems/PoisonDebuffPuddlesSystem.h"
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/systems/UnitRootsSystem.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityMeleePoisonConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/AbilityRootsConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Model::Configs::EffectConfig;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;
namespace Shots = ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack;
namespace Darkness = ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness;

// Records each instant area instead of queueing it.
class RecordingAreas final : public UnitAreaOfEffectSystem {
public:
    // Source and the effect pointers are addresses only, so a test compares identity, such as a
    // row's effect against Effect("stunned"). Time is the battle clock at the moment of the call
    // and lets the flame test measure the gap between two burns.
    struct Call {
        F64 Amount;
        F64 Radius;
        F64Vec3 Centre;
        Unit* Source;
        CharacterGroup Group;
        std::optional<std::string> Type;
        bool IsDefaultAttack;
        int32_t Angle;
        const EffectConfig* SourceEffect;
        const EffectConfig* TargetEffect;
        F64 Time;
    };
    // Shares the kit's own clock object, so the Time written into a call moves with Kit.Step.
    explicit RecordingAreas(std::shared_ptr<BattleTimeManager> time) : time_(std::move(time)) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& source, CharacterGroup targetGroup,
                F64 /*stunTime*/, std::optional<std::string> attackType, bool isDefaultAttack,
                AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/, int32_t aoeAngle,
                std::optional<std::string_view> /*hitEffectTemplate*/, bool /*isSendHitEvent*/,
                const EffectConfig* sourceEffect, const EffectConfig* targetEffect, bool /*isCheckUnitsRadius*/,
                bool /*isHeal*/, bool /*targetIsBoss*/) override {
        // Aggregate initialization fills Call by position, so this list must keep the order of the
        // struct's fields. Arguments whose names are commented out above are dropped; a test that
        // needs one must add a field in both places. attackType came in by value, so moving from
        // it touches nothing of the caller's.
        Calls.push_back({effectAmount, radius, position, &source, targetGroup, std::move(attackType), isDefaultAttack,
                         aoeAngle, sourceEffect, targetEffect, time_->time});
    }
    // Nothing clears this list during a test, so tests that look at later calls first remember its
    // size and count from there.
    std::vector<Call> Calls;

private:
    std::shared_ptr<BattleTimeManager> time_;
};

class RecordingPuddles final : public UnitPuddlesPoisonSystem {
public:
    // Records only: needs none of the real system's wiring.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoePuddle(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup, int32_t countLeft,
                      F64 intervalTime, F64 damage, std::optional<std::string> attackType,
                      PoisonPuddlesMachineState& state) override {
        // The state is kept by address, which lets the puddle test prove that the projectile
        // handed over the same state object that was stored on the shooter.
        Calls.push_back({&source, radius, position, targetGroup, countLeft, intervalTime, damage, attackType, &state});
    }
    struct Call {
        Unit* Source;
        F64 Radius;
        F64Vec3 Position;
        CharacterGroup Group;
        int32_t Count;
        F64 Interval;
        F64 Damage;
        std::optional<std::string> Type;
        PoisonPuddlesMachineState* State;
    };
    std::vector<Call> Calls;
};

class RecordingDebuffPuddles final : public PoisonDebuffPuddlesSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // The call carries no radius, count or damage, unlike the plain puddle; those can be reached
    // only through the state, so the recorded address is the part worth checking.
    void AddAoePuddle(Unit& source, F64Vec3 position, CharacterGroup targetGroup,
                      PoisonDebuffPuddlesMachineState& state) override {
        Calls.push_back({&source, position, targetGroup, &state});
    }
    struct Call {
        Unit* Source;
        F64Vec3 Position;
        CharacterGroup Group;
        PoisonDebuffPuddlesMachineState* State;
    };
    std::vector<Call> Calls;
};

class RecordingRoots final : public UnitRootsSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void ShootProjectile(Unit& source, F64Vec3 startPosition, Unit& target) override {
        // The chain's next shot is noted but not launched. One landing therefore adds at most its
        // own link, and the roots test can look at the list between links.
        Calls.push_back({&source, startPosition, &target});
    }
    struct Call {
        Unit* Source;
        F64Vec3 Start;
        Unit* Target;
    };
    std::vector<Call> Calls;
};

// Spawns the units the test gives, or none as an inactive battlefield.
class RecordingSummons final : public SummonProjectileService {
public:
    std::optional<std::vector<Unit*>> SpawnTroops(Unit& sourceUnit, const Model::Configs::TroopsConfig& summonedTroop,
                                                  F64Vec3 spawnPointPosition) override {
        // The call is noted before the answer is given, so a request still counts when Spawned is
        // empty and nothing comes back.
        Calls.push_back({&sourceUnit, &summonedTroop, spawnPointPosition});
        return Spawned;
    }
    struct Call {
        Unit* Source;
        const Model::Configs::TroopsConfig* Troop;
        F64Vec3 Point;
    };
    std::vector<Call> Calls;
    // Starts as nullopt, the inactive battlefield. A test that wants troops raised must create the
    // units itself and store their addresses here before the death or landing that asks for them.
    std::optional<std::vector<Unit*>> Spawned;
};

class RecordingDarknessAreas final : public UnitDarknessDebuffAreaSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes,
                int32_t aoeAngle, const Model::Configs::AbilityDarknessRangeConfig& config) override {
        // The config is kept by address, so a test can tell whether the area was given the very
        // row that the caster's state uses.
        Calls.push_back({&source, radius, position, targetGroup, isApplyToHeroes, aoeAngle, &config});
    }
    struct Call {
        Unit* Source;
        F64 Radius;
        F64Vec3 Position;
        CharacterGroup Group;
        bool Heroes;
        int32_t Angle;
        const Model::Configs::AbilityDarknessRangeConfig* Config;
    };
    std::vector<Call> Calls;
};

// Only widens access to two queues of the real system and changes none of its behaviour. The stone
// test reads them to see whether a piercing area was queued and whether its removal was asked for.
class PiercingProbe final : public UnitPiercingAoeSystem {
public:
    using UnitPiercingAoeSystem::aoesToAdd_;
    using UnitPiercingAoeSystem::arrowsToRemove_;
};

// Makes PerformAttack callable from outside, so a test can trigger the shot directly instead of
// driving the whole attack sequence up to it.
class SummonShooter final : public SummonProjectileStateMachine {
public:
    using SummonProjectileStateMachine::PerformAttack;
};

class StoneThrower final : public PiercingSummonProjectileStateMachine {
public:
    using PiercingSummonProjectileStateMachine::PerformAttack;
};

// A shot that must fail, and the text its error must hold.
struct ShotCase {
    // Name goes into the failure trace, Shoot does its own set-up right before it shoots, and
    // Message is matched as a part of the error text, not as the whole of it.
    const char* Name;
    std::function<void()> Shoot;
    std::string Message;
};

// GoogleTest builds a new fixture for each test, so recorded calls, marks and pivots do not leak
// between tests. The constructor wires real services around the recording doubles and subscribes
// the four handlers; the destructor undoes this. Tests then either attack through a service, which
// looks up a pivot and publishes an event, or use Fire to launch a projectile directly, and FlyAll
// brings the shots down.
struct LastingAttacksTest : ::testing::Test {
    LastingAttacksTest() {
        Kit.Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Kit.Locator.Register<IAnimationService>(std::make_shared<TestKit::RecordingAnimations>());
        Kit.Locator.Register<LocationWrap>(std::make_shared<TestKit::BoxLocation>());
        // Registered under the base type, so code that asks the locator for the real system gets
        // the double, while the fixture keeps the same object under its own type and can read what
        // was recorded. The other doubles are registered in the same way.
        Kit.Locator.Register<UnitPiercingAoeSystem>(std::static_pointer_cast<UnitPiercingAoeSystem>(Arrows));
        Kit.Locator.Register<PiercingSummonProjectileSystem>();
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<BattleRandom>(std::make_shared<BattleRandom>());
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::static_pointer_cast<UnitAreaOfEffectSystem>(Areas));
        Kit.Locator.Register<UnitPuddlesPoisonSystem>(std::static_pointer_cast<UnitPuddlesPoisonSystem>(Puddles));
        Kit.Locator.Register<PoisonDebuffPuddlesSystem>(
            std::static_pointer_cast<PoisonDebuffPuddlesSystem>(DebuffPuddles));
        Kit.Locator.Register<UnitRootsSystem>(std::static_pointer_cast<UnitRootsSystem>(Roots));
        Kit.Locator.Register<SummonProjectileService>(std::static_pointer_cast<SummonProjectileService>(Summons));
        Kit.Locator.Register<UnitDarknessDebuffAreaSystem>(
            std::static_pointer_cast<UnitDarknessDebuffAreaSystem>(DarknessAreas));
        Kit.Locator.Register<BallisticSystem>();
        Kit.Locator.Register<AbilityManager>();
        Kit.Locator.Register<DamageOverTimeService>();
        Kit.Locator.Register<SimpleSequenceService>();
        Kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
        Kit.Locator.Register<BallisticSharedDataRegistry>(BallisticData);
        // Each entry is a factory that makes a new projectile per shot, so two shots share no
        // state. There is no entry for None, which the test for a flame without a projectile
        // relies on. Kinds absent from the table, such as the puddles and roots, can be tested
        // only through Fire.
        Kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>([] {
            ProjectileBehaviourTypeConverter::Table table;
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<RangeProjectile>(); });
            table.Add(ProjectileBehaviourType::RangeFlame, [] { return std::make_shared<RangeFlameProjectile>(); });
            table.Add(ProjectileBehaviourType::DarknessMage, [] { return std::make_shared<DarknessMageProjectile>(); });
            table.Add(ProjectileBehaviourType::DarknessMageCharged,
                      [] { return std::make_shared<DarknessMageChargedProjectile>(); });
            table.Add(ProjectileBehaviourType::Summon, [] { return std::make_shared<SummonProjectile>(); });
            table.Add(ProjectileBehaviourType::Stone, [] { return std::make_shared<StoneProjectile>(); });
            return table;
        }));
        Kit.Locator.Register<ProjectileBehaviourTypeConverter>();
        Kit.Locator.Register<DefaultShootProjectileHelper>();
        Kit.Locator.Register<MeleePoisonAttackService>();
        Kit.Locator.Register<RangeFlameAttackService>();
        Kit.Locator.Register<DarknessRangeAttackService>();
        // The services are fetched once all registrations are done and before the war start is
        // published, so they exist when that event goes out. Where the result is dropped, the
        // lookup itself is the point.
        Ballistics = Kit.Locator.GetInstance<BallisticSystem>();
        Darkness = Kit.Locator.GetInstance<DarknessRangeAttackService>();
        Kit.Locator.GetInstance<SimpleSequenceService>();
        Kit.Locator.GetInstance<UnitPiercingAoeSystem>();
        Stones = Kit.Locator.GetInstance<PiercingSummonProjectileSystem>();
        Kit.Bus->Publish(EventWarManagerWarStarted());
        // The bus is given a raw pointer to the fixture, so each subscription here needs its
        // matching Unsubscribe in the destructor.
        Kit.Bus->Subscribe<Darkness::EventDarknessRangeAttackServiceShoot>(this, &LastingAttacksTest::OnDarkShot);
        Kit.Bus->Subscribe<Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath>(
            this, &LastingAttacksTest::OnCharge);
        Kit.Bus->Subscribe<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(
            this, &LastingAttacksTest::OnSkull);
        Kit.Bus->Subscribe<Shots::EventRangeFlameAttackServiceShoot>(this, &LastingAttacksTest::OnFlameShot);
    }
    ~LastingAttacksTest() override {
        Kit.Bus->Unsubscribe<Darkness::EventDarknessRangeAttackServiceShoot>(this, &LastingAttacksTest::OnDarkShot);
        Kit.Bus->Unsubscribe<Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath>(
            this, &LastingAttacksTest::OnCharge);
        Kit.Bus->Unsubscribe<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(
            this, &LastingAttacksTest::OnSkull);
        Kit.Bus->Unsubscribe<Shots::EventRangeFlameAttackServiceShoot>(this, &LastingAttacksTest::OnFlameShot);
        // The destructor's body runs before the members are destroyed, so jobs are finished and
        // the stones disposed of while the kit, the clock and the recorders still exist.
        Ballistics->FinishJob();
        Arrows->FinishJob();
        Stones->Dispose();
    }

    // shared_from_this turns the event's bare pointer into an owning one, so the shot can still be
    // inspected after it has landed. It works only for a projectile that a shared_ptr already
    // owns. The cast to DarknessProjectile is unchecked and relies on this event being published
    // for that kind alone.
    void OnDarkShot(Darkness::EventDarknessRangeAttackServiceShoot& e) {
        Journal.push_back("shoot " + e.ParametersKey);
        DarkShots.push_back(std::static_pointer_cast<DarknessProjectile>(
            static_cast<RangeProjectile*>(e.Projectile)->shared_from_this()));
    }
    // Pivot and speed go into one line, so "charge skullDest 30" checks both at once. A test that
    // expects skulls must set Charger first, otherwise the comparison with the null default fails.
    void OnCharge(Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath& e) {
        Journal.push_back("charge " + e.PivotKey + " " + e.Speed.ToString());
        EXPECT_EQ(e.Target, Charger);
    }
    void OnSkull(Darkness::EventDarknessRangeAttackServiceSkullFinishedMove& e) {
        Journal.push_back("skull " + e.SkullVfxPivot);
    }
    void OnFlameShot(Shots::EventRangeFlameAttackServiceShoot& e) {
        Journal.push_back("flame " + e.ParametersKey);
        FlameShots.push_back(std::static_pointer_cast<RangeFlameProjectile>(
            static_cast<RangeProjectile*>(e.Projectile)->shared_from_this()));
    }

    // Health and MaxHealth are set to the same 100, so a unit starts at full health whatever
    // values the kit gave it.
    Unit& Add(CharacterGroup group, F64Vec3 at, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Add(group, at, 0, kind);
        unit.Health = unit.MaxHealth = F64(100);
        unit.StatAlias = Configs->StatAlias();
        return unit;
    }

    // Pivots build up per unit key in PivotData, and the whole entry is put into the registry
    // again after each change. A second call with another pivot key therefore keeps the first
    // pivot, while the same key replaces it. The default argument is evaluated per call, so pivots
    // do not share a settings object.
    void SetPivot(const std::string& unitKey, const std::string& pivotKey, ProjectileBehaviourType kind,
                  std::shared_ptr<RangeProjectileSettings> settings = std::make_shared<RangeProjectileSettings>()) {
        BallisticSharedData& data = PivotData[unitKey];
        BallisticSharedDataPivot pivot;
        pivot.ProjectileBehaviourType = kind;
        pivot.ProjectileSettings = std::move(settings);
        data.Pivots.SetItem(pivotKey, pivot);
        BallisticData->Set(unitKey, data);
    }

    template <class S, class Row>
    S& Shooter(const std::string& key, const Row& row, F64Vec3 at = At(0, 0)) {
        Unit& unit = Add(CharacterGroup::Player, at);
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        unit.DefaultAttackState = std::make_shared<S>(unit, row, Kit.Locator);
        // The unit stores the state through its base type. The cast back is unchecked but correct,
        // because the line above has just created the object as an S.
        return static_cast<S&>(*unit.DefaultAttackState);
    }

    // A unit of that key holding the ability's state among its special attacks.
    template <class S, class Row>
    S& Special(const std::string& key, const Row& row, F64Vec3 at = At(0, 0)) {
        // Differs from Shooter in where the state goes: it is filed among the special attacks
        // under the row's key and the default attack is left alone. The returned reference stays
        // valid after the local pointer is gone because the unit's container holds the state too.
        Unit& unit = Add(CharacterGroup::Player, at);
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        auto state = std::make_shared<S>(unit, row, Kit.Locator);
        unit.SpecialAttackStateMachines.Add(row.Key(), state);
        return *state;
    }

    // Both pivots are needed, since an uncharged state shoots from "range" and a charged one from
    // "chargedRange". Each call adds a new unit under the same "caller" key, so a later change to
    // that key's pivots affects all callers of the test. The row "dusk_1" starts uncharged,
    // "duskEager_1" is charged with no deaths at all.
    DarknessRangeMachineState& Caller(const std::string& row = "dusk_1") {
        SetPivot("caller", "range", ProjectileBehaviourType::DarknessMage);
        SetPivot("caller", "chargedRange", ProjectileBehaviourType::DarknessMageCharged);
        return Shooter<DarknessRangeMachineState>("caller", *Configs->AbilityDarknessRangeTable()->Item(row));
    }

    // Calls the service directly, without the timing of an attack. The damage is free of the row's
    // own value, so a test can tell the two apart on the projectile: 20 passed in against an
    // unmodified 10 from the row, for instance. The target may be null, which stands for a swing
    // whose target is missing.
    void Attack(BaseAttackService& service, AttackMachineState& state, Unit* target, F64 damage = F64(20),
                std::optional<std::string> type = std::nullopt) {
        state.SetTarget(target);
        DefaultAttackParameters parameters(&state.Owner(), target, damage, "range", std::move(type), F64::Zero, false);
        service.PerformAttack(parameters);
    }

    // Set up and launched in the shooting helper's order.
    template <class P>
    std::shared_ptr<P> Fire(Unit& source, Unit& target, F64 radius = F64::Zero, AttackMachineState* state = nullptr,
                            std::shared_ptr<P> projectile = std::make_shared<P>()) {
        // Settings, dependencies and content must be in place before SetContentBallistics, which
        // launches the shot. The projectile moves only when the ballistic system is updated, so a
        // caller can still set fields such as Config or CooldownReduction on the result before
        // FlyAll. No service is involved, so no shoot event reaches the journal.
        projectile->SetSettings(RangeProjectileSettings());
        projectile->SetDependencies(Kit.Locator);
        projectile->SetContent(F64(12), F64::Zero, 0, radius, std::string("Range"), nullptr, nullptr, true, state,
                               F64(9), false);
        projectile->SetContentBallistics(Pivot, source.Position, F64Quat::Identity(), &source, &target,
                                         Pivot.TargetHeight, std::nullopt, std::nullopt);
        return projectile;
    }

    void FlyAll() {
        // The loop stops as soon as nothing is in the air, so with no shots it returns without
        // moving the clock. The cap of 400 steps turns a projectile that does not land into a
        // failed expectation instead of a hung test.
        for (int step = 0; step < 400 && !Ballistics->Entries().empty(); ++step) {
            // The job is finished before the clock steps and before UpdateSystem runs, so the
            // update works on complete results and no job is still running when it touches the
            // entries.
            Ballistics->ScheduleJob();
            Ballistics->FinishJob();
            Kit.Step();
            Ballistics->UpdateSystem();
        }
    }

    void ExpectShotErrors(const std::vector<ShotCase>& cases) {
        // Cases run in the given order on shared units and pivots, so one case sees what earlier
        // ones changed. A missing exception is a non-fatal failure, and the remaining cases still
        // run.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name);
            try {
                c.Shoot();
                ADD_FAILURE() << "no error";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
            }
            // A shot of another kind still flies: let it land.
            FlyAll();
        }
    }

    // Moves the battle forward without scheduling or updating the ballistic system here, unlike
    // FlyAll. Use it to let timers, burns and skulls run after the shots are down.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Kit.Step();
        }
    }

    // Returns a reference to the service's own list, not a snapshot, so the contents change as
    // poisons are added or run out.
    const std::vector<std::shared_ptr<DotContext>>& Dots() {
        return Kit.Locator.GetInstance<DamageOverTimeService>()->CurrentDots();
    }

    // Hands out the table's own object, which makes comparing addresses a valid check that an
    // attack used this effect.
    const EffectConfig* Effect(const std::string& key) const { return Configs->EffectTable()->Item(key); }

    // Has to be declared before Areas, whose initializer reads Kit.Time. Members are built in
    // order of declaration and destroyed in reverse, so the kit also outlives the recorders below
    // it.
    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<PiercingProbe> Arrows = std::make_shared<PiercingProbe>();
    // Null until the constructor's body fetches it from the locator; the same holds for Ballistics
    // and Darkness.
    std::shared_ptr<PiercingSummonProjectileSystem> Stones;
    std::shared_ptr<RecordingAreas> Areas = std::make_shared<RecordingAreas>(Kit.Time);
    std::shared_ptr<RecordingPuddles> Puddles = std::make_shared<RecordingPuddles>();
    std::shared_ptr<RecordingDebuffPuddles> DebuffPuddles = std::make_shared<RecordingDebuffPuddles>();
    std::shared_ptr<RecordingRoots> Roots = std::make_shared<RecordingRoots>();
    std::shared_ptr<RecordingSummons> Summons = std::make_shared<RecordingSummons>();
    std::shared_ptr<RecordingDarknessAreas> DarknessAreas = std::make_shared<RecordingDarknessAreas>();
    std::shared_ptr<BallisticSharedDataRegistry> BallisticData = std::make_shared<BallisticSharedDataRegistry>();
    // The fixture's working copy of the pivots. A test that edits it directly must call
    // BallisticData->Set afterwards, as the case without a charged pivot does.
    std::map<std::string, BallisticSharedData> PivotData;
    std::shared_ptr<BallisticSystem> Ballistics;
    // Shares its name with the namespace alias above. In Darkness::Event... the lookup before the
    // double colon ignores variables and finds the namespace, while Darkness-> means this member.
    std::shared_ptr<DarknessRangeAttackService> Darkness;
    // Left at its defaults and used by Fire for each projectile, so shots fired that way do not
    // depend on what SetPivot registered.
    BallisticSharedDataPivot Pivot;
    std::vector<std::string> Journal;
    std::vector<std::shared_ptr<DarknessProjectile>> DarkShots;
    std::vector<std::shared_ptr<RangeFlameProjectile>> FlameShots;
    Unit* Charger = nullptr;
};

// Melee poison.

TEST_F(LastingAttacksTest, MeleePoisonHitsThenPoisonsTheSwingTargetOnly) {
    auto& service = *Kit.Locator.GetInstance<MeleePoisonAttackService>();
    const auto& fang = *Configs->AbilityMeleePoisonTable()->Item("fang_1");
    MeleePoisonMachineState& state = Shooter<MeleePoisonMachineState>("ghoul", fang);
    // A radius of zero makes fang_1 a single-target swing. Its damage goes straight to the health
    // recorder; the area recorder stays empty, which the count of one after the later sweep
    // confirms.
    EXPECT_EQ(state.AoeRadius(), F64::Zero);
    EXPECT_FALSE(state.CanAttackKilledTarget());
    EXPECT_FALSE(state.UseDefaultTarget);
    Unit& target = Add(CharacterGroup::Enemy, At(1, 0));
    Attack(service, state, &target);

    ASSERT_EQ(Kit.Health->Damages.size(), 1u);
    EXPECT_EQ(Kit.Health->Damages[0].Target, &target);
    // Attack was given no type, so "Venom" can only have come from the ability's side and not from
    // the attack parameters.
    EXPECT_EQ(Kit.Health->Damages[0].DamageType, "Venom");
    EXPECT_TRUE(target.EffectContainer.HasEffect("stunned", &state.Owner()));
    ASSERT_EQ(Dots().size(), 1u);
    const DotContext& dot = *Dots()[0];
    EXPECT_EQ(dot.DotConfig, &state.Ability());
    EXPECT_EQ(dot.Target, &target);
    EXPECT_EQ(dot.Source, &state.Owner());
    // Four ticks of 2, half a second apart, add 8 in all on top of the swing's own 20. The
    // unmodified damage below is the same 2, independent of the 20 passed in.
    EXPECT_EQ(dot.Damage, 2);
    EXPECT_EQ(dot.Interval, F64::Half);
    EXPECT_EQ(dot.DamageCount, 4);
    EXPECT_EQ(dot.DamageType, "Venom");
    EXPECT_EQ(dot.TargetEffect, Effect("stunned"));
    EXPECT_EQ(dot.OnComplete, nullptr);
    EXPECT_TRUE(dot.IsDefaultAttack);
    EXPECT_EQ(dot.UnmodifiedDamage, F64(2));

    // An area swing goes to the area system with the row's radius, angle and null type.
    const auto& sweep = *Configs->AbilityMeleePoisonTable()->Item("fangSweep_1");
    MeleePoisonMachineState& sweeper = Shooter<MeleePoisonMachineState>("ghoul", sweep);
    Unit& second = Add(CharacterGroup::Enemy, At(1, 1));
    Attack(service, sweeper, &second);
    ASSERT_EQ(Areas->Calls.size(), 1u);
    EXPECT_EQ(Areas->Calls[0].Radius, F64(2));
    EXPECT_EQ(Areas->Calls[0].Angle, 90);
    EXPECT_EQ(Areas->Calls[0].Type, std::nullopt);
    EXPECT_EQ(Areas->Calls[0].TargetEffect, Effect("stunned"));
    // No time has passed since the first swing, so its poison is still in the list and the new one
    // comes second.
    ASSERT_EQ(Dots().size(), 2u);
    EXPECT_EQ(Dots()[1]->Target, &second);
}

TEST_F(LastingAttacksTest, AMissingOrPoisonRestrictedTargetGetsNeitherTheEffectNorThePoison) {
    auto& service = *Kit.Locator.GetInstance<MeleePoisonAttackService>();
    const auto& sweep = *Configs->AbilityMeleePoisonTable()->Item("fangSweep_1");
    MeleePoisonMachineState& state = Shooter<MeleePoisonMachineState>("ghoul", sweep);
    Unit& guarded = Add(CharacterGroup::Enemy, At(1, 0));
    // This stat is what makes the target refuse the poison here. It is otherwise an ordinary enemy
    // troop within reach of the swing.
    guarded.StatContainer.AddStat("boss", 1);
    Attack(service, state, &guarded);
    // A missing target does not cancel the swing: the area is still requested, which is why two
    // calls are expected below.
    Attack(service, state, nullptr);
    ASSERT_EQ(Areas->Calls.size(), 2u);
    for (const auto& call : Areas->Calls) {
        // Only the target's side is withheld. The attacker still gets its own "calm" effect in
        // both swings, so the two effects must be decided separately.
        EXPECT_EQ(call.TargetEffect, nullptr);
        EXPECT_EQ(call.SourceEffect, Effect("calm"));
    }
    EXPECT_TRUE(Dots().empty());
}

// Range flame.

TEST_F(LastingAttacksTest, TheFlameShotCarriesNoEffectsAndItsBurnsLandCountTimesOneIntervalApart) {
    const auto& row = *Configs->AbilityRangeFlameTable()->Item("flame_1");
    SetPivot("slinger", "range", ProjectileBehaviourType::RangeFlame);
    RangeFlameMachineState& state = Shooter<RangeFlameMachineState>("slinger", row);
    EXPECT_TRUE(state.UseDefaultTarget);
    EXPECT_TRUE(state.CanAttackKilledTarget());
    EXPECT_EQ(state.AoeRadius(), F64(2));
    // The target stands at height 1, which matters further down: the burns are expected at height
    // zero, under the landing point and not at it.
    Unit& target = Add(CharacterGroup::Enemy, At(6, 0, 1));
    Attack(*Kit.Locator.GetInstance<RangeFlameAttackService>(), state, &target, F64(20), std::string("Fire"));

    ASSERT_EQ(FlameShots.size(), 1u);
    EXPECT_EQ(Journal, std::vector<std::string>{"flame range"});
    const RangeFlameProjectile& shot = *FlameShots[0];
    EXPECT_EQ(shot.EffectAmount, F64(20));
    EXPECT_EQ(shot.AoeRadius, F64(2));
    EXPECT_EQ(shot.AoeAngle, 45);
    EXPECT_EQ(shot.AttackType, "Fire");
    EXPECT_EQ(shot.SourceEffect, nullptr);
    EXPECT_EQ(shot.TargetEffect, nullptr);
    EXPECT_TRUE(shot.IsDefaultAttack);
    // Differs from the 20 passed in, so the unmodified value does not come from the damage
    // parameter and must not be mixed up with EffectAmount.
    EXPECT_EQ(shot.UnmodifiedDamage, F64(11));

    FlyAll();
    const F64Vec3 landing = shot.Ballistic->Position();
    // The key is filled once the flame has landed and its burning has been scheduled. The next
    // test uses the same key, empty, as proof that no burning was started.
    EXPECT_FALSE(shot.TimerKey().empty());
    // Any area call made by the landing itself is counted before the steps begin, so the three
    // calls expected afterwards are burns alone.
    const size_t splash = Areas->Calls.size();
    Steps(40);
    ASSERT_EQ(Areas->Calls.size(), splash + 3);
    for (size_t i = splash; i < Areas->Calls.size(); ++i) {
        const auto& burn = Areas->Calls[i];
        EXPECT_EQ(burn.Amount, F64(3));
        EXPECT_EQ(burn.Radius, F64(2));
        EXPECT_EQ(burn.Centre, F64Vec3(landing.X(), F64::Zero, landing.Z()));
        EXPECT_EQ(burn.Source, &state.Owner());
        EXPECT_EQ(burn.Group, CharacterGroup::Enemy);
        EXPECT_EQ(burn.Type, "Fire");
        EXPECT_EQ(burn.Angle, 0);
        // The first burn has no earlier burn to be measured against. The others must follow by
        // 0.45 to 0.55 seconds, because a timer can fire only on a step and so rarely hits exactly
        // half a second.
        if (i > splash) {
            // Half a second of whole steps between two burns.
            EXPECT_GE(burn.Time - Areas->Calls[i - 1].Time, F64::Half - F64::Ratio100(5));
            EXPECT_LE(burn.Time - Areas->Calls[i - 1].Time, F64::Half + F64::Ratio100(5));
        }
    }
}

TEST_F(LastingAttacksTest, AFlameLeavesNoBurningGroundWithoutRadiusCountOrWar) {
    struct Case {
        const char* Name;
        F64 Radius;
        int32_t Count;
        bool War;
    };
    // Each case spoils one condition and leaves the others good: radius 0 instead of 2, count 0
    // instead of 3, or a war that has stopped.
    for (const Case& c : {Case{"no radius", F64::Zero, 3, true}, Case{"no count", F64(2), 0, true},
                          Case{"war over", F64(2), 3, false}}) {
        SCOPED_TRACE(c.Name);
        Kit.War->Running = true;
        Unit& source = Add(CharacterGroup::Player, At(0, 0));
        Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
        auto flame = Fire<RangeFlameProjectile>(source, target, c.Radius);
        flame->SetContentDamage(F64(3), F64::Half, c.Count, std::string("Fire"));
        // Set after the launch, so in the last case the war ends while the flame is in the air and
        // the check at landing is what counts. The flag is raised again at the top of the loop.
        Kit.War->Running = c.War;
        const size_t before = Areas->Calls.size();
        FlyAll();
        Steps(40);
        // One extra call is allowed for the landing's own area hit. A second one would have to be
        // a burn.
        EXPECT_LE(Areas->Calls.size(), before + 1);
        EXPECT_TRUE(flame->TimerKey().empty());
    }
}

TEST_F(LastingAttacksTest, OverlappingFlamesEachBurnTheirOwnGroundWhenAFinishedBurnsRoomIsTakenAgain) {
    // The first burns out while the second still burns; the third takes the first's room.
    struct Shot {
        F64 Damage;
        F64 Radius;
        int32_t Count;
        const char* Type;
        int StepsAfter;
    };
    // The first flame burns twice and gets 25 steps, enough to finish. The second burns four times
    // but gets a single step, so it is still burning when the third is fired. The last 60 steps
    // let the remaining burns run out. Damage, radius and type all differ, so data taken from the
    // wrong flame would show.
    const std::vector<Shot> shots{{F64(3), F64(2), 2, "Fire", 25}, {F64(5), F64(1), 4, "Ice", 1},
                                  {F64(7), F64(3), 1, "Ash", 60}};
    Kit.War->Running = true;
    std::vector<Unit*> sources;
    std::vector<F64Vec3> landings;
    const size_t before = Areas->Calls.size();
    for (size_t i = 0; i < shots.size(); ++i) {
        // The pairs stand at 0, 4 and 8 along the first axis, each target 5 away from its shooter,
        // so the landing points differ as well.
        Unit& source = Add(CharacterGroup::Player, At(static_cast<int>(i) * 4, 0));
        Unit& target = Add(CharacterGroup::Enemy, At(static_cast<int>(i) * 4, 5));
        auto flame = Fire<RangeFlameProjectile>(source, target, shots[i].Radius);
        flame->SetContentDamage(shots[i].Damage, F64::Half, shots[i].Count, std::string(shots[i].Type));
        FlyAll();
        sources.push_back(&source);
        landings.push_back(flame->Ballistic->Position());
        Steps(shots[i].StepsAfter);
    }
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(shots[i].Type);
        int32_t burns = 0;
        for (size_t k = before; k < Areas->Calls.size(); ++k) {
            const auto& call = Areas->Calls[k];
            // The source alone is not enough: the landing may add an area call from the same unit.
            // Requiring the burn's own damage of 3, 5 or 7 keeps such a call out of the count.
            if (call.Source != sources[i] || call.Amount != shots[i].Damage) {
                continue;
            }
            ++burns;
            EXPECT_EQ(call.Radius, shots[i].Radius);
            EXPECT_EQ(call.Centre, F64Vec3(landings[i].X(), F64::Zero, landings[i].Z()));
            EXPECT_EQ(call.Type, shots[i].Type);
        }
        EXPECT_EQ(burns, shots[i].Count);
    }
}

TEST_F(LastingAttacksTest, TheFlameAndDarknessShotsNeedTheirOwnProjectileKind) {
    const auto& flameRow = *Configs->AbilityRangeFlameTable()->Item("flame_1");
    RangeFlameMachineState& slinger = Shooter<RangeFlameMachineState>("slinger", flameRow);
    DarknessRangeMachineState& caller = Caller();
    // Sets the same two pivots again and adds a second unit under "caller". This one is charged
    // from the start, so its shot looks for "chargedRange".
    DarknessRangeMachineState& eager = Caller("duskEager_1");
    Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
    const std::vector<ShotCase> cases{
        {"flame of another kind",
         [&] {
             SetPivot("slinger", "range", ProjectileBehaviourType::Range);
             Attack(*Kit.Locator.GetInstance<RangeFlameAttackService>(), slinger, &target);
         },
         "RangeFlameAttackService: invalid projectile type in unit source [slinger]"},
        {"flame without a projectile",
         [&] {
             // None has no factory in the table, so there is no projectile at all, yet the error
             // is the same as for one of the wrong kind.
             SetPivot("slinger", "range", ProjectileBehaviourType::None);
             Attack(*Kit.Locator.GetInstance<RangeFlameAttackService>(), slinger, &target);
         },
         "RangeFlameAttackService: invalid projectile type in unit source [slinger]"},
        {"darkness of another kind",
         [&] {
             SetPivot("caller", "range", ProjectileBehaviourType::Range);
             Attack(*Darkness, caller, &target);
         },
         "DarknessRangeAttackService: invalid projectile type in unit source [caller]"},
        {"no charged pivot",
         [&] {
             // The case before left "range" on the wrong kind, which does no harm here because the
             // eager caster does not use that pivot. Removing the entry from PivotData changes
             // nothing by itself; the next line hands the edited data to the registry.
             PivotData["caller"].Pivots.Remove("chargedRange");
             BallisticData->Set("caller", PivotData["caller"]);
             Attack(*Darkness, eager, &target);
         },
         "Could not find ballistic data pivot 'chargedRange' for 'caller'"},
    };
    ExpectShotErrors(cases);
}

// Darkness.

TEST_F(LastingAttacksTest, TheDarknessStateIsChargedOnceEnoughSkullsArrived) {
    DarknessRangeMachineState& state = Caller();
    EXPECT_FALSE(state.IsCharged());
    EXPECT_EQ(state.Attack(), 10);
    EXPECT_EQ(state.AttackDuration(), F64::FromFloat(1.1f));
    EXPECT_EQ(state.AoeRadius(), F64::Neg1);
    EXPECT_EQ(state.AnimationType(), CharacterAnimationType::Attack);
    // Called while uncharged, when there is nothing to spend. The charge must still build up
    // normally afterwards.
    state.ResetChargeIfNeed();
    // Three is enough for dusk_1. From here attack, duration, radius and animation all switch
    // together, for example 10 to 24 attack and a radius of -1, meaning a single target, to 3.
    state.NumDeaths = 3;
    EXPECT_TRUE(state.IsCharged());
    EXPECT_EQ(state.Attack(), 24);
    EXPECT_EQ(state.AttackDuration(), F64::FromFloat(1.6f));
    EXPECT_EQ(state.AoeRadius(), F64(3));
    EXPECT_EQ(state.AnimationType(), CharacterAnimationType::Attack2);
    EXPECT_NE(state.ToString().find(", NumDeaths: 3"), std::string::npos);
    state.ResetChargeIfNeed();
    EXPECT_EQ(state.NumDeaths, 0);
    EXPECT_TRUE(Caller("duskEager_1").IsCharged());
}

TEST_F(LastingAttacksTest, PlainShotsAreSingleTargetAndAChargedShotSetsItsRadiusAndStartsTheCountAgain) {
    DarknessRangeMachineState& state = Caller();
    Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
    Attack(*Darkness, state, &target, F64(20), std::string("Darkness"));
    // Writes the count directly instead of sending three skulls, so this test does not depend on
    // marks or deaths.
    state.NumDeaths = 3;
    Attack(*Darkness, state, &target, F64(48));
    EXPECT_EQ(Journal, (std::vector<std::string>{"shoot range", "shoot chargedRange"}));
    ASSERT_EQ(DarkShots.size(), 2u);
    const DarknessProjectile& plain = *DarkShots[0];
    EXPECT_NE(dynamic_cast<const DarknessMageProjectile*>(&plain), nullptr);
    EXPECT_EQ(plain.AoeRadius, F64::Neg1);
    EXPECT_EQ(plain.EffectAmount, F64(20));
    EXPECT_EQ(plain.AttackType, "Darkness");
    EXPECT_FALSE(plain.IsDefaultAttack);
    // The unmodified values follow the state: 10 for the plain shot and 24 for the charged one,
    // against 20 and 48 passed in. They have to be read before the charge is spent, since the
    // state would answer 10 again after that.
    EXPECT_EQ(plain.UnmodifiedDamage, F64(10));
    EXPECT_EQ(plain.Config, &state.Config());
    EXPECT_EQ(plain.SourceEffect, Effect("calm"));
    const DarknessProjectile& charged = *DarkShots[1];
    EXPECT_NE(dynamic_cast<const DarknessMageChargedProjectile*>(&charged), nullptr);
    EXPECT_EQ(charged.AoeRadius, F64(3));
    EXPECT_EQ(charged.DebuffAoeRadius, F64(3));
    EXPECT_EQ(charged.UnmodifiedDamage, F64(24));
    EXPECT_FALSE(charged.IsDefaultAttack);
    // Checked before FlyAll, so the charge is spent when the shot is fired, not when it lands.
    // Skulls that arrive during the flight already count towards the next charge.
    EXPECT_EQ(state.NumDeaths, 0);
    FlyAll();
}

TEST_F(LastingAttacksTest, MarksAreRecordedAlwaysButApplyEffectsOnlyWhenTheCasterCanCharge) {
    DarknessRangeMachineState& state = Caller();
    Unit& caster = state.Owner();
    Unit& first = Add(CharacterGroup::Enemy, At(5, 0));
    // The caster lacks the stat needed for charging, so the mark is recorded but neither side gets
    // an effect.
    Darkness->ApplyDarkness(first, caster, state.Config());
    EXPECT_TRUE(Darkness->Parameters().ContainsKey(&first));
    EXPECT_FALSE(first.EffectContainer.HasEffect("stunned", &caster));
    EXPECT_FALSE(caster.EffectContainer.HasEffect("calm", &caster));

    // With this stat the caster can charge, and the same call now also puts "stunned" on the
    // target and "calm" on the caster.
    caster.StatContainer.AddStat("root", 1);
    Unit& second = Add(CharacterGroup::Enemy, At(5, 1));
    Darkness->ApplyDarkness(second, caster, state.Config());
    EXPECT_TRUE(second.EffectContainer.HasEffect("stunned", &caster));
    EXPECT_TRUE(caster.EffectContainer.HasEffect("calm", &caster));

    // The marks are keyed by unit address, so they must be dropped with the war and not carried
    // into a later one.
    Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(Darkness->Parameters().Count(), 0);
}

TEST_F(LastingAttacksTest, AMarkedDeathRaisesTroopsThatCarryTheMarkOn) {
    DarknessRangeMachineState& state = Caller();
    Unit& caster = state.Owner();
    Unit& marked = Add(CharacterGroup::Enemy, At(4, 2));
    Darkness->ApplyDarkness(marked, caster, state.Config());
    // Two things are needed for troops to rise: the recorded mark, which names the caster and its
    // row, and this stat on the dying unit. The stat is added by hand because this caster cannot
    // charge and so applied no effect.
    marked.StatContainer.AddStat("darknessMark", 1);
    Unit& raised = Add(CharacterGroup::Player, At(0, 0));
    Summons->Spawned = std::vector<Unit*>{&raised};
    Kit.Kill(marked);

    ASSERT_EQ(Summons->Calls.size(), 1u);
    EXPECT_EQ(Summons->Calls[0].Source, &caster);
    EXPECT_EQ(Summons->Calls[0].Troop, state.Config().SummonedTroopIdRef());
    EXPECT_EQ(Summons->Calls[0].Point, At(4, 2));
    EXPECT_TRUE(raised.EffectContainer.HasEffect("shieldWall", &caster));
    // The raised unit inherits the caster and the row, so its own death can be handled like that
    // of the first marked unit.
    ASSERT_TRUE(Darkness->Parameters().ContainsKey(&raised));
    EXPECT_EQ(Darkness->Parameters().Item(&raised).Caster, &caster);
    EXPECT_EQ(Darkness->Parameters().Item(&raised).Config, &state.Config());
    // No skull was sent: the dead unit did not carry the "darknessCharge" stat, which is separate
    // from the one that raises troops.
    EXPECT_TRUE(Journal.empty());

    // An inactive battlefield spawns nothing; an unmarked death asks for nothing.
    Summons->Spawned.reset();
    Unit& other = Add(CharacterGroup::Enemy, At(3, 3));
    Darkness->ApplyDarkness(other, caster, state.Config());
    other.StatContainer.AddStat("darknessMark", 1);
    Kit.Kill(other);
    Unit& stranger = Add(CharacterGroup::Enemy, At(3, 4));
    stranger.StatContainer.AddStat("darknessMark", 1);
    Kit.Kill(stranger);
    // The first marked unit and the second one make two. The second request is counted though it
    // spawned nothing, and the stranger, who has the stat but no recorded mark, adds none.
    EXPECT_EQ(Summons->Calls.size(), 2u);
}

TEST_F(LastingAttacksTest, AChargedDeathSendsASkullThatCountsOnArrivalEvenAfterItsCasterDied) {
    DarknessRangeMachineState& state = Caller();
    Unit& caster = state.Owner();
    Charger = &caster;
    // 3 and 4 along the two axes put the victim exactly 5 from the caster at the origin, which
    // gives the skull's flight a known length.
    Unit& marked = Add(CharacterGroup::Enemy, At(3, 4));
    Darkness->ApplyDarkness(marked, caster, state.Config());
    marked.StatContainer.AddStat("darknessCharge", 1);

    // Without the charge stat the caster receives nothing.
    Kit.Kill(marked);
    Steps(10);
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(state.NumDeaths, 0);

    caster.StatContainer.AddStat("root", 1);
    for (int i = 0; i < 3; ++i) {
        Unit& victim = Add(CharacterGroup::Enemy, At(3, 4));
        Darkness->ApplyDarkness(victim, caster, state.Config());
        victim.StatContainer.AddStat("darknessCharge", 1);
        Kit.Kill(victim);
    }
    // The charge events go out at the moment of death, before a single step is taken. The count on
    // the state rises only when the skulls arrive.
    EXPECT_EQ(Journal, std::vector<std::string>(3, "charge skullDest 30"));
    // One step puts the skulls on their way. At 5 metres and 30 a second they need about 0.17
    // seconds, so they are still flying when the caster is killed.
    Steps(1);
    Kit.Kill(caster);
    // Five metres at 30 a second: a few steps.
    Steps(10);
    // Three charge lines and three skull lines: losing the caster neither drops a skull in flight
    // nor keeps it from being counted.
    EXPECT_EQ(Journal.size(), 6u);
    EXPECT_EQ(Journal.back(), "skull skullDest");
    // The count may pass the charge count while the charged shot waits.
    EXPECT_EQ(state.NumDeaths, 3);
}

// The hand-over projectiles.

TEST_F(LastingAttacksTest, EachHandOverKindStandsOnItsBase) {
    struct Case {
        std::shared_ptr<RangeProjectile> Projectile;
        bool WithTrails;
        bool FollowsTarget;
        bool Darkness;
    };
    const std::vector<Case> cases{
        {std::make_shared<PoisonPuddleProjectile>(), true, false, false},
        {std::make_shared<PoisonDebuffPuddleProjectile>(), false, false, false},
        {std::make_shared<RootsProjectile>(), false, false, false},
        {std::make_shared<SummonProjectile>(), true, false, false},
        {std::make_shared<RangeFlameProjectile>(), true, false, false},
        {std::make_shared<UndeadMarkProjectile>(), true, true, false},
        {std::make_shared<DarknessMageProjectile>(), true, true, true},
        {std::make_shared<DarknessMageChargedProjectile>(), true, true, true},
    };
    for (const auto& c : cases) {
        const std::string name(c.Projectile->ProjectileTypeName());
        // dynamic_cast gives null when the object does not have that base, so comparing against
        // the expected flag checks both that a base is there and that it is absent.
        EXPECT_EQ(dynamic_cast<RangeProjectileWithTrails*>(c.Projectile.get()) != nullptr, c.WithTrails) << name;
        EXPECT_EQ(dynamic_cast<FollowTargetProjectile*>(c.Projectile.get()) != nullptr, c.FollowsTarget) << name;
        EXPECT_EQ(dynamic_cast<DarknessProjectile*>(c.Projectile.get()) != nullptr, c.Darkness) << name;
    }
    EXPECT_TRUE(UndeadMarkProjectile().IsUseOffset());
}

TEST_F(LastingAttacksTest, PuddleProjectilesHandOverOnlyWhileTheWarRuns) {
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    const auto& puddlesRow = *Configs->AbilityPoisonPuddlesTable()->Item("puddles_1");
    auto puddles = std::make_shared<PoisonPuddlesMachineState>(source, puddlesRow, Kit.Locator);
    // Fire is given no attack state here, so the projectile has to find this one through its
    // source unit. The recorded State below must be this same object.
    source.SpecialAttackStateMachines.Add("puddles", puddles);
    const Model::Configs::AbilityPoisonDebuffPuddlesConfig debuffRow;
    auto debuff = std::make_shared<PoisonDebuffPuddlesMachineState>(source, debuffRow, Kit.Locator);
    source.SpecialAttackStateMachines.Add("debuff", debuff);
    Unit& target = Add(CharacterGroup::Enemy, At(4, 0));

    auto first = Fire<PoisonPuddleProjectile>(source, target, F64(2));
    auto second = Fire<PoisonDebuffPuddleProjectile>(source, target);
    FlyAll();
    ASSERT_EQ(Puddles->Calls.size(), 1u);
    const auto& puddle = Puddles->Calls[0];
    EXPECT_EQ(puddle.Source, &source);
    EXPECT_EQ(puddle.Radius, F64(2));
    EXPECT_EQ(puddle.Position, first->Ballistic->Position());
    EXPECT_EQ(puddle.Group, CharacterGroup::Enemy);
    // Count, interval, damage and type are the ability's. The amount of 12 and the type "Range"
    // that Fire put on the projectile are not used for the puddle.
    EXPECT_EQ(puddle.Count, 4);
    EXPECT_EQ(puddle.Interval, F64::Half);
    EXPECT_EQ(puddle.Damage, F64(3));
    EXPECT_EQ(puddle.Type, "Venom");
    EXPECT_EQ(puddle.State, puddles.get());
    ASSERT_EQ(DebuffPuddles->Calls.size(), 1u);
    EXPECT_EQ(DebuffPuddles->Calls[0].Position, second->Ballistic->Position());
    EXPECT_EQ(DebuffPuddles->Calls[0].Group, CharacterGroup::Enemy);
    EXPECT_EQ(DebuffPuddles->Calls[0].State, debuff.get());

    Fire<PoisonPuddleProjectile>(source, target, F64(2));
    Fire<PoisonDebuffPuddleProjectile>(source, target);
    // The war stops with both shots in the air. They still land, but the two counts must stay at
    // one.
    Kit.War->Running = false;
    FlyAll();
    EXPECT_EQ(Puddles->Calls.size(), 1u);
    EXPECT_EQ(DebuffPuddles->Calls.size(), 1u);
}

TEST_F(LastingAttacksTest, RootsRootTheTargetThenPassTheChainOnEvenAfterTheWar) {
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    const auto& rootsRow = *Configs->AbilityRootsTable()->Item("roots_1");
    auto roots = std::make_shared<RootsMachineState>(source, rootsRow, Kit.Locator);
    source.SpecialAttackStateMachines.Add("roots", roots);
    Unit& target = Add(CharacterGroup::Enemy, At(4, 0));
    Unit& next = Add(CharacterGroup::Enemy, At(6, 0));
    Unit& last = Add(CharacterGroup::Enemy, At(8, 0));
    // Each entry reads as next target, then the unit to shoot from: target passes to next, and
    // next passes to last. Landing on a unit uses up the entry that starts there.
    roots->ProjectileInfos = {{&next, &target}, {&last, &next}};

    Kit.War->Running = false;
    auto shot = Fire<RootsProjectile>(source, target);
    std::vector<std::string> heard;
    auto subscription = shot->OnRootsProjectileHit.Subscribe([&](RootsProjectile& hit) {
        heard.push_back(std::string(hit.IsReached() ? "reached" : "flying") + " after " +
                        std::to_string(Roots->Calls.size()) + " shots");
    });
    FlyAll();
    // The hit event is raised last: the projectile already counts as reached and the next link has
    // been shot. A listener may therefore rely on the chain having moved on.
    EXPECT_EQ(heard, std::vector<std::string>{"reached after 1 shots"});
    ASSERT_EQ(Dots().size(), 1u);
    const DotContext& dot = *Dots()[0];
    EXPECT_EQ(dot.DotConfig, &rootsRow);
    EXPECT_EQ(dot.Target, &target);
    EXPECT_EQ(dot.Source, &source);
    // Two ticks of 6 half a second apart, 12 in all, taken from the roots row and not from the 12
    // that Fire passes as the projectile's amount.
    EXPECT_EQ(dot.Damage, 6);
    EXPECT_EQ(dot.Interval, F64::Half);
    EXPECT_EQ(dot.DamageCount, 2);
    EXPECT_EQ(dot.DamageType, "Thorn");
    EXPECT_FALSE(dot.IsDefaultAttack);
    EXPECT_EQ(dot.UnmodifiedDamage, F64(6));
    ASSERT_EQ(Roots->Calls.size(), 1u);
    EXPECT_EQ(Roots->Calls[0].Source, &target);
    EXPECT_EQ(Roots->Calls[0].Target, &next);
    EXPECT_EQ(Roots->Calls[0].Start, shot->Ballistic->Position());
    // The used entry is gone and the one for the following link remains. It is not used up here,
    // because the recorder does not launch the second shot.
    ASSERT_EQ(roots->ProjectileInfos.size(), 1u);
    EXPECT_EQ(roots->ProjectileInfos[0].target, &last);

    // An empty list ends the chain.
    roots->ProjectileInfos.clear();
    Fire<RootsProjectile>(source, target);
    FlyAll();
    EXPECT_EQ(Roots->Calls.size(), 1u);
}

TEST_F(LastingAttacksTest, ASummonProjectileSpawnsItsTroopAtTheShootersHeightEvenAfterTheWar) {
    // The shooter stands at height 2 and the target at height 0, so the spawn point shows whose
    // height was taken: the landing gives the two ground coordinates, the shooter the height.
    Unit& source = Add(CharacterGroup::Player, At(0, 0, 2));
    Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
    const Model::Configs::TroopsConfig troop;
    auto shot = Fire<SummonProjectile>(source, target);
    shot->SetSummonTroop(troop, source);
    Kit.War->Running = false;
    FlyAll();
    ASSERT_EQ(Summons->Calls.size(), 1u);
    EXPECT_EQ(Summons->Calls[0].Source, &source);
    EXPECT_EQ(Summons->Calls[0].Troop, &troop);
    const F64Vec3 landed = shot->Ballistic->Position();
    EXPECT_EQ(Summons->Calls[0].Point, F64Vec3(landed.X(), F64(2), landed.Z()));
}

// The summon shot and the stone, each built from its row over the game data's troops.
struct SummonRows {
    // The rows are filled in by hand so the tests do not depend on ability rows in the data, but
    // the troop id refers to the data behind the given manager. The stone needs more values than
    // the shot because it also deals damage along its way.
    explicit SummonRows(Model::Configs::IConfigManager& data) {
        Shot.SetConfigManager(&data);
        Shot.SetKey("test_summon_shot");
        Shot.SetSummonedTroopId("grave_imp");
        Stone.SetConfigManager(&data);
        Stone.SetKey("test_stone");
        Stone.SetSummonedTroopId("grave_imp");
        Stone.SetAttack(10);
        Stone.SetAoeRadius(1.0f);
        Stone.SetProjectileSpeed(5.0f);
        Stone.SetDistance(8.0f);
    }
    Model::Configs::AbilitySummonProjectileConfig Shot;
    Model::Configs::AbilityPiercingSummonProjectileConfig Stone;
};

TEST_F(LastingAttacksTest, TheSummonShotAndTheStoneNeedTheirOwnProjectileKind) {
    SummonRows rows(*Kit.Locator.GetInstance<Model::Configs::IConfigManager>());
    Unit& target = Add(CharacterGroup::Enemy, At(4, 0));
    SummonProjectileMachineState& summoner = Special<SummonProjectileMachineState>("summoner", rows.Shot);
    PiercingSummonProjectileMachineState& thrower =
        Special<PiercingSummonProjectileMachineState>("thrower", rows.Stone);
    summoner.SetTarget(&target);
    thrower.SetTarget(&target);
    SummonShooter shooter;
    shooter.Initialize(Kit.Locator);
    StoneThrower stones;
    stones.Initialize(Kit.Locator);
    // The pivots are set after the states and machines are ready, which works because a pivot is
    // looked up when the shot is made. Range is a valid kind with a factory, so the errors come
    // from the kind check and not from a missing projectile.
    SetPivot("summoner", std::string(SummonProjectileStateMachine::RangePivotKey), ProjectileBehaviourType::Range);
    SetPivot("thrower", std::string(PiercingSummonProjectileStateMachine::PivotKey), ProjectileBehaviourType::Range);
    const std::vector<ShotCase> cases{
        {"summon shot", [&] { shooter.PerformAttack(summoner); },
         "SummonProjectile: invalid projectile type in unit source [summoner]"},
        {"stone", [&] { stones.PerformAttack(thrower); },
         "PiercingSummonProjectileSystem: invalid projectile type in unit source [thrower]"},
    };
    ExpectShotErrors(cases);
    // By now any shot of the wrong kind has been flown to its end, so this also shows that its
    // landing raised no troops.
    EXPECT_TRUE(Summons->Calls.empty());
    EXPECT_TRUE(Stones->Ballistics().empty());
}

// The stone's state reset while its stone flies: during the war a stone still in hand ends
// without troops; once thrown, or after the war, the stone only stops piercing and still lands.
TEST_F(LastingAttacksTest, AResetWhileTheStoneFliesCancelsItInHandOrOnlyStopsItsDamage) {
    SummonRows rows(*Kit.Locator.GetInstance<Model::Configs::IConfigManager>());
    auto settings = std::make_shared<StoneProjectileSettings>();
    // The stone follows the hand for 0.3 seconds and starts to deal damage after 0.1. Three steps
    // fall between the two, with the piercing area queued and the stone still in hand; eight steps
    // are past both.
    settings->DelayStopFollowPivot = F64::Ratio10(3);
    settings->DelayBeforeDealingDamage = F64::Ratio10(1);
    SetPivot("thrower", std::string(PiercingSummonProjectileStateMachine::PivotKey), ProjectileBehaviourType::Stone,
             settings);
    Unit& target = Add(CharacterGroup::Enemy, At(3, 0));
    StoneThrower thrower;
    thrower.Initialize(Kit.Locator);
    struct Case {
        const char* Name;
        int StepsBefore;
        bool WarRunning;
        bool Lands;
        bool StopsPiercing;
    };
    // In hand during the war, the reset ends the stone and asks for its piercing area to be
    // removed. After the throw no removal is queued and the stone lands. With the war over, the
    // removal is queued and the stone lands as well, though only three steps have passed.
    for (const Case c : {Case{"in hand", 3, true, false, true}, Case{"thrown", 8, true, true, false},
                         Case{"after the war", 3, false, true, true}}) {
        SCOPED_TRACE(c.Name);
        Kit.War->Running = true;
        // The recorders are shared by all cases, so they are emptied here to let each case expect
        // exact counts.
        Summons->Calls.clear();
        Arrows->aoesToAdd_.clear();
        Arrows->arrowsToRemove_.clear();
        PiercingSummonProjectileMachineState& state =
            Special<PiercingSummonProjectileMachineState>("thrower", rows.Stone);
        state.SetTarget(&target);
        thrower.PerformAttack(state);
        // The state holds its projectile weakly. Locking it keeps the stone in memory, so IsAlive
        // can still be read after the system has let go of it.
        const std::shared_ptr<StoneProjectile> stone = state.Projectile.lock();
        ASSERT_NE(stone, nullptr);
        for (int step = 0; step < c.StepsBefore; ++step) {
            Ballistics->ScheduleJob();
            Ballistics->FinishJob();
            Kit.Step();
            Ballistics->UpdateSystem();
        }
        // Makes sure the damage had already begun before the reset; otherwise there would be no
        // area to remove and the case would prove nothing.
        ASSERT_EQ(Arrows->aoesToAdd_.size(), 1u);
        Kit.War->Running = c.WarRunning;
        state.Reset();
        EXPECT_EQ(stone->IsAlive, c.Lands);
        EXPECT_EQ(Arrows->arrowsToRemove_.size(), c.StopsPiercing ? 1u : 0u);
        FlyAll();
        EXPECT_FALSE(stone->IsAlive);
        EXPECT_EQ(Summons->Calls.size(), c.Lands ? 1u : 0u);
        EXPECT_EQ(Arrows->aoesToAdd_.size(), 1u) << "no second piercing area";
    }
}

TEST_F(LastingAttacksTest, AnUndeadMarkShortensRunningCooldownsButNeverBelowZero) {
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
    auto& abilities = *Kit.Locator.GetInstance<AbilityManager>();
    auto special = [&](const std::string& key) -> AttackMachineState& {
        return Kit.AddSpecial(source, key, false);
    };
    AttackMachineState& longWait = special("long");
    // Loses 2 of its 5 seconds to the mark and a little more to the flight, so it must end between
    // 2 and 3.
    abilities.SetInitialCooldown(longWait, F64(5), false);
    AttackMachineState& shortWait = special("short");
    // One second minus a reduction of two would be -1; the remaining time has to stop at zero
    // instead.
    abilities.SetInitialCooldown(shortWait, F64::One, false);
    AttackMachineState& idle = special("idle");
    // It has a timer id but is not in the cooldown state, so the mark must pass it by and leave
    // the id as it is.
    idle.CooldownTimerId = "idle_timer";
    AttackMachineState& lost = special("lost");
    lost.SetState(AttackState::CoolDown);
    // The opposite case: the state says cooldown, but no timer was started under this id. The mark
    // must cope with the failed lookup and change nothing.
    lost.CooldownTimerId = "gone";

    auto mark = Fire<UndeadMarkProjectile>(source, target);
    mark->CooldownReduction = F64::Two;
    FlyAll();
    const auto remaining = [this](const AttackMachineState& state) {
        // Starts at -1 and not at zero, so a lookup that finds no timer and leaves the value alone
        // cannot pass for a cooldown cut to zero.
        F64 value = F64(-1);
        Kit.Timers->TryGetRemaining(*state.CooldownTimerId, value);
        return value;
    };
    EXPECT_GT(remaining(longWait), F64::Two);
    EXPECT_LT(remaining(longWait), F64(3));
    EXPECT_EQ(remaining(shortWait), F64::Zero);
    EXPECT_EQ(idle.State(), AttackState::None);
    EXPECT_EQ(*idle.CooldownTimerId, "idle_timer");
    EXPECT_EQ(*lost.CooldownTimerId, "gone");
}

TEST_F(LastingAttacksTest, ThePlainDarknessShotMarksOnlyALiveTargetThatCanTakeIt) {
    DarknessRangeMachineState& state = Caller();
    Unit& caster = state.Owner();
    struct Case {
        const char* Name;
        std::function<void(Unit&)> Arrange;
        bool Marked;
    };
    const std::vector<Case> cases{
        {"troop", [](Unit&) {}, true},
        {"already dark", [](Unit& u) { u.StatContainer.AddStat("darknessMark", 1); }, false},
        {"immune", [](Unit& u) { u.StatContainer.AddStat("darknessImmune", 1); }, false},
        {"died in flight", [](Unit& u) { u.SetIsActive(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
        auto shot = Fire<DarknessMageProjectile>(caster, target);
        shot->Config = &state.Config();
        // Runs after the launch, so the target's stats or activity change during the flight. The
        // decision to mark has to be made at landing, from the target's state at that time.
        c.Arrange(target);
        FlyAll();
        // Marks are kept per unit, and each case adds a new target, so a mark left by an earlier
        // case cannot affect this check.
        EXPECT_EQ(Darkness->Parameters().ContainsKey(&target), c.Marked);
    }
    Unit& boss = Add(CharacterGroup::Enemy, At(5, 0), Kind::Boss);
    Fire<DarknessMageProjectile>(caster, boss)->Config = &state.Config();
    FlyAll();
    EXPECT_FALSE(Darkness->Parameters().ContainsKey(&boss));
}

TEST_F(LastingAttacksTest, TheChargedDarknessShotQueuesItsAreaAtTheFollowedTarget) {
    DarknessRangeMachineState& state = Caller();
    Unit& caster = state.Owner();
    Unit& target = Add(CharacterGroup::Enemy, At(5, 0));
    auto shot = Fire<DarknessMageChargedProjectile>(caster, target);
    shot->Config = &state.Config();
    // Fire left the ordinary radius at zero, so a recorded radius of 3 proves that the darkness
    // area takes its size from this field.
    shot->DebuffAoeRadius = F64(3);
    // The target moves after the launch. The area must be centred on the position the flight is
    // tracking by then, not on the one it was aimed at when fired.
    target.Position = At(6, 1);
    FlyAll();
    ASSERT_EQ(DarknessAreas->Calls.size(), 1u);
    const auto& area = DarknessAreas->Calls[0];
    EXPECT_EQ(area.Source, &caster);
    EXPECT_EQ(area.Radius, F64(3));
    EXPECT_EQ(area.Position, shot->Ballistic->TargetPosition());
    EXPECT_EQ(area.Group, CharacterGroup::Enemy);
    EXPECT_FALSE(area.Heroes);
    EXPECT_EQ(area.Angle, 360);
    EXPECT_EQ(area.Config, &state.Config());
}

}  // namespace
}  // namespace Battle
