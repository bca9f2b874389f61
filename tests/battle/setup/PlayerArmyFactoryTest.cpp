// The player's side of a battle: squads laid out by their cell patterns with their pets, loose
// squads and heroes, and the army of a PvP formation squad (fallbacks, clamped levels, hero
// point, power, talents, battlefield size), for the player and for the arena opponent.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ArmyKit.h"
#include "base/Exceptions.h"
#include "battle/setup/Formation.h"
#include "battle/world/Unit.h"
#include "config/battle/ArmyFieldConfigConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "records/modes/PvpFormationSquad.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Meta::Army::SquadData;
using ::Meta::Modes::PvpFormationSquad;
using Talents = Utils::OrderedCollections::OrderedDictionary<std::string, std::vector<std::string>>;

F64Vec3 Vec(F64 x, F64 y, F64 z) { return F64Vec3(x, y, z); }

// A record may hold a hero and an empty troop list, which lets the hero's rules be tested alone.
// The two arguments given as nullopt here play no part in these tests.
PvpFormationSquad Squad(std::vector<SquadData> squads, std::optional<SquadData> hero = std::nullopt,
                        std::optional<Talents> talents = std::nullopt) {
    return PvpFormationSquad(std::move(squads), std::move(hero), std::nullopt, std::move(talents), std::nullopt);
}

std::vector<std::string> Keys(const std::vector<FieldUnit>& units) {
    std::vector<std::string> keys;
    for (const FieldUnit& unit : units) {
        keys.push_back(unit.Key);
    }
    return keys;
}

// The squad id tells apart squads of one troop: a spear of squad 11 reads "spear/11", and a hero,
// whose squad id is -1, reads "sage/-1".
std::vector<std::string> Keys(const std::vector<Unit*>& units) {
    std::vector<std::string> keys;
    for (const Unit* unit : units) {
        keys.push_back(unit->Config->Key() + "/" + std::to_string(unit->SquadId));
    }
    return keys;
}

struct UnitSquadFactoryTest : ::testing::Test, TestKit::ArmyKit {
    UnitSquadFactory& Squads = Service<UnitSquadFactory>();
};

TEST_F(UnitSquadFactoryTest, ASquadIsItsPatternAroundTheCentreThenItsPetUnderOneGuid) {
    const F64 half = F64::Half;
    // The enemy's frame is turned half round: the pattern is added on the battlefield, unturned,
    // so in the enemy's own frame it comes out mirrored.
    const F64Vec3 centre = Location->GetWorldPosition(CharacterGroup::Enemy, F64Vec3::Zero());
    // The result carries offsets in the group's own frame, not battlefield positions. A half turn
    // swaps the signs of x and z, so a pattern step of (-0.5, 0, 1) on the battlefield is read
    // back as (0.5, 0, -1) for the enemy.
    const std::vector<FieldUnit> units = Squads.CreateFieldUnitSquad(centre, TroopLevel("hound_2"), CharacterGroup::Enemy);
    EXPECT_EQ(Keys(units), (std::vector<std::string>{"hound", "hound", "wolf"}));
    EXPECT_EQ(units[0].Offset, Vec(half, F64::Zero, F64(-1)));
    EXPECT_EQ(units[1].Offset, Vec(-half, F64::Zero, F64::Zero));
    EXPECT_EQ(units[2].Offset, F64Vec3::Zero());
    // Addresses are compared: the unit has to point at the table's own level row, so an equal copy
    // would fail.
    EXPECT_EQ(units[0].Stats.get(), &TroopLevel("hound_2"));
    EXPECT_EQ(units[2].Stats.get(), &TroopLevel("wolf_2"));  // the pet at the same level number
    // Without this check a squad whose units had no GUID would still pass the comparison in the
    // loop, since empty strings are equal.
    EXPECT_FALSE(units[0].SquadGuid.empty());
    for (const FieldUnit& unit : units) {
        EXPECT_EQ(unit.SquadGuid, units[0].SquadGuid);
        EXPECT_EQ(unit.PlayerSquadDataId, 0);
    }

    const std::vector<FieldUnit> player =
        Squads.CreateFieldUnitSquad(Location->GetWorldPosition(CharacterGroup::Player, F64Vec3::Zero()),
                                    TroopLevel("spear_1"), CharacterGroup::Player);
    ASSERT_EQ(player.size(), 2u);
    EXPECT_EQ(player[0].Offset, Vec(-half, F64::Zero, F64(1)));
    EXPECT_NE(player[0].SquadGuid, units[0].SquadGuid);
}

