/*
 * Tests units against a batch's filter and its list of units already served, then records each one
 * that passes and runs the action on it. Apply goes through a whole list and TryApplyToSingleUnit
 * takes one unit; both rely on the same AppliedUnits. Initialize must come first for batches that
 * carry a restriction.
 */
#include "battle/world/UnitBatcher.h"

#include <algorithm>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/world/Unit.h"

namespace Battle {

bool UnitBatchParamsWithUnits::Contains(const Unit& unit) const {
    return std::find(AppliedUnits.begin(), AppliedUnits.end(), &unit) != AppliedUnits.end();
}

// Units are matched by address. Once removed, a unit can receive the action again at the next
// offer.
bool UnitBatchParamsWithUnits::Remove(const Unit& unit) {
    const auto found = std::find(AppliedUnits.begin(), AppliedUnits.end(), &unit);
    if (found == AppliedUnits.end()) {
        return false;
    }
    AppliedUnits.erase(found);
    return true;
}

void UnitBatcher::Initialize(IServiceLocator& locator) {
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
}

void UnitBatcher::Apply(const std::vector<Unit*>& units, UnitBatchParamsWithUnits& batch) {
    // By index: an action may add units to the list (they are offered on their creation).
    const size_t count = units.size();
    for (size_t i = 0; i < count; ++i) {
        TryApplyToSingleUnit(*units[i], batch);
    }
}

void UnitBatcher::TryApplyToSingleUnit(Unit& unit, UnitBatchParamsWithUnits& batch) {
    if (!CanApplyAction(batch.BatchParams, unit) || batch.Contains(unit)) {
        return;
    }
    // Recording first means an action that offers the same unit again finds it in the list and
    // stops there.
    batch.AppliedUnits.push_back(&unit);
    batch.BatchParams.ApplyAction()(unit);
}

// A side filter that is neither Enemy nor Ally lets both sides through. Without a key set any key
// passes; with one, a unit that has no Config is refused.
bool UnitBatcher::CanApplyAction(const UnitBatchParams& batchParams, const Unit& unit) const {
    const bool same = unit.Group == batchParams.ApplierGroup();
    if (same && batchParams.FilterSide() == UnitsGroupSide::Enemy) {
        return false;
    }
    if (!same && batchParams.FilterSide() == UnitsGroupSide::Ally) {
        return false;
    }
    if (!batchParams.ApplyToBoss() && unit.IsBoss()) {
        return false;
    }
    if (batchParams.Restriction() != nullptr && abilityRestrictionService_->HasRestriction(&unit, batchParams.Restriction())) {
        return false;
    }
    const UnitKeySet* unitSet = batchParams.FilterUnitSet();
    return unitSet == nullptr || (unit.Config != nullptr && unitSet->Contains(unit.Config->Key()));
}

}  // namespace Battle
