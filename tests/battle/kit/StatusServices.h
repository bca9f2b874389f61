/*
 * Fills a locator with the war, random source and health service the test hands in, and registers
 * the other services by type alone.
 */
#pragma once
// The services a hand-placed battle needs to hit, stat and affect its units.

#include <memory>
#include <utility>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/Services.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/StatService.h"

namespace Battle::TestKit {

inline void RegisterStatusServices(IServiceLocator& locator, std::shared_ptr<IBattleService> war,
                                   std::shared_ptr<BattleRandom> random, std::shared_ptr<HealthService> health) {
    // Each pointer goes under the type named here, so lookups use IBattleService and not the
    // double's own class. A test that wants to steer one of them later keeps its own copy.
    locator.Register<IBattleService>(std::move(war));
    locator.Register<AreaIdSequence>();
    locator.Register<AbilityRestrictionService>();
    locator.Register<StatService>();
    locator.Register<EffectService>();
    locator.Register<AttackStateService>();
    locator.Register<BattleRandom>(std::move(random));
    locator.Register<HealthService>(std::move(health));
}

}  // namespace Battle::TestKit
