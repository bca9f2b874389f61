#pragma once
// Applies one action (add a modifier, add an ability) to every unit that passes a filter of
// side, unit keys, bosses and restriction, at most once per unit and batch, so that an effect
// given to the units present can be offered again to every unit created later without doubling.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/UnitsGroupSide.h"
#include "math/OrderedHashSet.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class Unit;

using UnitKeySet = Utils::OrderedCollections::OrderedHashSet<std::string>;

// One batch's filter and action; read-only once made.
class UnitBatchParams {
public:
    using Action = std::function<void(Unit&)>;

    // unitSet and restriction may be null; both are owned elsewhere (a config row or the
    // ability state that owns the batch) and outlive it.
    UnitBatchParams(CharacterGroup applierGroup, UnitsGroupSide filterSide, const UnitKeySet* filterUnitSet,
                    Action applyAction, bool applyToBoss,
                    const ::Model::Configs::AbilityRestrictionConfig* restriction)
        : applierGroup_(applierGroup),
          filterSide_(filterSide),
          filterUnitSet_(filterUnitSet),
          applyAction_(std::move(applyAction)),
          applyToBoss_(applyToBoss),
          restriction_(restriction) {}

    CharacterGroup ApplierGroup() const { return applierGroup_; }
    UnitsGroupSide FilterSide() const { return filterSide_; }
    const UnitKeySet* FilterUnitSet() const { return filterUnitSet_; }
    const Action& ApplyAction() const { return applyAction_; }
    bool ApplyToBoss() const { return applyToBoss_; }
    const ::Model::Configs::AbilityRestrictionConfig* Restriction() const { return restriction_; }

private:
    CharacterGroup applierGroup_;
    UnitsGroupSide filterSide_;
    const UnitKeySet* filterUnitSet_;
    Action applyAction_;
    bool applyToBoss_;
    const ::Model::Configs::AbilityRestrictionConfig* restriction_;
};

// A batch and the units it has been applied to, in order of application.
class UnitBatchParamsWithUnits {
public:
    explicit UnitBatchParamsWithUnits(UnitBatchParams batchParams) : BatchParams(std::move(batchParams)) {}

    bool Contains(const Unit& unit) const;
    // Drops the unit's entry; false when it had none.
    bool Remove(const Unit& unit);

    const UnitBatchParams BatchParams;
    std::vector<Unit*> AppliedUnits;
};

class UnitBatcher : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // Offers every unit, in the sequence's order.
    void Apply(const std::vector<Unit*>& units, UnitBatchParamsWithUnits& batch);
    // The filter is tested before the membership, so a unit that fails it now is not recorded
    // and may qualify when offered again. The unit is recorded before the action runs.
    void TryApplyToSingleUnit(Unit& unit, UnitBatchParamsWithUnits& batch);

private:
    bool CanApplyAction(const UnitBatchParams& batchParams, const Unit& unit) const;

    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitBatcher, "Battle.UnitBatcher")
