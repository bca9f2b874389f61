// The hero button on the real wiring: the last player hero made is the button's hero; its
// fill follows the battlefield's switch, the hero's state and the ability manager; readiness
// waits for the away run and the ability's set-up; a use keeps the default target and lets
// the ability act.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerAbilitiesKit.h"
#include "battle/combat/AbilityManager.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"
#include "battle/setup/UnitFactory.h"
#include "battle/world/Unit.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroLevelConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;
using Model::Configs::IAbility;
using TestKit::AbilitiesBattleKit;
using Record = AbilitiesBattleKit::Record;

// Serves both as the key of the knight's special attack state machine and as the name the button
// reports.
constexpr const char* kSkin = "ironWarden_ironSkin";

// The knight's level row with its one ability as the active one.
std::shared_ptr<const Model::Configs::IUnitStats> KnightStats(Model::Configs::IConfigManager& configs) {
    // The plain row has no active ability, which would leave the button empty. This copies its
    // values into a ForcedStatValues, turning the float columns into F64, and passes the row's
    // first ability as the active one.
    const auto* row = configs.HeroLevelTable()->Item("ember_knight_1");
    IAbility* skin = row->Abilities().at(0);
    return std::make_shared<Model::Configs::ForcedStatValues>(
        row->Level(), row->Count(), row->Health(), row->Attack(), F64::FromFloat(row->AttackRange()),
        F64::FromFloat(row->MinAttackDistance()), row->AoeRadius(), F64::FromFloat(row->MoveSpeed()), row->Defense(),
        F64::FromFloat(row->Aspd()), F64::FromFloat(row->AttackCooldown()), row->Power(), row->Abilities(), skin,
        row->DefaultAbility(), row->AoeAngle(), 0);
}

// The kit is wired when the fixture is built, but no war runs until a test starts one, either
// through StartWithKnight or with its own heroes.
struct HeroButton : ::testing::Test {
    // Places the knight at z -12, two behind the footman at -10, and then looks up the units the
    // war created, since the FieldUnit is only their description. ASSERT needs a void function; if
    // a unit is missing it leaves this helper before Skin is read.
    void StartWithKnight() {
        FieldUnit knight("ember_knight", F64Vec3(F64::Zero, F64::Zero, F64(-12)));
        knight.SquadGuid = "knight";
        knight.Stats = KnightStats(*Kit.Configs);
        Kit.Start(Record{BattleMode::Campaign, 3}, {knight});
        for (Unit* unit : Kit.Field().Units) {
            if (unit->IsHero()) {
                Knight = unit;
            }
            if (unit->Group == CharacterGroup::Enemy) {
                Archer = unit;
            }
        }
        ASSERT_NE(Knight, nullptr);
        ASSERT_NE(Archer, nullptr);
        // Borrowed from the knight's own state machines, so it is valid only as long as the knight
        // is.
        Skin = Knight->SpecialAttackStateMachines.Item(kSkin).get();
    }

    // Adds a hero to the running war outside the army factories. The level is looked up in the
    // hero table, so troop keys do not work here.
    Unit& Add(const std::string& key, const std::string& level, CharacterGroup group) {
        auto factory = Kit.Locator.GetInstance<UnitFactory>();
        Unit& unit = factory->CreateAtPosition(key, "extra", -1, F64Vec3(), UnownedStats(
                                                   Kit.Configs->HeroLevelTable()->Item(level)), group);
        unit.SetIsActive(true);
        Kit.Field().AddUnit(unit);
        return unit;
    }

    AbilitiesBattleKit Kit;
    // These two initializers use Kit, so Kit has to be declared above them.
    std::shared_ptr<AbilityManager> Manager = Kit.Locator.GetInstance<AbilityManager>();
    std::shared_ptr<AwayUnitNavigationSystem> Away = Kit.Locator.GetInstance<AwayUnitNavigationSystem>();
    Unit* Knight = nullptr;
    Unit* Archer = nullptr;
    AttackMachineState* Skin = nullptr;
};

