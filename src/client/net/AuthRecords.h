/*
 * Declares the data that passes through an auth call, from the identity a caller builds to the
 * record or exception it gets back. A register or link request holds shared identities and writes
 * them through the virtual ToJson, so a new identity kind needs no change in the requests. Reply
 * records describe themselves to the Reader by a static Fields() tuple that ties each JSON name to
 * a member. The envelope is read first with a raw body; AuthManager::GetResult then goes by the
 * headers to return a success record or raise one of the failure kinds.
 */
#pragma once
// What the auth service client sends and reads: the identities a player logs in or links
// with, the register and link requests, the reply envelope, the success records and the
// failure kinds of the documented result codes. Identities are immutable once built and may
// be shared.

#include <boost/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// An identity: its own fields plus "LoginType" and "Vendor", written without type information.
class AuthDataBase {
public:
    virtual ~AuthDataBase() = default;
    // The name and the number below both identify the kind to the service, and each class here
    // returns its own fixed pair. A new kind needs values not already in use.
    virtual std::string LoginType() const = 0;
    virtual int32_t Vendor() const = 0;
    // Holds the credentials unmasked, so the result is meant for the request and not for a log.
    virtual boost::json::object ToJson() const = 0;
    // One line for logs; credential values masked.
    virtual std::string ToString() const = 0;
};

using AuthDataPtr = std::shared_ptr<const AuthDataBase>;

// Token is const, like the fields of the other identities: an instance cannot be assigned to, and
// requests can share it by pointer without copying.
class LocalTokenAuthData final : public AuthDataBase {
public:
    explicit LocalTokenAuthData(std::string token) : Token(std::move(token)) {}
    std::string LoginType() const override { return "local_token"; }
    int32_t Vendor() const override { return 1; }
    boost::json::object ToJson() const override;
    std::string ToString() const override;
    const std::string Token;
};

// Carries an authorization code, which ToString masks, whereas AndroidGooglePlayClientIdAuthData
// carries a plain client id.
class AndroidGooglePlayAuthData final : public AuthDataBase {
public:
    explicit AndroidGooglePlayAuthData(std::string authCode) : AuthCode(std::move(authCode)) {}
    std::string LoginType() const override { return "google_play"; }
    int32_t Vendor() const override { return 2; }
    boost::json::object ToJson() const override;
    std::string ToString() const override;
    const std::string AuthCode;
};

// The fields are sent as given, with no check or conversion here. The constructor takes four
// strings around the timestamp plus the signature, so swapped arguments of the same type would
// compile unnoticed.
class GameCenterAuthData final : public AuthDataBase {
public:
    GameCenterAuthData(std::string bundleIdentifier, std::string userId, uint64_t timestamp,
                       std::string publicKeyUrl, std::string salt, std::string signature)
        : BundleIdentifier(std::move(bundleIdentifier)),
          UserId(std::move(userId)),
          Timestamp(timestamp),
          PublicKeyUrl(std::move(publicKeyUrl)),
          Salt(std::move(salt)),
          Signature(std::move(signature)) {}
    std::string LoginType() const override { return "game_center"; }
    int32_t Vendor() const override { return 3; }
    boost::json::object ToJson() const override;
    std::string ToString() const override;
    const std::string BundleIdentifier;
    const std::string UserId;
    // Unsigned 64-bit, so large values reach the JSON number without being narrowed.
    const uint64_t Timestamp;
    const std::string PublicKeyUrl;
    const std::string Salt;
    const std::string Signature;
};

// Has the same single field as LocalTokenAuthData; on the wire only LoginType and Vendor tell the
// two apart.
class AccessTokenAuthData final : public AuthDataBase {
public:
    explicit AccessTokenAuthData(std::string token) : Token(std::move(token)) {}
    std::string LoginType() const override { return "access_token"; }
    int32_t Vendor() const override { return 101; }
    boost::json::object ToJson() const override;
    std::string ToString() const override;
    const std::string Token;
};

