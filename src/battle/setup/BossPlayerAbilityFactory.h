#pragma once
// Makes the boss player ability of a boss row's PlayerAbilityId by the row's kind.

#include <memory>

#include "battle/kernel/Services.h"

namespace Model::Configs {
class IAbility;
}

namespace Battle {

class IBossPlayerAbility;

class BossPlayerAbilityFactory : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override { serviceLocator_ = &locator; }

    // Initialised; a row of another kind (or none) fails with an argument-out-of-range error.
    std::shared_ptr<IBossPlayerAbility> Create(const ::Model::Configs::IAbility* ability);

private:
    IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BossPlayerAbilityFactory, "Battle.BossPlayerAbilityFactory")
