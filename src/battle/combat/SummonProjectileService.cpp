/*
 * Makes the squads of the summoning abilities and runs the summon shot's state machine.
 * CreateSquad only builds units, while SpawnTroops also activates them and adds them to the active
 * battlefield; a caller that wants a delay creates first and adds the units itself later.
 * Initialize stores just the locator, and each other service is fetched and cached when first
 * needed.
 */
#include "battle/combat/SummonProjectileService.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Battle {

void SummonProjectileService::Initialize(IServiceLocator& locator) { locator_ = &locator; }

UnitActionResult SummonProjectileService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    auto* typed = dynamic_cast<SummonProjectileMachineState*>(&state);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<SummonProjectileMachineState>()));
    }
    if (stateMachine_ == nullptr) {
        stateMachine_ = locator_->GetInstance<SummonProjectileStateMachine>().get();
    }
    stateMachine_->Update(*typed);
    // Read after the update, so a swing that starts in this step already counts as Done.
    return state.IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

Battlefield* SummonProjectileService::ActiveBattlefield() const {
    if (battlefieldOwner_ == nullptr) {
        battlefieldOwner_ = locator_->GetInstance<BattlefieldOwner>().get();
    }
    Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield();
    // A missing and an inactive battlefield look the same to callers: both give null.
    return battlefield != nullptr && battlefield->IsActive() ? battlefield : nullptr;
}

std::vector<Unit*> SummonProjectileService::CreateSquad(Unit& sourceUnit,
                                                        const ::Model::Configs::TroopsConfig& summonedTroop,
                                                        FixMath::F64Vec3 centre) {
    // A source without stats counts as level 0, so the troop then needs a row for level 0.
    const int32_t level = sourceUnit.Stats ? sourceUnit.Stats->Level() : 0;
    ::Model::Configs::TroopsLevelConfig* row = nullptr;
    if (!summonedTroop.Levels().TryGetValue(level, row) || row == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("The summoned troop {0} has no level {1}", summonedTroop.Key(), level));
    }
    if (squadFactory_ == nullptr) {
        squadFactory_ = locator_->GetInstance<UnitSquadFactory>().get();
    }
    // The row is known to exist here, so a design error is raised before any unit is made.
    std::vector<Unit*> units = squadFactory_->CreateUnitSquad(centre, *row, sourceUnit.Group, &sourceUnit);
    for (Unit* unit : units) {
        unit->Rotation = sourceUnit.Rotation;
    }
    return units;
}

std::optional<std::vector<Unit*>> SummonProjectileService::SpawnTroops(
    Unit& sourceUnit, const ::Model::Configs::TroopsConfig& summonedTroop, FixMath::F64Vec3 spawnPointPosition) {
    // Checked before the squad is made, so no units are created without a battlefield to join.
    Battlefield* battlefield = ActiveBattlefield();
    if (battlefield == nullptr) {
        return std::nullopt;
    }
    std::vector<Unit*> units = CreateSquad(sourceUnit, summonedTroop, spawnPointPosition);
    for (Unit* unit : units) {
        unit->SetIsActive(true);
        battlefield->AddUnit(*unit);
    }
    // An empty vector means a squad without units, while nullopt means there was no active
    // battlefield.
    return units;
}

}  // namespace Battle
