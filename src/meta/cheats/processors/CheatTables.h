#pragma once
// The plain table lookup the developer commands use: a missing key, or a table that was never
// loaded, fails with the key-not-found error instead of reaching a null row.

#include <string>

#include "base/Exceptions.h"
#include "math/OrderedDictionary.h"

namespace Meta::CommandProcessor::Commands::Cheats::CheatTables {

template <class TRow>
TRow& Row(Battle::Utils::OrderedCollections::OrderedDictionary<std::string, TRow*>* table,
          const std::string& key) {
    if (table == nullptr)
        throw Ember::KeyNotFoundException("The table holding " + key + " is not loaded.");
    TRow* row = table->Item(key);
    if (row == nullptr)
        throw Ember::KeyNotFoundException("The table holds no row for " + key + ".");
    return *row;
}

}  // namespace Meta::CommandProcessor::Commands::Cheats::CheatTables
