// The projectile kinds that change one or two steps of the range projectile: where they aim,
// what their hit does instead of or after the base damage, and the systems they hand work to
// (recorded by doubles where those systems are not written yet).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/GhostShipDebuffService.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/Placeholders.h"
#include "battle/kit/StubAgent.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/combat/Projectiles.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/MoveService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/AbilityTornadoConfig.h"

namespace Battle {
namespace {

using BusEvents::EventBallisticActivated;
using BusEvents::Ballistics::EventBallisticDeactivated;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Model::Configs::EffectConfig;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

// Records the centre of each area hit instead of queueing it.
class RecordingAreas final : public UnitAreaOfEffectSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(F64 /*effectAmount*/, F64 /*radius*/, F64Vec3 position, Unit& /*source*/,
                CharacterGroup /*targetGroup*/, F64 /*stunTime*/, std::optional<std::string> /*attackType*/,
                bool /*isDefaultAttack*/, AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/,
                int32_t /*aoeAngle*/, std::optional<std::string_view> /*hitEffectTemplate*/, bool /*isSendHitEvent*/,
                const EffectConfig* /*sourceEffect*/, const EffectConfig* /*targetEffect*/,
                bool /*isCheckUnitsRadius*/, bool /*isHeal*/, bool /*targetIsBoss*/) override {
        // Keeps just the point. Amount, radius and effects are dropped, so tests that need those
        // must look elsewhere.
        Centres.push_back(position);
    }
    std::vector<F64Vec3> Centres;
};

// Takes the place of the ghost ship's debuff service and keeps the arguments of each call. Nothing
// is applied to the units.
class RecordingGhostShipDebuffs final : public GhostShipDebuffService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddDebuff(Unit* source, Unit* target, const Model::Configs::AbilityPiercingShipConfig& config) override {
        Calls.push_back({source, target, &config});
    }
    struct Call {
        Unit* Source;
        Unit* Target;
        // Kept by address, so a test can tell that the very config object it gave to the
        // projectile came through.
        const Model::Configs::AbilityPiercingShipConfig* Config;
    };
    std::vector<Call> Calls;
};

class RecordingTornadoes final : public TornadoSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(Unit& source, const Model::Configs::AbilityTornadoConfig& config, F64Vec3 position,
                CharacterGroup targetGroup) override {
        // The position is copied, so it stays what the projectile handed over even if the target
        // moves afterwards.
        Calls.push_back({&source, &config, position, targetGroup});
    }
    struct Call {
        Unit* Source;
        const Model::Configs::AbilityTornadoConfig* Config;
        F64Vec3 Position;
        CharacterGroup Group;
    };
    std::vector<Call> Calls;
};

class RecordingMultiShotDebuffs final : public UnitMultiShotDebuffSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // The target comes first here and the source second, the reverse of the ghost ship service's
    // AddDebuff; the fields of Call follow the same order.
    void ApplyDebuff(Unit& unit, Unit& source, const Model::Configs::AbilityMultiShotDebuffConfig& config) override {
        Calls.push_back({&unit, &source, &config});
    }
    struct Call {
        Unit* Target;
        Unit* Source;
        const Model::Configs::AbilityMultiShotDebuffConfig* Config;
    };
    std::vector<Call> Calls;
};

// Used by the recording double and by the expected lists alike, so both sides write a request in
// the same form: the type as its number, then the duration.
std::string Play(CharacterAnimationType type, F64 duration) {
    return "play " + std::to_string(static_cast<int>(type)) + " " + duration.ToString();
}

// The " prev" ending appears only when the previous animation is to be restored, so an expected
// line without it also proves that the flag was false.
std::string Reset(CharacterAnimationType type, bool previous = false) {
    return "reset " + std::to_string(static_cast<int>(type)) + (previous ? " prev" : "");
}

// Animation and move requests as journal lines.
class RecordingAnimations final : public AnimationService {
public:
    // Borrows the journal. The fixture passes the same one to the moves double and to its own
    // event handlers, which puts requests from different services into one order.
    explicit RecordingAnimations(std::vector<std::string>& journal) : journal_(&journal) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType type, F64 overrideDuration) override {
        journal_->push_back(Play(type, overrideDuration));
    }
    void ResetAnimation(Unit& /*unit*/, CharacterAnimationType type, bool isSetPrevAnimation) override {
        journal_->push_back(Reset(type, isSetPrevAnimation));
    }

