// The undead family: which swings mark, the direct and the area swing (the boss is always
// hit once), marks that keep their first owner, the pay-back shot from a marked corpse, the
// summon owners, and the cloud an after-death bearer leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/SummonOwnersService.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/RangeProjectileSettings.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/kit/FakeUnit.h"
#include "battle/kit/UnitsKit.h"
#include "battle/systems/UndeadAoeAfterDeathService.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/systems/UndeadAoeSystem.h"
#include "battle/systems/UndeadCloudSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;
using ::BusEvents::EventVFXCallView;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUndeadMarkVfxShoot;

// Wires the undead services, their two area systems and the recorders that the tests read. Undead,
// Enemy and Bearer create units, Swing or a direct service call starts an attack, and Resolve or
// CloudPass carries the queued areas through one job and the update that applies it. Marks end up
// in two places, the effect service and the attack service's AffectedUnits, and the tests check
// both. Shots, announced targets and cloud visuals arrive over the bus and are kept in arrival
// order.
struct UndeadRig {
    UndeadRig() {
        Kit.War->Running = true;
        // The after-death timer waits for this length, so it sets the step in which a bearer's
        // cloud appears.
        Animation->DeathDuration = F64::One;
        Kit.Locator.Register<IAnimationService>(Animation);
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<AbilityManager>();
        Kit.Locator.Register<DamageOverTimeService>();
        Kit.Locator.Register<BallisticSystem>();
        Kit.Locator.Register<UnitAreaOfEffectSystem>();
        Kit.Locator.Register<BattleRandom>(std::make_shared<BattleRandom>());
        Kit.Locator.Register<SimpleSequenceService>();
        Kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
        Kit.Locator.Register<BallisticSharedDataRegistry>(BallisticData);
        Kit.Locator.Register<AbilityPivotSharedDataRegistry>(Pivots);
        // Maps a pivot's behaviour kind to the projectile that is built for it. Range is listed
        // beside UndeadMark so that a test can get a valid projectile of the wrong kind.
        Kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>([] {
            ProjectileBehaviourTypeConverter::Table table;
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<RangeProjectile>(); });
            table.Add(ProjectileBehaviourType::UndeadMark, [] { return std::make_shared<UndeadMarkProjectile>(); });
            return table;
        }));
        Kit.Locator.Register<ProjectileBehaviourTypeConverter>();
        Kit.Locator.Register<DefaultShootProjectileHelper>();
        Kit.Locator.Register<SummonOwnersService>();
        Kit.Locator.Register<UndeadAoeSystem>(Areas);
        Kit.Locator.Register<UndeadCloudSystem>(Clouds);
        Kit.Locator.Register<UndeadAoeAttackService>();
        Kit.Locator.Register<UndeadAoeAfterDeathService>();
        // The services are fetched before the war start is published, so one that listens for that
        // event already exists when it comes. The two calls below that drop their result are there
        // for the same reason.
        Service = Kit.Locator.GetInstance<UndeadAoeAttackService>();
        Kit.Locator.GetInstance<UndeadCloudSystem>();
        AfterDeath = Kit.Locator.GetInstance<UndeadAoeAfterDeathService>();
        Owners = Kit.Locator.GetInstance<SummonOwnersService>();
        Effects = Kit.Locator.GetInstance<EffectService>();
        Dots = Kit.Locator.GetInstance<DamageOverTimeService>();
        Kit.Locator.GetInstance<BallisticSystem>();
        Kit.Bus->Publish(EventWarManagerWarStarted());
        Kit.Bus->Subscribe<EventUndeadMarkVfxShoot>(this, &UndeadRig::OnShot);
        Kit.Bus->Subscribe<EventAoeHitTargets>(this, &UndeadRig::OnHits);
        Kit.Bus->Subscribe<EventVFXCallView>(this, &UndeadRig::OnVfx);
    }
    // War end is published while the recorders are still subscribed, which works because the
    // vectors they fill outlive this body. The jobs are finished before their systems are
    // disposed.
    ~UndeadRig() {
        // Ends the flights, which hold the services that hold them.
        Kit.War->Running = false;
        Kit.Bus->Publish(EventWarManagerWarEnded());
        Kit.Bus->Unsubscribe<EventUndeadMarkVfxShoot>(this, &UndeadRig::OnShot);
        Kit.Bus->Unsubscribe<EventAoeHitTargets>(this, &UndeadRig::OnHits);
        Kit.Bus->Unsubscribe<EventVFXCallView>(this, &UndeadRig::OnVfx);
        Areas->FinishJob();
        Areas->Dispose();
        Clouds->FinishJob();
        Clouds->Dispose();
    }

    void OnShot(EventUndeadMarkVfxShoot& e) { Shots.push_back({e.Source, e.Projectile, e.ParametersKey}); }
    void OnHits(EventAoeHitTargets& e) { Announced.push_back(e.Targets); }
    void OnVfx(EventVFXCallView& e) { Vfx.push_back(e.State); }

    // Builds a player unit whose default attack comes from the given config row. The unit owns the
    // state, so the returned reference lives as long as the unit keeps it. The key names the
    // unit's config, and ballistic pivots are looked up by it: SetPivot must be given the same
    // key.
    UndeadAoeAttackMachineState& Undead(const std::string& row, F64Vec3 at = At(0, 0), const std::string& key = "ghoul") {
        Unit& unit = Kit.Add(CharacterGroup::Player, at);
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        unit.Health = unit.MaxHealth = F64(100);
        unit.DefaultAttackState = std::make_shared<UndeadAoeAttackMachineState>(
            unit, *Configs->AbilityUndeadAoeAttackTable()->Item(row), Kit.Locator);
        return static_cast<UndeadAoeAttackMachineState&>(*unit.DefaultAttackState);
    }

    Unit& Enemy(int x, int z, Kind kind = Kind::Troop, const std::string& key = "raider") {
        Unit& unit = Kit.Add(CharacterGroup::Enemy, At(x, z), 0, kind);
        // A boss keeps the config the kit gave it; the key parameter has no effect for it.
        if (kind == Kind::Troop) {
            unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        }
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    void Swing(UndeadAoeAttackMachineState& state, Unit* target, std::optional<std::string> type = "Pierce") {
        // Counted before the attack is performed, so the first call runs with AttackCount 1 and
        // the third with 3, the value the trigger rule looks at.
        state.AttackCount += 1;
        DefaultAttackParameters parameters(&state.Owner(), target, F64(25), std::move(type), false);
        Service->PerformAttack(parameters);
    }

    // The swing's step up to the late update, then the next step's update of the system.
    void Resolve() {
        Areas->UpdateSystem();
        Areas->ScheduleJob();
        Areas->FinishJob();
        Kit.Step();
        Areas->UpdateSystem();
    }

    // Runs one job over the clouds placed so far, then applies its result in the update after the
    // step. Unlike Resolve it has no update before the job.
    void CloudPass() {
        Clouds->ScheduleJob();
        Clouds->FinishJob();
        Kit.Step();
        Clouds->UpdateSystem();
    }

    // Gives units of this config key a pay-back pivot of the chosen kind. The pivot name is the
    // one the shot event later reports as its ParametersKey.
    void SetPivot(const std::string& unitKey, ProjectileBehaviourType kind) {
        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        pivot.ProjectileBehaviourType = kind;
        pivot.ProjectileSettings = std::make_shared<RangeProjectileSettings>();
        data.Pivots.SetItem("undeadVfxProjectile", pivot);
        BallisticData->Set(unitKey, data);
    }

    const Model::Configs::EffectConfig* Effect(const std::string& key) const { return Configs->EffectTable()->Item(key); }
    // Asks the effect service alone. A mark's owner and cooldown reduction are held in
    // AffectedUnits, and the two records have to appear and vanish together.
    bool Marked(const Unit& unit) const { return Effects->HasEffect(&unit, Effect("undeadMark")); }

    // Members are built in declaration order: Journal has to precede Animation, whose initialiser
    // takes it. Kit comes first and is therefore destroyed last, after the systems and services
    // held below.
    AreaKit Kit;
    UnitsTest::Journal Journal;
    std::shared_ptr<UnitsTest::RecordingAnimation> Animation = std::make_shared<UnitsTest::RecordingAnimation>(Journal);
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<UndeadAoeSystem> Areas = std::make_shared<UndeadAoeSystem>();
    std::shared_ptr<UndeadCloudSystem> Clouds = std::make_shared<UndeadCloudSystem>();
    std::shared_ptr<BallisticSharedDataRegistry> BallisticData = std::make_shared<BallisticSharedDataRegistry>();
    std::shared_ptr<AbilityPivotSharedDataRegistry> Pivots = std::make_shared<AbilityPivotSharedDataRegistry>();
    std::shared_ptr<UndeadAoeAttackService> Service;
    std::shared_ptr<UndeadAoeAfterDeathService> AfterDeath;
    std::shared_ptr<SummonOwnersService> Owners;
    std::shared_ptr<EffectService> Effects;
    std::shared_ptr<DamageOverTimeService> Dots;
    // Source and Shell are plain pointers that the rig does not own, so a test should read them
    // right after the shot.
    struct Shot {
        Unit* Source;
        Projectile* Shell;
        std::string ParametersKey;
    };
    std::vector<Shot> Shots;
    std::vector<std::vector<Unit*>> Announced;
    std::vector<AttackMachineState*> Vfx;
};

