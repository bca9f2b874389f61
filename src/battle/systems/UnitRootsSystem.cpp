/*
 * Finds units in a circle and shoots root projectiles at randomly drawn ones. AddAoe files a
 * record and an empty unit list under the area's id, ProcessAreaEffect fills the list, and
 * PostprocessAreaEffects moves drawn units into the caster's chain and shoots the chain's first
 * entry. Each shot is kept in projectiles_ with its hit subscription until it lands or the system
 * is reset or disposed. The chain lives in the caster's state, so it outlasts the area.
 */
#include "battle/systems/UnitRootsSystem.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityRootsConfig.h"
#include "math/F64Quat.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

UnitRootsSystem::~UnitRootsSystem() = default;

void UnitRootsSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    bus_ = locator.GetInstance<IBattleServiceBus>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    random_ = locator.GetInstance<BattleRandom>();
    shootHelper_ = locator.GetInstance<DefaultShootProjectileHelper>();
    // A finished area's nodes and their lists are all kept for later areas.
    infos_.KeepRoom(16);
    charactersForAoe_.KeepRoom(16);
}

void UnitRootsSystem::Dispose() {
    // Flights are let go while the base part is still intact.
    ReleaseFlights();
    UnitAreaSystemBase::Dispose();
}

void UnitRootsSystem::ReleaseFlights() {
    // A projectile in flight holds itself until it lands: let go of the ones still out.
    std::vector<Flight> flights = std::move(projectiles_);
    // A moved-from vector has no promised content, so it is emptied explicitly. Working on the
    // local list also keeps the loop valid if a release leads back into projectiles_.
    projectiles_.clear();
    for (Flight& flight : flights) {
        // Unhooked before the release, so that this projectile can no longer call OnProjectileHit.
        flight.OnHit.Reset();
        flight.Projectile->Release();
    }
}

int32_t UnitRootsSystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(charactersForAoe_.Count()) +
                                static_cast<size_t>(infos_.Count()) + projectiles_.size());
}

void UnitRootsSystem::AddAoe(Unit& source, Unit* sourceEnemy, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                             bool isApplyToHeroes, int32_t maxApply) {
    // One search of a fixed circle; bosses are taken unless the restriction keeps them out.
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, isApplyToHeroes, 360,
                                   true, std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // May be null if the source has no roots state; the later steps check for that.
    auto* state = AbilityManager::GetAbilityState<::Model::Configs::AbilityRootsConfig, RootsMachineState>(source);
    infos_.SetItem(area.id, RootsAoeInfo{&source, sourceEnemy, maxApply, state});
    // A reused node may bring an old list with it, so it is emptied while its capacity stays.
    charactersForAoe_.GetOrAddEmpty(area.id).clear();
}

// Takes each unit once per area. The restriction comes from the caster's state, so without a state
// it isn't applied here.
void UnitRootsSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (!infos_.ContainsKey(areaEffect.id) || !charactersForAoe_.ContainsKey(areaEffect.id)) {
        return;
    }
    const RootsAoeInfo& info = infos_.Item(areaEffect.id);
    std::vector<Unit*>& units = charactersForAoe_.Item(areaEffect.id);
    if (std::find(units.begin(), units.end(), &destCharacter) != units.end()) {
        return;
    }
    if (info.State != nullptr &&
        abilityRestrictionService_->HasRestriction(&destCharacter, info.State->TargetRestrictionConfig())) {
        return;
    }
    units.push_back(&destCharacter);
}

void UnitRootsSystem::PostprocessAreaEffects() {
    // Every live record, also one whose search has not run: a waiting chain entry of its
    // caster is shot then.
    // The id list is kept between steps; a nested walk would take a fresh one.
    std::vector<int32_t> ids = std::move(walk_);
    ids.clear();
    // Ids are copied first because a shot publishes an event, and a handler may add or remove
    // records during the walk.
    for (const auto& entry : infos_) {
        ids.push_back(entry.first);
    }
    for (int32_t id : ids) {
        // A copy, so it stays valid if the table changes while shooting. An id whose record has
        // gone meanwhile is skipped.
        RootsAoeInfo info;
        if (!infos_.TryGetValue(id, info) || !charactersForAoe_.ContainsKey(id)) {
            continue;
        }
        std::vector<Unit*>& units = charactersForAoe_.Item(id);
        // The caster may stand in its own circle but must not become a target.
        std::erase(units, info.Source);
        if (info.State == nullptr) {
            units.clear();
            continue;
        }
        auto& chain = info.State->ProjectileInfos;
        // Draws without putting back until the limit is reached or the list is empty. With
        // MaxEnemies 2 and 5 units, the draws run over 5 and then 4; with 1 unit, a single draw is
        // made.
        for (int32_t i = 0; i < info.MaxEnemies && !units.empty(); ++i) {
            const int32_t index = random_->Range(0, static_cast<int32_t>(units.size()));
            chain.push_back({units[static_cast<size_t>(index)], info.Source});
            units.erase(units.begin() + index);
        }
        // Units not drawn are dropped, so the next pass draws only from what its own search finds.
        // This is also the last use of the reference before the shot, which could make it stale.
        units.clear();
        // One shot per record and pass, oldest first. If A is waiting and B and C are drawn, the
        // chain is A, B, C; A is shot and B, C remain. The entry is copied and erased before the
        // shot, so the chain is already up to date when handlers run.
        if (!chain.empty()) {
            const RootsMachineState::ProjectileInfo first = chain.front();
            chain.erase(chain.begin());
            ShootProjectile(*first.source, info.Source->Position, *first.target);
        }
    }
    ids.clear();
    walk_ = std::move(ids);
}

