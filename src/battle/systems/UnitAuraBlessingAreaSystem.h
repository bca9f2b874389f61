#pragma once
// The blessing areas: each grows around its centre after a delay, and every ally it reaches
// that no live blessing area has reached yet gains health and attack for a while.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/PerUnitTable.h"
#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityAuraBlessingConfig;
}

namespace Battle {

class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class HealthService;
class SequenceEntryAction;
class SimpleSequence;
class SimpleSequenceService;

class UnitAuraBlessingAreaSystem : public UnitAreaSystem<UnitAuraBlessingAreaSystem> {
public:
    // The key of the blessing's health and attack modifiers.
    static constexpr std::string_view DamageModifierId = "auraBlessing";

    struct AuraBlessingEffectValues {
        const ::Model::Configs::AbilityAuraBlessingConfig* Config = nullptr;
    };

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitAuraBlessingAreaSystem"; }

    // Living non-hero units of the group, in index order, that no live blessing area reached.
    std::vector<Unit*> GetNotAffectedAllyCharacters(CharacterGroup group) const;
    // The same list written into the caller's, which keeps its room.
    void GetNotAffectedAllyCharacters(CharacterGroup group, std::vector<Unit*>& result) const;
    void AddBlessingAoe(Unit& source, FixMath::F64 startRadius, FixMath::F64 endRadius,
                        FixMath::F64 changeRadiusDuration, FixMath::F64Vec3 position, bool isApplyToHeroes,
                        const ::Model::Configs::AbilityAuraBlessingConfig& config, int32_t aoeAngle,
                        FixMath::F64 delay);

    // Returns the application's number; only the latest one's removal takes the modifiers off.
    int32_t ApplyEffect(Unit& unit, Unit& source, const ::Model::Configs::AbilityAuraBlessingConfig& config);
    void RemoveEffect(Unit& unit, Unit& source, const ::Model::Configs::AbilityAuraBlessingConfig& config,
                      int32_t application);
    void ClearDelayedAoe(const SimpleSequence* sequence);

    const std::vector<std::shared_ptr<SimpleSequence>>& DelayedAoeList() const { return delayedAoeList_; }
    int32_t EffectValuesCount() const { return effectValues_.Count(); }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void ResetValues() override;

private:
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<SimpleSequenceService> simpleSequenceService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    Utils::OrderedCollections::OrderedDictionary<Unit*, AuraBlessingEffectValues> effectValues_;
    std::vector<std::shared_ptr<SimpleSequence>> delayedAoeList_;
    // A delayed area's two sequence entries and its values, taken again once no sequence holds
    // the entries, so a cast allocates nothing once as many have waited at once as ever will.
    struct DelayedAoe {
        std::shared_ptr<SequenceEntryAction> AddArea;
        std::shared_ptr<SequenceEntryAction> ClearArea;
        Unit* Centre = nullptr;
        FixMath::F64 StartRadius;
        FixMath::F64 EndRadius;
        FixMath::F64 ChangeRadiusDuration;
        FixMath::F64Vec3 Position;
        bool IsApplyToHeroes = false;
        int32_t AoeAngle = 0;
        const SimpleSequence* Sequence = nullptr;
    };
    std::vector<std::unique_ptr<DelayedAoe>> delayedAoes_;
    // A new record with its two entries, kept for later casts.
    DelayedAoe* MakeDelayedAoe();
    void TakeRoom();
    // The latest application per unit; kept across battles, as older timers may still run.
    PerUnitTable<int32_t> applications_;
    SharedModifiers<AddHealthModifier, FixMath::F64> healths_;
    SharedModifiers<AddAttackModifier, FixMath::F64> attacks_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitAuraBlessingAreaSystem, "Battle.UnitAuraBlessingAreaSystem")
