/*
 * Checks the rules that decide whether a battle may start, when it ends and who wins. The plain
 * criteria are asked directly about a battlefield that has nothing set but its side counts. The
 * boss criteria is a shared service with state: it learns of its boss from EventUnitCreated, fixes
 * a damage ceiling at its first check and drops it on EventBattleFinished. A boss test therefore
 * sets up the battle and announces the boss before it checks. The winner is an output argument, so
 * tests preset it to see it being written.
 */
#include "battle/setup/BattleCriteria.h"

#include <gtest/gtest.h>

#include <memory>

#include "WarSetupKit.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using Meta::Modes::BattleMode;
using TestKit::WarSetupKit;

Battlefield& Counts(Battlefield& field, int32_t player, int32_t enemy) {
    field.ActivePlayerCount = player;
    field.ActiveEnemyCount = enemy;
    return field;
}

TEST(BattleCriteriaTest, NoUnitsEndlessAndTheStartRulesFollowTheSideCounts) {
    // At 0:0 the player wins, so an empty enemy side takes precedence over an empty player side.
    const struct {
        int32_t player;
        int32_t enemy;
        bool finished;
        CharacterGroup winner;
        bool playerHasUnits;
    } cases[]{{0, 0, true, CharacterGroup::Player, false},
              {3, 0, true, CharacterGroup::Player, true},
              {0, 2, true, CharacterGroup::Enemy, false},
              {1, 1, false, CharacterGroup::Player, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << ":" << c.enemy);
        Battlefield field;
        Counts(field, c.player, c.enemy);
        // Presetting Enemy shows that the winner is written even when the battle goes on: at 1:1
        // the result is false and the winner still becomes Player.
        CharacterGroup winner = CharacterGroup::Enemy;
        EXPECT_EQ(NoUnits::Instance()->IsFinished(field, winner), c.finished);
        EXPECT_EQ(winner, c.winner);
        winner = CharacterGroup::Enemy;
        EXPECT_FALSE(Endless::Instance()->IsFinished(field, winner));
        EXPECT_EQ(winner, CharacterGroup::Player);
        EXPECT_TRUE(NoneUnitsStartBattleCriteria::Instance()->IsCanStart(field));
        EXPECT_EQ(PlayerHaveUnitsStartBattleCriteria::Instance()->IsCanStart(field), c.playerHasUnits);
    }
    EXPECT_EQ(NoUnits::Instance()->CheckStrategy(), FinishBattleCheckStrategy::UnitKill);
    EXPECT_EQ(Endless::Instance()->CheckStrategy(), FinishBattleCheckStrategy::UnitKill);
    // Despite its name, Instance() makes a new object per call. Both objects are alive during the
    // comparison, so the addresses cannot match through reuse.
    EXPECT_NE(NoUnits::Instance(), NoUnits::Instance());
    EXPECT_NE(Endless::Instance(), Endless::Instance());
}

// The test framework builds a new fixture for each test, so no ceiling or damage carries over. The
// configuration texts are in place before Boss() runs the set-up. MaxPower works as a lower bound:
// the entry used is the highest one the army power reaches, so power 0 gives 500 and 1500 gives
// 2000. The bare boss names no thresholds.
struct BossCriteriaFixture : ::testing::Test {
    BossCriteriaFixture() {
        kit.Configs->Files["boss"] = R"({
            "golem": {"Key": "golem", "BattleTimer": 60, "PlayerAbilityId": "golem_minions",
                      "BossDamageThresholdId": "golem_caps"},
            "bare": {"Key": "bare", "BattleTimer": 60, "PlayerAbilityId": "golem_minions"}})";
        kit.Configs->Files["bossDamageThresholdNested"] = R"({
            "c1": {"Key": "c1", "BossDamageThresholdId": "golem_caps", "MaxPower": 0, "MaxDamage": 500},
            "c2": {"Key": "c2", "BossDamageThresholdId": "golem_caps", "MaxPower": 1000, "MaxDamage": 2000},
            "c3": {"Key": "c3", "BossDamageThresholdId": "golem_caps", "MaxPower": 3000, "MaxDamage": 9000}})";
        // With 5:1 both sides have units, so the counts do not end the battle and damage alone
        // decides.
        Counts(field, 5, 1);
    }

    // Sets up the boss battle and creates its boss unit.
    std::shared_ptr<Meta::Modes::BattleInfo> Boss(const std::string& id, int32_t power) {
        auto info = kit.Setup(BattleMode::HonorHunt, id, power);
        // The event carries a pointer to the fixture's own boss, so damage a test writes to it
        // later is seen at the next check without another event.
        kit.Bus->Publish(EventUnitCreated{&boss});
        return info;
    }

    bool Check(CharacterGroup& winner) { return kit.BossCriteria()->IsFinished(field, winner); }

    WarSetupKit kit;
    UnitBoss boss;
    Battlefield field;
};

