// The revival sample battle: the phoenix comes back at every death, the revenant a limited
// number of times bursting on each return, the binder's death raises ghosts that die after
// their lifetime, the lava heart turns into the golem and the squire climbs its levels.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/combat/RebirthMachineStates.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {
namespace {

namespace Golem = ::BusEvents::Gameplay::Battle::Model::Connection::FireGolem;

struct Listener {
    int32_t Step = 0;
    // Per unit key: rebirths scheduled at a death and returns.
    std::map<std::string, int> Scheduled;
    std::map<std::string, int> Returned;
    std::vector<int32_t> RevenantBursts;
    std::map<std::string, int> Created;
    std::map<std::string, int> Killed;
    std::vector<std::string> Vfx;
    int Transformed = 0;
    int GolemKilled = 0;
    std::vector<int32_t> Levels;

    void OnRebirth(EventAbilityRebirth& e) {
        (e.IsEnabled ? Scheduled : Returned)[e.Unit->Config->Key()] += 1;
    }
    void OnCreated(EventUnitCreated& e) { Created[e.Unit->Config->Key()] += 1; }
    void OnKilled(EventUnitKilled& e) { Killed[e.Unit->Config->Key()] += 1; }
    void OnVfx(EventVFXCall& e) { Vfx.push_back(e.TemplateKey); }
    void OnTransformed(Golem::EventFireGolemServiceApplyEffect& /*e*/) { ++Transformed; }
    void OnGolemKilled(Golem::EventFireGolemKilled& /*e*/) { ++GolemKilled; }
    void OnLevelUp(::BusEvents::Abilities::EventUnitBattleLevelUp& e) { Levels.push_back(e.Unit->Stats->Level()); }
};

TEST(RevivalSampleBattleTest, RebirthsGhostsTheGolemAndTheLevelsAllHappen) {
    TestKit::SampleReplay replay("autotest_revivals");
    Listener listener;
    replay.Listen<EventAbilityRebirth>(&listener, &Listener::OnRebirth);
    replay.Listen<EventUnitCreated>(&listener, &Listener::OnCreated);
    replay.Listen<EventUnitKilled>(&listener, &Listener::OnKilled);
    replay.Listen<EventVFXCall>(&listener, &Listener::OnVfx);
    replay.Listen<Golem::EventFireGolemServiceApplyEffect>(&listener, &Listener::OnTransformed);
    replay.Listen<Golem::EventFireGolemKilled>(&listener, &Listener::OnGolemKilled);
    replay.Listen<::BusEvents::Abilities::EventUnitBattleLevelUp>(&listener, &Listener::OnLevelUp);
    replay.Start();
    listener.Created.clear();
    for (listener.Step = 0; listener.Step < 2000 && replay.Step(); ++listener.Step) {
    }
    replay.Finish();

    // The phoenix: every death schedules a return, and each return is a new unit.
    EXPECT_GE(listener.Returned["ash_phoenix"], 1);
    EXPECT_GE(listener.Created["ash_phoenix"], listener.Returned["ash_phoenix"]);
    // The revenant comes back at most twice.
    EXPECT_GE(listener.Returned["bone_revenant"], 1);
    EXPECT_LE(listener.Scheduled["bone_revenant"], 2);
    // The binder's death raises ghosts, which die after their lifetime.
    const auto count = [&](const char* key) {
        int n = 0;
        for (const auto& vfx : listener.Vfx) n += vfx == key ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count("ResurrectionService_resurrection"), 1);
    EXPECT_GE(listener.Created["wailing_ghost"], 1);
    EXPECT_EQ(count("ResurrectionService_ghostDeath"), listener.Created["wailing_ghost"]);
    // The golem turned once.
    EXPECT_EQ(listener.Transformed, 1);
    // The squire climbs from 1 to its top level, one level at a time.
    EXPECT_EQ(listener.Levels, (std::vector<int32_t>{2, 3}));
}

}  // namespace
}  // namespace Battle
