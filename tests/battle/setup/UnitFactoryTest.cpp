// The unit and army factories: table order of the key lookup, squad ids, rotations, born
// stats, creation order and power.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "../kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/navigation/ILocation.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/UnitFactory.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"
#include "config/JsonFixtureRegistry.h"
#include "config/battle/BossConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

// Every side's frame is shifted by its own origin; the calls are counted.
class ShiftedLocation final : public ILocation {
public:
    // Counts its calls so that a test can tell whether army creation got as far as placing a unit.
    // The offset is moved along z alone: offset (1, 0, 0) becomes (1, 0, 10) for the enemy and (1,
    // 0, -10) for the player.
    F64Vec3 GetWorldPosition(CharacterGroup group, F64Vec3 offset) const override {
        ++Calls;
        return offset + Origin(group);
    }
    // The exact inverse of GetWorldPosition for the same group; it leaves the counter alone.
    F64Vec3 GetOffset(CharacterGroup group, F64Vec3 worldPosition) const override {
        return worldPosition - Origin(group);
    }
    // This and the next four overrides give fixed answers to complete the interface: no area
    // contains a point, every point is within bounds, and the closest point is the point itself.
    F64Vec3 GetRandomPositionMoveTo(const std::string&, F64) override { return {}; }
    bool IsPointInSomeArea(F64Vec3, const std::string&) const override { return false; }
    F64Vec3 GetRandomPositionAwayMoveTo() override { return {}; }
    bool IsPointWithinBounds(F64Vec3) const override { return true; }
    F64Vec3 GetClosestPointToFlagBounds(F64Vec3 point) const override { return point; }

    static F64Vec3 Origin(CharacterGroup group) {
        return group == CharacterGroup::Player ? F64Vec3(F64::Zero, F64::Zero, F64(-10))
                                               : F64Vec3(F64::Zero, F64::Zero, F64(10));
    }
    // Mutable because GetWorldPosition is const in the interface but has to count.
    mutable int Calls = 0;
};

// Builds a fresh registry for each fixture, so a test may change rows without touching the others.
// The keys overlap just once, at "twin", which is what makes the lookup order visible.
std::shared_ptr<::Model::Configs::Testing::JsonFixtureRegistry> UnitRows() {
    auto rows = std::make_shared<::Model::Configs::Testing::JsonFixtureRegistry>();
    // "twin" is both a troop and a hero.
    rows->Files["troops"] = R"({"spear": {"Key": "spear", "KillReward": 3}, "twin": {"Key": "twin"}})";
    rows->Files["hero"] = R"({"twin": {"Key": "twin"}, "sage": {"Key": "sage"}, "mage": {"Key": "mage"}})";
    rows->Files["boss"] = R"({"golem": {"Key": "golem"}})";
    // Maps the alias names to the stat keys "hero" and "boss"; the born stats of heroes and bosses
    // are read back under those keys.
    rows->Files["statAlias"] = R"({"IsHero": "hero", "IsBoss": "boss"})";
    rows->Files["troopsSquadCellPattern"] = R"({"one": {"Key": "one", "Count": 1, "PatternId": "one"}})";
    // The single level rows give exact targets for power scaling: spear_1 has power 100 and sage_1
    // has power 40, each with a count of 1.
    rows->Files["troopsLevel"] = R"({"spear_1": {"Key": "spear_1", "TroopId": "spear", "Level": 1, "Power": 100,
        "Count": 1, "Health": 100, "Attack": 10, "CellPatternId": "one"}})";
    rows->Files["heroLevel"] = R"({"sage_1": {"Key": "sage_1", "HeroId": "sage", "Level": 1, "Power": 40,
        "Count": 1, "Health": 500}, "mage_1": {"Key": "mage_1", "HeroId": "mage", "Level": 1, "Power": 60,
        "Count": 1, "Health": 400}})";
    return rows;
}

// Everything but the power is fixed and the ability list is empty, so units built from these stats
// differ in nothing but their power.
std::shared_ptr<const ::Model::Configs::IUnitStats> Stats(int32_t power) {
    return std::make_shared<::Model::Configs::ForcedStatValues>(1, 1, 50, 5, F64::Zero, F64::Zero, 0, F64::Zero, 0,
                                                                F64::Zero, F64::Zero, power,
                                                                std::vector<::Model::Configs::IAbility*>{}, nullptr,
                                                                nullptr, 0, 0);
}

