#pragma once
// The player's clan id, asked of the clan server once and shared by every caller while the
// request runs. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
struct NetGetClanMyClanResponse;
struct NetClanNotInClanResponse;
}  // namespace Client::Net

namespace Client {

class ClanMyClanService : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    ClanMyClanService();
    ~ClanMyClanService() override;

    // Takes the clan client and listens for the two my-clan answers, which may come with the
    // reply to any clan batch.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The clan id, "" when the player is in no clan. Fails with NoServerResponseException
    // "Clan Exception" when the reply carries neither answer, or with the batch's failure; a
    // failed answer is not kept, so the next call asks again.
    Tasks::Task<std::string> GetMyClan();

private:
    void OnMyClan(const Net::NetGetClanMyClanResponse& response);
    void OnNotInClan(const Net::NetClanNotInClanResponse& response);
    void ProcessResult(std::string clanId);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::optional<Tasks::TaskCompletionSource<std::string>> myClanResult_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanMyClanService, "Client.ClanMyClanService")
