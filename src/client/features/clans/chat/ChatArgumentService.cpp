/*
 * Resolves an argument of a chat notification, given as a kind and an id, into the text to show.
 * User and clan names are first looked up among the infos already loaded, and only a miss awaits a
 * request; role names come straight from the config tables. Missing data gives a substitute or an
 * empty string, while a failed request passes its exception on to the caller.
 */
#include "client/features/clans/chat/ChatArgumentService.h"

#include <vector>

#include "base/Exceptions.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/IUserInfoSource.h"
#include "client/net/PvpArenaHistoryBattle.h"
#include "client/util/SecurityHelper.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ClanRoleConfig.h"

namespace Client {

ChatArgumentService::ChatArgumentService() = default;
ChatArgumentService::~ChatArgumentService() = default;

void ChatArgumentService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clanInfoService_ = serviceLocator.GetInstance<ClanInfoService>();
    // The user infos are asked for on first use: nothing calls this service at start-up.
    locator_ = &serviceLocator;
    configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
}

Tasks::Task<std::string> ChatArgumentService::GetArgumentAsync(ChatNotificationArgument argument,
                                                               std::string argumentId) {
    switch (argument) {
        // The three username kinds differ only in their place in the message, so they share one
        // lookup by user id.
        case ChatNotificationArgument::Username:
        case ChatNotificationArgument::UsernameFrom:
        case ChatNotificationArgument::UsernameTo:
            co_return co_await GetUsername(std::move(argumentId));
        case ChatNotificationArgument::ClanName:
            co_return co_await GetClanName(std::move(argumentId));
        case ChatNotificationArgument::Role:
            co_return GetRoleName(argumentId);
    }
    // Reached by a value that has no case above, such as a number cast to the enum. The message
    // carries that number, and because this is a coroutine the exception reaches the caller
    // through the task.
    throw Ember::ArgumentOutOfRangeException("argument", std::to_string(static_cast<int32_t>(argument)),
                                             "Specified argument was out of the range of valid values.");
}

// A missing config manager, a missing table, an unknown role id and a role without a title all end
// in an empty string.
std::string ChatArgumentService::GetRoleName(const std::string& argumentId) const {
    auto* roles = configManager_ ? configManager_->ClanRoleTable() : nullptr;
    Model::Configs::ClanRoleConfig* role = nullptr;
    if (roles == nullptr || !roles->TryGetValue(argumentId, role))
        return {};
    const auto* title = role->Title_LocalizedRef();
    return title != nullptr ? title->Value() : std::string();
}

Tasks::Task<std::string> ChatArgumentService::GetUsername(std::string argumentId) {
    // Resolved once and then kept. The locator is held as a plain pointer, so it must still be
    // alive when the first username is asked for.
    if (!userInfoManager_)
        userInfoManager_ = locator_->GetInstance<Net::IUserInfoSource>();
    auto loaded = userInfoManager_->GetLoadedInfo(argumentId);
    Net::NetGetUserInfoResult info = std::move(loaded.second);
    // The flag decides whether to ask the server, not the content: a loaded info with a blank
    // nickname causes no request.
    if (!loaded.first) {
        // The list is built before the await: GCC refuses an initializer list inside one.
        std::vector<std::string> ids{argumentId};
        const auto users = co_await userInfoManager_->GetUsers(std::move(ids));
        // The answer may lack the id; a default info then goes on to the blank check below.
        const auto entry = users->find(argumentId);
        info = entry != users->end() ? entry->second : Net::NetGetUserInfoResult{};
    }
    // The dereference below depends on this check having ruled out an absent nickname. A blank one
    // is replaced by a name made from the user id.
    if (Net::IsBlank(info.Nickname))
        co_return SecurityHelper::GetObfuscatedPlayerName(argumentId);
    co_return *info.Nickname;
}

// Works like GetUsername but has no substitute name: a clan that is absent from the answer, or has
// no name, yields an empty string.
Tasks::Task<std::string> ChatArgumentService::GetClanName(std::string argumentId) {
    auto loaded = clanInfoService_->GetLoadedInfo(argumentId);
    Net::NetGetClanInfoResponse info = std::move(loaded.second);
    if (!loaded.first) {
        std::vector<std::string> ids{argumentId};
        const auto clans = co_await clanInfoService_->GetClanInfos(std::move(ids));
        const auto entry = clans->find(argumentId);
        info = entry != clans->end() ? entry->second : Net::NetGetClanInfoResponse{};
    }
    co_return info.Name.value_or(std::string());
}

ClanManager::ClanManager() = default;
ClanManager::~ClanManager() = default;

}  // namespace Client
