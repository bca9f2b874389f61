/*
 * Picks at most one special ability per call and performs it. A first pass over the unit's stats
 * finds an ability already attacking; a second walks the queue, prepares each state on first use
 * and stops at the first one the criteria checker accepts. A performed ability moves to the back,
 * so the others get their chance before it comes up again. Initialize must run first, since the
 * other methods use the services it fetches.
 */
#include "battle/combat/SpecialAttackStateUpdater.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/CriteriaChecker.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using ::Model::Configs::IAbility;

void SpecialAttackStateUpdater::Initialize(IServiceLocator& locator) {
    provider_ = (*locator.GetInstance<ServicesProvider>())();
    criteriaChecker_ = locator.GetInstance<CriteriaChecker>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    battleService_ = locator.GetInstance<IBattleService>().get();
}

const std::shared_ptr<ISpecialAbilityService>& SpecialAttackStateUpdater::GetService(const IAbility& ability) {
    // The reference yields the row's dynamic class, so rows of one class share a single service
    // and the factory runs once per class.
    const std::type_info& type = typeid(ability);
    if (const auto* cached = servicesCache_.Find(type)) {
        return *cached;
    }
    return servicesCache_.Add(type, provider_.Item(AbilityType::OfRow(ability))());
}

UnitActionResult SpecialAttackStateUpdater::SpecialAttack(Unit& unit) {
    // A default attack in progress is not interrupted: the queue waits until it has finished.
    if (unit.IsStunned() || unit.DefaultAttackState->IsAttacking()) {
        return UnitActionResult::Skipped;
    }
    // Only abilities of the unit's stats count as the one in its swing. A pet ability has no
    // state and is passed over.
    AttackMachineState* active = nullptr;
    for (const IAbility* ability : unit.Stats->Abilities()) {
        AttackMachineState* state = nullptr;
        if (abilityManager_->TryGetAbilityState(unit, ability, state) && state->IsAttacking()) {
            active = state;
            break;
        }
    }
    auto& queue = unit.SpecialAttackStateQueue;
    // The count is read again on every turn: a performed ability may change the queue.
    for (size_t i = 0; i < queue.size(); ++i) {
        const IAbility& ability = *queue[i];
        ISpecialAbilityService& service = *GetService(ability);
        AttackMachineState& state = abilityManager_->GetAbilityState(unit, &ability);
        // While one ability is attacking, the others are passed over, whatever their place in the
        // queue.
        if (active != nullptr && active != &state) {
            continue;
        }
        if (!state.IsInitialized) {
            abilityManager_->InitializeState(unit, ability, state);
        }
        if (criteriaChecker_->CanBePerformed(unit, state)) {
            UnitActionResult result = service.Perform(unit, state);
            // An attempt that was not performed still ends the call, but the ability keeps its
            // place and its trigger count.
            if (result.IsPerformed) {
                state.CurrentTriggerCount = unit.DefaultAttackState->AttackCount;
                MoveToQueueEnd(unit, i);
            }
            return result;
        }
        const bool waiting = state.State() == AttackState::CoolDown || state.State() == AttackState::Hold;
        const auto mode = battleService_->CurrentBattleMode();
        if (waiting && unit.Group == CharacterGroup::Player && unit.IsHero() &&
            mode != Meta::Modes::BattleMode::AutoTest && mode != Meta::Modes::BattleMode::AutoTestBoss) {
            // A used hero ability waits for the player again.
            state.ShouldAttack = false;
        }
    }
    return UnitActionResult::Skipped;
}

void SpecialAttackStateUpdater::MoveToQueueEnd(Unit& unit, size_t index) {
    auto& queue = unit.SpecialAttackStateQueue;
    // Nothing to move when the ability is already last, or when the queue has become shorter than
    // the index.
    if (index + 1 >= queue.size()) {
        return;
    }
    const IAbility* ability = queue[index];
    // Appending first keeps index valid for the erase: with index 1, A B C becomes A B C B and
    // then A C B.
    queue.push_back(ability);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Battle
