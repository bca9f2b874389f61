// The default attack frame and the special-ability framework: the default updater's results,
// the attack service's folds and variant lookup, the machine-state factory's choices and queue,
// the ability manager's lookups and initial cooldowns, and the special updater's rotation.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "../kit/FakeWar.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/AttackService.h"
#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/CriteriaChecker.h"
#include "battle/combat/DefaultAttackStateMachine.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/StatService.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityPetConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "config/battle/AbilityWhirlwindConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Model::Configs::IAbility;

// Movement requests are accepted and dropped, so a unit's position changes only when a test
// assigns it, and distances between units stay what the test set up.
class StillMove final : public IMoveService {
public:
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, F64Vec3, F64, bool) override {}
    // Plain subtraction, with no rotation applied: a point at (0, 0, 5) seen from a unit at (0, 0,
    // 2) comes out as (0, 0, 3), whichever way the unit faces.
    F64Vec3 InverseTransformPoint(Unit& unit, F64Vec3 point) override { return point - unit.Position; }
    void LookAt(Unit&, F64Vec3) override {}
    void Stop(Unit&) override {}
    void Teleport(Unit&, F64Vec3) override {}
    void SetChargeMode(Unit&, bool) override {}
    bool CanMove(Unit&) override { return true; }
};

// Fixed timing for every unit and animation type, which makes the number of steps in a swing a
// constant that the tests can count. The setters do nothing, so no animation state has to be kept
// or reset.
class HalfSwing final : public IAnimationService {
public:
    std::optional<F64> GetSwingProportion(Unit&, CharacterAnimationType) override { return F64::Half; }
    F64 GetSwingDuration(Unit&, CharacterAnimationType) override { return F64::Zero; }
    F64 GetAnimationDuration(Unit&, CharacterAnimationType) override { return F64::One; }
    void ForceSetAnimationFlag(Unit&, bool) override {}
    void SetAnimation(Unit&, CharacterAnimationType, F64) override {}
    void ResetAnimation(Unit&, CharacterAnimationType, bool) override {}
    void UpdateIdle(Unit&) override {}
    void UpdateTeleport(Unit&) override {}
    std::optional<F64> GetSwingProportion(const std::string&, CharacterAnimationType) override { return F64::Half; }
};

// The default attack of the tests, and a variant service that keeps what it was handed.
class TestDefaultState final : public DefaultAttackMachineState {
public:
    // The numbers passed on are constants, so default attacks of different units run the same
    // course; the step counts in the updater test depend on them.
    TestDefaultState(Unit& unit, const IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, F64::One, F64(5), F64::Zero, false, 10, locator) {}
    std::string_view MachineStateTypeName() const override { return "Test.TestDefaultState"; }
};

// Records the damage as it arrives, after AttackService has applied the unit's modifiers and the
// floor, so the tests read the outcome of the fold here. It deals no damage to a target, which is
// why a null target will do.
class KeepingAttack final : public BaseAttackService {
public:
    void PerformAttack(DefaultAttackParameters& parameters) override { Damages.push_back(parameters.Damage); }
    std::vector<F64> Damages;
};

// Made by the factory for abilities that match no narrower key. It is not a default attack state
// and has no entry in the attack service's table, and the tests use both facts to provoke errors.
class TestSpecialState : public AttackMachineState {
public:
    TestSpecialState(Unit& unit, const IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, F64::Zero, F64(5), F64::Zero, true) {}
    std::string_view MachineStateTypeName() const override { return "Test.TestSpecialState"; }
};

// Adds nothing to the passive base but a type of its own, so that a dynamic_cast can tell which
// factory entry was chosen.
class TestPassiveState final : public PassiveAbilityMachineState {
public:
    using PassiveAbilityMachineState::PassiveAbilityMachineState;
    std::string_view MachineStateTypeName() const override { return "Test.TestPassiveState"; }
};

// Performs the ability keys it is told to, journals every call; a swing keeps the state
// attacking until the test ends it.
class ScriptedService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator&) override {}
    // The call is journalled before the decision, so an ability that was tried and skipped shows
    // up in Calls as well. A performed one is left in PreAttack, and nothing here moves it on: the
    // test must set it back to None to end the swing.
    UnitActionResult Perform(Unit&, AttackMachineState& state) override {
        const std::string key = state.Ability().AbilityInfoIdRef()->Key();
        Calls.push_back(key);
        // Presence of the key decides, not the stored bool: an entry set to false would still
        // perform.
        if (Perform_.count(key) != 0) {
            state.SetState(AttackState::PreAttack);
            return UnitActionResult::Done;
        }
        return UnitActionResult::Skipped;
    }
    std::map<std::string, bool> Perform_;
    std::vector<std::string> Calls;
};

