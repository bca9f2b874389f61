#pragma once
// What other players' names and avatars come from: the infos known so far, and a request for
// some users that answers the whole map once the batch is handled. The boss season client keeps
// them; the clan chat asks through this.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/AccountResponses.h"

namespace Client::Net {

using UserInfoMap = std::map<std::string, NetGetUserInfoResult>;

class IUserInfoSource {
public:
    virtual ~IUserInfoSource();
    // (false, an empty info) for a user not known yet.
    virtual std::pair<bool, NetGetUserInfoResult> GetLoadedInfo(const std::string& userId) = 0;
    // Nothing is sent for an empty list; failures of the batch propagate.
    virtual Tasks::Task<std::shared_ptr<const UserInfoMap>> GetUsers(std::vector<std::string> userIds) = 0;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::IUserInfoSource, "Client.Net.IUserInfoSource")
