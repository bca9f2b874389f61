#pragma once
// The checks of a finished platform web request that every network client shares: which
// results count as an answer, and the reading of the servers' error status 555, whose body
// describes the failure.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/WebRequest.h"

namespace Client::Net {

class EngineWebRequestExtension {
public:
    // The status with which the servers answer a failure that the body describes.
    static constexpr int64_t ResponseCodeServerError = 555;

    // Reads a 555 reply (request text, reply text); returns when it names no failure.
    using ParsingMethod = std::function<void(const std::string& request, const std::string& reply)>;

    // Succeeded, or answered with 555.
    static bool IsValidResult(const Platform::WebRequest& request);
    // CheckResponseCode, then the request's result kind.
    static Platform::WebRequestResult CheckResponseResult(const Platform::WebRequest& request,
                                                          const std::string& requestText,
                                                          const ParsingMethod& parsingMethod = nullptr);
    // CheckError with the request's status and reply; returns the status.
    static int64_t CheckResponseCode(const Platform::WebRequest& request, const std::string& requestText,
                                     const ParsingMethod& parsingMethod = nullptr);
    // Nothing unless the status is 555. Then the parsing method (ParseException when none) reads
    // the reply; if it returns, ServerResponseException 555 "Server Response Error without any
    // information" with an empty log id.
    static void CheckError(int64_t status, const std::string& requestText, const std::string& replyText,
                           const ParsingMethod& parsingMethod = nullptr);
    // Logs the reply (masked), then raises ServerResponseException 555 when it names an error
    // or a log id, ServerResponseInvalidException when it is no JSON object; else returns.
    static void ParseException(const std::string& requestText, const std::string& replyText);
};

}  // namespace Client::Net
