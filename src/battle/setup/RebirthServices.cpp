/*
 * Waits for units to die and then brings them back or raises ghosts in their place. The first
 * Perform on an ability state subscribes to its unit's damage, and the hit that leaves no health
 * starts the work. A rebirth runs through two timers: one for the delay until Rebirth makes the
 * new unit, one for the arrival that ActivateSummon ends. Two lists track units in each phase, so
 * that the end of the war can close them. The resurrection raises its ghosts at once and uses
 * timers to wake and later kill them.
 */
#include "battle/setup/RebirthServices.h"

#include <algorithm>
#include <optional>

#include "base/Exceptions.h"
#include "base/HeapEvents.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "battle/combat/AbilityManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/systems/UniqueTimerIds.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Battle {

using FixMath::F64;

namespace {

// Casts to the state type the service works on. A state of another type throws with both type
// names instead of passing a null on.
template <class TState>
TState& StateOf(AttackMachineState& state) {
    auto* typed = dynamic_cast<TState*>(&state);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<TState>()));
    }
    return *typed;
}

// Null when the ability has no info row or that row names no effect. Rebirth applies this effect
// and ActivateSummon removes it, so both must get it from here.
const ::Model::Configs::EffectConfig* SourceEffect(const AttackMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

}  // namespace

// Rebirth.

template <class TConfig, class TState>
RebirthServiceBase<TConfig, TState>::~RebirthServiceBase() {
    // The bus is null if Initialize did not run, and then there is no subscription to remove.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &RebirthServiceBase::OnWarEnded);
    }
}

template <class TConfig, class TState>
void RebirthServiceBase<TConfig, TState>::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    battlefieldService_ = locator.GetInstance<BattlefieldService>().get();
    unitFactory_ = locator.GetInstance<UnitFactory>().get();
    animations_ = locator.GetInstance<IAnimationService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    battleService_ = locator.GetInstance<IBattleService>().get();
    // Held as a shared pointer, unlike the other services, because the destructor still calls it.
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &RebirthServiceBase::OnWarEnded);
}

