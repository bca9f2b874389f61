/*
 * Reads delay and effect from the ability's row on demand and announces phase changes to
 * listeners.
 */
#include "battle/combat/TeleportMachineState.h"

#include "base/Format.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

namespace Views = ::Model::Configs::ConfigExtensions;

// Only the row's address is kept, so the row has to outlive this state.
TeleportMachineState::TeleportMachineState(Unit& unit, const ::Model::Configs::AbilityTeleportConfig& config,
                                           IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, Views::AspdF64(config), FixMath::F64::Zero, FixMath::F64::Zero,
                         false),
      Config(&config) {}

std::string TeleportMachineState::ToString() const {
    return AttackMachineState::ToString() +
           Ember::Format(", {0}: {1}", std::string("TeleportState"), EnumName(teleportState_));
}

void TeleportMachineState::SetTeleportState(TeleportPhase value) {
    if (value == teleportState_) {
        return;
    }
    // Stored before the event is raised, so a listener that reads TeleportState() sees the new
    // phase, and one that sets the same phase again returns early instead of recursing.
    teleportState_ = value;
    TeleportStateChanged.Invoke(value);
}

// Null when the row has no ability info, so callers must check.
const ::Model::Configs::EffectConfig* TeleportMachineState::SourceEffectConfig() const {
    const auto* info = Config->AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

FixMath::F64 TeleportMachineState::TeleportDelay() const { return Views::TeleportDelayF64(*Config); }

}  // namespace Battle
