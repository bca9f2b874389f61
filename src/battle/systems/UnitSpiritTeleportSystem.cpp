/*
 * Moves a queued unit to the enemy farthest from it. Teleport queues the unit, the job's Start
 * gathers enemy masks and character data, Execute picks a target for each item, and
 * ProcessJobResults turns the picks into teleports and empties the batch. The job's Results,
 * assassins_ and states_ are read by the same index, so the batch must not change in between.
 */
#include "battle/systems/UnitSpiritTeleportSystem.h"

#include <algorithm>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

UnitSpiritTeleportSystem::TeleportJob::TeleportJob(const std::vector<Unit*>& assassins, UnitSystem& unitSystem,
                                                   TargetingSystem& targeting, IServiceLocator& locator)
    : TeleportSystemJobBase(assassins, unitSystem, locator), targeting_(&targeting) {}

void UnitSpiritTeleportSystem::TeleportJob::Start(int count) {
    enemyMasks_.clear();
    for (const Unit* unit : *assassins_) {
        enemyMasks_.push_back(targeting_->GetGroupsMask(Invert(unit->Group)));
    }
    characters_ = targeting_->CharacterDatas();
    // Every item starts at -1, no target; a count of zero or less leaves the list empty, and then
    // nobody is teleported.
    Results.assign(count > 0 ? static_cast<size_t>(count) : 0, -1);
    // The base start comes last, since Execute reads the masks, characters and results prepared
    // above.
    TeleportSystemJobBase::Start(count);
}

void UnitSpiritTeleportSystem::TeleportJob::Execute(int index) {
    const auto item = static_cast<size_t>(index);
    const std::vector<F64Vec3>& positions = *characterPositions_;
    const std::vector<bool>& existing = *existingCharacters_;
    F64Vec3 from = positions[static_cast<size_t>(assassinIndeces_[item])];
    // Height is dropped on both sides, so an enemy straight above or below counts as distance
    // zero.
    from.SetY(F64::Zero);
    const int32_t mask = enemyMasks_[item];
    int32_t best = -1;
    F64 bestDistance = F64::Zero;
    for (const CharacterData& data : characters_) {
        const auto slot = static_cast<size_t>(data.characterIndex);
        // A negative index turns into a huge slot, but this condition rejects it before either
        // list is read.
        if ((data.groupsMask & mask) == 0 || !data.canBeTargeted || data.characterIndex < 0 ||
            slot >= existing.size() || !existing[slot] || slot >= positions.size()) {
            continue;
        }
        F64Vec3 to = positions[slot];
        to.SetY(F64::Zero);
        // Squared distances rank the same as real ones. From the origin, (3, 4) and (0, 5) on the
        // plane both give 25, so the first stays; (6, 0) gives 36 and wins.
        const F64 distance = (to - from).sqrMagnitude();
        // Strictly farther: a tie keeps the earlier one.
        if (best < 0 || distance > bestDistance) {
            best = data.characterIndex;
            bestDistance = distance;
        }
    }
    Results[item] = best;
}

void UnitSpiritTeleportSystem::Initialize(IServiceLocator& locator) {
    minionTargeting_ = locator.GetInstance<TargetingSystemTargetMinions>().get();
    UnitTeleportSystemBase::Initialize(locator);
}

void UnitSpiritTeleportSystem::Teleport(Unit& unit) {
    characters_.clear();
    characters_.push_back(&unit);
    UnitTeleportSystemCore::Teleport(characters_, false);
}

void UnitSpiritTeleportSystem::ProcessJobResults() {
    const auto& job = static_cast<const TeleportJob&>(GetJob());
    const bool bossRoute =
        ::Meta::Modes::IsBoss(battleService_->CurrentBattleMode()) && !minionTargeting_->IsActive();
    const size_t count = std::min(assassins_.size(), job.Results.size());
    for (size_t i = 0; i < count; ++i) {
        Unit& unit = *assassins_[i];
        const int32_t result = job.Results[i];
        // The target is looked up again because the registry may have changed since the job chose
        // it.
        Unit* enemy = result >= 0 && unitSystem_->Exists(result) ? unitSystem_->characters[result] : nullptr;
        // This holds on the boss route too: without a living pick the unit stays put, even if it
        // has a move target of its own.
        if (enemy == nullptr) {
            continue;
        }
        if (bossRoute && unit.OverriddenMoveTarget()) {
            CallTeleport(unit, *states_[i], *unit.OverriddenMoveTarget(), minionTargeting_->BossUnit(), false);
        } else {
            CallTeleport(unit, *states_[i], enemy->Position, enemy, true);
        }
        if (SpiritMachineState* spirit = SpiritOf(unit)) {
            // Set only after a teleport call; units skipped above keep their flag as it was.
            spirit->IsTeleportedThisActivation = true;
        }
    }
    assassins_.clear();
}

std::unique_ptr<TeleportSystemJobBase> UnitSpiritTeleportSystem::CreateJob(IServiceLocator& locator) {
    // The job refers to assassins_ itself, so its Start reads whatever batch is queued at that
    // moment.
    return std::make_unique<TeleportJob>(assassins_, *unitSystem_, *locator.GetInstance<TargetingSystem>(), locator);
}

SpiritMachineState* UnitSpiritTeleportSystem::SpiritOf(Unit& unit) {
    return AbilityManager::GetAbilityState<::Model::Configs::AbilitySpiritConfig, SpiritMachineState>(unit);
}

ITeleportMachineState* UnitSpiritTeleportSystem::GetState(Unit& unit) { return SpiritOf(unit); }

}  // namespace Battle
