/*
 * Implements the clan chat records: their identity accessors, the text lookups of system messages
 * and the drawing of shared season mails. A system message hands out a format provider, whose
 * arguments are then passed one by one to the same message's GetArgument to get the ids for the
 * placeholders. Most providers are fixed statics, while the one for role changes is repointed at a
 * message on each Provider() call and compares role ranks from the game data when its format is
 * read. Shared mails go the other way: SetupView picks the element method that fits the record.
 */
#include "client/features/clans/chat/ClanChatMessages.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/Globals.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanRoleConfig.h"

namespace Client {
namespace {

// The view points into the optional's own string, so it holds only while the record lives and the
// field is unchanged. An absent text and an empty one both come out as an empty view.
std::string_view View(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view();
}
// Unlike View, this returns an owned copy, so the result may outlive the record; an absent text
// becomes an empty string.
std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

// Being [[noreturn]], it can end the GetArgument methods without a return after it. The message
// carries the argument's name, or its number when the value lies outside the enumeration.
[[noreturn]] void NotSupported(ChatNotificationArgument argument) {
    throw Ember::NotImplementedException(
        Ember::Format("Argument is not supported: {0}", ChatNotificationArgumentName(argument)));
}

using A = ChatNotificationArgument;

}  // namespace

// The switch has no default, so a value outside the enumeration falls through to the number: 7
// gives "7", while 3 gives "ClanName".
std::string ChatNotificationArgumentName(ChatNotificationArgument argument) {
    switch (argument) {
        case A::Username:
            return "Username";
        case A::UsernameFrom:
            return "UsernameFrom";
        case A::UsernameTo:
            return "UsernameTo";
        case A::ClanName:
            return "ClanName";
        case A::Role:
            return "Role";
    }
    return std::to_string(static_cast<int32_t>(argument));
}

IClanChatMessage::~IClanChatMessage() = default;
IClanChatSystemMessageFormatProvider::~IClanChatSystemMessageFormatProvider() = default;
IChatNotificationArguments::~IChatNotificationArguments() = default;
IClanChatSystemMessage::~IClanChatSystemMessage() = default;
IClanChatShareMailMessage::~IClanChatShareMailMessage() = default;
IClanChatElementMail::~IClanChatElementMail() = default;

ClanChatSystemMessageFormatProviderConstant::ClanChatSystemMessageFormatProviderConstant(
    std::string format, std::vector<ChatNotificationArgument> arguments)
    : format_(std::move(format)), arguments_(std::move(arguments)) {}
ClanChatSystemMessageFormatProviderConstant::~ClanChatSystemMessageFormatProviderConstant() = default;

ClanChatSystemMessageFormatProviderRoleChanged::ClanChatSystemMessageFormatProviderRoleChanged()
    : arguments_{A::Username, A::Role} {}
ClanChatSystemMessageFormatProviderRoleChanged::~ClanChatSystemMessageFormatProviderRoleChanged() = default;

// Const although it changes the provider, because the ids it writes are mutable; this lets
// Provider() repoint its const static. The ids are copied, so later changes to the message do not
// show until the next call.
const ClanChatSystemMessageFormatProviderRoleChanged& ClanChatSystemMessageFormatProviderRoleChanged::WithDto(
    const ClanChatSystemChangeRoleMessage& sourceDto) const {
    oldRoleId_ = sourceDto.OldRoleId;
    newRoleId_ = sourceDto.NewRoleId;
    return *this;
}

namespace {
// The holder is a local static, built on first use, so it is ready whatever the order in which
// other statics are built. It starts null, and it shares ownership of the manager put in it until
// another replaces it.
std::shared_ptr<Model::Configs::IConfigManager>& RoleConfigSource() {
    static std::shared_ptr<Model::Configs::IConfigManager> source;
    return source;
}
}  // namespace

void ClanChatSystemMessageFormatProviderRoleChanged::UseConfigManager(
    const std::shared_ptr<Model::Configs::IConfigManager>& configManager) {
    // Replaces the source for all later formats, as the holder is shared by the whole process. A
    // null pointer brings back the fallback to the global data.
    RoleConfigSource() = configManager;
}

// Works out the key afresh on each call from the two kept ids and the current role table, so
// nothing is cached. Before the first WithDto both ids are unset and the result is empty.
std::string ClanChatSystemMessageFormatProviderRoleChanged::GetFormat() const {
    // A copy, not a reference: it keeps the manager alive while its role table is read, and the
    // fallback below fills only this local, so the global data is looked up again on the next
    // call.
    auto configs = RoleConfigSource();
    if (!configs)
        configs = Globals::Instance().ConfigManager();
    auto* roles = configs ? configs->ClanRoleTable() : nullptr;
    if (roles == nullptr || !oldRoleId_ || !newRoleId_)
        return {};
    Model::Configs::ClanRoleConfig* oldRole = nullptr;
    Model::Configs::ClanRoleConfig* newRole = nullptr;
    // Both roles must be in the table, since a change has a direction only when two ranks can be
    // compared. An id the table does not know gives no text instead of an error.
    if (!roles->TryGetValue(*oldRoleId_, oldRole) || !roles->TryGetValue(*newRoleId_, newRole))
        return {};
    // A larger Rank() is the higher role: going from rank 1 to rank 3 is a promotion, from 3 to 1
    // a downgrade. Equal ranks, even of two different roles, match neither test and give an empty
    // key.
    if (oldRole->Rank() < newRole->Rank())
        return "clan_message_promote";
    if (newRole->Rank() < oldRole->Rank())
        return "clan_message_downgrade";
    return {};
}

// ---- records

ClanChatTextMessage::~ClanChatTextMessage() = default;
// A record read without a MessageId answers an empty id, so several such records cannot be told
// apart by it.
std::string_view ClanChatTextMessage::Id() const {
    return View(MessageId);
}
std::string_view ClanChatTextMessage::MessageType() const {
    return View(Type);
}
std::string_view ClanChatTextMessage::MessageSenderId() const {
    return View(SenderId);
}

ClanChatEmojiMessage::~ClanChatEmojiMessage() = default;
std::string_view ClanChatEmojiMessage::Id() const {
    return View(MessageId);
}
std::string_view ClanChatEmojiMessage::MessageType() const {
    return View(Type);
}
std::string_view ClanChatEmojiMessage::MessageSenderId() const {
    return View(SenderId);
}

ClanChatFormationMessage::~ClanChatFormationMessage() = default;
std::string_view ClanChatFormationMessage::Id() const {
    return View(MessageId);
}
std::string_view ClanChatFormationMessage::MessageType() const {
    return View(Type);
}
std::string_view ClanChatFormationMessage::MessageSenderId() const {
    return View(SenderId);
}

ClanChatRemoveMessages::~ClanChatRemoveMessages() = default;
std::string_view ClanChatRemoveMessages::Id() const {
    return View(MessageId);
}
std::string_view ClanChatRemoveMessages::MessageType() const {
    return View(Type);
}
std::string_view ClanChatRemoveMessages::MessageSenderId() const {
    return View(SenderId);
}

ClanChatSystemMessageBase::~ClanChatSystemMessageBase() = default;
std::string_view ClanChatSystemMessageBase::Id() const {
    return View(MessageId);
}
// The type from the JSON, which tells the system messages apart; MessageType() answers the same
// "System" for all of them.
std::string_view ClanChatSystemMessageBase::SystemType() const {
    return View(Type);
}

ClanChatSystemCreateMessage::~ClanChatSystemCreateMessage() = default;
const IClanChatSystemMessageFormatProvider& ClanChatSystemCreateMessage::Provider() const {
    // Built on the first call and shared by every message of this kind, so the returned reference
    // stays valid after the message is gone. The argument order is the placeholder order and must
    // fit the localised text.
    static const ClanChatSystemMessageFormatProviderConstant provider("clan_message_create",
                                                                      {A::Username, A::ClanName});
    return provider;
}
// Returns ids and not display names: Username gives the user id and ClanName the clan id, which
// the caller has to turn into names.
std::string ClanChatSystemCreateMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::Username)
        return Text(UserId);
    if (argument == A::ClanName)
        return Text(ClanId);
    NotSupported(argument);
}

