/*
 * Turns a teleport state's phase into the unit's action result; it only reads the phase, which has
 * to be advanced elsewhere.
 */
#include "battle/combat/TeleportService.h"

#include "base/Exceptions.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/ITeleportMachineState.h"

namespace Battle {

UnitActionResult TeleportService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    // The pointer cast gives null on a mismatch, so a wrongly paired state throws.
    const auto* teleport = dynamic_cast<const ITeleportMachineState*>(&state);
    if (teleport == nullptr) {
        throw Ember::InvalidCastException("The teleport service needs a teleport machine state");
    }
    return teleport->TeleportState() == TeleportPhase::Teleported ? UnitActionResult::Skipped
                                                                   : UnitActionResult::Done;
}

}  // namespace Battle