// Rows and Location have default initializers, which run before the constructor body, so they can
// be registered there. Units and Armies are resolved last, once all the services they may ask for
// are registered.
struct UnitFactoryTest : ::testing::Test, TestKit::BattleKit {
    UnitFactoryTest() {
        Locator.Register<::Model::Configs::IConfigManager>(Rows);
        Locator.Register<IParallelJob::ParallelJobFactory>(TestKit::ManualJobs());
        Locator.Register<NavigationSystem>();
        Locator.Register<BattlefieldOwner>();
        Locator.Register<ILocation>(Location);
        // The provider hands out an empty table, so no attack states are on offer to the units
        // made in these tests.
        Locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>(
            [] { return AttackMachineStateFactory::Table(); }));
        Locator.Register<AttackMachineStateFactory>();
        Locator.Register<ArmyPowerManager>();
        Locator.Register<UnitFactory>();
        Locator.Register<Setup::ArmyFactory>();
        Units = Locator.GetInstance<UnitFactory>();
        Armies = Locator.GetInstance<Setup::ArmyFactory>();
    }

    std::shared_ptr<::Model::Configs::Testing::JsonFixtureRegistry> Rows = UnitRows();
    std::shared_ptr<ShiftedLocation> Location = std::make_shared<ShiftedLocation>();
    std::shared_ptr<UnitFactory> Units;
    std::shared_ptr<Setup::ArmyFactory> Armies;
};

TEST_F(UnitFactoryTest, KeysAreLookedUpInTroopsThenHeroesThenBosses) {
    const F64Vec3 at(F64(1), F64::Zero, F64(2));
    Unit& troop = Units->CreateAtPosition("spear", "g1", 5, at, Stats(1), CharacterGroup::Player);
    // Passes the same squad id 5 as the others, so the ids checked below show what the factory
    // does with it for each kind of unit.
    Unit& twin = Units->CreateAtPosition("twin", "g2", 5, at, Stats(1), CharacterGroup::Player);
    Unit& hero = Units->CreateAtPosition("sage", "g3", 5, at, Stats(1), CharacterGroup::Player);
    Unit& boss = Units->CreateAtPosition("golem", "g4", 5, at, Stats(1), CharacterGroup::Enemy);

    EXPECT_EQ(troop.SquadId, 5);
    EXPECT_EQ(troop.SquadGuid, "g1");
    // CreateAtPosition takes a world position and uses it as it is. Had the player's shift been
    // applied, (1, 0, 2) would have become (1, 0, -8).
    EXPECT_EQ(troop.Position, at);
    EXPECT_EQ(troop.KillReward, 3);
    // The key cannot tell which table was used, since both rows are named "twin", so the type of
    // the config is checked. The troop row wins and the unit is treated as a troop throughout: it
    // keeps squad id 5 and gets no hero stat.
    EXPECT_NE(dynamic_cast<const ::Model::Configs::TroopsConfig*>(twin.Config.get()), nullptr);
    EXPECT_EQ(twin.SquadId, 5);
    EXPECT_TRUE(hero.IsHero());
    // The id 5 that was passed in is dropped for heroes and bosses; -1 means that the unit belongs
    // to no squad.
    EXPECT_EQ(hero.SquadId, -1);
    // A boss is a class of its own, so the cast gives null if the factory made a plain unit for
    // the boss key.
    EXPECT_NE(dynamic_cast<UnitBoss*>(&boss), nullptr);
    EXPECT_EQ(boss.SquadId, -1);

    // Born stats: the hero and boss stats of the alias row, nothing for troops.
    EXPECT_EQ(hero.StatContainer.GetStatValue("hero"), 1);
    EXPECT_EQ(boss.StatContainer.GetStatValue("boss"), 1);
    EXPECT_EQ(troop.StatContainer.Stats().Count(), 0);
    EXPECT_EQ(twin.StatContainer.Stats().Count(), 0);
    // The factory never activates what it makes; that is left to the caller.
    for (Unit* unit : {&troop, &twin, &hero, &boss}) {
        EXPECT_FALSE(unit->IsActive());
    }
}

TEST_F(UnitFactoryTest, PlayerUnitsFaceForwardAndOthersBack) {
    EXPECT_EQ(UnitFactory::PlayerUnitRotation(), F64Quat::LookRotation(F64Vec3::forward));
    EXPECT_EQ(UnitFactory::EnemyUnitRotation(), F64Quat::LookRotation(F64Vec3::back));
    EXPECT_NE(UnitFactory::PlayerUnitRotation(), UnitFactory::EnemyUnitRotation());
    // The same troop key is made for both groups, which shows that the rotation follows the group
    // and not the config.
    EXPECT_EQ(Units->CreateAtPosition("spear", "g", 0, {}, Stats(1), CharacterGroup::Player).Rotation,
              UnitFactory::PlayerUnitRotation());
    EXPECT_EQ(Units->CreateAtPosition("spear", "g", 0, {}, Stats(1), CharacterGroup::Enemy).Rotation,
              UnitFactory::EnemyUnitRotation());
    EXPECT_EQ(Units->CreateAtPosition("golem", "g", 0, {}, Stats(1), CharacterGroup::Enemy).Rotation,
              UnitFactory::EnemyUnitRotation());
}

TEST_F(UnitFactoryTest, AnUnknownKeyFailsWithTheOutOfRangeMessage) {
    // A plain EXPECT_THROW would not check the text. An exception of another type is not caught
    // here and fails the test by escaping.
    try {
        Units->CreateAtPosition("ghost", "g", 0, {}, Stats(1), CharacterGroup::Player);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()), "Could not find troop or hero config with key 'ghost'");
    }
}