struct FrameworkKit : TestKit::BattleKit {
    FrameworkKit() {
        TestKit::RegisterAttackStateServices(Locator);
        Locator.Register<Model::Configs::IConfigManager>(Configs);
        Locator.Register<IMoveService>(std::make_shared<StillMove>());
        Locator.Register<IAnimationService>(std::make_shared<HalfSwing>());
        Locator.Register<BattleRandom>();
        Locator.Register<IBattleService>(War);
        Locator.Register<StatService>();
        Locator.Register<ModifierService>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<CriteriaChecker>();
        Locator.Register<AbilityManager>();
        // TestDefaultState is the sole type in this table, so looking up any other state type
        // fails, as the attack service test expects.
        Locator.Register(std::make_shared<AttackService::AttackServiceProvider>([this] {
            AttackService::Table table;
            // The lambda hands out the kit's own Variant, so damages recorded through the service
            // can be read straight from the kit.
            table.Add(std::type_index(typeid(TestDefaultState)), [this] { return Variant; });
            return table;
        }));
        Locator.Register<AttackService>();
        Locator.Register<DefaultAttackStateMachine>();
        Locator.Register<AttackStateUpdater>();
        Locator.Register(std::make_shared<SpecialAttackStateUpdater::ServicesProvider>([this] {
            SpecialAttackStateUpdater::Table table;
            // Both ability classes below share this one service, so their calls land in a single
            // journal in the order they were made.
            const auto service = [this] { return std::static_pointer_cast<ISpecialAbilityService>(Special); };
            table.Add(AbilityType::Of<Model::Configs::AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"),
                      service);
            table.Add(AbilityType::Of<Model::Configs::AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"),
                      service);
            return table;
        }));
        Locator.Register<SpecialAttackStateUpdater>();
        // The order of the entries matters, because the first key an ability can be assigned to
        // wins. IAbility fits every ability and must stay last: placed first, it would give the
        // melee row a TestSpecialState, and CreateDefault would throw its cast exception in Make.
        Locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>([this] {
            AttackMachineStateFactory::Table table;
            IServiceLocator* locator = &Locator;
            table.Add(AbilityType::Of<Model::Configs::IAbilityMeleeConfig>("Model.Configs.IAbilityMeleeConfig"),
                      [locator](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
                          return std::make_unique<TestDefaultState>(unit, ability, *locator);
                      });
            table.Add(AbilityType::Of<Model::Configs::AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"),
                      [locator](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
                          return std::make_unique<TestPassiveState>(unit, ability, *locator);
                      });
            table.Add(AbilityType::Of<Model::Configs::IAbility>("Model.Configs.IAbility"),
                      [locator](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
                          return std::make_unique<TestSpecialState>(unit, ability, *locator);
                      });
            return table;
        }));
        Locator.Register<AttackMachineStateFactory>();
        Melee.SetConfigManager(Configs.get());
        Melee.SetAbilityInfoId("guard");
        Melee.SetAttackCooldown(1.0f);
    }

    // One string becomes both the info id and the row key, so the names in the journal, the state
    // map and the error messages agree. The caller owns the row, while the stats and the queue
    // hold bare pointers to it, so keep it alive as long as the unit is in use.
    template <class Row>
    std::unique_ptr<Row> Ability(const std::string& info) {
        auto row = std::make_unique<Row>();
        row->SetConfigManager(Configs.get());
        row->SetAbilityInfoId(info);
        row->SetKey(info);
        return row;
    }

    // A unit of the kind and side with the abilities as its stats' list, the default state made
    // from the melee row; special states are left to the test.
    Unit& Make(std::shared_ptr<const Model::Configs::IUnit> row, CharacterGroup group,
               std::vector<IAbility*> abilities = {}, IAbility* active = nullptr) {
        // The vector holds pointers to separately allocated units, so a returned reference stays
        // valid when later calls make the vector grow.
        auto& unit = *Units.emplace_back(std::make_unique<Unit>());
        unit.Config = std::move(row);
        unit.Group = group;
        unit.StatAlias = Configs->StatAlias();
        // Arguments go by position. After the numbers come the special ability list, the active
        // ability and the default ability, here the kit's shared melee row.
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 10, F64::One, F64::Zero, 0, F64::One, 0, F64::One, F64::One, 0, std::move(abilities), active,
            &Melee, 0, 0);
        // Has to follow the Stats assignment, because the factory takes the default ability from
        // the stats.
        unit.DefaultAttackState = Locator.GetInstance<AttackMachineStateFactory>()->CreateDefault(unit);
        return unit;
    }

    // Builds a new manager on each call from the fixture directory. EMBER_SOURCE_DIR must be
    // defined by the build as a string literal, since it is joined to the path at compile time.
    static std::shared_ptr<Model::Configs::IConfigManager> FixtureConfigs() {
        auto storage = std::make_shared<::Config::FileConfigStorage>(
            EMBER_SOURCE_DIR "/tests/battle/kit/data/framework/configs", std::make_shared<::Config::CompletedPrewarmer>());
        return std::make_shared<::Config::ConfigManager>(storage, nullptr);
    }

    // Initialised, like the members after it, before the constructor body runs, so the
    // registrations there receive live objects and not null pointers.
    std::shared_ptr<Model::Configs::IConfigManager> Configs = FixtureConfigs();
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<KeepingAttack> Variant = std::make_shared<KeepingAttack>();
    std::shared_ptr<ScriptedService> Special = std::make_shared<ScriptedService>();
    // Units' stats keep the address of this row, so a change to it affects every unit made with
    // those stats.
    Model::Configs::AbilityMeleeConfig Melee;
    // Declared last and therefore destroyed first, while the melee row and the services that the
    // units' states refer to still exist.
    std::vector<std::unique_ptr<Unit>> Units;
};

