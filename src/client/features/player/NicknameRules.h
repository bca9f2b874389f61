#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Client {

// The nickname as the profile takes it: Unicode white space trimmed at both ends, 3 to 15
// UTF-16 code units, no carriage return or line feed inside. None when refused.
std::optional<std::string> AcceptedNickname(std::string_view text, int32_t minLength, int32_t maxLength);

// UTF-16 code units of UTF-8 text; a byte that starts no valid sequence counts as one.
int32_t Utf16Length(std::string_view text);

}  // namespace Client