TEST_F(UnitSquadFactoryTest, ALooseSquadIsMadeOffTheBattlefieldAndJoinsItsParentsSquad) {
    const F64Vec3 centre(F64(3), F64::Zero, F64(2));
    const std::vector<Unit*> loose = Squads.CreateUnitSquad(centre, TroopLevel("spear_1"), CharacterGroup::Player);
    ASSERT_EQ(loose.size(), 2u);
    // For a loose squad the pattern is added straight to the given centre: 3 + 0.5 on x and 2 + 0
    // on z for the second spear.
    EXPECT_EQ(loose[1]->Position, Vec(F64(3) + F64::Half, F64::Zero, F64(2)));
    EXPECT_EQ(loose[0]->SquadId, 0);
    EXPECT_FALSE(loose[0]->IsActive());

    loose[0]->SquadGuid = "parent_guid";
    loose[0]->SquadId = 7;
    const std::vector<Unit*> summoned =
        Squads.CreateUnitSquad(centre, TroopLevel("hound_2"), CharacterGroup::Enemy, loose[0]);
    EXPECT_EQ(Keys(summoned), (std::vector<std::string>{"hound/7", "hound/7", "wolf/7"}));
    for (const Unit* unit : summoned) {
        EXPECT_EQ(unit->SquadGuid, "parent_guid");
        // The side comes from the argument: the parent is a player unit, yet the units made from
        // it belong to the enemy.
        EXPECT_EQ(unit->Group, CharacterGroup::Enemy);
    }
}

TEST_F(UnitSquadFactoryTest, AHeroStandsWhereItIsPutWithSquadIdMinusOne) {
    const auto& level = *Rows->HeroLevelTable()->Item("sage_2");
    const F64Vec3 at(F64(-4), F64::Zero, F64(7));
    Unit& hero = Squads.CreateHero(at, level, CharacterGroup::Player, "hero_guid");
    EXPECT_EQ(hero.Config->Key(), "sage");
    EXPECT_TRUE(hero.IsHero());
    EXPECT_EQ(hero.SquadId, -1);
    EXPECT_EQ(hero.SquadGuid, "hero_guid");
    EXPECT_EQ(hero.Position, at);
    EXPECT_EQ(hero.Stats.get(), &level);
}

struct PlayerArmyFactoryTest : ::testing::Test, TestKit::ArmyKit {
    PlayerArmyFactory& Armies() { return Service<PlayerArmyFactory>(); }
};

