#pragma once
// The water flows: each catches the units of its side inside its radius in the step after it
// springs up, lifts them out of the fight for the flow's duration, then sets them down with
// the ability's damage. A unit held by one flow is not caught by another until released.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedText.h"
#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/BattleEvents.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedHashSet.h"

namespace Model::Configs {
class AbilityWaterPuddlesConfig;
class EffectConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityRestrictionService;
class AttackStateService;
class BattleTimerService;
class EffectService;
class HealthService;
class WaterPuddlesMachineState;

class WaterPuddlesSystem : public UnitAreaSystem<WaterPuddlesSystem> {
public:
    static constexpr const char* VfxTemplateKey = "WaterPuddlesSystem_vfxTemplateKey";
    static constexpr const char* AoeIdMetaName = "aoeId";
    static constexpr const char* ConfigMetaName = "config";

    using UnitSet = Utils::OrderedCollections::OrderedHashSet<Unit*>;

    struct WaterPuddlesInfo {
        int32_t Id = 0;
        Unit* Source = nullptr;
        WaterPuddlesMachineState* State = nullptr;
        FixMath::F64Vec3 Position;
        UnitSet AffectedUnits;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.WaterPuddlesSystem"; }

    // One flow at the position; areaId is not used, the flow takes a fresh area id.
    void AddAoe(int32_t areaId, Unit& source, WaterPuddlesMachineState& state, FixMath::F64Vec3 position,
                CharacterGroup targetGroup);

    // The units some flow holds now.
    const UnitSet& AffectedUnits() const { return affectedUnits_; }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void ResetValues() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;

private:
    bool CanBeAffected(Unit& unit, const ::Model::Configs::AbilityWaterPuddlesConfig& config) const;
    void ApplyEffectForUnit(Unit& unit, Unit& source, const ::Model::Configs::EffectConfig* effect);
    void ResetEffectForUnit(Unit& unit, Unit& source, const ::Model::Configs::EffectConfig* effect);
    void DealDamage(uint64_t timerId, WaterPuddlesInfo& info);
    // One effect call, rewritten for every flow: its key and meta keep their room.
    EventVFXCall& VfxCall();
    // Damage timers are kept by number; their id text ("WaterPuddlesDamage{number}") is written in place.
    using TimerIdText = Ember::FixedText<40>;
    static std::string_view DamageTimerId(TimerIdText& text, uint64_t number);
    // A flow's record no table entry or timer holds any more, emptied, or a new one.
    std::shared_ptr<WaterPuddlesInfo> TakeInfo();
    void TakeRoom();

    // Not owned: locator services.
    AbilityRestrictionService* restrictionService_ = nullptr;
    AttackStateService* attackStateService_ = nullptr;
    EffectService* effectService_ = nullptr;
    HealthService* healthService_ = nullptr;
    BattleTimerService* centralizedTimerService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    // Shared with the flow's damage timers, which outlive the table entry.
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<WaterPuddlesInfo>>
        waterPuddlesInfos_;
    std::vector<uint64_t> damageTimers_;
    std::vector<std::shared_ptr<WaterPuddlesInfo>> walk_;
    std::optional<EventVFXCall> vfxCall_;
    UnitSet affectedUnits_;
    // Every flow record made, taken again with its set's room once nothing else holds it.
    std::vector<std::shared_ptr<WaterPuddlesInfo>> madeInfos_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::WaterPuddlesSystem, "Battle.WaterPuddlesSystem")
