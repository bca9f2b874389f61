/*
 * Turns the message history into list rows with header flags, member entries and display names.
 * UpdateData composes the rows, GetItem fills one from the local caches and returns a copy, and
 * Load requests the user infos the caches lack so that a later GetItem can show them. The composed
 * rows are the shared state: GetItem is const yet writes into them through their pointers.
 * UpdateData has to run first, because until then there are no rows and GetItem throws.
 */
#include "client/ui/clans/chat/PageClanChatRequester.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/net/RequestManagers.h"
#include "client/util/SecurityHelper.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ClanRoleConfig.h"

namespace Client {
namespace {

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values, which the bytes of non-ASCII
// text would give with a signed char.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsText(const IClanChatMessage& message) {
    return dynamic_cast<const ClanChatTextMessage*>(&message) != nullptr;
}

bool IsUsername(ChatNotificationArgument kind) {
    return kind == ChatNotificationArgument::Username || kind == ChatNotificationArgument::UsernameFrom ||
           kind == ChatNotificationArgument::UsernameTo;
}

}  // namespace

PageClanChatRequester::PageClanChatRequester() : PageClanChatRequester(ServiceLocator::Instance()) {}

// The three services may come back null, and the methods that use them check for it. The locator
// is kept as a raw pointer for GetRoleName, so it must outlive this object.
PageClanChatRequester::PageClanChatRequester(Meta::Core::ServiceLocation::IServiceLocator& locator)
    : userInfoManager_(locator.GetInstance<Boss::UserInfoManager>()),
      clanInfoService_(locator.GetInstance<ClanInfoService>()),
      serverRequestManager_(locator.GetInstance<Net::GameServerRequestManager>()),
      locator_(&locator) {}

PageClanChatRequester::~PageClanChatRequester() = default;

// Compares a text with its direct predecessor only, not with the head of its group. Texts of one
// sender at 100, 150 and 200 stay one group, as each gap is 50; at 100 and 160 the gap of 60 still
// does not split them, while 161 does. The index must be in range and the messages non-null, since
// neither is checked.
bool PageClanChatRequester::IsHeader(const std::vector<std::shared_ptr<const IClanChatMessage>>& chatMessages,
                                     size_t index) {
    const auto& message = *chatMessages[index];
    if (!IsText(message))
        return false;
    if (index == 0)
        return true;
    const auto& previous = *chatMessages[index - 1];
    if (previous.MessageSenderId() != message.MessageSenderId())
        return true;
    // Anything but a text in between, such as an emoji of the same sender, ends the group.
    if (!IsText(previous))
        return true;
    return std::llabs(previous.MessageCreatedAt() - message.MessageCreatedAt()) >
           MessageCreateDifferenceForHeader;
}

void PageClanChatRequester::UpdateData(
    const std::vector<std::shared_ptr<const IClanChatMessage>>& chatMessages,
    const ClanMembersDto::Members& clanMembers) {
    // The rows are made anew, so names and user data resolved earlier are dropped and GetItem
    // reads them from the caches again.
    chatMessages_.clear();
    chatMessages_.reserve(chatMessages.size());
    for (size_t i = 0; i < chatMessages.size(); ++i) {
        std::shared_ptr<ClanMembersEntry> entry;
        // A sender who is not in the members list gets a null entry, which the chat element shows
        // as a non-member title.
        if (!clanMembers.TryGetValue(std::string(chatMessages[i]->MessageSenderId()), entry))
            entry = nullptr;
        chatMessages_.push_back(std::make_shared<ClanChatCompositeDto>(chatMessages[i], std::move(entry),
                                                                       IsHeader(chatMessages, i)));
    }
}

ClanChatCompositeDto PageClanChatRequester::GetItem(int32_t rowIndex) const {
    // The checked at() also catches a negative index, which turns into a huge size_t and throws
    // std::out_of_range.
    auto& row = *chatMessages_.at(static_cast<size_t>(rowIndex));
    if (const auto* system = dynamic_cast<const IClanChatSystemMessage*>(row.ClanChatMessage.get())) {
        for (const ChatNotificationArgument kind : system->Provider().Arguments()) {
            const std::string id = system->GetArgument(kind);
            // A name that is not cached yet is added as an empty string. Writing into the shared
            // row keeps the result for later readers.
            row.AddArgument(id, GetArgument(kind, id));
        }
    } else if (userInfoManager_ != nullptr) {
        Net::NetGetUserInfoResult info;
        if (userInfoManager_->GetLoadedInfo(std::string(row.ClanChatMessage->MessageSenderId()), info)) {
            row.SetFullData(std::move(info));
        }
    }
    return row;
}