// Identifies the player by id alone, with no authorization code. ToString prints the id in clear.
class AndroidGooglePlayClientIdAuthData final : public AuthDataBase {
public:
    explicit AndroidGooglePlayClientIdAuthData(std::string clientId) : ClientId(std::move(clientId)) {}
    std::string LoginType() const override { return "google_play_client_id"; }
    int32_t Vendor() const override { return 102; }
    boost::json::object ToJson() const override;
    std::string ToString() const override;
    const std::string ClientId;
};

// The id-only counterpart of GameCenterAuthData: just UserId goes out, without timestamp, salt or
// signature.
class GameCenterClientIdAuthData final : public AuthDataBase {
public:
    explicit GameCenterClientIdAuthData(std::string userId) : UserId(std::move(userId)) {}
    std::string LoginType() const override { return "game_center_client_id"; }
    int32_t Vendor() const override { return 103; }
    boost::json::object ToJson() const override;
    std::string ToString() const override;
    const std::string UserId;
};

// What AuthRequestManager::RegisterRequest takes. Each of the three members may be left unset and
// is then sent as null, not omitted.
struct AuthRegisterRequest {
    AuthDataPtr AuthData;
    AuthDataPtr CheckAuthData;
    std::optional<std::string> LinkInfo;
    boost::json::object ToJson() const;
};

// Pairs two identities by position: both members have the same type, so only the names keep them
// from being swapped. A null one is sent as null.
struct AuthLinkRequest {
    AuthDataPtr AuthData;
    AuthDataPtr LinkAuthData;
    boost::json::object ToJson() const;
};

// The part of the envelope read before the body. When a reply has no headers, the defaults below
// stand: no code, no wait, no log id.
struct AuthHeaderResponse {
    // GetResult compares this with the documented codes and takes a missing one as an empty
    // string, which matches neither success code.
    std::optional<std::string> ResponseCode;
    // In milliseconds although the JSON name "retryAfter" gives no unit, while
    // AuthRequestManager::RetryAfter() is in seconds: 2500 here is a wait of 2.5 seconds.
    int32_t RetryAfterMs = 0;
    // A non-empty id outranks the result code: GetResult throws ServerResponseException for it
    // even when the code is a success.
    std::optional<std::string> LogId;

    // The strings are the service's names and have to match its JSON; the members can be renamed
    // freely as long as the pointers follow.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("responseCode", &AuthHeaderResponse::ResponseCode),
                               Reader::Field("retryAfter", &AuthHeaderResponse::RetryAfterMs),
                               Reader::Field("logId", &AuthHeaderResponse::LogId));
    }
};

// The reply envelope; Body stays raw JSON until the result code is known.
template <class TBody>
struct AuthResponse {
    AuthHeaderResponse Headers;
    // Value-initialized, which for raw JSON is null. An absent body and an explicit null therefore
    // look the same afterwards.
    TBody Body{};
};

using RawAuthResponse = AuthResponse<boost::json::value>;

// Reads the envelope from reply text; a body that is not a JSON object of that shape fails
// with Ember::FormatException (or OverflowException) and yields nothing.
RawAuthResponse ReadRawAuthResponse(std::string_view text);

// Read by GetResult only for the code "authSuccess". A null body is read there as an empty object,
// so a success without a body does not fail for being null.
struct RegisterSuccessResponse {
    std::optional<std::string> Token;
    std::optional<std::string> AccessToken;
    // False unless the reply says otherwise.
    bool NeedLink = false;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("token", &RegisterSuccessResponse::Token),
                               Reader::Field("accessToken", &RegisterSuccessResponse::AccessToken),
                               Reader::Field("needLink", &RegisterSuccessResponse::NeedLink));
    }
    std::string ToString() const;
};

// Has no fields because the result code says it all: GetResult returns a default instance without
// looking at the body.
struct LinkSuccessResponse {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// A documented failure reply: the default message of its kind and a fixed public code.
class AuthFailureResponse : public Ember::Exception, public IHasPublicErrorCode {
public:
    using Ember::Exception::Exception;
};

class AlreadyLinkedResponse final : public AuthFailureResponse {
public:
    AlreadyLinkedResponse();
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "AlreadyLinkedResponse"; }
};

