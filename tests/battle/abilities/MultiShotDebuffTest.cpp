// The multi-shot debuff: the state's rules, the system's own shooter and target lists, its
// search and how results land, the volley, the debuff and its ends, and the sample battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AbilityKit.h"
#include "base/Exceptions.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/MultiShotDebuffMachineState.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BallisticKit.h"
#include "battle/kit/FakeUnit.h"
#include "battle/kit/SampleReplay.h"
#include "battle/kit/StatusServices.h"
#include "battle/systems/MultiShotDebuffStateMachine.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "math/OrderedHashSet.h"

namespace Battle {
namespace {

using ::BusEvents::Abilities::Effects::EventEffectApplied;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventMultiShotDebuffStateMachineShoot;
using FixMath::F64;
using Model::Configs::AbilityMultiShotDebuffConfig;
using Model::Configs::EffectConfig;
using TestKit::At;
using TestKit::Kind;

constexpr const char* RowKey = "volleyRanger_multiShot_1";
constexpr const char* ShooterKey = "test_volley_shooter";

// The system with its lists open to the test.
class MultiShotProbe final : public UnitMultiShotDebuffSystem {
public:
    using UnitMultiShotDebuffSystem::agressableCharacters_;
    using UnitMultiShotDebuffSystem::aggressivePairs_;
    using UnitMultiShotDebuffSystem::characterDatas_;
    using UnitMultiShotDebuffSystem::debuffsTimers_;
    using UnitMultiShotDebuffSystem::npcDatas_;
    using UnitMultiShotDebuffSystem::npcs_;
    using UnitMultiShotDebuffSystem::npcsNeedInvalidation_;
    using UnitMultiShotDebuffSystem::unitsUnderDebuff_;
};

// Hand-placed units on the registry and targeting of UnitKit, with the services the volley and
// the debuff use and the multi-shot system stepped as the battle steps it.
struct World {
    explicit World(std::shared_ptr<IParallelJob::ParallelJobFactory> jobs = TestKit::ManualJobs())
        : Kit(std::move(jobs)) {
        TestKit::RegisterStatusServices(Kit.Locator, War, Random, Health);
        Kit.Locator.Register<ModifierService>();
        Kit.Locator.Register<IAnimationService>(Animations);
        Kit.Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::make_shared<TestKit::RecordingAreas>());
        TestKit::RegisterBallisticServices(Kit.Locator, Registry, [] {
            ProjectileBehaviourTypeConverter::Table table;
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<RangeProjectile>(); });
            table.Add(ProjectileBehaviourType::MultiShotDebuff,
                      [] { return std::make_shared<MultiShotDebuffProjectile>(); });
            return table;
        });
        Kit.Locator.Register<UnitMultiShotDebuffSystem>(std::static_pointer_cast<UnitMultiShotDebuffSystem>(System));
        Kit.Locator.Register<MultiShotDebuffStateMachine>();
        Kit.Locator.Register(std::make_shared<MultiShotDebuffService>());
        Kit.Locator.GetInstance<UnitMultiShotDebuffSystem>();
        Ballistics = Kit.Locator.GetInstance<BallisticSystem>();
        Service = Kit.Locator.GetInstance<MultiShotDebuffService>();
        Configs = Kit.Locator.GetInstance<Model::Configs::IConfigManager>();
        Row = Configs->AbilityMultiShotDebuffTable()->Item(RowKey);
        Animations->Swings[CharacterAnimationType::Attack] = F64::Half;
        War->Running = true;
        ShotPivots(ShooterKey, ProjectileBehaviourType::MultiShotDebuff);
        Kit.Bus->Subscribe<EventMultiShotDebuffStateMachineShoot>(this, &World::OnShoot);
    }
    ~World() {
        Kit.Bus->Unsubscribe<EventMultiShotDebuffStateMachineShoot>(this, &World::OnShoot);
        // Flights still listed hold their projectiles: let them go.
        for (const BallisticData& entry : std::vector<BallisticData>(Ballistics->Entries())) {
            entry.Ballistic->ForceHitEvent();
        }
        Ballistics->FinishJob();
        System->FinishJob();
        System->Dispose();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void OnShoot(EventMultiShotDebuffStateMachineShoot& event) {
        Shots.push_back({event.Source, dynamic_cast<MultiShotDebuffProjectile*>(event.Projectile), event.ParametersKey});
    }

    // Ballistic data whose volley pivot makes the given kind.
    void ShotPivots(const std::string& key, ProjectileBehaviourType kind) {
        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        pivot.BallisticSettings.DurationPerMeter = F64::Ratio10(1);
        pivot.ProjectileBehaviourType = kind;
        pivot.ProjectileSettings = std::make_shared<RangeProjectileSettings>();
        data.Pivots.SetItem(std::string(MultiShotDebuffStateMachine::RangePivotKey), pivot);
        Registry->Set(key, data);
    }

    Unit& Troop(CharacterGroup group, FixMath::F64Vec3 position, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Make(group, position, 0, kind);
        unit.Health = unit.MaxHealth = F64(100);
        unit.SetIsActive(true);
        Kit.Announce(unit);
        return unit;
    }

    // A shooter with the sample row (or the one given), announced after its state exists.
    Unit& Shooter(CharacterGroup group, FixMath::F64Vec3 position, const AbilityMultiShotDebuffConfig* row = nullptr,
                  const std::string& key = ShooterKey) {
        Unit& unit = Kit.Make(group, position);
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        unit.Health = unit.MaxHealth = F64(100);
        unit.SetIsActive(true);
        unit.SpecialAttackStateMachines.Add(
            "multiShot", std::make_shared<MultiShotDebuffMachineState>(unit, row ? *row : *Row, Kit.Locator));
        Kit.Announce(unit);
        return unit;
    }

    static MultiShotDebuffMachineState& StateOf(Unit& unit) { return *UnitMultiShotDebuffSystem::GetState(unit); }

    // One step: jobs finished, clock, timers, registry and targeting, the multi-shot system at its
    // place; then the late update schedules its job. Projectiles fly only when the test lands them.
    void Step() {
        System->FinishJob();
        Kit.Step();
        System->UpdateSystem();
        System->ScheduleJob();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    // The scheduled job applied: the shooters' lists as the job found them.
    void Settle() {
        Step();
        Step();
    }
    // Swings the shooter's volley through the service until it is back to idle.
    void Volley(Unit& shooter) {
        for (int i = 0; i < 80; ++i) {
            Service->Perform(shooter, StateOf(shooter));
            if (StateOf(shooter).State() == AttackState::None && i > 0) {
                return;
            }
            Kit.Step();
        }
        FAIL() << "the volley did not end";
    }
    void Land() {
        for (const BallisticData& entry : std::vector<BallisticData>(Ballistics->Entries())) {
            entry.Ballistic->ForceHitEvent();
        }
    }
    const EffectConfig* Effect(const std::string& key) const { return Configs->EffectTable()->Item(key); }
    bool Debuffed(const Unit& unit) const { return unit.DamageModifiers.ContainsKey("multiShotDebuff"); }

    struct Shot {
        Unit* Source;
        MultiShotDebuffProjectile* Projectile;
        std::string Pivot;
    };

    TestKit::UnitKit Kit;
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<TestKit::RecordingHealthService> Health = std::make_shared<TestKit::RecordingHealthService>();
    std::shared_ptr<TestKit::RecordingAnimations> Animations = std::make_shared<TestKit::RecordingAnimations>();
    std::shared_ptr<BallisticSharedDataRegistry> Registry = std::make_shared<BallisticSharedDataRegistry>();
    std::shared_ptr<MultiShotProbe> System = std::make_shared<MultiShotProbe>();
    std::shared_ptr<BallisticSystem> Ballistics;
    std::shared_ptr<MultiShotDebuffService> Service;
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    const AbilityMultiShotDebuffConfig* Row = nullptr;
    std::vector<Shot> Shots;
};

struct MultiShotDebuffTest : ::testing::Test {
    World W;
};

std::vector<Unit*> Targets(Unit& shooter) { return World::StateOf(shooter).MultipleTargets; }

TEST_F(MultiShotDebuffTest, StateTakesItsPaceAndReachFromTheRowAndItsTargetFromTheList) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& enemy = W.Troop(CharacterGroup::Enemy, At(0, 5));
    MultiShotDebuffMachineState& state = World::StateOf(shooter);
    EXPECT_EQ(state.AttackDuration(), F64(1) + F64::Half);
    EXPECT_EQ(state.AttackRange(), F64(999));
    EXPECT_EQ(state.MinAttackDistance(), F64::Zero);
    EXPECT_FALSE(state.UseDefaultTarget);
    EXPECT_EQ(state.RotationMode(), RotationMode::FreezeIfAttacking);
    EXPECT_EQ(state.Target(), nullptr);

    state.MultipleTargets = {&enemy, &shooter};
    EXPECT_EQ(state.Target(), &enemy);
    state.SetTarget(&shooter);
    EXPECT_EQ(state.MultipleTargets.size(), 2u);
    state.SetTarget(nullptr);
    EXPECT_TRUE(state.MultipleTargets.empty());

    // Idle without targets the service skips; a state holding after its volley counts as done.
    EXPECT_EQ(W.Service->Perform(shooter, state), UnitActionResult::Skipped);
    state.SetState(AttackState::Hold);
    EXPECT_EQ(W.Service->Perform(shooter, state), UnitActionResult::Done);
}

