// Test battles built from their definitions on the real wiring and the bundled sample world:
// the starting armies, units joining on a delay, ability set-up, targets and the timed test
// switches.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/combat/AttackCriteria.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/BattleAutoTestHelper.h"
#include "battle/setup/BattleAutoTestUnitModifierService.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Unit.h"
#include "config/battle/StatAliasConfig.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;

// The value narrows to float before it becomes fixed point, so a delay such as 2.7 is only near
// 2.7. Tests that wait on it leave a margin of steps instead of hitting the exact moment.
F64 Seconds(double value) { return F64::FromFloat(static_cast<float>(value)); }

// DefaultAbility always gets an empty settings object, while SpecialAbilities stays unset. A test
// that wants special abilities must call emplace() on it before adding to it.
BattleAutoTestUnitData Entry(const std::string& id, const std::string& key, int32_t level, CharacterGroup group,
                             F64Vec3 position, F64 delay = F64::Zero) {
    BattleAutoTestUnitData entry;
    entry.Id = id;
    entry.UnitKey = key;
    entry.Level = level;
    entry.Group = group;
    entry.Position = position;
    entry.CreationDelay = delay;
    entry.DefaultAbility = BattleAutoTestUnitAbilitySettingsData{};
    return entry;
}

// targetId is the Id of another entry in the same definition, not a unit key. Leaving it out names
// no target.
BattleAutoTestUnitAbilitySettingsData Settings(F64 cooldown, std::optional<std::string> targetId = std::nullopt) {
    return BattleAutoTestUnitAbilitySettingsData{cooldown, std::move(targetId)};
}

// Criteria that build on the cooldown and trigger-count rules, as several ability kinds do.
class DerivedCooldownCriteria final : public CooldownAttackCriteria {};
// The inherited constructor passes the trigger number through. An exact type comparison in the
// set-up would miss this type and the one above, so they show that derived criteria are treated
// like their bases.
class DerivedTriggerCriteria final : public TriggerNumberAttackCriteria {
public:
    using TriggerNumberAttackCriteria::TriggerNumberAttackCriteria;
};

// Each test gets a complete server battle from the real wiring. A test optionally calls Define,
// then Start, then moves time with Step and reads units by entry Id. Start may run several times
// in one test, with CancelWar between battles.
class AutoTestBattle : public ::testing::Test {
protected:
    // CreateBattle fills the locator, so it has to come before the GetInstance calls. The
    // subscription is made here, ahead of any SetupContext, so BeforeSetup already works for the
    // first battle.
    AutoTestBattle() {
        ServerDependencies::CreateBattle(Locator, Log, Configs, Container, TestKit::JobsOf(1));
        Helper = Locator.GetInstance<BattleAutoTestHelper>();
        War = Locator.GetInstance<BattleService>();
        Manager = Locator.GetInstance<SystemsManager>();
        Bus = Locator.GetInstance<IBattleServiceBus>();
        Bus->Subscribe<EventArmiesCreated>(this, &AutoTestBattle::OnArmiesCreated);
    }
    // The body runs while the members are still alive, which both clean-ups need: the bus handler
    // points at this fixture, and the army factories in the context hold a raw pointer to Helper.
    // Dropping the factories here leaves no lambda behind that could refer to a destroyed helper.
    ~AutoTestBattle() override {
        Bus->Unsubscribe<EventArmiesCreated>(this, &AutoTestBattle::OnArmiesCreated);
        if (War->Context()) {
            War->Context()->PlayerUnitArmyFactory.reset();
            War->Context()->EnemyUnitArmyFactory.reset();
        }
    }

    // The definition goes into the same registry that was passed to the wiring, so the battle
    // finds it through its AutoTestKey. Call this before Start or SetupContext with that key.
    void Define(const std::string& key, std::vector<BattleAutoTestUnitData> units) {
        auto data = std::make_shared<BattleAutoTestData>();
        data->Units = std::move(units);
        Container.AutoTestsSharedDataRegistry->Set(key, std::move(data));
    }

