/*
 * Looks up the level-table row of a troop for a star count and gives back either the row or its
 * key. Both public methods run the same search and differ only in the visitor they pass, so they
 * agree on the matching row and fail in the same way. A failed search is an exception, so callers
 * get no null to test.
 */
#include "meta/utils/TroopsConfigExtensions.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Meta::Extensions {

namespace {

// The visitor's own return type is passed through, so one search can return a reference or a
// string by value.
template <class Visit>
auto FindLevel(const Model::Configs::TroopsConfig& troop, Model::Configs::IConfigManager& configManager,
               int32_t stars, Visit visit) -> decltype(visit(std::string(), nullptr)) {
    auto* table = configManager.TroopsLevelTable();
    // A missing table ends in the same exception as a table without a match.
    if (table != nullptr) {
        for (auto&& entry : *table) {
            Model::Configs::TroopsLevelConfig* row = entry.second;
            if (row->TroopId() == troop.Key() && row->Level() == stars) {
                return visit(entry.first, row);
            }
        }
    }
    throw Ember::InvalidOperationException("Sequence contains no matching element");
}

}  // namespace

Model::Configs::TroopsLevelConfig& TroopsConfigExtensions::GetLevel(const Model::Configs::TroopsConfig& troop,
                                                                    Model::Configs::IConfigManager& configManager,
                                                                    int32_t stars) {
    return FindLevel(troop, configManager, stars,
                     [](const std::string&, Model::Configs::TroopsLevelConfig* row) -> Model::Configs::TroopsLevelConfig& {
                         // The reference points at the table's own row, not a copy, and is valid
                         // only while that row exists.
                         return *row;
                     });
}

std::string TroopsConfigExtensions::GetLevelKey(const Model::Configs::TroopsConfig& troop,
                                                       Model::Configs::IConfigManager& configManager, int32_t stars) {
    return FindLevel(troop, configManager, stars,
                     [](const std::string& key, Model::Configs::TroopsLevelConfig*) -> std::string {
                         return key;
                     });
}

}  // namespace Meta::Extensions
