/*
 * Polls the idle income on a slow frame beat and publishes one event when some store is full. A
 * flag then silences the polling until a passive reward event clears it. Initialize has to run
 * before UpdateService, since it fetches the manager and the clock used there.
 */
#include "client/features/lobby/PassiveRewardManagerClient.h"

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/util/format/TimeUtils.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/PassiveRewardManager.h"

namespace Client {

PassiveRewardManagerClient::PassiveRewardManagerClient() = default;
PassiveRewardManagerClient::~PassiveRewardManagerClient() { TearDown(); }

void PassiveRewardManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    passiveRewards_ = serviceLocator.GetInstance<Meta::Managers::PassiveRewardManager>();
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::Managers::EventPassiveReward>(
            this, &PassiveRewardManagerClient::OnPassiveReward);
    }
}

void PassiveRewardManagerClient::UpdateService() {
    if (!FrameCountHelper::IsFrame30() || notified_) return;
    if (passiveRewards_->IsSomeFull(clock_->Timestamp())) {
        // Set before publishing, so if a handler run by Publish triggers a passive reward event,
        // the reset made by OnPassiveReward is not overwritten.
        notified_ = true;
        EventPassiveRewardIsFull full;
        ServiceBus::Instance().Publish(full);
    }
}

void PassiveRewardManagerClient::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventPassiveReward>(
        this, &PassiveRewardManagerClient::OnPassiveReward);
}

// Arms the announcement again, so the next full store is reported.
void PassiveRewardManagerClient::OnPassiveReward(const Meta::Managers::EventPassiveReward&) { notified_ = false; }

}  // namespace Client