// gtest builds a new fixture for each test, so marks, clouds and recorded events do not carry
// over.
struct UndeadAttackTest : ::testing::Test, UndeadRig {};

// The cases fit one rule: mark when attackCount - triggerCount is at least 3, or when attacking
// and the two counts are equal. So 5 - 3 = 2 does not mark and 6 - 3 = 3 does, while 4 against 3
// fails both parts even though the unit is attacking.
TEST_F(UndeadAttackTest, ASwingMarksFromTheTriggerCountOnOrWhileAttackingAtTheLastTriggerCount) {
    struct Case {
        int32_t attackCount;
        int32_t triggerCount;
        bool attacking;
        bool marks;
    };
    // Trigger number 3.
    const Case cases[] = {
        {0, 0, false, false}, {1, 0, false, false}, {2, 0, false, false}, {3, 0, false, true},
        {7, 0, false, true},  {0, 0, true, true},   {2, 2, true, true},   {5, 3, false, false},
        {6, 3, false, true},  {4, 3, true, false},
    };
    UndeadAoeAttackMachineState& state = Undead("undead_direct");
    for (const Case& c : cases) {
        state.AttackCount = c.attackCount;
        state.CurrentTriggerCount = c.triggerCount;
        // PreAttack stands for "attacking" in the table and None for not attacking. The state is
        // reused between cases, so all three inputs are set anew each time.
        state.SetState(c.attacking ? AttackState::PreAttack : AttackState::None);
        EXPECT_EQ(Service->IsApplyEffectToTarget(state.Owner(), state), c.marks)
            << c.attackCount << " " << c.triggerCount << " " << c.attacking;
    }
}

