#pragma once
// The base of the battle systems whose ability hits the units inside an area that lives for a
// while. After every step a parallel query finds each active area's new hits; the system's
// update in the next step hands them to the deriving system, then merges the areas added
// since and advances (or ends) every active one.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/AreaEffect.h"
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class AreaIdSequence;
class BattleTimeManager;
class EventBattleSetup;
class IBattleService;
class IBattleServiceBus;
class Unit;
class UnitSystem;

// Everything of UnitAreaSystem<T> that does not depend on T: compiled once for all areas.
class UnitAreaSystemBase : public JobBaseSystem<GetUnitsInRadiusFromPositionJob> {
public:
    using AffectedCharacter = GetUnitsInRadiusFromPositionJob::AffectedCharacter;

    UnitAreaSystemBase() = default;
    UnitAreaSystemBase(const UnitAreaSystemBase&) = delete;
    UnitAreaSystemBase& operator=(const UnitAreaSystemBase&) = delete;
    ~UnitAreaSystemBase() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;

protected:
    void Update() override;
    void ProcessJobResults() override;
    std::unique_ptr<GetUnitsInRadiusFromPositionJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

    // One hit; what it does is the deriving system's business.
    virtual void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) = 0;
    // After all hits of one update were handed out.
    virtual void PostprocessAreaEffects() {}
    virtual void ResetValues();
    // Ends the active area with that id and forgets its hits; a queued area is not touched.
    virtual void RemoveAreaEffect(AreaEffect areaEffect);

    // Queues a new area and returns a copy; keep its id to refer to it later.
    AreaEffect AddAoe(Unit& source, FixMath::F64 startRadius, FixMath::F64 endRadius, FixMath::F64 duration,
                      FixMath::F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes, int32_t aoeAngle,
                      bool isCheckSameAoe, int32_t maxApply, bool isApplyToBosses, bool isApplyWhenDeadSource,
                      FixMath::F64 aoeRectSizeX, FixMath::F64 aoeRectSizeZ);
    // The same; areaId is not used, the area always takes a fresh id.
    AreaEffect AddAoe(int32_t areaId, Unit& source, FixMath::F64 startRadius, FixMath::F64 endRadius,
                      FixMath::F64 duration, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                      bool isApplyToHeroes, int32_t aoeAngle, bool isCheckSameAoe, int32_t maxApply,
                      bool isApplyToBosses, bool isApplyWhenDeadSource, FixMath::F64 aoeRectSizeX,
                      FixMath::F64 aoeRectSizeZ);

    std::vector<AreaEffect> aoesInProgress_;
    std::vector<AreaEffect> aoesNeedAdd_;
    static constexpr size_t AffectedRoom = 128;
    std::vector<AffectedCharacter> affectedCharactersBefore_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<BattleTimeManager> timeManager_;
    std::shared_ptr<AreaIdSequence> areaIdSequence_;

private:
    void OnBattleSetup(const EventBattleSetup& event);

    std::shared_ptr<IBattleServiceBus> serviceBus_;
};

// T is the deriving system itself; the base makes no use of it.
template <class T>
class UnitAreaSystem : public UnitAreaSystemBase {};

}  // namespace Battle
