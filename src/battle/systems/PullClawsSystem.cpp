/*
 * Gives each claws projectile a piercing area and turns the units that area touches into caught
 * ones. OnUnitAffected disables a unit, hands it to the projectile and lists it in the state;
 * Update then lets living projectiles move their catch. The catch is let go either by
 * RemoveAbsorbUnits at the blow or, when no blow is pending, by RemoveArrow. Projectiles are held
 * weakly here, so each use locks the pointer and tests it first.
 */
#include "battle/systems/PullClawsSystem.h"

#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/StunService.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;

void PullClawsSystem::Initialize(IServiceLocator& locator) {
    UnitPiercingSystemBase::Initialize(locator);
    stunService_ = locator.GetInstance<StunService>().get();
    attackStateService_ = locator.GetInstance<AttackStateService>().get();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
}

int32_t PullClawsSystem::AddArrow(Unit& source, ClawsProjectile& projectile, PullClawsMachineState& state) {
    const auto& config = state.Config();
    ArrowInfo info;
    // shared_from_this requires the projectile to be owned by a shared_ptr already.
    info.Projectile = std::static_pointer_cast<ClawsProjectile>(projectile.shared_from_this());
    info.MaxEnemies = config.MaxEnemies();
    info.RestrictionConfig = config.TargetAbsorbRestrictionIdRef();
    info.State = &state;
    // The ballistic's own target group wins; without a ballistic, the group opposing the source is
    // used.
    const CharacterGroup targetGroup = projectile.Ballistic ? projectile.Ballistic->TargetGroup : Invert(source.Group);
    return UnitPiercingSystemBase::AddArrow(source, projectile.Ballistic, info,
                                            ::Model::Configs::ConfigExtensions::ClawsRadiusF64(config), targetGroup,
                                            config.MaxEnemies(), false, false, 0);
}

void PullClawsSystem::RemoveArrow(int32_t id) {
    ArrowInfoBase entry;
    if (ArrowInfos.TryGetValue(id, entry) && entry.Info.State != nullptr) {
        const std::shared_ptr<ClawsProjectile> projectile = entry.Info.Projectile.lock();
        const PullClawsMachineState& state = *entry.Info.State;
        // The blow counts as pending only for the state's current projectile. If a newer throw has
        // replaced it, the timer id is set but the pointers differ, so the older projectile's
        // units get their navigation back here.
        const bool blowPending = !state.DamageTimerId.empty() && projectile != nullptr &&
                                 state.Projectile.get() == static_cast<RangeProjectile*>(projectile.get());
        if (projectile != nullptr && !blowPending) {
            for (const ClawsProjectile::ViewAttraction& caught : projectile->AbsorbedUnits()) {
                if (caught.Unit != nullptr && caught.Unit->NavigationAgent) {
                    caught.Unit->NavigationAgent->SetEnabled(true);
                }
            }
        }
    }
    UnitPiercingSystemBase::RemoveArrow(id);
}

void PullClawsSystem::RemoveAbsorbUnits(PullClawsMachineState& state) {
    for (Unit* unit : state.AffectedUnits) {
        stunService_->TryRemoveStun(*unit);
        if (unit->NavigationAgent) {
            unit->NavigationAgent->SetEnabled(true);
        }
    }
}

// After the areas have moved, the caught units follow their claws.
void PullClawsSystem::Update() {
    UnitPiercingSystemBase::Update();
    for (const auto& entry : ArrowInfos) {
        const std::shared_ptr<ClawsProjectile> projectile = entry.second.Info.Projectile.lock();
        // Released early by the blow: the units stay where they are.
        if (projectile != nullptr && projectile->IsAlive) {
            projectile->UpdateProjectile();
        }
    }
}

void PullClawsSystem::OnUnitAffected(AreaEffectPiercing areaEffect, Unit& target, const ArrowInfo& /*info*/) {
    if (!ArrowInfos.ContainsKey(areaEffect.id)) {
        return;
    }
    // Taken by reference from the table, since the passed info is const and the raised count must
    // persist for the next unit.
    ArrowInfo& info = ArrowInfos.Item(areaEffect.id).Info;
    const std::shared_ptr<ClawsProjectile> projectile = info.Projectile.lock();
    // With a limit of 3, counts 0, 1 and 2 pass and a fourth unit is turned away. Restricted units
    // return before the count is raised, so they use up no place.
    if (projectile == nullptr || info.State == nullptr || info.AbsorbedCount >= info.MaxEnemies ||
        restrictionService_->HasRestriction(&target, info.RestrictionConfig)) {
        return;
    }
    info.AbsorbedCount += 1;
    AttackStateService::DisableAttack(target);
    // Switched off before the projectile takes the unit, so that its own navigation does not work
    // against the drag.
    if (target.NavigationAgent) {
        target.NavigationAgent->SetEnabled(false);
    }
    projectile->Absorb(target, areaEffect.position);
    attackStateService_->ResetAttackerStates(target);
    stunService_->AddStun(&info.State->Owner(), &target, F64(StunSeconds), projectile->SourceEffect,
                          projectile->TargetEffect);
    // This list is how the blow finds whom to free.
    info.State->AffectedUnits.push_back(&target);
}

}  // namespace Battle
