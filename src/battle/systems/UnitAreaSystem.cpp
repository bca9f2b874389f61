/*
 * Keeps a list of growing areas and turns the units a query finds inside them into calls of
 * ProcessAreaEffect. A new area waits in aoesNeedAdd_ until Update moves it to aoesInProgress_,
 * the list the query reads. Results name an area by its position in that list, so they are handled
 * before Update adds, advances or removes entries. Handled hits are remembered in
 * affectedCharactersBefore_ under the area's id and forgotten when the area is removed. A battle
 * setup empties all three lists.
 */
#include "battle/systems/UnitAreaSystem.h"

#include "base/Exceptions.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/MathHelper.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

// An area stores its target group as a position in allGroups; -1 stands for a group not listed
// there.
int32_t GroupIndexOf(const UnitSystem& unitSystem, CharacterGroup group) {
    for (size_t i = 0; i < unitSystem.allGroups.size(); ++i) {
        if (unitSystem.allGroups[i] == group) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool Exists(const UnitSystem& unitSystem, int32_t index) { return unitSystem.Exists(index); }

}  // namespace

UnitAreaSystemBase::~UnitAreaSystemBase() {
    if (serviceBus_) {
        serviceBus_->Unsubscribe<EventBattleSetup>(this, &UnitAreaSystemBase::OnBattleSetup);
    }
}

void UnitAreaSystemBase::Initialize(IServiceLocator& locator) {
    unitSystem_ = locator.GetInstance<UnitSystem>();
    battleService_ = locator.GetInstance<IBattleService>();
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    areaIdSequence_ = locator.GetInstance<AreaIdSequence>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    serviceBus_->Subscribe<EventBattleSetup>(this, &UnitAreaSystemBase::OnBattleSetup);
    // Room for the hits of a few areas at once, so the first clashes do not grow the list
    // one doubling at a time.
    affectedCharactersBefore_.reserve(AffectedRoom);
    JobBaseSystem::Initialize(locator);
}

int32_t UnitAreaSystemBase::GetSystemHashCode() {
    return static_cast<int32_t>(aoesInProgress_.size() + aoesNeedAdd_.size());
}

std::unique_ptr<GetUnitsInRadiusFromPositionJob> UnitAreaSystemBase::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusFromPositionJob>(*unitSystem_, affectedCharactersBefore_, aoesInProgress_,
                                                             locator);
}

AreaEffect UnitAreaSystemBase::AddAoe(Unit& source, F64 startRadius, F64 endRadius, F64 duration, F64Vec3 position,
                                      CharacterGroup targetGroup, bool isApplyToHeroes, int32_t aoeAngle,
                                      bool isCheckSameAoe, int32_t maxApply, bool isApplyToBosses,
                                      bool isApplyWhenDeadSource, F64 aoeRectSizeX, F64 aoeRectSizeZ) {
    // Radii are kept squared: 2 and 4 become 4 and 16. The sector's direction is also fixed in
    // this call, so a source that turns later does not turn its area.
    const F64 sqrStart = startRadius * startRadius;
    const F64 sqrEnd = endRadius * endRadius;
    AreaEffect area(areaIdSequence_->GetNextId(), source.Id(), sqrStart, sqrEnd, sqrStart, duration, aoeAngle,
                    GroupIndexOf(*unitSystem_, targetGroup), position, F64::Zero, isApplyToHeroes, isCheckSameAoe,
                    maxApply, source.Rotation * F64Vec3::forward, isApplyToBosses, isApplyWhenDeadSource,
                    aoeRectSizeX, aoeRectSizeZ);
    aoesNeedAdd_.push_back(area);
    return area;
}

AreaEffect UnitAreaSystemBase::AddAoe(int32_t /*areaId*/, Unit& source, F64 startRadius, F64 endRadius, F64 duration,
                                      F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes,
                                      int32_t aoeAngle, bool isCheckSameAoe, int32_t maxApply, bool isApplyToBosses,
                                      bool isApplyWhenDeadSource, F64 aoeRectSizeX, F64 aoeRectSizeZ) {
    return AddAoe(source, startRadius, endRadius, duration, position, targetGroup, isApplyToHeroes, aoeAngle,
                  isCheckSameAoe, maxApply, isApplyToBosses, isApplyWhenDeadSource, aoeRectSizeX, aoeRectSizeZ);
}

