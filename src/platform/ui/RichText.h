#pragma once
// Text that others typed (player names) inside rich text: shown as typed, never read as markup.

#include <string>
#include <string_view>

namespace Platform {

class RichText {
public:
    // Every "<" of the text is put inside its own <noparse> span, so the label shows the text
    // exactly as given and no tag in it (not even a closing </noparse>) changes the markup around it.
    static std::string Escape(std::string_view text);
};

}  // namespace Platform
