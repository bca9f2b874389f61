#pragma once
// Throws units: one instant area hit whose units are damaged, stunned and flown back along a
// parabola, away from the area's centre. A unit already in the air is damaged but not thrown
// again until it lands; units under the area's restriction are damaged and stay put.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
class EffectConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityRestrictionService;
class AttackMachineState;
class AttackStateService;
class EventWarManagerWarEnded;
class HealthService;
class SimpleSequence;
class SimpleSequenceService;
class StunService;

class ThrowAoeSystem : public UnitAreaSystem<ThrowAoeSystem> {
public:
    // Peak height of a throw, halfway through the flight.
    static constexpr FixMath::F64 MaxJumpUp = FixMath::F64::Ratio10(17);

    // One area's throw.
    struct ThrowInfo {
        Unit* source = nullptr;
        FixMath::F64 attack;
        std::optional<std::string> attackType;
        FixMath::F64 throwDistance;
        FixMath::F64 stunTime;
        FixMath::F64 moveTime;
        const ::Model::Configs::AbilityRestrictionConfig* restrictionConfig = nullptr;
        const ::Model::Configs::EffectConfig* targetEffect = nullptr;
        AttackMachineState* state = nullptr;
    };

    ThrowAoeSystem() = default;
    ~ThrowAoeSystem() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.ThrowAoeSystem"; }

    // Queues one instant area around position over the target side, heroes and bosses
    // included, and the throw of the units it reaches.
    void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64 attack, std::optional<std::string> attackType,
                FixMath::F64 throwDistance, FixMath::F64 stunTime, FixMath::F64 moveTime, FixMath::F64Vec3 position,
                CharacterGroup targetGroup, const ::Model::Configs::AbilityRestrictionConfig* restrictionConfig,
                const ::Model::Configs::EffectConfig* targetEffect, AttackMachineState* state);

    // Whether the unit is in the air.
    bool IsThrown(Unit& unit) const { return tweens_.ContainsKey(&unit); }
    // The height of a throw at its share v of the flight.
    static FixMath::F64 FlightHeight(FixMath::F64 v);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    void Throw(Unit& unit, FixMath::F64Vec3 centre, const ThrowInfo& info);
    void Land(Unit& unit, FixMath::F64Vec3 landing);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    // Per area id, its throw and the units it threw, in hit order.
    Utils::OrderedCollections::OrderedDictionary<int32_t, ThrowInfo> infos_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>> charactersForAoe_;
    // Per unit in the air, its flight.
    Utils::OrderedCollections::OrderedDictionary<Unit*, std::shared_ptr<SimpleSequence>> tweens_;
    // Not owned: locator services.
    HealthService* healthService_ = nullptr;
    StunService* stunService_ = nullptr;
    AttackStateService* attackStateService_ = nullptr;
    AbilityRestrictionService* restrictionService_ = nullptr;
    SimpleSequenceService* sequences_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ThrowAoeSystem, "Battle.ThrowAoeSystem")
