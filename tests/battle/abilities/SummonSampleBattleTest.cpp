// The summon sample battle: every summoner brings units in, the night weaver's raised husks
// wait, die and a squad rises where each fell.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

// Plays a whole scripted battle, gathers creations and kills as records, and judges them after the
// replay has ended. Creations seen before the war map each squad to a unit key; later ones are
// kept with their step and position. The test then joins the two through the squad id, so a
// summoned unit is traced back to its summoner. Killed husks are matched with created imps by step
// and place.
struct Listener {
    struct Seen {
        std::string Key;
        std::string ParentSquad;
        int32_t Step = 0;
        FixMath::F64Vec3 At;
    };
    int32_t Step = 0;
    bool WarStarted = false;
    std::vector<Seen> Created;
    std::vector<Seen> KilledHusks;
    std::map<std::string, std::string> SquadOwnerKey;

    void OnCreated(EventUnitCreated& e) {
        if (e.Unit == nullptr) {
            return;
        }
        if (!WarStarted) {
            // Units of one squad share this entry and the last one created sets the key.
            SquadOwnerKey[e.Unit->SquadGuid] = e.Unit->Config->Key();
            return;
        }
        Created.push_back({e.Unit->Config->Key(), e.Unit->SquadGuid, Step, e.Unit->Position});
    }
    void OnKilled(EventUnitKilled& e) {
        if (e.Unit != nullptr && e.Unit->Config->Key() == "shade_husk") {
            KilledHusks.push_back({"shade_husk", e.Unit->SquadGuid, Step, e.Unit->Position});
        }
    }
};

TEST(SummonSampleBattleTest, EverySummonBringsUnitsInAndAnAfterDeathSquadRises) {
    TestKit::SampleReplay replay("autotest_summons");
    Listener listener;
    // Subscribed before Initialize, because the squad map is filled until WarStarted is set just
    // after it.
    replay.Listen<EventUnitCreated>(&listener, &Listener::OnCreated);
    replay.Listen<EventUnitKilled>(&listener, &Listener::OnKilled);
    replay.Initialize();
    listener.WarStarted = true;

    replay.StartWar();
    // Step grows after replay.Step() returns, so events raised within one step carry the same
    // number, starting at 0.
    for (listener.Step = 0; listener.Step < 2000 && replay.Step(); ++listener.Step) {
    }
    // Still listening while the battle finishes.
    replay.Runner.Finish();
    replay.StopListening();

    // Summoned units join their summoner's squad.
    std::map<std::string, int> bySummoner;
    for (const auto& seen : listener.Created) {
        const auto owner = listener.SquadOwnerKey.find(seen.ParentSquad);
        ASSERT_NE(owner, listener.SquadOwnerKey.end()) << seen.Key << " joined no squad of the scenario";
        bySummoner[owner->second + ">" + seen.Key] += 1;
    }
    for (const char* pair : {"tomb_caller>grave_imp", "crypt_lord>grave_imp", "bone_slinger>grave_imp",
                             "rock_hurler>grave_imp", "night_weaver>shade_husk"}) {
        // A pair that was never seen is inserted here with 0, so it fails under its own name.
        EXPECT_GT(bySummoner[pair], 0) << pair;
    }
    // A husk's end raises a squad where it fell, in the same step.
    ASSERT_FALSE(listener.KilledHusks.empty());
    int risen = 0;
    for (const auto& husk : listener.KilledHusks) {
        for (const auto& seen : listener.Created) {
            if (seen.Key == "grave_imp" && seen.Step == husk.Step &&
                FixMath::F64Vec3::Distance(seen.At, husk.At) < FixMath::F64(2)) {
                ++risen;
                // One near imp is enough, so a husk counts once however large its squad.
                break;
            }
        }
    }
    EXPECT_GT(risen, 0);
}

}  // namespace
}  // namespace Battle
