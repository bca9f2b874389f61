#pragma once
// The chat history of the player's clan: fetched once per clan from the clan server, merged
// with the messages that arrive live, read into typed records, and handed to the screens as one
// list by creation time, with the revenge and removal services' changes applied. A change of
// clan seen in any clan answer clears it. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/util/CacheableTask.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
struct NetGetClanMyClanResponse;
struct NetClanNotInClanResponse;
}  // namespace Client::Net

namespace Client {

class CloudTimeManager;
class EventClanChatMessageReceived;
class IClanChatMessage;
class IChatHistoryUtilityService;
class ChatRevengeService;
class ChatRemoveMessageService;

// The result of a history request; the messages go into the service.
struct ClanChatHistory {};

class ClanChatHistoryService final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                     public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr int64_t CacheCooldown = 5;
    static constexpr int64_t ReserveCooldown = 60;
    static constexpr const char* TickEntryId = "ClanChatHistory-Tick";

    using Messages = std::map<std::string, std::shared_ptr<const IClanChatMessage>, std::less<>>;
    using ComposedHistory = std::vector<std::shared_ptr<const IClanChatMessage>>;
    using ParseChatMessageDelegate =
        std::function<std::shared_ptr<const IClanChatMessage>(const boost::json::object&)>;

    ClanChatHistoryService();
    ~ClanChatHistoryService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // Loads the clan's history unless it is held; a failed load is returned for 5 s.
    Tasks::Task<void> FillHistory(std::string clanId);
    Tasks::Task<ComposedHistory> GetComposedHistoryAsync(std::string clanId);
    void ClearHistory();
    bool AnyUserHelpRequests(std::string_view userId) const;

    // The composed list of what is held (for the benchmark and the tests).
    ComposedHistory GetComposedHistory() const;

private:
    using Request = CacheableTask<ClanChatHistory>;

    static Tasks::Task<ClanChatHistory> RunRequest(ClanChatHistoryService* self, std::shared_ptr<bool> alive,
                                                   Request& task, Tasks::CancellationToken token,
                                                   std::string clanId, std::shared_ptr<Messages> messages);
    void Tick();
    void UpdateUtilities();
    void ClearHistoryServices();
    void UpdateStoredClanId(const std::optional<std::string>& clanId);
    void ParseChatHistory(const std::vector<boost::json::object>& rawMessages, Messages& messages) const;
    std::shared_ptr<const IClanChatMessage> ParseChatMessage(const boost::json::object& rawMessage) const;
    bool IsUtilityMessage(std::string_view messageType, const boost::json::object& rawMessage) const;
    void OnClanChatMessageReceived(const EventClanChatMessageReceived& event);
    void OnNetGetClanMyClanResponse(const Net::NetGetClanMyClanResponse& response);
    void OnNetClanNotInClanResponse(const Net::NetClanNotInClanResponse& response);
    int64_t Now() const;

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    std::shared_ptr<Messages> receivedMessages_ = std::make_shared<Messages>();
    std::shared_ptr<Request> historyRequest_;
    std::map<std::string, ParseChatMessageDelegate, std::less<>> parsers_;
    std::vector<std::shared_ptr<IChatHistoryUtilityService>> utilityServices_;
    std::optional<std::string> storedClanId_;
    std::shared_ptr<ChatRevengeService> chatRevengeService_;
    std::shared_ptr<ChatRemoveMessageService> chatRemoveMessageService_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChatHistory, "Client.ClanChatHistory")
EMBER_TYPE_NAME(Client::ClanChatHistoryService, "Client.ClanChatHistoryService")
