#pragma once
// The special-ability service that drives one ability state machine. A stand-in for now: it
// has its final name and does nothing.

#include <string>

#include "battle/core/Placeholder.h"
#include "battle/units/Placeholders.h"

namespace Battle {

template <class TMachineState, class TStateMachine>
class StateMachineService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    UnitActionResult Perform(Unit& /*unit*/, AttackMachineState& /*state*/) override { return UnitActionResult::Skipped; }
};

}  // namespace Battle

template <class TMachineState, class TStateMachine>
struct Meta::Core::TypeNameOf<Battle::StateMachineService<TMachineState, TStateMachine>> {
    static std::string Get() {
        return "Battle.StateMachineService<" + Meta::Core::TypeName<TMachineState>() + ", " +
               Meta::Core::TypeName<TStateMachine>() + ">";
    }
};
