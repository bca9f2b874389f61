#pragma once
#include <cstdint>
#include <string>

#include "base/Format.h"

namespace Model::Configs {

class IntExtensionsFormat {
public:
    // The number as bold rich text in the colour 313649. The closing tags are crossed
    // ("</b></color>"); the texts are shown that way, so it stays so.
    static std::string FormatAsBold(int32_t value) {
        return Ember::Format("<b><color=$313649>{0}</b></color>", value);
    }
};

}  // namespace Model::Configs