private:
    std::vector<std::string>* journal_;
};

// Writes a teleport down without moving the unit, so the landing point is checked through the
// journal and not through the unit's position.
class RecordingMoves final : public MoveService {
public:
    explicit RecordingMoves(std::vector<std::string>& journal) : journal_(&journal) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    void Teleport(Unit& /*unit*/, F64Vec3 position) override {
        // A landing at X 2, height 0, Z 3 becomes "teleport 2,0,3".
        journal_->push_back("teleport " + position.X().ToString() + "," + position.Y().ToString() + "," +
                            position.Z().ToString());
    }

private:
    std::vector<std::string>* journal_;
};

// A following shot that aims at the target's height.
class OffsetFollowProjectile final : public FollowTargetProjectile {
public:
    // The base class answers false, so this override is what brings the pivot's target height into
    // the aim.
    bool IsUseOffset() const override { return true; }
};

// Keeps the real system's behaviour and only makes its waiting lists public, so a test can see
// what a shot queued before the system works it off.
class PiercingProbe final : public UnitPiercingAoeSystem {
public:
    using UnitPiercingAoeSystem::aoesToAdd_;
    using UnitPiercingAoeSystem::arrowInfosToAdd_;
    using UnitPiercingAoeSystem::arrowsToRemove_;
};

// The tests build their projectiles directly and launch them through Fire, without the ranged
// attack service. Flights and piercing areas use the real systems; area hits, debuffs, tornadoes,
// animations and moves end in doubles.
struct ProjectileKindsTest : ::testing::Test {
    ProjectileKindsTest() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<BattleRandom>(Random);
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::static_pointer_cast<UnitAreaOfEffectSystem>(Areas));
        Kit.Locator.Register<BallisticSystem>();
        Kit.Locator.Register<UnitPiercingAoeSystem>(std::static_pointer_cast<UnitPiercingAoeSystem>(Arrows));
        Kit.Locator.Register<GhostShipDebuffService>(std::static_pointer_cast<GhostShipDebuffService>(Debuffs));
        Kit.Locator.Register<TornadoSystem>(std::static_pointer_cast<TornadoSystem>(Tornadoes));
        Kit.Locator.Register<UnitMultiShotDebuffSystem>(
            std::static_pointer_cast<UnitMultiShotDebuffSystem>(MultiShots));
        Kit.Locator.Register<AbilityManager>();
        Kit.Locator.Register<IAnimationService>(std::make_shared<RecordingAnimations>(Journal));
        Kit.Locator.Register<IMoveService>(std::make_shared<RecordingMoves>(Journal));
        Ballistics = Kit.Locator.GetInstance<BallisticSystem>();
        // The result is not used; the call only makes sure the system has been resolved before a
        // shot needs it.
        Kit.Locator.GetInstance<UnitPiercingAoeSystem>();
        Kit.Bus->Subscribe<EventBallisticActivated>(this, &ProjectileKindsTest::OnActivated);
        Kit.Bus->Subscribe<EventBallisticDeactivated>(this, &ProjectileKindsTest::OnDeactivated);
        // Fire creates the projectile class itself, so this kind does not decide which one flies.
        Pivot.ProjectileBehaviourType = ProjectileBehaviourType::Range;
    }
    ~ProjectileKindsTest() override {
        Kit.Bus->Unsubscribe<EventBallisticActivated>(this, &ProjectileKindsTest::OnActivated);
        Kit.Bus->Unsubscribe<EventBallisticDeactivated>(this, &ProjectileKindsTest::OnDeactivated);
        // Both systems finish their jobs before the members are destroyed.
        Ballistics->FinishJob();
        Arrows->FinishJob();
    }

    void OnActivated(const EventBallisticActivated& /*event*/) { Journal.push_back("activated"); }
    void OnDeactivated(const EventBallisticDeactivated& /*event*/) { Journal.push_back("deactivated"); }

    const EffectConfig* Effect(const std::string& key) const { return Configs->EffectTable()->Item(key); }

    // Set up and launched in the shooting helper's order, with effects applied on the hit.
    template <class P>
    std::shared_ptr<P> Fire(Unit& source, Unit& target, F64 radius, AttackMachineState* state = nullptr,
                            std::shared_ptr<P> projectile = std::make_shared<P>(),
                            const RangeProjectileSettings& settings = Applying()) {
        // The order matters: settings and services first, then the payload, and
        // SetContentBallistics last because it launches the shot. The ray poison even hits inside
        // that last call, so everything it uses must be in place before.
        projectile->SetSettings(settings);
        projectile->SetDependencies(Kit.Locator);
        // Amount 12, stun 2 and unmodified damage 9 are the numbers that the tests look for later.
        // The radius chooses the kind of hit: 0 goes to the area system, while -1 damages the
        // target directly.
        projectile->SetContent(F64(12), F64::Two, 0, radius, std::string("Range"), Effect("calm"), Effect("stunned"),
                               true, state, F64(9), false);
        // No aim point is given, so the projectile works out its own from the target.
        projectile->SetContentBallistics(Pivot, source.Position, F64Quat::Identity(), &source, &target,
                                         Pivot.TargetHeight, std::nullopt, std::nullopt);
        return projectile;
    }

    // Of the ray poison's own class, which it needs; the other kinds read only the base members.
    static const RangeProjectileSettings& Applying() {
        // Built once on first use and kept for the rest of the run, so the returned reference
        // stays valid for projectiles of every test.
        static const RayPoisonProjectileSettings settings = [] {
            RayPoisonProjectileSettings s;
            s.ApplyEffectsOnHit = true;
            s.DefaultSphereRadius = F64::Ratio10(3);
            s.IsAddOneHeight = true;
            return s;
        }();
        return settings;
    }

    // Flies until no flight is listed. The job is finished before the clock moves, and
    // UpdateSystem runs after it. The loop stops quietly after 400 steps, 20 seconds of battle
    // time, so callers must check that the hit really came.
    void FlyAll() {
        for (int step = 0; step < 400 && !Ballistics->Entries().empty(); ++step) {
            Ballistics->ScheduleJob();
            Ballistics->FinishJob();
            Kit.Step();
            Ballistics->UpdateSystem();
        }
    }

    Unit& Add(CharacterGroup group, F64Vec3 at, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Add(group, at, 0, kind);
        // Full health of 100 is well above the amount of 12 that these shots carry.
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    // Holds animation, teleport and flight events. Damage and stuns are written to a different
    // list, Kit.Health->Journal.
    std::vector<std::string> Journal;
    // Starts in the default state, so a freshly made BattleRandom yields the same numbers as long
    // as no shot has drawn from this one.
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<RecordingAreas> Areas = std::make_shared<RecordingAreas>();
    std::shared_ptr<PiercingProbe> Arrows = std::make_shared<PiercingProbe>();
    std::shared_ptr<RecordingGhostShipDebuffs> Debuffs = std::make_shared<RecordingGhostShipDebuffs>();
    std::shared_ptr<RecordingTornadoes> Tornadoes = std::make_shared<RecordingTornadoes>();
    std::shared_ptr<RecordingMultiShotDebuffs> MultiShots = std::make_shared<RecordingMultiShotDebuffs>();
    std::shared_ptr<BallisticSystem> Ballistics;
    // Shared by the launches of a test, so a change such as a new target height applies to the
    // shots fired after it.
    BallisticSharedDataPivot Pivot;
};

