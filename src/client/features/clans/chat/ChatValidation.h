#pragma once
// Cleans what the player typed before the chat page posts it: surrounding whitespace cut, each
// run of one repeated whitespace character collapsed to one, then every character the chat font
// cannot draw dropped. Whitespace and "character" are the 16-bit units of the font's own table.

#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class FontAsset;
}

namespace Client {

class ChatValidation {
public:
    explicit ChatValidation(std::shared_ptr<const Platform::FontAsset> referenceFontAsset);
    ~ChatValidation();

    std::string Validate(std::string_view originalMessage) const;
    std::string Trim(std::string_view originalMessage) const;
    std::string FilterKnownSymbols(std::string_view text) const;

private:
    std::shared_ptr<const Platform::FontAsset> referenceFontAsset_;
};

}  // namespace Client
