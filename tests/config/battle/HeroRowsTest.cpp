// Hero rows: a hero's levels, talents and unit answers; a level's abilities, active and
// default ability and upgrade price; talent levels and hero sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/ConfigRows.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

constexpr const char* kHeroes = EMBER_SOURCE_DIR "/tests/config/battle/data/heroes";

class HeroRowsTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kHeroes};

    HeroConfig& Hero(const std::string& key) { return *manager->HeroTable()->Item(key); }
    HeroLevelConfig& Level(const std::string& key) { return *manager->HeroLevelTable()->Item(key); }
    IAbility* Ability(const std::string& key) { return manager->AbilityTable()->Item(key); }

    template <typename Map>
    static std::vector<std::string> KeysOf(const Map& map) {
        std::vector<std::string> keys;
        for (auto&& entry : map) keys.push_back(std::to_string(entry.first) + "=" + entry.second->Key());
        return keys;
    }
};

TEST_F(HeroRowsTest, AHeroReadsItsMembersAndAnswersAsAHeroUnit) {
    const IUnit& unit = Hero("bare");
    EXPECT_EQ(unit.Key(), "bare");
    EXPECT_EQ(unit.SquadInfoName(), "Bare");
    EXPECT_EQ(unit.RarityId(), "rare");
    ASSERT_NE(unit.RarityIdRef(), nullptr);
    EXPECT_EQ(unit.RarityIdRef()->Order(), 1);
    EXPECT_EQ(unit.NameRef(), nullptr);  // no localisation row
    EXPECT_EQ(unit.Order(), -1);
    EXPECT_EQ(unit.AttackType(), "Range");
    EXPECT_EQ(unit.KillReward(), 15);
    EXPECT_EQ(unit.StoppingDistance(), 2);
    EXPECT_EQ(unit.NavigationPriority(), 30);
    EXPECT_EQ(unit.NavigationMask(), 5);
    EXPECT_TRUE(unit.IsEngagementMovement());
    EXPECT_EQ(unit.FactionId(), "human");
    EXPECT_TRUE(Hero("bare").IsDisplayed());  // "isDisplayed"
    // Read from the key spelled with a Cyrillic first letter.
    EXPECT_EQ(unit.CollisionRadius(), 0.75f);
    EXPECT_EQ(unit.CollisionRadiusF64().Raw, 3221225472);
    // The data's "SquadType", "IsNavigationStatic" and "MaxLevel" are no members.
    EXPECT_EQ(unit.SquadType(), Meta::Army::SquadType::HERO);
    EXPECT_EQ(static_cast<int32_t>(unit.SquadType()), 0);
    EXPECT_FALSE(unit.IsNavigationStatic());
    EXPECT_EQ(unit.MaxLevel(), 0);
}

TEST_F(HeroRowsTest, TheIconIsThePrimarySkinsIcon) {
    HeroSkinConfig* skin = Hero("bare").PrimarySkinIdRef();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->IconRef(), nullptr);
    EXPECT_EQ(Hero("bare").IconRef(), skin->IconRef());
    EXPECT_EQ(skin->IconRef()->Key(), "icon_bare");
    EXPECT_EQ(skin->LobbyBackgroundIdRef()->LobbyTemplateRef()->Key(), "lobby_hall");
    EXPECT_EQ(Hero("tri").IconRef(), nullptr);  // its primary skin names no skin row
}

TEST_F(HeroRowsTest, LevelsAndTalentsAreTheRowsThatNameTheHero) {
    // No level rows: empty maps, MaxLevel 0, no talents.
    HeroConfig& bare = Hero("bare");
    EXPECT_TRUE(bare.LevelStats().Count() == 0);
    EXPECT_TRUE(bare.Levels().Count() == 0);
    EXPECT_EQ(bare.MaxLevel(), 0);
    EXPECT_TRUE(bare.Talents().empty());

    // Levels 3, 1, 2 in file order; the orphan row names no hero.
    HeroConfig& tri = Hero("tri");
    EXPECT_EQ(tri.MaxLevel(), 3);
    EXPECT_EQ(KeysOf(tri.Levels()), (std::vector<std::string>{"3=tri_3", "1=tri_1", "2=tri_2"}));
    ASSERT_EQ(tri.LevelStats().Count(), 3);
    for (int32_t level = 1; level <= 3; ++level) {
        EXPECT_EQ(tri.LevelStats()[level], static_cast<IUnitStats*>(tri.Levels()[level]));
        EXPECT_EQ(tri.LevelStats()[level]->Level(), level);
    }
    ASSERT_EQ(tri.Talents().size(), 2u);
    EXPECT_EQ(tri.Talents()[0]->Key(), "tri_guard");
    EXPECT_EQ(tri.Talents()[1]->Key(), "tri_rage");
    EXPECT_EQ(&tri.Levels(), &tri.Levels());
}

