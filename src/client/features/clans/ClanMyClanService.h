#pragma once
// The player's clan id, asked of the clan server once and shared by every caller while the
// request runs; a known id is kept until an answer, a failed chat start or the tick replaces
// it. Main thread only.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanCachedResult.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
struct NetGetClanMyClanResponse;
struct NetClanNotInClanResponse;
}  // namespace Client::Net

namespace Client {

class CloudTimeManager;
class EventClanChatStartupStatusChanged;

class ClanMyClanService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr int64_t CacheCooldown = 5;
    static constexpr int64_t ReserveCooldown = 30;
    static constexpr const char* TickEntryId = "ClanMyClan-Tick";

    ClanMyClanService();
    ~ClanMyClanService() override;

    // Takes the clan client and the server clock, listens for the two my-clan answers (which
    // may come with the reply to any clan batch) and the chat start, and starts the tick.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Stops listening and the tick.
    void TearDown() override;

    // The clan id, "" when the player is in no clan. Fails with NoServerResponseException
    // "Clan Exception" when the reply carries neither answer (held for 5 s), with
    // InternalLogicErrorException "Clan My Clan Error" when the request was dropped while it
    // ran, or with the batch's failure (held for 5 s).
    Tasks::Task<std::string> GetMyClan();

private:
    void OnNetGetClanMyClanResponse(const Net::NetGetClanMyClanResponse& response);
    void OnNetNotInClanResponse(const Net::NetClanNotInClanResponse& response);
    void OnClanChatStartupStatusChanged(const EventClanChatStartupStatusChanged& event);
    void ProcessResult(std::string clanId);
    void Tick();
    int64_t Now() const;

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    ClanCachedResult<std::string> myClanResult_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanMyClanService, "Client.ClanMyClanService")
