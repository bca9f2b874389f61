#pragma once
// The rolling snowballs: one search circle per ball follows its projectile and rolls up the
// enemies it touches, up to the ball's limit; when the ball's run ends they are thrown out
// around its end point, last rolled up first, with damage and a stun while the war runs.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/AreaEffect.h"
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilitySnowballConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityRestrictionService;
class AreaIdSequence;
class AttackStateService;
class Ballistic;
class BattleRandom;
class EffectService;
class EventBattleSetup;
class EventWarManagerWarEnded;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class IMoveService;
class LocationWrap;
class SnowballMachineState;
class SnowballProjectile;
class StunService;
class Unit;
class UnitSystem;

class SnowballSystem : public JobBaseSystem<GetUnitsInRadiusFromPositionJob> {
public:
    using AffectedCharacter = GetUnitsInRadiusFromPositionJob::AffectedCharacter;

    struct SnowballInfo {
        std::shared_ptr<SnowballProjectile> Projectile;
        std::shared_ptr<::Battle::Ballistic> Ballistic;
        const ::Model::Configs::AbilitySnowballConfig* Config = nullptr;
        int32_t AbsorbedCount = 0;
        SnowballMachineState* State = nullptr;
        // The caster itself, the source of every throw-out even once its slot is empty.
        Unit* Source = nullptr;
        // Room for the rolled-up units, lent to the ball while it runs.
        std::vector<Unit*> AbsorbedRoom;
    };

    SnowballSystem() = default;
    SnowballSystem(const SnowballSystem&) = delete;
    SnowballSystem& operator=(const SnowballSystem&) = delete;
    ~SnowballSystem() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.SnowballSystem"; }

    // Returns the ball's id, for RemoveSnowball. Virtual for recording doubles.
    virtual int32_t AddSnowball(Unit& source, SnowballProjectile& projectile,
                                const ::Model::Configs::AbilitySnowballConfig& config, SnowballMachineState& state);
    // The ball ends at the next update.
    virtual void RemoveSnowball(int32_t snowballId) { arrowsToRemove_.push_back(snowballId); }

protected:
    void Update() override;
    void ProcessJobResults() override;
    std::unique_ptr<GetUnitsInRadiusFromPositionJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

private:
    void AbsorbUnitInSnowball(Unit& source, Unit& target, SnowballInfo& info);
    void RemoveArrowsInternal(const std::vector<int32_t>& ids);
    void ExplodeSnowball(Unit& source, Unit& target, const SnowballInfo& info);
    void ResetValues();
    void TakeRoom();
    std::shared_ptr<SnowballInfo> TakeInfo();
    void KeepInfo(std::shared_ptr<SnowballInfo> info);
    void OnBattleSetup(const EventBattleSetup& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::vector<AreaEffect> arrows_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<SnowballInfo>> arrowInfos_;
    std::vector<AffectedCharacter> affectedCharactersBefore_;
    std::vector<AreaEffect> aoesToAdd_;
    std::vector<int32_t> arrowsToRemove_;
    std::vector<int32_t> removing_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<SnowballInfo>> arrowInfosToAdd_;
    // Records of ended balls, kept for the next throws with their room.
    std::vector<std::shared_ptr<SnowballInfo>> spareInfos_;

    // Not owned: locator services.
    HealthService* healthService_ = nullptr;
    StunService* stunService_ = nullptr;
    IMoveService* moveService_ = nullptr;
    AttackStateService* attackStateService_ = nullptr;
    AbilityRestrictionService* restrictionService_ = nullptr;
    EffectService* effectService_ = nullptr;
    IBattleService* battleService_ = nullptr;
    LocationWrap* locationWrap_ = nullptr;
    BattleRandom* battleRandom_ = nullptr;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<AreaIdSequence> areaIdSequence_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SnowballSystem, "Battle.SnowballSystem")
