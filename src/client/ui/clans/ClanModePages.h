#pragma once
// The clans page's two modes: the search page for a player without a clan and the chat page of
// the player's clan. Until their own views arrive they keep what the clans page hands them and
// record each call in order, so the page's flows can be read back.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/responses/ClanResponses.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Client {

class ClanChestDto;
class ClanMembersDto;

// Both show in the UI dump what they were handed, so a run can be read from it.
class PageClansSearch final : public UIBase, public Platform::IDumpedComponent {
public:
    PageClansSearch();
    ~PageClansSearch() override;

    void SetContent(ClanList clanListResponse, std::string playerClanId);

    // "SetContent" and the other calls, in order.
    const std::vector<std::string>& Calls() const { return calls_; }
    const ClanList& ClanListResponse() const { return clanList_; }
    const std::string& PlayerClanId() const { return playerClanId_; }
    std::string DumpKind() const override { return "PageClansSearch"; }
    // calls, clans (the listed clan ids joined by ","), playerClanId.
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<PageClansSearch>& Serialized();

private:
    std::vector<std::string> calls_;
    ClanList clanList_;
    std::string playerClanId_;
};

class PageClanChat final : public UIBase, public Platform::IDumpedComponent {
public:
    using Messages = ClanChatHistoryService::ComposedHistory;

    PageClanChat();
    ~PageClanChat() override;

    void SetContent(std::string myClan, Net::NetGetClanInfoResponse clanInfo, Messages clanChatMessages,
                    std::shared_ptr<ClanMembersDto> clanMembers, std::shared_ptr<const ClanChestDto> clanChest);
    void UpdateChestInformation(std::shared_ptr<const ClanChestDto> clanChest);
    void UpdateChatMessages(Messages clanChatMessages, std::shared_ptr<ClanMembersDto> clanMembers);
    void UpdateClanMembers(std::shared_ptr<ClanMembersDto> clanMembers);
    void ButtonScrollToEnd();
    // True while the keyboard or the emoji selection is open, which it then closes.
    bool HandleBack();

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::string& MyClan() const { return myClan_; }
    const Net::NetGetClanInfoResponse& ClanInfo() const { return clanInfo_; }
    const Messages& ChatMessages() const { return messages_; }
    const std::shared_ptr<ClanMembersDto>& Members() const { return members_; }
    const std::shared_ptr<const ClanChestDto>& Chest() const { return chest_; }
    // Whether the keyboard or the emoji selection is open.
    void SetInputOpen(bool isOpen) { inputOpen_ = isOpen; }
    std::string DumpKind() const override { return "PageClanChat"; }
    // calls, clan, name, members (the member count), chest (its id), points.
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<PageClanChat>& Serialized();

private:
    std::vector<std::string> calls_;
    std::string myClan_;
    Net::NetGetClanInfoResponse clanInfo_;
    Messages messages_;
    std::shared_ptr<ClanMembersDto> members_;
    std::shared_ptr<const ClanChestDto> chest_;
    bool inputOpen_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PageClansSearch, "Client.PageClansSearch")
EMBER_TYPE_NAME(Client::PageClanChat, "Client.PageClanChat")
