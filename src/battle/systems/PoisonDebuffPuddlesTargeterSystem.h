#pragma once
// Picks the enemies a poison debuff puddles volley is thrown at.

#include <string_view>
#include <vector>

#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/systems/PuddlesTargeterSystem.h"

namespace Battle {

class PoisonDebuffPuddlesTargeterSystem
    : public PuddlesTargeterSystem<PoisonDebuffPuddlesTargeterSystem, PoisonDebuffPuddlesMachineState> {
public:
    std::string_view GetSystemTypeName() const override { return "Battle.PoisonDebuffPuddlesTargeterSystem"; }

protected:
    // Also with no targets: the volley then falls back to the default target or ends.
    void OnTargetsChoosed(Unit& /*source*/, std::vector<Unit*>& targets,
                          PoisonDebuffPuddlesMachineState& state) override {
        state.CurrentPhase = PoisonDebuffPuddlesMachineState::Phase::TargetsSearchFinish;
        state.CurrentShootIndex = 0;
        state.Targets.insert(state.Targets.end(), targets.begin(), targets.end());
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesTargeterSystem, "Battle.PoisonDebuffPuddlesTargeterSystem")