ClanChatSystemJoinMessage::~ClanChatSystemJoinMessage() = default;
const IClanChatSystemMessageFormatProvider& ClanChatSystemJoinMessage::Provider() const {
    static const ClanChatSystemMessageFormatProviderConstant provider("clan_message_join", {A::Username});
    return provider;
}
std::string ClanChatSystemJoinMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::Username)
        return Text(UserId);
    NotSupported(argument);
}

ClanChatSystemKickMessage::~ClanChatSystemKickMessage() = default;
const IClanChatSystemMessageFormatProvider& ClanChatSystemKickMessage::Provider() const {
    static const ClanChatSystemMessageFormatProviderConstant provider("clan_message_kick", {A::Username});
    return provider;
}
// Username stands for ToUserId here, not for UserId as in the create, join and leave messages;
// UserId does not reach the text.
std::string ClanChatSystemKickMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::Username)
        return Text(ToUserId);
    NotSupported(argument);
}

ClanChatSystemLeaveMessage::~ClanChatSystemLeaveMessage() = default;
const IClanChatSystemMessageFormatProvider& ClanChatSystemLeaveMessage::Provider() const {
    static const ClanChatSystemMessageFormatProviderConstant provider("clan_message_leave", {A::Username});
    return provider;
}
std::string ClanChatSystemLeaveMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::Username)
        return Text(UserId);
    NotSupported(argument);
}

