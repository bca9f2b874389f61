#pragma once
// The one list of battle systems, services and state machines whose behaviour is not written
// yet. Each has its final name and interfaces, registers, initialises and updates, and does
// nothing; a written one leaves this list for a header of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/BaseAttackService.h"
#include "battle/combat/FakeAbilityService.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/SummonProjectileService.h"
#include "battle/kernel/Placeholder.h"
#include "battle/world/AnimationService.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/IBattleReportService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class TroopsConfig;
}  // namespace Model::Configs

// A special-ability service that never acts yet.
#define EMBER_PLACEHOLDER_SPECIAL_SERVICE(Name, FullName)                                       \
    namespace Battle {                                                                          \
    class Name : public virtual ::Battle::ISpecialAbilityService, public virtual ::Battle::IServiceLocation { \
    public:                                                                                     \
        void Initialize(::Battle::IServiceLocator& /*locator*/) override {}                     \
        ::Battle::UnitActionResult Perform(::Battle::Unit& /*unit*/, ::Battle::AttackMachineState& /*state*/) override { \
            return ::Battle::UnitActionResult::Skipped;                                         \
        }                                                                                       \
    };                                                                                          \
    }                                                                                           \
    EMBER_TYPE_NAME(Battle::Name, FullName)

// Battle-wide systems.

// Attack services.

EMBER_PLACEHOLDER_SERVICE(Battle, PiercingAoeAsheliStateMachine, "Battle.PiercingAoeAsheliStateMachine")
