#pragma once
// The public info of clans by clan id, filled by every clan info answer whoever asked, and
// loaded on request. An info stays until its clan is reported not found or a chat start
// fails. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/ClanResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
}  // namespace Client::Net

namespace Client {

class EventClanChatStartupStatusChanged;

using ClanInfoMap = std::map<std::string, Net::NetGetClanInfoResponse>;

class ClanInfoService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                        public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanInfoService();
    ~ClanInfoService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // From the cache only: (false, an empty info) when the clan is not there.
    std::pair<bool, Net::NetGetClanInfoResponse> GetLoadedInfo(const std::string& clanId) const;
    // Fails with KeyNotFoundException when the answer did not include the clan.
    Tasks::Task<Net::NetGetClanInfoResponse> GetOrLoadInfo(std::string clanId);
    // The whole cache, a live view, after asking for the given clans (nothing is sent for an
    // empty list).
    Tasks::Task<std::shared_ptr<const ClanInfoMap>> GetClanInfos(std::vector<std::string> clanIds);

private:
    void OnNetGetClanInfoResponse(const Net::NetGetClanInfoResponse& response);
    void OnNetClanNotFoundResponse(const Net::NetClanNotFoundResponse& response);
    void OnClanChatStartupStatusChanged(const EventClanChatStartupStatusChanged& event);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    const std::shared_ptr<ClanInfoMap> clanCache_ = std::make_shared<ClanInfoMap>();
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanInfoService, "Client.ClanInfoService")