TEST_F(UnitFactoryTest, AnArmyIsItsHeroesThenItsTroopsAtTheirOffsets) {
    // The first list holds the troops and the second the heroes, the reverse of the order in which
    // the army is created. "spear" appears twice to show that equal keys stay separate units in
    // their own places.
    auto formation = std::make_shared<Formation>(
        std::vector<FieldUnit>{FieldUnit("spear", F64Vec3(F64(1), F64::Zero, F64::Zero)),
                               FieldUnit("twin", F64Vec3(F64(2), F64::Zero, F64::Zero)),
                               FieldUnit("spear", F64Vec3(F64(3), F64::Zero, F64::Zero))},
        std::vector<FieldUnit>{FieldUnit("sage", F64Vec3(F64(-1), F64::Zero, F64::Zero)),
                               FieldUnit("mage", F64Vec3(F64(-2), F64::Zero, F64::Zero))},
        "five");
    for (auto* list : {&formation->Units, &formation->Heroes}) {
        for (FieldUnit& unit : *list) {
            // All five units get power 10, so a total summed from them would be 50 and cannot be
            // mistaken for the totals set below.
            unit.Stats = Stats(10);
            unit.PlayerSquadDataId = 9;
        }
    }
    formation->TotalPowerTroops = 300;
    formation->TotalPowerHeroes = 100;
    auto army = Armies->Create(formation, CharacterGroup::Enemy);
    std::vector<std::string> keys;
    for (const Unit* unit : army->Units) {
        // Writes each unit as key and x, for example "sage@-1". The enemy origin shifts z alone,
        // so x still identifies the field unit it came from.
        keys.push_back(unit->Config->Key() + "@" + std::to_string(F64::FloorToInt(unit->Position.X())));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"sage@-1", "mage@-2", "spear@1", "twin@2", "spear@3"}));
    // The squad data id 9 was set on heroes as well, but a hero ends up with -1 while the troop at
    // index 2 keeps 9.
    EXPECT_EQ(army->Units[0]->SquadId, -1);
    EXPECT_EQ(army->Units[2]->SquadId, 9);
    // The offset has z 0 and the enemy origin adds 10.
    EXPECT_EQ(army->Units[2]->Position.Z(), F64(10));
    // 300 + 100 from the formation's own totals, not the 50 that the unit stats add up to.
    EXPECT_EQ(army->TotalPower, 400);
    EXPECT_EQ(army->FormationKey, "five");
    // Compares the pointers: the army holds the very formation it was given, so later changes to
    // that object show through the army.
    EXPECT_EQ(army->Formation, formation);
    // Without talents the army still carries an empty set instead of null, so readers need no null
    // check.
    ASSERT_NE(army->Talents, nullptr);
    EXPECT_EQ(army->Talents->Count(), 0);
    // Sums the stats of the list it is given: three troops of power 10, with the heroes left out.
    EXPECT_EQ(Armies->CalculatePower(formation->Units), 30);

    // A bad field unit fails before any unit is made.
    const int calls = Location->Calls;
    // The bad unit goes last, behind two heroes and three good troops. If units were checked one
    // at a time while being made, those five would already have raised the call counter.
    formation->Units.emplace_back("ghost", F64Vec3::Zero());
    formation->Units.back().Stats = Stats(1);
    EXPECT_THROW(Armies->Create(formation, CharacterGroup::Enemy), Ember::ArgumentOutOfRangeException);
    // A valid key again, so that the missing stats are the one thing left to fail.
    formation->Units.back().Key = "spear";
    formation->Units.back().Stats = nullptr;
    EXPECT_THROW(Armies->Create(formation, CharacterGroup::Enemy), Ember::ArgumentNullException);
    // Neither failure asked for a single position, so a rejected formation leaves no half-made
    // army behind.
    EXPECT_EQ(Location->Calls, calls);
}

TEST_F(UnitFactoryTest, CreateAndModifyPowerScalesTheFormationFirst) {
    auto formation = std::make_shared<Formation>(std::vector<FieldUnit>{FieldUnit("spear", F64Vec3::Zero())},
                                                 std::vector<FieldUnit>{FieldUnit("sage", F64Vec3::Zero())}, "scaled");
    formation->Units[0].Stats = Stats(1);
    formation->Heroes[0].Stats = Stats(1);
    // Equal to the power of spear_1 at a count of 1, so scaling lands exactly on that row with
    // nothing to interpolate.
    formation->TotalPowerTroops = 100;
    auto army = Armies->CreateAndModifyPower(formation, CharacterGroup::Player);
    // Index 1 is the troop, because heroes come first. The stats put in above have been replaced
    // by those of the level rows.
    EXPECT_EQ(army->Units[1]->Stats->Attack(), 10);  // spear_1 exactly
    EXPECT_EQ(army->Units[0]->Stats->Health(), 500);  // sage_1
    // 100 from spear_1 plus 40 from sage_1.
    EXPECT_EQ(army->TotalPower, 140);
    // The mode is written to the caller's formation, so the object passed in is changed and does
    // not merely serve as input.
    EXPECT_EQ(formation->UnitStatsMode, UnitStatsMode::TotalPower);
}

}  // namespace
}  // namespace Battle
