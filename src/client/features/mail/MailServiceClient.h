#pragma once
// The client's copy of the player's mailbox: the letter list fetched from the game API and
// replaced whole on each fetch, letters dropped as they expire, the letters gathered on this
// device since the fetch, and the count of letters with rewards still to gather (the badge).
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/MailResponses.h"
#include "records/modes/MailData.h"
#include "services/IServiceLocator.h"

namespace Meta::BusEvents {
class EventMailRewardGathered;
class EventMailRemoved;
class EventRaceChanged;
}  // namespace Meta::BusEvents
namespace Client::Net {
class GameServerRequestManager;
}

namespace Client {

class CloudTimeManager;
class MailClientWrapperService;
class EventGameLoaded;
class EventPvpSeasonExpired;
class EventBossSeasonExpired;

using MailDataPtr = std::shared_ptr<const Meta::Modes::IMailData>;

class MailServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* UpdateExpiredTimerKey = "MailServiceClient_UpdateExpiredTimerKey";
    static constexpr float UpdateExpiredInterval = 3.0f;

    MailServiceClient();
    ~MailServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The cached list; fetched first when isForce is set or new letters were announced.
    Tasks::Task<std::vector<MailDataPtr>> GetMailsAsync(bool isForce);
    Tasks::Task<std::pair<bool, Net::NetGetMailListResponse>> GetMailsInternalAsync();

    std::string GetMailHeader(const Meta::Modes::IMailData& mailData) const;
    std::vector<std::string> GetMailText(const Meta::Modes::IMailData& mailData) const;
    bool IsRewardGathered(const std::string& mailId) const;
    int32_t GetMailWithAvailableRewardsCount() const;
    MailDataPtr GetMailFromCache(const std::string& mailId) const;
    void RemoveMailFromCache(const std::string& mailId);
    void MarkMailAsRewardGathered(const std::string& mailId);

    void RefreshCache(const Net::NetGetMailListResponse& response);
    void ClearCache();
    void UpdateExpired();

    const std::vector<MailDataPtr>& Cache() const { return cache_; }

private:
    using ListResult = std::pair<bool, Net::NetGetMailListResponse>;

    void GetMailsOnEvent();
    void OnEventGameLoaded(const EventGameLoaded&) { GetMailsOnEvent(); }
    void OnEventPvpSeasonExpired(const EventPvpSeasonExpired&) { GetMailsOnEvent(); }
    void OnEventBossSeasonExpired(const EventBossSeasonExpired&) { GetMailsOnEvent(); }
    void OnEventRaceChanged(const Meta::BusEvents::EventRaceChanged&) { cacheExpirationFlag_ = true; }
    void OnEventMailRewardGathered(const Meta::BusEvents::EventMailRewardGathered& e);
    void OnEventMailRemoved(const Meta::BusEvents::EventMailRemoved& e);
    void OnNetNewMailResponse(const Net::NetNewMailResponse& e);
    Tasks::Task<void> RunListRequest(Tasks::TaskCompletionSource<ListResult> pending);
    static void PublishCacheChanged();

    std::vector<MailDataPtr> cache_;
    std::map<std::string, bool> overrideRewardIsGathered_;
    bool cacheExpirationFlag_ = false;
    int32_t newMailResponseCounter_ = 0;
    std::optional<Tasks::TaskCompletionSource<ListResult>> pendingListRequest_;
    std::shared_ptr<Net::GameServerRequestManager> requestManager_;
    std::shared_ptr<MailClientWrapperService> wrapperService_;
    std::shared_ptr<CloudTimeManager> cloudTime_;
    bool subscribed_ = false;
    // Expires with the service: a read still waiting then ends without touching it.
    std::shared_ptr<void> alive_ = std::make_shared<char>(0);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MailServiceClient, "Client.MailServiceClient")
