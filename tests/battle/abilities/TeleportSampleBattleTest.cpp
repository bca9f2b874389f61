// The teleport sample battle: every teleporter of both sides vanishes at war start, reappears
// in the other half of the field and ends teleported; the one without an arrival animation
// skips its arrival and keeps its veil.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityTeleportConfig.h"

namespace Battle {
namespace {

struct Watched {
    std::string Key;
    CharacterGroup Group = CharacterGroup::Player;
    FixMath::F64 StartZ;
    std::vector<TeleportPhase> Phases;
    // Read when the teleport is over.
    FixMath::F64 EndZ;
    bool KeepsVeil = false;
    bool KeepsVanished = false;
};

TEST(TeleportSampleBattleTest, EveryTeleporterLandsOnTheOtherSideAndEndsTeleported) {
    TestKit::SampleReplay replay("autotest_teleports");
    replay.Initialize();

    std::map<int32_t, Watched> watched;
    std::vector<Subscription> subscriptions;
    const auto& characters = replay.Kit.Locator.GetInstance<UnitSystem>()->characters;
    for (int32_t i = 0; i < characters.Count(); ++i) {
        Unit* unit = characters[i];
        auto* state = unit == nullptr ? nullptr
                                      : AbilityManager::GetAbilityState<Model::Configs::AbilityTeleportConfig,
                                                                        TeleportMachineState>(*unit);
        if (state == nullptr) {
            continue;
        }
        Watched& w = watched[unit->Id()];
        w.Key = unit->Config->Key();
        w.Group = unit->Group;
        w.StartZ = unit->Position.Z();
        subscriptions.push_back(state->TeleportStateChanged.Subscribe([&w, unit](TeleportPhase phase) {
            w.Phases.push_back(phase);
            if (phase == TeleportPhase::Teleported) {
                w.EndZ = unit->Position.Z();
                w.KeepsVeil = unit->EffectContainer.HasEffect("shadowVeil");
                w.KeepsVanished = unit->EffectContainer.HasEffect("vanished");
            }
        }));
    }
    ASSERT_EQ(watched.size(), 4U);

    replay.StartWar();
    replay.Play(2000);
    replay.Finish();
    subscriptions.clear();

    const std::vector<TeleportPhase> withArrival = {TeleportPhase::IsTeleporting, TeleportPhase::TeleportOut,
                                                    TeleportPhase::Teleported};
    const std::vector<TeleportPhase> withoutArrival = {TeleportPhase::IsTeleporting, TeleportPhase::Teleported};
    for (const auto& [id, w] : watched) {
        SCOPED_TRACE(w.Key + " " + std::to_string(id));
        EXPECT_EQ(w.Phases, w.Key == "shadow_stalker" ? withoutArrival : withArrival);
        // Each lands across the middle line from where it stood.
        EXPECT_LT(w.StartZ * w.EndZ, FixMath::F64::Zero);
        EXPECT_EQ(w.KeepsVeil, w.Key == "shadow_stalker");
        EXPECT_FALSE(w.KeepsVanished);
    }
}

}  // namespace
}  // namespace Battle
