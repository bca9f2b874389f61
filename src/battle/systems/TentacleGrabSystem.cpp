/*
 * Turns area hits into captures. AddAoe opens a strike under the new area's id, ProcessAreaEffect
 * collects the units that may be absorbed, and PostprocessAreaEffects grabs them and announces the
 * catch. Held units are listed in the Kraken's machine state, which FreeUnits empties, while
 * affectedUnits_ keeps growing until ResetValues. A cannon hit repositions the held units and
 * starts the timer that ends in FreeUnits.
 */
#include "battle/systems/TentacleGrabSystem.h"

#include <algorithm>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/StunService.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "math/Easing.h"
#include "math/MathHelper.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityTentacleConfig;
namespace Kraken = BusEvents::Abilities::Kraken;

void TentacleGrabSystem::Initialize(IServiceLocator& locator) {
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    stunService_ = locator.GetInstance<StunService>();
    attackStateService_ = locator.GetInstance<AttackStateService>();
    effectService_ = locator.GetInstance<EffectService>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    abilityPivotStorage_ = locator.GetInstance<AbilityPivotSharedDataRegistry>();
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    UnitAreaSystemBase::Initialize(locator);
    bus_->Subscribe<Kraken::EventKrakenCannonHit>(this, &TentacleGrabSystem::OnCannonHit);
    // Room for the catches of a battle, so strikes rarely grow a list.
    strikes_.resize(StrikeRoom);
    for (Strike& strike : strikes_) {
        strike.info.Targets.reserve(CatchRoom);
    }
    announced_.reserve(CatchRoom);
}

// Searches the live entries only: an ended strike parked behind them still carries its old id. The
// pointer is good until strikes_ grows or RemoveAreaEffect reorders it.
TentacleGrabSystem::Strike* TentacleGrabSystem::FindStrike(int32_t id) {
    for (size_t i = 0; i < strikeCount_; ++i) {
        if (strikes_[i].id == id) {
            return &strikes_[i];
        }
    }
    return nullptr;
}

void TentacleGrabSystem::Dispose() {
    // The bus is null until Initialize has run, so an uninitialised system can still be disposed.
    if (bus_) {
        bus_->Unsubscribe<Kraken::EventKrakenCannonHit>(this, &TentacleGrabSystem::OnCannonHit);
    }
    UnitAreaSystemBase::Dispose();
}

int32_t TentacleGrabSystem::GetSystemHashCode() {
    // The last term counts Krakens in the catch table, not caught units, so a further catch by the
    // same Kraken leaves it unchanged.
    return UnitAreaSystemBase::GetSystemHashCode() + static_cast<int32_t>(strikeCount_) + affectedUnits_.Count();
}

void TentacleGrabSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                int32_t maxEnemies, TentacleMachineState& /*state*/) {
    const AreaEffect area = UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, false,
                                                       360, true, maxEnemies, false, false, F64::Zero, F64::Zero);
    // Area ids are new, so the strike is always a new entry.
    if (strikeCount_ == strikes_.size()) {
        strikes_.emplace_back();
    }
    // The entry may be a reused one, so id, source and targets are all set anew; clear() empties
    // the list but keeps its capacity.
    Strike& strike = strikes_[strikeCount_++];
    strike.id = area.id;
    strike.info.Source = &source;
    strike.info.Targets.clear();
}

// Looks the state up on each call and may return null, so callers must check before they use the
// config or the unit lists.
TentacleMachineState* TentacleGrabSystem::StateOf(Unit& source) const {
    return AbilityManager::GetAbilityState<AbilityTentacleConfig, TentacleMachineState>(source);
}

