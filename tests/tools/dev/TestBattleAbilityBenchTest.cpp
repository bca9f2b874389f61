// The ability bench over a test battle: its enemies, the heroes under test and their ability
// buttons, pairing by index, and death.

#include "tools/dev/TestBattleAbilityBench.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "TestBattlePanelFixture.h"
#include "battle/combat/AttackState.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/CellManager.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/Assets.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;
using Client::ServiceLocator;
using Platform::Vector3;

class TestBattleAbilityBenchTest : public TestBattlePanelFixture {
protected:
    // The parts are set before the component is attached and its node activated, because showing
    // the panel is what places the enemies: they can be read as soon as this returns. With the
    // player formation switched off, the player's side starts empty and holds only what a test
    // places.
    UICheatsTestAbilitiesBattle& Show(std::vector<Meta::Army::SquadData> enemies) {
        auto& node = NewPanelNode("Bench");
        UICheatsTestBattle::Parts parts;
        parts.isLoadPlayerFormation = false;
        UICheatsTestAbilitiesBattle::BenchParts bench;
        bench.enemiesCreate = std::move(enemies);
        bench.abilityButtonParent = buttons_->Handle();
        bench.abilityButtonTemplate = ButtonTemplate();
        panel_ = std::make_shared<UICheatsTestAbilitiesBattle>();
        panel_->SetParts(parts);
        panel_->SetBenchParts(bench);
        Engine().AddComponent(node, panel_);
        Engine().SetActive(node, true);
        return *panel_;
    }
    // Spawn takes no key, so the hero comes from the selection made just before it. Tests use x
    // values six units apart to keep heroes from sharing a spot. The result can be null, which is
    // why tests assert on it before relying on the unit.
    Battle::Unit* PlaceHero(const std::string& key, float x) {
        Select(key);
        return service_->Spawn(WorldPoint(CharacterGroup::Player, x, 0.0f), CharacterGroup::Player);
    }
    // God mode is recognised by its damage modifier alone, so the check works for both sides and
    // for a unit that has already been killed.
    static bool GodMode(const Battle::Unit& unit) { return unit.DamageModifiers.ContainsKey("iddqd"); }

    std::shared_ptr<UICheatsTestAbilitiesBattle> panel_;
};

TEST_F(TestBattleAbilityBenchTest, EnemiesAreSingleGodModeUnitsThatCannotMoveAtTheirCells) {
    auto& bench = Show({{0, "footman", 2, 3}, {0, "ember_knight", 1, 4}});
    const auto& enemies = bench.EnemyUnits();
    ASSERT_EQ(enemies.size(), 2u) << "one unit also for a troop";
    // The bench's own list and the battle's list must hold the same units in the same order, so
    // nothing extra was spawned on the enemy side.
    EXPECT_EQ(service_->Spawned().Item(CharacterGroup::Enemy), enemies);
    EXPECT_EQ(enemies[0]->Config->Key(), "footman");
    EXPECT_EQ(enemies[1]->Config->Key(), "ember_knight");
    for (size_t i = 0; i < enemies.size(); ++i) {
        // The last field of each squad record is its cell, here 3 and 4, so enemy i is expected at
        // cell 3 + i.
        const Vector3 cell = Cell(CharacterGroup::Enemy, static_cast<int32_t>(3 + i));
        // Positions are converted from the battle's number type to engine floats, so they are
        // compared with a tolerance. The squared limit 1e-4 allows a distance of 0.01.
        EXPECT_LT((Client::F64Convert::ToEngine(enemies[i]->Position) - cell).SqrMagnitude(), 1e-4f) << i;
        EXPECT_TRUE(GodMode(*enemies[i])) << "whatever the switch says";
        EXPECT_FALSE(enemies[i]->CanMove()) << i;
    }
    // Only the troop is kept from attacking. The knight is a hero and still can, although both are
    // fixed in place.
    EXPECT_TRUE(enemies[0]->CanNotAttack());
    EXPECT_FALSE(enemies[1]->CanNotAttack()) << "heroes keep attacking";
    EXPECT_TRUE(bench.PlayerUnits().empty());
}

