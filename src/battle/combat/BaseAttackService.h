#pragma once
// What performs one kind of default attack's hit; registered by the runtime type of the
// unit's default attack state.

#include "battle/combat/DefaultAttackParameters.h"
#include "battle/kernel/Services.h"

namespace Battle {

class BaseAttackService : public virtual IServiceLocation {
public:
    virtual void PerformAttack(DefaultAttackParameters& parameters) = 0;
    void Initialize(IServiceLocator& /*locator*/) override {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BaseAttackService, "Battle.BaseAttackService")

// A default attack whose hit is not written yet: it does nothing.
#define EMBER_PLACEHOLDER_ATTACK_SERVICE(Name, FullName)                                        \
    namespace Battle {                                                                          \
    class Name : public ::Battle::BaseAttackService {                                           \
    public:                                                                                     \
        void PerformAttack(::Battle::DefaultAttackParameters& /*parameters*/) override {}       \
    };                                                                                          \
    }                                                                                           \
    EMBER_TYPE_NAME(Battle::Name, FullName)
