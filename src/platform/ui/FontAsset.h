#pragma once
// A font as the text code asks it: whether its own character table holds a character. Only
// the font itself is asked; no fallback font, no characters added on demand.

#include <string>
#include <unordered_set>

#include "base/TypeName.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

class FontAsset : public Resource {
public:
    bool HasCharacter(char32_t character) const { return table_.count(character) != 0; }
    // The table as read: every code point of the UTF-8 text "characters".
    void SetCharacters(std::string characters);
    const std::string& Characters() const { return characters_; }

    static const SerializedMembers<FontAsset>& Serialized();
    void AfterRead();

private:
    std::string characters_;
    std::unordered_set<char32_t> table_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::FontAsset, "Platform.FontAsset")
