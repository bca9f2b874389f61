#pragma once
// The battle pass managers, as the rule commands and the locator extension call them. Their
// behaviour comes with the progression feature; until then each member fails loudly.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class AbstractBattlePassManager : public virtual Core::ServiceLocation::IService {
public:
    // Adds experience to the pass's saved experience, also while the pass is inactive.
    virtual void AddExperience(int32_t experience) {
        (void)experience;
        throw Ember::NotImplementedException("AbstractBattlePassManager.AddExperience");
    }
    // Opens the premium track and adds the experience of additionalLevels further levels.
    virtual void Upgrade(int32_t additionalLevels) {
        (void)additionalLevels;
        throw Ember::NotImplementedException("AbstractBattlePassManager.Upgrade");
    }
    // The pass's own token for its delayed experience.
    virtual Core::PlacementTokenPtr Placement() {
        throw Ember::NotImplementedException("AbstractBattlePassManager.Placement");
    }
    virtual int32_t GetCurrentLevel() {
        throw Ember::NotImplementedException("AbstractBattlePassManager.GetCurrentLevel");
    }
    virtual int32_t CurrentMaxLevel() {
        throw Ember::NotImplementedException("AbstractBattlePassManager.CurrentMaxLevel");
    }
    // The current link's experience per level up to the maximum, and per endless level.
    virtual int32_t ExperienceStep() {
        throw Ember::NotImplementedException("AbstractBattlePassManager.ExperienceStep");
    }
    virtual int32_t ExperienceStepEndlessLevel() {
        throw Ember::NotImplementedException("AbstractBattlePassManager.ExperienceStepEndlessLevel");
    }

    // Whole level steps from the current level, ignoring experience already gained inside it.
    virtual int32_t GetExperienceRequiredForNextLevels(int32_t wantLevels) {
        const int32_t current = GetCurrentLevel();
        const int32_t max = CurrentMaxLevel();
        if (current >= max) return wantLevels * ExperienceStepEndlessLevel();
        if (current + wantLevels <= max) return wantLevels * ExperienceStep();
        return ExperienceStep() * (max - current) + ExperienceStepEndlessLevel() * (current + wantLevels - max);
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
