#pragma once
// The battle pass managers, as the rule commands and the locator extension call them. Their
// behaviour comes with the progression feature; until then each member fails loudly.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class AbstractBattlePassManager : public virtual Core::ServiceLocation::IService {
public:
    // Adds experience to the pass's saved experience, also while the pass is inactive.
    virtual void AddExperience(int32_t experience) {
        (void)experience;
        throw Ember::NotImplementedException("AbstractBattlePassManager.AddExperience");
    }
};

class BattlePassManager : public AbstractBattlePassManager {
public:
    // Activates the next battle pass when none is current; otherwise nothing.
    virtual void ActivateFirstTime() { throw Ember::NotImplementedException("BattlePassManager.ActivateFirstTime"); }
};

class BattlePassArenaManager : public AbstractBattlePassManager {};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::AbstractBattlePassManager, "Meta.Managers.AbstractBattlePassManager")
EMBER_TYPE_NAME(Meta::Managers::BattlePassManager, "Meta.Managers.BattlePassManager")
EMBER_TYPE_NAME(Meta::Managers::BattlePassArenaManager, "Meta.Managers.BattlePassArenaManager")
