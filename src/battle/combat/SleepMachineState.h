#pragma once
// The sleep on one caster: the centres of the running cast's areas, the areas of the latest
// pass, who sleeps under it, who woke during this cast, and the cast's two timers.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilitySleepConfig.h"
#include "math/F64Vec3.h"
#include "math/OrderedHashSet.h"

namespace Battle {

class SleepMachineState : public AttackMachineState {
public:
    static inline const FixMath::F64 RangeAttackDistance = FixMath::F64(999);

    SleepMachineState(Unit& unit, const ::Model::Configs::AbilitySleepConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), RangeAttackDistance, FixMath::F64::Zero, true),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.SleepMachineState"; }

    std::string ToString() const override {
        std::string ids;
        for (Unit* unit : Absorbed) {
            if (!ids.empty()) {
                ids += "; ";
            }
            ids += std::to_string(unit->Id());
        }
        return AttackMachineState::ToString() + ", Absorbed: " + ids;
    }

    const ::Model::Configs::AbilitySleepConfig* Config;
    std::vector<FixMath::F64Vec3> SleepAreaCenters;
    Utils::OrderedCollections::OrderedHashSet<int32_t> SleepAreaAoeIds;
    Utils::OrderedCollections::OrderedHashSet<Unit*> Absorbed;
    Utils::OrderedCollections::OrderedHashSet<Unit*> UnitsImmuneToCurrentSleep;
    std::string WakeTimerId;
    std::string AbsorbTimerId;
    // The sleepers' Damaged hooks, one per sleeper of this state.
    std::vector<std::pair<Unit*, Subscription>> DamagedSubscriptions;

protected:
    void DisposeInternal() override {
        AttackMachineState::DisposeInternal();
        SleepAreaCenters.clear();
        SleepAreaAoeIds.Clear();
        Absorbed.Clear();
        UnitsImmuneToCurrentSleep.Clear();
        DamagedSubscriptions.clear();
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SleepMachineState, "Battle.SleepMachineState")