template <class TConfig, class TState>
UnitActionResult RebirthServiceBase<TConfig, TState>::Perform(Unit& /*unit*/, AttackMachineState& machineState) {
    TState& state = StateOf<TState>(machineState);
    // Perform may run many times for one state; the flag limits the set-up to the first run, so a
    // unit is subscribed once.
    if (!state.IsAbilityApplied) {
        // A reborn unit's first watch on its death belongs to its return: counted per unit
        // event, as the return itself.
        std::optional<Ember::HeapEventScope> returning;
        if (state.PrevUnit != nullptr) {
            returning.emplace();
        }
        // This is the overload for the ability state, which the derived services override, not the
        // one that takes the locator.
        Initialize(state);
        deaths_.Subscribe(state.Owner(), [this](Unit& unit) { OnDamaged(unit); });
        state.IsAbilityApplied = true;
    }
    // The reborn unit stands still while it arrives.
    return state.IsRebirthInProgress() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

// Runs on damage to a subscribed unit and acts only on the hit that leaves no health.
template <class TConfig, class TState>
void RebirthServiceBase<TConfig, TState>::OnDamaged(Unit& unit) {
    if (unit.Health > F64::Zero) {
        return;
    }
    // Dropped before anything else, so that further hits on the dead unit cannot start a second
    // return. This also holds when the rebirth is refused below.
    deaths_.Drop(unit);
    TState* state = AbilityManager::GetAbilityState<TConfig, TState>(unit);
    if (state == nullptr || !IsCanRebirth(*state)) {
        return;
    }
    state->Battlefield = battlefieldService_->CurrentBattlefield();
    // Comes after IsCanRebirth: the limited rebirth raises its death count here, and the check
    // must see the count from before this death.
    SetupSourceBeforeRebirth(*state);
    // Short enough to stay in the string itself.
    const std::string id = "Rebirth_" + timerService_->NewUniqueIdText();
    // The timer holds a bare pointer, so the dead unit and its state have to outlive the delay.
    timerService_->RegisterDelayed(state->RegenerationDelay(), [this, state] { Rebirth(*state); }, id);
    // The id is kept so that OnWarEnded can kill the timer before it fires.
    unitsRebirthing_.emplace_back(&unit, id);
    // True opens the rebirth. The matching false is published for the new unit in Rebirth, or for
    // the dead one if the war ends first.
    bus_->Publish(EventAbilityRebirth(&unit, true));
}

template <class TConfig, class TState>
void RebirthServiceBase<TConfig, TState>::Rebirth(TState& source) {
    const Ember::HeapEventScope newUnit;
    if (!battleService_->IsWarRunning()) {
        return;
    }
    Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    Unit& dead = source.Owner();
    // The new unit takes its key, squad, position, stats and side from the dead one, which must
    // therefore still be readable.
    Unit& reborn = unitFactory_->CreateAtPosition(dead.Config->Key(), dead.SquadGuid, dead.SquadId, dead.Position,
                                                  dead.Stats, dead.Group);
    // The returned unit carries no kill reward, so killing it again does not pay a second time.
    reborn.KillReward = 0;
    reborn.IsDiedOnce = dead.IsDiedOnce;
    reborn.SetIsActive(true);
    reborn.Rotation = dead.Rotation;
    battlefield->AddUnit(reborn);

    effectService_->ApplyEffect(&reborn, &reborn, SourceEffect(source));
    // One duration drives both the animation and the arrival timer below, so the unit is released
    // as the animation ends.
    const F64 arrival = animations_->GetAnimationDuration(reborn, CharacterAnimationType::Ulta);
    animations_->SetAnimation(reborn, CharacterAnimationType::Ulta, arrival);

    // The new unit has its own ability state, separate from the source. Everything after this
    // works on the new one, and a unit made without it is a config error.
    TState* state = AbilityManager::GetAbilityState<TConfig, TState>(reborn);
    if (state == nullptr) {
        throw Ember::GameDesignException(Ember::Format("The reborn unit {0} lost its ability {1}", dead.Config->Key(),
                                                       source.Ability().Key()));
    }
    // A set PrevUnit marks the state as that of a returned unit, which Perform checks on its first
    // run. The flag below makes Perform answer Done until the arrival is over.
    state->PrevUnit = &dead;
    state->SetIsRebirthInProgress(true);
    ApplyToSummonedUnit(*state, source);
    // The id must be assigned before the timer is registered under it.
    AssignUniqueTimerId(state->AfterRebirthTimerId, "AfterRebirth_", *timerService_);
    timerService_->RegisterDelayed(arrival, [this, state] { ActivateSummon(*state); }, state->AfterRebirthTimerId);

    // From here the unit belongs to the second list. Until this point its entry lets OnWarEnded
    // cancel the return.
    std::erase_if(unitsRebirthing_, [&dead](const auto& entry) { return entry.first == &dead; });
    unitsActivating_.push_back(state);
    bus_->Publish(EventAbilityRebirth(&reborn, false));
    // Called as the arrival begins, not when it ends, so the limited rebirth's burst lands while
    // the new unit still stands still.
    OnReadyToSummon(*state);
}

// Ends the arrival: with the flag cleared, Perform answers Skipped and the unit can act again. The
// effect is removed with the same unit as source and target as when it was applied.
template <class TConfig, class TState>
void RebirthServiceBase<TConfig, TState>::ActivateSummon(TState& state) {
    state.SetIsRebirthInProgress(false);
    std::erase(unitsActivating_, &state);
    Unit& unit = state.Owner();
    effectService_->RemoveEffect(&unit, &unit, SourceEffect(state));
}

// Closes both phases. Pending returns get their closing event and lose their timer, and units
// still arriving are released at once.
template <class TConfig, class TState>
void RebirthServiceBase<TConfig, TState>::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& [unit, id] : unitsRebirthing_) {
        bus_->Publish(EventAbilityRebirth(unit, false));
        timerService_->Kill(id, false);
    }
    // A copy: each arrival ended leaves the list.
    const std::vector<TState*> activating = unitsActivating_;
    // The latest arrival is released first. The call is virtual, so a derived service's own ending
    // runs too.
    for (auto it = activating.rbegin(); it != activating.rend(); ++it) {
        ActivateSummon(**it);
    }
    unitsRebirthing_.clear();
    unitsActivating_.clear();
}

