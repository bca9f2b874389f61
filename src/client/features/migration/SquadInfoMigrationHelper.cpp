#include "client/features/migration/SquadInfoMigrationHelper.h"

#include <map>
#include <mutex>

#include "client/config/Globals.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "math/OrderedDictionary.h"

namespace Client {
namespace {

using NameMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;

template <class TRow>
std::shared_ptr<const NameMap> Build(const Model::Configs::ConfigTable<TRow>& table) {
    auto map = std::make_shared<NameMap>();
    for (const TRow* row : table.Values()) {
        // A row without a squad-info name was never saved under one.
        if (row != nullptr && row->SquadInfoName().has_value()) {
            map->Add(*row->SquadInfoName(), row->Key());
        }
    }
    return map;
}

// Built once per table: the tables of one config manager never change.
template <class TRow>
const NameMap& MapOf(const Model::Configs::ConfigTable<TRow>& table) {
    static std::mutex lock;
    static std::map<const void*, std::shared_ptr<const NameMap>> built;
    std::lock_guard guard(lock);
    auto& entry = built[&table];
    if (entry == nullptr) {
        entry = Build(table);
    }
    return *entry;
}

Model::Configs::IConfigManager& ProgramConfigs() { return *Globals::Instance().ConfigManager(); }

}  // namespace

std::string SquadInfoMigrationHelper::GetKeyBySquadInfoName(const std::string& squadInfoName) {
    return GetKeyBySquadInfoName(ProgramConfigs(), squadInfoName);
}

std::string SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(const std::string& squadInfoName) {
    return GetHeroKeyBySquadInfoName(ProgramConfigs(), squadInfoName);
}

std::string SquadInfoMigrationHelper::GetKeyBySquadInfoName(Model::Configs::IConfigManager& configs,
                                                            const std::string& squadInfoName) {
    return MapOf(*configs.TroopsTable()).Item(squadInfoName);
}

std::string SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(Model::Configs::IConfigManager& configs,
                                                                const std::string& squadInfoName) {
    return MapOf(*configs.HeroTable()).Item(squadInfoName);
}

}  // namespace Client