    // Mode is written to both the context and its BattleInfo, and the two must agree. An empty
    // bossId leaves BossId untouched rather than storing an empty string, so a battle without a
    // boss differs from one with an empty name.
    std::shared_ptr<BattleContext> Context(const std::string& key, BattleMode mode = BattleMode::AutoTest,
                                           const std::string& location = "location_ember_valley",
                                           std::string bossId = {}) {
        auto context = std::make_shared<BattleContext>();
        context->Mode = mode;
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = mode;
        info->LocationKey = location;
        info->AutoTestKey = key;
        if (!bossId.empty()) {
            info->BossId = bossId;
        }
        context->BattleInfo = info;
        using Factory = LambdaArmyFactory;
        // The lambdas capture this raw pointer and do not keep the helper alive. They are valid
        // only as long as the fixture's Helper is, which is why the destructor resets both
        // factories.
        BattleAutoTestHelper* helper = Helper.get();
        context->PlayerUnitArmyFactory = std::make_shared<Factory>(
            [helper](const Meta::Modes::BattleInfo&) { return helper->CreatePlayerArmy(); });
        context->EnemyUnitArmyFactory = std::make_shared<Factory>(
            [helper](const Meta::Modes::BattleInfo&) { return helper->CreateEnemyArmy(); });
        // Endless as the finish rule leaves ending the battle to the test, which calls CancelWar
        // before it starts another one.
        context->FinishCriteria = Endless::Instance();
        context->StartCriteria = NoneUnitsStartBattleCriteria::Instance();
        return context;
    }

    // SetupContext creates the armies and runs the ability set-up; StartWar only starts the war.
    // No battle time passes until Step is called, so a test can check the initial state straight
    // after this.
    void Start(const std::string& key, BattleMode mode = BattleMode::AutoTest,
               const std::string& location = "location_ember_valley", std::string bossId = {}) {
        War->SetupContext(Context(key, mode, location, std::move(bossId)));
        War->StartWar();
    }

    // Time moves only in whole fixed steps, about twenty to a second. Tests therefore express
    // waits as step counts, for example 11 steps for a 0.5 s delay.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            Manager->FullUpdateCycle(SystemsManager::TimeStep);
        }
    }

    // Null means either that the Id is unknown or that the entry's unit has not been created yet.
    // Delayed units appear later, so look the unit up again after stepping instead of keeping an
    // earlier result.
    Unit* UnitOf(const std::string& id) const {
        BattleAutoTestHelper::UnitInfo* info = Helper->FindInfoById(id);
        return info != nullptr ? info->Unit : nullptr;
    }

    // This is the live list of the current battlefield, so it grows as delayed units join and is
    // only meaningful once a context has been set up.
    const std::vector<Unit*>& FieldUnits() {
        return Locator.GetInstance<BattlefieldService>()->CurrentBattlefield()->Units;
    }

    const Model::Configs::StatAliasConfig& Alias() const { return *Configs->StatAlias(); }

    // Members are destroyed from the bottom up: the service pointers are released first, then the
    // container, configs and log, and the locator last. Keep Locator at the top when adding
    // members.
    Meta::Core::ServiceLocation::ServiceLocatorCore Locator;
    std::shared_ptr<TestKit::RecordingLogger> Log = std::make_shared<TestKit::RecordingLogger>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::DataConfigManager();
    // The path is built from the source directory macro, so these tests find the sample world
    // whatever the working directory is.
    BattleConfigsContainer Container{
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
    std::shared_ptr<BattleAutoTestHelper> Helper;
    std::shared_ptr<BattleService> War;
    std::shared_ptr<SystemsManager> Manager;
    std::shared_ptr<IBattleServiceBus> Bus;
    // Runs once both armies exist, before the test set-up sees them.
    std::function<void()> BeforeSetup;

private:
    // The check is needed because calling an empty std::function throws, and most tests leave
    // BeforeSetup unset. Once set, the callback runs for every later battle of the same test until
    // it is replaced.
    void OnArmiesCreated(const EventArmiesCreated&) {
        if (BeforeSetup) {
            BeforeSetup();
        }
    }
};

