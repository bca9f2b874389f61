#pragma once
// Builds the army of a PvP formation squad (the player's, or the arena opponent's): each troop
// squad laid out around its formation cell, the hero on its hero point, every unit at the
// level it was sent with (clamped to the config's maximum) and the heroes' talents. Keys the
// tables lack fall back to the PvP constants' stand-in troop and hero.

#include <memory>
#include <string>
#include <string_view>

#include "battle/kernel/Factory.h"
#include "battle/kernel/Services.h"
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
class IBattleService;
class UnitSquadFactory;

namespace Setup {
class ArmyFactory;
}

class PlayerArmyFactory : public IFactory<std::shared_ptr<UnitArmy>>, public virtual IServiceLocation {
public:
    static constexpr std::string_view FormationKey = "PlayerFormation";

    void Initialize(IServiceLocator& serviceLocator) override;

    // The battle record's player squad, for the player's side.
    std::shared_ptr<UnitArmy> Create() override;
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::PvpFormationSquad& squad, CharacterGroup group);

    // From the army field rows and the battle record's player level, never the saved state, so
    // that a re-simulation sees the same field.
    ::Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() const;
    // The row of the key, else the first row in table order whose SquadInfoName is the key;
    // null when neither exists.
    ::Model::Configs::TroopsConfig* GetTroopConfig(const std::string& troopKey) const;
    ::Model::Configs::HeroConfig* GetHeroConfig(const std::string& heroKey) const;

private:
    const Meta::Modes::BattleInfo& Info() const;

    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<UnitSquadFactory> unitSquadFactory_;
    std::shared_ptr<ArmyPowerManager> armyPowerManager_;
    std::shared_ptr<::Gameplay::Army::CellManager> cellManager_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    // The hero points manager, kept by its base so that this header declares no Battle::Model
    // namespace, which would hide ::Model in code that includes it.
    std::shared_ptr<IService> heroPointsManager_;
    // Not owned: the battle service holds the context that holds this factory.
    IBattleService* battleService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerArmyFactory, "Battle.PlayerArmyFactory")
