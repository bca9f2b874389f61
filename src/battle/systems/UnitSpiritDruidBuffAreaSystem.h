#pragma once
// The druid's buff: as it takes its animal form, an area over its own side gives every troop
// and boss it reaches (heroes never) an attack bonus for a while. One buff per unit: an area
// that reaches a unit buffed by another takes the unit over.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64Vec3.h"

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

    // The units an area's buff is on now: those that took their buff from it last.
    class AreaUnits {
    public:
        bool Contains(const Unit* unit) const;

    private:
        friend class UnitSpiritDruidBuffAreaSystem;
        const UnitSpiritDruidBuffAreaSystem* owner_ = nullptr;
        int32_t areaId_ = 0;
    };

    struct AoeInfo {
        const ::Model::Configs::AbilitySpiritDruidConfig* Config = nullptr;
        Unit* Source = nullptr;
        AreaUnits AffectedUnits;
    };

    // The areas by id, in the order they came. An area stays until the war ends (its buffs'
    // timers refer to it), so they sit in one flat list that keeps its room.
    class AoeInfos {
    public:
        using Entry = std::pair<int32_t, AoeInfo>;
        int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
        std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
        std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    private:
        friend class UnitSpiritDruidBuffAreaSystem;
        // The place of the area in the list, or -1.
        int32_t IndexOf(int32_t areaId) const;
        std::vector<Entry> entries_;
    };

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

    // The buff a unit carries now: the area it came from, and when it was put on there.
    struct Buff {
        Unit* Target = nullptr;
        int32_t AreaId = 0;
        uint64_t Order = 0;
    };
    Buff* BuffOf(const Unit* unit);
    const Buff* BuffOf(const Unit* unit) const;

    BattleTimerService* timers_ = nullptr;
    EffectService* effectService_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    AoeInfos aoes_;
    // One entry per buffed unit, in no order: the war's end sorts them by area and order.
    std::vector<Buff> buffs_;
    static constexpr size_t AreaRoom = 32;
    static constexpr size_t BuffRoom = 128;
    uint64_t nextOrder_ = 0;
    SharedModifiers<AddAttackModifier, FixMath::F64> attacks_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSpiritDruidBuffAreaSystem, "Battle.UnitSpiritDruidBuffAreaSystem")
