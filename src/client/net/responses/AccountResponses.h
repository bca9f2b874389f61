/*
 * Gives typed form to the replies about the user's account, settings and stored data. Reader::Read
 * fills a record through its Fields(), where each entry ties a JSON key to the member that
 * receives it. The quoted name above a record is the reply's name on the wire and often differs
 * from the type's name. A failure is a record of its own, not a flag in the successful reply, so
 * code that waits for an answer has to handle both types. Records without fields carry no data:
 * their arrival is the whole message.
 */
#pragma once
// The replies on player information, server configuration, promo codes, server-held save data, analytics
// values and restarts. Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// "UserInfoResponse"
struct NetGetUserInfoResult {
    // The record describes a single user, although NetGetUserInfo takes a list of ids; this id
    // tells whose avatar and nickname these are.
    std::optional<std::string> UserId;
    std::optional<std::string> Avatar;
    std::optional<std::string> Nickname;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &NetGetUserInfoResult::UserId),
                               Reader::Field("Avatar", &NetGetUserInfoResult::Avatar),
                               Reader::Field("Nickname", &NetGetUserInfoResult::Nickname));
    }
};

// "UserInfoSetNicknameResponse"
struct NetSetUserNicknameResult {
    // Nothing comes back but the confirmation: the accepted nickname is not repeated here, so a
    // caller that needs it must keep the one it sent.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "UserInfoSetAvatarResponse"
struct NetSetUserAvatarResult {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "GetConfigResponse"
struct NetGetConfigResult {
    std::optional<std::string> Name;
    // Kept as a raw JSON object, since its keys depend on the configuration asked for. Test it
    // before use: none and an object without keys are different states.
    std::optional<boost::json::object> Config;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Name", &NetGetConfigResult::Name),
                               Reader::Field("Config", &NetGetConfigResult::Config));
    }
};

// "PromoCodeActivateResponse"
struct NetPromoCodeActivateResult {
    // Both strings can be none independently, so the presence of one says nothing about the other.
    std::optional<std::string> Token;
    std::optional<std::string> BonusAction;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Token", &NetPromoCodeActivateResult::Token),
                               Reader::Field("BonusAction", &NetPromoCodeActivateResult::BonusAction));
    }
};

// "PromoCodeActivateErrorResponse"
struct NetPromoCodeActivateFailed {
    // A text code, unlike the numeric ErrorCode of the other failures in this header, so the two
    // kinds cannot share one comparison.
    std::optional<std::string> ErrorCode;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ErrorCode", &NetPromoCodeActivateFailed::ErrorCode));
    }
};

// "GetUserDataResponse"
struct NetGetUserDataResult {
    // A JSON object, as NetSaveUserData sends under the same key, and not the JSON text that
    // NetUserRewriteRequest sends. The sections inside are left unread here; whoever uses them
    // must interpret them.
    std::optional<boost::json::object> UserData;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserData", &NetGetUserDataResult::UserData));
    }
};

// "GetUserDataFailed"
struct NetGetUserDataFailed {
    std::optional<std::string> Error;
    // A new record already holds 0, so 0 alone does not prove that a code was sent.
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetGetUserDataFailed::Error),
                               Reader::Field("ErrorCode", &NetGetUserDataFailed::ErrorCode));
    }
};

// "SaveUserDataResult"
struct NetSaveUserDataResult {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "SaveUserDataFailed"
struct NetSaveUserDataFailed {
    // The same two fields as NetGetUserDataFailed, yet a separate type, so the handler knows from
    // the type whether loading or saving failed.
    std::optional<std::string> Error;
    int32_t ErrorCode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Error", &NetSaveUserDataFailed::Error),
                               Reader::Field("ErrorCode", &NetSaveUserDataFailed::ErrorCode));
    }
};

// "UserRewriteResponse"
struct NetGetUserRewriteResponse {
    // Answers the rewrite without returning the stored data, so the client's own copy is not
    // refreshed by this reply.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ResponseAnalyticsSetGlobal"
struct NetAnalyticsSetGlobalResponse {
    std::optional<std::string> Name;
    std::optional<std::string> Value;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Name", &NetAnalyticsSetGlobalResponse::Name),
                               Reader::Field("Value", &NetAnalyticsSetGlobalResponse::Value));
    }
};

// "RestartClient"
struct NetRestartClient {
    // Both texts are optional, so a handler must be able to restart without a reason to show.
    std::optional<std::string> Reason;
    std::optional<std::string> ReasonMessage;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Reason", &NetRestartClient::Reason),
                               Reader::Field("ReasonMessage", &NetRestartClient::ReasonMessage));
    }
};

}  // namespace Client::Net

// The names follow the C++ types, not the quoted reply names: "UserInfoResponse" belongs to
// Client.Net.NetGetUserInfoResult. Keep the two sets apart when adding a reply.
EMBER_TYPE_NAME(Client::Net::NetGetUserInfoResult, "Client.Net.NetGetUserInfoResult")
EMBER_TYPE_NAME(Client::Net::NetSetUserNicknameResult, "Client.Net.NetSetUserNicknameResult")
EMBER_TYPE_NAME(Client::Net::NetSetUserAvatarResult, "Client.Net.NetSetUserAvatarResult")
EMBER_TYPE_NAME(Client::Net::NetGetConfigResult, "Client.Net.NetGetConfigResult")
EMBER_TYPE_NAME(Client::Net::NetPromoCodeActivateResult, "Client.Net.NetPromoCodeActivateResult")
EMBER_TYPE_NAME(Client::Net::NetPromoCodeActivateFailed, "Client.Net.NetPromoCodeActivateFailed")
EMBER_TYPE_NAME(Client::Net::NetGetUserDataResult, "Client.Net.NetGetUserDataResult")
EMBER_TYPE_NAME(Client::Net::NetGetUserDataFailed, "Client.Net.NetGetUserDataFailed")
EMBER_TYPE_NAME(Client::Net::NetSaveUserDataResult, "Client.Net.NetSaveUserDataResult")
EMBER_TYPE_NAME(Client::Net::NetSaveUserDataFailed, "Client.Net.NetSaveUserDataFailed")
EMBER_TYPE_NAME(Client::Net::NetGetUserRewriteResponse, "Client.Net.NetGetUserRewriteResponse")
EMBER_TYPE_NAME(Client::Net::NetAnalyticsSetGlobalResponse, "Client.Net.NetAnalyticsSetGlobalResponse")
EMBER_TYPE_NAME(Client::Net::NetRestartClient, "Client.Net.NetRestartClient")