// The class of the row, not a value in it, makes a unit a troop or a hero. The rows are
// default-constructed, and the stats come from Make.
std::shared_ptr<const Model::Configs::IUnit> Troop() { return std::make_shared<Model::Configs::TroopsConfig>(); }
std::shared_ptr<const Model::Configs::IUnit> Hero() { return std::make_shared<Model::Configs::HeroConfig>(); }

// GoogleTest builds a new fixture for every test, so registered services, journals and cached
// factory choices do not carry over.
struct AbilityFrameworkTest : ::testing::Test {
    FrameworkKit Kit;
};

TEST_F(AbilityFrameworkTest, TheDefaultUpdaterStandsWhileSwingingOrHoldingAndWalksDuringACooldown) {
    Unit& unit = Kit.Make(Troop(), CharacterGroup::Player);
    Unit& enemy = Kit.Make(Troop(), CharacterGroup::Enemy);
    // Two away along one axis. This distance is what the minimum attack distance of 3 is compared
    // with in the last part of the test.
    enemy.Position = F64Vec3(F64::Zero, F64::Zero, F64::Two);
    auto updater = Kit.Locator.GetInstance<AttackStateUpdater>();
    DefaultAttackMachineState& state = *unit.DefaultAttackState;
    state.SetTarget(&enemy);
    state.AttackCount = 5;

    // A stunned unit's state is not updated.
    const std::string& stun = *unit.StatAlias->AiDisabled();
    // The stun is a counter in the stats: 1 is added here and taken off again below, so the steps
    // counted afterwards start from an unstunned unit whose state is still None.
    unit.StatContainer.ChangeStat(stun, 1);
    EXPECT_EQ(updater->Attack(unit).IsPerformed, false);
    EXPECT_EQ(state.State(), AttackState::None);
    unit.StatContainer.ChangeStat(stun, -1);

    std::vector<bool> performed;
    // Indexes 0 to 20 are the 21 standing steps, and index 21 is the first one in the cooldown.
    // The last step confirms through the state that the cooldown is still running.
    for (int step = 0; step < 23; ++step) {
        Kit.Step();
        performed.push_back(updater->Attack(unit).IsPerformed);
    }
    // Swing and recovery (21 steps), then a cooldown in which the unit walks.
    EXPECT_EQ(std::vector<bool>(performed.begin(), performed.begin() + 21), std::vector<bool>(21, true));
    EXPECT_FALSE(performed[21]);
    EXPECT_EQ(state.State(), AttackState::CoolDown);
    // A single entry shows that the whole swing hit once. With no modifiers on the unit, the 10
    // arrives unchanged.
    EXPECT_EQ(Kit.Variant->Damages, std::vector<F64>{F64(10)});

    // Close enough to hold: the cooldown is spent standing.
    state.SetMinAttackDistance(F64(3));
    while (state.State() != AttackState::Hold) {
        Kit.Step();
        updater->Attack(unit);
    }
    // Holding counts as a performed action, unlike the walking cooldown above, where IsPerformed
    // was false.
    EXPECT_EQ(updater->Attack(unit), UnitActionResult::Done);
}

