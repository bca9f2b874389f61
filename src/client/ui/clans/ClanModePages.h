#pragma once
// The clans page's two modes: the search page for a player without a clan and the chat page of
// the player's clan. The search page keeps what the clans page hands it and records each call in
// order, so the page's flows can be read back.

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

// The chat mode as the clans page drives it; the page itself lives with the chat rows.
class IClanChatPage {
public:
    using Messages = ClanChatHistoryService::ComposedHistory;

    virtual ~IClanChatPage();
    virtual void SetContent(std::string myClan, Net::NetGetClanInfoResponse clanInfo, Messages clanChatMessages,
                            std::shared_ptr<ClanMembersDto> clanMembers,
                            std::shared_ptr<const ClanChestDto> clanChest) = 0;
    virtual void UpdateChestInformation(std::shared_ptr<const ClanChestDto> clanChest) = 0;
    virtual void UpdateChatMessages(Messages clanChatMessages, std::shared_ptr<ClanMembersDto> clanMembers) = 0;
    virtual void UpdateClanMembers(std::shared_ptr<ClanMembersDto> clanMembers) = 0;
    virtual void ButtonScrollToEnd() = 0;
    // True while the keyboard or the emoji selection is open, which it then closes.
    virtual bool HandleBack() = 0;
    virtual void SetVisibility(bool isVisible) = 0;
    virtual bool IsVisible() const = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PageClansSearch, "Client.PageClansSearch")
