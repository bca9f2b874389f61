/*
 * Turns a server-error reply into an exception and lets other statuses through. The checks form a
 * chain: CheckResponseResult calls CheckResponseCode, which passes the status and both texts to
 * CheckError. That hands a server error to the caller's parsing method, or to ParseException when
 * none is given. Either may throw something specific; if it returns, CheckError throws a general
 * exception.
 */
#include "client/net/EngineWebRequestExtension.h"

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "client/core/errors/CredentialMasking.h"
#include "client/net/NetworkExceptions.h"
#include "platform/Engine.h"

namespace Client::Net {
namespace {

// A missing or null field gives none without complaint. A field of another kind also gives none
// but sets wrongKind, which is never cleared here, so one flag can gather the outcome of several
// reads.
std::optional<std::string> OptionalString(const boost::json::object& object, std::string_view name,
                                          bool& wrongKind) {
    const auto* value = object.if_contains(name);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongKind = true;
        return std::nullopt;
    }
    return std::string(value->get_string());
}

}  // namespace

// A server error counts as valid because its body may still hold an error description for
// CheckError to read.
bool EngineWebRequestExtension::IsValidResult(const Platform::WebRequest& request) {
    return request.Result() == Platform::WebRequestResult::Success ||
           request.ResponseCode() == ResponseCodeServerError;
}

Platform::WebRequestResult EngineWebRequestExtension::CheckResponseResult(
    const Platform::WebRequest& request, const std::string& requestText, const ParsingMethod& parsingMethod) {
    CheckResponseCode(request, requestText, parsingMethod);
    // Reached only when the status was not a server error; the result can still be a failure,
    // which is left to the caller.
    return request.Result();
}

int64_t EngineWebRequestExtension::CheckResponseCode(const Platform::WebRequest& request,
                                                     const std::string& requestText,
                                                     const ParsingMethod& parsingMethod) {
    const int64_t status = request.ResponseCode();
    CheckError(status, requestText, request.Text(), parsingMethod);
    return status;
}

void EngineWebRequestExtension::CheckError(int64_t status, const std::string& requestText,
                                           const std::string& replyText, const ParsingMethod& parsingMethod) {
    if (status != ResponseCodeServerError) {
        return;
    }
    if (parsingMethod) {
        parsingMethod(requestText, replyText);
    } else {
        ParseException(requestText, replyText);
    }
    // Reached when the parser returned without throwing, so a server error never passes as a
    // normal reply.
    throw ServerResponseException(static_cast<int32_t>(ResponseCodeServerError),
                                  "Server Response Error without any information", std::string());
}

void EngineWebRequestExtension::ParseException(const std::string& requestText, const std::string& replyText) {
    Platform::Engine::Current()->LogError(
        "<color=#ff00ff>[Server API Exception]</color> <color=#ff0000>Response: </color> " +
        DescribeReply(replyText));
    // With an error code passed in, parse reports malformed text through it instead of throwing,
    // and the failure is handled at the end.
    boost::system::error_code error;
    boost::json::value reply = boost::json::parse(replyText, error);
    bool wrongKind = false;
    if (!error && reply.is_object()) {
        const auto& object = reply.get_object();
        auto errorText = OptionalString(object, "Error", wrongKind);
        auto logId = OptionalString(object, "LogId", wrongKind);
        if (!wrongKind) {
            // Presence is tested, not content: {"Error":""} throws here with an empty text, {}
            // returns and leaves the throw to CheckError, and {"Error":5} skips this block for the
            // invalid-reply exception below.
            if (errorText || logId) {
                throw ServerResponseException(static_cast<int32_t>(ResponseCodeServerError),
                                              std::move(errorText), std::move(logId));
            }
            return;
        }
    }
    // Three cases end here: text that is not JSON, JSON that is not an object, and a field of the
    // wrong kind. Only the first has a parser message to pass on as the inner cause.
    const std::string why = error ? error.message() : "the reply is not a JSON object of the expected kinds";
    throw ServerResponseInvalidException("Can't parse server response", MaskCredentials(requestText),
                                         replyText, std::make_exception_ptr(Ember::FormatException(why)));
}

}  // namespace Client::Net