TEST_F(AbilityFrameworkTest, TheAttackServiceFoldsModifiersInOrderFloorsAtZeroAndFindsTheVariantByExactType) {
    Unit& unit = Kit.Make(Troop(), CharacterGroup::Player);
    auto attacks = Kit.Locator.GetInstance<AttackService>();
    // Put on the unit directly, while the two multipliers below go through ModifierService; the
    // fold has to take in both routes.
    unit.AttackModifiers.Add("plus", std::make_shared<AddAttackModifier>(F64(4)));
    auto modifiers = Kit.Locator.GetInstance<ModifierService>();
    modifiers->AddModifier(unit, "twice", Meta::Army::Modifier(Meta::Army::ModifierType::AttackMultiplier, 2.0f));
    modifiers->AddModifier(unit, "area", Meta::Army::Modifier(Meta::Army::ModifierType::AoeAttackMultiplier, 0.5f));

    DefaultAttackParameters single(&unit, nullptr, F64(10), std::string("range"), std::nullopt, F64::Zero, false);
    attacks->PerformAttack(single);
    // Differs from the first attack only in the last argument, which marks it as an area attack
    // and brings the area multiplier in.
    DefaultAttackParameters area(&unit, nullptr, F64(10), std::string("range"), std::nullopt, F64::Zero, true);
    attacks->PerformAttack(area);
    DefaultAttackParameters negative(&unit, nullptr, F64(-30), std::string("range"), std::nullopt, F64::Zero, false);
    attacks->PerformAttack(negative);
    // Single: (10 + 4) * 2 = 28. Area: the same, times 0.5, is 14. Negative: (-30 + 4) * 2 = -52,
    // raised to 0. Multiplying before adding would give 24 for the first, so the result also pins
    // the order.
    EXPECT_EQ(Kit.Variant->Damages, (std::vector<F64>{F64(28), F64(14), F64::Zero}));

    TestSpecialState other(unit, Kit.Melee, Kit.Locator);
    try {
        // A try block is used so that the message can be compared too; it carries the name from
        // MachineStateTypeName. ADD_FAILURE catches the case where nothing is thrown.
        attacks->GetAttackService(other);
        ADD_FAILURE();
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "Attack type 'Test.TestSpecialState' is not implemented");
    }
}

