/*
 * Checks how a boss battle picks, starts and runs the ability the player can use against the boss.
 * Setting up a context loads the boss row, whose ability id leads through the config tables to a
 * concrete ability; starting the war then lets the manager's Update run that ability's cooldown.
 * Some tests drive this whole path through a kit, others build one ability directly to look at its
 * cooldown rules or its effect. Config rows have to be in the kit's Files before the set-up that
 * reads them.
 */
#include "battle/setup/BattleBossManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "../kit/AreaKit.h"
#include "../kit/BossFightKit.h"
#include "WarSetupKit.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/setup/BossPlayerAbility.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/setup/BossPlayerAbilityRunAway.h"
#include "battle/setup/BossPlayerAbilityTargetMinions.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/WarModeControllers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using Meta::Modes::BattleMode;
using TestKit::WarSetupKit;

// Records the event types subscribed to, in order.
class SubscriptionRecorder final : public BattleServiceBus {
public:
    // Forwarding to the base keeps the subscription real, so the manager under test behaves as it
    // does on an ordinary bus.
    void SubscribeHandler(EventKey key, const BusHandler& handler) override {
        Keys.push_back(key);
        BattleServiceBus::SubscribeHandler(key, handler);
    }
    std::vector<EventKey> Keys;
};

// The base with an effect that only counts.
class CountingAbility final : public BossPlayerAbility<Model::Configs::AbilityTargetMinionsConfig> {
public:
    using BossPlayerAbility::BossPlayerAbility;
    // Goes up once per effect that really ran, which separates a successful Use from one refused
    // because of the cooldown.
    int Applied = 0;

protected:
    void ApplyAbility() override { ++Applied; }
};

// The cast to a reference throws std::bad_cast for another ability kind. The manager must already
// hold an ability, since the pointer is dereferenced without a check.
BossPlayerAbility<Model::Configs::AbilityTargetMinionsConfig>& Minions(BattleBossManager& manager) {
    return dynamic_cast<BossPlayerAbility<Model::Configs::AbilityTargetMinionsConfig>&>(*manager.CurrentAbility());
}

TEST(BattleBossManagerTest, InitializeSubscribesWarStartedWarEndedAndUnitCreatedInThatOrder) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto bus = std::make_shared<SubscriptionRecorder>();
    locator.Register<IBattleServiceBus>(bus);
    locator.Register<ILogger>(std::make_shared<TestKit::RecordingLogger>());
    locator.Register<IBattleService>(std::make_shared<TestKit::FakeWar>());
    locator.Register<Model::Configs::IConfigManager>(TestKit::WarConfigs());
    locator.Register<BossPlayerAbilityFactory>();
    locator.GetInstance<IBattleServiceBus>();
    BattleBossManager manager;
    manager.Initialize(locator);
    // Comparing the whole list fixes the order and also fails on an additional subscription.
    EXPECT_EQ(bus->Keys, (std::vector<EventKey>{EventKeyOf<EventWarManagerWarStarted>(),
                                                        EventKeyOf<EventWarManagerWarEnded>(),
                                                        EventKeyOf<EventUnitCreated>()}));
    manager.TearDown();
}

TEST(BattleBossManagerTest, LoadBossMakesTheRowsAbilityAndClearsThePreviousBattle) {
    WarSetupKit kit;
    BattleBossManager& manager = *kit.BossManager;
    kit.Setup(BattleMode::HonorHunt, "golem");
    EXPECT_EQ(manager.BossId(), "golem");
    ASSERT_NE(manager.CurrentAbility(), nullptr);
    EXPECT_EQ(manager.PlayerAbility(), kit.Configs->AbilityTargetMinionsTable()->Item("golem_minions"));
    EXPECT_EQ(manager.CurrentAbility()->AbilityInfo(), kit.Configs->AbilityInfoTable()->Item("golem_minions"));
    // The key is "boss" and not the row's id "golem_minions", so it cannot be used to look up the
    // ability row.
    EXPECT_EQ(manager.CurrentAbility()->Key(), "boss");
    EXPECT_EQ(manager.CurrentAbility()->Cooldown(), F64::FromFloat(2.5f));
    // The manager keeps a plain pointer to the boss unit, so these units stay in scope until the
    // second Setup has cleared it.
    UnitBoss first;
    UnitBoss second;
    Unit troop;
    kit.Bus->Publish(EventUnitCreated{&first});
    kit.Bus->Publish(EventUnitCreated{&second});
    // The ordinary unit comes last to show that creation order counts only among boss units; it
    // must not replace the second boss.
    kit.Bus->Publish(EventUnitCreated{&troop});
    EXPECT_EQ(manager.UnitBoss(), &second) << "the last boss unit created";
    // 99.99 is reported as 99: the fraction is cut off, not rounded.
    second.ReceivedDamage = F64::Ratio100(9999);
    EXPECT_EQ(manager.ReceivedDamage(), 99);

    // No boss id is given this time, so every value left from the golem battle has to return to
    // its empty state.
    kit.Setup(BattleMode::AutoTest);
    EXPECT_EQ(manager.BossId(), "");
    EXPECT_EQ(manager.CurrentAbility(), nullptr);
    EXPECT_EQ(manager.PlayerAbility(), nullptr);
    EXPECT_EQ(manager.UnitBoss(), nullptr);
    EXPECT_EQ(manager.ReceivedDamage(), 0);

    EXPECT_THROW(kit.Setup(BattleMode::HonorHunt, "nobody"), Ember::KeyNotFoundException);
}