// Only records the unit; its attack, effects and navigation change later, in Grab. Areas without a
// strike entry are ignored, as are units under the ability's absorb restriction.
void TentacleGrabSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    Strike* strike = FindStrike(areaEffect.id);
    if (strike == nullptr) {
        return;
    }
    TentacleAoeInfo& info = strike->info;
    TentacleMachineState* state = StateOf(*info.Source);
    if (state == nullptr ||
        abilityRestrictionService_->HasRestriction(&destCharacter, state->Config->TargetAbsorbRestrictionIdRef())) {
        return;
    }
    info.Targets.push_back(&destCharacter);
}

// Handles every live strike on each call, so a finished strike must leave through RemoveAreaEffect
// before the next call, or its units would be grabbed and listed again. A strike that caught
// nobody still sets GrabStartTime and is announced with an empty list.
void TentacleGrabSystem::PostprocessAreaEffects() {
    for (size_t s = 0; s < strikeCount_; ++s) {
        const TentacleAoeInfo& info = strikes_[s].info;
        Unit& source = *info.Source;
        TentacleMachineState* state = StateOf(source);
        if (state == nullptr) {
            continue;
        }
        for (Unit* unit : info.Targets) {
            Grab(source, *unit, *state->Config);
            state->GrabbedUnits.push_back(unit);
        }
        if (affectedUnits_.ContainsKey(&source)) {
            auto& all = affectedUnits_.Item(&source).Targets;
            all.insert(all.end(), info.Targets.begin(), info.Targets.end());
        } else {
            // The Kraken's first catch: its list gets room for the battle's catches.
            affectedUnits_.Add(&source, TentacleAoeInfo{info.Source, {}});
            auto& all = affectedUnits_.Item(&source).Targets;
            all.reserve(CaughtRoom);
            all.assign(info.Targets.begin(), info.Targets.end());
        }
        state->GrabStartTime = battleTimeManager_->time;
        announced_.assign(info.Targets.begin(), info.Targets.end());
        // The count is the Kraken's running total, not the size of this catch: strikes of 3 and
        // then 2 units announce 3 and then 5. A unit freed and caught again is counted twice,
        // since the table is not checked for duplicates.
        Kraken::EventKrakenGrabTentacle event(&source, std::move(announced_),
                                              static_cast<int32_t>(affectedUnits_.Item(&source).Targets.size()));
        bus_->Publish(event);
        // Takes the buffer back from the event to reuse its capacity. The event's list is gone
        // after this, so a handler that needs the units later must copy them.
        announced_ = std::move(event.Units);
        announced_.clear();
    }
}

// FreeUnits reverses the attack lock, the effect and the navigation switch, so any lasting change
// added here needs its counterpart there. A stun removed here is not given back.
void TentacleGrabSystem::Grab(Unit& source, Unit& unit, const AbilityTentacleConfig& config) {
    stunService_->TryRemoveStun(unit);
    AttackStateService::DisableAttack(unit);
    attackStateService_->ResetAttackerStates(unit);
    effectService_->ApplyEffect(&unit, &source, config.TargetGrabbedEffectIdRef());
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetEnabled(false);
    }
}

// Swaps the effects only. Attack and navigation stay off as Grab left them, and the caller moves
// the unit from the grabbed list to the eaten one.
void TentacleGrabSystem::ApplyEatenEffect(Unit& source, Unit& eatenUnit, const AbilityTentacleConfig& config) {
    effectService_->RemoveEffect(&eatenUnit, &source, config.TargetGrabbedEffectIdRef());
    effectService_->ApplyEffect(&eatenUnit, &source, config.TargetEatenEffectIdRef());
}

