/*
 * Declares the chat records as structs whose Fields() pairs each JSON key with the member it
 * fills, which is what the response reader works from. Callers then see them through interfaces:
 * every record answers its id, type, sender and time, system messages add a text, and shared mails
 * can draw themselves. To build a system text, take Provider(), read its Format(), and pass each
 * of its Arguments() to the message's GetArgument(). For role changes finish this before asking
 * another message for its provider, and set the config source first if the global one should not
 * serve.
 */
#pragma once
// The typed records of the clan chat, read from the raw JSON messages of the history and of
// the live chat by their "Type". Plain values behind IClanChatMessage, which the history uses
// to key, order and filter them; system messages also name a localisation key and the ids
// that fill it. Main thread only (the role-change provider is shared and repointed).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <boost/json/object.hpp>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Model::Configs {
// Only named in a shared_ptr parameter here, so a forward declaration is enough and users of the
// records do not pull in the config headers.
class IConfigManager;
}

namespace Client {

// Declared ahead because the two sides refer to each other: the mail records take the element in
// SetupView, and the element takes the records. Its full definition follows the records at the
// end.
class IClanChatElementMail;

// Placeholders of a system text. What a value stands for depends on the message: Username is
// UserId in a join but ToUserId in a kick. A new value also needs its case in
// ChatNotificationArgumentName, or it is shown as a number.
enum class ChatNotificationArgument : int32_t {
    Username = 0,
    UsernameFrom = 1,
    UsernameTo = 2,
    ClanName = 3,
    Role = 4
};

// The enumeration's name of a value, its number for any other.
std::string ChatNotificationArgumentName(ChatNotificationArgument argument);

// What every chat record can answer, whatever its kind. The texts come back as views, mostly into
// the record's own fields, so copy them if they must outlive the record or a change to it.
class IClanChatMessage {
public:
    // Virtual, so a record can be deleted through any of its interfaces.
    virtual ~IClanChatMessage();
    virtual std::string_view Id() const = 0;
    virtual std::string_view MessageType() const = 0;
    // Empty for system messages.
    virtual std::string_view MessageSenderId() const = 0;
    // Unix seconds of the server.
    virtual int64_t MessageCreatedAt() const = 0;
    // Hidden when its sender's messages are removed.
    virtual bool AllowRemove() const = 0;
};

// The text half of a system message: which localised string to use and which arguments fill it. It
// knows no values; those come from the message itself.
class IClanChatSystemMessageFormatProvider {
public:
    virtual ~IClanChatSystemMessageFormatProvider();
    // A localisation key; empty when the message has no text.
    virtual std::string Format() const = 0;
    // In placeholder order.
    virtual const std::vector<ChatNotificationArgument>& Arguments() const = 0;
};

// The value half of a system text. Ask only for arguments listed by the same message's provider,
// since others throw.
class IChatNotificationArguments {
public:
    virtual ~IChatNotificationArguments();
    // The id the argument names in this message; NotImplementedException for one it does not name.
    virtual std::string GetArgument(ChatNotificationArgument argument) const = 0;
};

// Joins the two halves: the message names its provider and is itself the source of the argument
// values.
class IClanChatSystemMessage : public IClanChatMessage, public IChatNotificationArguments {
public:
    ~IClanChatSystemMessage() override;
    virtual std::string_view SystemType() const = 0;
    // The caller does not own the provider. The ones returned here are statics that outlive the
    // message, but a role change's provider may speak for another message after the next call.
    virtual const IClanChatSystemMessageFormatProvider& Provider() const = 0;
    // Returns the message itself, narrowed to the lookup of values, so the reference is good only
    // while the message lives. Not to be confused with the provider's Arguments(), which lists the
    // placeholders.
    const IChatNotificationArguments& Arguments() const { return *this; }
};

// A message shown by a mail element of its own instead of a text line. The name and the player
// flag are passed on to the element unchanged, as the record holds only the sender's id.
class IClanChatShareMailMessage : public IClanChatMessage {
public:
    ~IClanChatShareMailMessage() override;
    virtual void SetupView(IClanChatElementMail& clanChatElementMail, const std::string& username,
                           bool isPlayer) const = 0;
};

// For messages whose key and arguments do not depend on their content. It has no setters, so one
// instance can serve all messages of a kind.
class ClanChatSystemMessageFormatProviderConstant final : public IClanChatSystemMessageFormatProvider {
public:
    ClanChatSystemMessageFormatProviderConstant(std::string format,
                                                std::vector<ChatNotificationArgument> arguments);
    ~ClanChatSystemMessageFormatProviderConstant() override;
    // Returns a copy, whereas Arguments() returns a reference to the provider's own list.
    std::string Format() const override { return format_; }
    const std::vector<ChatNotificationArgument>& Arguments() const override { return arguments_; }

private:
    std::string format_;
    std::vector<ChatNotificationArgument> arguments_;
};

// WithDto only takes a reference to it, so the name suffices here; the struct itself is defined
// further down, after its base.
struct ClanChatSystemChangeRoleMessage;

// One for all role changes: its format is that of the message it was last pointed at.
class ClanChatSystemMessageFormatProviderRoleChanged final : public IClanChatSystemMessageFormatProvider {
public:
    // The arguments are the same for a promotion and a downgrade, Username and then Role, so they
    // are set once; only the key varies with the message.
    ClanChatSystemMessageFormatProviderRoleChanged();
    ~ClanChatSystemMessageFormatProviderRoleChanged() override;
    // Keeps the message's two role ids, so the provider outlives any message.
    const ClanChatSystemMessageFormatProviderRoleChanged& WithDto(
        const ClanChatSystemChangeRoleMessage& sourceDto) const;
    // Looked up on each call, so the same provider can give another key after WithDto, or after
    // the role table changes. Read it once and keep the string if it is needed twice.
    std::string Format() const override { return GetFormat(); }
    const std::vector<ChatNotificationArgument>& Arguments() const override { return arguments_; }
    // "clan_message_promote" to a higher rank, "clan_message_downgrade" to a lower, else empty.
    std::string GetFormat() const;