TEST(BattleBossManagerTest, OnlyBossModesStartAndUpdateTheAbility) {
    for (BattleMode mode : {BattleMode::HonorHunt, BattleMode::AutoTestBoss, BattleMode::Arena, BattleMode::AutoTest}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const bool boss = mode == BattleMode::HonorHunt || mode == BattleMode::AutoTestBoss;
        WarSetupKit kit;
        kit.Setup(mode, "golem");
        // The ability exists in all four modes because the boss id alone creates it; the mode only
        // decides whether it is started and updated.
        auto& ability = Minions(*kit.BossManager);
        ability.SetCurrentCooldown(F64::One);
        kit.War->StartWar();
        kit.Time->AddTime(F64::Half);
        kit.BossManager->Update();
        EXPECT_EQ(ability.CurrentCooldown(), boss ? F64::Half : F64::One);
        kit.War->CancelWar();
        // The time step still stands at 0.5, so an update that slipped through after the cancel
        // would lower the boss modes' cooldown from 0.5 to 0.
        kit.BossManager->Update();
        EXPECT_EQ(ability.CurrentCooldown(), boss ? F64::Half : F64::One) << "no updates after the war";
    }
}

TEST(BattleBossManagerTest, TheCooldownRunsDownByStepsAndOnlyTheNormalisedValueIsClamped) {
    WarSetupKit kit;
    Model::Configs::AbilityTargetMinionsConfig row;
    const F64 cooldown = F64::FromFloat(2.5f);
    CountingAbility ability(row, cooldown, kit.Locator);
    EXPECT_EQ(ability.NormalizedCooldown(), F64::Zero);
    EXPECT_TRUE(ability.IsReadyToUse()) << "ready when the battle starts";
    EXPECT_TRUE(ability.IsEnabled());
    EXPECT_TRUE(ability.IsCooldownTimerEnabled());
    EXPECT_FALSE(ability.AdditionalInfo());
    EXPECT_EQ(ability.CooldownDuration(), cooldown);
    EXPECT_THROW(ability.Reset(), Ember::NotImplementedException);

    // The division truncates, so a step is slightly less than 0.05. That small loss is what shifts
    // the firing times checked below.
    const F64 step = F64::One / 20;
    kit.Time->AddTime(step);
    ability.Update();
    EXPECT_EQ(ability.CurrentCooldown(), -step) << "keeps falling while it waits";
    EXPECT_EQ(ability.NormalizedCooldown(), F64::Zero);

    // Twice the duration would normalise to 2, which is clamped to 1; the negative cooldown above
    // was clamped to 0 in the same way.
    ability.SetCurrentCooldown(cooldown * 2);
    EXPECT_EQ(ability.NormalizedCooldown(), F64::One);
    ability.SetCurrentCooldown(F64::Ratio100(1));
    ability.Use();
    EXPECT_EQ(ability.CurrentCooldown(), F64::Ratio100(1)) << "a use while not ready changes nothing";
    EXPECT_EQ(ability.Applied, 0);

    // Auto use fires in the first update that reaches 0, then a full cooldown later.
    ability.SetCurrentCooldown(step);
    ability.SetAutoUse(true);
    std::vector<int> firings;
    // No time is added inside the loop: each Update subtracts the last step again. A fourth firing
    // would come at update 154, beyond the 120 run here.
    for (int update = 1; update <= 120; ++update) {
        const F64 before = ability.CurrentCooldown();
        ability.Update();
        if (ability.CurrentCooldown() > before) {
            firings.push_back(update);
            // Firing sets the full duration again and does not carry over how far the cooldown
            // fell below 0, so the interval stays at 51 updates.
            EXPECT_EQ(ability.CurrentCooldown(), cooldown);
        }
    }
    // 2.5 s of truncated steps: 50 steps leave 40 raw units, so the 51st reaches 0.
    EXPECT_EQ(firings, (std::vector<int>{1, 52, 103}));
    EXPECT_EQ(ability.Applied, 3);
}

