#include "client/features/clans/ClanChatMailShareService.h"

#include "client/features/clans/chat/ClanChatMessageService.h"

namespace Client {

ClanChatMailShareService::ClanChatMailShareService() = default;
ClanChatMailShareService::~ClanChatMailShareService() = default;

void ClanChatMailShareService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    messages_ = serviceLocator.GetInstance<ClanChatMessageService>();
}

Tasks::Task<Net::NetClanChatMailArenaSeasonShareResponse> ClanChatMailShareService::SendMailArenaSeasonShareAsync(
    std::string mailId) {
    return messages_->SendMailArenaSeasonShareAsync(std::move(mailId));
}

Tasks::Task<Net::NetClanChatMailBossSeasonShareResponse> ClanChatMailShareService::SendMailBossSeasonShareAsync(
    std::string mailId) {
    return messages_->SendMailBossSeasonShareAsync(std::move(mailId));
}

Tasks::Task<Net::NetClanChatMailRaceSeasonShareResponse> ClanChatMailShareService::SendMailRaceSeasonShareAsync(
    std::string mailId) {
    return messages_->SendMailRaceSeasonShareAsync(std::move(mailId));
}

}  // namespace Client