    // The game data whose role table the formats read; the chat history sets its locator's
    // while it is initialised, and without one the current global data serves.
    static void UseConfigManager(const std::shared_ptr<Model::Configs::IConfigManager>& configManager);

private:
    // Mutable so that the const static in Provider() can be repointed. Ids are kept rather than
    // ranks, and a missing one makes the format empty.
    mutable std::optional<std::string> oldRoleId_;
    mutable std::optional<std::string> newRoleId_;
    std::vector<ChatNotificationArgument> arguments_;
};

// Fields are named as their JSON keys; an absent text is none, an absent number 0.

struct ClanChatTextMessage final : IClanChatMessage {
    // Type is kept as it was read and is what MessageType() answers; ClanId is not offered through
    // the interface.
    std::optional<std::string> Type, ClanId, MessageId, SenderId;
    int64_t CreatedAt = 0;
    std::optional<std::string> Message;

    ~ClanChatTextMessage() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    bool AllowRemove() const override { return true; }
    // The list for the reader: a JSON key and the member that takes its value. A member added to
    // the struct but not to this list keeps its default, and the key must match the JSON and not
    // just the member's name.
    static constexpr auto Fields() {
        using T = ClanChatTextMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("SenderId", &T::SenderId),
            Net::Reader::Field("CreatedAt", &T::CreatedAt), Net::Reader::Field("Message", &T::Message));
    }
};

// Like a text message, but with the number of an emoji in place of the text. An absent EmojiId
// reads as 0, so the two cases look alike.
struct ClanChatEmojiMessage final : IClanChatMessage {
    std::optional<std::string> Type, ClanId, MessageId, SenderId;
    int64_t CreatedAt = 0;
    int32_t EmojiId = 0;

