#pragma once
// Reads the claims of a web token. Neither the header nor the signature is read, and no claim
// is tested: anything granted on the strength of the claims validates the token first through
// the token validator service.

#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace Meta::Utils {

class JWTUtils {
public:
    // The payload (second part) as a JSON object.
    static boost::json::object ParseJWTPayload(std::string_view token);

    // The payload converted by T's JSON conversion.
    template <class T>
    static T ParseJWTPayload(std::string_view token) {
        return boost::json::value_to<T>(boost::json::value(ParseJWTPayload(token)));
    }

    // Base64 in either alphabet ("-" reads as "+", "_" as "/"); the length must be a multiple of 4.
    static std::string DecodeBase64(std::string_view text);

    // UTF-8 with every malformed sequence replaced by U+FFFD.
    static std::string SanitizeUtf8(std::string_view bytes);
};

}  // namespace Meta::Utils
