#pragma once
// Puts effects on units and takes them off. A stand-in for now: the unit combat core fills in
// the effect containers and their stats; until then it does nothing.

#include "battle/core/Services.h"
#include "config/battle/EffectConfig.h"

namespace Battle {

class Unit;

class EffectService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    virtual void ApplyEffect(Unit* target, Unit* source, const ::Model::Configs::EffectConfig* effect) {
        (void)target, (void)source, (void)effect;
    }
    virtual void RemoveEffect(Unit* target, Unit* source, const ::Model::Configs::EffectConfig* effect) {
        (void)target, (void)source, (void)effect;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::EffectService, "Battle.EffectService")
