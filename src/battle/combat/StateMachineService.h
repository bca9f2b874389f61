#pragma once
// The special-ability service that drives one ability state machine, and the service of the
// abilities applied once.

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/Placeholders.h"
#include "battle/kernel/Placeholder.h"
#include "battle/world/Unit.h"

namespace Battle {

template <class TMachineState, class TStateMachine>
class StateMachineService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override { stateMachine_ = locator.GetInstance<TStateMachine>(); }

    // Skipped unless the state is swinging afterwards.
    UnitActionResult Perform(Unit& /*unit*/, AttackMachineState& state) override {
        auto* typed = dynamic_cast<TMachineState*>(&state);
        if (typed == nullptr) {
            throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                            std::string(state.MachineStateTypeName()),
                                                            Ember::TypeName<TMachineState>()));
        }
        // A machine not written yet has no Update and leaves the state as it is.
        if constexpr (requires { stateMachine_->Update(*typed); }) {
            stateMachine_->Update(*typed);
        }
        if (!state.IsAttacking()) {
            return UnitActionResult::Skipped;
        }
        return moveWhenAttacking_ ? UnitActionResult::DoneAndMove : UnitActionResult::Done;
    }

protected:
    std::shared_ptr<TStateMachine> stateMachine_;
    bool moveWhenAttacking_ = false;
};

// Applies its ability the first time it may act; its criterion keeps it from acting again.
template <class T>
class PassiveAbilityService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    UnitActionResult Perform(Unit& /*unit*/, AttackMachineState& state) override {
        auto* typed = dynamic_cast<T*>(&state);
        if (typed == nullptr) {
            throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                            std::string(state.MachineStateTypeName()),
                                                            Ember::TypeName<T>()));
        }
        ApplyAbility(*typed);
        typed->SetAbilityApplied();
        return UnitActionResult::Done;
    }

protected:
    virtual void ApplyAbility(T& state) = 0;
};

}  // namespace Battle

template <class TMachineState, class TStateMachine>
struct Ember::TypeNameOf<Battle::StateMachineService<TMachineState, TStateMachine>> {
    static std::string Get() {
        return "Battle.StateMachineService<" + Ember::TypeName<TMachineState>() + ", " +
               Ember::TypeName<TStateMachine>() + ">";
    }
};