// Auto use and a direct Use are both tried on the empty button; neither may start a reload or
// touch a missing hero.
TEST_F(HeroButton, WithoutAHeroItIsEmptyAndNeverReady) {
    Kit.Start(Record{BattleMode::Campaign, 3});
    PlayerAbilityUseHero& button = *Kit.Hero;
    EXPECT_EQ(button.Hero(), nullptr);
    EXPECT_EQ(button.NormalizedCooldown(), F64::Zero);
    EXPECT_EQ(button.CooldownDuration(), F64::Zero);
    EXPECT_FALSE(button.IsCooldownTimerEnabled());
    EXPECT_FALSE(button.IsReadyToUse());
    EXPECT_EQ(button.AbilityName(), std::nullopt);
    EXPECT_EQ(button.AdditionalInfo(), std::nullopt);
    Kit.Abilities->SetAutoUseAbilities(true);
    Kit.AbilitySteps(3);
    button.Use();
    EXPECT_EQ(button.CurrentReloadTime, F64::Zero) << "no reload runs without a hero";
}

TEST_F(HeroButton, AHeroWithoutAnActiveAbilityLeavesItEmpty) {
    FieldUnit knight("ember_knight", F64Vec3(F64::Zero, F64::Zero, F64(-12)));
    knight.SquadGuid = "knight";
    // The unchanged table row, unlike KnightStats: the hero is there, but its ActiveAbility is
    // null, and the button has to check for both.
    knight.Stats = UnownedStats(Kit.Configs->HeroLevelTable()->Item("ember_knight_1"));
    Kit.Start(Record{BattleMode::Campaign, 3}, {knight});
    ASSERT_NE(Kit.Hero->Hero(), nullptr);
    ASSERT_EQ(Kit.Hero->Hero()->Stats->ActiveAbility(), nullptr);
    EXPECT_EQ(Kit.Hero->NormalizedCooldown(), F64::Zero);
    EXPECT_EQ(Kit.Hero->CooldownDuration(), F64::Zero);
    EXPECT_FALSE(Kit.Hero->IsReadyToUse());
    EXPECT_EQ(Kit.Hero->AbilityName(), std::nullopt);
    Kit.Abilities->SetAutoUseAbilities(true);
    // Full cycles with auto use on, reading the hash after each one, so that the button's update
    // and its cooldown run again and again with no active ability. The log has to stay empty.
    for (int step = 0; step < 30; ++step) {
        Kit.Manager->FullUpdateCycle(SystemsManager::TimeStep);
        Kit.Abilities->GetSystemHashCode();
    }
    EXPECT_EQ(Kit.Log->Lines, std::vector<TestKit::LogLine>{});
}

// Only a hero of the player's group replaces the current one, and the newest wins: the enemy mage
// changes nothing, the player's mage takes the button from the knight.
TEST_F(HeroButton, TheLastPlayerHeroCreatedIsTheButtonsHero) {
    StartWithKnight();
    EXPECT_EQ(Kit.Hero->Hero(), Knight);
    EXPECT_EQ(Kit.Hero->AbilityName(), kSkin);
    Add("ash_mage", "ash_mage_1", CharacterGroup::Enemy);
    EXPECT_EQ(Kit.Hero->Hero(), Knight) << "an enemy hero is not the player's";
    Unit& mage = Add("ash_mage", "ash_mage_1", CharacterGroup::Player);
    EXPECT_EQ(Kit.Hero->Hero(), &mage);
    Kit.Hero->Reset();
    EXPECT_EQ(Kit.Hero->Hero(), &mage) << "a reset keeps the hero";
}