TEST_F(ProjectileKindsTest, EachKindStandsOnItsBase) {
    struct Case {
        std::shared_ptr<RangeProjectile> Projectile;
        bool WithTrails;
        bool FollowsTarget;
    };
    // The following kinds are also kinds with trails, so a true in the last column goes with a
    // true in the one before.
    const std::vector<Case> cases{
        {std::make_shared<RangeProjectileWithTrails>(), true, false},
        {std::make_shared<WaterMageProjectile>(), false, false},
        {std::make_shared<BarrelProjectile>(), false, false},
        {std::make_shared<FollowTargetProjectile>(), true, true},
        {std::make_shared<DarknessProjectile>(), true, true},
        {std::make_shared<GhostShipProjectile>(), false, false},
        {std::make_shared<RangeProjectilePierce>(), false, false},
        {std::make_shared<RangeStunProjectile>(), false, false},
        {std::make_shared<MultiShotDebuffProjectile>(), true, false},
        {std::make_shared<RayPoisonProjectile>(), false, false},
        {std::make_shared<TornadoProjectile>(), false, false},
        {std::make_shared<TeleportProjectile>(), true, false},
    };
    for (const auto& c : cases) {
        // The cast on the pointer gives null when the class is not among the bases, so this
        // compares the real inheritance with the table and not just a name.
        EXPECT_EQ(dynamic_cast<RangeProjectileWithTrails*>(c.Projectile.get()) != nullptr, c.WithTrails)
            << c.Projectile->ProjectileTypeName();
        EXPECT_EQ(dynamic_cast<FollowTargetProjectile*>(c.Projectile.get()) != nullptr, c.FollowsTarget)
            << c.Projectile->ProjectileTypeName();
    }
    EXPECT_FALSE(FollowTargetProjectile().IsUseOffset());
}

