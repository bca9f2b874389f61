/*
 * Defines the reply structs of the clan chat and its long poll, plus two exceptions for refusals
 * that the clan client throws. As with the boss replies, a static Fields() maps reply keys to
 * members for Reader::Read. The three send errors also implement INetChatMessageErrorResponse, so
 * shared code can ask for the code and the retry time without knowing which kind of message was
 * refused. Chat messages themselves stay raw JSON objects and are not decoded here. The exception
 * constructors come last, after the type names are registered.
 */
#pragma once
// The replies of the clan chat, of the chat long poll, and the two replies the clan client raises.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/errors/DefaultExceptionMessage.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// A refused chat message of any kind, so that one send command serves them all.
class INetChatMessageErrorResponse {
public:
    // Virtual, so a send error may be destroyed through a pointer to this interface.
    virtual ~INetChatMessageErrorResponse() = default;

    // The Response prefix keeps the getters apart from the data members Code and RetryAt in the
    // derived structs; a class cannot have a function and a data member of the same name.
    virtual int32_t ResponseErrorCode() const = 0;
    virtual int64_t ResponseRetryAt() const = 0;  // Unix seconds from which sending is allowed again

protected:
    // Protected so that only derived types can create or copy this part, which stops a caller from
    // slicing an error through a base reference. The default constructor must be spelled out
    // because declaring the copy constructor suppresses the implicit one.
    INetChatMessageErrorResponse() = default;
    INetChatMessageErrorResponse(const INetChatMessageErrorResponse&) = default;
    INetChatMessageErrorResponse& operator=(const INetChatMessageErrorResponse&) = default;
};

// "ClanChatHistoryResponse"
struct NetGetClanChatHistoryResponse {
    // Each message is left as a JSON object, so whoever uses the list has to check its keys and
    // types. nullopt means no list was set, which differs from an empty history.
    std::optional<std::vector<boost::json::object>> Messages;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Messages", &NetGetClanChatHistoryResponse::Messages));
    }
};

// "ClanChatHistoryErrorResponse"
struct NetGetClanChatHistoryErrorResponse {
    // Text, while the send and remove errors below use int32_t codes; the two cannot share one
    // handler without conversion.
    std::optional<std::string> Code;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetGetClanChatHistoryErrorResponse::Code));
    }
};

// "ClanChatMessageResponse"
struct NetClanChatMessageResponse {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanChatMessageErrorResponse"
struct NetClanChatMessageErrorResponse : public INetChatMessageErrorResponse {
    // Public and mutable so that Fields() can expose it and a reader can fill it after default
    // construction.
    int32_t Code = 0;
    int64_t RetryAt = 0;

    // Needed because the two-argument constructor below suppresses the implicit default one, and
    // filling by Fields() starts from an empty object.
    NetClanChatMessageErrorResponse() = default;
    // Builds a refusal directly, without reading a reply: with (3, 1000), ResponseErrorCode()
    // gives 3 and ResponseRetryAt() gives 1000.
    NetClanChatMessageErrorResponse(int32_t code, int64_t retryAt) : Code(code), RetryAt(retryAt) {}

    // Reads the member at call time, so a value filled in after construction is seen through the
    // interface as well.
    int32_t ResponseErrorCode() const override { return Code; }
    int64_t ResponseRetryAt() const override { return RetryAt; }

    // Static and not part of the interface, so it has to be reached through the concrete type; a
    // reference to the base offers only the two getters.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanChatMessageErrorResponse::Code),
                               Reader::Field("RetryAt", &NetClanChatMessageErrorResponse::RetryAt));
    }
};

// "ClanChatEmojiResponse"
struct NetClanChatEmojiResponse {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanChatEmojiErrorResponse"
struct NetClanChatEmojiErrorResponse : public INetChatMessageErrorResponse {
    // Repeats the members of the text message error, since the interface holds no data; a change
    // to the shared shape has to be made in all three send errors.
    int32_t Code = 0;
    int64_t RetryAt = 0;