TEST_F(HeroButton, ItsFillFollowsTheSwitchTheHerosStateAndTheAbilityManager) {
    StartWithKnight();
    PlayerAbilityUseHero& button = *Kit.Hero;
    EXPECT_EQ(button.NormalizedCooldown(), F64::Zero);
    // An empty fill alone does not mean ready: the attack state also has to be initialized.
    EXPECT_FALSE(Skin->IsInitialized);
    EXPECT_FALSE(button.IsReadyToUse()) << "the ability is not set up yet";

    Manager->SetInitialCooldown(*Skin, F64(4), true);
    // Set by hand, because AbilitySteps runs no unit systems that could set the ability up.
    Skin->IsInitialized = true;
    Kit.AbilitySteps(20);
    bool timerSet = false;
    // Asked for after the steps, as the value depends on battle time. One of the four seconds has
    // passed by now, so it lies strictly between 0 and 1.
    const F64 expected = Manager->GetAbilityNormalizedCooldown(*Knight, Knight->Stats->ActiveAbility(), timerSet);
    EXPECT_EQ(button.NormalizedCooldown(), expected);
    EXPECT_GT(expected, F64::Zero);
    EXPECT_LT(expected, F64::One);
    EXPECT_EQ(button.CooldownDuration(), F64(4));
    EXPECT_TRUE(button.IsCooldownTimerEnabled());
    EXPECT_FALSE(button.IsReadyToUse());

    Knight->SetIsActive(false);
    EXPECT_EQ(button.NormalizedCooldown(), F64::Zero) << "the hero is gone";
    Knight->SetIsActive(true);

    // Past the cooldown: ready, except while the away run moves the units.
    Kit.AbilitySteps(80);
    // 100 steps have passed since the cooldown was set, about 5 s against its 4. The 80 steps
    // alone would fall 64 raw short of it.
    EXPECT_FALSE(button.IsCooldownTimerEnabled());
    EXPECT_EQ(button.NormalizedCooldown(), F64::Zero);
    EXPECT_TRUE(button.IsReadyToUse());
    Away->SetIsActive(true);
    EXPECT_FALSE(button.IsReadyToUse());
    Away->SetIsActive(false);
    EXPECT_TRUE(button.IsReadyToUse());

    // The battlefield's switch comes before the hero's state: an inactive hero gives a fill of 0
    // above, but with the switch thrown it still reads 1.
    Kit.Locator.GetInstance<BattlefieldDisableHeroAbilityService>()->Perform(Kit.Field(), nullptr);
    EXPECT_EQ(button.NormalizedCooldown(), F64::One) << "full while hero abilities are off";
    EXPECT_FALSE(button.IsReadyToUse());
    Knight->SetIsActive(false);
    EXPECT_EQ(button.NormalizedCooldown(), F64::One);
}

// No cooldown is set here, so an initialized ability is ready at once and only the away run holds
// it back.
TEST_F(HeroButton, AUseKeepsTheDefaultTargetAndLetsTheAbilityAct) {
    StartWithKnight();
    Skin->IsInitialized = true;
    Skin->ShouldAttack = false;
    DefaultAttackMachineState& attack = *Knight->DefaultAttackState;
    // Target, next target and state are all filled, so that the checks below show which of them a
    // use clears and which it keeps.
    attack.SetTarget(Archer);
    attack.SetNextTarget(Archer);
    attack.SetState(AttackState::HasTarget);

    Away->SetIsActive(true);
    Kit.Hero->Use();
    EXPECT_FALSE(Skin->ShouldAttack) << "not ready: nothing happens";
    EXPECT_EQ(attack.State(), AttackState::HasTarget);
    Away->SetIsActive(false);

    // The use raises ShouldAttack, drops the next target and puts the default attack back to None,
    // but the current target stays.
    Kit.Hero->Use();
    EXPECT_TRUE(Skin->ShouldAttack);
    EXPECT_EQ(attack.Target(), Archer);
    EXPECT_EQ(attack.NextTarget(), nullptr);
    EXPECT_EQ(attack.State(), AttackState::None);

    // With auto use the next step uses it again.
    Skin->ShouldAttack = false;
    // The first use started no cooldown in this set-up, so the button is still ready and a single
    // step is enough.
    Kit.Abilities->SetAutoUseAbilities(true);
    Kit.AbilityStep();
    EXPECT_TRUE(Skin->ShouldAttack);
}

}  // namespace
}  // namespace Battle
