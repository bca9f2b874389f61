/*
 * Turns the outcome of a ring search into a leap target. ApplyResult receives the candidates, has
 * ChooseTarget pick one, and moves the state to SearchFinish, the phase in which
 * ToadJumpService::Perform takes over again.
 */
#include "battle/systems/ToadJumpSystem.h"

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "records/army/SquadType.h"
#include "records/modes/BattleMode.h"

namespace Battle {

void ToadJumpSystem::Initialize(IServiceLocator& locator) {
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    random_ = locator.GetInstance<BattleRandom>();
    battleService_ = locator.GetInstance<IBattleService>();
    minionTargeting_ = locator.GetInstance<TargetingSystemTargetMinions>();
    RingTargetSearchSystem::Initialize(locator);
}

void ToadJumpSystem::ApplyResult(AttackMachineState& state, const std::vector<int32_t>* candidates) {
    auto* toad = dynamic_cast<ToadJumpMachineState*>(&state);
    // A result that arrives after the search was given up or already answered must not overwrite
    // the target.
    if (toad == nullptr || toad->CurrentPhase != ToadJumpMachineState::Phase::Search) {
        return;
    }
    // A null target is stored too and the phase still advances, so the service gives up instead of
    // waiting in Search.
    toad->SetTarget(ChooseTarget(candidates, toad->RestrictionConfig(), Invert(toad->Owner().Group)));
    toad->CurrentPhase = ToadJumpMachineState::Phase::SearchFinish;
}

Unit* ToadJumpSystem::ChooseTarget(const std::vector<int32_t>* candidates,
                                   const ::Model::Configs::AbilityRestrictionConfig* restriction,
                                   CharacterGroup targetGroup) {
    // This choice skips the candidates and the restriction altogether.
    if (targetGroup == CharacterGroup::Enemy && Meta::Modes::IsBoss(battleService_->CurrentBattleMode()) &&
        !minionTargeting_->IsActive()) {
        return minionTargeting_->BossUnit();
    }
    if (candidates == nullptr) {
        return nullptr;
    }
    const bool troopsOnly = HasTroopsAlive(targetGroup);
    picks_.clear();
    for (int32_t index : *candidates) {
        Unit* unit = CharacterAt(index);
        if (unit == nullptr || restrictionService_->HasRestriction(unit, restriction)) {
            continue;
        }
        // While the target side has troops alive, other squad types are passed over, as are units
        // without a Config.
        if (troopsOnly && (unit->Config == nullptr || unit->Config->SquadType() != ::Meta::Army::SquadType::TROOP)) {
            continue;
        }
        picks_.push_back(unit);
    }
    // Keeps the draw below from being asked for an empty range.
    if (picks_.empty()) {
        return nullptr;
    }
    // The upper bound is the count, so it has to be exclusive: three picks give Range(0, 3) and an
    // index of 0, 1 or 2.
    return picks_[static_cast<size_t>(random_->Range(0, static_cast<int32_t>(picks_.size())))];
}

}  // namespace Battle
