/*
 * Declares a bus listener whose lifetime is driven by the service locator: Initialize connects it
 * and TearDown disconnects it. The handlers are public members, and the state they need is the
 * locator and config manager kept from Initialize.
 */
#pragma once
// Turns the meta layer's screen requests into screens: the rate-us flow and the lucky-card
// pick of lucky and faction chests.

#include <memory>

#include "base/TypeName.h"
#include "meta/core/EventShowUI.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class InterfaceConfig;
}  // namespace Model::Configs

namespace Meta::Managers {
class EventExpeditionRewardFactionClaimCall;
class EventLuckyChestRewardClaimCall;
}  // namespace Meta::Managers

namespace Client {

using EventShowInterface = Meta::BusEvents::UI::EventShowUI<const Model::Configs::InterfaceConfig*>;

// Both bases are needed: one brings the Initialize hook, the other the TearDown hook.
class MetaUIEventsListener final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                   public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    MetaUIEventsListener();
    ~MetaUIEventsListener() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // Acts on one interface row only and lets other requests pass.
    void OnShowInterface(const EventShowInterface& event);
    void OnEventExpeditionRewardFactionClaimCall(Meta::Managers::EventExpeditionRewardFactionClaimCall& event);
    void OnEventLuckyChestRewardClaimCall(Meta::Managers::EventLuckyChestRewardClaimCall& event);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // True between Initialize and TearDown; guards against unsubscribing twice.
    bool subscribed_ = false;
};

}  // namespace Client

// The registered name omits the const and the pointer of the C++ type argument, so it cannot be
// read off the alias above.
EMBER_TYPE_NAME(Client::EventShowInterface, "Meta.BusEvents.UI.EventShowUI<Model.Configs.InterfaceConfig>")
EMBER_TYPE_NAME(Client::MetaUIEventsListener, "Client.MetaUIEventsListener")
