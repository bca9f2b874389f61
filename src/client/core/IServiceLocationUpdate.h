#pragma once
// A service the lobby root steps once per frame, and one it steps after all updates.

#include "services/IServiceLocator.h"

namespace Client {

class IServiceLocationUpdate : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual void UpdateService() = 0;
};

class IServiceLocationLateUpdate : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual void LateUpdateService() = 0;
};

}  // namespace Client
