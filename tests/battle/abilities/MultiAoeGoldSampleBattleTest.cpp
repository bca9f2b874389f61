// The repeated area damage and extra-gold sample battle: the enemy blade strikes in its three
// hits (two growing melee areas, one shot between them), and the player's sage marks the
// enemy troops, each once, which makes their deaths pay more.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/kit/SampleReplay.h"
#include "battle/setup/BattleService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot;
using ::BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldApplyEffect;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        if (dynamic_cast<MultiAoeDamageMachineState*>(damage.State) == nullptr) {
            return;
        }
        ++StrikeHits;
        FirstStrike = FirstStrike < 0 ? Step : FirstStrike;
        EXPECT_FALSE(damage.IsDefaultAttack);
        EXPECT_EQ(damage.Target->Group, CharacterGroup::Player);
        ++HitsByAmount[FixMath::F64::FloorToInt(damage.UnmodifiedDamage)];
    }
    void OnShoot(EventRangeAttackServiceShoot& e) {
        if (e.ParametersKey == "riftBlade_flurry1") {
            ++Shots;
        }
    }
    void OnMarked(EventExtraGoldApplyEffect& e) {
        FirstMark = FirstMark < 0 ? Step : FirstMark;
        EXPECT_EQ(e.Unit->Group, CharacterGroup::Enemy);
        EXPECT_FALSE(e.Unit->IsHero());
        // Once per unit id, the reward multiplied once: 6 x 1.5 for a raider, 4 x 1.5 for a footman.
        EXPECT_TRUE(Marked.insert(e.Unit->Id()).second) << e.Unit->Id();
        EXPECT_EQ(e.Unit->KillReward, e.Unit->Config->Key() == "raider" ? 9 : 6) << e.Unit->Config->Key();
    }
    void OnKilled(EventUnitKilled& e) {
        if (e.Unit->Group == CharacterGroup::Enemy) {
            KilledRewards.push_back(e.Unit->KillReward);
            KilledMarked += Marked.count(e.Unit->Id()) > 0 ? 1 : 0;
        }
    }
    int Step = 0;
    std::vector<int32_t> KilledRewards;
    int KilledMarked = 0;
    int StrikeHits = 0;
    int FirstStrike = -1;
    int Shots = 0;
    int FirstMark = -1;
    std::map<int32_t, int> HitsByAmount;
    std::set<int32_t> Marked;
};

TEST(MultiAoeGoldSampleBattleTest, TheBladeStrikesInItsThreeHitsAndTheSageMarksEachEnemyTroopOnce) {
    TestKit::SampleReplay replay("autotest_multi_aoe_gold");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventRangeAttackServiceShoot>(&tally, &Tally::OnShoot);
    replay.Listen<EventExtraGoldApplyEffect>(&tally, &Tally::OnMarked);
    replay.Listen<EventUnitKilled>(&tally, &Tally::OnKilled);
    replay.StartWar();
    for (; tally.Step < 2000 && replay.Step(); ++tally.Step) {
    }
    const int32_t money = replay.Kit.Locator.GetInstance<BattleService>()->MoneyRewardFromBattle();
    replay.Finish();

    EXPECT_GE(tally.FirstStrike, 0);
    EXPECT_LT(tally.FirstStrike, 1000);
    EXPECT_GT(tally.Shots, 0);
    // Both melee hits and the shot's blast land.
    EXPECT_GT(tally.HitsByAmount[25], 0);
    EXPECT_GT(tally.HitsByAmount[30], 0);
    EXPECT_GT(tally.HitsByAmount[40], 0);
    EXPECT_GE(tally.FirstMark, 0);
    EXPECT_LT(tally.FirstMark, 1000);
    EXPECT_GE(tally.Marked.size(), 2u);
    // Each enemy death pays its reward, the marked ones multiplied.
    ASSERT_GT(tally.KilledMarked, 0);
    int32_t paid = 0;
    for (int32_t reward : tally.KilledRewards) {
        paid += reward;
    }
    EXPECT_EQ(money, paid);
}

}  // namespace
}  // namespace Battle
