#pragma once
// Saving everything and quitting, as the save service does it; popups of lower layers reach
// the save service through this.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class ISaveAndExit : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~ISaveAndExit() override;
    // Saves at once, optionally starts a journal flush, and quits.
    virtual void SaveAndExit(bool flush) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ISaveAndExit, "Client.ISaveAndExit")