TEST_F(MultiShotDebuffTest, TheFirstShooterRegistersEveryTroopInIndexOrderAndLaterTroopsJoin) {
    Unit& early = W.Troop(CharacterGroup::Enemy, At(0, 5));
    W.Troop(CharacterGroup::Enemy, At(0, 6), Kind::Hero);
    W.Troop(CharacterGroup::Enemy, At(0, 7), Kind::Boss);
    Unit& ally = W.Troop(CharacterGroup::Player, At(1, 0));
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& late = W.Troop(CharacterGroup::Enemy, At(2, 5));
    EXPECT_EQ(W.System->agressableCharacters_, (std::vector<Unit*>{&early, &ally, &shooter, &late}));
    EXPECT_EQ(W.System->npcs_, std::vector<Unit*>{&shooter});
    ASSERT_EQ(W.System->npcDatas_.size(), 1u);
    EXPECT_TRUE(W.System->npcDatas_[0].needsTarget);
    EXPECT_EQ(W.System->npcDatas_[0].characterIndex, shooter.Id());
    EXPECT_EQ(W.System->npcDatas_[0].groupsMask, W.Kit.Targeting->GetGroupsMask(CharacterGroup::Enemy));
    EXPECT_EQ(W.System->characterDatas_[0].groupsMask, W.Kit.Targeting->GetGroupsMask(CharacterGroup::Enemy));
    // Four targets with their data, flags and pair lists, one shooter with its four entries.
    EXPECT_EQ(W.System->GetSystemHashCode(), 4 * 4 + 4);

    // Another unit under an id already taken is refused and leaves the lists as they were.
    Unit& twin = W.Kit.Make(CharacterGroup::Enemy, At(3, 5));
    twin.SetId(early.Id());
    try {
        W.System->InitializeUnit(&twin);
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "User with id " + std::to_string(early.Id()) + " already registered");
    }
    EXPECT_EQ(W.System->agressableCharacters_.size(), 4u);
    EXPECT_EQ(W.System->characterDatas_.size(), 4u);
}