void PageClanChatRequester::Load(int32_t startIndex, int32_t count) {
    if (serverRequestManager_ != nullptr && serverRequestManager_->IsBusy())
        return;
    if (userInfoManager_ == nullptr)
        return;
    // Clips the window to the rows that exist. With 10 rows, a start of -2 and a count of 5 give
    // first 0 and end 3, so rows 0 to 2 are looked at; a window past the end leaves the loop
    // empty.
    const int32_t first = std::max(startIndex, 0);
    const int32_t end = std::min(TotalCount(), startIndex + std::max(count, 0));
    std::vector<std::string> ids;
    std::set<std::string, std::less<>> seen;
    const auto add = [&](std::string id) {
        if (IsBlank(id) || seen.contains(id))
            return;
        Net::NetGetUserInfoResult info;
        if (userInfoManager_->GetLoadedInfo(id, info))
            return;
        // Copied into the set before the next line moves the string away.
        seen.insert(id);
        ids.push_back(std::move(id));
    };
    for (int32_t i = first; i < end; ++i) {
        const auto& message = chatMessages_[static_cast<size_t>(i)]->ClanChatMessage;
        add(std::string(message->MessageSenderId()));
        if (const auto* system = dynamic_cast<const IClanChatSystemMessage*>(message.get())) {
            for (const ChatNotificationArgument kind : system->Provider().Arguments()) {
                // Only user names come from the user info service; clan and role names have their
                // own sources, so their ids must not go into this request.
                if (IsUsername(kind))
                    add(system->GetArgument(kind));
            }
        }
    }
    if (ids.empty())
        return;
    // Not awaited and failures dropped: the rows read the names from the cache on a later bind,
    // and the list asks again for rows still missing them.
    Tasks::Forget(userInfoManager_->GetUsers(std::move(ids)), nullptr, "The chat user infos");
}

std::string PageClanChatRequester::GetArgument(ChatNotificationArgument argument,
                                               const std::string& argumentId) const {
    switch (argument) {
        case ChatNotificationArgument::Username:
        case ChatNotificationArgument::UsernameFrom:
        case ChatNotificationArgument::UsernameTo:
            return GetUsername(argumentId);
        case ChatNotificationArgument::ClanName:
            return GetClanName(argumentId);
        case ChatNotificationArgument::Role:
            return GetRoleName(argumentId);
    }
    // Reached only by a value that matches none of the cases. Leaving out a default label lets a
    // compiler warn when a new kind is added and not handled here.
    throw Ember::ArgumentOutOfRangeException("argument", std::to_string(static_cast<int32_t>(argument)),
                                             "Specified argument was out of the range of valid values.");
}

std::string PageClanChatRequester::GetUsername(const std::string& id) const {
    Net::NetGetUserInfoResult info;
    // An empty result means the info is not loaded. A loaded user without a nickname gets a name
    // derived from the id instead, so the two states stay apart.
    if (userInfoManager_ == nullptr || !userInfoManager_->GetLoadedInfo(id, info))
        return {};
    if (!info.Nickname || IsBlank(*info.Nickname))
        return SecurityHelper::GetObfuscatedPlayerName(id);
    return *info.Nickname;
}

std::string PageClanChatRequester::GetClanName(const std::string& id) const {
    if (clanInfoService_ == nullptr)
        return {};
    const auto loaded = clanInfoService_->GetLoadedInfo(id);
    return loaded.first ? loaded.second.Name.value_or("") : std::string();
}

std::string PageClanChatRequester::GetRoleName(const std::string& id) const {
    // Looked up on each call instead of being stored, so the current config manager is used; a
    // missing table, role or title gives an empty name.
    const auto configs = locator_->GetInstance<Model::Configs::IConfigManager>();
    auto* roles = configs != nullptr ? configs->ClanRoleTable() : nullptr;
    Model::Configs::ClanRoleConfig* role = nullptr;
    if (roles == nullptr || !roles->TryGetValue(id, role) || role == nullptr)
        return {};
    const auto* title = role->Title_LocalizedRef();
    return title != nullptr ? title->Value() : std::string();
}

}  // namespace Client
