/*
 * Copies text while putting each less-than sign in its own noparse span; every other character
 * passes through unchanged.
 */
#include "platform/ui/RichText.h"

namespace Platform {

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            out += "<noparse><</noparse>";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace Platform
