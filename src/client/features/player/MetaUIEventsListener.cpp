/*
 * Listens on the service bus for three requests and answers each with a client screen. An
 * interface request is compared with the configured rate-us row and goes to the rate manager,
 * while the two chest claims share one helper that opens the lucky-card popup. Initialize stores
 * the locator and config manager before it subscribes, since the handlers use both, and TearDown
 * undoes the subscriptions.
 */
#include "client/features/player/MetaUIEventsListener.h"

#include "client/core/IRateManager.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "records/economy/ChestEvents.h"

namespace Client {
namespace {

// The chest service comes in as a bare pointer that this helper does not own, so it has to stay
// alive for as long as the popup uses it.
void OpenLuckyCard(Meta::Economy::IChestService* chestService, const Meta::Economy::LuckyCardMeta& meta) {
    auto setup = std::make_shared<UISetupPopupLuckyCard>();
    setup->ChestService = chestService;
    setup->LuckyCardMeta = meta;
    // The back button is hidden for both kinds of chest.
    setup->ButtonBackVisible = false;
    UIManager::Instance()->ActivatePopupByName(UIPopupLuckyCardTypeName, std::move(setup));
}

}  // namespace

MetaUIEventsListener::MetaUIEventsListener() = default;
MetaUIEventsListener::~MetaUIEventsListener() = default;

void MetaUIEventsListener::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    configManager_ = locator.GetInstance<Model::Configs::IConfigManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventShowInterface>(this, &MetaUIEventsListener::OnShowInterface);
    bus.Subscribe<Meta::Managers::EventExpeditionRewardFactionClaimCall>(
        this, &MetaUIEventsListener::OnEventExpeditionRewardFactionClaimCall);
    bus.Subscribe<Meta::Managers::EventLuckyChestRewardClaimCall>(
        this, &MetaUIEventsListener::OnEventLuckyChestRewardClaimCall);
    subscribed_ = true;
}

void MetaUIEventsListener::TearDown() {
    // Makes TearDown harmless before Initialize and on a second call.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    // Each pair of object and method must match one given in Initialize; a subscription added
    // there needs its counterpart here.
    bus.Unsubscribe<EventShowInterface>(this, &MetaUIEventsListener::OnShowInterface);
    bus.Unsubscribe<Meta::Managers::EventExpeditionRewardFactionClaimCall>(
        this, &MetaUIEventsListener::OnEventExpeditionRewardFactionClaimCall);
    bus.Unsubscribe<Meta::Managers::EventLuckyChestRewardClaimCall>(
        this, &MetaUIEventsListener::OnEventLuckyChestRewardClaimCall);
}

void MetaUIEventsListener::OnShowInterface(const EventShowInterface& event) {
    const auto* alias = configManager_->Alias();
    // By identity: the very row the alias names, not one with the same key.
    const Model::Configs::InterfaceConfig* rateUs = alias != nullptr ? alias->RateUsInterfaceIdRef() : nullptr;
    // With no alias row or no rate-us reference the request is ignored, as is a request for
    // another interface.
    if (rateUs == nullptr || event.Config() != rateUs) {
        return;
    }
    locator_->GetInstance<IRateManager>()->RequestRateUs();
}

// Same popup as for lucky chests; only the names of the event's fields differ.
void MetaUIEventsListener::OnEventExpeditionRewardFactionClaimCall(
    Meta::Managers::EventExpeditionRewardFactionClaimCall& event) {
    OpenLuckyCard(event.ExpeditionChestService, event.LuckyCardMeta);
}

void MetaUIEventsListener::OnEventLuckyChestRewardClaimCall(Meta::Managers::EventLuckyChestRewardClaimCall& event) {
    OpenLuckyCard(event.ChestService, event.Meta);
}

}  // namespace Client