TEST_F(MultiShotDebuffTest, SearchTakesEligibleEnemyTroopsInListOrderUpToNumShots) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    W.Troop(CharacterGroup::Player, At(1, 0));
    Unit& far = W.Troop(CharacterGroup::Enemy, At(0, 90));
    Unit& hidden = W.Troop(CharacterGroup::Enemy, At(0, 5));
    Unit& dead = W.Troop(CharacterGroup::Enemy, At(0, 6));
    Unit& marked = W.Troop(CharacterGroup::Enemy, At(0, 7));
    W.Troop(CharacterGroup::Enemy, At(0, 8), Kind::Hero);
    Unit& near = W.Troop(CharacterGroup::Enemy, At(0, 2));
    Unit& next = W.Troop(CharacterGroup::Enemy, At(0, 3));
    W.Kit.Locator.GetInstance<EffectService>()->ApplyEffect(&hidden, &hidden, W.Effect("vanished"));
    // Gone from the registry, not yet from the lists.
    W.Kit.Units->existingCharacters[static_cast<size_t>(dead.Id())] = false;
    W.System->MakeNotAvailableToTarget({&marked});
    W.Settle();
    // No distance and no nearest-first: the far troop leads because it came first.
    EXPECT_EQ(Targets(shooter), (std::vector<Unit*>{&far, &near, &next}));
    EXPECT_EQ(shooter.PathfindingCooldownAt, F64::MinValue);
    EXPECT_EQ(W.System->aggressivePairs_.Item(near.GetInstanceID()), std::vector<Unit*>{&shooter});

    // A full list is searched for nothing: emptied at the next processing, refilled after.
    W.Step();
    EXPECT_TRUE(Targets(shooter).empty());
    W.Step();
    EXPECT_EQ(Targets(shooter).size(), 3u);
    EXPECT_EQ(W.System->aggressivePairs_.Item(near.GetInstanceID()), std::vector<Unit*>{&shooter})
        << "a shooter choosing the same target again is listed once";

    // Back from untargetable, the troop is a candidate again; the full one is left out.
    W.Kit.Locator.GetInstance<EffectService>()->RemoveEffect(&hidden, &hidden, W.Effect("vanished"));
    W.Kit.Kill(far);
    EXPECT_EQ(Targets(shooter).size(), 2u);
    W.Step();
    W.Step();
    // The last troop took the killed one's place in the list, ahead of the rest.
    EXPECT_EQ(Targets(shooter), (std::vector<Unit*>{&next, &hidden, &near}));
}

