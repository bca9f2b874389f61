#pragma once
// Stuns of units. A shell for now: the area systems ask it for stuns; the unit combat core
// decides who can be stunned and for how long.

#include "battle/core/Services.h"
#include "math/F64.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class Unit;

class StunService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    virtual void AddStun(Unit* /*source*/, Unit* /*target*/, FixMath::F64 /*stunDuration*/,
                         const ::Model::Configs::EffectConfig* /*sourceEffect*/,
                         const ::Model::Configs::EffectConfig* /*targetEffect*/) {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::StunService, "Battle.StunService")
