/*
 * Adds event subscription and a diagnostic log to the shared targeting logic.
 */
#include "battle/systems/TargetingSystem.h"

#include <string>

#include "base/Format.h"
#include "battle/world/Unit.h"

namespace Battle {

std::string_view TargetingSystem::GetSystemTypeName() const { return Ember::TypeName<TargetingSystem>(); }

void TargetingSystem::Initialize(IServiceLocator& locator) {
    TargetingSystemBase::Initialize(locator);
    log_ = locator.GetInstance<ILogger>();
    // Has to follow the base Initialize, which sets the bus that Subscribe uses.
    Subscribe();
}

void TargetingSystem::LogMaxAttackers() {
    for (size_t k = 0; k < characterDatas.size(); ++k) {
        const CharacterData& data = characterDatas[k];
        // A limit of zero or less means an unlimited target, which is left out of the log.
        if (data.maxAttackersCount <= 0) {
            continue;
        }
        // Index k names the same unit in both lists.
        const int32_t targetId = agressableCharacters[k]->GetInstanceID();
        std::string attackers;
        for (const Unit* unit : agressableCharacters) {
            const AttackMachineState* state = unit->DefaultAttackState.get();
            // Compares current targets of default attacks, while attackersCount counts
            // assignments, so the list and the count can differ.
            if (state == nullptr || state->Target() == nullptr || state->Target()->GetInstanceID() != targetId) {
                continue;
            }
            if (!attackers.empty()) {
                attackers += ", ";
            }
            attackers += Ember::Format("{0}/{1}", unit->Id(), unit->Config ? unit->Config->Key() : std::string());
        }
        log_->Log(Ember::Format("{0} -> {1}/{2} attackers [{3}]", data.characterIndex, data.attackersCount,
                                data.maxAttackersCount, attackers));
    }
}

}  // namespace Battle
