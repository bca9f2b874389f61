#pragma once
// The druid's buff: as it takes its animal form, an area over its own side gives every troop
// and boss it reaches (heroes never) an attack bonus for a while. One buff per unit: an area
// that reaches a unit buffed by another takes the unit over.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedHashSet.h"

namespace Model::Configs {
class AbilitySpiritDruidConfig;
}

namespace Battle {

class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;

class UnitSpiritDruidBuffAreaSystem : public UnitAreaSystem<UnitSpiritDruidBuffAreaSystem> {
public:
    // The key of the buff's attack modifier; with the unit id, of its timer.
    static constexpr std::string_view AppliedEffectId = "spiritDruidBuff";

    struct AoeInfo {
        const ::Model::Configs::AbilitySpiritDruidConfig* Config = nullptr;
        Unit* Source = nullptr;
        Utils::OrderedCollections::OrderedHashSet<Unit*> AffectedUnits;
    };
    using AoeInfos = Utils::OrderedCollections::OrderedDictionary<int32_t, AoeInfo>;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    // The base value plus the number of stored areas.
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitSpiritDruidBuffAreaSystem"; }

    void AddAoe(Unit& source, const ::Model::Configs::AbilitySpiritDruidConfig& config, FixMath::F64Vec3 position,
                CharacterGroup targetGroup, int32_t aoeAngle);

    const AoeInfos& Aoes() const { return aoes_; }
    static std::string TimerIdOf(const Unit& unit);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;

private:
    void ApplyEffect(int32_t areaId, Unit& unit);
    void RemoveEffect(int32_t areaId, Unit& unit);
    void RestartTimer(int32_t areaId, Unit& unit);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    BattleTimerService* timers_ = nullptr;
    EffectService* effectService_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    AoeInfos aoes_;
    // The area whose buff each unit carries now.
    Utils::OrderedCollections::OrderedDictionary<Unit*, int32_t> buffedBy_;
    SharedModifiers<AddAttackModifier, FixMath::F64> attacks_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSpiritDruidBuffAreaSystem, "Battle.UnitSpiritDruidBuffAreaSystem")