TEST_F(MultiShotDebuffTest, ResultsSkipShootersThatMovedAndNameWhoeverStandsAtAPositionNow) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& first = W.Troop(CharacterGroup::Enemy, At(0, 5));
    Unit& second = W.Troop(CharacterGroup::Enemy, At(0, 6));
    Unit& third = W.Troop(CharacterGroup::Enemy, At(0, 7));
    W.Step();
    // The shooter jumped after the registry took the positions: its result is not applied.
    W.System->FinishJob();
    W.Kit.Units->charactersNeedInvalidation.push_back(&shooter);
    W.System->ScheduleJob();
    EXPECT_EQ(W.System->npcsNeedInvalidation_, std::vector<Unit*>{&shooter});
    W.Step();
    EXPECT_TRUE(Targets(shooter).empty());

    // Found: first, second, third (positions 1 to 3). Then the first goes: the third moves into
    // its position, and position 3 is past the end.
    W.Kit.Kill(first);
    W.Step();
    EXPECT_EQ(Targets(shooter), (std::vector<Unit*>{&third, &second}));
}

TEST_F(MultiShotDebuffTest, TwoSearchesOnOneAndSixteenWorkersChooseAlike) {
    auto choose = [](int workers) {
        World world(TestKit::JobsOf(workers));
        std::vector<Unit*> shooters;
        std::vector<Unit*> troops;
        for (int i = 0; i < 6; ++i) {
            shooters.push_back(&world.Shooter(i % 2 == 0 ? CharacterGroup::Player : CharacterGroup::Enemy, At(i, 0)));
        }
        for (int i = 0; i < 40; ++i) {
            troops.push_back(&world.Troop(i % 3 == 0 ? CharacterGroup::Player : CharacterGroup::Enemy, At(i, 9)));
        }
        world.System->MakeNotAvailableToTarget({troops[1], troops[5]});
        world.Settle();
        std::vector<int32_t> ids;
        for (Unit* shooter : shooters) {
            for (Unit* target : Targets(*shooter)) {
                ids.push_back(target->Id());
            }
            ids.push_back(-1);
        }
        return ids;
    };
    const std::vector<int32_t> one = choose(1);
    EXPECT_EQ(one.size(), 6u * 4u);
    EXPECT_EQ(one, choose(16));
}

