/*
 * Holds a font's character text and the set of code points decoded from it for HasCharacter.
 */
#include "platform/ui/FontAsset.h"

#include "base/Utf8.h"

namespace Platform {

void FontAsset::SetCharacters(std::string characters) {
    characters_ = std::move(characters);
    AfterRead();
}

// Only characters_ is serialized, so table_ must be rebuilt from it whenever the text changes.
void FontAsset::AfterRead() {
    table_.clear();
    for (size_t i = 0; i < characters_.size();) {
        char32_t cp = 0;
        size_t length = 1;
        if (Ember::DecodeUtf8(characters_, i, cp, length)) table_.insert(cp);
        i += length;
    }
}

const SerializedMembers<FontAsset>& FontAsset::Serialized() {
    using M = SerializedMembers<FontAsset>;
    static const M members{M::Member<&FontAsset::characters_>("characters")};
    return members;
}

}  // namespace Platform
