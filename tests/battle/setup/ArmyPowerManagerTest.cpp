// Army power scaling: the row search, the coefficient, both balances, heroes and errors.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "../kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/setup/ArmyPowerManager.h"
#include "config/JsonFixtureRegistry.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/InterpolatedAbilities.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using Model::Configs::ForcedStatValues;

// "spear" has three levels (listed out of order) on a two-cell pattern; "ogre" has one level
// whose Count (2) differs from its one-cell pattern; "sage" is a hero with levels 1 and 3.
std::shared_ptr<Model::Configs::Testing::JsonFixtureRegistry> PowerRows(bool newBalance) {
    // The flag changes only the constants table, so both balances are tested on identical rows.
    auto rows = std::make_shared<Model::Configs::Testing::JsonFixtureRegistry>();
    rows->Files["constants"] = newBalance ? R"({"IsNewCampaignBalance": true})" : "{}";
    rows->Files["troopsSquadCellPattern"] = R"({"pair": {"Key": "pair", "Count": 2, "PatternId": "pair"},
        "single": {"Key": "single", "Count": 1, "PatternId": "single"}})";
    // Power per cell is 100, 150 and 200 for spear levels 1 to 3. The even steps make the
    // coefficients in the tests below come out as round numbers such as 0.5 and 2.
    rows->Files["troopsLevel"] = R"({
        "spear_2": {"Key": "spear_2", "TroopId": "spear", "Level": 2, "Power": 300, "Count": 2, "Health": 300,
                    "Attack": 30, "AttackRange": 1.5, "MoveSpeed": 3, "Defense": 4, "AoeRadius": 2,
                    "CellPatternId": "pair"},
        "spear_1": {"Key": "spear_1", "TroopId": "spear", "Level": 1, "Power": 200, "Count": 2, "Health": 200,
                    "Attack": 20, "AttackRange": 1.25, "MoveSpeed": 2.5, "Defense": 3, "AoeRadius": 1,
                    "CellPatternId": "pair"},
        "spear_3": {"Key": "spear_3", "TroopId": "spear", "Level": 3, "Power": 400, "Count": 2, "Health": 400,
                    "Attack": 40, "AttackRange": 1.75, "MoveSpeed": 3.5, "Defense": 5, "AoeRadius": 3,
                    "CellPatternId": "pair"},
        "ogre_1": {"Key": "ogre_1", "TroopId": "ogre", "Level": 1, "Power": 100, "Count": 2, "Health": 90,
                   "Attack": 10, "MoveSpeed": 2, "CellPatternId": "single"}})";
    // Level 2 is left out so that asking for it can fail while its neighbours exist.
    rows->Files["heroLevel"] = R"({
        "sage_3": {"Key": "sage_3", "HeroId": "sage", "Level": 3, "Power": 700, "Count": 1, "Health": 900},
        "sage_1": {"Key": "sage_1", "HeroId": "sage", "Level": 1, "Power": 500, "Count": 1, "Health": 600}})";
    // Attack rises by 10 a level, in step with the troop rows, and "kick" is the one ability that
    // is not a default attack.
    rows->Files["abilityMelee"] = R"({"stab_1": {"Key": "stab_1", "Attack": 20, "AoeRadius": 1},
        "stab_2": {"Key": "stab_2", "Attack": 30, "AoeRadius": 2}, "stab_3": {"Key": "stab_3", "Attack": 40},
        "kick": {"Key": "kick", "Attack": 5}})";
    // Only spear_1 has an AbilityId row; levels 2 and 3 have just a default attack. This shows
    // from which row a result took its abilities.
    rows->Files["troopsAbility"] = R"({
        "spear_1_default": {"Key": "spear_1_default", "TroopLevelId": "spear_1", "DefaultAbilityId": "stab_1"},
        "spear_1_kick": {"Key": "spear_1_kick", "TroopLevelId": "spear_1", "AbilityId": "kick"},
        "spear_2_default": {"Key": "spear_2_default", "TroopLevelId": "spear_2", "DefaultAbilityId": "stab_2"},
        "spear_3_default": {"Key": "spear_3_default", "TroopLevelId": "spear_3", "DefaultAbilityId": "stab_3"}})";
    return rows;
}

struct ArmyPowerManagerTest : ::testing::Test {
    // Each call replaces Rows, so a test that compares stats with table rows must use the manager
    // made last.
    ArmyPowerManager Make(bool newBalance) {
        Rows = PowerRows(newBalance);
        ArmyPowerManager manager;
        manager.Initialize(Rows);
        return manager;
    }
    std::shared_ptr<Model::Configs::Testing::JsonFixtureRegistry> Rows;
};

