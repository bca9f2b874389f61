#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Model::Configs {
class FactionConfig;
}

namespace Meta::Extensions {

enum class FactionType : int32_t {
    human = 0,
    undead = 1,
    mage = 2,
};

class FactionConfigExtension {
public:
    // The faction named by the row's key (a member name in any letter case, or a decimal
    // number); human for no row or a key that names none.
    static FactionType GetFactionType(const Model::Configs::FactionConfig* config);

    // A member name, matched exactly, or a decimal number; empty when the text is neither.
    static std::optional<FactionType> ParseFactionType(std::string_view text);
};

}  // namespace Meta::Extensions
