#pragma once
// A service the lobby root steps once per frame.

#include "services/IServiceLocator.h"

namespace Client {

class IServiceLocationUpdate : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual void UpdateService() = 0;
};

}  // namespace Client