// The power asked for is per unit. The search takes the first level whose power per cell reaches
// it, and the stats are then scaled between that row and the one before it, or a base level when
// there is none.
TEST_F(ArmyPowerManagerTest, TroopStatsFollowTheRowSearchAndBothBalances) {
    struct Case {
        const char* name;
        int32_t powerNeed;
        bool newBalance;
        int32_t level, count, health, attack, power;
        // The range is not blended but taken from the upper row: 1.5 between levels 1 and 2, where
        // halfway would be 1.375. The values used are exact in binary, so they can be compared for
        // equality.
        F64 attackRange;
    };
    // Traced: need 50 gives attack 20 × 0.25 = 5 and health 1 + 199 × 0.25 = 50.75, cut to 50.
    // Need 125 gives (125 - 100) / (150 - 100) = 0.5 and health 200 + 100 × 0.5 = 250. Need 250
    // gives (250 - 150) / (200 - 150) = 2 and health 300 + 100 × 2 = 500. Power is the need
    // itself. The old balance reports the lower row's level and count, where the base counts as
    // level 0 with one unit.
    const Case cases[] = {
        // Exactly the first row's power per cell: coef 1 (squared 1) against the base level.
        {"first row, old", 100, false, 0, 1, 200, 20, 100, F64::FromFloat(1.25f)},
        {"first row, new", 100, true, 1, 2, 200, 20, 100, F64::FromFloat(1.25f)},
        // Half the first row's power: coef 0.5 squared; attack from 0, health from 1.
        {"below, old", 50, false, 0, 1, 50, 5, 50, F64::FromFloat(1.25f)},
        {"below, new", 50, true, 1, 1, 50, 5, 50, F64::FromFloat(1.25f)},
        // Between levels 1 and 2, coef 0.5.
        {"between, old", 125, false, 1, 2, 250, 25, 125, F64::FromFloat(1.5f)},
        {"between, new", 125, true, 1, 2, 250, 25, 125, F64::FromFloat(1.5f)},
        // Past the top: extrapolated from levels 2 and 3 with coef 2.
        {"above, old", 250, false, 2, 2, 500, 50, 250, F64::FromFloat(1.75f)},
        {"above, new", 250, true, 3, 2, 500, 50, 250, F64::FromFloat(1.75f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is read from the constants given to Initialize, so each case gets a manager
        // of its own.
        ArmyPowerManager manager = Make(c.newBalance);
        auto stats = manager.GetStatsForTroops(FieldUnit("spear", {}), F64(c.powerNeed));
        EXPECT_EQ(stats->Level(), c.level);
        EXPECT_EQ(stats->Count(), c.count);
        EXPECT_EQ(stats->Health(), c.health);
        EXPECT_EQ(stats->Attack(), c.attack);
        EXPECT_EQ(stats->Power(), c.power);
        EXPECT_EQ(stats->AttackRangeF64(), c.attackRange);
    }
}

TEST_F(ArmyPowerManagerTest, TheSearchDividesByThePatternCountAndTheCoefficientByTheRowCount) {
    ArmyPowerManager manager = Make(false);
    // Search: 100 / 1 cell reaches 100. Coefficient: 100 / (100 / 2) = 2, squared 4.
    auto ogre = manager.GetStatsForTroops(FieldUnit("ogre", {}), F64(100));
    // The base attack is 0, so 10 × 4 = 40.
    EXPECT_EQ(ogre->Attack(), 40);
    // The base health is 1 and the row's is 90, so the difference of 89 is what gets scaled,
    // giving 357.
    EXPECT_EQ(ogre->Health(), 1 + 89 * 4);
    // A single row above its power comes back unchanged.
    auto strong = manager.GetStatsForTroops(FieldUnit("ogre", {}), F64(1000));
    EXPECT_EQ(strong->Attack(), 10);
    EXPECT_EQ(strong->Health(), 90);
    // The power is the row's own 100, not the 1000 asked for: with no second level there is
    // nothing to extrapolate from.
    EXPECT_EQ(strong->Power(), 100);

    // Raw division by the integer count truncates.
    ForcedStatValues third(1, 3, 1, 0, F64::Zero, F64::Zero, 0, F64::Zero, 0, F64::Zero, F64::Zero, 100, {}, nullptr,
                           nullptr, 0, 0);
    ForcedStatValues sixth(2, 3, 1, 0, F64::Zero, F64::Zero, 0, F64::Zero, 0, F64::Zero, F64::Zero, 200, {}, nullptr,
                           nullptr, 0, 0);
    // The expected value repeats the division on raw numbers, so the comparison is exact to the
    // last bit. 100 / 3 and 200 / 3 both lose a fraction here; the coefficient is about (40 -
    // 33.3) / 33.3 = 0.2 and is not squared between two real rows.
    const F64 p1 = F64::FromRaw((int64_t{100} << 32) / 3);
    const F64 p2 = F64::FromRaw((int64_t{200} << 32) / 3);
    EXPECT_EQ(ArmyPowerManager::GetPowerCoef(third, sixth, F64(40)), (F64(40) - p1) / (p2 - p1));
}

// Need 125 lies between levels 1 and 2, 250 past the top and 50 below the first row, which covers
// each way of choosing whose abilities are used.
TEST_F(ArmyPowerManagerTest, AbilitiesComeFromTheLowerRowAndTheNewBalanceBlendsTheDefaultAttack) {
    using Model::Configs::InterpolatedAbilityMeleeConfig;
    {
        ArmyPowerManager manager = Make(true);
        auto between = manager.GetStatsForTroops(FieldUnit("spear", {}), F64(125));
        ASSERT_EQ(between->Abilities().size(), 1u);
        EXPECT_EQ(between->Abilities()[0]->Key(), "kick");
        // The cast proves that a blended object was made and not the table row handed out; it
        // still carries the lower row's key.
        const auto* blended = dynamic_cast<const InterpolatedAbilityMeleeConfig*>(between->DefaultAbility());
        ASSERT_NE(blended, nullptr);
        EXPECT_EQ(blended->Key(), "stab_1");
        // Attack is 20 + (30 - 20) × 0.5 = 25, while the radius is expected as stab_1's 1 and not
        // the 1.5 halfway to stab_2.
        EXPECT_EQ(blended->Attack(), 25);
        EXPECT_EQ(blended->AoeRadius(), 1);
        // A copy keeps the blended ability alive.
        ForcedStatValues copy(static_cast<const Model::Configs::IUnitStats&>(*between));
        // The original is let go before the copy is read, so the copy must hold its own share of
        // the blended ability; a bare pointer could dangle here.
        between.reset();
        EXPECT_EQ(copy.DefaultAbility()->Key(), "stab_1");

        // At the top the upper row's abilities win.
        auto above = manager.GetStatsForTroops(FieldUnit("spear", {}), F64(250));
        // Empty because spear_3 has no AbilityId row; taking the lower row's abilities would look
        // the same here, so the key stab_3 below is what tells the rows apart.
        EXPECT_TRUE(above->Abilities().empty());
        const auto* top = dynamic_cast<const InterpolatedAbilityMeleeConfig*>(above->DefaultAbility());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Key(), "stab_3");
        // Extrapolated with coefficient 2 from stab_2 and stab_3: 30 + 10 × 2 = 50.
        EXPECT_EQ(top->Attack(), 50);
        // Below the first row the base has no abilities, so the row's are taken.
        auto below = manager.GetStatsForTroops(FieldUnit("spear", {}), F64(50));
        ASSERT_EQ(below->Abilities().size(), 1u);
        EXPECT_EQ(below->DefaultAbility()->Key(), "stab_1");
    }
    // This call replaces Rows, and the pointer comparison below needs the rows this manager was
    // given.
    ArmyPowerManager manager = Make(false);
    auto between = manager.GetStatsForTroops(FieldUnit("spear", {}), F64(125));
    // The old balance keeps the lower row itself.
    EXPECT_EQ(between->DefaultAbility(), Rows->AbilityMeleeTable()->Item("stab_1"));
    ASSERT_EQ(between->Abilities().size(), 1u);
}

TEST_F(ArmyPowerManagerTest, ModifyStatsScalesTroopsAndSetsHeroesToOneLevel) {
    ArmyPowerManager manager = Make(false);
    // The wrapper does not own the row, so Rows must stay alive as long as these stats are used.
    auto sage1 = UnownedStats(Rows->HeroLevelTable()->Item("sage_1"));
    Formation formation({FieldUnit("spear", {}), FieldUnit("spear", {})}, std::vector<FieldUnit>{FieldUnit("sage", {})},
                        "scaled");
    // Needed because HeroLevel is 0 in the first call, which works from the stats the hero already
    // has.
    formation.Heroes[0].Stats = sage1;
    // The total is shared between two units, so the need is 125.5 and the coefficient (125.5 -
    // 100) / 50 = 0.51.
    formation.TotalPowerTroops = 251;  // 125.5 each
    manager.ModifyStats(formation);
    EXPECT_EQ(formation.Units[0].Stats->Power(), 125);
    EXPECT_EQ(formation.Units[1].Stats->Attack(), 25);  // 20 + 10 × 0.51
    EXPECT_EQ(formation.Heroes[0].Stats->Health(), 600);  // HeroLevel 0 keeps level 1
    EXPECT_EQ(formation.TotalPowerHeroes, 500);
    EXPECT_EQ(formation.UnitStatsMode, UnitStatsMode::TotalPower);
    // The sum of the units' whole powers, 125 + 125: the halves were cut off before adding, so it
    // falls short of the 251 asked for.
    EXPECT_EQ(manager.CalculatePower(formation.Units), 250);

    // A level above 0 makes the second call look up the hero row again, replacing the level 1
    // stats.
    formation.HeroLevel = 3;
    manager.ModifyStats(formation);
    EXPECT_EQ(formation.Heroes[0].Stats->Health(), 900);
    EXPECT_EQ(formation.TotalPowerHeroes, 700);
    // The total counts the troop power that was asked for, 251, and not the 250 the units add up
    // to.
    EXPECT_EQ(formation.TotalPower(), 251 + 700);
}

TEST_F(ArmyPowerManagerTest, MissingRowsFailWithTheirMessagesAndChangeNothing) {
    ArmyPowerManager manager = Make(false);
    // Fails when nothing is thrown and compares the whole message. An exception of another type is
    // not caught here and fails the test by itself.
    auto expectMessage = [](const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    };
    expectMessage([&] { manager.GetStatsForTroops(FieldUnit("ghost", {}), F64(1)); },
                  "Can't find configs for SquadInfoName = ghost in the TroopsLevel table");
    expectMessage([&] { manager.GetStatsForHero(FieldUnit("ghost", {}), 1); },
                  "Can't find configs for SquadInfoName = ghost in the HeroLevel table");
    // The hero is known but has only levels 1 and 3; the level must match exactly, with no fall
    // back to a neighbour.
    expectMessage([&] { manager.GetStatsForHero(FieldUnit("sage", {}), 2); },
                  "sage don't have level 2 in the HeroLevel table.");

    // The spear could be scaled, but the sage has no level 2. The troop's stats must stay null and
    // the mode unchanged, so a failed call leaves no half-modified formation.
    Formation formation({FieldUnit("spear", {})}, std::vector<FieldUnit>{FieldUnit("sage", {})}, "broken");
    formation.HeroLevel = 2;
    formation.TotalPowerTroops = 100;
    EXPECT_THROW(manager.ModifyStats(formation), Ember::ArgumentException);
    EXPECT_EQ(formation.Units[0].Stats, nullptr);
    EXPECT_EQ(formation.UnitStatsMode, UnitStatsMode::Levels);
}

// The raw is 2^54 + 2^30 + 1, a value of 2^22 + 0.25 and a little more. Floats at this size are
// 0.5 apart, so it lies just above the midpoint and rounds up. A double cannot hold the final 1
// and would leave an exact tie, which rounds down to the even 2^22.
TEST(ForcedStatValuesTest, FixedPointArgumentsBecomeTheNearestFloatOfTheRaw) {
    // Through a double this raw would round twice, to 2^22 instead of 2^22 + 0.5.
    const F64 value = F64::FromRaw((int64_t{1} << 54) + (int64_t{1} << 30) + 1);
    // The fifth argument is the attack range, the one read back below.
    ForcedStatValues stats(0, 0, 0, 0, value, F64::Zero, 0, F64::Zero, 0, F64::Zero, F64::Zero, 0, {}, nullptr,
                           nullptr, 0, 0);
    EXPECT_EQ(stats.AttackRange(), 4194304.5f);
}

// Two levels of one troop with equal power per unit would make the coefficient a division
// by zero.
TEST(ArmyPowerSampleDataTest, NoTroopHasTwoLevelsWithEqualPowerPerUnit) {
    // Reads the project's own config data, not the fixture rows above, so it guards the tables
    // when levels are edited.
    auto configs = TestKit::DataConfigManager();
    std::map<std::string, std::set<int64_t>> seen;
    int rows = 0;
    for (const auto& [key, row] : *configs->TroopsLevelTable()) {
        ++rows;
        const F64 perUnit = F64::FromInt(row->Power()) / row->Count();
        // Raw values are compared, so only exact equality counts. Insert reports false for a value
        // already seen for the troop, and the message names the second row; 200 for 2 units and
        // 300 for 3 would clash at 100.
        EXPECT_TRUE(seen[row->TroopId().value_or("")].insert(perUnit.Raw).second) << key;
    }
    // An empty table would pass the loop without checking anything.
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace Battle