TEST_F(PlayerArmyFactoryTest, SquadsInListOrderOnTheirCellsAtClampedLevelsAndTheHeroOnItsPoint) {
    // A level above the maximum is clamped; the hero is named by its squad-info name.
    const auto army =
        Armies().Create(Squad({SquadData(11, "spear", 5, 24), SquadData(12, "hound_squad", 2, 0)},
                              SquadData(-1, "Sage", 120, 1)),
                        CharacterGroup::Player, 10);
    // SquadData takes the squad id, the unit's key or squad-info name, its level, and its cell or
    // hero point. The hero leads the list although the record holds it apart from the troops, and
    // a pet follows the units of its own squad.
    EXPECT_EQ(Keys(army->Units),
              (std::vector<std::string>{"sage/-1", "spear/11", "spear/11", "hound/12", "hound/12", "wolf/12"}));
    EXPECT_EQ(army->Units[0]->Stats.get(), Rows->HeroLevelTable()->Item("sage_3"));
    EXPECT_EQ(army->Units[1]->Stats.get(), &TroopLevel("spear_2"));
    // Cell 24 is the frame's origin, cell 0 its far left corner.
    EXPECT_EQ(army->Units[1]->Position, Location->GetWorldPosition(CharacterGroup::Player,
                                                                   Vec(-F64::Half, F64::Zero, F64(1))));
    // The wolf stands on its squad's centre, so its position is that of cell 0 itself. With cell
    // 24 in the middle of a seven by seven grid, cell 0 lies three columns and three rows away,
    // and 9 / 3 gives cells 3 units wide.
    EXPECT_EQ(army->Units[5]->Position, Location->GetWorldPosition(CharacterGroup::Player,
                                                                   Vec(F64(-9), F64::Zero, F64(9))));
    // Point 1 is behind the open area (7 by 4 at level 10: rows 0 to 3).
    const auto& heroes = Service<Model::LocationManager::HeroPointsManager>();
    // The area is written out instead of asked from the factory, so the comparison also checks
    // that Create used level 10 to find it.
    const ::Meta::Managers::BattlefieldSize size(::Meta::Utils::Point(0, 0), ::Meta::Utils::Point(7, 4));
    EXPECT_EQ(army->Units[0]->Position,
              Location->GetWorldPosition(CharacterGroup::Player,
                                         heroes.GetHeroPointBattlefieldOffset(1, CharacterGroup::Player, size)));
    // The troop squads and the hero each have their own GUID.
    std::set<std::string> guids;
    for (const Unit* unit : army->Units) {
        guids.insert(unit->SquadGuid);
    }
    EXPECT_EQ(guids.size(), 3u);

    ASSERT_NE(army->Formation, nullptr);
    EXPECT_EQ(army->FormationKey, "PlayerFormation");
    // Units are counted one by one, the pet too: 300 + 160 + 20 = 480 for the troops, and the
    // hero's 500 brings the army to 980.
    EXPECT_EQ(army->Formation->TotalPowerTroops, 2 * 150 + 2 * 80 + 20);
    EXPECT_EQ(army->Formation->TotalPowerHeroes, 500);
    EXPECT_EQ(army->TotalPower, 980);
    EXPECT_EQ(army->Formation->HeroLevel, 0);
    EXPECT_EQ(army->Formation->UnitStatsMode, UnitStatsMode::Levels);
    // A record without talents still gives the army a dictionary, so readers find an empty one
    // instead of null.
    ASSERT_NE(army->Talents, nullptr);
    EXPECT_EQ(army->Talents->Count(), 0);
}

TEST_F(PlayerArmyFactoryTest, ConfigsAreFoundByKeyThenByTheFirstSquadInfoName) {
    EXPECT_EQ(Armies().GetTroopConfig("spear"), Rows->TroopsTable()->Item("spear"));
    EXPECT_EQ(Armies().GetTroopConfig("spear_squad"), Rows->TroopsTable()->Item("spear"));
    // When a name is shared, table order decides, here in favour of twin_a.
    EXPECT_EQ(Armies().GetTroopConfig("twins"), Rows->TroopsTable()->Item("twin_a"));
    EXPECT_EQ(Armies().GetTroopConfig("ghost"), nullptr);
    EXPECT_EQ(Armies().GetHeroConfig("Seer"), Rows->HeroTable()->Item("seer"));
    EXPECT_EQ(Armies().GetHeroConfig("spear"), nullptr);
}