TEST_F(BossCriteriaFixture, TheCeilingIsFixedAtTheFirstCheckAndOnlyDamageAboveItEndsTheBattle) {
    auto info = Boss("golem", 1500);
    auto criteria = kit.BossCriteria();
    EXPECT_EQ(criteria, kit.BossCriteria()) << "one shared service";
    EXPECT_EQ(criteria->CheckStrategy(), FinishBattleCheckStrategy::Tick);
    CharacterGroup winner = CharacterGroup::Enemy;
    EXPECT_FALSE(Check(winner));
    ASSERT_TRUE(criteria->CurrentState());
    EXPECT_EQ(criteria->CurrentState()->MaxDamage, 2000) << "the second cap: 1500 reaches 1000, not 3000";

    // The returned info is the record the battle was set up with. Changing its power now must not
    // move a ceiling that is already fixed, but it does count for the next battle.
    info->PlayerArmyPower = 0;
    boss.ReceivedDamage = FixMath::F64(2000) + FixMath::F64::Ratio100(99);
    EXPECT_FALSE(Check(winner)) << "2000.99 floors to the ceiling itself";
    EXPECT_EQ(criteria->CurrentState()->MaxDamage, 2000) << "later power changes nothing";
    EXPECT_EQ(kit.BossMaxDamage, 0);

    boss.ReceivedDamage = FixMath::F64(2001);
    winner = CharacterGroup::Enemy;
    EXPECT_TRUE(Check(winner));
    EXPECT_EQ(winner, CharacterGroup::Player);
    EXPECT_EQ(kit.BossMaxDamage, 1);

    kit.Bus->Publish(EventBattleFinished{&field, CharacterGroup::Player});
    EXPECT_FALSE(criteria->CurrentState()) << "the next battle computes its ceiling afresh";
    // The boss still has 2001 damage, and power 0 now gives a ceiling of 500, so the first check
    // of the new battle already ends it.
    EXPECT_TRUE(Check(winner));
    EXPECT_EQ(criteria->CurrentState()->MaxDamage, 500) << "power 0 now";
}

TEST_F(BossCriteriaFixture, BelowTheCeilingTheSideCountsDecide) {
    Boss("golem", 0);
    CharacterGroup winner = CharacterGroup::Player;
    // The boss has taken no damage, so the ceiling of 500 is not reached and the outcome follows
    // the counts as in NoUnits.
    Counts(field, 0, 3);
    EXPECT_TRUE(Check(winner));
    EXPECT_EQ(winner, CharacterGroup::Enemy);
    Counts(field, 0, 0);
    EXPECT_TRUE(Check(winner));
    EXPECT_EQ(winner, CharacterGroup::Player);
    EXPECT_EQ(kit.BossMaxDamage, 0);
}

TEST_F(BossCriteriaFixture, ABossWithoutThresholdsEndsAtItsFirstWholePointOfDamage) {
    Boss("bare", 5000);
    CharacterGroup winner = CharacterGroup::Enemy;
    // Without thresholds the ceiling is 0 whatever the power. Damage of 0.99 floors to 0, which is
    // not above 0, while exactly 1 is.
    boss.ReceivedDamage = FixMath::F64::Ratio100(99);
    EXPECT_FALSE(Check(winner));
    EXPECT_EQ(kit.BossCriteria()->CurrentState()->MaxDamage, 0);
    boss.ReceivedDamage = FixMath::F64::One;
    EXPECT_TRUE(Check(winner));
    EXPECT_EQ(winner, CharacterGroup::Player);
    EXPECT_EQ(kit.BossMaxDamage, 1);
}

}  // namespace
}  // namespace Battle
