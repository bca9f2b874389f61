/*
 * Links the clan chat and the mail client in both directions. ShareMailContent wraps a shared
 * letter's chat message in a small adapter, one class per letter kind, through which the mail side
 * reads the message's fields. ClanChatMailShareService passes share requests the other way, to the
 * chat's message service.
 */
#include "client/features/clans/ClanChatMailShareService.h"

#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/features/clans/chat/ClanChatMessages.h"

namespace Client {
namespace {

// Holds only a reference, like the two adapters below, so a change to the message shows in the
// next read. A message without a league gives an empty league id.
class ArenaContent final : public Net::IClanChatShareMailArenaContent {
public:
    explicit ArenaContent(const ClanChatMailShareSeasonArenaMessage& message) : message_(message) {}
    std::string_view ShareMessageType() const override { return message_.MessageType(); }
    int32_t SharePlace() const override { return message_.Place; }
    int32_t ShareSeasonNumber() const override { return message_.SeasonNumber; }
    std::string ShareLeagueId() const override { return message_.LeagueId.value_or(""); }

private:
    const ClanChatMailShareSeasonArenaMessage& message_;
};

class BossContent final : public Net::IClanChatShareMailBossContent {
public:
    explicit BossContent(const ClanChatMailShareSeasonBossMessage& message) : message_(message) {}
    std::string_view ShareMessageType() const override { return message_.MessageType(); }
    int32_t SharePlace() const override { return message_.Place; }
    int32_t ShareSeasonNumber() const override { return message_.SeasonNumber; }

private:
    const ClanChatMailShareSeasonBossMessage& message_;
};

// A race letter carries a global place and a race config id where the other two carry a place and
// a season number.
class RaceContent final : public Net::IClanChatShareMailRaceContent {
public:
    explicit RaceContent(const ClanChatMailShareSeasonRaceMessage& message) : message_(message) {}
    std::string_view ShareMessageType() const override { return message_.MessageType(); }
    int32_t SharePlaceGlobal() const override { return message_.PlaceGlobal; }
    std::string ShareRaceConfigId() const override { return message_.RaceConfigId.value_or(""); }

private:
    const ClanChatMailShareSeasonRaceMessage& message_;
};

}  // namespace

// Finds the kind by the message's run-time type, not by its type string. A new letter kind needs
// its own adapter and a branch here, or it ends at the null return.
std::unique_ptr<Net::IClanChatShareMailContent> ShareMailContent(const IClanChatShareMailMessage& message) {
    if (const auto* arena = dynamic_cast<const ClanChatMailShareSeasonArenaMessage*>(&message)) {
        return std::make_unique<ArenaContent>(*arena);
    }
    if (const auto* boss = dynamic_cast<const ClanChatMailShareSeasonBossMessage*>(&message)) {
        return std::make_unique<BossContent>(*boss);
    }
    if (const auto* race = dynamic_cast<const ClanChatMailShareSeasonRaceMessage*>(&message)) {
        return std::make_unique<RaceContent>(*race);
    }
    return nullptr;
}

ClanChatMailShareService::ClanChatMailShareService() = default;
ClanChatMailShareService::~ClanChatMailShareService() = default;

// Has to run before the first send: the sends call through messages_, which is null until then.
void ClanChatMailShareService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    messages_ = serviceLocator.GetInstance<ClanChatMessageService>();
}

// Like the two sends below, this is no coroutine: it hands on the message service's own task, so
// result and failure reach the caller unchanged.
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
