/*
 * Declares a service that listens on the bus for its whole lifetime and finds its two helpers
 * through the locator given to Initialize.
 */
#pragma once
// Plays a killed unit's death sound.

#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventUnitKilled;
}

namespace Client {

class AudioManager;
class IUnitDeathSfxSource;

class SfxService final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Subscribes to the killed units at once.
    SfxService();
    ~SfxService() override;
    // Not copyable, because the bus subscription is tied to this object's address.
    SfxService(const SfxService&) = delete;
    SfxService& operator=(const SfxService&) = delete;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

private:
    void OnUnitKilled(const Battle::EventUnitKilled& event);
    IUnitDeathSfxSource* ViewService();

    // Not owned; it has to stay valid while kills are handled.
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    // Empty until a lookup succeeds, then kept.
    std::shared_ptr<IUnitDeathSfxSource> viewService_;
    std::shared_ptr<AudioManager> audioManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SfxService, "Client.SfxService")
