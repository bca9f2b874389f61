#pragma once
// The clan chat's season-letter shares as the mail client asks for them: forwarded to the
// chat's post service.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/net/ClanChatMailShare.h"
#include "services/IServiceLocator.h"

namespace Client {

class ClanChatMessageService;
class IClanChatShareMailMessage;

// A shared letter's chat message as the mail's share texts read it; null for a message of no
// known share kind. The content refers to the message, which must outlive it.
std::unique_ptr<Net::IClanChatShareMailContent> ShareMailContent(const IClanChatShareMailMessage& message);

class ClanChatMailShareService final : public Net::IClanChatMailShareService,
                                       public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    ClanChatMailShareService();
    ~ClanChatMailShareService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    Tasks::Task<Net::NetClanChatMailArenaSeasonShareResponse> SendMailArenaSeasonShareAsync(
        std::string mailId) override;
    Tasks::Task<Net::NetClanChatMailBossSeasonShareResponse> SendMailBossSeasonShareAsync(std::string mailId) override;
    Tasks::Task<Net::NetClanChatMailRaceSeasonShareResponse> SendMailRaceSeasonShareAsync(std::string mailId) override;

private:
    std::shared_ptr<ClanChatMessageService> messages_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChatMailShareService, "Client.ClanChatMailShareService")
