/*
 * Picks the landing spots for the teleport batch and decides when a batch is formed. War start and
 * unit creation call Teleport, which fills the batch; the job scores every existing unit for each
 * batch member, and ProcessJobResults passes the chosen positions to CallTeleport. The base class
 * then runs the teleports.
 */
#include "battle/systems/UnitTeleportSystem.h"

#include <algorithm>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityTeleportConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void UnitTeleportSystem::TeleportJob::Start(int count) {
    TargetPositions.assign(count > 0 ? static_cast<size_t>(count) : 0, F64Vec3::zero);
    TeleportSystemJobBase::Start(count);
}

void UnitTeleportSystem::TeleportJob::Execute(int index) {
    const std::vector<F64Vec3>& positions = *characterPositions_;
    const std::vector<bool>& existing = *existingCharacters_;
    const F64Vec3 a = positions[static_cast<size_t>(assassinIndeces_[static_cast<size_t>(index)])];
    F64Vec3 best = F64Vec3::zero;
    F64 bestScore = F64::MinValue;
    for (int32_t j = 0; j < charactersCount_; ++j) {
        if (!existing[static_cast<size_t>(j)]) {
            continue;
        }
        const F64Vec3 p = positions[static_cast<size_t>(j)];
        // Opposite signs of z give a negative product; a unit exactly on z = 0 counts as across
        // from everyone.
        if (a.Z() * p.Z() <= F64::Zero) {
            // From x 0, z -10, a unit at x 2, z 8 scores 18 - 6 = 12, while one at x 0, z 5 scores
            // 15 and wins. On a tie the lower index stays.
            const F64 score = F64::Abs(a.Z() - p.Z()) - F64(3) * F64::Abs(a.X() - p.X());
            if (bestScore < score) {
                best = p;
                bestScore = score;
            }
        }
    }
    TargetPositions[static_cast<size_t>(index)] = best;
}

void UnitTeleportSystem::Initialize(IServiceLocator& locator) {
    // The base sets bus_, so it must run before the subscriptions.
    UnitTeleportSystemBase::Initialize(locator);
    bus_->Subscribe<EventWarManagerWarStarted>(this, &UnitTeleportSystem::OnWarStarted);
    bus_->Subscribe<EventUnitCreated>(this, &UnitTeleportSystem::OnUnitCreated);
}

void UnitTeleportSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &UnitTeleportSystem::OnWarStarted);
        bus_->Unsubscribe<EventUnitCreated>(this, &UnitTeleportSystem::OnUnitCreated);
    }
    UnitTeleportSystemBase::Dispose();
}

void UnitTeleportSystem::ProcessJobResults() {
    const auto& job = static_cast<const TeleportJob&>(GetJob());
    // A unit created earlier in this step may have replaced the batch: it takes the places
    // chosen for the batch's first units.
    const size_t count = std::min(assassins_.size(), job.TargetPositions.size());
    for (size_t i = 0; i < count; ++i) {
        CallTeleport(*assassins_[i], *states_[i], job.TargetPositions[i], nullptr, true);
    }
    // The batch is used up. states_ stays until the next Teleport call, which clears and refills
    // both lists together.
    assassins_.clear();
}

std::unique_ptr<TeleportSystemJobBase> UnitTeleportSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<TeleportJob>(assassins_, *unitSystem_, locator);
}

ITeleportMachineState* UnitTeleportSystem::GetState(Unit& unit) {
    return AbilityManager::GetAbilityState<::Model::Configs::AbilityTeleportConfig, TeleportMachineState>(unit);
}

void UnitTeleportSystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    characters_.clear();
    const auto& characters = unitSystem_->characters;
    for (int32_t i = 0; i < characters.Count(); ++i) {
        characters_.push_back(characters[i]);
    }
    Teleport(characters_, true);
}

void UnitTeleportSystem::OnUnitCreated(const EventUnitCreated& event) {
    // Units created before the war runs are left to OnWarStarted.
    if (event.Unit == nullptr || !battleService_->IsWarRunning()) {
        return;
    }
    ITeleportMachineState* state = GetState(*event.Unit);
    // Teleport empties the waiting batch before it filters, so a unit it would not take has to be
    // stopped here, or it would wipe out the units already waiting.
    if (state == nullptr || !state->IsAutoUse()) {
        return;
    }
    characters_.clear();
    characters_.push_back(event.Unit);
    Teleport(characters_, true);
}

}  // namespace Battle
