/*
 * Listens on the service bus for chest points and publishes EventClanChestPointsChanged when the
 * number differs from the last one. Initialize may run twice without a second subscription, and
 * TearDown or the destructor ends it.
 */
#include "client/features/clans/ClanChestPointsService.h"

#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/responses/ClanResponses.h"

namespace Client {

ClanChestPointsService::ClanChestPointsService() = default;

ClanChestPointsService::~ClanChestPointsService() {
    if (subscribed_) TearDown();
}

void ClanChestPointsService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetGetClanChestPointsResponse>(
        this, &ClanChestPointsService::OnClanChestPointsResponse);
}

void ClanChestPointsService::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetGetClanChestPointsResponse>(
        this, &ClanChestPointsService::OnClanChestPointsResponse);
}

void ClanChestPointsService::OnClanChestPointsResponse(const Net::NetGetClanChestPointsResponse& response) {
    // The count starts at 0, so a first answer of 0 publishes nothing; a 120 after it publishes
    // once, and a repeated 120 is dropped.
    if (response.Points == StoredPoints) return;
    // Stored before the event goes out, because listeners such as ClanChestReminderSource read
    // StoredPoints when it arrives.
    StoredPoints = response.Points;
    ServiceBus::Instance().Publish(EventClanChestPointsChanged(response.Points));
}

}  // namespace Client
