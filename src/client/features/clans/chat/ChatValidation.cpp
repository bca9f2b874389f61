/*
 * Turns UTF-8 input into code points, works on those and writes UTF-8 back out. Validate chains
 * the two other public steps: Trim edits the whitespace, and its result goes through
 * FilterKnownSymbols, which asks the font about what remains. The steps share no state beyond the
 * font, so either can be called alone.
 */
#include "client/features/clans/chat/ChatValidation.h"

#include <vector>

#include "base/Utf8.h"
#include "platform/ui/FontAsset.h"

namespace Client {
namespace {

// Takes decoded code points, not bytes. As raw bytes 0x85 and 0xA0 can sit inside a longer
// character, such as C3 A0 for "à", and cutting them there would break the text.
bool IsWhitespace(char32_t c) {
    switch (c) {
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case U' ':
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// Code points of the text; bytes that are no UTF-8 pass as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    points.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = 1;
        if (!Ember::DecodeUtf8(text, i, cp, length))
            cp = 0xFFFD;
        points.push_back(cp);
        i += length;
    }
    return points;
}

void Append(std::string& out, char32_t cp) {
    Ember::AppendUtf8(out, cp);
}

}  // namespace

ChatValidation::ChatValidation(std::shared_ptr<const Platform::FontAsset> referenceFontAsset)
    : referenceFontAsset_(std::move(referenceFontAsset)) {}
ChatValidation::~ChatValidation() = default;

std::string ChatValidation::Validate(std::string_view originalMessage) const {
    return FilterKnownSymbols(Trim(originalMessage));
}

std::string ChatValidation::Trim(std::string_view originalMessage) const {
    const std::vector<char32_t> points = CodePoints(originalMessage);
    size_t begin = 0;
    size_t end = points.size();
    while (begin < end && IsWhitespace(points[begin]))
        ++begin;
    while (end > begin && IsWhitespace(points[end - 1]))
        --end;
    std::string out;
    out.reserve(originalMessage.size());
    // Each point is compared with its direct predecessor in the input, so only equal neighbours
    // collapse: "a", two spaces, two tabs, "b" becomes "a", one space, one tab, "b".
    for (size_t i = begin; i < end; ++i) {
        // A whitespace character repeated: the run keeps its first.
        if (i > begin && IsWhitespace(points[i]) && points[i] == points[i - 1])
            continue;
        Append(out, points[i]);
    }
    return out;
}

std::string ChatValidation::FilterKnownSymbols(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : CodePoints(text)) {
        bool known = false;
        // Without a font nothing counts as known, and the result is empty.
        if (referenceFontAsset_) {
            if (cp > 0xFFFF) {
                // Outside 16 bits the font is asked for both halves.
                const char32_t v = cp - 0x10000;
                // The halves are the UTF-16 surrogate pair. For U+1F600, v is 0xF600, which gives
                // 0xD83D and 0xDE00; the font must have both.
                known = referenceFontAsset_->HasCharacter(0xD800 + (v >> 10)) &&
                        referenceFontAsset_->HasCharacter(0xDC00 + (v & 0x3FF));
            } else {
                known = referenceFontAsset_->HasCharacter(cp);
            }
        }
        if (known)
            Append(out, cp);
    }
    return out;
}

}  // namespace Client
