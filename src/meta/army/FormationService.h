#pragma once
// The player's formation slots. Every campaign level change asks it to open the slots the new
// level reaches; until the formations are kept here that asks nothing of the state.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class FormationService : public virtual Core::ServiceLocation::IService {
public:
    // Opens the slots the current campaign level has reached.
    virtual void RefreshAvailableFormations() {}
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::FormationService, "Meta.Managers.FormationService")
