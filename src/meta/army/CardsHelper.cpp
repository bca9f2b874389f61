/*
 * Finds hero and troop rows by name and hands new squads to the squad managers. The row getters
 * share FindUnit and return null on a miss, whereas GetFoundTroopsWithRarity accepts row keys only
 * and throws on a miss. Returned pointers refer to the config tables' own rows.
 */
#include "meta/army/CardsHelper.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"

namespace Meta::Managers {

namespace {

template <class Row>
Row* FindUnit(const Model::Configs::ConfigTable<Row>& table, const std::string& key) {
    Row* row = nullptr;
    if (table.TryGetValue(key, row) && row != nullptr) {
        return row;
    }
    // Runs only after the key look-up fails, so a row's own key beats another row's squad-info
    // name. This pass is linear, and the first match in table order wins.
    for (const auto& entry : table) {
        if (entry.second->SquadInfoName() == key) {
            return entry.second;
        }
    }
    return nullptr;
}

}  // namespace

void CardsHelper::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Raw pointers do not keep the managers alive, so the locator must outlive every use of this
    // helper.
    playerSquadsManager_ = Detail::Require<PlayerSquadsManager>(serviceLocator).get();
    squadsManager_ = Detail::Require<SquadsManager>(serviceLocator).get();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
}

Model::Configs::HeroConfig* CardsHelper::GetHeroConfig(const std::string& key) const {
    return FindUnit(*configManager_->HeroTable(), key);
}

Model::Configs::TroopsConfig* CardsHelper::GetTroopConfig(const std::string& key) const {
    return FindUnit(*configManager_->TroopsTable(), key);
}

Model::Configs::IUnit* CardsHelper::GetUnitConfig(const std::string& key) const {
    // Any hero match ends the search, so a hero whose squad-info name equals a troop's key hides
    // that troop here.
    if (auto* hero = GetHeroConfig(key)) {
        return hero;
    }
    if (auto* troops = GetTroopConfig(key)) {
        return troops;
    }
    return nullptr;
}

void CardsHelper::AddSquad(const Model::Configs::TroopsConfig& troops, int32_t stars, int32_t count,
                           int32_t priorityCell) {
    // Runs once, before the loop, so the type is marked found even when count is 0 and no squad is
    // placed.
    squadsManager_->FoundNewSquad(troops);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = squadsManager_->GetNextDataIdCounter();
        playerSquadsManager_->AddNewSquad(std::make_shared<Army::SquadData>(id, troops.Key(), stars, 0), priorityCell,
                                          false);
    }
}

std::vector<Model::Configs::TroopsConfig*> CardsHelper::GetFoundTroopsWithRarity(
    Model::Configs::RarityType rarity, const std::unordered_set<std::string>* excluded) const {
    std::vector<Model::Configs::TroopsConfig*> result;
    for (const std::string& key : squadsManager_->FoundSquads()) {
        Model::Configs::TroopsConfig* troops = nullptr;
        if (!configManager_->TroopsTable()->TryGetValue(key, troops) || troops == nullptr) {
            // Thrown before rarity and exclusion are looked at, so one found key without a row
            // fails the whole call.
            throw Ember::KeyNotFoundException(Ember::Format("No troop row for the found squad '{0}'", key));
        }
        if (Model::Configs::RarityConfigExtension::GetRarityType(troops->RarityIdRef()) == rarity &&
            (excluded == nullptr || !excluded->contains(key))) {
            result.push_back(troops);
        }
    }
    return result;
}

}  // namespace Meta::Managers