TEST_F(UndeadAttackTest, ADirectHitTakesTheSourceEffectMarksFromTheThirdSwingAndKeepsTheParametersType) {
    UndeadAoeAttackMachineState& state = Undead("undead_direct");
    EXPECT_EQ(state.AttackDuration(), F64::One);
    EXPECT_EQ(state.AoeRadius(), F64::Zero);
    EXPECT_FALSE(state.UseDefaultTarget);
    Unit& target = Enemy(1, 0);
    std::vector<bool> marked;
    for (int swing = 0; swing < 4; ++swing) {
        // The first swing carries no damage type at all, to show below that a missing type is
        // passed on as missing and not replaced by the row's.
        Swing(state, &target, swing == 0 ? std::nullopt : std::optional<std::string>("Pierce"));
        marked.push_back(Service->AffectedUnits().ContainsKey(&target));
    }
    // At the third swing 3 - 0 reaches the trigger number. After the fourth the entry is still
    // there from the third, so this line does not tell whether the fourth marked again.
    EXPECT_EQ(marked, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(Marked(target));
    // The source effect lands on the attacker, not on the target.
    EXPECT_TRUE(Effects->HasEffect(&state.Owner(), Effect("stunned")));
    ASSERT_EQ(Kit.Health->Damages.size(), 4u);
    EXPECT_EQ(Kit.Health->Damages[0].DamageType, std::nullopt);
    const Damage& hit = Kit.Health->Damages[3];
    EXPECT_EQ(hit.Source, &state.Owner());
    EXPECT_EQ(hit.Target, &target);
    // The 25 is the amount Swing passes in. UnmodifiedDamage, checked below, is 10 and so does not
    // come from the swing's parameters.
    EXPECT_EQ(hit.DamageAmount, F64(25));
    EXPECT_EQ(hit.DamageType, "Pierce");
    EXPECT_TRUE(hit.IsDefaultAttack);
    EXPECT_EQ(hit.UnmodifiedDamage, F64(10));
    // A missing target is refused with an exception instead of being ignored.
    EXPECT_THROW(Swing(state, nullptr), Ember::ArgumentNullException);
}

TEST_F(UndeadAttackTest, AnAreaSwingHitsAndMarksItsVictimsAndTheBossOnceWithTheRowsType) {
    UndeadAoeAttackMachineState& state = Undead("undead_area");
    Unit& near = Enemy(1, 0);
    Unit& outside = Enemy(5, 0);
    Unit& boss = Enemy(0, 30, Kind::Boss);
    // The boss has to be registered before the swing for the extra hit to find it. The cast relies
    // on Kind::Boss making the kit create a UnitBoss.
    Kit.Bosses->SetUnitBoss(static_cast<UnitBoss*>(&boss));
    Swing(state, &near);
    // The area row reports a zero radius here just as the direct row does, so this value cannot be
    // used to tell the two apart.
    EXPECT_EQ(state.AoeRadius(), F64::Zero);
    Resolve();

    // The swing passed "Pierce", yet both hits carry the row's "Claw"; a direct hit keeps the type
    // from its parameters. The boss stands 30 away and is still hit, while the raider at 5 is not.
    ASSERT_EQ(Kit.Health->Damages.size(), 2u);
    EXPECT_EQ(Kit.Health->Damages[0].Target, &near);
    EXPECT_EQ(Kit.Health->Damages[0].DamageType, "Claw");
    EXPECT_EQ(Kit.Health->Damages[1].Target, &boss);
    EXPECT_EQ(Kit.Health->Damages[1].DamageType, "Claw");
    // One swing is enough to mark with this row, where the direct row needed three.
    EXPECT_TRUE(Marked(near));
    EXPECT_TRUE(Marked(boss));
    EXPECT_FALSE(Marked(outside));
    // One announcement covers the whole swing, with the distant boss appended after the victims
    // found in the area.
    EXPECT_EQ(Announced, (std::vector<std::vector<Unit*>>{{&near, &boss}}));

    // A boss inside the area is hit there and not again.
    Kit.Health->Damages.clear();
    boss.Position = At(0, 1);
    Kit.Step();
    Swing(state, &near);
    Resolve();
    // The second round would bring out a late extra hit on the boss. The count stays at two: one
    // for the raider, one for the boss.
    Resolve();
    ASSERT_EQ(Kit.Health->Damages.size(), 2u);
    EXPECT_EQ(Kit.Health->Damages[1].Target, &boss);
}

TEST_F(UndeadAttackTest, ASecondMarkProlongsThePoisonButKeepsTheFirstMarkerOwnerAndReduction) {
    UndeadAoeAttackMachineState& first = Undead("undead_direct", At(0, 0));
    UndeadAoeAttackMachineState& second = Undead("undead_area", At(0, 1));
    Unit& summoner = Kit.Add(CharacterGroup::Player, At(-5, 0));
    // Makes the first marker itself a summoned unit, so that the mark has both a source and a
    // separate owner to remember.
    Owners->AddSummonedUnit(first.Owner(), summoner);
    Unit& target = Enemy(1, 0);
    const auto* mark = Effect("undeadMark");
    Service->AddEffect(first.Owner(), target, mark, first, first.Config(), 2, F64::One, 3, "Claw", F64::Two);
    // Differs from the first call in its source, state, config and reduction (One instead of Two),
    // so each field below shows which call it was taken from.
    Service->AddEffect(second.Owner(), target, mark, second, second.Config(), 2, F64::One, 3, "Claw", F64::One);

    // A reference into the service's map. Finishing the poison below removes the entry, so info
    // must not be read after that.
    const auto& info = Service->AffectedUnits().Item(&target);
    EXPECT_EQ(info.sourceUnit, &first.Owner());
    EXPECT_EQ(info.ownerSourceUnit, &summoner);
    EXPECT_EQ(info.cooldownReduction, F64::Two);
    // The second mark extends the running poison instead of adding another. It keeps the first
    // config but now names the second unit as its source, so the poison's source and the mark's
    // owner can differ.
    ASSERT_EQ(Dots->CurrentDots().size(), 1u);
    EXPECT_EQ(Dots->CurrentDots()[0]->DotConfig, &first.Config());
    EXPECT_EQ(Dots->CurrentDots()[0]->Source, &second.Owner());
    EXPECT_FALSE(Dots->CurrentDots()[0]->IsDefaultAttack);

    // The poison's end removes the mark.
    Dots->Finish(Dots->CurrentDots()[0]);
    EXPECT_FALSE(Service->AffectedUnits().ContainsKey(&target));
    EXPECT_FALSE(Marked(target));
}

TEST_F(UndeadAttackTest, AMarkedCorpsePaysItsActiveOwnerBackAndLosesItsMarkEitherWay) {
    UndeadAoeAttackMachineState& state = Undead("undead_direct");
    // The pivot belongs to the attacker's key, not the corpse's. It must be set before the kill,
    // since the shot is made while the death is handled.
    SetPivot("ghoul", ProjectileBehaviourType::UndeadMark);
    Unit& paid = Enemy(3, 4);
    Unit& unpaid = Enemy(5, 0);
    const auto* mark = Effect("undeadMark");
    Service->AddEffect(state.Owner(), paid, mark, state, state.Config(), 2, F64::One, 3, "Claw", F64::Half);
    Kit.Kill(paid);
    ASSERT_EQ(Shots.size(), 1u);
    EXPECT_EQ(Shots[0].Source, &state.Owner());
    EXPECT_EQ(Shots[0].ParametersKey, "undeadVfxProjectile");
    auto* projectile = dynamic_cast<UndeadMarkProjectile*>(Shots[0].Shell);
    ASSERT_NE(projectile, nullptr);
    // The reduction stored with the mark travels on the projectile, so it is fixed when the mark
    // is made.
    EXPECT_EQ(projectile->CooldownReduction, F64::Half);
    EXPECT_EQ(projectile->Ballistic->StartPosition, At(3, 4, 1));
    EXPECT_FALSE(Service->AffectedUnits().ContainsKey(&paid));
    EXPECT_FALSE(Marked(paid));

    Service->AddEffect(state.Owner(), unpaid, mark, state, state.Config(), 2, F64::One, 3, "Claw", F64::Half);
    // With the owner inactive the second death fires nothing and the shot count stays at 1, but
    // the mark is still taken off.
    state.Owner().SetIsActive(false);
    Kit.Kill(unpaid);
    EXPECT_EQ(Shots.size(), 1u);
    EXPECT_FALSE(Service->AffectedUnits().ContainsKey(&unpaid));
}

// Calls the shot directly, without a mark or a death, to reach its two error paths.
TEST_F(UndeadAttackTest, APayBackPivotOfAnotherKindOrNoneFailsNamingTheUnit) {
    UndeadAoeAttackMachineState& state = Undead("undead_direct");
    Unit& dead = Enemy(1, 0, Kind::Troop, "marked_raider");
    SetPivot("ghoul", ProjectileBehaviourType::Range);
    try {
        Service->ShootVfxProjectile(state.Owner(), dead, state.Owner(), F64::One);
        // FAIL returns from the test body, so a call that does not throw ends the test here.
        FAIL() << "expected an error";
    } catch (const Ember::InvalidOperationException& error) {
        // The pivot was looked up under "ghoul", but this message names the dead unit. The error
        // for a missing pivot, checked next, names the shooter.
        EXPECT_EQ(std::string(error.what()),
                  "UndeadMarkProjectile: invalid projectile type in unit source [marked_raider]");
    }
    // No pivot was set for this key, so the lookup itself fails. The wider exception type is
    // caught, and the message is only searched for the key.
    UndeadAoeAttackMachineState& bare = Undead("undead_direct", At(0, 2), "bare_ghoul");
    try {
        Service->ShootVfxProjectile(bare.Owner(), dead, bare.Owner(), F64::One);
        FAIL() << "expected an error";
    } catch (const Ember::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("bare_ghoul"), std::string::npos) << error.what();
    }
}

