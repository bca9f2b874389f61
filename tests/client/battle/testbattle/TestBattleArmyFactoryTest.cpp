// The player's own army in a test battle: the saved squads after the hand-placed units, the
// active hero on its point with its first unlocked talent, the battlefield size by level, and
// the errors of keys the tables lack.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestBattleFixture.h"
#include "base/Exceptions.h"
#include "battle/setup/Formation.h"
#include "battle/world/Unit.h"
#include "client/battle/testbattle/TestBattleArmyFactory.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceLocator.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "meta/army/PlayerManager.h"
#include "records/army/SquadData.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;

class TestBattleArmyFactoryTest : public TestBattleFixture {
protected:
    // Units are made in the test battle's location.
    void SetUp() override {
        // Comes first because it creates service_, which the next line uses.
        TestBattleFixture::SetUp();
        service_->SetupArmies(false);
    }
    TestBattleArmyFactory& Factory() { return *ServiceLocator::Instance().GetInstance<TestBattleArmyFactory>(); }
    // One level 1 raider and no heroes. Its squad data id is left at the default 0, which tells it
    // apart from units of saved squads.
    std::shared_ptr<Battle::Formation> HandPlaced() {
        Battle::FieldUnit unit("raider", FixMath::F64Vec3());
        unit.Stats = Battle::UnownedStats(UnitRow("raider").LevelStats().Item(1));
        return std::make_shared<Battle::Formation>(std::vector<Battle::FieldUnit>{unit}, std::vector<Battle::FieldUnit>(),
                                                   "PlayerFormation");
    }
    // Looks at the hero's first talent, the same one GivePlayerArmy sets a level on, and gives the
    // key of the row for that level.
    const std::string& TalentKey(const std::string& hero, int32_t level) {
        return config_.Manager()->HeroTable()->Item(hero)->Talents().front()->Levels().Item(level)->Key();
    }
};

TEST_F(TestBattleArmyFactoryTest, TheSavedSquadsFollowTheHandPlacedUnitsAndTheHeroStandsOnItsPoint) {
    GivePlayerArmy("ember_knight", 2);
    auto formation = HandPlaced();
    // Create adds the saved squads and the hero to the formation passed in and also returns the
    // army, so the test checks both objects.
    const auto army = Factory().Create(formation);
    // One raider plus at least one footman and one archer; the number of units a squad yields is
    // left open.
    ASSERT_GE(formation->Units.size(), 3u);
    EXPECT_EQ(formation->Units[0].Key, "raider") << "hand-placed units come first";
    EXPECT_EQ(formation->Units[0].PlayerSquadDataId, 0);
    EXPECT_EQ(formation->Units[1].Key, "footman");
    EXPECT_EQ(formation->Units[1].PlayerSquadDataId, 21);
    // The archers' record names their squad-info name: found through it.
    EXPECT_EQ(formation->Units.back().Key, "archer");
    EXPECT_EQ(formation->Units.back().PlayerSquadDataId, 22);
    // The level saved with the squad picks the stats row: squad 22 is saved at level 2. The
    // comparison is by address, so it must be the table's own row.
    EXPECT_EQ(formation->Units.back().Stats.get(), UnitRow("archer").LevelStats().Item(2));
    ASSERT_EQ(formation->Heroes.size(), 1u);
    EXPECT_EQ(formation->Heroes[0].Key, "ember_knight");
    // This 2 is the hero's own level from the save, not the talent level passed to GivePlayerArmy.
    EXPECT_EQ(formation->Heroes[0].Stats.get(), UnitRow("ember_knight").LevelStats().Item(2));
    EXPECT_FALSE(formation->Heroes[0].SquadGuid.empty());
    EXPECT_GT(formation->TotalPowerHeroes, 0);
    EXPECT_GT(formation->TotalPowerTroops, 0);
    EXPECT_EQ(formation->UnitStatsMode, Battle::UnitStatsMode::Levels);
    ASSERT_FALSE(army->Units.empty());
    // The formation keeps heroes in a list of their own, but in the army the hero comes before the
    // troops.
    EXPECT_EQ(army->Units.front()->Config->Key(), "ember_knight");
    ASSERT_NE(army->Talents, nullptr);
    ASSERT_TRUE(army->Talents->ContainsKey("ember_knight"));
    // The map leads from the hero's key to the key of the talent's level row, not to the key of
    // the talent.
    EXPECT_EQ(army->Talents->Item("ember_knight"), TalentKey("ember_knight", 2));
}

