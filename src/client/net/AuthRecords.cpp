/*
 * Turns identities and requests into the JSON the auth service receives, reads the envelope of its
 * reply, and gives each failure kind its message and public code. An identity lists just its own
 * fields; WithKind adds the two that tell the kinds apart, and the request records embed the
 * result or an explicit null. On the way back ReadRawAuthResponse checks the outer shape and
 * copies the body unread, because AuthManager::GetResult picks the record to read by the result
 * code. ToJson carries the real values for the wire, ToString is the form for logs.
 */
#include "client/net/AuthRecords.h"

#include <utility>

#include "client/core/errors/DefaultExceptionMessage.h"
#include "client/core/errors/PublicErrorCodes.h"

namespace Client::Net {
namespace {

// One fixed mask whatever the value, so a log line does not give away a credential's length
// either.
constexpr const char* kMasked = "***";

// The two kind fields are assigned last, so they would replace entries of the same name in fields.
// A local token "abc" becomes {"Token":"abc","LoginType":"local_token","Vendor":1}.
boost::json::object WithKind(const AuthDataBase& data, boost::json::object fields) {
    fields["LoginType"] = data.LoginType();
    fields["Vendor"] = data.Vendor();
    return fields;
}

// Starts a log line that Pair then extends. Pair brings its own leading comma, so a local token
// reads "LocalTokenAuthData, Vendor: 1,  Token: ***".
std::string Head(const AuthDataBase& data, std::string_view kind) {
    return std::string(kind) + ", Vendor: " + std::to_string(data.Vendor());
}

std::string Pair(std::string_view name, std::string_view value) {
    return ",  " + std::string(name) + ": " + std::string(value);
}

// A missing identity becomes an explicit JSON null, so the key stays in the request instead of
// being dropped.
boost::json::value JsonOrNull(const AuthDataPtr& data) {
    return data ? boost::json::value(data->ToJson()) : boost::json::value(nullptr);
}

}  // namespace

boost::json::object LocalTokenAuthData::ToJson() const {
    return WithKind(*this, {{"Token", Token}});
}
std::string LocalTokenAuthData::ToString() const {
    return Head(*this, "LocalTokenAuthData") + Pair("Token", kMasked);
}

boost::json::object AndroidGooglePlayAuthData::ToJson() const {
    return WithKind(*this, {{"AuthCode", AuthCode}});
}
std::string AndroidGooglePlayAuthData::ToString() const {
    return Head(*this, "AndroidGooglePlayAuthData") + Pair("AuthCode", kMasked);
}

boost::json::object GameCenterAuthData::ToJson() const {
    // Timestamp goes out as a JSON number, the other five fields as strings.
    return WithKind(*this, {{"BundleIdentifier", BundleIdentifier},
                            {"UserId", UserId},
                            {"Timestamp", Timestamp},
                            {"PublicKeyUrl", PublicKeyUrl},
                            {"Salt", Salt},
                            {"Signature", Signature}});
}
std::string GameCenterAuthData::ToString() const {
    return Head(*this, "GameCenterAuthData") + Pair("BundleIdentifier", BundleIdentifier) +
           Pair("UserId", UserId) + Pair("Timestamp", std::to_string(Timestamp)) +
           Pair("PublicKeyUrl", PublicKeyUrl) + Pair("Salt", Salt) + Pair("Signature", kMasked);
}

boost::json::object AccessTokenAuthData::ToJson() const {
    return WithKind(*this, {{"Token", Token}});
}
std::string AccessTokenAuthData::ToString() const {
    return Head(*this, "AccessTokenAuthData") + Pair("Token", kMasked);
}

boost::json::object AndroidGooglePlayClientIdAuthData::ToJson() const {
    return WithKind(*this, {{"ClientId", ClientId}});
}
std::string AndroidGooglePlayClientIdAuthData::ToString() const {
    return Head(*this, "AndroidGooglePlayClientIdAuthData") + Pair("ClientId", ClientId);
}

boost::json::object GameCenterClientIdAuthData::ToJson() const {
    return WithKind(*this, {{"UserId", UserId}});
}
std::string GameCenterClientIdAuthData::ToString() const {
    return Head(*this, "GameCenterClientIdAuthData") + Pair("UserId", UserId);
}

// Writes all three keys whatever is set. The outer keys are camelCase while the identity inside
// uses names such as "Token", so the two styles must not be unified on one side only.
boost::json::object AuthRegisterRequest::ToJson() const {
    boost::json::object out;
    out["authData"] = JsonOrNull(AuthData);
    out["checkAuthData"] = JsonOrNull(CheckAuthData);
    out["linkInfo"] = LinkInfo ? boost::json::value(*LinkInfo) : boost::json::value(nullptr);
    return out;
}

boost::json::object AuthLinkRequest::ToJson() const {
    boost::json::object out;
    out["authData"] = JsonOrNull(AuthData);
    out["linkAuthData"] = JsonOrNull(LinkAuthData);
    return out;
}

// An empty object "{}" is accepted: it gives no result code, a retry hint of 0 and a null body,
// and it is GetResult that then treats the empty code as a failure.
RawAuthResponse ReadRawAuthResponse(std::string_view text) {
    boost::system::error_code error;
    // The error_code overload reports malformed text through error instead of throwing, so the
    // failure can be raised as the FormatException callers expect.
    const boost::json::value json = boost::json::parse(text, error);
    if (error) {
        throw Ember::FormatException("Can't read AuthResponse: " + error.message());
    }
    if (!json.is_object()) {
        throw Ember::FormatException("Can't read AuthResponse: expected an object");
    }
    const auto& object = json.get_object();
    RawAuthResponse reply;
    const auto* headers = Reader::Detail::FindMember(object, "headers");
    // Absent and null headers are treated alike and leave the defaults of AuthHeaderResponse in
    // place.
    if (headers != nullptr && !headers->is_null()) {
        reply.Headers = Reader::Read<AuthHeaderResponse>(*headers);
    }
    const auto* body = Reader::Detail::FindMember(object, "body");
    if (body != nullptr) {
        // Copied, since body points into json, which is destroyed on return.
        reply.Body = *body;
    }
    return reply;
}

// Shows whether each token came without showing it: "***" when present, even if it is an empty
// string, and nothing when absent.
std::string RegisterSuccessResponse::ToString() const {
    const auto masked = [](const std::optional<std::string>& value) { return value ? kMasked : ""; };
    return std::string("Token: ") + masked(Token) + ", AccessToken: " + masked(AccessToken) +
           ", NeedLink: " + (NeedLink ? "True" : "False");
}

AlreadyLinkedResponse::AlreadyLinkedResponse()
    : AuthFailureResponse(DefaultExceptionMessage<AlreadyLinkedResponse>()) {}
std::string AlreadyLinkedResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::ALREADY_LINKED);
}

