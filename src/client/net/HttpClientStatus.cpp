/*
 * Turns a status into the text that a NetworkException puts after "w" in its public code.
 */
#include "client/net/HttpClientStatus.h"

#include <array>
#include <string_view>

namespace Client {

std::string HttpClientStatusName(HttpClientStatus status) {
    // The enum's value is the index, so the order here must follow the enum: Timeout is 14 and
    // picks the fifteenth entry.
    static constexpr std::array<std::string_view, 21> kNames = {
        "Success",
        "NameResolutionFailure",
        "ConnectFailure",
        "ReceiveFailure",
        "SendFailure",
        "PipelineFailure",
        "RequestCanceled",
        "ProtocolError",
        "ConnectionClosed",
        "TrustFailure",
        "SecureChannelFailure",
        "ServerProtocolViolation",
        "KeepAliveFailure",
        "Pending",
        "Timeout",
        "ProxyNameResolutionFailure",
        "UnknownError",
        "MessageLengthLimitExceeded",
        "CacheEntryNotFound",
        "RequestProhibitedByCachePolicy",
        "RequestProhibitedByProxy",
    };
    const auto value = static_cast<int32_t>(status);
    if (value < 0 || static_cast<size_t>(value) >= kNames.size()) {
        // The first value past the table, 21, comes back as "21", so an unlisted status still
        // gives text.
        return std::to_string(value);
    }
    return std::string(kNames[static_cast<size_t>(value)]);
}

}  // namespace Client
