#pragma once
// Asking whether outside JSON reads, for a reader that has no use for the tree.

#include <string_view>

#include "base/JsonText.h"

namespace Ember {

// Throws exactly what ParseJson would for the text, without building its tree.
void CheckJson(std::string_view text, const JsonReadOptions& options = {});

}  // namespace Ember
