#pragma once
// The clans page's two modes: the search page for a player without a clan and the chat page of
// the player's clan.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/responses/ClanResponses.h"
#include "client/ui/clans/PageClansSearch.h"

namespace Client {

class ClanChestDto;
class ClanMembersDto;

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
