#pragma once
// The failure statuses of the blocking system HTTP client; a NetworkException built from
// such a failure carries "w" and the status name as its public code.

#include <cstdint>
#include <string>

namespace Client {

enum class HttpClientStatus : int32_t {
    Success = 0,
    NameResolutionFailure = 1,
    ConnectFailure = 2,
    ReceiveFailure = 3,
    SendFailure = 4,
    PipelineFailure = 5,
    RequestCanceled = 6,
    ProtocolError = 7,
    ConnectionClosed = 8,
    TrustFailure = 9,
    SecureChannelFailure = 10,
    ServerProtocolViolation = 11,
    KeepAliveFailure = 12,
    Pending = 13,
    Timeout = 14,
    ProxyNameResolutionFailure = 15,
    UnknownError = 16,
    MessageLengthLimitExceeded = 17,
    CacheEntryNotFound = 18,
    RequestProhibitedByCachePolicy = 19,
    RequestProhibitedByProxy = 20,
};

// The status's name; a value outside the list gives its number.
std::string HttpClientStatusName(HttpClientStatus status);

}  // namespace Client