    NetClanChatEmojiErrorResponse() = default;
    NetClanChatEmojiErrorResponse(int32_t code, int64_t retryAt) : Code(code), RetryAt(retryAt) {}

    int32_t ResponseErrorCode() const override { return Code; }
    int64_t ResponseRetryAt() const override { return RetryAt; }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanChatEmojiErrorResponse::Code),
                               Reader::Field("RetryAt", &NetClanChatEmojiErrorResponse::RetryAt));
    }
};

// "ClanChatFormationMessageResponse"
struct NetClanChatFormationMessageResponse {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanChatFormationMessageErrorResponse"
struct NetClanChatFormationMessageErrorResponse : public INetChatMessageErrorResponse {
    // Same code and retry pair as the other send errors, answered through the same two getters.
    int32_t Code = 0;
    int64_t RetryAt = 0;

    NetClanChatFormationMessageErrorResponse() = default;
    NetClanChatFormationMessageErrorResponse(int32_t code, int64_t retryAt) : Code(code), RetryAt(retryAt) {}

    int32_t ResponseErrorCode() const override { return Code; }
    int64_t ResponseRetryAt() const override { return RetryAt; }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanChatFormationMessageErrorResponse::Code),
                               Reader::Field("RetryAt", &NetClanChatFormationMessageErrorResponse::RetryAt));
    }
};

// "ClanChatRemoveMessagesResponse"
struct NetClanRemoveMessagesResponse {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanChatRemoveMessagesErrorResponse"
struct NetClanCleanRemoveMessagesErrorResponse {
    // Carries no retry time and does not derive from INetChatMessageErrorResponse, so the shared
    // send error handling cannot take it.
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanCleanRemoveMessagesErrorResponse::Code));
    }
};

// "ResponseMailArenaSeasonShare"
struct NetClanChatMailArenaSeasonShareResponse {
    // The arena, boss and race share replies have the same single field but are unrelated types,
    // so each one needs its own handling or a template.
    std::optional<std::string> MessageId;

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("MessageId", &NetClanChatMailArenaSeasonShareResponse::MessageId));
    }
};

// "ResponseMailBossSeasonShare"
struct NetClanChatMailBossSeasonShareResponse {
    std::optional<std::string> MessageId;

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("MessageId", &NetClanChatMailBossSeasonShareResponse::MessageId));
    }
};

// "ResponseMailRaceSeasonShare"
struct NetClanChatMailRaceSeasonShareResponse {
    std::optional<std::string> MessageId;

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("MessageId", &NetClanChatMailRaceSeasonShareResponse::MessageId));
    }
};

// The answer to the chat long poll's start.
struct NetChatStartupResponse {
    // Result is matched as exact, case-sensitive text. Comparing the optional directly with one of
    // these is false when it is nullopt, so a missing Result equals none of the three and needs
    // its own branch.
    static constexpr std::string_view SuccessResult = "Ok";
    static constexpr std::string_view InvalidAuthorizationResult = "InvalidAuthorization";
    static constexpr std::string_view ErrorResult = "Error";

    std::optional<std::string> Result;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Result", &NetChatStartupResponse::Result));
    }
};

// One read of the chat long poll; List holds the messages when Result is MessageResult.
struct NetChatMessageResponse {
    // A different set of words from the startup reply's; do not test one struct's Result against
    // the other's constants.
    static constexpr std::string_view EmptyResult = "Nothing";
    static constexpr std::string_view MessageResult = "Messages";
    static constexpr std::string_view NoSessionResult = "NoSession";
    // Marks a server response; nothing reads it.
    static constexpr bool ServerResponse = true;

    std::optional<std::string> Result;
    // Nothing in the type ties this to Result, so test it for nullopt before use, even when Result
    // equals MessageResult.
    std::optional<std::vector<boost::json::object>> List;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Result", &NetChatMessageResponse::Result),
                               Reader::Field("List", &NetChatMessageResponse::List));
    }
};

