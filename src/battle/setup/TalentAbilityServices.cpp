/*
 * Puts the three concrete talent kinds on top of the shared talent service. GetBatchParams turns a
 * config row into a filter and an action; the base stores both on the machine state and gives them
 * to the unit batcher, whose action leads back into ApplyAbilityToUnit. The base's handlers for a
 * dead hero or a mind-controlled unit end in TryRemoveAbilityFromUnit. Two kinds add a modifier or
 * an ability outright, while the third also follows stat changes and lets the stat's count decide
 * whether a unit keeps the effect and how strong it is.
 */
#include "battle/setup/TalentAbilityServices.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/world/ModifierService.h"
#include "config/battle/UnitParameterModifierConfig.h"
#include "config/battle/UnitSetConfig.h"

namespace Battle {

using ::Model::Configs::UnitParameterModifierConfig;

namespace {

template <class TConfig>
const UnitParameterModifierConfig& ModifierOf(const TConfig& config) {
    const auto* modifier = config.ModifierRef();
    if (modifier == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Talent ability '{0}' names no unit modifier", config.Key()));
    }
    return *modifier;
}

// Returned by reference because callers pass the address of the set into the batch parameters,
// which stay on the machine state while the talent runs.
template <class TConfig>
const UnitKeySet& RequiredUnitsOf(const TConfig& config) {
    const auto* units = config.UnitsRef();
    if (units == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Talent ability '{0}' names no unit set", config.Key()));
    }
    return units->UnitIds();
}

}  // namespace

void AddUnitModifierAbilityService::Initialize(IServiceLocator& locator) {
    // Resolved before the base subscribes its handlers, since an event that arrives through them
    // can reach ApplyAbilityToUnit, which uses the service without a test.
    modifierService_ = locator.GetInstance<ModifierService>();
    TalentAbilityService::Initialize(locator);
}

UnitBatchParams AddUnitModifierAbilityService::GetBatchParams(AddUnitModifierMachineState& state) {
    const auto& config = state.Config();
    // Called for its check alone: a row without a modifier throws here, before the base registers
    // the state, and not in the middle of a batch.
    ModifierOf(config);
    // The action holds the state by plain pointer. It ends up inside that state's own
    // BatchParamsWithUnits, so a shared pointer here would make the state keep itself alive.
    return UnitBatchParams(
        state.Owner().Group, UnitsGroupSideExtensions::Parse(config.Group()), &RequiredUnitsOf(config),
        [this, s = &state](Unit& unit) { ApplyAbilityToUnit(unit, *s); }, false, nullptr);
}

void AddUnitModifierAbilityService::ApplyAbilityToUnit(Unit& unit, AddUnitModifierMachineState& state) {
    modifierService_->AddModifier(unit, ModifierOf(state.Config()));
}

void AddUnitModifierAbilityService::TryRemoveAbilityFromUnit(Unit& unit, AddUnitModifierMachineState& state) {
    // The unit leaves the applied list before the modifier goes, so whoever reacts to the modifier
    // events already finds it uncovered. The base's kill handler walks a copy of the list because
    // of this edit.
    state.BatchParamsWithUnits->Remove(unit);
    modifierService_->RemoveModifier(unit, ModifierOf(state.Config()));
}

void AddUnitAbilityService::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>();
    TalentAbilityService::Initialize(locator);
}

UnitBatchParams AddUnitAbilityService::GetBatchParams(AddUnitAbilityMachineState& state) {
    const auto& config = state.Config();
    // This check is what lets ApplyAbilityToUnit and TryRemoveAbilityFromUnit dereference the
    // ability without testing it.
    if (config.AddAbilityIdRef() == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Talent ability '{0}' names no ability to add", config.Key()));
    }
    return UnitBatchParams(
        state.Owner().Group, UnitsGroupSideExtensions::Parse(config.Group()), &RequiredUnitsOf(config),
        [this, s = &state](Unit& unit) { ApplyAbilityToUnit(unit, *s); }, false, nullptr);
}

void AddUnitAbilityService::ApplyAbilityToUnit(Unit& unit, AddUnitAbilityMachineState& state) {
    abilityManager_->AddAbility(unit, *state.Config().AddAbilityIdRef());
}