TEST_F(AbilityFrameworkTest, TheFactoryTakesTheFirstAssignableKeyQueuesPassivesFirstAndSwitchesOffAPlayerHeroes) {
    auto factory = Kit.Locator.GetInstance<AttackMachineStateFactory>();
    auto slam = Kit.Ability<Model::Configs::AbilityTornadoConfig>("slam");
    auto calm = Kit.Ability<Model::Configs::AbilityWhirlwindConfig>("calm");
    auto calm2 = Kit.Ability<Model::Configs::AbilityWhirlwindConfig>("calm2");
    auto pet = Kit.Ability<Model::Configs::AbilityPetConfig>("pet");
    // Passives stand on both sides of the active ability, and the pet lies between them, so
    // reordering and skipping both show in the result.
    std::vector<IAbility*> list{calm.get(), pet.get(), slam.get(), calm2.get()};

    Unit& hero = Kit.Make(Hero(), CharacterGroup::Player, list);
    hero.SpecialAttackStateMachines = factory->CreateSpecial(hero);
    // Follows from putting passives at the front and others at the back: calm gives [calm], slam
    // gives [calm, slam], calm2 gives [calm2, calm, slam]. Passives thus end up in reverse list
    // order, and the pet gets neither a place nor a state.
    EXPECT_EQ(hero.SpecialAttackStateQueue, (std::vector<const IAbility*>{calm2.get(), calm.get(), slam.get()}));
    ASSERT_EQ(hero.SpecialAttackStateMachines.Count(), 3);
    EXPECT_NE(dynamic_cast<TestPassiveState*>(hero.SpecialAttackStateMachines.Item("calm").get()), nullptr);
    for (const auto& entry : hero.SpecialAttackStateMachines) {
        EXPECT_FALSE(entry.second->ShouldAttack) << entry.first;
    }
    // The same list on the enemy side, so the group alone accounts for the different ShouldAttack.
    Unit& enemyHero = Kit.Make(Hero(), CharacterGroup::Enemy, list);
    enemyHero.SpecialAttackStateMachines = factory->CreateSpecial(enemyHero);
    for (const auto& entry : enemyHero.SpecialAttackStateMachines) {
        EXPECT_TRUE(entry.second->ShouldAttack) << entry.first;
    }

    // Added in battle: switched on, even for the player's hero; a second state of a key fails.
    auto gust = Kit.Ability<Model::Configs::AbilityTornadoConfig>("gust");
    auto manager = Kit.Locator.GetInstance<AbilityManager>();
    manager->AddAbility(hero, *gust);
    EXPECT_TRUE(manager->GetAbilityState(hero, gust.get()).ShouldAttack);
    EXPECT_EQ(hero.SpecialAttackStateQueue.back(), gust.get());
    // The queue compared below holds gust once, so the rejected call leaves no second entry
    // behind.
    EXPECT_THROW(manager->AddAbility(hero, *gust), Ember::ArgumentException);
    // Removal has to clear both the state map and the queue; a queue entry without a state would
    // fail on lookup.
    manager->RemoveAbility(hero, *slam);
    EXPECT_FALSE(hero.SpecialAttackStateMachines.ContainsKey("slam"));
    EXPECT_EQ(hero.SpecialAttackStateQueue, (std::vector<const IAbility*>{calm2.get(), calm.get(), gust.get()}));

    // Interfaces and classes alike; the choice is kept per exact class.
    const size_t cached = factory->CachedTypes();
    // The tornado class was already resolved for the hero's list, so this call adds no cache
    // entry. The returned state is dropped and is not attached to the hero.
    factory->CreateMachineState(hero, *slam);
    EXPECT_EQ(factory->CachedTypes(), cached);
    // A range ability fits neither the melee nor the whirlwind key and so falls through to the
    // IAbility entry.
    Model::Configs::AbilityRangeConfig range;
    range.SetKey("bow");
    auto state = factory->CreateMachineState(hero, range);
    EXPECT_NE(dynamic_cast<TestSpecialState*>(state.get()), nullptr);

    // A default ability whose state is no default attack's.
    Unit& odd = Kit.Make(Troop(), CharacterGroup::Player);
    auto oddStats = std::make_shared<Model::Configs::ForcedStatValues>(
        1, 1, 100, 10, F64::One, F64::Zero, 0, F64::One, 0, F64::One, F64::One, 0, std::vector<IAbility*>{}, nullptr,
        slam.get(), 0, 0);
    // Swapped in after Make, because Make calls CreateDefault itself and would already throw with
    // these stats. Slam, in the default ability's place, yields a TestSpecialState, which cannot
    // be cast to a default attack state.
    odd.Stats = oddStats;
    EXPECT_THROW(factory->CreateDefault(odd), Ember::InvalidCastException);
}

TEST_F(AbilityFrameworkTest, TheManagerNamesMissingStatesAndTheTryFormAnswersFalse) {
    auto manager = Kit.Locator.GetInstance<AbilityManager>();
    Unit& unit = Kit.Make(Troop(), CharacterGroup::Player);
    auto slam = Kit.Ability<Model::Configs::AbilityTornadoConfig>("slam");
    // The default ability is found although the unit has no special states: the manager answers
    // with DefaultAttackState itself, hence the comparison of addresses.
    EXPECT_EQ(&manager->GetAbilityState(unit, &Kit.Melee), unit.DefaultAttackState.get());
    // Starts out non-null on purpose, so the check below proves that a failed lookup clears the
    // output and does not just leave it alone.
    AttackMachineState* found = unit.DefaultAttackState.get();
    EXPECT_FALSE(manager->TryGetAbilityState(unit, slam.get(), found));
    EXPECT_EQ(found, nullptr);
    try {
        manager->GetAbilityState(unit, slam.get());
        ADD_FAILURE();
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "State machine with key 'slam' is not found on unit [" + unit.ToString() + "]");
    }
    try {
        // A null ability has no key to report, so it gets a different message, with an empty type
        // name, but the same exception type as an unknown key.
        manager->GetAbilityState(unit, nullptr);
        ADD_FAILURE();
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()), "State machine of type '' is not found on unit [" + unit.ToString() + "]");
    }
}

