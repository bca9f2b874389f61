/*
 * Turns skin unlock events from the service bus into popups, at once or after loading. While the
 * game is loading, unlocked skins collect in a list that OnGameLoaded empties. Each subscription
 * has its own flag, which Initialize, TearDown and OnGameLoaded keep in step with the bus.
 */
#include "client/features/lobby/LocationSkinServiceClient.h"

#include <utility>

#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinEvents.h"

namespace Client {

LocationSkinServiceClient::LocationSkinServiceClient(std::function<bool()> isGameLoaded, OpenPopup openPopup)
    : isGameLoaded_(std::move(isGameLoaded)), openPopup_(std::move(openPopup)) {}

// The bus was given this object's address, so the subscriptions must end before the object does.
LocationSkinServiceClient::~LocationSkinServiceClient() { TearDown(); }

void LocationSkinServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    auto& bus = ServiceBus::Instance();
    // The flag keeps a repeated Initialize from subscribing a second time.
    if (!unlockSubscribed_) {
        unlockSubscribed_ = true;
        bus.Subscribe<Meta::Managers::EventLocationCampaignSkinUnlocked>(
            this, &LocationSkinServiceClient::OnLocationCampaignSkinUnlocked);
    }
    if (!loadedSubscribed_) {
        loadedSubscribed_ = true;
        bus.Subscribe<EventGameLoaded>(this, &LocationSkinServiceClient::OnGameLoaded);
    }
}

void LocationSkinServiceClient::TearDown() {
    auto& bus = ServiceBus::Instance();
    if (unlockSubscribed_) {
        unlockSubscribed_ = false;
        bus.Unsubscribe<Meta::Managers::EventLocationCampaignSkinUnlocked>(
            this, &LocationSkinServiceClient::OnLocationCampaignSkinUnlocked);
    }
    if (loadedSubscribed_) {
        loadedSubscribed_ = false;
        bus.Unsubscribe<EventGameLoaded>(this, &LocationSkinServiceClient::OnGameLoaded);
    }
}

void LocationSkinServiceClient::OnLocationCampaignSkinUnlocked(
    const Meta::Managers::EventLocationCampaignSkinUnlocked& event) {
    if (event.LocationSkinConfig == nullptr) return;
    // With no isGameLoaded function the game counts as still loading and the skin is held.
    if (isGameLoaded_ && isGameLoaded_()) {
        if (openPopup_) openPopup_(*event.LocationSkinConfig);
        return;
    }
    // Only the pointer is kept, so the config must stay alive until the game has loaded.
    held_.push_back(event.LocationSkinConfig);
}

void LocationSkinServiceClient::OnGameLoaded(const EventGameLoaded&) {
    // Working on a local list keeps the loop valid if opening a popup leads to another unlock,
    // which would append to held_.
    auto held = std::move(held_);
    held_.clear();
    for (const auto* skin : held) {
        // A skin unlocked without a reason has nothing to tell at start-up.
        const auto& reason = skin->LocationUnlockReason();
        if (reason.has_value() && !reason->empty() && openPopup_) openPopup_(*skin);
    }
    // Loading is handled once; clearing the flag also stops TearDown from unsubscribing again.
    if (loadedSubscribed_) {
        loadedSubscribed_ = false;
        ServiceBus::Instance().Unsubscribe<EventGameLoaded>(this, &LocationSkinServiceClient::OnGameLoaded);
    }
}

}  // namespace Client