void AddUnitAbilityService::TryRemoveAbilityFromUnit(Unit& unit, AddUnitAbilityMachineState& state) {
    state.BatchParamsWithUnits->Remove(unit);
    abilityManager_->RemoveAbility(unit, *state.Config().AddAbilityIdRef());
}

void AddUnitModifierOnStatAbilityService::Initialize(IServiceLocator& locator) {
    modifierService_ = locator.GetInstance<ModifierService>();
    TalentAbilityService::Initialize(locator);
    bus_->Subscribe<EventStatChanged>(this, &AddUnitModifierOnStatAbilityService::OnStatChanged);
}

UnitBatchParams AddUnitModifierOnStatAbilityService::GetBatchParams(AddUnitModifierOnStatMachineState& state) {
    const auto& config = state.Config();
    ModifierOf(config);
    const auto* units = config.UnitsRef();
    const auto* info = config.AbilityInfoIdRef();
    return UnitBatchParams(
        state.Owner().Group, UnitsGroupSideExtensions::Parse(config.Group()),
        units != nullptr ? &units->UnitIds() : nullptr,
        [this, s = &state](Unit& unit) { ApplyAbilityToUnit(unit, *s); }, false,
        info != nullptr ? info->TargetRestrictionIdRef() : nullptr);
}

void AddUnitModifierOnStatAbilityService::ApplyAbilityToUnit(Unit& unit, AddUnitModifierOnStatMachineState& state) {
    const auto& config = state.Config();
    const UnitParameterModifierConfig& modifier = ModifierOf(config);
    // A config that names no stat counts as 0, which takes the path that removes the modifier and
    // forgets the unit.
    const int32_t count = config.Stat() ? unit.StatContainer.GetStatValue(*config.Stat()) : 0;
    // The count is tested only after this remove and add, so a unit without the stat still goes
    // through remove, add, remove. Testing it earlier would drop the events of those steps.
    modifierService_->RemoveModifier(unit, modifier);
    modifierService_->AddModifier(unit, modifier);
    if (count < 1) {
        modifierService_->RemoveModifier(unit, modifier);
        // Forgotten, so that a later rise of the stat selects it again.
        state.BatchParamsWithUnits->Remove(unit);
        return;
    }
    const float scale = static_cast<float>(count);
    for (const auto& [type, values] : modifier.Modifiers()) {
        for (const auto* nested : values) {
            // Single precision on purpose, each operation rounded to float (no fused multiply-add).
            const float product = nested->Value() * scale;
            // A nested value of 0.1 with a count of 3 gives a product of about 0.3 and a modifier
            // value of about 0.7; with a count of 1 it is about 0.9.
            const float value = 1.0f - product;
            modifierService_->AddModifier(unit, nested->Key(), Modifier(type, value));
        }
    }
}

void AddUnitModifierOnStatAbilityService::TryRemoveAbilityFromUnit(Unit& unit, AddUnitModifierOnStatMachineState& state) {
    state.BatchParamsWithUnits->Remove(unit);
    modifierService_->RemoveModifier(unit, ModifierOf(state.Config()));
}

void AddUnitModifierOnStatAbilityService::OnStatChanged(EventStatChanged& event) {
    if (event.Unit == nullptr) {
        return;
    }
    const auto& states = CurrentBattleStates();
    // The index loop reads the size again on each pass, and the state is held by its own shared
    // pointer, because the modifier events published below can lead to handlers that change the
    // running list.
    for (size_t i = 0; i < states.size(); ++i) {
        const std::shared_ptr<AddUnitModifierOnStatMachineState> state = states[i];
        const auto& stat = state->Config().Stat();
        if (!stat || *stat != event.StatId) {
            continue;
        }
        // The event's value only chooses between offering and removing. The scale comes from the
        // unit's stat container, which ApplyAbilityToUnit reads for itself.
        if (event.Value > 0) {
            unitBatcher_->TryApplyToSingleUnit(*event.Unit, *state->BatchParamsWithUnits);
        } else if (state->BatchParamsWithUnits->Contains(*event.Unit)) {
            TryRemoveAbilityFromUnit(*event.Unit, *state);
        }
    }
}

}  // namespace Battle