TEST_F(UndeadAttackTest, SummonOwnersKeepTheFirstOwnerUntilTheUnitDiesOrTheWarEnds) {
    Unit& summoned = Enemy(0, 0);
    Unit& other = Enemy(1, 0);
    Unit& first = Enemy(2, 0);
    Unit& second = Enemy(3, 0);
    Owners->AddSummonedUnit(summoned, first);
    // A second owner for the same unit is ignored, without an error.
    Owners->AddSummonedUnit(summoned, second);
    Owners->AddSummonedUnit(other, second);
    EXPECT_EQ(Owners->GetOwnerOfUnit(summoned), &first);
    // A unit that was not summoned gives null, so callers have to handle a missing owner.
    EXPECT_EQ(Owners->GetOwnerOfUnit(first), nullptr);
    Kit.Kill(summoned);
    EXPECT_EQ(Owners->GetOwnerOfUnit(summoned), nullptr);
    // The death removes the dead unit's own entry and leaves the others alone.
    EXPECT_EQ(Owners->GetOwnerOfUnit(other), &second);
    Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(Owners->Count(), 0);
}

struct CloudTest : ::testing::Test, UndeadRig {
    // Builds a player unit with the after-death ability. The unit's special attack map shares
    // ownership of the state, which keeps the returned reference valid after the local pointer is
    // gone.
    UndeadAoeAfterDeathMachineState& Bearer(F64Vec3 at = At(0, 0)) {
        Unit& unit = Kit.Add(CharacterGroup::Player, at);
        unit.Config = std::make_shared<TestKit::FakeUnit>("husk");
        unit.Health = unit.MaxHealth = F64(100);
        auto state = std::make_shared<UndeadAoeAfterDeathMachineState>(
            unit, *Configs->AbilityUndeadAoeAfterDeathTable()->Item("cloud_1"), Kit.Locator);
        unit.SpecialAttackStateMachines.Add("cloud", state);
        return *state;
    }
};

