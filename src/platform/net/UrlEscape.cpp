/*
 * Escapes a text byte by byte in one pass, without looking at character boundaries.
 */
#include "platform/net/UrlEscape.h"

namespace Platform {

std::string EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; a byte from 0x80 up would then give a negative index into hex.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '_' || byte == '.' || byte == '*') {
            out.push_back(c);
        } else if (byte == ' ') {
            out.push_back('+');
        } else {
            // The bytes C3 A9 become "%C3%A9", high half first.
            out.push_back('%');
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace Platform
