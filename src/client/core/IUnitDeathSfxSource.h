#pragma once
// The death sound of a unit's view, for the sound effects of killed units; the battle views
// answer it.

#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Battle {
class Unit;
}

namespace Platform {
class Clip;
}

namespace Client {

class IUnitDeathSfxSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IUnitDeathSfxSource() override;
    // Null when the unit has no view or its view has no death clip.
    virtual std::shared_ptr<const Platform::Clip> GetDeathSfx(const Battle::Unit& unit) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IUnitDeathSfxSource, "Client.IUnitDeathSfxSource")
