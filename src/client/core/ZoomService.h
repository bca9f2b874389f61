#pragma once
// A two-finger pinch as one zoom amount per frame, in inches of finger travel.

#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "platform/IEngine.h"

namespace Client {

// OnZoom is raised every frame: positive while the fingers spread, negative while they close,
// and 0 without a pinch, which listeners read as "no pinch". Main thread only.
class ZoomService final : public Meta::Core::ServiceLocation::IServiceLocation, public IServiceLocationUpdate {
public:
    ZoomService();
    ~ZoomService() override;

    // Reads the screen density once.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void UpdateService() override;

    // The listener hears every zoom raised while the handle is registered.
    Platform::HookHandle AddOnZoom(std::function<void(float)> listener);
    // Exactly two touches are down.
    bool IsZooming() const { return isZooming_; }

private:
    struct Listener {
        std::shared_ptr<bool> registered;
        std::function<void(float)> onZoom;
    };

    std::vector<Listener> onZoom_;
    bool isZooming_ = false;
    float pixelZoomFactor_ = 0.0f;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ZoomService, "Client.ZoomService")
