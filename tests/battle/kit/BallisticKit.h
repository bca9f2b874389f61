#pragma once
// The shooting services of a hand-placed battle: the flights' system, the shared battle data
// of data/battle/Configs, a ballistic registry the test fills, the projectile kinds it names
// and the shooting helper.

#include <memory>
#include <utility>

#include "battle/combat/BallisticSystem.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kernel/Services.h"

namespace Battle::TestKit {

inline void RegisterBallisticServices(IServiceLocator& locator, std::shared_ptr<BallisticSharedDataRegistry> registry,
                                      ProjectileBehaviourTypeConverter::FactoryDelegate::Function kinds) {
    locator.Register<BallisticSystem>();
    locator.Register<IBattleConfigManagerDataProvider>(
        std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
    locator.Register<BallisticSharedDataRegistry>(std::move(registry));
    locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>(std::move(kinds)));
    locator.Register<ProjectileBehaviourTypeConverter>();
    locator.Register<DefaultShootProjectileHelper>();
}

}  // namespace Battle::TestKit
