#pragma once
// The ability bench: a test battle panel that places a configured line of god-mode enemies
// that cannot move; every player hero that enters becomes the unit under test with one button
// per ability, which makes it use that ability on the enemy paired with it (hero i, enemy i).

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "records/army/SquadData.h"
#include "tools/dev/UICheatsTestBattle.h"

namespace Battle {
class AbilityManager;
class AttackMachineState;
class EventUnitKilled;
class EventWarManagerResetArmy;
class StatService;
class TargetingSystem;
}  // namespace Battle
namespace Gameplay::Army {
class CellManager;
}
namespace Model::Configs {
class IConfigManager;
}
namespace Client {
class UIButtonText;
class ViewService;
}  // namespace Client

namespace DevTools {

class UICheatsTestAbilitiesBattle final : public UICheatsTestBattle {
public:
    struct BenchParts {
        std::vector<Meta::Army::SquadData> enemiesCreate;
        std::shared_ptr<const Platform::NodeTemplate> abilityButtonTemplate;
        Platform::NodeHandle abilityButtonParent;
    };

    UICheatsTestAbilitiesBattle();
    ~UICheatsTestAbilitiesBattle() override;

    // Before the panel is created.
    void SetBenchParts(const BenchParts& parts);

    void SpawnEnemy(const Meta::Army::SquadData& squadData);
    void SelectedUnit(Battle::Unit& unit);
    void OnDefaultAbilityClick();
    void OnSpecialAbilityClick(const std::string& specialAbilityKey);
    void OnDeathClick();
    void ResetUnit(Battle::Unit& unit);
    void SetTarget(Battle::AttackMachineState& state, Battle::Unit* target);
    void KillAllPlayerUnits();
    void OnEventUnitKilled(const Battle::EventUnitKilled& event);
    void OnResetArmy(const Battle::EventWarManagerResetArmy& event);

    const std::vector<Battle::Unit*>& PlayerUnits() const { return playerUnits_; }
    const std::vector<Battle::Unit*>& EnemyUnits() const { return enemyUnits_; }
    std::vector<std::shared_ptr<Client::UIButtonText>> AbilityButtons() const;

    static const Platform::SerializedMembers<UICheatsTestAbilitiesBattle>& Serialized();

protected:
    void CreationStep() override;
    void ShowStep() override;
    void HideStep() override;
    void OnUnitCreated(const Battle::EventUnitCreated& event) override;

private:
    // The paired enemy of hero i, or null with a warning naming the hero.
    Battle::Unit* PairedEnemy(size_t index) const;

    std::vector<Meta::Army::SquadData> enemiesCreate_;
    std::shared_ptr<const Platform::NodeTemplate> abilityButtonTemplate_;
    Platform::NodeHandle abilityButtonParent_;
    std::shared_ptr<Gameplay::Army::CellManager> cellManager_;
    std::shared_ptr<Battle::StatService> statService_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Battle::TargetingSystem> targetingSystem_;
    std::shared_ptr<Battle::AbilityManager> abilityManager_;
    std::shared_ptr<Client::ViewService> viewService_;
    std::unique_ptr<ButtonPool> poolAbilityButtons_;
    std::vector<Battle::Unit*> playerUnits_;
    std::vector<Battle::Unit*> enemyUnits_;
    bool subscribed_ = false;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsTestAbilitiesBattle, "DevTools.UICheatsTestAbilitiesBattle")