    ~ClanChatEmojiMessage() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    bool AllowRemove() const override { return true; }
    static constexpr auto Fields() {
        using T = ClanChatEmojiMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("SenderId", &T::SenderId),
            Net::Reader::Field("CreatedAt", &T::CreatedAt), Net::Reader::Field("EmojiId", &T::EmojiId));
    }
};

// Shares a formation with an optional description. Formation is kept as the text that came in and
// is not parsed here. Unlike the text and emoji records, it has no ClanId.
struct ClanChatFormationMessage final : IClanChatMessage {
    std::optional<std::string> Type, MessageId, SenderId;
    int64_t CreatedAt = 0;
    std::optional<std::string> Formation, Description;

    ~ClanChatFormationMessage() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    bool AllowRemove() const override { return true; }
    static constexpr auto Fields() {
        using T = ClanChatFormationMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("SenderId", &T::SenderId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("Formation", &T::Formation),
            Net::Reader::Field("Description", &T::Description));
    }
};

// An instruction that travels as a chat message. It is only data: hiding the messages is left to
// whoever holds the history.
struct ClanChatRemoveMessages final : IClanChatMessage {
    std::optional<std::string> Type, MessageId;
    int64_t CreatedAt = 0;
    // Two separate ids: SenderId is what MessageSenderId() answers, while UserIdMessagesToRemove
    // names the user whose messages go. Do not use one for the other.
    std::optional<std::string> SenderId, UserIdMessagesToRemove;

    ~ClanChatRemoveMessages() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    // False, so the instruction itself stays when its sender's messages are removed.
    bool AllowRemove() const override { return false; }
    static constexpr auto Fields() {
        using T = ClanChatRemoveMessages;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("CreatedAt", &T::CreatedAt), Net::Reader::Field("SenderId", &T::SenderId),
            Net::Reader::Field("UserIdMessagesToRemove", &T::UserIdMessagesToRemove));
    }
};

// The six system messages: "System" as their type, no sender, never removed.
struct ClanChatSystemMessageBase : IClanChatSystemMessage {
    // Type still holds the message's own type from the JSON, although MessageType() does not show
    // it. The base lists no Fields(), so each derived record must name these members again in its
    // own list.
    std::optional<std::string> Type, ClanId, MessageId;
    int64_t CreatedAt = 0;
    std::optional<std::string> UserId;

    ~ClanChatSystemMessageBase() override;
    std::string_view Id() const override;
    // A literal, so all of these messages can be picked out by one type even if their JSON type is
    // absent; SystemType() tells which one it is.
    std::string_view MessageType() const override { return "System"; }
    // Empty rather than UserId, so a filter on a sender does not catch a system message about that
    // user.
    std::string_view MessageSenderId() const override { return {}; }
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    bool AllowRemove() const override { return false; }
    std::string_view SystemType() const override;
};

// Adds no members of its own, as the user and the clan from the base fill both placeholders.
struct ClanChatSystemCreateMessage final : ClanChatSystemMessageBase {
    ~ClanChatSystemCreateMessage() override;
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    // The members named here live in the base, so &T::Type is a pointer to a member of
    // ClanChatSystemMessageBase and not of this struct. The field helper therefore has to accept
    // both kinds in one list, as the other system messages show.
    static constexpr auto Fields() {
        using T = ClanChatSystemCreateMessage;
        return std::make_tuple(Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
                               Net::Reader::Field("MessageId", &T::MessageId),
                               Net::Reader::Field("CreatedAt", &T::CreatedAt),
                               Net::Reader::Field("UserId", &T::UserId));
    }
};

struct ClanChatSystemJoinMessage final : ClanChatSystemMessageBase {
    // Read from the message but not part of its text: GetArgument throws for Role here.
    std::optional<std::string> RoleId;

    ~ClanChatSystemJoinMessage() override;
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    static constexpr auto Fields() {
        using T = ClanChatSystemJoinMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("RoleId", &T::RoleId));
    }
};

