#pragma once
// The assassin's teleport: where the unit vanished and where it reappears, and how far its
// teleport has come. The unit system moves it; the state only holds the data.

#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/ITeleportMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class TeleportMachineState : public AttackMachineState, public ITeleportMachineState {
public:
    // Lasts Aspd, reaches nothing, no default target.
    TeleportMachineState(Unit& unit, const ::Model::Configs::AbilityTeleportConfig& config, IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.TeleportMachineState"; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    std::string ToString() const override;

    TeleportPhase TeleportState() const override { return teleportState_; }
    // Raises TeleportStateChanged only on a change.
    void SetTeleportState(TeleportPhase value) override;
    const ::Model::Configs::EffectConfig* SourceEffectConfig() const override;
    FixMath::F64Vec3 StartPosition() const override { return startPosition_; }
    void SetStartPosition(FixMath::F64Vec3 value) override { startPosition_ = value; }
    FixMath::F64Vec3 FinalPosition() const override { return finalPosition_; }
    void SetFinalPosition(FixMath::F64Vec3 value) override { finalPosition_ = value; }
    AttackState State() const override { return AttackMachineState::State(); }
    void SetState(AttackState value) override { AttackMachineState::SetState(value); }
    FixMath::F64 TeleportDelay() const override;
    bool IsAutoUse() const override { return true; }
    void SetTarget(Unit* value) override { AttackMachineState::SetTarget(value); }
    void SetNextTarget(Unit* target) override { AttackMachineState::SetNextTarget(target); }

    const ::Model::Configs::AbilityTeleportConfig* Config;
    // For the views.
    Event<TeleportPhase> TeleportStateChanged;

private:
    TeleportPhase teleportState_ = TeleportPhase::NotTeleported;
    FixMath::F64Vec3 startPosition_;
    FixMath::F64Vec3 finalPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TeleportMachineState, "Battle.TeleportMachineState")
