/*
 * Turns logical Arabic text into the order a left-to-right renderer draws, one line at a time.
 * Each line is filtered and its digits replaced, FriBidi then reorders and shapes what is left,
 * and the results are joined again with their line breaks.
 */
#include "client/features/consent/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

namespace Client::Consent {
namespace {

bool IsDiacritic(char16_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

}  // namespace

std::u16string ArabicShaper::Shape(const std::u16string& text) {
    std::u16string out;
    size_t start = 0;
    // Each line is its own paragraph, so line breaks stay where they are.
    while (start <= text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        std::vector<FriBidiChar> logical;
        for (size_t i = start; i < end; ++i) {
            char16_t c = text[i];
            if (IsDiacritic(c)) continue;
            // A digit keeps its distance from zero, so '7' becomes U+0667.
            if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(0x0660 + (c - u'0'));
            logical.push_back(c);
        }
        if (!logical.empty()) {
            std::vector<FriBidiChar> visual(logical.size());
            // FriBidi writes the direction it resolved back through this variable, so it is set
            // afresh for each line.
            FriBidiParType direction = FRIBIDI_PAR_RTL;
            if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                                nullptr, nullptr, nullptr) != 0) {
                for (FriBidiChar c : visual) out.push_back(static_cast<char16_t>(c));
            } else {
                // Zero means FriBidi failed; the line then goes out unshaped, in logical order.
                for (FriBidiChar c : logical) out.push_back(static_cast<char16_t>(c));
            }
        }
        if (end == text.size()) break;
        out.push_back(u'\n');
        start = end + 1;
    }
    return out;
}

}  // namespace Client::Consent