TEST_F(CloudTest, TicksAreTheQuotientTruncatedThroughSinglePrecisionAndTheFirstFallsInThePlacingStep) {
    struct Case {
        F64 duration;
        F64 interval;
        int32_t ticks;
    };
    // 2.5 / 1 is cut to 2, 3 / 1 stays 3, and 0.5 / 1 gives 0.
    const Case cases[] = {{F64::FromFloat(2.5f), F64::One, 2}, {F64(3), F64::One, 3}, {F64::Half, F64::One, 0}};
    for (const Case& c : cases) {
        UndeadAoeAfterDeathMachineState& state = Bearer();
        Clouds->AddAoePuddle(state.Owner(), F64::Two, At(0, 0), CharacterGroup::Enemy, c.duration, c.interval, state);
        // Starting at -1 tells an empty map from a cloud with zero ticks. Clouds of earlier cases
        // are still in the map, so the loop keeps the last entry, which relies on the newest one
        // being listed last.
        int32_t ticks = -1;
        for (const auto& entry : Clouds->AbilityInfos()) {
            ticks = entry.second.CountLeft;
        }
        EXPECT_EQ(ticks, c.ticks);
    }
    // Drops the table's clouds. They lie at the origin with radius 2 and would otherwise reach the
    // enemy placed below and mark it for an earlier bearer.
    Kit.Bus->Publish(EventWarManagerWarEnded());

    UndeadAoeAfterDeathMachineState& state = Bearer();
    // Stands 1 away from both cloud centres, (0, 0) and (2, 0), and so inside both radii of 2.
    Unit& inBoth = Enemy(1, 0);
    Clouds->AddAoePuddle(state.Owner(), F64::Two, At(0, 0), CharacterGroup::Enemy, F64(2), F64::One, state);
    Clouds->AddAoePuddle(state.Owner(), F64::Two, At(2, 0), CharacterGroup::Enemy, F64(2), F64::One, state);
    // A single pass is enough: the first tick does not wait for the interval of One to run out.
    CloudPass();
    // Marked once by the pass, not once per cloud; the cloud deals no damage itself.
    EXPECT_TRUE(Marked(inBoth));
    EXPECT_EQ(Dots->CurrentDots().size(), 1u);
    EXPECT_TRUE(Kit.Health->Damages.empty());
    EXPECT_EQ(Service->AffectedUnits().Item(&inBoth).sourceUnit, &state.Owner());
    EXPECT_EQ(Service->AffectedUnits().Item(&inBoth).cooldownReduction, F64::Half);
}

