#pragma once
// The display texts of a chat system message's arguments: user names and the clan name, loaded
// from the server when they are not cached, and role titles from the role table. Returned as
// typed; whoever puts them into rich text escapes them there. Main thread only.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class IUserInfoSource;
}
namespace Model::Configs {
class IConfigManager;
}

namespace Client {

class ClanInfoService;
class ClanMyClanService;

class ChatArgumentService final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    ChatArgumentService();
    ~ChatArgumentService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // ArgumentOutOfRangeException naming "argument" for a value outside the enumeration.
    Tasks::Task<std::string> GetArgumentAsync(ChatNotificationArgument argument, std::string argumentId);
    // The role's localised title; empty for a role the table lacks.
    std::string GetRoleName(const std::string& argumentId) const;
    // The nickname, or the default display name of the id when it is blank or unknown.
    Tasks::Task<std::string> GetUsername(std::string argumentId);
    // Empty when the server knows no such clan.
    Tasks::Task<std::string> GetClanName(std::string argumentId);

private:
    std::shared_ptr<ClanInfoService> clanInfoService_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Net::IUserInfoSource> userInfoManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

// A clan service with no behaviour, registered at start-up.
class ClanManager final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanManager();
    ~ClanManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDown() override {}

private:
    std::shared_ptr<ClanMyClanService> myClanService_;
    std::shared_ptr<ClanInfoService> clanInfoService_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ChatArgumentService, "Client.ChatArgumentService")
EMBER_TYPE_NAME(Client::ClanManager, "Client.ClanManager")