TEST_F(AutoTestBattle, TheStartingArmiesHoldTheUndelayedEntriesAndDelayedOnesJoinOnTheirTimerSetUp) {
    Start("Heroes.KnightReinforcedVsRaiders");
    Unit* knight = UnitOf("1");
    Unit* raider = UnitOf("3");
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(raider, nullptr);
    // Comparing the whole vector also fixes the order, player side first, and proves that no
    // delayed entry has slipped into the field.
    EXPECT_EQ(FieldUnits(), (std::vector<Unit*>{knight, raider}));
    EXPECT_EQ(UnitOf("2"), nullptr);
    EXPECT_EQ(UnitOf("4"), nullptr);
    EXPECT_EQ(knight->Position, F64Vec3(F64::Zero, F64::Zero, F64(-4)));
    EXPECT_EQ(raider->Position, F64Vec3(F64::Zero, F64::Zero, F64(4)));
    EXPECT_EQ(raider->SquadId, 3) << "troops carry the entry's Id as their squad record id";
    EXPECT_TRUE(knight->IsActive());
    EXPECT_TRUE(knight->DefaultAttackState->IsInitialized);
    EXPECT_TRUE(raider->SpecialAttackStateMachines.Item("ghouls_deathMark")->IsInitialized);
    // The knight and the raider target each other, so targets can only be resolved once both
    // armies exist. Assigning them while creating one army after the other would leave one of
    // these null.
    EXPECT_EQ(knight->DefaultAttackState->Target(), raider) << "TargetId 3";
    EXPECT_EQ(raider->DefaultAttackState->Target(), knight) << "TargetId 1";
    EXPECT_TRUE(knight->SpecialAttackStateMachines.ContainsKey("ironWarden_rallyingCry")) << "the talent's ability";

    // 0.5 s is ten steps and a little; the wolf's timer completes in the eleventh.
    Step(10);
    EXPECT_EQ(UnitOf("4"), nullptr);
    Step(1);
    Unit* wolf = UnitOf("4");
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(wolf->IsActive());
    EXPECT_EQ(wolf->Position, F64Vec3(F64(-2), F64::Zero, F64(4)));
    // Unlike the raider from the starting army, a unit that joins on its timer does not take its
    // entry's Id, here 4, as a squad record id.
    EXPECT_EQ(wolf->SquadId, -1);
    EXPECT_TRUE(wolf->DefaultAttackState->IsInitialized);
    EXPECT_EQ(FieldUnits().back(), wolf);

    // Together with the 11 steps above this makes 31, a little over 1.5 s of battle time, by which
    // the footman's own timer has completed.
    Step(20);
    Unit* footman = UnitOf("2");
    ASSERT_NE(footman, nullptr);
    EXPECT_TRUE(footman->IsActive());
    EXPECT_TRUE(footman->DefaultAttackState->IsInitialized);
    EXPECT_EQ(footman->DefaultAttackState->Target(), wolf) << "TargetId 4, created before it";
    EXPECT_EQ(War->PlayerUnitsCount(), 2);
    EXPECT_EQ(War->EnemyUnitsCount(), 2);
    // The logger records each line written to it, so any warning or error during set-up or
    // stepping fails the test even when the units look right.
    EXPECT_EQ(Log->Lines, std::vector<TestKit::LogLine>{});
}

