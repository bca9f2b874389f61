#pragma once

#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The second start-up phase of the meta services, in one fixed order. Runs only inside the
// player-state command, so that the journal carries it and the server repeats it.
class StateInitializer : public Core::ServiceLocation::IServiceLocation {
public:
    // The services whose InitializeSystem runs, in order.
    static const std::vector<Core::ServiceLocation::ServiceType>& Steps();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Resolves each step's service (building it on first use) and runs its second phase. A
    // failing step ends the run; the steps before it keep their effects.
    void InitializeState();

private:
    // The locator owns this service, so a plain pointer.
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::StateInitializer, "Meta.Managers.StateInitializer")