TEST_F(MultiShotDebuffTest, VolleyShootsOneMarkedProjectilePerTargetAndSpreadsTheNextChoice) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& other = W.Shooter(CharacterGroup::Player, At(2, 0));
    Unit& first = W.Troop(CharacterGroup::Enemy, At(0, 5));
    Unit& second = W.Troop(CharacterGroup::Enemy, At(1, 5));
    W.Settle();
    ASSERT_EQ(Targets(shooter), (std::vector<Unit*>{&first, &second}));

    // NumShots 3, two eligible troops: two projectiles.
    W.Volley(shooter);
    ASSERT_EQ(W.Shots.size(), 2u);
    for (const World::Shot& shot : W.Shots) {
        EXPECT_EQ(shot.Source, &shooter);
        EXPECT_EQ(shot.Pivot, "rangeUlta");
        EXPECT_EQ(shot.Projectile->Config, W.Row);
        EXPECT_EQ(shot.Projectile->EffectAmount, F64(18));
        EXPECT_EQ(shot.Projectile->AoeRadius, F64::Neg1);
        EXPECT_EQ(shot.Projectile->StunTime, F64::Zero);
        EXPECT_FALSE(shot.Projectile->IsDefaultAttack);
        EXPECT_EQ(shot.Projectile->SourceEffect, W.Effect("volleyFocus"));
        EXPECT_EQ(shot.Projectile->TargetEffect, W.Effect("volleyMarked"));
    }
    EXPECT_EQ(W.Shots[0].Projectile->Ballistic->TargetCharacter, &first);
    EXPECT_EQ(W.Shots[1].Projectile->Ballistic->TargetCharacter, &second);
    EXPECT_TRUE(Targets(shooter).empty());

    // From the moment the shots leave, neither troop is anybody's choice until its debuff ends.
    Unit& third = W.Troop(CharacterGroup::Enemy, At(2, 5));
    W.Steps(3);
    EXPECT_EQ(Targets(other), std::vector<Unit*>{&third});
    W.Land();
    EXPECT_TRUE(W.Debuffed(first));
    EXPECT_TRUE(W.Debuffed(second));
    W.Steps(4);
    EXPECT_EQ(Targets(other), std::vector<Unit*>{&third});
    int steps = 4;
    while (W.Debuffed(first) && steps < 100) {
        W.Step();
        ++steps;
    }
    EXPECT_GE(steps, 80);
    EXPECT_FALSE(W.Debuffed(second));
    // The search of the step the debuffs ended lands in the next one. (A full list is emptied a
    // step later, so only this step shows all three.)
    W.Step();
    EXPECT_EQ(Targets(other), (std::vector<Unit*>{&first, &second, &third}));
}

TEST_F(MultiShotDebuffTest, VolleyWithoutItsFirstTargetShootsNothingAndAWrongKindLogsItsError) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& first = W.Troop(CharacterGroup::Enemy, At(0, 5));
    Unit& second = W.Troop(CharacterGroup::Enemy, At(1, 5));
    W.Settle();
    MultiShotDebuffMachineState& state = World::StateOf(shooter);
    ASSERT_EQ(W.Service->Perform(shooter, state), UnitActionResult::Done);
    first.SetIsActive(false);
    W.Volley(shooter);
    EXPECT_TRUE(W.Shots.empty());
    EXPECT_EQ(state.AttackCount, 0);
    EXPECT_EQ(state.State(), AttackState::None);

    W.Kit.Kill(first);
    W.ShotPivots("plain_shooter", ProjectileBehaviourType::Range);
    Unit& plain = W.Shooter(CharacterGroup::Player, At(3, 0), nullptr, "plain_shooter");
    W.Settle();
    ASSERT_EQ(Targets(plain), std::vector<Unit*>{&second});
    // The error comes out of the swing's end, which runs on a battle timer: the machine logs it
    // and the step goes on, with no shot announced.
    const std::string message = "MultiShotDebuffStateMachine: invalid projectile type in unit source [plain_shooter]";
    const auto logged = [&] {
        return std::any_of(W.Kit.Log->Lines.begin(), W.Kit.Log->Lines.end(), [&](const TestKit::LogLine& line) {
            return line.level == "Error" && line.text.ends_with(message);
        });
    };
    for (int i = 0; i < 80 && !logged(); ++i) {
        W.Service->Perform(plain, World::StateOf(plain));
        W.Kit.Step();
    }
    EXPECT_TRUE(logged());
    EXPECT_TRUE(W.Shots.empty());
}

