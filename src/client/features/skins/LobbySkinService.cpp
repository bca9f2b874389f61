/*
 * Swaps the lobby scenery when the selected campaign skin changes. The bus handler ignores the
 * event's contents and calls UpdateCurrentSkin, which asks the skin service for the selection
 * again. Initialize only fetches services and subscribes, so no scenery exists until the first
 * event or direct call.
 */
#include "client/features/skins/LobbySkinService.h"

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/LocationSkinEvents.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/army/LocationSkinService.h"
#include "platform/Engine.h"

namespace Client {

const Platform::Vector3 LobbySkinService::FarPosition{200.0f, 200.0f, 200.0f};

LobbySkinService::LobbySkinService() = default;

LobbySkinService::~LobbySkinService() {
    // The subscription is tied to this object, so it must end before the object does.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventLocationCampaignSkinChanged>(
            this, &LobbySkinService::OnEventLocationSkinChanged);
    }
}

void LobbySkinService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locationSkinService_ = serviceLocator.GetInstance<Meta::Managers::LocationSkinService>();
    templates_ = serviceLocator.GetInstance<BundlesTemplateService>();
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::Managers::EventLocationCampaignSkinChanged>(
            this, &LobbySkinService::OnEventLocationSkinChanged);
    }
}

void LobbySkinService::UpdateCurrentSkin() {
    const auto engine = Platform::Engine::Current();
    // The handle yields null when the node is already gone, so it is not destroyed twice.
    if (auto* current = current_.Get()) {
        engine->Destroy(*current);
    }
    // Cleared before the checks below: if one throws, there is no current scenery and no event is
    // published.
    current_ = {};
    const auto* skin = locationSkinService_->GetSelectedCampaignSkin();
    // A missing selection and a skin without a template both end in the same exception.
    const auto* lobby = skin != nullptr ? skin->LobbyTemplateIdRef() : nullptr;
    if (lobby == nullptr) {
        throw Ember::NullReferenceException("The selected campaign skin has no lobby template");
    }
    const auto nodeTemplate = templates_->LoadSceneNode(lobby);
    if (!nodeTemplate) {
        throw Ember::NullReferenceException("Lobby template `" + lobby->Key() + "` is not in its bundle");
    }
    auto& node = engine->Instantiate(*nodeTemplate);
    node.GetTransform().SetPosition(FarPosition);
    node.GetTransform().SetRotation(Platform::Quaternion::Identity());
    current_ = node.Handle();
    EventLobbySkinUpdated updated;
    // Published last, so a handler that calls GetCurrentLobbyInstance finds the new scenery.
    ServiceBus::Instance().Publish(updated);
}

void LobbySkinService::OnEventLocationSkinChanged(Meta::Managers::EventLocationCampaignSkinChanged&) {
    UpdateCurrentSkin();
}

}  // namespace Client
