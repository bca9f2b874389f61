/*
 * Supplies the non-template half of chat posting: the key that tells posts apart, the exceptions
 * for refused texts, emoji and formations, and the service that owns one command per kind of post.
 * A send method packs its arguments into a request and hands it to its command, which either
 * yields the response or throws an exception. Initialize has to run first, because the commands
 * exist only from then on.
 */
#include "client/features/clans/chat/ClanChatMessageService.h"

#include <boost/json/serialize.hpp>

#include "client/net/requests/ClanRequests.h"

namespace Client {

// Puts the type name in front of the JSON, so two kinds of post with the same fields still get
// different keys. JSON text escapes control characters, so the last 0x1F in the key is the
// boundary, whatever the player typed. "hi" posted twice to one clan gives one key; "hi" and "hi!"
// give two.
std::string ChatRequestKey(const Net::NetRequest& request) {
    return request.TypeName() + '\x1f' + boost::json::serialize(request.Json());
}

ClanChatExceptionCreator::ClanChatExceptionCreator()
    : AbstractCommandExceptionCreator(InternalErrors::CLAN_CHAT_MESSAGE) {}
ClanChatExceptionCreator::~ClanChatExceptionCreator() = default;
// Builds the exception without throwing it; ChatCommand::Send rethrows it. The cast checks no
// range, so a code without an enumerator passes through as its number and a switch over it needs a
// default. RetryAt is handed on unchanged.
std::exception_ptr ClanChatExceptionCreator::CreateException(
    const Net::NetClanChatMessageErrorResponse& responseError) const {
    return std::make_exception_ptr(
        ClanChatMessageException(static_cast<ClanChatMessageErrorCode>(responseError.Code),
                                 responseError.RetryAt, "Clan Chat Message Exception"));
}

ClanChatEmojiExceptionCreator::ClanChatEmojiExceptionCreator()
    : AbstractCommandExceptionCreator(InternalErrors::CLAN_CHAT_EMOJI) {}
ClanChatEmojiExceptionCreator::~ClanChatEmojiExceptionCreator() = default;
std::exception_ptr ClanChatEmojiExceptionCreator::CreateException(
    const Net::NetClanChatEmojiErrorResponse& responseError) const {
    return std::make_exception_ptr(
        ClanChatEmojiException(static_cast<ClanChatEmojiErrorCode>(responseError.Code), responseError.RetryAt,
                               "Clan Chat Emoji Error"));
}

ClanChatFormationExceptionCreator::ClanChatFormationExceptionCreator()
    : AbstractCommandExceptionCreator(InternalErrors::CLAN_CHAT_FORMATION) {}
ClanChatFormationExceptionCreator::~ClanChatFormationExceptionCreator() = default;
std::exception_ptr ClanChatFormationExceptionCreator::CreateException(
    const Net::NetClanChatFormationMessageErrorResponse& responseError) const {
    return std::make_exception_ptr(
        ClanChatFormationException(static_cast<ClanChatFormationErrorCode>(responseError.Code),
                                   responseError.RetryAt, "Clan Chat Formation Error"));
}

ClanChatMessageService::ClanChatMessageService() = default;
ClanChatMessageService::~ClanChatMessageService() = default;

// Each command has its own pending state, so an emoji does not wait for a text in flight. Call
// this while no post is running: assigning a new command destroys the old one, whose Send still
// needs its exception creator after the wait.
void ClanChatMessageService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clanRequestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    sendMessage_ =
        std::make_unique<ChatCommand<Net::NetClanChatMessageResponse, Net::NetClanChatMessageErrorResponse>>(
            clanRequestManager_, std::make_unique<ClanChatExceptionCreator>());
    sendEmoji_ =
        std::make_unique<ChatCommand<Net::NetClanChatEmojiResponse, Net::NetClanChatEmojiErrorResponse>>(
            clanRequestManager_, std::make_unique<ClanChatEmojiExceptionCreator>());
    sendFormation_ = std::make_unique<
        ChatCommand<Net::NetClanChatFormationMessageResponse, Net::NetClanChatFormationMessageErrorResponse>>(
        clanRequestManager_, std::make_unique<ClanChatFormationExceptionCreator>());
    sendMailBossSeasonShare_ =
        std::make_unique<ChatCommand2<Net::NetClanChatMailBossSeasonShareResponse>>(clanRequestManager_);
    sendMailArenaSeasonShare_ =
        std::make_unique<ChatCommand2<Net::NetClanChatMailArenaSeasonShareResponse>>(clanRequestManager_);
    sendMailRaceSeasonShare_ =
        std::make_unique<ChatCommand2<Net::NetClanChatMailRaceSeasonShareResponse>>(clanRequestManager_);
}

Tasks::Task<Net::NetClanChatMessageResponse> ClanChatMessageService::SendMessageAsync(std::string clanId,
                                                                                      std::string message) {
    // Hands back the command's task without awaiting it. The command belongs to this service, so
    // the service must outlive the task.
    return sendMessage_->SendAsync(Net::NetClanChatMessage{std::move(clanId), std::move(message)});
}

Tasks::Task<Net::NetClanChatEmojiResponse> ClanChatMessageService::SendEmojiAsync(std::string clanId,
                                                                                  int32_t emojiId) {
    return sendEmoji_->SendAsync(Net::NetClanChatEmoji{std::move(clanId), emojiId});
}

Tasks::Task<Net::NetClanChatFormationMessageResponse> ClanChatMessageService::SendFormationAsync(
    std::string clanId, std::string description, std::string serializedPvpFormationSquad) {
    return sendFormation_->SendAsync(Net::NetClanChatFormationMessage{
        std::move(clanId), std::move(description), std::move(serializedPvpFormationSquad)});
}

Tasks::Task<Net::NetClanChatMailBossSeasonShareResponse> ClanChatMessageService::SendMailBossSeasonShareAsync(
    std::string mailId) {
    // The request holds the mail id and no clan id, so its key depends on the mail alone.
    return sendMailBossSeasonShare_->SendAsync(Net::NetClanChatMailBossSeasonShare{std::move(mailId)});
}

Tasks::Task<Net::NetClanChatMailArenaSeasonShareResponse>
ClanChatMessageService::SendMailArenaSeasonShareAsync(std::string mailId) {
    return sendMailArenaSeasonShare_->SendAsync(Net::NetClanChatMailArenaSeasonShare{std::move(mailId)});
}

Tasks::Task<Net::NetClanChatMailRaceSeasonShareResponse> ClanChatMessageService::SendMailRaceSeasonShareAsync(
    std::string mailId) {
    return sendMailRaceSeasonShare_->SendAsync(Net::NetClanChatMailRaceSeasonShare{std::move(mailId)});
}

}  // namespace Client
