#pragma once
#include <string>

#include "config/LocalizationConfig.h"

namespace Model::Configs::Detail {

// The localised text of a star condition. A condition whose Description names no
// localisation row has no text, and describes itself as "".
inline std::string StarConditionText(const LocalizationConfig* description) {
    return description == nullptr ? std::string() : description->Value();
}

}  // namespace Model::Configs::Detail