// The template's members are defined in this source file, so each config and state pair needs an
// instantiation here for other code to link against it.
template class RebirthServiceBase<::Model::Configs::AbilityRebirthConfig, RebirthMachineState>;
template class RebirthServiceBase<::Model::Configs::AbilityRebirthLimitedConfig, RebirthLimitedMachineState>;

void RebirthService::Initialize(RebirthMachineState& state) {
    Unit& unit = state.Owner();
    // The death animation is taken off the delay: a delay of 5 with an animation of 2 gives 3.
    unit.DisposeDelay = state.RegenerationDelay() - animations_->GetAnimationDuration(unit, CharacterAnimationType::Death);
}

void RebirthService::ApplyToSummonedUnit(RebirthMachineState& summoned, RebirthMachineState& /*source*/) {
    // The new state stands for both: nothing of the dead incarnation is carried over.
    RebirthServiceBase::ApplyToSummonedUnit(summoned, summoned);
    Unit& unit = summoned.Owner();
    // Emptied first so that the heal sets the health rather than adding to what the unit was
    // created with. With 1000 health in the stats and a multiplier of 0.4, the heal is 400.
    unit.Health = F64::Zero;
    const F64 health = F64(unit.Stats->Health()) * summoned.Config().HealthMultiplierF64();
    unit.Heal(Heal(&unit, &unit, health));
    const F64 multiplier = summoned.Config().AbilitiesCooldownMultiplierF64();
    for (const auto& [key, other] : unit.SpecialAttackStateMachines) {
        // The rebirth ability itself is left out; only the unit's other abilities are put on
        // cooldown.
        if (other.get() == &summoned) {
            continue;
        }
        const F64 cooldown = AttackMachineStateExtensions::GetCooldownDuration(*other);
        // A share of the full cooldown: 10 with a multiplier of 0.5 starts at 5.
        abilityManager_->SetInitialCooldown(*other, cooldown * multiplier, false);
    }
}

void RebirthService::ActivateSummon(RebirthMachineState& state) {
    RebirthServiceBase::ActivateSummon(state);
    // Ends the arrival animation that Rebirth started, also when the end of the war cuts the
    // arrival short.
    animations_->ResetAnimation(state.Owner(), CharacterAnimationType::Ulta, true);
}

void RebirthLimitedService::Initialize(IServiceLocator& locator) {
    RebirthServiceBase::Initialize(locator);
    areas_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
}

void RebirthLimitedService::Initialize(RebirthLimitedMachineState& state) {
    Unit& unit = state.Owner();
    unit.DisposeDelay = state.RegenerationDelay();
    // The effect shows only while a return is left: with NumRebirths 2 it is applied at counts 0
    // and 1, but not at 2.
    if (state.NumDeaths < state.Config().NumRebirths()) {
        effectService_->ApplyEffect(&unit, &unit, state.Config().RebirthEffectRef());
    }
}

bool RebirthLimitedService::IsCanRebirth(RebirthLimitedMachineState& state) {
    if (state.NumDeaths >= state.Config().NumRebirths()) {
        return false;
    }
    // The dying unit still counts: another unit of its side must stand.
    const Unit& unit = state.Owner();
    const int32_t standing =
        unit.Group == CharacterGroup::Player ? battleService_->PlayerUnitsCount() : battleService_->EnemyUnitsCount();
    // A count of 1 is the dying unit alone, so it stays dead; with 2 or more it returns.
    return standing > 1;
}

// Raised on the dying unit's state, so the count is already up to date when Rebirth passes that
// state on to the new unit's.
void RebirthLimitedService::SetupSourceBeforeRebirth(RebirthLimitedMachineState& state) { state.NumDeaths += 1; }

void RebirthLimitedService::OnReadyToSummon(RebirthLimitedMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    const F64 attack = F64(config.Attack());
    // Centred on the returned unit and aimed at the opposite side.
    areas_->AddAoe(attack, config.AoeRadiusF64(), unit.Position, unit, Invert(unit.Group), F64::Zero,
                   config.AttackType(), false, &state, attack, 360, std::nullopt, false, nullptr, nullptr, true, false,
                   false);
}

// Resurrection.

