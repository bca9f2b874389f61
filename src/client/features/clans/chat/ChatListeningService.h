#pragma once
// The connection to the clan chat server: one start call opens a session, then exactly one long
// poll stays outstanding, naming the sequence number of the last message seen. Each message is
// a JSON text of server responses, published on the bus like any server answer but only from
// the chat's own table. Two deadlines on the server clock restart a lost session; offline, the
// player is asked to retry. Main thread only.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/net/responses/ChatResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ChatServerRequestManager;
}

namespace Client {

class ClanChatHistoryService;
class CloudTimeManager;
class ISaveAndExit;

class ChatListeningService final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                   public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr int64_t CacheCooldown = 5;
    static constexpr int64_t AuthorizationFailedCooldown = 5;
    static constexpr int64_t ReserveCooldown = 30;
    static constexpr int32_t LongPullCooldown = 70;
    // How long a poll may stay unanswered before a new one replaces it.
    static constexpr int64_t ListeningReserve = 100;
    static constexpr int64_t SessionOpen = std::numeric_limits<int64_t>::max();
    static constexpr const char* TickEntryId = "ClanChatListening-Tick";

    // What a restart refreshes beyond the chat, reached from above the clan feature.
    struct Hooks {
        // A forced refresh of the arena battle history, not awaited.
        std::function<void()> RefreshArenaHistory;
        // Refreshes the clans page when it is the lobby page shown.
        std::function<void()> RefreshClansPage;
    };

    explicit ChatListeningService(Net::ServiceAddressPolicy addressPolicy, Hooks hooks = {});
    ~ChatListeningService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // The handshake's chat address and token; starts the first session.
    void SetToken(const std::string& url, const std::string& token);

    Tasks::Task<void> TryStartup();
    Tasks::Task<Net::NetChatStartupResponse> Startup();
    Tasks::Task<void> StartMessageListening();
    Tasks::Task<Net::NetChatMessageResponse> StartMessageListeningAsync();
    void ProcessMessageResult(const Net::NetChatMessageResponse& response);
    void RestartSession();
    void RestartConfirmation();
    void StopSession();
    bool CheckInternetConnection() const;
    // Saves every local section with a journal flush and quits; nothing calls it.
    void Exit();
    void Tick();

    int64_t CacheTill() const { return cacheTill_; }
    int64_t MessageCacheTill() const { return messageCacheTill_; }
    int32_t Sequence() const { return sequence_; }
    // For tests: the deadlines as the tick reads them.
    void SetDeadlines(int64_t cacheTill, int64_t messageCacheTill) {
        cacheTill_ = cacheTill;
        messageCacheTill_ = messageCacheTill;
    }

private:
    using StartupResult = Tasks::TaskCompletionSource<Net::NetChatStartupResponse>;
    using MessageResult = Tasks::TaskCompletionSource<Net::NetChatMessageResponse>;

    void OnNetChatStartupResponse(const Net::NetChatStartupResponse& response);
    void OnNetChatMessageResponse(const Net::NetChatMessageResponse& response);
    int64_t Now() const;
    // The session a running start or poll belongs to has been stopped since.
    bool IsStopped(const std::shared_ptr<Tasks::CancellationTokenSource>& session) const;
    static void Handle(std::exception_ptr failure);

    Net::ServiceAddressPolicy addressPolicy_;
    Hooks hooks_;
    // Shared with the running start and poll, which resume in it after a tear-down.
    std::shared_ptr<Net::ChatServerRequestManager> requestManager_;
    std::shared_ptr<ClanChatHistoryService> clanChatHistoryService_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<StartupResult> chatStartupResult_;
    std::shared_ptr<MessageResult> chatMessageResult_;
    std::shared_ptr<Tasks::CancellationTokenSource> cancellationTokenSource_;
    int64_t cacheTill_ = -1;
    int64_t messageCacheTill_ = -1;
    int32_t sequence_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ChatListeningService, "Client.ChatListeningService")