TEST_F(ProjectileKindsTest, FollowingShotAimsAtTheLaunchPositionAndItsAreaHitLandsOnTheTarget) {
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Add(CharacterGroup::Enemy, At(6, 0));
    // The height counts only with the offset.
    Pivot.TargetHeight = F64::Two;
    // Compared with the shared generator at the end: a single draw by either shot would put the
    // two out of step.
    BattleRandom untouched;
    for (const bool useOffset : {false, true}) {
        Areas->Centres.clear();
        // The previous pass left the target at (6, 3), so it goes back to the place from which the
        // launch is measured.
        target.Position = At(6, 0);
        const F64Vec3 offset = useOffset ? F64Vec3::up * F64::Two : F64Vec3::zero;
        // Radius 0 sends the hit to the area system, whose double records the centre. Naming the
        // base type in both branches gives them the same result type.
        auto shot = useOffset ? Fire<FollowTargetProjectile>(source, target, F64::Zero, nullptr,
                                                             std::make_shared<OffsetFollowProjectile>())
                              : Fire<FollowTargetProjectile>(source, target, F64::Zero);
        ASSERT_NE(dynamic_cast<BallisticFollow*>(shot->Ballistic.get()), nullptr);
        EXPECT_EQ(shot->Target(), &target);
        // Exactly one flight, since the next check reads the first entry.
        ASSERT_EQ(Ballistics->Entries().size(), 1u);
        // The launch-time position plus the offset: no scatter, no extra metre.
        EXPECT_EQ(Ballistics->Entries()[0].TargetPosition, At(6, 0) + offset) << useOffset;
        // The distance is taken to the target's feet, without the offset: 6 metres plus 0.7 of the
        // minimum arc height, times the duration per metre, in both passes.
        EXPECT_EQ(shot->Ballistic->AnimationDuration,
                  Pivot.BallisticSettings.DurationPerMeter *
                      (F64Vec3::Distance(source.Position, At(6, 0)) +
                       Pivot.BallisticSettings.MinBallisticUp * F64::Ratio10(7)));
        // Moved only after the launch, to tell the two points apart: the stored aim stays at (6,
        // 0), while the hit must land where the target is now.
        target.Position = At(6, 3);
        FlyAll();
        ASSERT_EQ(Areas->Centres.size(), 1u);
        EXPECT_EQ(Areas->Centres[0], At(6, 3) + offset) << useOffset;
    }
    EXPECT_EQ(Random->Next(), untouched.Next());
}

TEST_F(ProjectileKindsTest, RayPoisonHitsInsideTheShotWithoutEverFlying) {
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Add(CharacterGroup::Enemy, At(6, 0));
    RayPoisonProjectileSettings settings;
    // Added to the target's position to give the aim: (6, 0) plus this offset is the point
    // expected further down.
    settings.TargetOffset = At(0, 0, 1);
    auto shot = std::make_shared<RayPoisonProjectile>();
    // Set up by hand because this test needs other values than Fire uses: its own offset, no
    // effects, and an aim point and a height that should have no influence.
    shot->SetSettings(settings);
    shot->SetDependencies(Kit.Locator);
    // With radius -1 the damage goes straight to the target, so it shows in the health journal and
    // not in the area double.
    shot->SetContent(F64(12), F64::Zero, 0, F64::Neg1, std::string("Venom"), nullptr, nullptr, true, nullptr, F64(9),
                     false);
    BattleRandom untouched;
    // The given aim point and height are not used.
    shot->SetContentBallistics(Pivot, source.Position, F64Quat::Identity(), &source, &target, F64(5), At(1, 1),
                               std::nullopt);
    // Damage within the call, then the release's deactivation that finds no flight; no activation.
    EXPECT_EQ(Kit.Health->Journal, (std::vector<std::string>{"Damage"}));
    EXPECT_EQ(Kit.Health->Damages[0].DamageType, "Venom");
    EXPECT_EQ(Journal, (std::vector<std::string>{"deactivated"}));
    // The shot was never entered as a flight, so there is nothing to step and no hit to force.
    EXPECT_TRUE(Ballistics->Entries().empty());
    EXPECT_FALSE(shot->IsAlive);
    // Had the given values been used, the result would show the point (1, 1) or the height 5.
    EXPECT_EQ(shot->Ballistic->TargetPosition(), At(6, 0, 1));
    EXPECT_EQ(Random->Next(), untouched.Next());

    RayPoisonProjectile plain;
    // Plain base settings lack this kind's own fields, so they are refused as soon as they are set
    // and not first at the launch.
    EXPECT_THROW(plain.SetSettings(RangeProjectileSettings{}), Ember::InvalidCastException);
}