TEST_F(MultiShotDebuffTest, DebuffMultipliesEveryDamageMarksBothSidesAndEndsOnItsTimer) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& other = W.Shooter(CharacterGroup::Player, At(1, 0));
    Unit& troop = W.Troop(CharacterGroup::Enemy, At(0, 5));
    Unit& gone = W.Troop(CharacterGroup::Enemy, At(1, 5));
    gone.SetIsActive(false);
    W.System->ApplyDebuff(gone, shooter, *W.Row);
    EXPECT_FALSE(W.Debuffed(gone));
    EXPECT_EQ(W.System->debuffsTimers_.Count(), 0);

    W.System->ApplyDebuff(troop, shooter, *W.Row);
    const size_t at = static_cast<size_t>(std::find(W.System->agressableCharacters_.begin(),
                                                    W.System->agressableCharacters_.end(), &troop) -
                                          W.System->agressableCharacters_.begin());
    EXPECT_TRUE(W.System->unitsUnderDebuff_[at]);
    EXPECT_TRUE(W.System->IsDebuffApplied(troop));
    EXPECT_TRUE(W.Kit.Locator.GetInstance<EffectService>()->HasEffect(&shooter, W.Effect("volleyFocus")));
    EXPECT_TRUE(troop.StatContainer.HasStat("multiShotMark"));
    for (const char* type : {"Melee", "Range", "Magic"}) {
        Damage damage(&shooter, &troop, F64(10), std::string(type), false, nullptr, F64(10), false);
        troop.DamageModifiers.Item("multiShotDebuff")->ModifyDamage(damage, nullptr);
        EXPECT_EQ(damage.DamageAmount, F64(15)) << type;
    }
    const std::string firstTimer(W.System->debuffsTimers_.Item(&troop).TimerId.View());
    EXPECT_EQ(firstTimer.rfind("multiShotDebuff_", 0), 0u);

    // Hit again: the old debuff goes first, then a fresh one comes with a timer of its own.
    W.Steps(40);
    W.System->ApplyDebuff(troop, shooter, *W.Row);
    const std::string secondTimer(W.System->debuffsTimers_.Item(&troop).TimerId.View());
    EXPECT_NE(secondTimer, firstTimer);
    EXPECT_EQ(troop.StatContainer.GetStatValue("multiShotMark"), 1);
    EXPECT_EQ(troop.DamageModifiers.Count(), 1);
    // A killed timer leaves the service at its next update and never fires.
    W.Step();
    F64 remaining;
    EXPECT_FALSE(W.Kit.Timers->TryGetRemaining(firstTimer, remaining));
    EXPECT_TRUE(W.Kit.Timers->TryGetRemaining(secondTimer, remaining));

    // 4 s after the second hit the debuff ends: flag, modifier and both marks go.
    W.Steps(78);
    EXPECT_TRUE(W.Debuffed(troop));
    W.Steps(2);
    EXPECT_FALSE(W.Debuffed(troop));
    EXPECT_FALSE(W.System->unitsUnderDebuff_[at]);
    EXPECT_FALSE(troop.StatContainer.HasStat("multiShotMark"));
    EXPECT_FALSE(W.Kit.Locator.GetInstance<EffectService>()->HasEffect(&shooter, W.Effect("volleyFocus")));
    EXPECT_FALSE(W.Kit.Locator.GetInstance<EffectService>()->HasEffect(&other, W.Effect("volleyFocus")));
    EXPECT_EQ(W.System->debuffsTimers_.Count(), 0);
}

TEST_F(MultiShotDebuffTest, ARowWhoseMarkCarriesNoStatRenewsTheDebuffInsteadOfThrowing) {
    AbilityMultiShotDebuffConfig bare;
    bare.SetKey("bare");
    bare.SetNumShots(2);
    bare.SetDebuffDamageMultiplier(2.0f);
    bare.SetDebuffDuration(1.0f);
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0), &bare);
    Unit& troop = W.Troop(CharacterGroup::Enemy, At(0, 5));
    W.System->ApplyDebuff(troop, shooter, bare);
    const std::string firstTimer(W.System->debuffsTimers_.Item(&troop).TimerId.View());
    EXPECT_NO_THROW(W.System->ApplyDebuff(troop, shooter, bare));
    EXPECT_EQ(W.System->debuffsTimers_.Count(), 1);
    EXPECT_NE(W.System->debuffsTimers_.Item(&troop).TimerId.View(), firstTimer);
    EXPECT_EQ(troop.DamageModifiers.Count(), 1);
}

