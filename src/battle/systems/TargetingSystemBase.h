#pragma once
// Target choice: once per step a parallel job finds, for every unit that needs one, the
// nearest eligible enemy on the ground plane, kept apart for enemies that allow only a
// limited number of attackers; the next step hands the result to the unit's attack states as
// their next target. Per target it keeps the units given it, so that a target that dies,
// turns untargetable or changes side is taken from them at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Job.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/world/CharacterData.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/NPCData.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackMachineState;
class BattlefieldService;
class EventAbilityRebirth;
class EventStatChanged;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventUnitStatusMindControl;
class Unit;
class UnitSystem;

// A candidate target: an index into the targeting system's characterDatas and its squared
// horizontal distance.
struct UnitDistance {
    int32_t CharacterIndex = -1;
    FixMath::F64 Distance = FixMath::F64::Zero;

    static const UnitDistance NoUnit;
};

inline constexpr UnitDistance UnitDistance::NoUnit{-1, FixMath::F64::Zero};

// Reads the system's lists and the registry's in place; writes only entry i of its results.
class FindAgressiveJob final : public Job {
public:
    FindAgressiveJob(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                     const std::vector<CharacterData>& characterDatas, IServiceLocator& locator);

    void Start(int count) override;

    // Per attacker: the nearest eligible target without, and with, an attacker limit.
    std::vector<UnitDistance> agressiveTargets;
    std::vector<UnitDistance> agressiveTargetsWithLimit;

protected:
    void Execute(int index) override;

private:
    // An eligible target as the scan reads it: nobody writes the lists while the job runs,
    // so taking them once at Start reads the same values, packed for the inner loop.
    struct Candidate {
        int64_t x;
        int64_t z;
        int32_t groupsMask;
        int32_t index;
        bool limited;
    };

    const std::vector<NPCData>* npcDatas_;
    const std::vector<CharacterData>* characterDatas_;
    std::vector<Candidate> candidates_;
    const std::vector<FixMath::F64Vec3>* positions = nullptr;
    const std::vector<bool>* existingCharacters = nullptr;
    UnitSystem* unitSystem_;
};

class TargetingSystemBase : public JobBaseSystem<FindAgressiveJob> {
public:
    using FindAgressiveJob = Battle::FindAgressiveJob;
    using UnitDistance = Battle::UnitDistance;
    using AttackerLists = Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>>;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;

    const std::vector<CharacterData>& CharacterDatas() const { return characterDatas; }

    // The unit's default attack has no next target, or one that is no longer active.
    static bool NeedsTarget(const Unit& unit);
    // The result of the job that runs or is about to run is not applied to the unit.
    void InvalidateTargetsForAbility(Unit& unit) { npcsNeedInvalidation_.push_back(&unit); }
    // The target must be registered (KeyNotFoundException otherwise).
    void SetNextTargetForState(AttackMachineState& state, Unit* target);
    // 1 shifted by the group's place in characterGroups; an unknown group takes the next place.
    int32_t GetGroupsMask(CharacterGroup group);
    void SetTargetingEnabled(Unit& unit, bool enabled);
    void ResetAggressorsForUnit(Unit& unit);
    virtual void UpdateGroup(Unit& unit);
    virtual void DisposeUnit(Unit& unit);

protected:
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void OnUnitCreated(const EventUnitCreated& event);
    virtual void OnStatChanged(const EventStatChanged& event);

    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
    void OnRegenerationAbility(const EventAbilityRebirth& event);

    std::unique_ptr<FindAgressiveJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;
    void ProcessJobResults() override;

    // Fails with "Job is running!" while the job reads the lists.
    void InitializeUnit(Unit& unit, bool isCanBeTargeted);
    void SetTargetForUnit(Unit& unit, Unit* target, bool isSetTarget, bool isSetNextTarget);
    Unit* GetFirstGroupUnit(CharacterGroup group) const;
    int32_t GetTargetId(UnitDistance regularTarget, UnitDistance targetWithLimit) const;

    // Attackers, in registration order, compacted by swap-back removal; npcDatas beside them.
    std::vector<Unit*> npcs;
    std::vector<NPCData> npcDatas;
    std::vector<Unit*> npcsNeedInvalidation_;
    // Targets, likewise; characterDatas beside them.
    std::vector<Unit*> agressableCharacters;
    std::vector<CharacterData> characterDatas;
    std::vector<int32_t> characterGroups;
    // Target id to the attackers given it as next target.
    AttackerLists aggressivePairs;
    // Slots of characterDatas vacated since the job was scheduled: a few a step, so a
    // kept list, searched in full.
    std::vector<int32_t> disposedUnits_;
    std::optional<std::string> unTargetableStat_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<BattlefieldService> battlefieldService_;
};

}  // namespace Battle