// Covers the hit's separate parts: damage and the shooter's effect go through in both cases, and
// only the target's effect depends on the restriction. No hit is forced, because this kind hits
// during the launch.
TEST_F(ProjectileKindsTest, RayPoisonSkipsOnlyTheTargetEffectOfARestrictedTargetAndTheShooterAppliesIt) {
    const auto* restriction = Configs->AbilityRestrictionTable()->Item("ungrabbable");
    // Both units are new in each pass, so effects from the unrestricted pass cannot make the
    // restricted one look right.
    for (const bool restricted : {false, true}) {
        Unit& source = Add(CharacterGroup::Player, At(0, 0));
        Unit& target = Add(CharacterGroup::Enemy, At(6, 0));
        if (restricted) {
            // This stat is what makes the "ungrabbable" restriction hold for the target.
            target.StatContainer.AddStat("invulnerable", 1);
        }
        auto shot = std::make_shared<RayPoisonProjectile>();
        // Must be set before the launch, since the hit already consults it there.
        shot->Restriction = restriction;
        Fire<RayPoisonProjectile>(source, target, F64::Neg1, nullptr, shot);
        // The damage list grows over both passes, so the newest entry is the one to check.
        EXPECT_EQ(Kit.Health->Damages.back().Target, &target) << restricted;
        EXPECT_TRUE(source.EffectContainer.HasEffect("calm", &source)) << restricted;
        EXPECT_EQ(target.EffectContainer.HasEffect("stunned", &source), !restricted);
        // The second argument is the unit that applied the effect: it must be the shooter, and the
        // target must not count as the source of its own effect.
        EXPECT_FALSE(target.EffectContainer.HasEffect("stunned", &target));
    }
}