// The checks sit at 1, 61 and 91 steps, roughly 0.05 s, 3 s and 4.5 s. Each is well clear of a
// switching time, so the test does not depend on the exact step in which a switch flips.
TEST_F(AutoTestBattle, TimedSwitchesComeOnAndOffAtTheirDelays) {
    Start("Heroes.KnightReinforcedVsRaiders");
    Unit* knight = UnitOf("1");
    Unit* raider = UnitOf("3");
    auto modifiers = Locator.GetInstance<ModifierService>();
    const F64 attack(10);
    EXPECT_FALSE(knight->IsInvulnerable()) << "switches wait for the war's first step";
    Step(1);
    EXPECT_TRUE(knight->IsInvulnerable());
    // The raider's no-damage switch is a multiplier of 0, so 10 becomes 0. Once the switch is off,
    // the same call returns 10 unchanged.
    EXPECT_EQ(modifiers->ApplyModifiers(*raider, ModifierType::AttackMultiplier, attack), F64::Zero);
    Step(60);  // past 2.5 s
    EXPECT_EQ(modifiers->ApplyModifiers(*raider, ModifierType::AttackMultiplier, attack), attack);
    EXPECT_TRUE(knight->IsInvulnerable());
    Step(30);  // past 4 s
    EXPECT_FALSE(knight->IsInvulnerable());
    // The one-shot switch multiplies by 1000000, so 10 becomes 10000000. The knight's
    // invulnerability has ended by now, which shows that the switches of one unit run on separate
    // timers.
    EXPECT_EQ(modifiers->ApplyModifiers(*knight, ModifierType::AttackMultiplier, attack), F64(10000000));
}

TEST_F(AutoTestBattle, ABossStandsAtItsSideOriginAndGetsItsCooldownAndTarget) {
    Start("Boss.AshGolemTentacles", BattleMode::AutoTestBoss, "location_ash_golem_lair", "ash_golem");
    Unit* boss = UnitOf("3");
    Unit* knight = UnitOf("1");
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(knight, nullptr);
    const auto location = Locator.GetInstance<ILocation>();
    // A boss in the starting army stands at the location's zero offset for its side. The expected
    // point comes from the location itself, so the test survives a change of the sample map.
    EXPECT_EQ(boss->Position, location->GetWorldPosition(CharacterGroup::Enemy, F64Vec3::zero));
    const auto& tentacle = boss->SpecialAttackStateMachines.Item("mireKraken_tentacle");
    EXPECT_TRUE(tentacle->IsInitialized);
    EXPECT_TRUE(tentacle->ShouldAttack) << "an active ability";
    EXPECT_EQ(tentacle->State(), AttackState::CoolDown);
    EXPECT_EQ(tentacle->Target(), knight);
    EXPECT_EQ(knight->DefaultAttackState->Target(), boss);
    auto* ability = Locator.GetInstance<BattleBossManager>()->CurrentAbility();
    ASSERT_NE(ability, nullptr);
    EXPECT_GT(ability->NormalizedCooldown(), F64::Zero) << "the definition's 5 s cooldown runs";
}

// A boss created by its timer takes the entry's Position as it is, without the move to the side
// origin that a starting boss gets. The mode is plain AutoTest with no boss id, so the unit key
// alone makes the boss here.
TEST_F(AutoTestBattle, ADelayedBossStandsAtItsPosition) {
    const F64Vec3 position(F64(5), F64::Zero, F64(20));
    Define("late_boss", {Entry("1", "footman", 1, CharacterGroup::Player, F64Vec3(F64::Zero, F64::Zero, F64(-2))),
                         Entry("2", "ash_golem", 1, CharacterGroup::Enemy, position, Seconds(0.5))});
    Start("late_boss", BattleMode::AutoTest, "location_ash_golem_lair");
    EXPECT_EQ(UnitOf("2"), nullptr);
    Step(11);
    ASSERT_NE(UnitOf("2"), nullptr);
    EXPECT_EQ(UnitOf("2")->Position, position);
}

