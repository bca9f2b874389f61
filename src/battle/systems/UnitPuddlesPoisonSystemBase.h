#pragma once
// Fixed circles on the ground that hurt one side a set number of times at a set interval.
// After every step the due circles are marked and searched in a parallel job; the hits land in
// the system's update of the next step, each unit at most once per pass. Deriving systems
// replace the per-unit effect and use the two hooks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/kernel/PerIndexResults.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AreaIdSequence;
class AttackMachineState;
class BattleTimeManager;
class EventBattleSetup;
class EventWarManagerWarEnded;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class Unit;
class UnitSystem;

// One puddle; always copied.
struct AreaEffectPuddles {
    int32_t id = 0;
    // Registry index of the unit that made the puddle.
    int32_t sourceIndex = 0;
    FixMath::F64 sqrRadiusCurrent;
    // Index into the registry's allGroups; -1 matches nobody.
    int32_t targetGroupIndex = -1;
    FixMath::F64Vec3 position;
    bool isApplyToHeroes = true;
};

// Reads the registry's lists, the active puddles and their marks in place; nothing writes them
// while it runs. Writes only the result list of its own puddle index.
class PuddleJob final : public Job {
public:
    struct AppliedCharacter {
        int32_t aoeIndex = 0;
        int32_t characterIndex = 0;
        bool operator==(const AppliedCharacter&) const = default;
    };

    PuddleJob(UnitSystem& unitSystem, const std::vector<AreaEffectPuddles>& aoes,
              const std::vector<bool>& aoesReadyForCheck, IServiceLocator& locator);

    void Start(int count) override;
    void Complete() override;

    // The joined results of the last run: puddle index ascending, then unit slot.
    std::vector<AppliedCharacter> AppliedCharacterRadiusesWithPos;

protected:
    void Execute(int index) override;

private:
    UnitSystem* unitSystem_;
    const std::vector<bool>* existingCharacters_ = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<int32_t>* characterGroups_ = nullptr;
    int32_t charactersCount_ = 0;
    const std::vector<AreaEffectPuddles>* aoes_;
    const std::vector<bool>* aoesReadyForCheck_;
    PerIndexResults<AppliedCharacter> tempResults_;
};

class UnitPuddlesPoisonSystemBase : public JobBaseSystem<PuddleJob> {
public:
    struct AbilityEntryInfo {
        FixMath::F64 Damage;
        std::optional<std::string> AttackType;
        int32_t CountLeft = 0;
        FixMath::F64 IntervalTime;
        // Battle time at which the next hit is due.
        FixMath::F64 CallNextTime;
        // Its unit is the damage source.
        AttackMachineState* State = nullptr;
        // Hurt nobody once the source's slot is empty.
        bool IsCheckSourceDeath = false;
    };

    UnitPuddlesPoisonSystemBase() = default;
    UnitPuddlesPoisonSystemBase(const UnitPuddlesPoisonSystemBase&) = delete;
    UnitPuddlesPoisonSystemBase& operator=(const UnitPuddlesPoisonSystemBase&) = delete;
    ~UnitPuddlesPoisonSystemBase() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    void Dispose() override;

    // Queues a puddle that joins the active ones at the next scheduling; returns its id.
    int32_t AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                   int32_t countLeft, FixMath::F64 intervalTime, FixMath::F64 damage,
                   std::optional<std::string> attackType, FixMath::F64 callNextTime, AttackMachineState& state,
                   bool isCheckSourceDeath);

    const std::vector<AreaEffectPuddles>& AoesInProgress() const { return aoesInProgress_; }
    const std::vector<bool>& AoesReadyForCheck() const { return aoesReadyForCheck_; }
    const Utils::OrderedCollections::OrderedDictionary<int32_t, AbilityEntryInfo>& AbilityInfos() const {
        return abilityInfos_;
    }

protected:
    void ProcessJobResults() override;
    std::unique_ptr<PuddleJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

    // After a pass of results was applied.
    virtual void PostprocessAreaEffects() = 0;
    // For each puddle that became due, before the job starts.
    virtual void OnBeforeScheduled(int32_t aoeId) = 0;
    // Once per unit and pass across all puddles.
    virtual void ProcessAreaEffect(const AreaEffectPuddles& area, Unit& unit);
    // The per-unit effect; the base deals the puddle's damage.
    virtual void ProcessEffectForUnit(AbilityEntryInfo& info, Unit& unit);
    // Drops the info, then the puddle, moving the last one into its place.
    virtual void RemoveAreaEffect(const AreaEffectPuddles& area);
    virtual void ResetValues();

    void ApplyDamage(const AbilityEntryInfo& info, Unit& unit);

    static constexpr int32_t PuddleRoom = 16;
    std::vector<AreaEffectPuddles> aoesInProgress_;
    std::vector<AreaEffectPuddles> aoesNeedAdd_;
    // One mark per active puddle, index-aligned: due in this pass.
    std::vector<bool> aoesReadyForCheck_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, AbilityEntryInfo> abilityInfos_;
    std::vector<int32_t> affectedCharacters_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<BattleTimeManager> timeManager_;
    std::shared_ptr<AreaIdSequence> areaIdSequence_;

private:
    void OnBattleSetup(EventBattleSetup& event);
    void OnBattleFinished(EventWarManagerWarEnded& event);
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitPuddlesPoisonSystemBase, "Battle.UnitPuddlesPoisonSystemBase")
