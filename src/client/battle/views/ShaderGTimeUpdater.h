#pragma once
// The shaders' game clock: advances by the scaled frame time, at most one battle step per frame,
// like the battle model, and stands still while game time is frozen.

#include <cstdint>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "services/IServiceLocator.h"

namespace Client {

class ShaderGTimeUpdater final : public Meta::Core::ServiceLocation::IServiceLocation, public IServiceLocationUpdate {
public:
    ShaderGTimeUpdater();
    ~ShaderGTimeUpdater() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void UpdateService() override;

    float GTime = 0.0f;

    // The id of the global "_GTime".
    static int32_t ShaderGTimeID();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ShaderGTimeUpdater, "Client.ShaderGTimeUpdater")