TEST(BattleBossManagerTest, TheFactoryRefusesOtherKindsWithTheInfoKey) {
    WarSetupKit kit;
    kit.Configs->Files["boss"] = R"({"odd": {"Key": "odd", "BattleTimer": 60, "PlayerAbilityId": "odd_pull"}})";
    kit.Configs->Files["abilityInfo"] = R"({"odd_info": {"Key": "odd_info"}})";
    kit.Configs->Files["abilityAoePull"] = R"({"odd_pull": {"Key": "odd_pull", "AbilityInfoId": "odd_info"}})";
    // A try block replaces EXPECT_THROW because the message matters: it must name the info row,
    // odd_info, and not the ability row, odd_pull.
    try {
        kit.Setup(BattleMode::HonorHunt, "odd");
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("Could not create BossPlayerAbility for ability odd_info"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(kit.BossManager->CurrentAbility(), nullptr);
}

TEST(BossPlayerAbilityTest, TargetMinionsSwitchesTheMinionPhaseOnOnlyWhenItIsOff) {
    TestKit::UnitKit kit;
    kit.Add(CharacterGroup::Enemy, TestKit::At(0, 0), 0, TestKit::Kind::Boss);
    kit.Add(CharacterGroup::Enemy, TestKit::At(8, 0));
    kit.Add(CharacterGroup::Player, TestKit::At(1, 0));
    kit.Field->ActiveEnemyCount = 2;
    kit.FinishJobs();
    Model::Configs::AbilityTargetMinionsConfig row;
    BossPlayerAbilityTargetMinions ability(row, F64::One, kit.Locator);
    ability.Use();
    EXPECT_TRUE(kit.Minions->IsActive());
    // Without this the second Use would be refused by the cooldown, and the test would pass
    // without reaching the check for an already active phase.
    ability.SetCurrentCooldown(F64::Zero);
    ability.Use();
    EXPECT_EQ(kit.Journal, (std::vector<std::string>{"KeepDistance.ResetUnits", "MoveToBoss.ResetUnits"}))
        << "activated once";
}

TEST(BossPlayerAbilityTest, RunAwayStartsTheAwayNavigationWithItsRow) {
    TestKit::BossFightKit kit;
    kit.Configs->Files["boss"] = R"({"deep": {"Key": "deep", "BattleTimer": 60, "PlayerAbilityId": "run"}})";
    kit.Configs->Files["abilityRunAway"] = R"({"run": {"Key": "run", "Cooldown": 10, "Duration": 2,
        "MoveSpeed": 5}})";
    kit.Configs->Files["abilityMelee"] = R"({"melee": {"Key": "melee", "AttackType": "Melee"}})";
    kit.SetMode(BattleMode::HonorHunt, "deep");
    Unit& unit = kit.MakeUnit(*kit.Configs->AbilityMeleeTable()->Item("melee"), TestKit::At(40, 40));
    kit.StartWar();
    // Works straight after the start because a new ability begins with its cooldown at 0.
    kit.BossManager->CurrentAbility()->Use();
    EXPECT_TRUE(kit.Away->IsActive());
    // The 5 is the row's MoveSpeed, so the row has reached the navigation and the unit.
    EXPECT_EQ(unit.GetSpeed(), F64(5));
    EXPECT_EQ(kit.BossManager->CurrentAbility()->NormalizedCooldown(), F64::One);
}

TEST(BattleBossManagerTest, TheSampleBossRunsAwayAndFightsForItsBattleTimer) {
    WarSetupKit kit;
    // The paths are relative, so the test has to run from the directory that holds data. A file
    // that cannot be opened reads as an empty string here, and the failure shows only later.
    for (const char* table : {"boss", "bossDamageThreshold", "bossDamageThresholdNested", "abilityRunAway",
                              "abilityInfo"}) {
        std::ifstream file(std::string("data/configs/common/") + table + ".json");
        kit.Configs->Files[table] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    kit.Setup(BattleMode::HonorHunt, "ash_golem", 2500);
    IBossPlayerAbility* ability = kit.BossManager->CurrentAbility();
    ASSERT_NE(dynamic_cast<BossPlayerAbilityRunAway*>(ability), nullptr);
    EXPECT_EQ(ability->AbilityInfo()->Key(), "ashGolem_runAway");
    EXPECT_EQ(ability->Cooldown(), F64(20));
    kit.War->StartWar();
    EXPECT_EQ(dynamic_cast<TimeRestrictedWarModeController&>(*kit.War->CurrentController()).TimeRemaining(), F64(90));
    CharacterGroup winner;
    Battlefield field;
    // Both sides keep one active unit, so neither side's defeat can end the battle and the
    // criteria must answer false.
    field.ActivePlayerCount = field.ActiveEnemyCount = 1;
    EXPECT_FALSE(kit.BossCriteria()->IsFinished(field, winner));
    EXPECT_EQ(kit.BossCriteria()->CurrentState()->MaxDamage, 90000);
}

}  // namespace
}  // namespace Battle
