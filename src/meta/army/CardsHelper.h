#pragma once
// The shared look-up of unit rows by key (the row key first, then the legacy squad-info name)
// and the grant of new troop squads.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/TypeName.h"
#include "config/economy/RarityConfigExtension.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class HeroConfig;
class IConfigManager;
class IUnit;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class PlayerSquadsManager;
class SquadsManager;

class CardsHelper : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Null when neither a key nor a squad-info name matches.
    Model::Configs::HeroConfig* GetHeroConfig(const std::string& key) const;
    Model::Configs::TroopsConfig* GetTroopConfig(const std::string& key) const;
    // A hero first, then a troop.
    Model::Configs::IUnit* GetUnitConfig(const std::string& key) const;

    // Marks the troop type found, then places count new squads of it at level stars, each on
    // its own, trying the priority cell first and never merging.
    virtual void AddSquad(const Model::Configs::TroopsConfig& troops, int32_t stars, int32_t count,
                          int32_t priorityCell);

    // The found troops of that rarity, in the order found, without the excluded keys.
    std::vector<Model::Configs::TroopsConfig*> GetFoundTroopsWithRarity(
        Model::Configs::RarityType rarity, const std::unordered_set<std::string>* excluded) const;

private:
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // The locator owns these; the squad managers reach this helper through the merge rules.
    PlayerSquadsManager* playerSquadsManager_ = nullptr;
    SquadsManager* squadsManager_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CardsHelper, "Meta.Managers.CardsHelper")
