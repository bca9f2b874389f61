#pragma once
// Arabic text for a left-to-right renderer without shaping: contextual presentation forms in
// visual right-to-left order, diacritics dropped, Eastern Arabic digits.

#include <string>

namespace Client::Consent {

class ArabicShaper {
public:
    static std::u16string Shape(const std::u16string& text);
};

}  // namespace Client::Consent