// The text names only the user in ToUserId. UserId is read too and stays available on the record.
struct ClanChatSystemKickMessage final : ClanChatSystemMessageBase {
    std::optional<std::string> ToUserId;

    ~ClanChatSystemKickMessage() override;
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    static constexpr auto Fields() {
        using T = ClanChatSystemKickMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("ToUserId", &T::ToUserId));
    }
};

struct ClanChatSystemLeaveMessage final : ClanChatSystemMessageBase {
    // As with joining, the role is kept as data and GetArgument does not offer it.
    std::optional<std::string> RoleId;

    ~ClanChatSystemLeaveMessage() override;
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    static constexpr auto Fields() {
        using T = ClanChatSystemLeaveMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("RoleId", &T::RoleId));
    }
};

// The one message in this group that uses both UsernameFrom and UsernameTo; the pair keeps the
// direction of the transfer clear, from UserId to ToUserId.
struct ClanChatSystemTransferOwnershipMessage final : ClanChatSystemMessageBase {
    std::optional<std::string> ToUserId;

    ~ClanChatSystemTransferOwnershipMessage() override;
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    static constexpr auto Fields() {
        using T = ClanChatSystemTransferOwnershipMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("ToUserId", &T::ToUserId));
    }
};

struct ClanChatSystemChangeRoleMessage final : ClanChatSystemMessageBase {
    // Both role ids are needed for a text: without either, the provider's format is empty, though
    // GetArgument still answers, with an empty string for an absent id.
    std::optional<std::string> ToUserId, OldRoleId, NewRoleId;

    ~ClanChatSystemChangeRoleMessage() override;
    // Points the shared provider at this message.
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    static constexpr auto Fields() {
        using T = ClanChatSystemChangeRoleMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("ClanId", &T::ClanId),
            Net::Reader::Field("MessageId", &T::MessageId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("ToUserId", &T::ToUserId),
            Net::Reader::Field("OldRoleId", &T::OldRoleId), Net::Reader::Field("NewRoleId", &T::NewRoleId));
    }
};

// A member's call for revenge after a lost arena battle; its sender is UserId.
struct ClanChatRevengeMessage final : IClanChatMessage {
    // There is no SenderId in this record, so UserId takes its place for MessageSenderId() and a
    // filter by sender finds the message.
    std::optional<std::string> Type, MessageId, UserId;
    int64_t CreatedAt = 0;
    // Carried along for whoever acts on the call; nothing in this record reads them. Each can be
    // absent, so check before use.
    std::optional<std::string> MatchToken, RevengedBattleId, EnemyId;

    ~ClanChatRevengeMessage() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    // False although the message has a sender: it stays visible when that sender's other messages
    // are removed.
    bool AllowRemove() const override { return false; }
    static constexpr auto Fields() {
        using T = ClanChatRevengeMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("MatchToken", &T::MatchToken),
            Net::Reader::Field("RevengedBattleId", &T::RevengedBattleId),
            Net::Reader::Field("EnemyId", &T::EnemyId));
    }
};

// A system message whose type stays its own.
struct ClanChatRevengeSuccessMessage final : IClanChatSystemMessage {
    // Derives straight from the system interface and not from ClanChatSystemMessageBase, because
    // that base would hide the sender and answer "System" as the type. The common members are
    // therefore declared again here, without ClanId.
    std::optional<std::string> Type, MessageId, UserId;
    int64_t CreatedAt = 0;
    // ThirdPartyId is the second user named in the text, given for UsernameTo. The two battle ids
    // are only data.
    std::optional<std::string> RevengedBattleId, BattleId, ThirdPartyId;