TEST_F(ProjectileKindsTest, PiercingArrowsFollowTheirFlightWithTheirOwnTargetGroup) {
    const auto* ship = Configs->AbilityPiercingShipTable()->Item("ghostShip_1");
    // Areas store their target group as a position in allGroups, so the expected group is turned
    // into the same number. A group that is not in the list would give the list's size.
    const auto groupIndex = [this](CharacterGroup group) {
        const auto& groups = Kit.Units->allGroups;
        return static_cast<int32_t>(std::find(groups.begin(), groups.end(), group) - groups.begin());
    };
    // The ally at (0, 6) is the target and the enemy at (0, 3) stands on the line to it, which
    // lets the target's side and the units on the way be told apart.
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& ally = Add(CharacterGroup::Player, At(0, 6));
    Unit& passer = Add(CharacterGroup::Enemy, At(0, 3));
    // Aimed at an ally: the ghost ship keeps the target's side, the pierce arrow takes the
    // shooter's enemies.
    struct Case {
        bool Ship;
        CharacterGroup Group;
    };
    for (const Case c : {Case{true, CharacterGroup::Player}, Case{false, CharacterGroup::Enemy}}) {
        // The passes share one probe, so its lists are emptied here. The debuff calls are kept on
        // purpose, see the count below.
        Arrows->aoesToAdd_.clear();
        Arrows->arrowInfosToAdd_.Clear();
        Arrows->arrowsToRemove_.clear();
        Kit.Health->Damages.clear();
        // Declared before the subscription, so the subscription, whose callback refers to this
        // list, is destroyed first.
        std::vector<Unit*> told;
        std::shared_ptr<RangeProjectile> shot;
        // Lives outside the branches so that it still holds when the callback is run further down.
        Subscription subscription;
        if (c.Ship) {
            auto ghost = std::make_shared<GhostShipProjectile>();
            // Given before the launch, because the callback that hands this config on is queued by
            // the launch.
            ghost->Config = ship;
            subscription = ghost->OnTargetDamaged.Subscribe([&told](Unit& unit) { told.push_back(&unit); });
            shot = Fire<GhostShipProjectile>(source, ally, F64::Neg1, nullptr, ghost);
        } else {
            auto pierce = std::make_shared<RangeProjectilePierce>();
            subscription = pierce->OnTargetDamaged.Subscribe([&told](Unit& unit) { told.push_back(&unit); });
            shot = Fire<RangeProjectilePierce>(source, ally, F64::Neg1, nullptr, pierce);
        }
        // Launching alone queues the area. It is still waiting here because the piercing system
        // has not been stepped.
        ASSERT_EQ(Arrows->aoesToAdd_.size(), 1u);
        // A reference into the queue, so it stays valid only as long as nothing more is queued in
        // this pass.
        const AreaEffect& area = Arrows->aoesToAdd_[0];
        EXPECT_EQ(area.targetGroupIndex, groupIndex(c.Group)) << c.Ship;
        EXPECT_TRUE(area.isApplyToHeroes);
        EXPECT_TRUE(area.isApplyToBosses);
        const auto& info = Arrows->arrowInfosToAdd_.Item(area.id);
        // The area holds its flight weakly, so it can follow the arrow without keeping it alive.
        EXPECT_EQ(info.followBallistic.lock().get(), shot->Ballistic.get());
        EXPECT_EQ(info.effectAmount, F64(12));
        EXPECT_EQ(info.unmodifiedDamage, F64(9));
        EXPECT_EQ(info.attackType, "Range");
        EXPECT_EQ(info.source, &source);

        // What the piercing system does after each damage along the way; only the ghost ship
        // adds a debuff.
        info.hitCallback(passer);
        EXPECT_EQ(told, (std::vector<Unit*>{&passer}));
        // Still one after the second pass: the ghost ship added it in the first, and the pierce
        // arrow must not add another.
        ASSERT_EQ(Debuffs->Calls.size(), 1u);
        EXPECT_EQ(Debuffs->Calls[0].Source, &source);
        EXPECT_EQ(Debuffs->Calls[0].Target, &passer);
        EXPECT_EQ(Debuffs->Calls[0].Config, ship);

        // At the end the base damage still hits the target, then the area goes.
        shot->Ballistic->ForceHitEvent();
        // The radius is -1, so the closing hit is a single direct one on the ally, even though the
        // pierce arrow's area looks for enemies.
        ASSERT_EQ(Kit.Health->Damages.size(), 1u);
        EXPECT_EQ(Kit.Health->Damages[0].Target, &ally);
        // Removal goes through a queue as well, by the id under which the area was added.
        EXPECT_EQ(Arrows->arrowsToRemove_, (std::vector<int32_t>{area.id}));
    }
}

TEST_F(ProjectileKindsTest, StunShotStunsAfterItsDamageWhateverTheWar) {
    // Stuns are written into the health double's list, which makes the order of damage and stun
    // visible.
    Kit.Stuns->Journal = &Kit.Health->Journal;
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Add(CharacterGroup::Enemy, At(6, 0));
    for (const bool running : {true, false}) {
        Kit.Health->Journal.clear();
        Kit.War->Running = running;
        auto shot = Fire<RangeStunProjectile>(source, target, F64::Neg1);
        shot->Ballistic->ForceHitEvent();
        // With the war stopped the base damage is left out, but the stun still comes.
        const std::vector<std::string> expected =
            running ? std::vector<std::string>{"Damage", "Stun"} : std::vector<std::string>{"Stun"};
        EXPECT_EQ(Kit.Health->Journal, expected);
        const auto& stun = Kit.Stuns->Stuns.back();
        EXPECT_EQ(stun.Source, &source);
        EXPECT_EQ(stun.Target, &target);
        // The stun time of 2 that Fire puts into the payload.
        EXPECT_EQ(stun.Duration, F64::Two);
        EXPECT_EQ(stun.SourceEffect, Effect("calm"));
        EXPECT_EQ(stun.TargetEffect, Effect("stunned"));
    }
    // The loop ends with the war stopped, so it is started again before the teardown.
    Kit.War->Running = true;
}

