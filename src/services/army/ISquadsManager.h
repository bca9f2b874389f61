#pragma once

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Meta::Managers {

// The found troop types, as the reward rows mark them.
class ISquadsManager : public virtual Core::ServiceLocation::IService {
public:
    // Adds the type once; repeating it changes nothing.
    virtual void FoundNewSquad(const Model::Configs::TroopsConfig& troops) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ISquadsManager, "Meta.Managers.ISquadsManager")
