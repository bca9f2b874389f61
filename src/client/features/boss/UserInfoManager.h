#pragma once
// Other players' public profiles (avatar and nickname) by user id, for the boss and race
// rankings, clan member lists and clan chat. Infos are kept for the whole run; the player's
// own comes from the profile, never from the server.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/IUserInfoSource.h"
#include "client/net/responses/AccountResponses.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class ProfileManager;
}

namespace Client::Net {
class AuthInfoManager;
class GameServerRequestManager;
}  // namespace Client::Net

namespace Client::Boss {

class UserInfoManager : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                        public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                        public Net::IUserInfoSource {
public:
    using UserInfo = Net::NetGetUserInfoResult;
    using UserInfoMap = Net::UserInfoMap;

    UserInfoManager();
    ~UserInfoManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    // The player's own id is always found, from the profile; others when an answer came.
    bool GetLoadedInfo(const std::string& userId, UserInfo& info);
    std::pair<bool, UserInfo> GetLoadedInfo(const std::string& userId) override;

    // Asks for the users (nothing for an empty list) and returns every info held, read-only: the
    // map itself, which answers of later batches keep filling. Failures of the batch propagate.
    Tasks::Task<std::shared_ptr<const UserInfoMap>> GetUsers(std::vector<std::string> userIds) override;
    // Asks without waiting, unless the list is empty or the server is busy; failures are ignored.
    void MakeUsersRequest(std::vector<std::string> userIds);
    // The game client is busy or the last request made here has not ended.
    bool IsServerBusy() const;

    const UserInfoMap& Infos() const { return *infos_; }

private:
    void OnUserInfo(const Net::NetGetUserInfoResult& answer);
    Tasks::Task<void> Send(std::vector<std::string> userIds);

    std::shared_ptr<Net::GameServerRequestManager> requests_;
    std::shared_ptr<Net::AuthInfoManager> auth_;
    std::shared_ptr<Meta::Managers::ProfileManager> profile_;
    // Shared with the callers of GetUsers as a read-only view; never emptied.
    std::shared_ptr<UserInfoMap> infos_ = std::make_shared<UserInfoMap>();
    std::optional<Tasks::Task<void>> lastRequest_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UserInfoManager, "Client.Boss.UserInfoManager")