void ResurrectionService::Initialize(IServiceLocator& locator) {
    squadFactory_ = locator.GetInstance<UnitSquadFactory>().get();
    battlefieldService_ = locator.GetInstance<BattlefieldService>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    statService_ = locator.GetInstance<StatService>().get();
    healthService_ = locator.GetInstance<HealthService>().get();
    battleService_ = locator.GetInstance<IBattleService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
}

// Only sets up the subscription, once per state. It answers Skipped each time, so the ability does
// not take up the unit's action.
UnitActionResult ResurrectionService::Perform(Unit& /*unit*/, AttackMachineState& machineState) {
    auto& state = StateOf<ResurrectionMachineState>(machineState);
    if (!state.IsSubscribed) {
        deaths_.Subscribe(state.Owner(), [this](Unit& unit) { OnDamaged(unit); });
        state.IsSubscribed = true;
    }
    return UnitActionResult::Skipped;
}

void ResurrectionService::OnDamaged(Unit& unit) {
    if (unit.Health > F64::Zero) {
        return;
    }
    // One death raises ghosts once: later hits on the dead unit no longer reach this service.
    deaths_.Drop(unit);
    // Raising ghosts is units joining the battle: counted per unit event.
    const Ember::HeapEventScope ghostsJoin;
    bus_->Publish(EventVFXCall(std::string(VFXKeyResurrection), unit.Position, unit.Rotation, {}));
    SpawnGhosts(unit);
}

void ResurrectionService::SpawnGhosts(Unit& unit) {
    auto* state = AbilityManager::GetAbilityState<::Model::Configs::AbilityResurrectionConfig, ResurrectionMachineState>(unit);
    if (state == nullptr) {
        return;
    }
    const auto& config = state->Config();
    const ::Model::Configs::TroopsLevelConfig* ghostRow = config.GhostTroopIdRef();
    // This and the stat names are checked before any ghost is made, so a config error leaves no
    // half-prepared ghosts on the field.
    if (ghostRow == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("The ability {0} names no ghost troop level", config.Key()));
    }
    const auto* alias = unit.StatAlias;
    if (alias == nullptr || !alias->AiDisabled() || !alias->Invulnerable()) {
        throw Ember::GameDesignException("The stat alias names no AiDisabled or Invulnerable stat");
    }
    const std::string aiDisabled = *alias->AiDisabled();
    const std::string invulnerable = *alias->Invulnerable();
    // The ghosts appear around the place of death and fight for the dead unit's side.
    std::vector<Unit*> ghosts = squadFactory_->CreateUnitSquad(unit.Position, *ghostRow, state->Owner().Group, &unit);
    Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    for (Unit* ghost : ghosts) {
        ghost->SetIsActive(true);
        // Without a battlefield the ghosts are not added to one, but still get their stats and
        // timers.
        if (battlefield != nullptr) {
            battlefield->AddUnit(*ghost);
        }
        bus_->Publish(::BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation(ghost));
        // Keeps the ghost idle until the first timer takes the same amount off again. The
        // invulnerability below is not taken back by this service.
        statService_->AddStat(*ghost, nullptr, aiDisabled, 1);
        statService_->AddStat(*ghost, nullptr, invulnerable, 1);
    }
    // The list of ghosts and the stat name are captured by copy, since this function has returned
    // by the time the timer fires. The ghosts themselves must still exist then.
    timerService_->RegisterDelayed(ResurrectionVFXDelay, [this, ghosts, aiDisabled] {
        for (Unit* ghost : ghosts) {
            statService_->RemoveStat(*ghost, nullptr, aiDisabled, 1);
        }
    });
    // Both timers count from now, so the wake-up delay is added to keep the lifetime whole: a
    // lifetime of 10 ends at 10.8, after 10 awake.
    timerService_->RegisterDelayed(ResurrectionVFXDelay + config.GhostLifetimeF64(), [this, ghosts] {
        // Once the war is over the ghosts are left as they are.
        if (!battleService_->IsWarRunning()) {
            return;
        }
        for (Unit* ghost : ghosts) {
            // Published before the kill, while the ghost's position and rotation are those it
            // stood in.
            bus_->Publish(EventVFXCall(std::string(VFXKeyGhostDeath), ghost->Position, ghost->Rotation, {}));
            healthService_->KillHimself(*ghost);
        }
    });
}

}  // namespace Battle