TEST_F(MultiShotDebuffTest, DebuffsEndWithTheirTrackingButOutliveTheWar) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& one = W.Troop(CharacterGroup::Enemy, At(0, 5));
    Unit& two = W.Troop(CharacterGroup::Enemy, At(1, 5));
    Unit& three = W.Troop(CharacterGroup::Enemy, At(2, 5));
    W.System->ApplyDebuff(one, shooter, *W.Row);
    W.System->ApplyDebuff(two, shooter, *W.Row);
    W.System->ApplyDebuff(three, shooter, *W.Row);
    auto effects = W.Kit.Locator.GetInstance<EffectService>();

    // A debuffed troop's own end takes its debuff and the shooter's mark of it along.
    W.Kit.Bus->Publish(EventUnitDisposed(&three));
    EXPECT_FALSE(W.Debuffed(three));
    EXPECT_EQ(W.System->debuffsTimers_.Count(), 2);

    // The only shooter dies: every target leaves tracking, and no debuff outlives it.
    W.Kit.Kill(shooter);
    W.Step();
    EXPECT_FALSE(W.Debuffed(one));
    EXPECT_FALSE(W.Debuffed(two));
    EXPECT_FALSE(one.StatContainer.HasStat("multiShotMark"));
    EXPECT_FALSE(effects->HasEffect(&shooter, W.Effect("volleyFocus")));
    EXPECT_EQ(W.System->GetSystemHashCode(), 0);

    // War end kills the timers and leaves the debuffs where they are.
    Unit& again = W.Shooter(CharacterGroup::Player, At(3, 0));
    W.System->ApplyDebuff(one, again, *W.Row);
    W.Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(W.System->debuffsTimers_.Count(), 0);
    W.Steps(100);
    EXPECT_TRUE(W.Debuffed(one));
    EXPECT_TRUE(one.StatContainer.HasStat("multiShotMark"));
}

TEST_F(MultiShotDebuffTest, MindControlRebuildsTheTargetDataWithTheNewSide) {
    Unit& shooter = W.Shooter(CharacterGroup::Player, At(0, 0));
    Unit& troop = W.Troop(CharacterGroup::Enemy, At(0, 5));
    W.Settle();
    ASSERT_EQ(Targets(shooter), std::vector<Unit*>{&troop});
    W.System->characterDatas_[1].attackersCount = 4;
    shooter.Group = CharacterGroup::Enemy;
    W.Kit.Bus->Publish(EventUnitStatusMindControl(&troop, &shooter, true));
    EXPECT_TRUE(Targets(shooter).empty());
    EXPECT_EQ(W.System->npcDatas_[0].groupsMask, W.Kit.Targeting->GetGroupsMask(CharacterGroup::Player));
    EXPECT_EQ(W.System->characterDatas_[0].groupsMask, W.Kit.Targeting->GetGroupsMask(CharacterGroup::Enemy));
    troop.Group = CharacterGroup::Player;
    W.Kit.Bus->Publish(EventUnitStatusMindControl(&shooter, &troop, true));
    EXPECT_EQ(W.System->characterDatas_[1].groupsMask, W.Kit.Targeting->GetGroupsMask(CharacterGroup::Player));
    EXPECT_EQ(W.System->characterDatas_[1].attackersCount, 0);
    EXPECT_TRUE(W.System->characterDatas_[1].canBeTargeted);
    W.Settle();
    EXPECT_EQ(Targets(shooter), std::vector<Unit*>{&troop});
}

// The sample battle: two rangers spread their volleys over the raiders; the hero and the boss
// are never shot at or debuffed.
class MultiShotSample final {
public:
    void OnShoot(EventMultiShotDebuffStateMachineShoot& event) {
        Unit* target = event.Projectile->Ballistic->TargetCharacter;
        EXPECT_FALSE(target->IsHero() || target->IsBoss());
        Sources.Add(event.Source);
        ++Shots;
    }
    void OnEffect(EventEffectApplied& event) {
        if (event.Effect != nullptr && event.Effect->Key() == "volleyMarked") {
            EXPECT_FALSE(event.Unit->IsHero() || event.Unit->IsBoss());
            ++Marks;
        }
    }
    Utils::OrderedCollections::OrderedHashSet<Unit*> Sources;
    int Shots = 0;
    int Marks = 0;
};

TEST(MultiShotSampleBattleTest, BothRangersShootAndOnlyTroopsAreMarked) {
    TestKit::SampleReplay replay("autotest_multi_shot");
    MultiShotSample sample;
    replay.Listen<EventMultiShotDebuffStateMachineShoot>(&sample, &MultiShotSample::OnShoot);
    replay.Listen<EventEffectApplied>(&sample, &MultiShotSample::OnEffect);
    replay.Start();
    replay.Play(1200);
    EXPECT_EQ(sample.Sources.Count(), 2);
    EXPECT_GT(sample.Shots, 2);
    EXPECT_GT(sample.Marks, 0);
    replay.Finish();
}

}  // namespace
}  // namespace Battle
