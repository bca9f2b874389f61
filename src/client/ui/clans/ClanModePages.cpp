#include "client/ui/clans/ClanModePages.h"

#include <utility>

#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanMembersService.h"

namespace Client {

PageClansSearch::PageClansSearch() = default;
PageClansSearch::~PageClansSearch() = default;

void PageClansSearch::SetContent(ClanList clanListResponse, std::string playerClanId) {
    calls_.emplace_back("SetContent");
    clanList_ = std::move(clanListResponse);
    playerClanId_ = std::move(playerClanId);
}

const Platform::SerializedMembers<PageClansSearch>& PageClansSearch::Serialized() {
    static const Platform::SerializedMembers<PageClansSearch> members{};
    return members;
}

PageClanChat::PageClanChat() = default;
PageClanChat::~PageClanChat() = default;

void PageClanChat::SetContent(std::string myClan, Net::NetGetClanInfoResponse clanInfo, Messages clanChatMessages,
                              std::shared_ptr<ClanMembersDto> clanMembers,
                              std::shared_ptr<const ClanChestDto> clanChest) {
    calls_.emplace_back("SetContent");
    myClan_ = std::move(myClan);
    clanInfo_ = std::move(clanInfo);
    messages_ = std::move(clanChatMessages);
    members_ = std::move(clanMembers);
    chest_ = std::move(clanChest);
}

void PageClanChat::UpdateChestInformation(std::shared_ptr<const ClanChestDto> clanChest) {
    calls_.emplace_back("UpdateChestInformation");
    chest_ = std::move(clanChest);
}

void PageClanChat::UpdateChatMessages(Messages clanChatMessages, std::shared_ptr<ClanMembersDto> clanMembers) {
    calls_.emplace_back("UpdateChatMessages");
    messages_ = std::move(clanChatMessages);
    members_ = std::move(clanMembers);
}

void PageClanChat::UpdateClanMembers(std::shared_ptr<ClanMembersDto> clanMembers) {
    calls_.emplace_back("UpdateClanMembers");
    members_ = std::move(clanMembers);
}

void PageClanChat::ButtonScrollToEnd() { calls_.emplace_back("ButtonScrollToEnd"); }

bool PageClanChat::HandleBack() {
    calls_.emplace_back("HandleBack");
    const bool consumed = inputOpen_;
    inputOpen_ = false;
    return consumed;
}

const Platform::SerializedMembers<PageClanChat>& PageClanChat::Serialized() {
    static const Platform::SerializedMembers<PageClanChat> members{};
    return members;
}

}  // namespace Client