TEST_F(ProjectileKindsTest, MultiShotDebuffGoesOnlyOnTargetsThatTakeIt) {
    // Its values play no part here; only its address is compared.
    Model::Configs::AbilityMultiShotDebuffConfig config;
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    std::vector<Unit*> targets;
    // The debuff is held back from the hero and the boss, and only the troop gets it.
    for (const Kind kind : {Kind::Hero, Kind::Troop, Kind::Boss}) {
        Unit& target = Add(CharacterGroup::Enemy, At(6, 0), kind);
        targets.push_back(&target);
        auto shot = std::make_shared<MultiShotDebuffProjectile>();
        shot->Config = &config;
        Fire<MultiShotDebuffProjectile>(source, target, F64::Neg1, nullptr, shot);
        shot->Ballistic->ForceHitEvent();
    }
    ASSERT_EQ(MultiShots->Calls.size(), 1u);
    // Index 1 is the troop, after the hero at 0.
    EXPECT_EQ(MultiShots->Calls[0].Target, targets[1]);
    EXPECT_EQ(MultiShots->Calls[0].Source, &source);
    EXPECT_EQ(MultiShots->Calls[0].Config, &config);
    // Three hits, three damages: a target that does not take the debuff is still hurt.
    EXPECT_EQ(Kit.Health->Damages.size(), 3u);
}

TEST_F(ProjectileKindsTest, TornadoShotHandsItsStateToTheTornadoSystemInsteadOfDamaging) {
    Model::Configs::AbilityTornadoConfig config;
    Unit& source = Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Add(CharacterGroup::Enemy, At(6, 2));
    TornadoMachineState state(source, config, Kit.Locator);
    state.SetTarget(&target);
    // The machine stores the point when it takes the target; the projectile hands that on.
    state.SetTargetPosition(target.Position);
    EXPECT_EQ(&state.Unit(), &source);
    EXPECT_EQ(&state.Config(), &config);
    // No war check.
    Kit.War->Running = false;
    auto shot = Fire<TornadoProjectile>(source, target, F64::Neg1, &state);
    shot->Ballistic->ForceHitEvent();
    Kit.War->Running = true;
    EXPECT_TRUE(Kit.Health->Damages.empty());
    ASSERT_EQ(Tornadoes->Calls.size(), 1u);
    EXPECT_EQ(Tornadoes->Calls[0].Source, &source);
    EXPECT_EQ(Tornadoes->Calls[0].Config, &config);
    EXPECT_EQ(Tornadoes->Calls[0].Position, At(6, 2));
    // The group to hit is the target's side, seen from a player's shot.
    EXPECT_EQ(Tornadoes->Calls[0].Group, CharacterGroup::Enemy);

    // Fired without a state, so the hit has no tornado config to hand on and throws.
    auto stray = Fire<TornadoProjectile>(source, target, F64::Neg1);
    EXPECT_THROW(stray->Ballistic->ForceHitEvent(), Ember::InvalidOperationException);
    // The error cut the hit short, so the test releases the projectile itself and leaves no flight
    // behind.
    stray->Release();
}

