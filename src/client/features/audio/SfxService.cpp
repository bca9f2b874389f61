/*
 * Asks the view service for the dead unit's clip and passes it to the audio manager. The
 * subscription lasts from constructor to destructor, so kills may arrive before Initialize; with
 * no locator yet, they are ignored.
 */
#include "client/features/audio/SfxService.h"

#include "base/Exceptions.h"
#include "battle/world/BattleEvents.h"
#include "client/core/IUnitDeathSfxSource.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"

namespace Client {

SfxService::SfxService() { ServiceBus::Instance().Subscribe<Battle::EventUnitKilled>(this, &SfxService::OnUnitKilled); }

SfxService::~SfxService() {
    ServiceBus::Instance().Unsubscribe<Battle::EventUnitKilled>(this, &SfxService::OnUnitKilled);
}

void SfxService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    // An early attempt whose result is not needed: OnUnitKilled asks again.
    ViewService();
}

IUnitDeathSfxSource* SfxService::ViewService() {
    if (!viewService_ && locator_ != nullptr) {
        // The views may come up after this service; a missing one is looked for again.
        try {
            viewService_ = locator_->GetInstance<IUnitDeathSfxSource>();
        } catch (const Ember::Exception&) {
            return nullptr;
        }
    }
    return viewService_.get();
}

void SfxService::OnUnitKilled(const Battle::EventUnitKilled& event) {
    auto* views = ViewService();
    if (event.Unit == nullptr || views == nullptr) return;
    auto clip = views->GetDeathSfx(*event.Unit);
    if (!clip) return;
    // The manager is looked up only when there is a clip to play, then kept for later kills.
    if (!audioManager_ && locator_ != nullptr) {
        audioManager_ = locator_->GetInstance<AudioManager>();
    }
    if (audioManager_) audioManager_->PlaySFX(clip, 0.0f);
}

}  // namespace Client