ClanChatSystemTransferOwnershipMessage::~ClanChatSystemTransferOwnershipMessage() = default;
const IClanChatSystemMessageFormatProvider& ClanChatSystemTransferOwnershipMessage::Provider() const {
    static const ClanChatSystemMessageFormatProviderConstant provider("clan_message_transfer_ownership",
                                                                      {A::UsernameFrom, A::UsernameTo});
    return provider;
}
// Two users are named, so each has its own argument: UsernameFrom is UserId and UsernameTo is
// ToUserId. Plain Username throws here.
std::string ClanChatSystemTransferOwnershipMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::UsernameFrom)
        return Text(UserId);
    if (argument == A::UsernameTo)
        return Text(ToUserId);
    NotSupported(argument);
}

ClanChatSystemChangeRoleMessage::~ClanChatSystemChangeRoleMessage() = default;
// One static provider serves all role changes. After a.Provider() and then b.Provider(), both
// references are the same object and its format is that of b, so read the format before asking
// another role change for its provider.
const IClanChatSystemMessageFormatProvider& ClanChatSystemChangeRoleMessage::Provider() const {
    static const ClanChatSystemMessageFormatProviderRoleChanged provider;
    return provider.WithDto(*this);
}
// Role gives the new role only; the old one serves just to choose between the promotion and
// downgrade keys. Username is the member whose role changed, ToUserId.
std::string ClanChatSystemChangeRoleMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::Username)
        return Text(ToUserId);
    if (argument == A::Role)
        return Text(NewRoleId);
    NotSupported(argument);
}

ClanChatRevengeMessage::~ClanChatRevengeMessage() = default;
std::string_view ClanChatRevengeMessage::Id() const {
    return View(MessageId);
}
std::string_view ClanChatRevengeMessage::MessageType() const {
    return View(Type);
}
std::string_view ClanChatRevengeMessage::MessageSenderId() const {
    return View(UserId);
}

ClanChatRevengeSuccessMessage::~ClanChatRevengeSuccessMessage() = default;
std::string_view ClanChatRevengeSuccessMessage::Id() const {
    return View(MessageId);
}
std::string_view ClanChatRevengeSuccessMessage::MessageType() const {
    return View(Type);
}
std::string_view ClanChatRevengeSuccessMessage::MessageSenderId() const {
    return View(UserId);
}
const IClanChatSystemMessageFormatProvider& ClanChatRevengeSuccessMessage::Provider() const {
    static const ClanChatSystemMessageFormatProviderConstant provider("clan_message_revenge_success",
                                                                      {A::Username, A::UsernameTo});
    return provider;
}
// UsernameTo is read from ThirdPartyId, as this record has no ToUserId.
std::string ClanChatRevengeSuccessMessage::GetArgument(ChatNotificationArgument argument) const {
    if (argument == A::Username)
        return Text(UserId);
    if (argument == A::UsernameTo)
        return Text(ThirdPartyId);
    NotSupported(argument);
}

ClanChatMailShareMessageBase::~ClanChatMailShareMessageBase() = default;
std::string_view ClanChatMailShareMessageBase::Id() const {
    return View(MessageId);
}
std::string_view ClanChatMailShareMessageBase::MessageType() const {
    return View(Type);
}
std::string_view ClanChatMailShareMessageBase::MessageSenderId() const {
    return View(SenderId);
}

ClanChatMailShareSeasonArenaMessage::~ClanChatMailShareSeasonArenaMessage() = default;
// The record knows its own type, so it picks the matching element method and callers need no cast.
// The boss and race mails do the same.
void ClanChatMailShareSeasonArenaMessage::SetupView(IClanChatElementMail& clanChatElementMail,
                                                    const std::string& username, bool isPlayer) const {
    // The element gets a copy that ends with this call, so it must copy whatever it wants to keep
    // and not hold the reference.
    const ClanChatMailShareSeasonArenaMessage copy(*this);
    clanChatElementMail.SetContentArena(copy, username, isPlayer);
}

ClanChatMailShareSeasonBossMessage::~ClanChatMailShareSeasonBossMessage() = default;
void ClanChatMailShareSeasonBossMessage::SetupView(IClanChatElementMail& clanChatElementMail,
                                                   const std::string& username, bool isPlayer) const {
    const ClanChatMailShareSeasonBossMessage copy(*this);
    clanChatElementMail.SetContentBoss(copy, username, isPlayer);
}

ClanChatMailShareSeasonRaceMessage::~ClanChatMailShareSeasonRaceMessage() = default;
void ClanChatMailShareSeasonRaceMessage::SetupView(IClanChatElementMail& clanChatElementMail,
                                                   const std::string& username, bool isPlayer) const {
    const ClanChatMailShareSeasonRaceMessage copy(*this);
    clanChatElementMail.SetContentRace(copy, username, isPlayer);
}

}  // namespace Client
