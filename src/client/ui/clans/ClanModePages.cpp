#include "client/ui/clans/ClanModePages.h"

#include <utility>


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

IClanChatPage::~IClanChatPage() = default;

}  // namespace Client