// Differs from InvalidSignatureResponse in its kind and public code, and carries no identity.
class InvalidLinkSignatureResponse final : public AuthFailureResponse {
public:
    explicit InvalidLinkSignatureResponse(std::optional<std::string> reason);
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "InvalidLinkSignatureResponse"; }
    // Empty when no reason was given. Being const, it is copied, not moved, when the exception
    // object is.
    const std::optional<std::string> Reason;
};

class InvalidRequestResponse final : public AuthFailureResponse {
public:
    explicit InvalidRequestResponse(std::optional<std::string> reason);
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "InvalidRequestResponse"; }
    const std::optional<std::string> Reason;
};

// The one failure kind that can also hold the identity that was sent, so a handler can tell which
// login was refused.
class InvalidSignatureResponse final : public AuthFailureResponse {
public:
    explicit InvalidSignatureResponse(std::optional<std::string> reason);
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "InvalidSignatureResponse"; }
    // Stores the identity that was sent and returns this failure.
    InvalidSignatureResponse& SupplyWithAuthData(AuthDataPtr authData);
    const std::optional<std::string> Reason;
    // Null until SupplyWithAuthData is called, so a handler must check it. It shares the identity
    // with the caller and does not copy it.
    AuthDataPtr AuthData;  // not from the reply
};

class LinkConflictResponse final : public AuthFailureResponse {
public:
    LinkConflictResponse();
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "LinkConflictResponse"; }
};

// Takes a number where the other kinds take a reason or nothing; ToString prints that number in
// place of the message.
class RegisterNotMatchedResponseException final : public AuthFailureResponse {
public:
    explicit RegisterNotMatchedResponseException(int32_t code);
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "RegisterNotMatchedResponseException"; }
    std::string ToString() const;
    const int32_t Code;
};

class ServerErrorResponse final : public AuthFailureResponse {
public:
    explicit ServerErrorResponse(std::optional<std::string> reason);
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "ServerErrorResponse"; }
    const std::optional<std::string> Reason;
};

class UserNotFoundResponse final : public AuthFailureResponse {
public:
    UserNotFoundResponse();
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "UserNotFoundResponse"; }
};

}  // namespace Client::Net

// Stands outside the namespace with fully qualified names. The strings are separate from the C++
// names and need changing by hand on a rename; GetResult uses the type name of the expected
// success record when the reply carries the code of the other call.
EMBER_TYPE_NAME(Client::Net::AuthHeaderResponse, "Client.Net.AuthHeaderResponse")
EMBER_TYPE_NAME(Client::Net::RegisterSuccessResponse, "Client.Net.RegisterSuccessResponse")
EMBER_TYPE_NAME(Client::Net::LinkSuccessResponse, "Client.Net.LinkSuccessResponse")
EMBER_TYPE_NAME(Client::Net::AlreadyLinkedResponse, "Client.Net.AlreadyLinkedResponse")
EMBER_TYPE_NAME(Client::Net::InvalidLinkSignatureResponse, "Client.Net.InvalidLinkSignatureResponse")
EMBER_TYPE_NAME(Client::Net::InvalidRequestResponse, "Client.Net.InvalidRequestResponse")
EMBER_TYPE_NAME(Client::Net::InvalidSignatureResponse, "Client.Net.InvalidSignatureResponse")
EMBER_TYPE_NAME(Client::Net::LinkConflictResponse, "Client.Net.LinkConflictResponse")
EMBER_TYPE_NAME(Client::Net::RegisterNotMatchedResponseException,
                "Client.Net.RegisterNotMatchedResponseException")
EMBER_TYPE_NAME(Client::Net::ServerErrorResponse, "Client.Net.ServerErrorResponse")
EMBER_TYPE_NAME(Client::Net::UserNotFoundResponse, "Client.Net.UserNotFoundResponse")