TEST_F(AutoTestBattle, CriteriaDecideWhatAnAbilitySettingDoes) {
    // The sample world's troops and heroes have no cooldown or trigger-count specials, so the
    // test puts those criteria on the knight's passive ability before the set-up.
    struct Case {
        const char* Name;
        std::shared_ptr<const IAttackCriteria> Criteria;
        int32_t DefaultAttackCount;
        bool InCooldown;
    };
    // With the 2.7 setting used below, the default attack count starts two short of the trigger
    // number: 5 gives 3 and 7 gives 5. Cooldown criteria leave the count at 0 and put the ability
    // into its cooldown state instead.
    const std::vector<Case> cases{
        {"trigger count", std::make_shared<TriggerNumberAttackCriteria>(5), 3, false},
        {"derived trigger count", std::make_shared<DerivedTriggerCriteria>(7), 5, false},
        {"cooldown", CooldownAttackCriteria::Instance(), 0, true},
        {"derived cooldown", std::make_shared<DerivedCooldownCriteria>(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto knightEntry = Entry("1", "ember_knight", 5, CharacterGroup::Player, F64Vec3(F64::Zero, F64::Zero, F64(-3)));
        knightEntry.SpecialAbilities.emplace();
        // The target 99 matches no entry on purpose: an unknown TargetId must give a null target
        // and not make the set-up fail.
        knightEntry.SpecialAbilities->Add("ironWarden_ironSkin", Settings(Seconds(2.7), "99"));
        Define(c.Name, {knightEntry, Entry("2", "wolf", 1, CharacterGroup::Enemy, F64Vec3(F64::Zero, F64::Zero, F64(3)))});
        // The lambda holds c by reference and runs inside the Start call below, within the same
        // iteration. It can already find the knight because the armies exist when the event
        // arrives.
        BeforeSetup = [&] {
            auto& state = *UnitOf("1")->SpecialAttackStateMachines.Item("ironWarden_ironSkin");
            state.Criteria = c.Criteria;
            // Clearing the switch makes the later change visible: if it began as true, the check
            // after the cooldown would pass without the cooldown having done anything.
            state.ShouldAttack = false;
        };
        Start(c.Name);
        Unit* knight = UnitOf("1");
        const auto& state = knight->SpecialAttackStateMachines.Item("ironWarden_ironSkin");
        EXPECT_TRUE(state->IsInitialized);
        EXPECT_EQ(knight->DefaultAttackState->AttackCount, c.DefaultAttackCount);
        EXPECT_EQ(state->Target(), nullptr) << "TargetId 99 names no entry";
        EXPECT_EQ(state->State() == AttackState::CoolDown, c.InCooldown);
        EXPECT_FALSE(state->ShouldAttack) << "an inactive ability keeps its switch";
        if (c.InCooldown) {
            // 50 steps are about 2.5 s, still short of 2.7 s; ten more make about 3 s, safely past
            // it.
            Step(50);
            EXPECT_FALSE(state->ShouldAttack);
            Step(10);
            EXPECT_TRUE(state->ShouldAttack) << "switched on when the 2.7 s cooldown ends";
        }
        // All cases share one fixture, so the war has to be cancelled before the next Start sets
        // up a new context.
        War->CancelWar();
    }
}

// The armies are created outside the bus handler, so the FormatException reaches the caller as it
// is. A failure in the later ability set-up arrives wrapped in an AggregateException, and the type
// thus tells which stage failed.
TEST_F(AutoTestBattle, AnEntryWhoseIdIsNotADecimalIntegerFailsArmyCreation) {
    Define("bad_id", {Entry("1x", "footman", 1, CharacterGroup::Player, F64Vec3::zero)});
    EXPECT_THROW(War->SetupContext(Context("bad_id")), Ember::FormatException);
}

TEST_F(AutoTestBattle, ASpecialAbilityKeyTheUnitLacksFailsTheSetUp) {
    auto entry = Entry("1", "footman", 1, CharacterGroup::Player, F64Vec3::zero);
    entry.SpecialAbilities.emplace();
    entry.SpecialAbilities->Add("no_such_ability", Settings(F64::Zero));
    Define("bad_key", {entry});
    // Raised in the set-up's bus handler, which gathers handler failures.
    EXPECT_THROW(War->SetupContext(Context("bad_key")), Ember::AggregateException);
}

// The list of built-in keys drives the loop, so a new definition is covered without touching this
// test. The definition's own mode picks the location and whether a boss id is passed.
TEST_F(AutoTestBattle, EveryShippedDefinitionSetsUpAndRuns) {
    for (const std::string& key : AutoTestsSharedDataRegistry::BuiltInKeys()) {
        SCOPED_TRACE(key);
        const auto data = Container.AutoTestsSharedDataRegistry->Get(key);
        const bool boss = data->Mode() == BattleMode::AutoTestBoss;
        Start(key, data->Mode(), boss ? "location_ash_golem_lair" : "location_ember_valley", boss ? "ash_golem" : "");
        // 60 steps are about 3 s, which must exceed the longest CreationDelay among the shipped
        // definitions, because each entry is expected to have its unit afterwards. A definition
        // with a later entry needs more steps here.
        Step(60);
        for (const BattleAutoTestUnitData& entry : *data->Units) {
            EXPECT_NE(UnitOf(*entry.Id), nullptr) << *entry.Id;
        }
        War->CancelWar();
    }
    EXPECT_EQ(Log->Lines, std::vector<TestKit::LogLine>{});
}

// The context still carries the helper's army factories, yet in Arena mode the helper loads no
// definition, so both factories yield no units and the field stays empty.
TEST_F(AutoTestBattle, OtherModesAreLeftAlone) {
    auto context = Context("Heroes.KnightReinforcedVsRaiders", BattleMode::Arena);
    War->SetupContext(context);
    EXPECT_EQ(Helper->Data(), nullptr);
    EXPECT_TRUE(FieldUnits().empty());
}

TEST(BattleAutoTestHelperTest, SquadDataIdsAreDecimalIntegers) {
    EXPECT_EQ(BattleAutoTestHelper::ParseSquadDataId("12"), 12);
    EXPECT_EQ(BattleAutoTestHelper::ParseSquadDataId("-3"), -3);
    EXPECT_EQ(BattleAutoTestHelper::ParseSquadDataId("+4"), 4);
    EXPECT_EQ(BattleAutoTestHelper::ParseSquadDataId("2147483647"), 2147483647);
    // The lowest int32 has no positive counterpart, so a parser that reads the digits as int32 and
    // negates afterwards would fail here.
    EXPECT_EQ(BattleAutoTestHelper::ParseSquadDataId("-2147483648"), INT32_MIN);
    // These are all format errors: empty text, a sign without digits, trailing characters, hex, a
    // fraction and leading white space. Well-formed digits outside the range are an overflow
    // instead, and a missing id is a null argument.
    for (const char* bad : {"", "-", "1x", "0x1", "1.0", " 1"}) {
        EXPECT_THROW(BattleAutoTestHelper::ParseSquadDataId(bad), Ember::FormatException) << bad;
    }
    EXPECT_THROW(BattleAutoTestHelper::ParseSquadDataId("2147483648"), Ember::OverflowException);
    EXPECT_THROW(BattleAutoTestHelper::ParseSquadDataId(std::nullopt), Ember::ArgumentNullException);
}

TEST_F(AutoTestBattle, TestSwitchesApplyOnceInTheirOrderAndComeOffWhenNoLongerWanted) {
    Define("one", {Entry("1", "footman", 1, CharacterGroup::Player, F64Vec3::zero)});
    // StartWar is left out, so no timed switch interferes and each change recorded below comes
    // from a direct ApplyModifier call.
    War->SetupContext(Context("one"));
    auto service = Locator.GetInstance<BattleAutoTestUnitModifierService>();
    auto modifiers = Locator.GetInstance<ModifierService>();
    BattleAutoTestHelper::UnitInfo& info = *Helper->FindInfoById("1");
    Unit& unit = *info.Unit;
    std::vector<std::string> changes;
    // All three handlers append to one list, so the order across stat changes and modifier events
    // can be checked, not just the order within each kind.
    struct Recorder {
        std::vector<std::string>* Changes;
        void OnStat(const EventStatChanged& e) { Changes->push_back(e.StatId + " " + std::to_string(e.Value)); }
        void OnAdded(const BusEvents::Battle::Modifiers::EventModifierAdded& e) {
            Changes->push_back("+" + e.Modifier.ToString());
        }
        void OnRemoved(const BusEvents::Battle::Modifiers::EventModifierRemoved& e) {
            Changes->push_back("-" + e.Modifier.ToString());
        }
    } recorder{&changes};
    Bus->Subscribe<EventStatChanged>(&recorder, &Recorder::OnStat);
    Bus->Subscribe<BusEvents::Battle::Modifiers::EventModifierAdded>(&recorder, &Recorder::OnAdded);
    Bus->Subscribe<BusEvents::Battle::Modifiers::EventModifierRemoved>(&recorder, &Recorder::OnRemoved);

    BattleAutoTestUnitModifiersData all;
    all.GodMode = all.DontMove = all.NoDamageDefaultAbility = all.OneShot = true;
    service->ApplyModifier(all, info);
    const std::string invulnerable = *Alias().Invulnerable();
    const std::string rooted = *Alias().CanNotMove();
    EXPECT_EQ(changes, (std::vector<std::string>{invulnerable + " 1", rooted + " 1",
                                                 "+Type: AttackMultiplier, Value: 0",
                                                 "+Type: AttackMultiplier, Value: 1000000"}));
    // Both multipliers are active, and 3 x 0 x 1000000 is 0, so no-damage wins over one-shot
    // whatever their order.
    EXPECT_EQ(modifiers->ApplyModifiers(unit, ModifierType::AttackMultiplier, F64(3)), F64::Zero);

    changes.clear();
    BattleAutoTestUnitModifiersData godOnly;
    godOnly.GodMode = true;
    // Each call gives the complete wanted state, so the three switches left unset are taken off.
    // The second, identical call must add no events and must not raise the stat to 2.
    service->ApplyModifier(godOnly, info);
    service->ApplyModifier(godOnly, info);
    EXPECT_EQ(unit.StatContainer.GetStatValue(invulnerable), 1) << "wanted twice, applied once";
    EXPECT_EQ(unit.StatContainer.GetStatValue(rooted), 0);
    EXPECT_EQ(changes, (std::vector<std::string>{rooted + " 0", "-Type: AttackMultiplier, Value: 0",
                                                 "-Type: AttackMultiplier, Value: 1000000"}));

    BattleAutoTestUnitModifiersData oneShot;
    oneShot.OneShot = true;
    service->ApplyModifier(oneShot, info);
    EXPECT_EQ(unit.StatContainer.GetStatValue(invulnerable), 0) << "a later false removes it";
    // 3 x 1000000 shows that one-shot is back and that the zero multiplier removed earlier has
    // left nothing behind.
    EXPECT_EQ(modifiers->ApplyModifiers(unit, ModifierType::AttackMultiplier, F64(3)), F64(3000000));

    // The recorder is a local object while the bus belongs to the fixture and outlives it, so the
    // handlers must be removed before the test returns.
    Bus->Unsubscribe<EventStatChanged>(&recorder, &Recorder::OnStat);
    Bus->Unsubscribe<BusEvents::Battle::Modifiers::EventModifierAdded>(&recorder, &Recorder::OnAdded);
    Bus->Unsubscribe<BusEvents::Battle::Modifiers::EventModifierRemoved>(&recorder, &Recorder::OnRemoved);
}

}  // namespace
}  // namespace Battle