    ~ClanChatRevengeSuccessMessage() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    // Answers UserId, unlike the six messages above, so do not take an empty sender as the mark of
    // a system message.
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    bool AllowRemove() const override { return false; }
    // Both type accessors give the same text, so code that looks for "System" in MessageType()
    // passes this message by; test for the interface if it should be included.
    std::string_view SystemType() const override { return MessageType(); }
    const IClanChatSystemMessageFormatProvider& Provider() const override;
    std::string GetArgument(ChatNotificationArgument argument) const override;
    static constexpr auto Fields() {
        using T = ClanChatRevengeSuccessMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("UserId", &T::UserId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("RevengedBattleId", &T::RevengedBattleId),
            Net::Reader::Field("BattleId", &T::BattleId),
            Net::Reader::Field("ThirdPartyId", &T::ThirdPartyId));
    }
};

// The part common to the three shared mails. It leaves SetupView open, so only the season records
// can be created, and each of them lists these members in its own Fields().
struct ClanChatMailShareMessageBase : IClanChatShareMailMessage {
    std::optional<std::string> Type, MessageId, SenderId;
    int64_t CreatedAt = 0;
    std::optional<std::string> ClanId;

    ~ClanChatMailShareMessageBase() override;
    std::string_view Id() const override;
    std::string_view MessageType() const override;
    std::string_view MessageSenderId() const override;
    int64_t MessageCreatedAt() const override { return CreatedAt; }
    // A shared mail counts as something its sender posted, like a text or an emoji, and goes with
    // the sender's other messages.
    bool AllowRemove() const override { return true; }
};

// A shared arena season result. The numbers default to 0, so a Place of 0 can also mean that the
// message had none.
struct ClanChatMailShareSeasonArenaMessage final : ClanChatMailShareMessageBase {
    int64_t SeasonStartAt = 0, SeasonFinishAt = 0;
    int32_t SeasonNumber = 0, Place = 0;
    // Optional, unlike the numbers, so here an absent value can be told from an empty one.
    std::optional<std::string> SeasonKey, LeagueId;

    ~ClanChatMailShareSeasonArenaMessage() override;
    void SetupView(IClanChatElementMail& clanChatElementMail, const std::string& username,
                   bool isPlayer) const override;
    static constexpr auto Fields() {
        using T = ClanChatMailShareSeasonArenaMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("SenderId", &T::SenderId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("ClanId", &T::ClanId), Net::Reader::Field("SeasonStartAt", &T::SeasonStartAt),
            Net::Reader::Field("SeasonFinishAt", &T::SeasonFinishAt),
            Net::Reader::Field("SeasonNumber", &T::SeasonNumber), Net::Reader::Field("Place", &T::Place),
            Net::Reader::Field("SeasonKey", &T::SeasonKey), Net::Reader::Field("LeagueId", &T::LeagueId));
    }
};

// Has the same season numbers as the arena mail but names a boss in place of the season key and
// league. The two share no base for these members, so a change to one does not reach the other.
struct ClanChatMailShareSeasonBossMessage final : ClanChatMailShareMessageBase {
    int64_t SeasonStartAt = 0, SeasonFinishAt = 0;
    int32_t SeasonNumber = 0, Place = 0;
    std::optional<std::string> BossId;

    ~ClanChatMailShareSeasonBossMessage() override;
    void SetupView(IClanChatElementMail& clanChatElementMail, const std::string& username,
                   bool isPlayer) const override;
    static constexpr auto Fields() {
        using T = ClanChatMailShareSeasonBossMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("SenderId", &T::SenderId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("ClanId", &T::ClanId), Net::Reader::Field("SeasonStartAt", &T::SeasonStartAt),
            Net::Reader::Field("SeasonFinishAt", &T::SeasonFinishAt),
            Net::Reader::Field("SeasonNumber", &T::SeasonNumber), Net::Reader::Field("Place", &T::Place),
            Net::Reader::Field("BossId", &T::BossId));
    }
};

// Holds two places, local and global, and no season times or number; the race is named by its
// config id. Each place is 0 when its key is absent.
struct ClanChatMailShareSeasonRaceMessage final : ClanChatMailShareMessageBase {
    int32_t PlaceLocal = 0, PlaceGlobal = 0;
    std::optional<std::string> RaceConfigId;