TEST_F(PlayerArmyFactoryTest, UnknownKeysFallBackToThePvpStandInsAndFailWithoutThem) {
    const PvpFormationSquad troop = Squad({SquadData(1, "ghost", 1, 24)});
    const PvpFormationSquad hero = Squad({}, SquadData(-1, "phantom", 1, 0));
    // The message is checked as well as the type, so the exception is caught by hand. ADD_FAILURE
    // is needed because a call that throws nothing would otherwise pass.
    try {
        Armies().Create(troop, CharacterGroup::Player, 1);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Unable to add troop with id ghost. Default troops is invalid.");
    }
    try {
        Armies().Create(hero, CharacterGroup::Player, 1);
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Unable to add hero with id phantom. Default hero is invalid.");
    }

    TestKit::ArmyKit withStandIns;
    withStandIns.Rows->Files["pvpConstants"] = R"({"MissingTroopId": "spear", "MissingHeroId": "seer"})";
    auto& armies = withStandIns.Service<PlayerArmyFactory>();
    EXPECT_EQ(Keys(armies.Create(troop, CharacterGroup::Player, 1)->Units),
              (std::vector<std::string>{"spear/1", "spear/1"}));
    EXPECT_EQ(Keys(armies.Create(hero, CharacterGroup::Player, 1)->Units),
              (std::vector<std::string>{"seer/-1"}));
}

TEST_F(PlayerArmyFactoryTest, AHeroWithoutANameIsLeftOutAndALevelTheTableLacksFails) {
    EXPECT_EQ(Keys(Armies()
                       .Create(Squad({SquadData(3, "spear", 1, 10)}, SquadData(-1, "", 1, 0)),
                               CharacterGroup::Player, 1)
                       ->Units),
              (std::vector<std::string>{"spear/3", "spear/3"}));
    // The hound has level 2 only.
    EXPECT_THROW(Armies().Create(Squad({SquadData(3, "hound", 1, 10)}), CharacterGroup::Player, 1),
                 Ember::KeyNotFoundException);
}

TEST_F(PlayerArmyFactoryTest, EachHeroKeepsTheLastTalentOfItsList) {
    Talents talents;
    talents.Add("sage", {"sage_focus_1", "sage_focus_2"});
    talents.Add("seer", {"sage_focus_1"});  // no such hero in the army
    const auto army =
        Armies().Create(Squad({}, SquadData(-1, "sage", 1, 0), talents), CharacterGroup::Player, 1);
    ASSERT_NE(army->Talents, nullptr);
    // The seer's entry is dropped because the army has no such hero, and of the sage's two talents
    // the last in the list is kept.
    EXPECT_EQ(army->Talents->Count(), 1);
    EXPECT_EQ(army->Talents->Item("sage"), "sage_focus_2");

    Talents unknown;
    // For a hero who is in the army, a talent missing from the table stops Create; it is not
    // skipped as the seer's entry was.
    unknown.Add("sage", {"sage_focus_9"});
    EXPECT_THROW(Armies().Create(Squad({}, SquadData(-1, "sage", 1, 0), unknown), CharacterGroup::Player, 1),
                 Ember::KeyNotFoundException);
}

TEST_F(PlayerArmyFactoryTest, TheFieldSizeIsTheHighestRowTheRecordsLevelReaches) {
    // x is the first open column. Levels 1 to 4 open columns 1 to 5, levels 5 to 9 open columns 0
    // to 5, and from level 10 on columns 0 to 6 are open.
    struct Case {
        int32_t level;
        int32_t x;
        int32_t width;
        int32_t height;
    };
    // Rows by FromLvl from high to low, equal ones in table order.
    for (const Case& c : {Case{1, 1, 5, 3}, Case{4, 1, 5, 3}, Case{5, 0, 6, 4}, Case{9, 0, 6, 4}, Case{10, 0, 7, 4},
                          Case{99, 0, 7, 4}}) {
        // The levels sit on both sides of the thresholds, 4 and 5, then 9 and 10, and 99 shows
        // that the top row has no upper end.
        const auto size = Armies().GetCurrentBattlefieldSize(c.level);
        EXPECT_EQ(size.Position().x, c.x) << c.level;
        EXPECT_EQ(size.Position().y, 0) << c.level;
        EXPECT_EQ(size.Size().x, c.width) << c.level;
        EXPECT_EQ(size.Size().y, c.height) << c.level;
    }
    // Level 0 is under the lowest FromLvl, so no row matches, and there is no default size to fall
    // back on.
    EXPECT_THROW(Armies().GetCurrentBattlefieldSize(0), Ember::InvalidOperationException);
    // Troops need no field size; a hero does.
    EXPECT_NO_THROW(Armies().Create(Squad({SquadData(3, "spear", 1, 10)}), CharacterGroup::Player, 0));
    // The hero's position is worked out from the open area, which is why this call fails where the
    // one with troops alone passes.
    EXPECT_THROW(Armies().Create(Squad({}, SquadData(-1, "sage", 1, 0)), CharacterGroup::Player, 0),
                 Ember::InvalidOperationException);
}

