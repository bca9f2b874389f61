#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Client {

// The default display name of a player who has chosen none: every client derives the same
// name from the user id and the name salt, so nothing stores it.
class SecurityHelper {
public:
    static std::string GetObfuscatedPlayerName(std::string_view userId);

    // Replaces the built-in salt (the setting "player.NameSalt"). It must be exactly 7 ASCII
    // characters, else ArgumentException and the previous salt stays. Never logged or shown.
    static void SetNameSalt(std::string_view salt);
    // Whether SetNameSalt takes the text, for a reader that names its own file in the message.
    static bool IsNameSalt(std::string_view salt);

    // "Player" and the first 5 digits of the first 4 digest bytes written in decimal.
    static std::string NameFromDigest(std::span<const uint8_t> digest);
    static std::array<uint8_t, 16> Md5(std::string_view bytes);
};

}  // namespace Client
