#pragma once
// The metamorph on one unit: the outer state plays the ability animation once and starts the
// form; the inner one, used only while transformed, repeats single ranged shots.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityMetamorphConfig.h"

namespace Battle {

enum class MetamorphPhase : int32_t { None = 0, Cast = 1, Attack = 2 };

// The transformed shots: the default attack's length and reach, no cooldown of its own.
class MetamorphAttackMachineState final : public AttackMachineState {
public:
    MetamorphAttackMachineState(Unit& unit, const ::Model::Configs::AbilityMetamorphConfig& config,
                                IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.MetamorphAttackMachineState"; }
    const ::Model::Configs::AbilityMetamorphConfig& Config() const { return *config_; }
    bool IsCanAttackBehindBack() const override { return true; }

private:
    const ::Model::Configs::AbilityMetamorphConfig* config_;
};

class MetamorphMachineState final : public AttackMachineState {
public:
    MetamorphMachineState(Unit& unit, const ::Model::Configs::AbilityMetamorphConfig& config,
                          IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.MetamorphMachineState"; }
    const ::Model::Configs::AbilityMetamorphConfig& Config() const { return *config_; }

    // Kills both timers, waiting ones too; the modifiers and the source effect stay.
    void Reset() override;
    FixMath::F64 AttackRange() const override { return AttackMachineState::AttackRange(); }
    void SetAttackRange(FixMath::F64 value) override;
    FixMath::F64 MinAttackDistance() const override { return AttackMachineState::MinAttackDistance(); }
    void SetMinAttackDistance(FixMath::F64 value) override;
    // The inner state's while the form shoots.
    Unit* Target() const override;
    void SetTarget(Unit* value) override;
    Unit* NextTarget() const override { return AttackMachineState::NextTarget(); }
    void SetNextTarget(Unit* target) override;
    bool IsAttacking() const override { return AttackMachineState::IsAttacking() || IsMetamorph(); }
    bool IsCanAttackBehindBack() const override { return true; }
    std::string ToString() const override;

    bool IsMetamorph() const { return Phase == MetamorphPhase::Cast || Phase == MetamorphPhase::Attack; }

    // Ids of the form's and the cast's battle timers; none when empty.
    std::optional<std::string> MetamorphTimer;
    std::optional<std::string> CastTimer;
    MetamorphPhase Phase = MetamorphPhase::None;
    MetamorphAttackMachineState& Inner() { return *inner_; }
    const MetamorphAttackMachineState& Inner() const { return *inner_; }

private:
    const ::Model::Configs::AbilityMetamorphConfig* config_;
    std::unique_ptr<MetamorphAttackMachineState> inner_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MetamorphMachineState, "Battle.MetamorphMachineState")
EMBER_TYPE_NAME(Battle::MetamorphAttackMachineState, "Battle.MetamorphAttackMachineState")
