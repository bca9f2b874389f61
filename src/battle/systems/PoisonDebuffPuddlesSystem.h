#pragma once
// The poison debuff puddles: each landing searches its circle again on the puddle interval;
// once per second every unit some puddle caught since the last tick is poisoned, debuffed
// and hurt once, and a unit no puddle caught since the tick before is cleansed.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class AbilityRestrictionService;
class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class HealthService;
class ModifierService;
class PoisonDebuffPuddlesMachineState;

class PoisonDebuffPuddlesSystem : public UnitAreaSystem<PoisonDebuffPuddlesSystem> {
public:
    static constexpr std::string_view DamageModifier = "poisonPuddleDebuff";
    static inline const FixMath::F64 DamageTickInterval = FixMath::F64::One;

    struct Puddle {
        Unit* Source = nullptr;
        // The area ids of its searches.
        std::vector<int32_t> Ticks;
        std::string TimerId;
        int32_t TicksLeft = 0;
        PoisonDebuffPuddlesMachineState* State = nullptr;
        CharacterGroup TargetGroup = CharacterGroup::Enemy;
        bool IsCompleted = false;
    };
    // Each caught unit with the puddle that caught it, in the order first caught: a flat list
    // that keeps its room from tick to tick.
    class UnitPuddles {
    public:
        using Entry = std::pair<Unit*, std::shared_ptr<Puddle>>;
        int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
        bool ContainsKey(const Unit* unit) const {
            return std::any_of(entries_.begin(), entries_.end(), [unit](const Entry& e) { return e.first == unit; });
        }
        // A unit caught again keeps its place and takes the later puddle.
        void SetItem(Unit* unit, const std::shared_ptr<Puddle>& puddle) {
            for (Entry& entry : entries_) {
                if (entry.first == unit) {
                    entry.second = puddle;
                    return;
                }
            }
            entries_.emplace_back(unit, puddle);
        }
        void Clear() { entries_.clear(); }
        void Reserve(size_t count) { entries_.reserve(count); }
        std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
        std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    private:
        std::vector<Entry> entries_;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    void Dispose() override;
    std::string_view GetSystemTypeName() const override { return "Battle.PoisonDebuffPuddlesSystem"; }

    virtual void AddAoePuddle(Unit& source, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                              PoisonDebuffPuddlesMachineState& state);

    const std::vector<std::shared_ptr<Puddle>>& Puddles() const { return puddles_; }
    const UnitPuddles& AllUnitsInLastTick() const { return allUnitsInLastTick_; }
    const UnitPuddles& AllUnitsInPrevTick() const { return allUnitsInPrevTick_; }
    FixMath::F64 NextTickTime() const { return nextTickTime_; }

protected:
    void Update() override;
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void ResetValues() override;

private:
    void StartPuddleTick(const std::shared_ptr<Puddle>& puddle, FixMath::F64Vec3 position);
    std::shared_ptr<Puddle> TakeSparePuddle();
    void TakeRoom();
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::vector<std::shared_ptr<Puddle>> puddles_;
    // Finished puddles, taken again with their lists' room once nothing else holds them.
    std::vector<std::shared_ptr<Puddle>> sparePuddles_;
    UnitPuddles allUnitsInPrevTick_;
    UnitPuddles allUnitsInLastTick_;
    // The tick's copy of a list, reused from tick to tick.
    std::vector<std::pair<Unit*, std::shared_ptr<Puddle>>> tickCopy_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<AbilityRestrictionService> restrictionService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    FixMath::F64 nextTickTime_ = FixMath::F64::Zero;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesSystem, "Battle.PoisonDebuffPuddlesSystem")
