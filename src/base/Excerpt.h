#pragma once
// The bounded echo of outside input in messages.

#include <cstddef>
#include <string>
#include <string_view>

namespace Ember {

// At most `limit` characters of `text` (whole UTF-8 sequences); a longer text is cut and ends
// with "..." and its full length in characters.
std::string Excerpt(std::string_view text, size_t limit = 200);

}  // namespace Ember
