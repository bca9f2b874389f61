#pragma once
// One row of the clan chat list: the message, the sender's membership, whether it opens a group,
// and the names it shows, filled in from local caches as they arrive. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/net/responses/AccountResponses.h"

namespace Client {

class ClanChatCompositeDto {
public:
    ClanChatCompositeDto(std::shared_ptr<const IClanChatMessage> message,
                         std::shared_ptr<const ::Client::ClanMembersEntry> clanMembersEntry,
                         bool isHeaderMessage);

    void SetFullData(Net::NetGetUserInfoResult userInfo) { UserInfo = std::move(userInfo); }
    // A key already stored takes the new value.
    void AddArgument(const std::string& key, std::string value) { arguments_[key] = std::move(value); }
    // The row still lacks data: the sender's info, or a resolved text for a system message.
    bool IsEmpty() const;
    // The system message's translated format filled with the stored texts by position.
    std::string ComposeMessage() const;

    const std::map<std::string, std::string>& Arguments() const { return arguments_; }

    std::shared_ptr<const IClanChatMessage> ClanChatMessage;
    // None when the sender is no longer a member.
    std::shared_ptr<const ::Client::ClanMembersEntry> ClanMembersEntry;
    bool IsHeaderMessage = false;
    Net::NetGetUserInfoResult UserInfo;

private:
    std::map<std::string, std::string> arguments_;
};

}  // namespace Client
