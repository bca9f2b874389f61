#pragma once
// The taunt's pulses: every enemy inside (not heroes, bosses or restricted units) is turned to
// attack the taunter with its special abilities off, until the taunter dies or the battle
// finishes.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityAoeAggressionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class EffectService;
class EventBattleFinished;
class EventUnitKilled;

class UnitAoeAggressionSystem : public UnitAreaSystem<UnitAoeAggressionSystem> {
public:
    struct AggressionParameters {
        const ::Model::Configs::AbilityAoeAggressionConfig* Config = nullptr;
        // Every unit this taunter has taunted, in first-taunt order; the dead stay.
        std::vector<Unit*> Affected;
    };

    UnitAoeAggressionSystem() = default;
    ~UnitAoeAggressionSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitAoeAggressionSystem"; }

    // Queues one pulse around the centre.
    void AddAoe(Unit& taunter, const ::Model::Configs::AbilityAoeAggressionConfig& config, FixMath::F64Vec3 centre);
    // Releases every unit the taunter has taunted.
    void RemoveAoe(Unit& taunter);
    void ResetAffectedUnit(Unit& unit, Unit& taunter);
    static void SetShouldUseSpecials(Unit& unit, bool flag);

    const Utils::OrderedCollections::OrderedDictionary<Unit*, AggressionParameters>& AffectedUnits() const {
        return affectedUnits_;
    }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void ResetValues() override;

private:
    void OnUnitKilled(EventUnitKilled& e);
    void OnBattleFinished(EventBattleFinished& e);

    Utils::OrderedCollections::OrderedDictionary<Unit*, AggressionParameters> affectedUnits_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitAoeAggressionSystem, "Battle.UnitAoeAggressionSystem")
