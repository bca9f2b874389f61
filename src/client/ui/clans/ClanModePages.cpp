#include "client/ui/clans/ClanModePages.h"

#include <utility>

#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanMembersService.h"

namespace Client {
namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

}  // namespace

PageClansSearch::PageClansSearch() = default;
PageClansSearch::~PageClansSearch() = default;

void PageClansSearch::SetContent(ClanList clanListResponse, std::string playerClanId) {
    calls_.emplace_back("SetContent");
    clanList_ = std::move(clanListResponse);
    playerClanId_ = std::move(playerClanId);
}

void PageClansSearch::DumpValues(Platform::DumpedValues& values) const {
    std::vector<std::string> ids;
    if (clanList_ != nullptr) {
        for (const auto& clan : *clanList_) ids.push_back(clan.ClanId.value_or(""));
    }
    values.emplace_back("calls", Joined(calls_));
    values.emplace_back("clans", Joined(ids));
    values.emplace_back("playerClanId", playerClanId_);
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

void PageClanChat::DumpValues(Platform::DumpedValues& values) const {
    values.emplace_back("calls", Joined(calls_));
    values.emplace_back("clan", myClan_);
    values.emplace_back("name", clanInfo_.Name.value_or(""));
    values.emplace_back("members", std::to_string(members_ != nullptr ? members_->ClanMembers().Count() : 0));
    values.emplace_back("chest", chest_ != nullptr ? std::to_string(chest_->Chest.ChestId) : std::string());
    values.emplace_back("points", chest_ != nullptr ? std::to_string(chest_->Points) : std::string());
}

const Platform::SerializedMembers<PageClanChat>& PageClanChat::Serialized() {
    static const Platform::SerializedMembers<PageClanChat> members{};
    return members;
}

}  // namespace Client