void UnitAreaSystemBase::Update() {
    JobBaseSystem::Update();
    // Merged before the loop, so a new area has advanced one step by the time its first query sees
    // it.
    aoesInProgress_.insert(aoesInProgress_.end(), aoesNeedAdd_.begin(), aoesNeedAdd_.end());
    aoesNeedAdd_.clear();
    // Downwards, so that a removal's swap-back skips nobody.
    for (auto i = static_cast<int32_t>(aoesInProgress_.size()) - 1; i >= 0; --i) {
        // RemoveAreaEffect is virtual and an override may take out more than one entry, which can
        // leave i past the end.
        if (static_cast<size_t>(i) >= aoesInProgress_.size()) {
            continue;
        }
        AreaEffect area = aoesInProgress_[static_cast<size_t>(i)];
        // Tested before advancing, so an area that has reached its end radius stays for one more
        // query, whose hits are handed out in the next update before the area goes.
        if (area.progress >= F64::One) {
            RemoveAreaEffect(area);
            continue;
        }
        // Duration 2 and a delta of 0.5 give t = 0.25, 0.5, 0.75, 1; squared radii from 4 to 16
        // then pass 7, 10, 13 and 16. A zero duration skips the division and takes the area to
        // full size in one step.
        const F64 t = area.duration == F64::Zero ? F64::One : area.progress + timeManager_->deltaTime / area.duration;
        // The square of the radius grows evenly, so the covered area does.
        area.sqrRadiusCurrent = Core::Utils::MathHelper::Lerp(area.sqrtStartRadius, area.sqrtEndRadius, t);
        area.progress = t;
        aoesInProgress_[static_cast<size_t>(i)] = area;
    }
}

void UnitAreaSystemBase::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        // A deriving system may have removed areas since the query ran.
        const AreaEffect* found = EntryAt(aoesInProgress_, result.index);
        // The unit may have gone since the query, also through an earlier hit of this same loop.
        if (found == nullptr || !Exists(*unitSystem_, result.affectedIndex)) {
            continue;
        }
        // A copy, because ProcessAreaEffect may change aoesInProgress_ and leave the pointer
        // stale.
        const AreaEffect area = *found;
        if (!area.isApplyWhenDeadSource && !Exists(*unitSystem_, area.sourceIndex)) {
            continue;
        }
        Unit& unit = *unitSystem_->characters[result.affectedIndex];
        if ((!area.isApplyToHeroes && unit.IsHero()) || (!area.isApplyToBosses && unit.IsBoss())) {
            continue;
        }
        ProcessAreaEffect(area, unit);
        affectedCharactersBefore_.push_back({area.id, result.affectedIndex});
    }
    PostprocessAreaEffects();
}

bool UnitAreaSystemBase::Schedule() {
    return StartOver(aoesInProgress_.size());
}

void UnitAreaSystemBase::RemoveAreaEffect(AreaEffect areaEffect) {
    for (auto i = static_cast<int32_t>(aoesInProgress_.size()) - 1; i >= 0; --i) {
        if (aoesInProgress_[static_cast<size_t>(i)].id == areaEffect.id) {
            ListExtensions::RemoveAtSwapBack(aoesInProgress_, i);
            break;
        }
    }
    // No break here, since one area can have many hits. Going down, the entry swapped into a gap
    // has already been checked: dropping A from A1, B2, A3 removes A3, keeps B2, then moves B2
    // over A1.
    for (auto i = static_cast<int32_t>(affectedCharactersBefore_.size()) - 1; i >= 0; --i) {
        if (affectedCharactersBefore_[static_cast<size_t>(i)].aoeId == areaEffect.id) {
            ListExtensions::RemoveAtSwapBack(affectedCharactersBefore_, i);
        }
    }
}

void UnitAreaSystemBase::ResetValues() {
    // The query reads these lists in place: let a job still in flight finish first.
    if (job_) {
        job_->Complete();
    }
    aoesInProgress_.clear();
    aoesNeedAdd_.clear();
    affectedCharactersBefore_.clear();
}

// Goes through the virtual ResetValues, so a deriving system's own state is reset too.
void UnitAreaSystemBase::OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }

}  // namespace Battle
