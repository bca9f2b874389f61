#pragma once
// The fixed public error codes. Codes built from data (a server result code, an HTTP status,
// an internal or clan error number) are composed by the failures that carry them; the two
// prefixes here begin such codes.

#include <string_view>

namespace Client {

class PublicErrorCodes {
public:
    PublicErrorCodes() = delete;

    static constexpr std::string_view NO_PVP_OPPONENTS = "c1001";
    static constexpr std::string_view RESPONSE_JSON_INVALID = "c700";
    static constexpr std::string_view FAILED_DECODE_RESPONSE = "c701";
    static constexpr std::string_view LIMIT_REFRESHAT_OLD = "c201";
    static constexpr std::string_view NO_SERVER_RESPONSE = "c404";
    static constexpr std::string_view GetRandomNicknameAsyncTooManyAttempts = "c202";
    static constexpr std::string_view GetRandomNicknameAsyncNetRequestIsNull = "c399";
    // Prefix: followed by the internal error number, at least two digits.
    static constexpr std::string_view INTERNAL_LOGIC_ERROR = "c5";
    static constexpr std::string_view ALREADY_LINKED = "a101";
    static constexpr std::string_view INVALID_LINK_SIGNATURE = "a102";
    static constexpr std::string_view INVALID_REQUEST = "a103";
    static constexpr std::string_view INVALID_SIGNATURE = "a104";
    static constexpr std::string_view LINK_CONFLICT = "a105";
    static constexpr std::string_view NOT_MATCHED = "a106";
    static constexpr std::string_view SERVER_ERROR = "a107";
    static constexpr std::string_view USER_NOT_FOUND = "a108";
    static constexpr std::string_view GOOGLE_TOKEN_INTERNAL_ERROR = "g101";
    static constexpr std::string_view GOOGLE_WEBCLIENT_NULL = "g102";
    // Prefix: every clan error code begins with it.
    static constexpr std::string_view CLAN_ERROR_PREFIX = "c6";
    static constexpr std::string_view GAME_CENTER_AUTHENTICATE = "gg101";
    static constexpr std::string_view GAME_CENTER_AUTH_DATA = "gg102";
    static constexpr std::string_view JOURNAL_DESYNC = "j100";
    // Defined for the server's list; nothing in the client carries it.
    static constexpr std::string_view JOURNAL_EXPIRED = "j101";
    static constexpr std::string_view JOURNAL_EXECUTE_ERROR = "j102";
    static constexpr std::string_view JOURNAL_INVALID_RECORD = "j103";
    static constexpr std::string_view JOURNAL_INVALID_COMMAND = "j104";
};

}  // namespace Client
