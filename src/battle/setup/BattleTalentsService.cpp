/*
 * Turns a hero's talent level into a special attack state on the unit, either on a direct call or
 * when a unit-created event arrives. Initialize must run first: it fetches the factory and the
 * battlefield owner and subscribes the handler.
 */
#include "battle/setup/BattleTalentsService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"
#include "config/battle/HeroTalentLevelConfig.h"

namespace Battle {

namespace {

// Throws with the talent's key, so that a config row without an ability can be found from the
// message.
const ::Model::Configs::IAbility& AbilityOf(const ::Model::Configs::HeroTalentLevelConfig& talent) {
    const auto* ability = talent.AbilityIdRef();
    if (ability == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Hero talent level '{0}' names no ability", talent.Key()));
    }
    return *ability;
}

}  // namespace

void BattleTalentsService::Initialize(IServiceLocator& locator) {
    attackMachineStateFactory_ = locator.GetInstance<AttackMachineStateFactory>();
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &BattleTalentsService::OnUnitCreated);
}

void BattleTalentsService::AddUnitTalent(Unit& unit, const ::Model::Configs::HeroTalentLevelConfig& talent) {
    attackMachineStateFactory_->AddSpecialAttackState(unit, AbilityOf(talent));
}

void BattleTalentsService::OnUnitCreated(EventUnitCreated& event) {
    if (event.Unit != nullptr) {
        TryAddTalentAbilities(*event.Unit);
    }
}

void BattleTalentsService::TryAddTalentAbilities(Unit& unit) {
    if (!unit.IsHero() || unit.Config == nullptr) {
        return;
    }
    // Asked for on each call and not stored, because the current battlefield can change between
    // battles.
    const Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    // Having no talent for this key and side is normal and adds nothing; a talent without an
    // ability throws.
    if (const auto* talent = battlefield->GetHeroTalentLevel(unit.Config->Key(), unit.Group)) {
        attackMachineStateFactory_->AddSpecialAttackState(unit, AbilityOf(*talent));
    }
}

}  // namespace Battle
