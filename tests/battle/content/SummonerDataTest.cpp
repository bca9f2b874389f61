// Every summoner in the game data has what its summon reads in battle, and the troops that end
// by raising a squad are raised only where that end can finish.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../kit/UnitKit.h"
#include "base/Format.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityDarknessSummonConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Battle {
namespace {

using namespace Model::Configs;

// Filled in one pass over the troops and judged afterwards, because a troop can come up in the
// table before the units that raise it.
struct SummonerScan {
    // Troops raised by a darkness summoner whose default attack is a darkness shot.
    std::set<std::string> RaisedByDarkness;
    // Troops brought in any other way.
    std::set<std::string> RaisedOtherwise;
    // Troops that have an after-death summon ability themselves.
    std::set<std::string> EndByRaising;
    // Counts summon abilities per level, not units: one unit with a summon on three levels adds
    // three.
    int Summoners = 0;
};

// The summoned troop of a summon row, which must have a row for the summoner's level.
template <class TRow>
const TroopsConfig* CheckTroop(const TRow& row, const std::string& unit, int32_t level) {
    // A template, so it works for any row type that offers SummonedTroopIdRef and Key.
    const TroopsConfig* troop = row.SummonedTroopIdRef();
    // EXPECT, because ASSERT cannot be used in a function that returns a value. Callers therefore
    // have to test the result for null.
    EXPECT_NE(troop, nullptr) << unit << " " << row.Key() << " names no troop";
    if (troop != nullptr) {
        // The troop is looked up at the summoner's own level: a level 7 summoner needs a level 7
        // row of its troop.
        EXPECT_TRUE(troop->Levels().ContainsKey(level))
            << unit << " " << row.Key() << ": " << troop->Key() << " has no level " << level;
    }
    return troop;
}

void CheckPivot(const AbilityPivotSharedDataRegistry& pivots, const std::string& unit, const std::string& id) {
    // Pivots are found by unit key and pivot name together, so each summoner needs its own entry.
    EXPECT_NE(pivots.Get(unit, id), nullptr) << unit << " has no ability pivot " << id;
}

TEST(SummonerDataTest, EverySummonerHasItsTroopLevelsAndPivots) {
    auto configs = TestKit::DataConfigManager();
    AbilityPivotSharedDataRegistry pivots(
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
    pivots.Load();
    SummonerScan scan;
    for (auto&& entry : *configs->TroopsTable()) {
        const TroopsConfig& unit = *entry.second;
        for (auto&& level : unit.Levels()) {
            const TroopsLevelConfig& stats = *level.second;
            const int32_t n = stats.Level();
            // An ability goes to the first branch whose type fits. A new type derived from one
            // already listed has to be tested before its base, or the base's branch takes it.
            for (const IAbility* ability : stats.Abilities()) {
                if (const auto* one = dynamic_cast<const AbilitySummonConfig*>(ability)) {
                    ++scan.Summoners;
                    if (const TroopsConfig* troop = CheckTroop(*one, unit.Key(), n)) {
                        scan.RaisedOtherwise.insert(troop->Key());
                    }
                    // A pivot the document lacks would not fail in battle: the position lookup
                    // falls back to the unit's own position. That makes this check the place to
                    // notice it.
                    CheckPivot(pivots, unit.Key(), "summonOne");
                } else if (const auto* many = dynamic_cast<const AbilitySummonMultipleConfig*>(ability)) {
                    ++scan.Summoners;
                    if (const TroopsConfig* troop = CheckTroop(*many, unit.Key(), n)) {
                        scan.RaisedOtherwise.insert(troop->Key());
                    }
                    for (int32_t area = 1; area <= 3; ++area) {
                        // The format pads to two digits, giving summon01, summon02 and summon03.
                        CheckPivot(pivots, unit.Key(), Ember::Format("summon{0:d2}", area));
                    }
                    // Called just to see that this row gives an animation type without throwing.
                    // The cast discards the value.
                    EXPECT_NO_THROW((void)many->GetAnimationType()) << unit.Key();
                } else if (const auto* shot = dynamic_cast<const AbilitySummonProjectileConfig*>(ability)) {
                    ++scan.Summoners;
                    if (const TroopsConfig* troop = CheckTroop(*shot, unit.Key(), n)) {
                        scan.RaisedOtherwise.insert(troop->Key());
                    }
                } else if (const auto* stone = dynamic_cast<const AbilityPiercingSummonProjectileConfig*>(ability)) {
                    ++scan.Summoners;
                    if (const TroopsConfig* troop = CheckTroop(*stone, unit.Key(), n)) {
                        scan.RaisedOtherwise.insert(troop->Key());
                    }
                } else if (const auto* darkness = dynamic_cast<const AbilityDarknessSummonConfig*>(ability)) {
                    ++scan.Summoners;
                    const TroopsConfig* troop = CheckTroop(*darkness, unit.Key(), n);
                    // Read from the same level as the summon. If a summoner has the darkness shot
                    // on some levels and lacks it on others, its troop lands in both sets and
                    // fails the check at the end.
                    const bool darknessShot =
                        dynamic_cast<const AbilityDarknessRangeConfig*>(stats.DefaultAbility()) != nullptr;
                    if (troop != nullptr) {
                        (darknessShot ? scan.RaisedByDarkness : scan.RaisedOtherwise).insert(troop->Key());
                    }
                } else if (const auto* end = dynamic_cast<const AbilitySummonAfterDeathConfig*>(ability)) {
                    // Not counted as a summoner. The row must name a troop, but that troop's
                    // levels are not checked here.
                    scan.EndByRaising.insert(unit.Key());
                    EXPECT_NE(end->SummonedTroopIdRef(), nullptr) << unit.Key() << " " << end->Key();
                }
            }
            // The darkness shot's own squads are raised without a source for their end.
            if (const auto* shot = dynamic_cast<const AbilityDarknessRangeConfig*>(stats.DefaultAbility())) {
                // A darkness shot may name no troop, so null is simply skipped, unlike in the
                // summon rows above.
                if (const TroopsConfig* troop = shot->SummonedTroopIdRef()) {
                    scan.RaisedOtherwise.insert(troop->Key());
                }
            }
        }
    }
    // The sample summoners at least: the data is not silently empty.
    EXPECT_GE(scan.Summoners, 5);
    // Keeps the loop below from passing on an empty set.
    EXPECT_FALSE(scan.EndByRaising.empty());
    // Both conditions are needed. Being raised by a darkness summoner is not enough when another
    // ability raises the same troop too, since that squad would also reach its end.
    for (const std::string& troop : scan.EndByRaising) {
        EXPECT_TRUE(scan.RaisedByDarkness.count(troop) > 0) << troop << " is raised by no darkness summoner";
        EXPECT_EQ(scan.RaisedOtherwise.count(troop), 0u) << troop << " is raised where its end cannot finish";
    }
}

}  // namespace
}  // namespace Battle
