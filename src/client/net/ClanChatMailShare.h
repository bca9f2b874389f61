#pragma once
// What the mail client needs of the clan chat, below both: the three season-letter shares and
// the fields a shared letter's chat message carries. The clan chat provides them; the mail
// texts and share buttons read them.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/ChatResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {

// The clan chat's season-letter shares: each one clan request, answered with the new message.
class IClanChatMailShareService : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IClanChatMailShareService() override;
    virtual Tasks::Task<NetClanChatMailArenaSeasonShareResponse> SendMailArenaSeasonShareAsync(
        std::string mailId) = 0;
    virtual Tasks::Task<NetClanChatMailBossSeasonShareResponse> SendMailBossSeasonShareAsync(std::string mailId) = 0;
    virtual Tasks::Task<NetClanChatMailRaceSeasonShareResponse> SendMailRaceSeasonShareAsync(std::string mailId) = 0;
};

// A shared letter as a chat message: its type ("SeasonArena", "SeasonBoss", "SeasonRace").
class IClanChatShareMailContent {
public:
    virtual ~IClanChatShareMailContent();
    virtual std::string_view ShareMessageType() const = 0;
};

class IClanChatShareMailArenaContent : public IClanChatShareMailContent {
public:
    ~IClanChatShareMailArenaContent() override;
    virtual int32_t SharePlace() const = 0;
    virtual int32_t ShareSeasonNumber() const = 0;
    virtual std::string ShareLeagueId() const = 0;
};

class IClanChatShareMailBossContent : public IClanChatShareMailContent {
public:
    ~IClanChatShareMailBossContent() override;
    virtual int32_t SharePlace() const = 0;
    virtual int32_t ShareSeasonNumber() const = 0;
};

class IClanChatShareMailRaceContent : public IClanChatShareMailContent {
public:
    ~IClanChatShareMailRaceContent() override;
    virtual int32_t SharePlaceGlobal() const = 0;
    virtual std::string ShareRaceConfigId() const = 0;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::IClanChatMailShareService, "Client.Net.IClanChatMailShareService")
