#pragma once

#include <cstddef>
#include <string_view>

namespace Ember {

// Decodes the UTF-8 sequence at text[i]: its code point and byte length. False (length 1) for
// a byte that does not start a complete sequence, which callers keep as it is.
inline bool DecodeUtf8(std::string_view text, size_t i, char32_t& cp, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        length = 1;
        return false;
    }
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return false;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    return true;
}

}  // namespace Ember