// Owns three abilities of one class, so they are told apart by key alone, and their order in Rows
// is the order in which they enter the queue.
struct SpecialRig : AbilityFrameworkTest {
    SpecialRig() {
        for (const char* key : {"slam", "roar", "gust"}) {
            Rows.push_back(Kit.Ability<Model::Configs::AbilityTornadoConfig>(key));
        }
    }
    std::vector<IAbility*> List() {
        std::vector<IAbility*> list;
        for (auto& row : Rows) {
            list.push_back(row.get());
        }
        return list;
    }
    // Reads the same info key that ScriptedService journals, so queue and calls can be compared by
    // name.
    std::vector<std::string> Queue(const Unit& unit) {
        std::vector<std::string> keys;
        for (const IAbility* ability : unit.SpecialAttackStateQueue) {
            keys.push_back(ability->AbilityInfoIdRef()->Key());
        }
        return keys;
    }
    Unit& WithSpecials(std::shared_ptr<const Model::Configs::IUnit> row, CharacterGroup group,
                       std::vector<IAbility*> list, IAbility* active = nullptr) {
        Unit& unit = Kit.Make(std::move(row), group, list, active);
        unit.SpecialAttackStateMachines = Kit.Locator.GetInstance<AttackMachineStateFactory>()->CreateSpecial(unit);
        for (const auto& entry : unit.SpecialAttackStateMachines) {
            // The factory leaves a player hero's abilities switched off. Turning everything on
            // here gives heroes and troops the same start, and a test then switches off what it
            // needs.
            entry.second->ShouldAttack = true;
        }
        return unit;
    }
    std::vector<std::unique_ptr<Model::Configs::AbilityTornadoConfig>> Rows;
};

TEST_F(SpecialRig, OneAbilityActsPerStepInRotationAndOneInItsSwingKeepsTheTurn) {
    auto updater = Kit.Locator.GetInstance<SpecialAttackStateUpdater>();
    Unit& unit = WithSpecials(Troop(), CharacterGroup::Player, List());
    unit.DefaultAttackState->AttackCount = 4;
    Kit.Special->Perform_["roar"] = true;
    // The first ability that may act has the turn, performed or not: slam may not.
    unit.SpecialAttackStateMachines.Item("slam")->ShouldAttack = false;

    // Slam is first in the queue but switched off, so the turn passes to roar. Gust is not tried
    // in this step, because one ability per step has the turn.
    EXPECT_TRUE(updater->SpecialAttack(unit).IsPerformed);
    EXPECT_EQ(Kit.Special->Calls, std::vector<std::string>{"roar"});
    // Roar moves to the back once it has had its turn, while slam keeps its place although it was
    // passed over.
    EXPECT_EQ(Queue(unit), (std::vector<std::string>{"slam", "gust", "roar"}));
    AttackMachineState& roar = *unit.SpecialAttackStateMachines.Item("roar");
    // Taken from the default attack's AttackCount, set to 4 above.
    EXPECT_EQ(roar.CurrentTriggerCount, 4);
    EXPECT_TRUE(roar.IsInitialized);

    // Only the swinging ability is tried while it swings.
    Kit.Special->Calls.clear();
    // Roar is now last in the queue, yet it is the one tried, because the service left it in
    // PreAttack. Gust is switched on and ahead of it but has to wait.
    updater->SpecialAttack(unit);
    EXPECT_EQ(Kit.Special->Calls, std::vector<std::string>{"roar"});

    // A swinging default attack or a stun: nothing is tried.
    roar.SetState(AttackState::None);
    Kit.Special->Calls.clear();
    unit.DefaultAttackState->SetState(AttackState::PostAttack);
    EXPECT_EQ(updater->SpecialAttack(unit), UnitActionResult::Skipped);
    // Cleared before the stun is added; otherwise the second skip could still be due to the
    // default attack.
    unit.DefaultAttackState->SetState(AttackState::None);
    unit.StatContainer.ChangeStat(*unit.StatAlias->AiDisabled(), 1);
    EXPECT_EQ(updater->SpecialAttack(unit), UnitActionResult::Skipped);
    EXPECT_TRUE(Kit.Special->Calls.empty());
}

