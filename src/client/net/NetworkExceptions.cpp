/*
 * Builds the messages and public codes of the network failures. Each constructor formats or passes
 * on a message for the base exception and keeps the details that handlers read back through the
 * accessors. Codes made from data join a letter with a number or status name: "e" for an error
 * reply, "w" for a failed exchange, "s" for a reply of the failure kind. The message and the kept
 * fields are separate, so a change to one does not reach the other.
 */
#include "client/net/NetworkExceptions.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/errors/CredentialMasking.h"
#include "client/core/errors/DefaultExceptionMessage.h"
#include "client/core/errors/PublicErrorCodes.h"

namespace Client {

// The base message is formatted from copies before the two texts are moved into the fields. An
// absent text appears as nothing in the message, yet the field stays empty as an optional, so
// handlers can still tell absent from "". Code 555 gives the public code "e555".
ServerResponseException::ServerResponseException(int32_t code, std::optional<std::string> errorMessage,
                                                 std::optional<std::string> logId)
    : Ember::Exception(Ember::Format("Code: {0}, Message: {1}, LogId : {2}", code, errorMessage.value_or(""),
                                     logId.value_or(""))),
      code_(code),
      errorMessage_(std::move(errorMessage)),
      logId_(std::move(logId)),
      publicErrorCode_("e" + std::to_string(code)) {}

ServerResponseInvalidException::ServerResponseInvalidException(const std::string& message,
                                                               std::string request, std::string response,
                                                               std::exception_ptr innerException)
    : Ember::Exception(message, std::move(innerException)),
      request_(std::move(request)),
      response_(std::move(response)) {}

std::string ServerResponseInvalidException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::RESPONSE_JSON_INVALID);
}

// Built anew at each call from the raw fields. Both texts pass through a masking helper here, and
// anything added to this form from request_ or response_ has to do the same, or credentials would
// show in it.
std::optional<std::string> ServerResponseInvalidException::OwnText() const {
    return Ember::Format("ServerResponseInvalidException --> {0}: {1}, \n{2}: {3}, \nInnerException: {4}",
                         "Request", MaskCredentials(request_), "Response", DescribeReply(response_),
                         Ember::ExceptionText(InnerException()));
}

ServerResponseToObjectException::ServerResponseToObjectException(boost::json::key_value_pair response,
                                                                 std::string_view responseType,
                                                                 std::exception_ptr innerException)
    : Ember::Exception("Parse response error: " + std::string(Ember::ShortTypeName(responseType)),
                       std::move(innerException)),
      response_(std::move(response)) {}

std::string ServerResponseToObjectException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::FAILED_DECODE_RESPONSE);
}

// The request is moved only in the body, after the message and the code have been read from it. A
// reply with status 404 gives "w404", and no HTTP reply at all gives "w0".
NetworkException::NetworkException(FailedWebRequest request)
    : Ember::Exception(
          Ember::Format("Network error while requesting [{0} with error {1}]", request.Url, request.Error)),
      publicErrorCode_("w" + std::to_string(request.ResponseCode)) {
    engineWebRequest_ = std::move(request);
}

// Leaves engineWebRequest_ empty, so a handler must test it before reading. Timeout gives
// "wTimeout".
NetworkException::NetworkException(const std::string& message, HttpClientStatus status)
    : Ember::Exception(message), publicErrorCode_("w" + HttpClientStatusName(status)) {}

NoServerResponseException::NoServerResponseException(const std::string& message)
    : Ember::Exception(message) {}

std::string NoServerResponseException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::NO_SERVER_RESPONSE);
}

OnFailedResponseException::OnFailedResponseException(const std::string& message, int32_t code)
    : Ember::Exception("OnFailedResponseException: " + message),
      code_(code),
      publicErrorCode_("s" + std::to_string(code)) {}

InternalLogicErrorException::InternalLogicErrorException(const std::string& message, InternalErrors code)
    : Ember::Exception(message), internalCode_(code) {}

// The number is padded to two digits: BOSS_SEASON_UNAVAILABLE, 5, ends the code in "05", and
// CLAN_KICK, 13, in "13".
std::string InternalLogicErrorException::PublicErrorCode() const {
    return Ember::Format("{0}{1:D2}", PublicErrorCodes::INTERNAL_LOGIC_ERROR,
                         static_cast<int32_t>(internalCode_));
}

// The comparison is only stated, not made, so the raiser must have found the refresh time to be
// old. The parameter type is qualified because the accessor of the same name hides it inside the
// class.
PvpLimitRefreshAtException::PvpLimitRefreshAtException(
    const Client::NetGetBattleLimitResult& netGetBattleLimitResult, int64_t now, bool isRewoundTime)
    : Ember::Exception(Ember::Format("GetBattleLimitResult.RefreshAt ({0}) < Now ({1})",
                                     netGetBattleLimitResult.RefreshAt, now) +
                       (isRewoundTime ? " Warning time is rewound" : "")),
      netGetBattleLimitResult_(netGetBattleLimitResult),
      now_(now),
      isRewoundTime_(isRewoundTime) {}

std::string PvpLimitRefreshAtException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::LIMIT_REFRESHAT_OLD);
}

// The code is kept exactly as given, with no letter put before it.
PublicCodeException::PublicCodeException(const std::string& message, std::string publicErrorCode,
                                         std::exception_ptr innerException)
    : Ember::Exception(message, std::move(innerException)), publicErrorCode_(std::move(publicErrorCode)) {}

BossBattleLimitException::BossBattleLimitException()
    : Ember::Exception(DefaultExceptionMessage<BossBattleLimitException>()) {}

SeasonUnavailableException::SeasonUnavailableException()
    : Ember::Exception(DefaultExceptionMessage<SeasonUnavailableException>()) {}

}  // namespace Client

namespace Client::Net::Exceptions {

// The message depends on the type alone; the code and log id are reached only through the
// accessors.
DesyncException::DesyncException(std::string publicErrorCode, std::string logId)
    : Ember::Exception(DefaultExceptionMessage<DesyncException>()),
      publicErrorCode_(std::move(publicErrorCode)),
      logId_(std::move(logId)) {}

}  // namespace Client::Net::Exceptions
