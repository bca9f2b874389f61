#pragma once
// The engine's URL escaping of a text for a query: letters, digits and "-_.*" stay, a space
// becomes "+", every other byte of the UTF-8 text "%XX" (upper-case hex).

#include <string>
#include <string_view>

namespace Platform {

std::string EscapeURL(std::string_view text);

}  // namespace Platform
