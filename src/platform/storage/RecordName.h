#pragma once

#include <string_view>

namespace Ember {

// A record name selects data/battles/<name>.json and nothing else: letters, digits, '_', '-'
// and '.', not starting with '.', so no separator, parent step or absolute path gets through.
// The goldens file and the command logs are not records.
bool IsPlainRecordName(std::string_view name);

}  // namespace Ember