TEST_F(HeroRowsTest, TwoLevelRowsOfOneLevelFailEveryDerivedGetterOnEveryCall) {
    HeroConfig& dup = Hero("dup");
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW(dup.LevelStats(), Ember::ArgumentException);
        EXPECT_THROW(dup.Levels(), Ember::ArgumentException);
        EXPECT_THROW(dup.MaxLevel(), Ember::ArgumentException);
        EXPECT_THROW(dup.Talents(), Ember::ArgumentException);
    }
}

TEST_F(HeroRowsTest, ALevelTakesItsAbilitiesAndTheLastRowsDefault) {
    struct Case {
        const char* level;
        std::vector<const char*> abilities;  // null: a row naming no ability
        const char* defaultAbility;
        const char* activeAbility;
    };
    const Case cases[] = {
        // x names d1, then y names no default: the last row decides.
        {"tri_1", {"x", "y"}, nullptr, nullptr},
        // An entry for a row naming no ability, then passive, then active.
        {"tri_2", {nullptr, "passive", "active"}, "d1", "active"},
        {"tri_3", {"passive"}, "d1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        HeroLevelConfig& level = Level(c.level);
        std::vector<IAbility*> expected;
        for (const char* key : c.abilities) expected.push_back(key == nullptr ? nullptr : Ability(key));
        EXPECT_EQ(level.Abilities(), expected);
        EXPECT_EQ(level.DefaultAbility(), c.defaultAbility == nullptr ? nullptr : Ability(c.defaultAbility));
        IAbility* active = c.activeAbility == nullptr ? nullptr : Ability(c.activeAbility);
        EXPECT_EQ(level.ActiveAbility(), active);
        EXPECT_EQ(level.ActiveAbility(), active);  // a null answer is searched again, alike
        EXPECT_EQ(&level.Abilities(), &level.Abilities());
    }
}

TEST_F(HeroRowsTest, ALevelsStatsPriceAndText) {
    HeroLevelConfig& first = Level("tri_1");
    EXPECT_EQ(first.Health(), 500);
    EXPECT_EQ(first.AttackRangeF64().Raw, 6442450944);
    EXPECT_EQ(static_cast<const IUnitStats&>(first).MoveSpeedF64().Raw, 13958643712);
    EXPECT_EQ(first.MaxAttackers(), 0);  // the data's "MaxAttackers" is no member
    ASSERT_NE(first.HeroUpgradePrice().Currency, nullptr);
    EXPECT_EQ(first.HeroUpgradePrice().Currency->Key(), "gold");
    EXPECT_EQ(first.HeroUpgradePrice().Amount, 100);
    // A currency that names no row gives a null currency and the amount.
    EXPECT_EQ(Level("tri_3").HeroUpgradePrice(), (CurrencyPrice{nullptr, 900}));

    EXPECT_EQ(first.ToString(), "Key: tri_1");
    EXPECT_EQ(HeroLevelConfig().ToString(), "Key: ");
}

TEST_F(HeroRowsTest, TalentLevelsKeepTheLaterRowOfALevel) {
    const auto& levels = manager->HeroTalentTable()->Item("tri_guard")->Levels();
    EXPECT_EQ(KeysOf(levels), (std::vector<std::string>{"1=tri_guard_1_again", "2=tri_guard_2"}));
    EXPECT_EQ(levels[1]->AbilityIdRef(), Ability("active"));
    EXPECT_TRUE(manager->HeroTalentTable()->Item("tri_rage")->Levels().Count() == 0);
}

TEST_F(HeroRowsTest, ASetHoldsTheMembersWhoseSetIdIsItsKeyInLetterCase) {
    HeroSetConfig& set = *manager->HeroSetTable()->Item("set_a");
    // "SET_A" differs only in case and is left out; a member naming no hero is null.
    EXPECT_EQ(set.Heroes(), (std::vector<HeroConfig*>{&Hero("tri"), nullptr, &Hero("bare")}));
    HeroSetConfig& empty = *manager->HeroSetTable()->Item("empty");
    EXPECT_TRUE(empty.Heroes().empty());
    const int reads = manager.Reads("heroSetNested");
    EXPECT_EQ(&empty.Heroes(), &empty.Heroes());
    EXPECT_EQ(manager.Reads("heroSetNested"), reads);
}

}  // namespace
}  // namespace Model::Configs
