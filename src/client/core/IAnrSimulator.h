#pragma once
// The stall diagnostics' simulated stall, for the developer tools: implemented by the ANR
// tracking feature over the platform's stall simulator.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class IAnrSimulator : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IAnrSimulator() override;
    // Blocks the main thread for the simulated stall's length, so the tracker reports it.
    virtual void SimulateAnr() = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IAnrSimulator, "Client.IAnrSimulator")