    ~ClanChatMailShareSeasonRaceMessage() override;
    void SetupView(IClanChatElementMail& clanChatElementMail, const std::string& username,
                   bool isPlayer) const override;
    static constexpr auto Fields() {
        using T = ClanChatMailShareSeasonRaceMessage;
        return std::make_tuple(
            Net::Reader::Field("Type", &T::Type), Net::Reader::Field("MessageId", &T::MessageId),
            Net::Reader::Field("SenderId", &T::SenderId), Net::Reader::Field("CreatedAt", &T::CreatedAt),
            Net::Reader::Field("ClanId", &T::ClanId), Net::Reader::Field("PlaceLocal", &T::PlaceLocal),
            Net::Reader::Field("PlaceGlobal", &T::PlaceGlobal),
            Net::Reader::Field("RaceConfigId", &T::RaceConfigId));
    }
};

// The chat element that draws a shared season mail; the chat UI implements it.
class IClanChatElementMail {
public:
    virtual ~IClanChatElementMail();
    // One method for each kind of mail, called from that record's SetupView. The message is a
    // temporary copy, so take what is needed before returning. A new kind of mail needs a new
    // method here, and every implementing class must then define it.
    virtual void SetContentArena(const ClanChatMailShareSeasonArenaMessage& message,
                                 const std::string& username, bool isPlayer) = 0;
    virtual void SetContentBoss(const ClanChatMailShareSeasonBossMessage& message,
                                const std::string& username, bool isPlayer) = 0;
    virtual void SetContentRace(const ClanChatMailShareSeasonRaceMessage& message,
                                const std::string& username, bool isPlayer) = 0;
};

}  // namespace Client

// Ties each concrete record to a dotted name; the interfaces and shared bases have none. The name
// is a separate literal, so renaming a struct does not change it. The lines stand outside the
// namespace and therefore use qualified names.
EMBER_TYPE_NAME(Client::ClanChatTextMessage, "Client.ClanChatTextMessage")
EMBER_TYPE_NAME(Client::ClanChatEmojiMessage, "Client.ClanChatEmojiMessage")
EMBER_TYPE_NAME(Client::ClanChatFormationMessage, "Client.ClanChatFormationMessage")
EMBER_TYPE_NAME(Client::ClanChatRemoveMessages, "Client.ClanChatRemoveMessages")
EMBER_TYPE_NAME(Client::ClanChatSystemCreateMessage, "Client.ClanChatSystemCreateMessage")
EMBER_TYPE_NAME(Client::ClanChatSystemJoinMessage, "Client.ClanChatSystemJoinMessage")
EMBER_TYPE_NAME(Client::ClanChatSystemKickMessage, "Client.ClanChatSystemKickMessage")
EMBER_TYPE_NAME(Client::ClanChatSystemLeaveMessage, "Client.ClanChatSystemLeaveMessage")
EMBER_TYPE_NAME(Client::ClanChatSystemTransferOwnershipMessage,
                "Client.ClanChatSystemTransferOwnershipMessage")
EMBER_TYPE_NAME(Client::ClanChatSystemChangeRoleMessage, "Client.ClanChatSystemChangeRoleMessage")
EMBER_TYPE_NAME(Client::ClanChatRevengeMessage, "Client.ClanChatRevengeMessage")
EMBER_TYPE_NAME(Client::ClanChatRevengeSuccessMessage, "Client.ClanChatRevengeSuccessMessage")
EMBER_TYPE_NAME(Client::ClanChatMailShareSeasonArenaMessage, "Client.ClanChatMailShareSeasonArenaMessage")
EMBER_TYPE_NAME(Client::ClanChatMailShareSeasonBossMessage, "Client.ClanChatMailShareSeasonBossMessage")
EMBER_TYPE_NAME(Client::ClanChatMailShareSeasonRaceMessage, "Client.ClanChatMailShareSeasonRaceMessage")
