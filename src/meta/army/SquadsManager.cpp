/*
 * Keeps the record of found troops and hands out squad ids, and gives read access to the squad and
 * hero lists, all in one save section. Initialize must run first: it fetches that section and
 * gives it two translations, from stored squad name to troop key and back. The getters return
 * references into the section, so callers see later changes. Both FoundNewSquad overloads look a
 * key up before adding it.
 */
#include "meta/army/SquadsManager.h"

#include <algorithm>
#include <unordered_map>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers {

void SquadsManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::PlayerSquadsSaveData>();
    std::shared_ptr<Model::Configs::IConfigManager> configManager =
        Detail::Require<Model::Configs::IConfigManager>(serviceLocator);

    // Types sharing one stored name load as the first of them in table order.
    std::unordered_map<std::string, std::string> keyByStoredName;
    // It is emplace that keeps the first row, as it leaves an existing entry alone; plain
    // assignment would let the last one win. Rows without a stored name are skipped.
    for (const auto& [key, troops] : *configManager->TroopsTable()) {
        if (troops->SquadInfoName()) {
            keyByStoredName.emplace(*troops->SquadInfoName(), key);
        }
    }
    // Holds the map by reference, so it may be called only while Initialize is running.
    const auto load = [&keyByStoredName](const std::string& storedName) {
        const auto found = keyByStoredName.find(storedName);
        if (found == keyByStoredName.end()) {
            throw Ember::KeyNotFoundException(Ember::Format("No troop is stored under the name '{0}'", storedName));
        }
        return found->second;
    };
    Model::Configs::IConfigManager* config = configManager.get();
    // Goes the other way straight through the table. If rows A and B share a stored name, B is
    // written under it and loads again as A.
    const auto write = [config](const std::string& key) {
        Model::Configs::TroopsConfig* troops = nullptr;
        if (!config->TroopsTable()->TryGetValue(key, troops) || troops == nullptr) {
            throw Ember::KeyNotFoundException(Ember::Format("No troop row for the squad name '{0}'", key));
        }
        if (!troops->SquadInfoName()) {
            throw Ember::GameDesignException(Ember::Format("Troop '{0}' has no squad info name", key));
        }
        return *troops->SquadInfoName();
    };
    saveData_->Initialize(load, write);
}

const SquadsManager::SquadList& SquadsManager::InventorySquads() const {
    return saveData_->InventorySquads;
}

const SquadsManager::SquadList& SquadsManager::BattlefieldSquads() const {
    return saveData_->BattlefieldSquads;
}

const std::vector<std::string>& SquadsManager::FoundSquads() const {
    return saveData_->FoundSquads;
}

const std::vector<Army::SquadData>& SquadsManager::InventoryHeroes() const {
    return saveData_->InventoryHeroes;
}

bool SquadsManager::SquadIsFound(const std::string& unitKey) const {
    const auto& found = saveData_->FoundSquads;
    return std::find(found.begin(), found.end(), unitKey) != found.end();
}

bool SquadsManager::SquadIsFound(const Model::Configs::TroopsConfig& troops) const {
    return SquadIsFound(troops.Key());
}

// A troop that is already found is passed over silently, unlike in the overload by key, which
// throws.
void SquadsManager::FoundNewSquad(const Model::Configs::TroopsConfig& troops) {
    if (!SquadIsFound(troops)) {
        saveData_->FoundSquads.push_back(troops.Key());
    }
}

void SquadsManager::FoundNewSquad(const std::string& unitKey) {
    if (SquadIsFound(unitKey)) {
        throw Ember::GameLogicMetaException("Squad is already found: key " + unitKey);
    }
    saveData_->FoundSquads.push_back(unitKey);
}

// The counter holds the last id given out: at 7 it becomes 8, and 8 is returned.
int32_t SquadsManager::GetNextDataIdCounter() {
    return ++saveData_->SquadDataIdCounter;
}

}  // namespace Meta::Managers
