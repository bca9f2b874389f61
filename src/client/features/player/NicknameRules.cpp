/*
 * Decodes UTF-8 one code point at a time, and builds both the UTF-16 length count and the nickname
 * check on that decoder. The check trims first and measures afterwards, so outer blanks never
 * count towards the length.
 */
#include "client/features/player/NicknameRules.h"

#include <cstddef>

namespace Client {
namespace {

// Size is at least 1 in every result, which is what keeps the loops that advance by it moving to
// the end.
struct Decoded {
    uint32_t CodePoint;
    size_t Size;  // bytes
};

// One code point at offset; an invalid sequence yields U+FFFD over one byte.
Decoded DecodeAt(std::string_view text, size_t offset) {
    const auto lead = static_cast<uint8_t>(text[offset]);
    size_t size = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        cp = lead & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    // A sequence cut off by the end of the text costs one byte, and the next call starts at the
    // byte after it.
    if (offset + size > text.size()) {
        return {0xFFFD, 1};
    }
    for (size_t i = 1; i < size; ++i) {
        const auto next = static_cast<uint8_t>(text[offset + i]);
        if ((next & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        // Each following byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9.
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, size};
}

// The white space of Unicode (categories Zs, Zl, Zp and the control blanks).
bool IsWhiteSpace(uint32_t cp) {
    // U+200B lies just past the 0x200A bound and is not trimmed.
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

}  // namespace

int32_t Utf16Length(std::string_view text) {
    int32_t units = 0;
    for (size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        // Code points from 0x10000 up take a surrogate pair, so a letter plus one emoji is 5 bytes
        // but 3 units.
        units += d.CodePoint >= 0x10000 ? 2 : 1;
        at += d.Size;
    }
    return units;
}

std::optional<std::string> AcceptedNickname(std::string_view text, int32_t minLength, int32_t maxLength) {
    size_t begin = 0;
    size_t end = 0;  // one past the last byte that is not white space
    bool any = false;
    for (size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (!IsWhiteSpace(d.CodePoint)) {
            if (!any) {
                begin = at;
                any = true;
            }
            end = at + d.Size;
        }
        at += d.Size;
    }
    // For two spaces, "Bob" and a space, begin is 2 and end is 5, leaving "Bob". Text of blanks
    // alone becomes an empty view of length 0.
    const std::string_view trimmed = any ? text.substr(begin, end - begin) : std::string_view();
    const int32_t length = Utf16Length(trimmed);
    if (length < minLength || length > maxLength) {
        return std::nullopt;
    }
    // Line breaks at the ends are already trimmed, so this refuses only those inside the name.
    if (trimmed.find('\r') != std::string_view::npos || trimmed.find('\n') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(trimmed);
}

}  // namespace Client