void UnitRootsSystem::ShootProjectile(Unit& source, F64Vec3 startPosition, Unit& target) {
    const std::string key(RangeRootsPivotKey);
    // The aim point takes the start's height: from (0, 1, 0) at a target on (4, 3, 2) it is (4, 1,
    // 2).
    const F64Vec3 targetPosition(target.Position.X(), startPosition.Y(), target.Position.Z());
    const auto result = shootHelper_->ShootProjectile(key, source, &target, F64::Zero, F64::Zero, 0, F64::Zero,
                                                      std::string("Range"), nullptr, nullptr, false, nullptr,
                                                      F64::Zero, targetPosition, F64::Ratio100(5), false, startPosition);
    // The helper returns a general projectile, but the hit event exists on RootsProjectile, so a
    // pivot key that yields another type is an error.
    auto projectile = std::dynamic_pointer_cast<RootsProjectile>(result.Projectile);
    if (projectile == nullptr) {
        throw Ember::ArgumentException("UnitRootsSystem: invalid projectile type in unit source [" +
                                       (source.Config ? source.Config->Key() : std::string()) + "]");
    }
    if (projectile->Ballistic) {
        projectile->Ballistic->SetRotation(F64Quat::LookRotation(target.Position - startPosition));
    }
    Subscription hook =
        projectile->OnRootsProjectileHit.Subscribe([this](RootsProjectile& landed) { OnProjectileHit(landed); });
    // Stored before the event goes out, so the flight is already tracked when a handler runs. The
    // entry owns both the projectile and the subscription.
    projectiles_.push_back(Flight{projectile, std::move(hook)});
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUnitRootsSystemShoot shot(&source, projectile.get(),
                                                                                                 key);
    bus_->Publish(shot);
}

// Looks the flight up by address; a projectile that isn't tracked is ignored.
void UnitRootsSystem::OnProjectileHit(RootsProjectile& projectile) {
    for (auto it = projectiles_.begin(); it != projectiles_.end(); ++it) {
        if (it->Projectile.get() == &projectile) {
            // Moved out first: its hook is the handler running now.
            Flight landed = std::move(*it);
            projectiles_.erase(it);
            landed.OnHit.Reset();
            return;
        }
    }
}

void UnitRootsSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    infos_.Remove(areaEffect.id);
    charactersForAoe_.Remove(areaEffect.id);
}

// Also lets go of shots in the air. TakeRoom comes last because it fills charactersForAoe_ with
// placeholders and then clears it, which would lose live entries.
void UnitRootsSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    charactersForAoe_.Clear();
    infos_.Clear();
    ReleaseFlights();
    TakeRoom();
}

// Two areas of every caster at once over the whole field, and each caster's chain, taken
// before the fight rather than on the first casts.
void UnitRootsSystem::TakeRoom() {
    const int32_t units = unitSystem_->characters.Count();
    int32_t casters = 0;
    ForEachUnitStateOfKind<RootsMachineState>(*unitSystem_, [&casters](RootsMachineState& state) {
        ++casters;
        // Room for two full draws: a maximum of 3 reserves 6. The floor of 0 keeps a negative
        // setting from turning into a huge unsigned size.
        state.ProjectileInfos.reserve(static_cast<size_t>(std::max(2 * state.Config().MaxNumEnemies(), 0)));
    });
    if (casters == 0) {
        return;
    }
    const int32_t areas = 2 * casters;
    aoesNeedAdd_.reserve(static_cast<size_t>(areas));
    aoesInProgress_.reserve(static_cast<size_t>(areas));
    walk_.reserve(static_cast<size_t>(areas));
    infos_.Reserve(areas);
    charactersForAoe_.Reserve(areas);
    // Ids 0 up to areas - 1 are placeholders: 3 casters give 6 lists, each with room for every
    // registry slot. The Clear below drops the entries before real areas use the table.
    for (int32_t id = 0; id < areas; ++id) {
        charactersForAoe_.GetOrAddEmpty(id).reserve(static_cast<size_t>(units));
    }
    charactersForAoe_.Clear();
    projectiles_.reserve(static_cast<size_t>(areas));
}

}  // namespace Battle
