#pragma once
// The unit parade: a test battle panel that, when shown, places one squad of every displayed
// troop and one unit of every listed hero standing still in rows and columns, with two buttons
// that make every placed unit run or idle.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "config/battle/CharacterAnimationType.h"
#include "platform/math/Vector3.h"
#include "tools/dev/UICheatsTestBattle.h"

namespace Battle {
class IAnimationService;
}
namespace Gameplay::Army {
class CellManager;
}
namespace Model::Configs {
class IConfigManager;
}
namespace Client {
class HealthBarManager;
class UIButtonText;
}  // namespace Client

namespace DevTools {

class UICheatsTestAllUnitsBattle final : public UICheatsTestBattle {
public:
    // Columns of hero keys under their names, walked in this order.
    using HeroColumns = std::vector<std::pair<std::string, std::vector<std::string>>>;

    struct ParadeParts {
        int32_t numUnitsInRow = 7;
        Platform::Vector3 unitsOffset;
        HeroColumns heroesByRows;
        Platform::Vector3 heroesOffset;
        Platform::NodeHandle buttonsParent;
        std::shared_ptr<const Platform::NodeTemplate> buttonTemplate;
        // The locator's (the client's animation service) unless given.
        std::shared_ptr<Battle::IAnimationService> animationService;
    };

    UICheatsTestAllUnitsBattle();
    ~UICheatsTestAllUnitsBattle() override;

    // Before the panel is created.
    void SetParadeParts(const ParadeParts& parts);

    void SpawnTroops();
    void SpawnHeroes();
    void SpawnUnit(const Model::Configs::IUnit& unitConfig, int32_t level, Platform::Vector3 position,
                   Battle::CharacterGroup characterGroup);
    void AllUnitsRun();
    void AllUnitsIdle();
    void SetAnimationForAllUnits(Model::Configs::CharacterAnimationType type);
    void SetAnimationForUnit(Battle::Unit& unit, Model::Configs::CharacterAnimationType type);

    std::vector<std::shared_ptr<Client::UIButtonText>> Buttons() const;

    static const Platform::SerializedMembers<UICheatsTestAllUnitsBattle>& Serialized();

protected:
    void CreationStep() override;
    void ShowStep() override;
    void HideStep() override;

private:
    int32_t numUnitsInRow_ = 7;
    Platform::Vector3 unitsOffset_;
    HeroColumns heroesByRows_;
    Platform::Vector3 heroesOffset_;
    Platform::NodeHandle buttonsParent_;
    std::shared_ptr<const Platform::NodeTemplate> buttonTemplate_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Gameplay::Army::CellManager> cellManager_;
    std::shared_ptr<Client::HealthBarManager> healthBarManager_;
    std::shared_ptr<Battle::IAnimationService> animationServiceClient_;
    std::unique_ptr<ButtonPool> poolButtons_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsTestAllUnitsBattle, "DevTools.UICheatsTestAllUnitsBattle")