void TentacleGrabSystem::FreeUnits(Unit& source, bool isGrabbed) {
    if (!affectedUnits_.ContainsKey(&source)) {
        return;
    }
    TentacleMachineState* state = StateOf(source);
    if (state == nullptr) {
        return;
    }
    // The list and the effect are chosen by the same flag and must match: grabbed units carry the
    // grabbed effect, eaten ones the eaten effect.
    std::vector<Unit*>& units = isGrabbed ? state->GrabbedUnits : state->EatenUnits;
    const auto* effect = isGrabbed ? state->Config->TargetGrabbedEffectIdRef() : state->Config->TargetEatenEffectIdRef();
    for (Unit* unit : units) {
        AttackStateService::EnableAttack(*unit);
        effectService_->RemoveEffect(unit, &source, effect);
        if (unit->NavigationAgent) {
            unit->NavigationAgent->SetEnabled(true);
        }
    }
    // Emptying the list keeps a second call from enabling the same units again; that call would
    // still publish the event. affectedUnits_ is left as it is.
    units.clear();
    bus_->Publish(Kraken::EventKrakenUnitsFreed(&source));
}

void TentacleGrabSystem::OnCannonHit(const Kraken::EventKrakenCannonHit& event) {
    if (event.State == nullptr || event.Source == nullptr) {
        return;
    }
    TentacleMachineState& state = *event.State;
    Unit& source = *event.Source;
    const F64Vec2 from = VectorExtensions::XZ(state.TargetAoePosition);
    const F64Vec2 to = VectorExtensions::XZ(AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, source,
                                                                                       JawsPivot));
    // Share of the way to the jaws covered so far. With a move time of 1, a grab at 12 and a hit
    // at 12.25 give t = 0.25, which the sine easing turns into about 0.15 of the distance.
    const F64 t = Core::Utils::MathHelper::InverseLerp(state.GrabStartTime, state.GrabStartTime + MoveToJawsTime,
                                                       battleTimeManager_->time);
    const F64Vec2 p = ::Utils::Easings::Easing::Ease(from, to, t, ::Utils::Easings::EasingFunction::Ease::EaseInOutSine);
    for (Unit* unit : state.GrabbedUnits) {
        // Each unit draws its own offset, up to 0.6 from the shared point, so they do not all land
        // on one spot. Draws follow list order, so reordering the list changes who lands where.
        const F64Vec2 u = battleRandom_->insideUnitCircle();
        unit->Position = F64Vec3(p.X() + RandomCirclePositionRadius * u.X(), F64::Zero,
                                 p.Y() + RandomCirclePositionRadius * u.Y());
    }
    timerService_->Kill(freeUnitsTimerId_, true);
    // The callback holds a reference to the source, so that unit must still exist 1.5 s later.
    // FreeUnits looks the state up again and does nothing if it is gone.
    timerService_->RegisterDelayed(FreeUnitsDelay, [this, &source] { FreeUnits(source, true); }, freeUnitsTimerId_);
}

void TentacleGrabSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    for (size_t i = 0; i < strikeCount_; ++i) {
        if (strikes_[i].id == areaEffect.id) {
            // Moves the ended entry behind the live ones without disturbing their order: ids 7, 8,
            // 9 with 7 removed become 8, 9, 7 and the count drops to 2. The parked entry keeps its
            // list's capacity for AddAoe.
            std::rotate(strikes_.begin() + static_cast<std::ptrdiff_t>(i),
                        strikes_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        strikes_.begin() + static_cast<std::ptrdiff_t>(strikeCount_));
            --strikeCount_;
            break;
        }
    }
}

void TentacleGrabSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // Entries are retired by the count alone, so their lists keep their room.
    strikeCount_ = 0;
    affectedUnits_.Clear();
    // Room for the strikes and the catch table of every tentacle the battle holds, taken
    // before the fight rather than at the first catch.
    int32_t tentacles = 0;
    ForEachUnitStateOfKind<TentacleMachineState>(*unitSystem_,
                                                 [&tentacles](const TentacleMachineState& /*state*/) { ++tentacles; });
    if (tentacles > 0) {
        aoesNeedAdd_.reserve(StrikeRoom * static_cast<size_t>(tentacles));
        aoesInProgress_.reserve(StrikeRoom * static_cast<size_t>(tentacles));
        affectedUnits_.Reserve(tentacles);
        announced_.reserve(CatchRoom);
    }
}

}  // namespace Battle