// Follows a teleport through its stages: the hit starts the teleport-in animation and a timer, the
// timer's end moves the shooter and starts a second timer, and the end of that one resets the
// attack. The refused cases stop after the hit.
TEST_F(ProjectileKindsTest, TeleportShotCarriesItsShooterOnlyWhileWarSourceAndStateStillHold) {
    Model::Configs::AbilityTeleportProjectileConfig config;
    // Halves and quarters convert to fixed point without rounding, so the lengths can be compared
    // exactly.
    config.SetAspdTeleportIn(0.5f);
    config.SetAspdTeleportOut(0.25f);
    const F64 in = F64::FromFloat(0.5f);
    const F64 out = F64::FromFloat(0.25f);
    struct Case {
        const char* Name;
        bool Running;
        bool SourceActive;
        bool OwnsShot;
        // Where the navigation ray is stopped; nullopt means that the way is free.
        std::optional<F64Vec2> Obstacle;
    };
    // The first two cases land. The other three break one condition each, so each of them proves
    // its own check.
    const std::vector<Case> cases{
        {"lands", true, true, true, std::nullopt},
        {"lands on the obstacle", true, true, true, F64Vec2(F64(2), F64(3))},
        {"war over", false, true, true, std::nullopt},
        {"source dead", true, false, true, std::nullopt},
        {"newer shot", true, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        Unit& source = Add(CharacterGroup::Player, At(0, 0));
        Unit& target = Add(CharacterGroup::Enemy, At(6, 4));
        auto agent = std::make_shared<TestKit::StubAgent>();
        // Starts disabled, so finding it enabled after the landing proves that the teleport
        // switched it on.
        agent->Enabled = false;
        agent->RayHit = c.Obstacle;
        source.NavigationAgent = agent;
        auto owned = std::make_shared<TeleportProjectileMachineState>(source, config, Kit.Locator);
        // Registered on the unit, because the last stage resets the attack states it finds there.
        source.SpecialAttackStateMachines.Add("teleport", owned);
        // A state other than None, so the final reset can be seen.
        owned->SetState(AttackState::PostAttack);

        auto shot = Fire<TeleportProjectile>(source, target, F64::Neg1);
        shot->SetSourceUnit(source);
        // The state remembers its latest projectile. With a different one stored there, this shot
        // counts as outdated and must not carry the shooter.
        owned->Projectile = c.OwnsShot ? shot : std::make_shared<TeleportProjectile>();
        Kit.War->Running = c.Running;
        // Changed only after the launch, so the shot starts normally and meets the condition at
        // its hit.
        source.SetIsActive(c.SourceActive);
        // Drops what the launch wrote, so the list starts with the hit.
        Journal.clear();
        std::vector<std::string> events;
        auto started = shot->OnTeleportStarted.Subscribe([&events](Unit&) { events.push_back("started"); });
        // Writes both heights: "1->0" means that the shot hit at height 1 and the shooter lands at
        // height 0.
        auto finished = shot->OnTeleportFinishIn.Subscribe([&events](Unit&, F64Vec3 landed, F64Vec3 landing) {
            events.push_back(landed.Y().ToString() + "->" + landing.Y().ToString());
        });
        // Placed away from the target at (6, 4), to show that the landing comes from the
        // projectile's own position.
        shot->Ballistic->SetPosition(F64Vec3(F64(5), F64::One, F64(4)));
        shot->Ballistic->ForceHitEvent();
        Kit.War->Running = true;
        // If one of the three conditions fails, the projectile is still released, but no
        // animation, event or timer follows.
        if (!(c.Running && c.SourceActive && c.OwnsShot)) {
            EXPECT_EQ(Journal, (std::vector<std::string>{"deactivated"})) << c.Name;
            EXPECT_TRUE(events.empty()) << c.Name;
            continue;
        }
        // Attack reset without the previous animation, then Ulta2 for the teleport-in length.
        EXPECT_EQ(Journal, (std::vector<std::string>{Reset(CharacterAnimationType::Attack),
                                                     Play(CharacterAnimationType::Ulta2, in), "deactivated"}))
            << c.Name;
        EXPECT_EQ(events, (std::vector<std::string>{"started"}));
        // Copied, because the state's id is replaced when the second timer starts.
        const std::string firstId = owned->TeleportTimerId;
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(firstId.rfind("teleportProjectile_", 0), 0u) << firstId;
        F64 remaining;
        EXPECT_TRUE(Kit.Timers->TryGetRemaining(firstId, remaining));
        // No step has passed since the hit, so the full half second is left.
        EXPECT_EQ(remaining, in);

        Journal.clear();
        // Half a second takes about ten steps; the limit of 40 only ends the loop if the timer
        // does not fire.
        for (int step = 0; step < 40 && Journal.empty(); ++step) {
            Kit.Step();
        }
        // With an obstacle the shooter lands where the ray stopped, otherwise below the
        // projectile. In both cases the height is 0, not the projectile's 1.
        const std::string landing = c.Obstacle ? "2,0,3" : "5,0,4";
        // Both lines come from the same step, with the teleport-out animation requested before the
        // move.
        EXPECT_EQ(Journal, (std::vector<std::string>{Play(CharacterAnimationType::Ulta3, out), "teleport " + landing}))
            << c.Name;
        EXPECT_TRUE(agent->Enabled);
        // The ray is asked for with the projectile's X and Z as a ground point.
        EXPECT_EQ(agent->Asked, F64Vec2(F64(5), F64(4)));
        EXPECT_EQ(events, (std::vector<std::string>{"started", "1->0"}));
        // The teleport-out runs on a timer of its own with a new id.
        EXPECT_NE(owned->TeleportTimerId, firstId);
        // Landing does not end the attack yet; that waits for the second timer.
        EXPECT_EQ(owned->State(), AttackState::PostAttack);
        // Ten steps make half a second, enough for the quarter second of the teleport-out.
        for (int step = 0; step < 10; ++step) {
            Kit.Step();
        }
        // The teleport-out finish resets the source's attack states.
        EXPECT_EQ(owned->State(), AttackState::None) << c.Name;
    }
}

}  // namespace
}  // namespace Battle
