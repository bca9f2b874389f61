/*
 * AddAoe queues an area in the base system and keeps the lightning details beside it under the
 * same id. ProcessAreaEffect collects the units found for that id, and PostprocessAreaEffects
 * draws random targets from them and plans the hops in projectiles_. Update fires the hops that
 * are due through ShootLightning, which deals the damage and records the ray on the caster's
 * state. Only the first areaCount_ entries of areas_ are live; the rest are spare room.
 */
#include "battle/systems/UnitLightningSystem.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Model::Configs::IAbilityLightningConfig;

const F64 UnitLightningSystem::DelayBetween = F64::Ratio100(5);

void UnitLightningSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    abilityManager_ = locator.GetInstance<AbilityManager>();
    healthService_ = locator.GetInstance<HealthService>();
    effectService_ = locator.GetInstance<EffectService>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    // Room for a few casters' areas and hops at once, so a battle rarely grows them.
    areas_.resize(AreaRoom);
    for (Area& area : areas_) {
        area.found.reserve(FoundRoom);
    }
    projectiles_.reserve(HopRoom);
    chosen_.reserve(FoundRoom);
}

// Null for an id that is not live. Spare entries still hold old ids, so the search must stop at
// areaCount_.
UnitLightningSystem::Area* UnitLightningSystem::FindArea(int32_t id) {
    for (size_t i = 0; i < areaCount_; ++i) {
        if (areas_[i].id == id) {
            return &areas_[i];
        }
    }
    return nullptr;
}

// A live area counts twice and a pending hop once: two areas and three hops add 7 to the base's
// number.
int32_t UnitLightningSystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                2 * areaCount_ + projectiles_.size());
}

void UnitLightningSystem::AddAoe(Unit& source, Unit& sourceEnemy, F64 radius, F64Vec3 position,
                                 CharacterGroup targetGroup, bool isApplyToHeroes, int32_t maxEnemies, F64 damage) {
    // The base is not told maxEnemies; that limit is applied later, when targets are drawn from
    // everything found.
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, isApplyToHeroes, 360, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    if (areaCount_ == areas_.size()) {
        areas_.emplace_back();
    }
    Area& entry = areas_[areaCount_++];
    entry.id = area.id;
    entry.info = LightningAoeInfo{&source, &sourceEnemy, maxEnemies, damage};
    // A reused entry may still hold units of an earlier area; clearing keeps its memory.
    entry.found.clear();
}

void UnitLightningSystem::ShootLightning(Unit& source, F64Vec3 position, F64Quat rotation, Unit& target, F64 damage,
                                         bool isApplyDamage) {
    auto* state = AbilityManager::GetAbilityState<IAbilityLightningConfig, LightningMachineState>(source);
    // Thrown for a bolt without damage too, because the ray below needs the state.
    if (state == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("UnitLightningSystem: unit [{0}] has no lightning attack", source.ToLogString()));
    }
    if (isApplyDamage) {
        const auto* info = state->Config().AbilityInfoIdRef();
        effectService_->ApplyEffectIfNotApplied(&target, &source, info ? info->TargetEffectIdRef() : nullptr);
        healthService_->Damage(::Battle::Damage(&source, &target, damage, state->Config().AttackType(), true, state,
                                                F64::FromInt(state->Attack()), false));
    }
    // Added after the damage and also for a bolt that deals none.
    state->Rays.push_back({position, rotation, &target, &source});
}

void UnitLightningSystem::Update() {
    UnitAreaSystemBase::Update();
    const F64 now = timeManager_->time;
    // Walks backwards so that erasing a fired hop moves only entries already visited.
    for (auto i = static_cast<int64_t>(projectiles_.size()) - 1; i >= 0; --i) {
        // Firing a hop can run other code that shortens the list, so the position is checked again
        // on each turn.
        if (static_cast<size_t>(i) >= projectiles_.size()) {
            continue;
        }
        const LightningProjectileInfo hop = projectiles_[static_cast<size_t>(i)];
        // A hop due exactly now fires. If a step covers several delays, the hops that came due
        // fire in the same update.
        if (hop.invokeTime > now) {
            continue;
        }
        // The hop leaves from where the previous unit is now; the stored place only without one.
        const F64Vec3 position = hop.prevCharacter ? hop.prevCharacter->Position : hop.prevTransformPosition;
        const F64Quat rotation = hop.prevCharacter ? hop.prevCharacter->Rotation : hop.prevTransformRotation;
        ShootLightning(*hop.source, position, rotation, *hop.target, hop.damage, true);
        projectiles_.erase(projectiles_.begin() + i);
    }
}

void UnitLightningSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    Area* area = FindArea(areaEffect.id);
    if (area == nullptr) {
        return;
    }
    std::vector<Unit*>& list = area->found;
    // A unit reported twice for one area is kept once, or it would have two chances in the draw.
    if (std::find(list.begin(), list.end(), &destCharacter) == list.end()) {
        list.push_back(&destCharacter);
    }
}

void UnitLightningSystem::PostprocessAreaEffects() {
    const F64 now = timeManager_->time;
    // Every area takes part, also one queued in this step whose list is still empty.
    for (size_t a = 0; a < areaCount_; ++a) {
        const LightningAoeInfo& info = areas_[a].info;
        std::vector<Unit*>& list = areas_[a].found;
        // The enemy already struck starts the chain and must not be drawn as a target of its own
        // hop.
        const auto struck = std::find(list.begin(), list.end(), info.sourceEnemy);
        if (struck != list.end()) {
            list.erase(struck);
        }
        std::vector<Unit*>& chosen = chosen_;
        chosen.clear();
        // Draws without repeats: each pick leaves the list. With five units and a maxEnemies of 3
        // there are three picks; with two units there are two; a limit of zero gives none.
        for (int32_t k = 0; k < info.maxEnemies && !list.empty(); ++k) {
            const int32_t i = battleRandom_->Range(0, static_cast<int32_t>(list.size()));
            chosen.push_back(list[static_cast<size_t>(i)]);
            // The erase keeps the order of the rest, on which the meaning of the next random index
            // depends.
            list.erase(list.begin() + i);
        }
        Unit* prev = info.sourceEnemy;
        for (size_t k = 0; k < chosen.size(); ++k) {
            // Three picks are due at now plus 0.05, 0.10 and 0.15. The first leaves from the
            // struck enemy and each later one from the pick before it.
            projectiles_.push_back({now + static_cast<int32_t>(k + 1) * DelayBetween, prev, prev->Position,
                                    prev->Rotation, chosen[k], info.damage, info.source});
            prev = chosen[k];
        }
        // Units not drawn are forgotten, so a later pass over the same area cannot plan hops to
        // them again.
        list.clear();
    }
}

void UnitLightningSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    for (size_t i = 0; i < areaCount_; ++i) {
        if (areas_[i].id == areaEffect.id) {
            // With areas A, B, C live, ending A gives B, C, A and a count of 2: the live ones keep
            // their order and A's list memory waits for the next AddAoe.
            std::rotate(areas_.begin() + static_cast<std::ptrdiff_t>(i),
                        areas_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        areas_.begin() + static_cast<std::ptrdiff_t>(areaCount_));
            --areaCount_;
            break;
        }
    }
}

void UnitLightningSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // The entries stay with their memory; AddAoe overwrites them on reuse.
    areaCount_ = 0;
    projectiles_.clear();
}

}  // namespace Battle
