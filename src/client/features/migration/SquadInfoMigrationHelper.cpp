/*
 * Turns squad-info names into row keys through maps built from the troop and hero tables. A lookup
 * picks the config manager, finds or builds that manager's map under a lock, and reads the key
 * from it. The maps are shared and constant once built, so the lookup itself runs after the lock
 * is released.
 */
#include "client/features/migration/SquadInfoMigrationHelper.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Exceptions.h"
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

// The maps of one config manager, built on first use: its tables never change. The manager is
// known by its owner, not its address: the weak reference keeps the owner's control block, so
// a later manager, even at the same address, is never taken for one already seen.
struct ManagerMaps {
    // Weak, so remembering a manager here doesn't keep it alive.
    std::weak_ptr<Model::Configs::IConfigManager> owner;
    std::shared_ptr<const NameMap> troops;
    std::shared_ptr<const NameMap> heroes;
};

// The statics belong to each instantiation, and the two lambdas passed in differ in type, so
// troops and heroes have separate locks and lists. The lock is held through pick, which keeps two
// threads from building the same map at once.
template <class Pick>
std::shared_ptr<const NameMap> MapOf(const std::shared_ptr<Model::Configs::IConfigManager>& configs, Pick pick) {
    if (configs == nullptr) {
        throw Ember::ArgumentNullException("configs");
    }
    static std::mutex lock;
    static std::vector<ManagerMaps> kept;
    std::lock_guard guard(lock);
    std::erase_if(kept, [](const ManagerMaps& maps) { return maps.owner.expired(); });
    auto it = std::find_if(kept.begin(), kept.end(), [&](const ManagerMaps& maps) {
        // Neither pointer ordering before the other means that both share one owner.
        return !maps.owner.owner_before(configs) && !configs.owner_before(maps.owner);
    });
    if (it == kept.end()) {
        kept.push_back(ManagerMaps{configs, nullptr, nullptr});
        // Taken anew because push_back may move the vector's storage.
        it = std::prev(kept.end());
    }
    return pick(*it, *configs);
}

std::shared_ptr<const NameMap> TroopsMap(const std::shared_ptr<Model::Configs::IConfigManager>& configs) {
    return MapOf(configs, [](ManagerMaps& maps, Model::Configs::IConfigManager& manager) {
        // If Build throws, the field stays null and the next call tries again. Returning a shared
        // pointer keeps the map alive for the caller even if its entry is erased later.
        if (maps.troops == nullptr) maps.troops = Build(*manager.TroopsTable());
        return maps.troops;
    });
}

std::shared_ptr<const NameMap> HeroesMap(const std::shared_ptr<Model::Configs::IConfigManager>& configs) {
    return MapOf(configs, [](ManagerMaps& maps, Model::Configs::IConfigManager& manager) {
        if (maps.heroes == nullptr) maps.heroes = Build(*manager.HeroTable());
        return maps.heroes;
    });
}

}  // namespace

std::string SquadInfoMigrationHelper::GetKeyBySquadInfoName(const std::string& squadInfoName) {
    return GetKeyBySquadInfoName(Globals::Instance().ConfigManager(), squadInfoName);
}

std::string SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(const std::string& squadInfoName) {
    return GetHeroKeyBySquadInfoName(Globals::Instance().ConfigManager(), squadInfoName);
}

std::string SquadInfoMigrationHelper::GetKeyBySquadInfoName(
    const std::shared_ptr<Model::Configs::IConfigManager>& configs, const std::string& squadInfoName) {
    return TroopsMap(configs)->Item(squadInfoName);
}

std::string SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(
    const std::shared_ptr<Model::Configs::IConfigManager>& configs, const std::string& squadInfoName) {
    return HeroesMap(configs)->Item(squadInfoName);
}

}  // namespace Client
