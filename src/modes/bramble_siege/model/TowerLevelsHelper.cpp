/*
 * Answers lookups of tower rows from caches shared by the whole process. Lookups go through Built,
 * which fills the caches on first use from the set source, or from the current config manager's
 * table when none is set, and later returns them as they are. A change of config manager is
 * therefore not noticed until SetTableSource drops the caches. They hold plain pointers to the
 * table's rows, so the table has to outlive them.
 */
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/Globals.h"
#include "math/VersionedList.h"

namespace BrambleSiege::Gameplay::Data {

using Model::Configs::IBsTower;

namespace {

struct Caches {
    TowerLevelsHelper::TableSource source;
    bool built = false;
    std::unordered_map<std::string, std::map<int32_t, const IBsTower*>> levels;
    std::unordered_map<std::string, int32_t> maxLevels;
};

Caches& State() {
    static Caches caches;
    return caches;
}

Model::Configs::CompositeTable<IBsTower>* CurrentTable() {
    auto manager = Client::Globals::Instance().ConfigManager();
    if (!manager) {
        throw Ember::InvalidOperationException("No config manager is loaded");
    }
    return manager->BsTowerTable();
}

// Fills local maps and moves them over only at the end, so a duplicate row that throws leaves
// built false and the next lookup tries again. A null table counts as a finished build without
// rows.
Caches& Built() {
    Caches& caches = State();
    if (caches.built) {
        return caches;
    }
    Model::Configs::CompositeTable<IBsTower>* table = caches.source ? caches.source() : CurrentTable();
    std::unordered_map<std::string, std::map<int32_t, const IBsTower*>> levels;
    std::unordered_map<std::string, int32_t> maxLevels;
    if (table != nullptr) {
        for (auto&& [key, row] : *table) {
            const std::string towerId = row->TowerId().value_or("");
            auto& group = levels[towerId];
            if (!group.emplace(row->Level(), row).second) {
                throw Ember::ArgumentException(
                    Ember::Format("An item with the same key has already been added. Key: {0}", row->Level()));
            }
        }
    }
    for (const auto& [towerId, group] : levels) {
        // A group is created together with its first row and is sorted by level, so its last key
        // exists and is the highest: levels 1, 2 and 5 give 5.
        maxLevels[towerId] = group.rbegin()->first;
    }
    caches.levels = std::move(levels);
    caches.maxLevels = std::move(maxLevels);
    caches.built = true;
    return caches;
}

}  // namespace

const IBsTower* TowerLevelsHelper::GetTowerConfig(const std::string& towerId, int32_t level) {
    const Caches& caches = Built();
    auto group = caches.levels.find(towerId);
    if (group == caches.levels.end()) {
        return nullptr;
    }
    auto row = group->second.find(level);
    return row == group->second.end() ? nullptr : row->second;
}

// Looks only for the next level: with rows 1 to 3, level 2 gives false and level 3 gives true. An
// id without rows also gives true, where GetMaxLevel throws.
bool TowerLevelsHelper::IsMaxLevel(const std::string& towerId, int32_t currentLevel) {
    return GetTowerConfig(towerId, currentLevel + 1) == nullptr;
}

int32_t TowerLevelsHelper::GetMaxLevel(const std::string& towerId) {
    const Caches& caches = Built();
    auto it = caches.maxLevels.find(towerId);
    if (it == caches.maxLevels.end()) {
        throw Ember::KeyNotFoundException(Battle::Utils::OrderedCollections::Detail::KeyNotFoundMessage);
    }
    return it->second;
}

void TowerLevelsHelper::SetTableSource(TableSource source) {
    Caches& caches = State();
    caches.source = std::move(source);
    caches.built = false;
    caches.levels.clear();
    caches.maxLevels.clear();
}

}  // namespace BrambleSiege::Gameplay::Data
