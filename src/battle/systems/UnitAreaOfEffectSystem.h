#pragma once
// One-off area hits: damage (or a heal) of an amount on every unit of a target group within a
// radius of a point, optionally only in a sector in front of the source, with an optional
// stun, hit effect and hit report. Requests of a step are resolved by one parallel query after
// the step and applied at this system's update in the next step.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class AttackMachineState;
class BattleBossManager;
class EventAoeHitTargets;
class EventBattleSetup;
class EventVFXCall;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class StunService;
class Unit;
class UnitSystem;

class UnitAreaOfEffectSystem;

// One request of the batch handed to the last query.
struct UnitAreaOfEffectSystemAoeInfo {
    struct AreaEffect {
        int32_t sourceIndex = 0;
        // The radius itself, not squared.
        FixMath::F64 radius;
        // Below 1 means all around.
        int32_t aoeAngle = 0;
        FixMath::F64 effectAmount;
        int32_t targetGroupIndex = -1;
        FixMath::F64 stunTime;
        bool heal = false;
        FixMath::F64Vec3 position;
        FixMath::F64Vec3 sourceForward;
        // The request's place in its batch.
        int32_t index = 0;
        // Measure to the unit's edge rather than its centre.
        bool isCheckUnitsRadius = false;
        // The unit hit, in a query result; 0 in the request.
        int32_t target = 0;
    };

    std::optional<std::string> AttackType;
    // A constant's text: requests live until the next step.
    std::optional<std::string_view> HitTemplateKey;
    bool IsSendHitEvent = false;
    Unit* Source = nullptr;
    const ::Model::Configs::EffectConfig* SourceEffect = nullptr;
    const ::Model::Configs::EffectConfig* TargetEffect = nullptr;
    bool IsDefaultAttack = false;
    AttackMachineState* State = nullptr;
    FixMath::F64 UnmodifiedDamage;
    AreaEffect Effect;
    // The battle's boss takes this hit even when the query does not find it.
    bool NeedDamageBoss = false;
};

// Per request, every existing unit of its group in range, in registry order; no maximum.
// Reads the registry's lists and the batch in place, writes only its own request's list.
class UnitAreaOfEffectSystemAoeJob final : public Job {
public:
    UnitAreaOfEffectSystemAoeJob(UnitSystem& unitSystem, const std::vector<UnitAreaOfEffectSystemAoeInfo>& aoeInfos,
                                 IServiceLocator& locator);

    void Start(int count) override;

    // Hit records per request index, kept from step to step.
    std::vector<std::vector<UnitAreaOfEffectSystemAoeInfo::AreaEffect>> aoesQueue;

protected:
    void Execute(int index) override;

private:
    UnitSystem* unitSystem_;
    const std::vector<UnitAreaOfEffectSystemAoeInfo>* aoeInfos_;
    const std::vector<bool>* existingCharacters_ = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<int32_t>* characterGroups_ = nullptr;
    const std::vector<FixMath::F64>* characterRadiuses_ = nullptr;
    int32_t charactersCount_ = 0;
};

class UnitAreaOfEffectSystem : public JobBaseSystem<UnitAreaOfEffectSystemAoeJob> {
public:
    using AoeInfo = UnitAreaOfEffectSystemAoeInfo;
    using AoeJob = UnitAreaOfEffectSystemAoeJob;

    UnitAreaOfEffectSystem() = default;
    UnitAreaOfEffectSystem(const UnitAreaOfEffectSystem&) = delete;
    UnitAreaOfEffectSystem& operator=(const UnitAreaOfEffectSystem&) = delete;
    ~UnitAreaOfEffectSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    // Dropped while no war runs. The hit effect's key must outlive the next step (a constant).
    // Virtual for recording doubles.
    virtual void AddAoe(FixMath::F64 effectAmount, FixMath::F64 radius, FixMath::F64Vec3 position, Unit& source,
                CharacterGroup targetGroup, FixMath::F64 stunTime, std::optional<std::string> attackType,
                bool isDefaultAttack, AttackMachineState* state, FixMath::F64 unmodifiedDamage, int32_t aoeAngle,
                std::optional<std::string_view> hitEffectTemplate, bool isSendHitEvent,
                const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
                bool isCheckUnitsRadius, bool isHeal, bool targetIsBoss);

    // A fire on the ground: the same damaging area at every tick of a repeating timer, for
    // the given number of ticks. The system keeps the burn's values, so the timer's action
    // holds only the burn's number and stays inline.
    struct Burn {
        FixMath::F64 Damage;
        FixMath::F64 Radius;
        FixMath::F64Vec3 Position;
        Unit* Source = nullptr;
        CharacterGroup TargetGroup{};
        std::optional<std::string> AttackType;
        bool IsDefaultAttack = false;
        AttackMachineState* State = nullptr;
        FixMath::F64 UnmodifiedDamage;
        int32_t TicksLeft = 0;
    };
    // The burn's number for BurnTick.
    int32_t KeepBurn(Burn burn);
    // One tick: the burn's area; after its last tick the number serves a later burn.
    void BurnTick(int32_t number);

protected:
    void ProcessJobResults() override;
    std::unique_ptr<AoeJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

    static constexpr size_t InitialAoeRoom = 32;
    std::vector<AoeInfo> aoeInfos_;
    std::vector<AoeInfo> prevAoeInfos_;
    // Source to the units it hit in this update, in hit order; sources in first-hit order.
    Utils::OrderedCollections::OrderedDictionary<Unit*, std::vector<Unit*>> targetsHitDict_;

private:
    void ApplyHit(const AoeInfo::AreaEffect& record, Unit& source, Unit& target, const AoeInfo& request);
    // One hit effect call, filled anew for each hit, so its key's text keeps its room.
    EventVFXCall& HitCall(std::string_view templateKey, const Unit& target);
    void ResetValues();
    void OnBattleSetup(const EventBattleSetup& event);
    void TakeHitReportRoom();
    // The one hit report, made on first need.
    EventAoeHitTargets& HitReport();

    static constexpr int32_t HitReportSources = 8;
    std::vector<Burn> burns_;
    std::vector<int32_t> freeBurns_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<StunService> stunService_;
    std::shared_ptr<EventVFXCall> hitCall_;
    // One hit report, filled anew for each source, so its target list keeps its room.
    std::shared_ptr<EventAoeHitTargets> hitTargets_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
    std::shared_ptr<BattleBossManager> battleBossManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitAreaOfEffectSystem, "Battle.UnitAreaOfEffectSystem")
