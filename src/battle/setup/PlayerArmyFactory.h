#pragma once
// Builds the army of a PvP formation squad (the player's, or the arena opponent's): each troop
// squad laid out around its formation cell, the hero on its hero point, every unit at the
// level it was sent with (clamped to the config's maximum) and the heroes' talents. Keys the
// tables lack fall back to the PvP constants' stand-in troop and hero.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/kernel/Services.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/UnitArmy.h"
#include "records/army/BattlefieldSize.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/PvpFormationSquad.h"

namespace Gameplay::Army {
class CellManager;
}

namespace Model::Configs {
class HeroConfig;
class IConfigManager;
class TroopsConfig;
}  // namespace Model::Configs

namespace Battle {

class ArmyPowerManager;
class UnitSquadFactory;

namespace Setup {
class ArmyFactory;
}

class PlayerArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    static constexpr std::string_view FormationKey = "PlayerFormation";

    void Initialize(IServiceLocator& serviceLocator) override;

    // The record's player squad, for the player's side.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;
    // A squad of the record for the side; the record's player level sizes the field the hero
    // points lie around.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::PvpFormationSquad& squad, CharacterGroup group,
                                     int32_t playerLevel);

    // From the army field rows and the record's player level, never the saved state, so that a
    // re-simulation sees the same field.
    ::Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize(int32_t playerLevel) const;
    // The row of the key, else the first row in table order whose SquadInfoName is the key;
    // null when neither exists.
    ::Model::Configs::TroopsConfig* GetTroopConfig(const std::string& troopKey) const;
    ::Model::Configs::HeroConfig* GetHeroConfig(const std::string& heroKey) const;

private:
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<UnitSquadFactory> unitSquadFactory_;
    std::shared_ptr<ArmyPowerManager> armyPowerManager_;
    std::shared_ptr<::Gameplay::Army::CellManager> cellManager_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    // The hero points manager, kept by its base so that this header declares no Battle::Model
    // namespace, which would hide ::Model in code that includes it.
    std::shared_ptr<IService> heroPointsManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerArmyFactory, "Battle.PlayerArmyFactory")
