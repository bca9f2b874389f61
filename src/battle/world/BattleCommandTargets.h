#pragma once
// What the battle input commands reach in a running battle. The player abilities system and
// the battle service implement these and register under them.

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "math/F64Vec3.h"
#include "services/IServiceLocator.h"

namespace Battle {

class IPlayerAbilitiesInput : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual void SetAutoUseAbilities(bool autoUse) = 0;
    // Uses the player's ability with that key; a key that names no ability is ignored.
    virtual void UsePlayerAbility(const std::string& key) = 0;
};

class IFlagPositionInput : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual void SetFlagPosition(FixMath::F64Vec3 position) = 0;
};

// The registered target, or a clear error when the battle offers none.
template <class T>
T& ResolveCommandTarget(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    const std::shared_ptr<T> target = locator.GetInstance<T>();
    if (!target) {
        throw Ember::InvalidOperationException(
            Ember::Format("{0} is not registered in this battle.", Ember::TypeName<T>()));
    }
    return *target;
}

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IPlayerAbilitiesInput, "Battle.IPlayerAbilitiesInput")
EMBER_TYPE_NAME(Battle::IFlagPositionInput, "Battle.IFlagPositionInput")