TEST_F(CloudTest, TheBearersFatalDamageLeavesACloudWhereItsPivotWasOnceTheDeathAnimationEnds) {
    UndeadAoeAfterDeathMachineState& state = Bearer(At(0, 0));
    Unit& bearer = state.Owner();
    AbilityPivotSharedData pivots;
    // The pivot is 2 away from the bearer's own position, so the test can tell which of the two
    // the cloud uses.
    pivots.Pivots.SetItem("cloudVfx", AbilityPivotSharedDataEntry{At(0, 2), {}, {}});
    Pivots->Set("husk", pivots);
    Unit& victim = Enemy(0, 3);
    // Perform arms the ability without placing a cloud; from here on it waits for the bearer's
    // Damaged event.
    AfterDeath->Perform(bearer, state);
    EXPECT_TRUE(state.IsAbilityApplied);

    // The same damage is sent twice. What makes the second one fatal is the bearer's Health, which
    // the test sets by hand, not the amount of 1.
    const Damage scratch(nullptr, &bearer, F64(1), std::nullopt, false, nullptr, F64(1), false);
    bearer.Health = F64(50);
    bearer.Damaged.Invoke(bearer, scratch);
    EXPECT_TRUE(state.TimerId.empty());
    bearer.Health = F64::Zero;
    bearer.Damaged.Invoke(bearer, scratch);
    ASSERT_FALSE(state.TimerId.empty());
    // The body moves after death; the cloud stays where the pivot was.
    bearer.Position = At(20, 20);
    for (int step = 0; step < 20; ++step) {
        Kit.Step();
    }
    // Nothing has appeared after 20 steps and the cloud comes with the 21st. A change to the death
    // duration or the kit's step length moves this border.
    EXPECT_TRUE(Vfx.empty());
    Kit.Step();
    EXPECT_EQ(Vfx, (std::vector<AttackMachineState*>{&state}));
    // Once the cloud is placed the bearer is forgotten, so its state cannot place a second one.
    EXPECT_EQ(AfterDeath->States().Count(), 0);
    ASSERT_EQ(Clouds->AbilityInfos().Count(), 1);
    CloudPass();
    // The victim at (0, 3) is 1 from the pivot's place and far from the body, now at (20, 20).
    EXPECT_TRUE(Marked(victim));
}

TEST_F(CloudTest, WarEndForgetsTheBearersAndStopsTheirTimers) {
    UndeadAoeAfterDeathMachineState& state = Bearer();
    Unit& bearer = state.Owner();
    AfterDeath->Perform(bearer, state);
    bearer.Health = F64::Zero;
    bearer.Damaged.Invoke(bearer, Damage(nullptr, &bearer, F64(1), std::nullopt, false, nullptr, F64(1), false));
    Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(AfterDeath->States().Count(), 0);
    // 40 steps go well past the 21 after which the cloud appears in the test above, so a timer
    // that survived the war's end would show here.
    for (int step = 0; step < 40; ++step) {
        Kit.Step();
    }
    EXPECT_TRUE(Vfx.empty());
    EXPECT_EQ(Clouds->AbilityInfos().Count(), 0);
}

}  // namespace
}  // namespace Battle