TEST_F(PlayerArmyFactoryTest, TheRecordsSquadsMakeThePlayersAndTheArenaOpponentsArmies) {
    EXPECT_THROW(Armies().Create(Info), Ember::ArgumentNullException);
    EXPECT_THROW(Service<ArenaArmyFactory>().Create(Info), Ember::ArgumentNullException);

    // The two squads share no key and no id, so a factory that read the wrong one would show it in
    // the keys.
    Info.PlayerSquad = Squad({SquadData(4, "spear", 1, 24)});
    Info.ArenaEnemySquad = Squad({SquadData(8, "hound", 2, 24)}, SquadData(-1, "seer", 1, 2));
    const auto player = Armies().Create(Info);
    EXPECT_EQ(Keys(player->Units), (std::vector<std::string>{"spear/4", "spear/4"}));
    EXPECT_EQ(player->Units[0]->Group, CharacterGroup::Player);

    const auto enemy = Service<ArenaArmyFactory>().Create(Info);
    EXPECT_EQ(Keys(enemy->Units), (std::vector<std::string>{"seer/-1", "hound/8", "hound/8", "wolf/8"}));
    for (const Unit* unit : enemy->Units) {
        EXPECT_EQ(unit->Group, CharacterGroup::Enemy);
    }
    EXPECT_EQ(enemy->Units[3]->Position, Location->GetWorldPosition(CharacterGroup::Enemy, F64Vec3::Zero()));
    // The enemy's hero points lie around its whole grid, whatever the player's level.
    const auto& heroes = Service<Model::LocationManager::HeroPointsManager>();
    EXPECT_EQ(enemy->Units[0]->Position,
              Location->GetWorldPosition(CharacterGroup::Enemy, heroes.GetHeroPointBattlefieldOffset(
                                                                    2, CharacterGroup::Enemy,
                                                                    Armies().GetCurrentBattlefieldSize(1))));
    EXPECT_EQ(enemy->FormationKey, "PlayerFormation");

    // The opponent's hero points need the record's player level too.
    Info.PlayerLevel = 0;
    // Level 0 reaches no field row, so the size lookup throws here just as it does for the
    // player's own hero.
    EXPECT_THROW(Service<ArenaArmyFactory>().Create(Info), Ember::InvalidOperationException);
}

TEST(BundledArmyDataTest, ThePvpStandInsAreSampleUnitsAndTheFieldGrowsWithTheLevel) {
    const auto configs = TestKit::DataConfigManager();
    const auto* pvp = configs->PvpConstants();
    ASSERT_NE(pvp, nullptr);
    ASSERT_NE(pvp->MissingTroopIdRef(), nullptr);
    ASSERT_NE(pvp->MissingHeroIdRef(), nullptr);
    EXPECT_EQ(pvp->MissingTroopIdRef()->Key(), "footman");
    EXPECT_EQ(pvp->MissingHeroIdRef()->Key(), "ember_knight");
    // A set drops repeated levels and sorts the rest, so its size counts the distinct steps and
    // its first element is the lowest.
    std::set<int32_t> fromLevels;
    for (auto&& entry : *configs->ArmyFieldConfigTable()) {
        EXPECT_GE(entry.second->Width(), 1);
        EXPECT_LE(entry.second->Width(), 7);
        fromLevels.insert(entry.second->FromLvl());
    }
    EXPECT_GE(fromLevels.size(), 3u);
    // A first step above 1 would leave level 1 players without a field, as the size lookup throws
    // when no row is reached.
    EXPECT_EQ(*fromLevels.begin(), 1);
}

}  // namespace
}  // namespace Battle
