#pragma once
// Completes the player side of a test battle with the player's own army as saved: the squads
// on the battlefield grid, the active hero on its point and that hero's first unlocked talent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/UnitArmy.h"
#include "records/army/BattlefieldSize.h"
#include "records/army/SquadData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class HeroConfig;
class HeroTalentLevelConfig;
class IConfigManager;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Managers {
class CardsHelper;
class HeroTalentService;
class HeroesManager;
class PlayerManager;
class SquadsManager;
}  // namespace Meta::Managers

namespace Gameplay::Army {
class CellManager;
}

namespace Battle {
class ArmyPowerManager;
class FieldUnit;
class Formation;
class PlayerArmyFactory;
class UnitSquadFactory;
namespace Setup {
class ArmyFactory;
}
}  // namespace Battle

namespace Client {

class TestBattleArmyFactory : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    TestBattleArmyFactory();
    ~TestBattleArmyFactory() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The formation's hand-placed troop units come first; the player's squads and hero follow.
    std::shared_ptr<Battle::UnitArmy> Create(std::shared_ptr<Battle::Formation> formation);

    void AddTroops(std::vector<Battle::FieldUnit>& troops, const std::vector<Meta::Army::SquadData>& troopData,
                   bool replaceMissing, Battle::CharacterGroup group) const;
    void AddHero(std::vector<Battle::FieldUnit>& heroes, const Meta::Army::SquadData* heroData, bool replaceMissing,
                 Battle::CharacterGroup group) const;
    void SetTalentInContext(const std::string& heroKey, Battle::TalentLevels& talents) const;

    ::Model::Configs::TroopsConfig* GetTroopConfig(const std::string& key) const;
    ::Model::Configs::HeroConfig* GetHeroConfig(const std::string& key) const;
    ::Model::Configs::HeroTalentLevelConfig* GetTalent(const std::string& heroKey) const;
    ::Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() const;

private:
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Meta::Managers::SquadsManager> squadsManager_;
    std::shared_ptr<Meta::Managers::HeroesManager> heroesManager_;
    std::shared_ptr<Meta::Managers::CardsHelper> cardsHelper_;
    std::shared_ptr<Battle::ArmyPowerManager> powerManager_;
    std::shared_ptr<Battle::Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<::Gameplay::Army::CellManager> cellManager_;
    // The battle's hero points manager, kept by its base so that this header declares no
    // Battle::Model namespace, which would hide ::Model in code that includes it.
    std::shared_ptr<Meta::Core::ServiceLocation::IService> heroPointsManager_;
    std::shared_ptr<Battle::UnitSquadFactory> unitSquadFactory_;
    std::shared_ptr<Meta::Managers::PlayerManager> playerManager_;
    std::shared_ptr<Meta::Managers::HeroTalentService> heroTalentService_;
    // The army field rows' reading, shared with the PvP player army.
    std::shared_ptr<Battle::PlayerArmyFactory> fieldRows_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TestBattleArmyFactory, "Client.TestBattleArmyFactory")
