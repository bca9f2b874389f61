/*
 * Turns chest timers and watched ads into commands for the command processor. Initialize has to
 * run before UpdateService, which uses the services it fetched without checking them; TearDown
 * ends the event subscription.
 */
#include "client/features/lobby/ChampaignChestManagerClient.h"

#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/util/format/TimeUtils.h"
#include "config/battle/CampaignChestConfig.h"
#include "meta/economy/CampaignChestManager.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/EconomyCommands.h"

namespace Client {

namespace Chest = Meta::CommandProcessor::Commands::CampaignChest;

ChampaignChestManagerClient::ChampaignChestManagerClient() = default;
ChampaignChestManagerClient::~ChampaignChestManagerClient() { TearDown(); }

void ChampaignChestManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    chests_ = serviceLocator.GetInstance<Meta::Managers::CampaignChestManager>();
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    // A second Initialize refreshes the services but does not subscribe again, so one ad still
    // sends one skip command.
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::Managers::EventChestTimeSkipByAds>(
            this, &ChampaignChestManagerClient::OnChestTimeSkipByAds);
    }
}

void ChampaignChestManagerClient::UpdateService() {
    if (!FrameCountHelper::IsFrame30()) return;
    // The command names no chest; this check only asks whether at least one is ready at the cloud
    // clock's time.
    if (chests_->HasAvailableForOpening(clock_->Timestamp())) {
        ServiceLocatorExtensions::ProcessCommand(*locator_, Chest::CampaignChestActivateCommand{});
    }
}

// Also called by the destructor, since the bus was given this object's address; the flag makes the
// second call do nothing.
void ChampaignChestManagerClient::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventChestTimeSkipByAds>(
        this, &ChampaignChestManagerClient::OnChestTimeSkipByAds);
}

void ChampaignChestManagerClient::OnChestTimeSkipByAds(const Meta::Managers::EventChestTimeSkipByAds& event) {
    // The command needs the chest's key, so an event without a config is ignored.
    if (event.ChestConfig == nullptr) return;
    ServiceLocatorExtensions::ProcessCommand(*locator_,
                                             Chest::CampaignChestSkipByAdsCommand(event.ChestConfig->Key()));
}

}  // namespace Client
