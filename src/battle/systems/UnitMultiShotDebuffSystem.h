#pragma once
// The multi-shot debuff's own target choice and its debuff. Beside the regular targeting it
// keeps the shooters and the possible targets (every troop once the first shooter exists) in
// index-aligned lists, each removal a swap-back in every list of its group. After a step a
// parallel job gives each shooter that needs targets up to NumShots enemy troops, in list
// order, skipping those already shot at or debuffed; the next step fills the shooters' lists.
// A troop hit is debuffed: it takes more damage of every type and carries the ability's mark
// until its timer ends the debuff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedText.h"
#include "battle/kernel/Job.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/world/CharacterData.h"
#include "battle/world/Modifiers.h"
#include "battle/world/NPCData.h"
#include "battle/world/SharedModifiers.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityMultiShotDebuffConfig;
class EffectConfig;
}  // namespace Model::Configs

namespace Battle {

class BattleTimerService;
class EffectService;
class EventStatChanged;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventUnitStatusMindControl;
class EventWarManagerWarEnded;
class IBattleServiceBus;
class MultiShotDebuffMachineState;
class TargetingSystem;
class Unit;
class UnitSystem;

// Takes what it reads at Start, so the work items see the lists as they stood then; each
// writes only its own shooter's result list.
class FindAgressiveJobCustom final : public Job {
public:
    FindAgressiveJobCustom(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                           const std::vector<CharacterData>& characterDatas, const std::vector<int32_t>& numTargets,
                           const std::vector<bool>& unitsUnderDebuff, IServiceLocator& locator);

    void Start(int count) override;

    // Per shooter: positions in the possible-target lists, in list order. Never shrinks; every
    // list is emptied at Start.
    std::vector<std::vector<int32_t>> targets;

protected:
    void Execute(int index) override;

private:
    struct Shooter {
        bool searches;
        int32_t groupsMask;
        int32_t numShots;
    };
    // A possible target that is neither untargetable, gone nor under debuff.
    struct Candidate {
        int32_t index;
        int32_t groupsMask;
    };

    UnitSystem* unitSystem_;
    const std::vector<NPCData>* npcDatas_;
    const std::vector<CharacterData>* characterDatas_;
    const std::vector<int32_t>* numTargets_;
    const std::vector<bool>* unitsUnderDebuff_;
    std::vector<Shooter> shooters_;
    std::vector<Candidate> candidates_;
};

class UnitMultiShotDebuffSystem : public JobBaseSystem<FindAgressiveJobCustom> {
public:
    static constexpr std::string_view DamageModifierId = "multiShotDebuff";

    UnitMultiShotDebuffSystem() = default;
    UnitMultiShotDebuffSystem(const UnitMultiShotDebuffSystem&) = delete;
    UnitMultiShotDebuffSystem& operator=(const UnitMultiShotDebuffSystem&) = delete;
    ~UnitMultiShotDebuffSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    // Called by the multi-shot projectile on a troop it hit.
    virtual void ApplyDebuff(Unit& unit, Unit& source, const ::Model::Configs::AbilityMultiShotDebuffConfig& config);
    void RemoveDebuff(Unit& unit, Unit& source, const ::Model::Configs::AbilityMultiShotDebuffConfig& config);
    // The unit holds the mark's stat or a debuff timer of this system.
    bool IsDebuffApplied(Unit& unit) const;
    // Out of every shooter's choice from now on.
    void MakeNotAvailableToTarget(const std::vector<Unit*>& units);
    static bool NeedsTarget(const MultiShotDebuffMachineState& state);
    // Null when the unit has no multi-shot debuff.
    static MultiShotDebuffMachineState* GetState(Unit& unit);

    void InitializeUnit(Unit* unit);
    void DisposeUnit(Unit& unit);
    void OnDisposeUnit(Unit& unit);
    void UpdateGroup(Unit& unit);
    void SetTargetingEnabled(Unit& unit, bool enabled);
    static void SetTargetForUnit(Unit& unit, Unit* target);
    static void RemoveTargetForUnit(Unit& shooter, Unit& target);

protected:
    // A running debuff: its removal timer, and the shot that gave it, so that whoever kills
    // the timer can take the debuff off as the timer would have.
    struct DebuffTimer {
        // In place: a debuff is laid on every hit.
        Ember::FixedText<48> TimerId;
        Unit* Source = nullptr;
        const ::Model::Configs::AbilityMultiShotDebuffConfig* Config = nullptr;
    };

    std::unique_ptr<FindAgressiveJobCustom> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;
    void ProcessJobResults() override;

    void OnInitialized(Unit& unit);

    // Shooters: four lists side by side.
    std::vector<Unit*> npcs_;
    std::vector<MultiShotDebuffMachineState*> states_;
    std::vector<int32_t> numTargets_;
    std::vector<NPCData> npcDatas_;
    // Possible targets: three lists side by side.
    std::vector<Unit*> agressableCharacters_;
    std::vector<CharacterData> characterDatas_;
    // Shot at or debuffed.
    std::vector<bool> unitsUnderDebuff_;
    // Shooters that moved after the registry took the positions the job reads.
    std::vector<Unit*> npcsNeedInvalidation_;
    Utils::OrderedCollections::OrderedDictionary<Unit*, DebuffTimer> debuffsTimers_;
    // Nodes made ahead for debuffsTimers_, one per target.
    size_t debuffNodesMade_ = 0;
    // Target instance id -> the shooters that chose it, each once, in the order of first choice.
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>> aggressivePairs_;
    SharedModifiers<MultiplyDamageModifier, std::string, FixMath::F64> multipliers_;

private:
    void Unsubscribe();
    // Kills the unit's debuff timer and takes its debuff off with the shot it recorded.
    void EndTrackedDebuff(Unit& unit);
    void TakeDebuffOff(Unit& unit, Unit& source, const ::Model::Configs::AbilityMultiShotDebuffConfig& config);
    int32_t TargetIndexOf(const Unit& unit) const;

    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
    void OnStatChanged(const EventStatChanged& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<TargetingSystem> targetingSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::optional<std::string> unTargetableStat_;
    std::optional<std::string> debuffStat_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitMultiShotDebuffSystem, "Battle.UnitMultiShotDebuffSystem")
