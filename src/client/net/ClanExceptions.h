#pragma once
// The failures of clan operations that the server refuses. Each carries the server's numeric
// reason, typed by an enumeration of its own but holding whatever number came, listed or not;
// the public code is "c6", the kind's letter tag and the reason with at least two digits
// ("c6j03", "c6cm30", "c6j123", "c6j-03").

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/net/ClanClaimChestErrorCode.h"

namespace Client {

enum class ClanCreateErrorCode : int32_t { UserInAnotherClan = 1 };
enum class ClanInputInfoErrorCode : int32_t {
    NameIsShort = 1,
    NameIsLong = 2,
    NameIsNotUnique = 3,
    DescriptionIsShort = 10,
    DescriptionIsLong = 11,
    AvatarInvalid = 20,
    AvatarColorInvalid = 21,
};
enum class ClanJoinErrorCode : int32_t {
    ClanNotFound = 1,
    UserInClan = 2,
    MaxClanCapacityReached = 3,
    UserIsBanned = 4
};
enum class ClanLeaveErrorCode : int32_t { UserNotInClan = 1, ClanNotMatched = 2, UserIsOwner = 3 };
enum class ClanKickErrorCode : int32_t { ClanNotMatched = 1, InsufficientPrivileges = 4, NotInClan = 5 };
enum class ClanChatRemoveMessagesErrorCode : int32_t {
    NotInClan = 1,
    ClanNotMatched = 2,
    InsufficientPrivileges = 3
};
enum class ClanTransferOwnershipErrorCode : int32_t {
    ClanNotMatched = 1,
    UserNotInClan = 2,
    UserClanNotMatched = 3,
    NotOwner = 4,
    NotInClan = 5,
};
enum class ClanChangeRoleErrorCode : int32_t {
    ClanNotMatched = 1,
    UserNotInClan = 2,
    UserClanNotMatched = 3,
    InvalidRole = 4,
    InsufficientPrivileges = 5,
    NotInClan = 6,
    SameRole = 7,
};
enum class ClanChangeInfoErrorCode : int32_t {
    ClanNotMatched = 1,
    InsufficientPrivileges = 2,
    NotInClan = 3
};
enum class ClanGetMembersErrorCode : int32_t { ClanNotFound = 1 };
enum class ClanGetChestErrorCode : int32_t { Unknown = 1 };
enum class ClanChatMessageErrorCode : int32_t {
    ClanNotMatched = 1,
    MessageTooShort = 10,
    MessageTooLong = 20,
    MessageCooldown = 30,
};
enum class ClanChatEmojiErrorCode : int32_t { ClanNotMatched = 1, MessageCooldown = 30, InvalidEmoji = 50 };
enum class ClanChatFormationErrorCode : int32_t {
    ClanNotMatched = 1,
    FormationEmpty = 10,
    FormationTooLong = 20,
    CooldownTill = 30,
};

// "c6" + tag + the reason, at least two digits.
std::string ClanErrorCode(std::string_view tag, int32_t code);

// What every coded clan failure shares: the reason and the code built from it.
template <class TCode>
class ClanCodedException : public Ember::Exception, public IHasPublicErrorCode {
public:
    TCode Code() const { return code_; }
    std::string PublicErrorCode() const override { return ClanErrorCode(tag_, static_cast<int32_t>(code_)); }

protected:
    ClanCodedException(std::string_view tag, TCode code, const std::string& message)
        : Ember::Exception(message), tag_(tag), code_(code) {}

private:
    std::string_view tag_;  // a literal of the derived kind
    TCode code_;
};

// A reason text beside the code; the message gains " Reason : " and the reason.
template <class TCode>
class ClanReasonException : public ClanCodedException<TCode> {
public:
    const std::string& Reason() const { return reason_; }

protected:
    ClanReasonException(std::string_view tag, std::string reason, TCode code, const std::string& message)
        : ClanCodedException<TCode>(tag, code, message + " Reason : " + reason), reason_(std::move(reason)) {}

private:
    std::string reason_;
};

// A retry time beside the code: the server Unix second from which it accepts a new post.
template <class TCode>
class ClanChatCodedException : public ClanCodedException<TCode> {
public:
    int64_t RetryAt() const { return retryAt_; }

protected:
    ClanChatCodedException(std::string_view tag, TCode code, int64_t retryAt, const std::string& message)
        : ClanCodedException<TCode>(tag, code, message), retryAt_(retryAt) {}

private:
    int64_t retryAt_;
};

class ClanCreateException : public ClanReasonException<ClanCreateErrorCode> {
public:
    using ClanCreateErrorCode = Client::ClanCreateErrorCode;
    ClanCreateException(std::string reason, ClanCreateErrorCode code, const std::string& message)
        : ClanReasonException("c", std::move(reason), code, message) {}
    const char* KindName() const noexcept override { return "ClanCreateException"; }
};

class ClanInputInfoException : public ClanReasonException<ClanInputInfoErrorCode> {
public:
    using ClanInputInfoErrorCode = Client::ClanInputInfoErrorCode;
    ClanInputInfoException(std::string reason, ClanInputInfoErrorCode code, const std::string& message)
        : ClanReasonException("ci", std::move(reason), code, message) {}
    const char* KindName() const noexcept override { return "ClanInputInfoException"; }
};

// The kinds with a reason code and a message only.
#define EMBER_CLAN_EXCEPTION(Name, CodeType, Tag)                                                   \
    class Name : public ClanCodedException<CodeType> {                                              \
    public:                                                                                         \
        using CodeType = Client::CodeType;                                                          \
        Name(CodeType code, const std::string& message) : ClanCodedException(Tag, code, message) {} \
        const char* KindName() const noexcept override { return #Name; }                            \
    };

EMBER_CLAN_EXCEPTION(ClanJoinException, ClanJoinErrorCode, "j")
EMBER_CLAN_EXCEPTION(ClanLeaveException, ClanLeaveErrorCode, "l")
EMBER_CLAN_EXCEPTION(ClanKickException, ClanKickErrorCode, "k")
EMBER_CLAN_EXCEPTION(ClanChatRemoveMessagesException, ClanChatRemoveMessagesErrorCode, "rm")
EMBER_CLAN_EXCEPTION(ClanTransferOwnershipException, ClanTransferOwnershipErrorCode, "t")
EMBER_CLAN_EXCEPTION(ClanChangeRoleException, ClanChangeRoleErrorCode, "r")
EMBER_CLAN_EXCEPTION(ClanChangeInfoException, ClanChangeInfoErrorCode, "i")
EMBER_CLAN_EXCEPTION(ClanGetMembersException, ClanGetMembersErrorCode, "m")
EMBER_CLAN_EXCEPTION(ClanGetChestException, ClanGetChestErrorCode, "cc")

#undef EMBER_CLAN_EXCEPTION

// The chat kinds, which also carry the time from which the server accepts a new post.
#define EMBER_CLAN_CHAT_EXCEPTION(Name, CodeType, Tag)                   \
    class Name : public ClanChatCodedException<CodeType> {               \
    public:                                                              \
        using CodeType = Client::CodeType;                               \
        Name(CodeType code, int64_t retryAt, const std::string& message) \
            : ClanChatCodedException(Tag, code, retryAt, message) {}     \
        const char* KindName() const noexcept override { return #Name; } \
    };

EMBER_CLAN_CHAT_EXCEPTION(ClanChatMessageException, ClanChatMessageErrorCode, "cm")
EMBER_CLAN_CHAT_EXCEPTION(ClanChatEmojiException, ClanChatEmojiErrorCode, "ce")
EMBER_CLAN_CHAT_EXCEPTION(ClanChatFormationException, ClanChatFormationErrorCode, "cf")

#undef EMBER_CLAN_CHAT_EXCEPTION

// The chat failures without a public code: a post with no usable answer, a refused chat
// start and a chat message that cannot be read.
class ClanChatException : public Ember::Exception {
public:
    explicit ClanChatException(const std::string& message) : Ember::Exception(message) {}
    ~ClanChatException() override;
    const char* KindName() const noexcept override { return "ClanChatException"; }
};

class ClanChatStartupException : public Ember::Exception {
public:
    explicit ClanChatStartupException(const std::string& message) : Ember::Exception(message) {}
    ~ClanChatStartupException() override;
    const char* KindName() const noexcept override { return "ClanChatStartupException"; }
};

class ChatUnknownMessageFormatException : public Ember::Exception {
public:
    explicit ChatUnknownMessageFormatException(const std::string& message) : Ember::Exception(message) {}
    ~ChatUnknownMessageFormatException() override;
    const char* KindName() const noexcept override { return "ChatUnknownMessageFormatException"; }
};

// A refused claim of the clan chest. The message names the reason; the claim token is shown
// only as "***", since messages reach logs and analytics.
class ClanClaimChestException : public Ember::Exception, public IHasPublicErrorCode {
public:
    ClanClaimChestException(ClanClaimChestErrorCode code, std::string_view claimToken);

    std::string PublicErrorCode() const override { return publicErrorCode_; }
    const char* KindName() const noexcept override { return "ClanClaimChestException"; }

private:
    std::string publicErrorCode_;
};

}  // namespace Client
