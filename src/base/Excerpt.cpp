/*
 * Counts characters by skipping UTF-8 continuation bytes, noting on the way the byte where a cut
 * would fall.
 */
#include "base/Excerpt.h"

#include "base/Format.h"

namespace Ember {

std::string Excerpt(std::string_view text, size_t limit) {
    size_t characters = 0;
    size_t cut = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
        // With limit 3, "abcde" cuts at byte 3.
        if (characters == limit) cut = i;
        ++characters;
    }
    if (characters <= limit) return std::string(text);
    return Format("{0}... ({1} characters)", text.substr(0, cut), characters);
}

}  // namespace Ember