TEST_F(TestBattleArmyFactoryTest, WithoutAnUnlockedTalentOrAHeroNoTalentIsSet) {
    struct Case {
        std::string hero;
        int32_t talentLevel;
        size_t heroes;
    };
    // No hero; a hero whose talents are locked; a saved level beyond the talent's levels.
    for (const Case& c : {Case{"", 0, 0}, Case{"ember_knight", 0, 1}, Case{"ember_knight", 99, 1}}) {
        // The locked case has to run before the one with 99: GivePlayerArmy writes a talent level
        // only when it is above zero, so an earlier 99 would stay in the save and the locked state
        // would go untested.
        GivePlayerArmy(c.hero, c.talentLevel);
        auto formation = HandPlaced();
        const auto army = Factory().Create(formation);
        EXPECT_EQ(formation->Heroes.size(), c.heroes) << c.hero << c.talentLevel;
        if (c.heroes == 0) {
            EXPECT_EQ(formation->TotalPowerHeroes, 0);
        }
        // Both a missing map and an empty one count as no talent.
        EXPECT_TRUE(army->Talents == nullptr || army->Talents->Count() == 0) << c.hero << c.talentLevel;
        EXPECT_EQ(Factory().GetTalent("ember_knight"), nullptr);
    }
}

TEST_F(TestBattleArmyFactoryTest, KeysTheTablesLackRaiseTheirErrors) {
    std::vector<Battle::FieldUnit> units;
    try {
        // "nobody" is neither a unit key nor a squad-info name, so both ways of finding a troop
        // fail.
        Factory().AddTroops(units, {Meta::Army::SquadData(5, "nobody", 1, 8)}, false, CharacterGroup::Player);
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Unable to add troop with id nobody. Default troops is invalid.");
    }
    const Meta::Army::SquadData hero(-1, "nohero", 1, 0);
    try {
        Factory().AddHero(units, &hero, false, CharacterGroup::Player);
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(e.Message(), "Unable to add hero with id nohero. Default hero is invalid.");
    }
    // Both errors are raised before anything is appended, so the caller's list is unchanged.
    EXPECT_TRUE(units.empty());
    // An empty key and a null record both mean that there is no hero: they add nothing and raise
    // no error, unlike the unknown key above.
    const Meta::Army::SquadData nameless(-1, "", 1, 0);
    Factory().AddHero(units, &nameless, false, CharacterGroup::Player);
    Factory().AddHero(units, nullptr, false, CharacterGroup::Player);
    EXPECT_TRUE(units.empty());
}

class TestBattleFieldSizeTest : public TestBattleFixture {
protected:
    // Runs at the very start of the fixture's SetUp, so these two rows are in place before the
    // services that read them are built.
    void PrepareTables() override {
        config_.SetTable("armyFieldConfig",
                         R"({"wide": {"Key": "wide", "FromLvl": 20, "Width": 7, "Height": 4},
                             "narrow": {"Key": "narrow", "FromLvl": 1, "Width": 3, "Height": 2}})");
    }
};

TEST_F(TestBattleFieldSizeTest, TheHighestRowThePlayersLevelReachesIsCentredInTheGrid) {
    struct Case {
        int32_t level;
        int32_t firstX;
        int32_t lastX;
    };
    auto& factory = *ServiceLocator::Instance().GetInstance<TestBattleArmyFactory>();
    // Both rows are centred on column 3: width 3 covers columns 2 to 4, width 7 covers 0 to 6.
    // Levels 19 and 20 lie on either side of the wide row's FromLvl, and 40 shows that the highest
    // row has no upper limit.
    for (const Case& c : {Case{1, 2, 4}, Case{19, 2, 4}, Case{20, 0, 6}, Case{40, 0, 6}}) {
        Get<Meta::Managers::PlayerManager>().SetCurrentLevel(c.level);
        const auto size = factory.GetCurrentBattlefieldSize();
        EXPECT_EQ(size.Position().x, c.firstX) << c.level;
        EXPECT_EQ(size.Position().x + size.Size().x - 1, c.lastX) << c.level;
        // The heights differ, 2 and 4, yet both areas start at row 0: centring applies to the
        // width alone.
        EXPECT_EQ(size.Position().y, 0) << c.level;
    }
}

}  // namespace
}  // namespace Client::Tests