// "ResponseChatSpam"
struct NetExceptionResponseChatSpam {
    // Same name and width as the value ResponseChatSpamException carries, so it can be handed to
    // that constructor unchanged.
    int64_t RetryAt = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("RetryAt", &NetExceptionResponseChatSpam::RetryAt));
    }
};

// "ResponseNotInClan"
struct NetExceptionResponseNotInClan {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// Raised by the clan client for a "ResponseChatSpam" reply.
class ResponseChatSpamException : public Ember::Exception {
public:
    // Explicit, so a bare integer never turns into this exception by implicit conversion.
    explicit ResponseChatSpamException(int64_t retryAt);

    int64_t RetryAt() const { return retryAt_; }
    // Returns a string literal, which outlives the exception object, so the pointer may be kept.
    const char* KindName() const noexcept override { return "ResponseChatSpamException"; }

private:
    // Set only by the constructor; there is no setter, so a handler reads the value given at the
    // throw.
    int64_t retryAt_;
};

// Raised by the clan client for a "ResponseNotInClan" reply.
class ResponseNotInClanException : public Ember::Exception {
public:
    // Takes no arguments because the matching reply has no fields; the type itself is the whole
    // message.
    ResponseNotInClanException();

    const char* KindName() const noexcept override { return "ResponseNotInClanException"; }
};

}  // namespace Client::Net

// Written at global scope with fully qualified names, and above the two constructors so that
// DefaultExceptionMessage is first used for the exceptions when their names are already
// registered. Keep new registrations above such code.
EMBER_TYPE_NAME(Client::Net::NetGetClanChatHistoryResponse, "Client.Net.NetGetClanChatHistoryResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanChatHistoryErrorResponse,
                "Client.Net.NetGetClanChatHistoryErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatMessageResponse, "Client.Net.NetClanChatMessageResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatMessageErrorResponse, "Client.Net.NetClanChatMessageErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatEmojiResponse, "Client.Net.NetClanChatEmojiResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatEmojiErrorResponse, "Client.Net.NetClanChatEmojiErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatFormationMessageResponse,
                "Client.Net.NetClanChatFormationMessageResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatFormationMessageErrorResponse,
                "Client.Net.NetClanChatFormationMessageErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanRemoveMessagesResponse, "Client.Net.NetClanRemoveMessagesResponse")
EMBER_TYPE_NAME(Client::Net::NetClanCleanRemoveMessagesErrorResponse,
                "Client.Net.NetClanCleanRemoveMessagesErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatMailArenaSeasonShareResponse,
                "Client.Net.NetClanChatMailArenaSeasonShareResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatMailBossSeasonShareResponse,
                "Client.Net.NetClanChatMailBossSeasonShareResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChatMailRaceSeasonShareResponse,
                "Client.Net.NetClanChatMailRaceSeasonShareResponse")
EMBER_TYPE_NAME(Client::Net::NetChatStartupResponse, "Client.Net.NetChatStartupResponse")
EMBER_TYPE_NAME(Client::Net::NetChatMessageResponse, "Client.Net.NetChatMessageResponse")
EMBER_TYPE_NAME(Client::Net::NetExceptionResponseChatSpam, "Client.Net.NetExceptionResponseChatSpam")
EMBER_TYPE_NAME(Client::Net::NetExceptionResponseNotInClan, "Client.Net.NetExceptionResponseNotInClan")
EMBER_TYPE_NAME(Client::Net::ResponseChatSpamException, "Client.Net.ResponseChatSpamException")
EMBER_TYPE_NAME(Client::Net::ResponseNotInClanException, "Client.Net.ResponseNotInClanException")

inline Client::Net::ResponseChatSpamException::ResponseChatSpamException(int64_t retryAt)
    : Ember::Exception(Client::DefaultExceptionMessage<ResponseChatSpamException>()), retryAt_(retryAt) {}

// Inline because the definition sits in a header; without it, two source files including this
// header would define the constructor twice and fail to link.
inline Client::Net::ResponseNotInClanException::ResponseNotInClanException()
    : Ember::Exception(Client::DefaultExceptionMessage<ResponseNotInClanException>()) {}