TEST_F(SpecialRig, APetAbilityInTheListIsPassedOverWhileLookingForTheSwingingOne) {
    auto updater = Kit.Locator.GetInstance<SpecialAttackStateUpdater>();
    auto pet = Kit.Ability<Model::Configs::AbilityPetConfig>("pet");
    std::vector<IAbility*> list = List();
    // The pet goes first, so the search meets it before it reaches gust. The factory made no state
    // for it, and the throwing lookup would fail here.
    list.insert(list.begin(), pet.get());
    Unit& unit = WithSpecials(Troop(), CharacterGroup::Player, list);
    // HasTarget already counts as being in its swing, so gust goes ahead of slam and roar, which
    // stand before it in the queue and are switched on.
    unit.SpecialAttackStateMachines.Item("gust")->SetState(AttackState::HasTarget);
    EXPECT_NO_THROW(updater->SpecialAttack(unit));
    EXPECT_EQ(Kit.Special->Calls, std::vector<std::string>{"gust"});
}

TEST_F(SpecialRig, AHeroActiveAbilityStartsInItsInitialCooldownAndAPlayerHeroWaitsForThePlayerAfterUse) {
    auto updater = Kit.Locator.GetInstance<SpecialAttackStateUpdater>();
    auto manager = Kit.Locator.GetInstance<AbilityManager>();
    IAbility* slam = Rows[0].get();
    Unit& hero = WithSpecials(Hero(), CharacterGroup::Player, {slam}, slam);
    AttackMachineState& state = *hero.SpecialAttackStateMachines.Item("slam");

    // The first update initialises the state and puts it in its cooldown, so the ability is not
    // performed in that step.
    EXPECT_FALSE(updater->SpecialAttack(hero).IsPerformed);
    EXPECT_TRUE(state.IsInitialized);
    EXPECT_EQ(state.State(), AttackState::CoolDown);
    // Seen in its cooldown by the walk: off until the player uses it again.
    EXPECT_FALSE(state.ShouldAttack);
    bool timerSet = false;
    Kit.Step();
    // One step is 1/20, so 3 - 0.05 = 2.95 of the initial cooldown is left. It is divided by the
    // state's own cooldown duration to give the normalised value.
    EXPECT_EQ(manager->GetAbilityNormalizedCooldown(hero, slam, timerSet),
              (F64(3) - F64::One / 20) / AttackMachineStateExtensions::GetCooldownDuration(state));
    EXPECT_TRUE(timerSet);
    // The cooldown of 3 lasts 60 steps of 1/20. With the step taken above, 61 have passed, so the
    // timer has run out. The updater is not called in between: the timer alone brings the state
    // back to None and clears its id.
    for (int i = 0; i < 60; ++i) {
        Kit.Step();
    }
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_FALSE(state.CooldownTimerId.has_value());

    // In the auto-test modes the hero keeps it on.
    Kit.War->Mode = Meta::Modes::BattleMode::AutoTest;
    Unit& tester = WithSpecials(Hero(), CharacterGroup::Player, {Rows[1].get()}, Rows[1].get());
    updater->SpecialAttack(tester);
    EXPECT_TRUE(tester.SpecialAttackStateMachines.Item("roar")->ShouldAttack);

    // A boss ability without a start row: no cooldown, but initialised.
    Unit& boss = WithSpecials(std::make_shared<Model::Configs::BossConfig>(), CharacterGroup::Enemy, {Rows[2].get()});
    auto bossStats = std::make_shared<Model::Configs::BossLevelConfig>();
    bossStats->SetConfigManager(Kit.Configs.get());
    // Replaced only now, because Make needs its own forced stats, with their default ability, to
    // build the boss's default state.
    boss.Stats = bossStats;
    AttackMachineState& gust = *boss.SpecialAttackStateMachines.Item("gust");
    // Called directly and not through the updater, so the result comes from initialisation alone,
    // without a rotation step.
    manager->InitializeState(boss, *Rows[2], gust);
    EXPECT_TRUE(gust.IsInitialized);
    EXPECT_EQ(gust.State(), AttackState::None);
}

}  // namespace
}  // namespace Battle