TEST_F(TestBattleAbilityBenchTest, ATwoHeroBenchStartsOverWithTheThirdAndEachHeroGetsItsButtons) {
    auto& bench = Show({{0, "footman", 1, 3}, {0, "footman", 1, 4}});
    Battle::Unit* first = PlaceHero("ember_knight", -6.0f);
    Battle::Unit* second = PlaceHero("ash_mage", 0.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(bench.PlayerUnits(), (std::vector<Battle::Unit*>{first, second}));
    EXPECT_TRUE(GodMode(*first));
    EXPECT_FALSE(first->CanMove());

    // The expected captions are built from the unit's own attack states, so the test follows the
    // hero's configuration. Specials are numbered from 1: a default attack and two specials would
    // give "Default Ability", "Special Ability 1", "Special Ability 2", "Death".
    std::vector<std::string> expected;
    if (second->DefaultAttackState) expected.push_back("Default Ability");
    for (int32_t i = 1; i <= second->SpecialAttackStateMachines.Count(); ++i) {
        expected.push_back("Special Ability " + std::to_string(i));
    }
    expected.push_back("Death");
    EXPECT_EQ(Captions(), expected) << "the buttons of the hero placed last";
    ASSERT_TRUE(second->DefaultAttackState);
    EXPECT_FALSE(second->DefaultAttackState->ShouldAttack) << "its default attack waits for the button";

    // The third hero does not push out just the oldest one: both earlier heroes go and the list
    // starts again with the new one alone.
    Battle::Unit* third = PlaceHero("ember_knight", 6.0f);
    EXPECT_EQ(bench.PlayerUnits(), (std::vector<Battle::Unit*>{third}));
    EXPECT_EQ(service_->Spawned().Item(CharacterGroup::Player), (std::vector<Battle::Unit*>{third}))
        << "the earlier heroes left the battlefield";
}

// Pairing goes by position in the two lists: the first hero placed gets the first enemy, the
// second hero the second. Two heroes of the same type are used so that one button and one state
// key apply to both.
TEST_F(TestBattleAbilityBenchTest, TheAbilityButtonsAimEachHeroAtItsPairedEnemy) {
    auto& bench = Show({{0, "footman", 1, 3}, {0, "footman", 1, 5}});
    Battle::Unit* first = PlaceHero("ember_knight", -6.0f);
    Battle::Unit* second = PlaceHero("ember_knight", 0.0f);
    // A copy, so the pairs can still be compared whatever happens to the bench's list during the
    // presses.
    const auto enemies = bench.EnemyUnits();
    ASSERT_EQ(enemies.size(), 2u);

    Press("Default Ability");
    for (size_t i = 0; i < 2; ++i) {
        Battle::Unit& hero = i == 0 ? *first : *second;
        EXPECT_EQ(hero.DefaultAttackState->Target(), enemies[i]) << i;
        EXPECT_NE(hero.DefaultAttackState->State(), Battle::AttackState::None) << i;
        // The press starts an attack directly and leaves the flag off, so the hero does not go
        // back to attacking by itself afterwards. The special attack below works the other way and
        // is started by raising its flag.
        EXPECT_FALSE(hero.DefaultAttackState->ShouldAttack);
    }
    // Whether this hero has specials depends on its configuration, so the block runs only if there
    // are some. The test with the two-special hero covers that path unconditionally.
    if (first->SpecialAttackStateMachines.Count() > 0) {
        Press("Special Ability 1");
        // Button 1 stands for the first entry in iteration order, so the key is taken from
        // begin().
        const std::string key = (*first->SpecialAttackStateMachines.begin()).first;
        for (size_t i = 0; i < 2; ++i) {
            Battle::Unit& hero = i == 0 ? *first : *second;
            const auto& state = hero.SpecialAttackStateMachines.Item(key);
            EXPECT_TRUE(state->ShouldAttack) << i;
            EXPECT_EQ(state->Target(), enemies[i]) << i;
            ASSERT_TRUE(hero.OverriddenMoveTarget().has_value());
            // Both values are in the battle's own number type with no conversion between them, so
            // exact equality is right here, unlike in the cell checks.
            EXPECT_EQ(*hero.OverriddenMoveTarget(), enemies[i]->Position) << i;
        }
    }

    // God mode has to come off for the kill to work, which the last check confirms. That check
    // reads the first hero after its death, so it depends on the unit object outliving its place
    // in the bench's list.
    Press("Death");
    EXPECT_TRUE(bench.PlayerUnits().empty()) << "killed through god mode";
    EXPECT_TRUE(Captions().empty());
    EXPECT_FALSE(GodMode(*first));
}

TEST_F(TestBattleAbilityBenchTest, AHeroWithoutAPartnerIsSkippedWithAWarning) {
    auto& bench = Show({{0, "footman", 1, 3}});
    Battle::Unit* first = PlaceHero("ember_knight", -6.0f);
    Battle::Unit* second = PlaceHero("ash_mage", 0.0f);
    // The limit of two heroes does not follow the number of enemies: with a single enemy both
    // heroes still stay on the bench.
    ASSERT_EQ(bench.PlayerUnits().size(), 2u);
    Press("Default Ability");
    EXPECT_EQ(first->DefaultAttackState->Target(), bench.EnemyUnits()[0]);
    // The second hero has index 1 and the enemy list has size 1, so there is no partner and its
    // target stays null. The hero before it is still served by the same press.
    EXPECT_EQ(second->DefaultAttackState->Target(), nullptr);
    bool warned = false;
    // Looks for the hero's key in any console line, so the wording of the warning can change
    // without breaking the test.
    for (const auto& line : Engine().ConsoleLines()) warned = warned || line.Text.find("ash_mage") != std::string::npos;
    EXPECT_TRUE(warned) << "the warning names the hero";
    // Hidden: both lists and the buttons go.
    Engine().SetActive(*node_, false);
    EXPECT_TRUE(bench.PlayerUnits().empty());
    EXPECT_TRUE(bench.EnemyUnits().empty());
    EXPECT_TRUE(Captions().empty());
}

TEST_F(TestBattleAbilityBenchTest, AHeroWithTwoSpecialAttacksGetsTheirButtonsInTheStatesOrder) {
    auto& bench = Show({{0, "footman", 1, 3}});
    Battle::Unit* toad = PlaceHero("marsh_toad", 0.0f);
    ASSERT_NE(toad, nullptr);
    // An assertion and not an expectation, because keys[1] is read further down and needs two
    // entries.
    ASSERT_EQ(toad->SpecialAttackStateMachines.Count(), 2) << "the toad's level-1 row holds two specials";
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Default Ability", "Special Ability 1", "Special Ability 2", "Death"}));
    EXPECT_FALSE(toad->DefaultAttackState->ShouldAttack) << "its default attack no longer fires on its own";

    // The keys are gathered in the container's own order, the one in which the buttons are
    // numbered. Button n belongs to keys[n - 1], so "Special Ability 2" must act on keys[1] and
    // leave keys[0] untouched.
    std::vector<std::string> keys;
    for (const auto& entry : toad->SpecialAttackStateMachines) keys.push_back(entry.first);
    Press("Special Ability 2");
    const auto& second = toad->SpecialAttackStateMachines.Item(keys[1]);
    EXPECT_TRUE(second->ShouldAttack);
    // The press does not fire the special at once. It raises the flag and leaves the state in
    // cool-down, from which the attack follows when the timer runs out.
    EXPECT_EQ(second->State(), Battle::AttackState::CoolDown) << "ready when the timer fires";
    EXPECT_EQ(second->Target(), bench.EnemyUnits()[0]);
    EXPECT_FALSE(toad->SpecialAttackStateMachines.Item(keys[0])->ShouldAttack) << "the first special is left alone";
    ASSERT_TRUE(toad->OverriddenMoveTarget().has_value());
    EXPECT_EQ(*toad->OverriddenMoveTarget(), bench.EnemyUnits()[0]->Position);
}

TEST_F(TestBattleAbilityBenchTest, OutsideATestBattleCreatedUnitsAreLeftAlone) {
    auto& bench = Show({});
    // The running context is copied so that the mode is the only thing that differs. It is
    // replaced after the bench is shown, so the bench has to go by the mode in force when a unit
    // is created, not the one at the time it was opened.
    auto context = std::make_shared<Battle::BattleContext>(*battle_->Context());
    context->Mode = Meta::Modes::BattleMode::Campaign;
    battle_->SetupContext(context);
    ASSERT_EQ(battle_->CurrentBattleMode(), Meta::Modes::BattleMode::Campaign);

    Battle::Unit* hero = PlaceHero("ember_knight", 0.0f);
    Select("footman");
    // A footman on the enemy side is the unit that a test battle would fix in place and keep from
    // attacking, so it shows most clearly that the bench did not touch it.
    Battle::Unit* enemy = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    for (Battle::Unit* unit : {hero, enemy}) {
        EXPECT_FALSE(GodMode(*unit)) << unit->Config->Key();
        EXPECT_TRUE(unit->CanMove()) << unit->Config->Key();
    }
    EXPECT_FALSE(enemy->CanNotAttack());
    EXPECT_TRUE(bench.PlayerUnits().empty());
    EXPECT_TRUE(bench.EnemyUnits().empty());
    EXPECT_TRUE(Captions().empty());
}

TEST_F(TestBattleAbilityBenchTest, TheDeveloperMenusBenchPlacesItsEnemiesAndTakesAPlacedHero) {
    auth_->SetFlags(8);
    auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
    // Here the panel comes from the real menu template instead of Show(), so the records and the
    // button parts under test are the template's own.
    node_ = &Engine().Instantiate(*layout);
    Platform::SceneNode* panel = nullptr;
    // Searches the whole tree depth first. It is a std::function because the lambda has to call
    // itself by name, and it captures by reference, so it is usable only within this test.
    std::function<void(Platform::SceneNode&)> find = [&](Platform::SceneNode& node) {
        if (node.Name() == "AbilitiesBattle") panel = &node;
        for (const auto& child : node.Children()) find(*child);
    };
    find(*node_);
    ASSERT_NE(panel, nullptr);
    Engine().SetActive(*panel, true);
    for (const auto& child : panel->Children()) {
        // The fixture's button parent is redirected to the menu's own node, so that Captions()
        // reads the buttons this panel makes. Only direct children of the panel are looked at.
        if (child->Name() == "Buttons") buttons_ = child.get();
    }
    ASSERT_NE(buttons_, nullptr);
    auto* bench = panel->GetComponent<UICheatsTestAbilitiesBattle>().get();
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(battle_->CurrentBattleMode(), Meta::Modes::BattleMode::TestBattle);

    // The template's two records, read as squad records.
    const auto& enemies = bench->EnemyUnits();
    ASSERT_EQ(enemies.size(), 2u);
    // The cells given in the template's records, in record order; they are not adjacent, so each
    // one is listed.
    const int32_t cells[] = {2, 4};
    for (size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_EQ(enemies[i]->Config->Key(), "footman");
        EXPECT_EQ(enemies[i]->Stats->Level(), 1);
        EXPECT_LT((Client::F64Convert::ToEngine(enemies[i]->Position) - Cell(CharacterGroup::Enemy, cells[i])).SqrMagnitude(),
                  1e-4f)
            << i;
        EXPECT_TRUE(GodMode(*enemies[i]));
    }
    Battle::Unit* hero = PlaceHero("ember_knight", 0.0f);
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(bench->PlayerUnits().empty());
    // Only the last entry is compared, which leaves room for heroes that were on the bench before
    // this one.
    EXPECT_EQ(bench->PlayerUnits().back(), hero);
    const auto captions = Captions();
    ASSERT_FALSE(captions.empty());
    // Just the two ends are checked, since the number of special buttons between them depends on
    // the hero.
    EXPECT_EQ(captions.front(), "Default Ability");
    EXPECT_EQ(captions.back(), "Death");
}

}  // namespace
}  // namespace DevTools::Tests
