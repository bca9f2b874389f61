#pragma once
// Turns a unit's attacks on and off: its default attack state and every special state; and
// makes attackers drop a unit that is taken off the field (grabbed, absorbed, thrown).

#include <memory>

#include "battle/kernel/Services.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"

namespace Battle {

class AttackStateService : public virtual IServiceLocation {
public:
    // The battlefield owner is looked up on first use: the control effects that only switch
    // attacks on and off run in battles built without one.
    void Initialize(IServiceLocator& locator) override { locator_ = &locator; }

    static void EnableAttack(Unit& unit) {
        if (unit.DefaultAttackState) {
            unit.DefaultAttackState->EnableAttack();
        }
        for (const auto& entry : unit.SpecialAttackStateMachines) {
            entry.second->EnableAttack();
        }
    }

    static void DisableAttack(Unit& unit) {
        if (unit.DefaultAttackState) {
            unit.DefaultAttackState->DisableAttack();
        }
        for (const auto& entry : unit.SpecialAttackStateMachines) {
            entry.second->DisableAttack();
        }
    }

    // Every unit of the current battlefield, in list order, lets go of target.
    void ResetAttackerStates(Unit& target) {
        if (battlefieldOwner_ == nullptr && locator_ != nullptr) {
            battlefieldOwner_ = locator_->GetInstance<BattlefieldOwner>();
        }
        Battlefield* battlefield = battlefieldOwner_ ? battlefieldOwner_->CurrentBattlefield() : nullptr;
        if (battlefield == nullptr) {
            return;
        }
        for (Unit* unit : battlefield->Units) {
            TryResetAttackState(*unit, target);
        }
    }

    // A boss keeps its targets; a state never lets go of its own unit. NextTarget stays.
    static void TryResetAttackState(Unit& source, Unit& target) {
        if (source.IsBoss()) {
            return;
        }
        auto drop = [&target](AttackMachineState& state) {
            if (&state.Owner() != &target && state.Target() == &target) {
                state.SetTarget(nullptr);
            }
        };
        if (source.DefaultAttackState) {
            drop(*source.DefaultAttackState);
        }
        for (const auto& entry : source.SpecialAttackStateMachines) {
            drop(*entry.second);
        }
    }

private:
    IServiceLocator* locator_ = nullptr;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackStateService, "Battle.AttackStateService")
