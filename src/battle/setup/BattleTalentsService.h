#pragma once
// Gives a hero unit, when it is created, its side's talent for its key as a special ability.

#include <memory>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"

namespace Model::Configs {
class HeroTalentLevelConfig;
}

namespace Battle {

class AttackMachineStateFactory;
class BattlefieldOwner;
class EventUnitCreated;
class Unit;

class BattleTalentsService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // Without any check (the automated test battles set their units up this way).
    void AddUnitTalent(Unit& unit, const ::Model::Configs::HeroTalentLevelConfig& talent);

private:
    void OnUnitCreated(EventUnitCreated& event);
    // Only heroes: the current battlefield's talent level for the unit's key and side.
    void TryAddTalentAbilities(Unit& unit);

    std::shared_ptr<AttackMachineStateFactory> attackMachineStateFactory_;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleTalentsService, "Battle.BattleTalentsService")