// The server's reason is kept in its own field; the exception message remains the default one of
// the kind.
InvalidLinkSignatureResponse::InvalidLinkSignatureResponse(std::optional<std::string> reason)
    : AuthFailureResponse(DefaultExceptionMessage<InvalidLinkSignatureResponse>()),
      Reason(std::move(reason)) {}
std::string InvalidLinkSignatureResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::INVALID_LINK_SIGNATURE);
}

InvalidRequestResponse::InvalidRequestResponse(std::optional<std::string> reason)
    : AuthFailureResponse(DefaultExceptionMessage<InvalidRequestResponse>()), Reason(std::move(reason)) {}
std::string InvalidRequestResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::INVALID_REQUEST);
}

InvalidSignatureResponse::InvalidSignatureResponse(std::optional<std::string> reason)
    : AuthFailureResponse(DefaultExceptionMessage<InvalidSignatureResponse>()), Reason(std::move(reason)) {}
std::string InvalidSignatureResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::INVALID_SIGNATURE);
}
// Returns the same object so the call can be chained onto construction. On a temporary the
// reference is valid only until the end of that full expression.
InvalidSignatureResponse& InvalidSignatureResponse::SupplyWithAuthData(AuthDataPtr authData) {
    AuthData = std::move(authData);
    return *this;
}

LinkConflictResponse::LinkConflictResponse()
    : AuthFailureResponse(DefaultExceptionMessage<LinkConflictResponse>()) {}
std::string LinkConflictResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::LINK_CONFLICT);
}

RegisterNotMatchedResponseException::RegisterNotMatchedResponseException(int32_t code)
    : AuthFailureResponse(DefaultExceptionMessage<RegisterNotMatchedResponseException>()), Code(code) {}
// The same for every instance; the numeric Code shows up in ToString, not here.
std::string RegisterNotMatchedResponseException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::NOT_MATCHED);
}
std::string RegisterNotMatchedResponseException::ToString() const {
    return "RegisterNotMatchedResponseException, Code: " + std::to_string(Code);
}

ServerErrorResponse::ServerErrorResponse(std::optional<std::string> reason)
    : AuthFailureResponse(DefaultExceptionMessage<ServerErrorResponse>()), Reason(std::move(reason)) {}
std::string ServerErrorResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::SERVER_ERROR);
}

UserNotFoundResponse::UserNotFoundResponse()
    : AuthFailureResponse(DefaultExceptionMessage<UserNotFoundResponse>()) {}
std::string UserNotFoundResponse::PublicErrorCode() const {
    return std::string(PublicErrorCodes::USER_NOT_FOUND);
}

}  // namespace Client::Net
