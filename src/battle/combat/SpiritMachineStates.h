#pragma once
// The spirit forms on one unit. The spirit's outer state plays the activation and carries the
// teleport; its inner state strikes while the spirit is out. The druid's state holds its
// animal form.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/ITeleportMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class SpiritAttackMachineState final : public AttackMachineState {
public:
    SpiritAttackMachineState(Unit& unit, const ::Model::Configs::AbilitySpiritConfig& config, IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.SpiritAttackMachineState"; }
    const ::Model::Configs::AbilitySpiritConfig& Config() const { return *config_; }
    // Share of the strike's length before the hit.
    FixMath::F64 SwingProportion = FixMath::F64::Zero;

private:
    const ::Model::Configs::AbilitySpiritConfig* config_;
};

class SpiritMachineState final : public AttackMachineState, public ITeleportMachineState {
public:
    // The animation key whose Attack gives the strikes' swing share.
    static constexpr std::string_view SpiritAnimationKey = "Charmer_Spirit";

    SpiritMachineState(Unit& unit, const ::Model::Configs::AbilitySpiritConfig& config, IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.SpiritMachineState"; }
    const ::Model::Configs::AbilitySpiritConfig& Config() const { return *config_; }

    // Only the strikes stop: the form runs until its timer.
    void Reset() override;
    FixMath::F64 AttackRange() const override;
    void SetAttackRange(FixMath::F64 value) override;
    // Setting aims the strikes and the default attack as well.
    Unit* Target() const override { return AttackMachineState::Target(); }
    void SetTarget(Unit* value) override;
    Unit* NextTarget() const override { return AttackMachineState::NextTarget(); }
    void SetNextTarget(Unit* target) override;
    bool IsAttacking() const override { return AttackMachineState::IsAttacking() || inner_->IsAttacking(); }
    void OnEnableAttack() override;

    TeleportPhase TeleportState() const override { return teleportState_; }
    void SetTeleportState(TeleportPhase value) override { teleportState_ = value; }
    const ::Model::Configs::EffectConfig* SourceEffectConfig() const override;
    FixMath::F64Vec3 StartPosition() const override { return startPosition_; }
    void SetStartPosition(FixMath::F64Vec3 value) override { startPosition_ = value; }
    FixMath::F64Vec3 FinalPosition() const override { return finalPosition_; }
    void SetFinalPosition(FixMath::F64Vec3 value) override { finalPosition_ = value; }
    AttackState State() const override { return AttackMachineState::State(); }
    void SetState(AttackState value) override { AttackMachineState::SetState(value); }
    FixMath::F64 TeleportDelay() const override { return FixMath::F64::Zero; }
    bool IsAutoUse() const override { return false; }
    std::string ToString() const override;

    bool IsSpiritActive() const { return isSpiritActive_; }
    void CallActivation();
    void CallDeactivation();

    // The form's battle timer; empty while none runs.
    std::string TimerId;
    // Set when this activation's teleport started: only then does the end send the unit back.
    bool IsTeleportedThisActivation = false;
    Event<> SpiritActivation;
    Event<> SpiritDeactivation;
    SpiritAttackMachineState& Inner() { return *inner_; }
    const SpiritAttackMachineState& Inner() const { return *inner_; }

private:
    const ::Model::Configs::AbilitySpiritConfig* config_;
    std::unique_ptr<SpiritAttackMachineState> inner_;
    bool isSpiritActive_ = false;
    TeleportPhase teleportState_ = TeleportPhase::NotTeleported;
    FixMath::F64Vec3 startPosition_;
    FixMath::F64Vec3 finalPosition_;
};

class SpiritDruidMachineState final : public AttackMachineState {
public:
    SpiritDruidMachineState(Unit& unit, const ::Model::Configs::AbilitySpiritDruidConfig& config,
                            IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.SpiritDruidMachineState"; }
    const ::Model::Configs::AbilitySpiritDruidConfig& Config() const { return *config_; }

    // Ignored while the unit is active and the war runs.
    void Reset() override;

    bool IsInForm = false;
    // The form's timer, then the change back's; none when empty.
    std::optional<std::string> FormTimerId;

private:
    const ::Model::Configs::AbilitySpiritDruidConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SpiritMachineState, "Battle.SpiritMachineState")
EMBER_TYPE_NAME(Battle::SpiritAttackMachineState, "Battle.SpiritAttackMachineState")
EMBER_TYPE_NAME(Battle::SpiritDruidMachineState, "Battle.SpiritDruidMachineState")
