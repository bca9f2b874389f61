/*
 * Keeps damage circles attached to flying projectiles and turns the units found inside them into
 * hits. AddArrow and RemoveArrow only queue their requests; Update applies them, then moves each
 * circle to its projectile's current position. The job reads the active arrows and the list of
 * earlier hits, and ProcessJobResults turns its results into damage, a new entry in the hit list
 * and a callback. An arrow is split in two, a plain area for the job and a record with the damage
 * data, joined by the area id, so both parts must be added and removed together.
 */
#include "battle/systems/UnitPiercingAoeSystem.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/HealthService.h"
#include "battle/world/ITransform.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

UnitPiercingAoeSystem::~UnitPiercingAoeSystem() {
    // The bus is null when Initialize never ran. Otherwise the handler has to be withdrawn here,
    // since it was registered with this object's address.
    if (serviceBus_) {
        serviceBus_->Unsubscribe<EventBattleSetup>(this, &UnitPiercingAoeSystem::OnBattleSetup);
    }
}

std::string_view UnitPiercingAoeSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitPiercingAoeSystem>();
}

void UnitPiercingAoeSystem::Initialize(IServiceLocator& locator) {
    healthService_ = locator.GetInstance<HealthService>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    serviceBus_->Subscribe<EventBattleSetup>(this, &UnitPiercingAoeSystem::OnBattleSetup);
    unitSystem_ = locator.GetInstance<UnitSystem>();
    areaIdSequence_ = locator.GetInstance<AreaIdSequence>();
    // CreateJob dereferences unitSystem_, so the services are fetched before the base is
    // initialised.
    JobBaseSystem::Initialize(locator);
}

int32_t UnitPiercingAoeSystem::GetSystemHashCode() {
    // A plain sum of the six list sizes: 2 arrows with their 2 records and 3 remembered hits give
    // 7. It reflects counts only, so different contents of equal size give the same value.
    return static_cast<int32_t>(arrows_.size()) + arrowInfos_.Count() +
           static_cast<int32_t>(affectedCharactersBefore_.size() + aoesToAdd_.size()) + arrowInfosToAdd_.Count() +
           static_cast<int32_t>(arrowsToRemove_.size());
}

std::unique_ptr<GetUnitsInRadiusFromPositionJob> UnitPiercingAoeSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusFromPositionJob>(*unitSystem_, affectedCharactersBefore_, arrows_, locator);
}

int32_t UnitPiercingAoeSystem::AddArrow(Unit& source, std::weak_ptr<const ITransform> followBallistic,
                                        F64 effectAmount, F64 radius, CharacterGroup targetGroup,
                                        HitCallback hitCallback, std::optional<std::string> attackType,
                                        AttackMachineState* state, F64 unmodifiedDamage, bool isApplyToHeroes,
                                        bool isApplyToBosses) {
    const int32_t id = areaIdSequence_->GetNextId();
    // Squared once here so that distances can be compared without a root: a radius of 3 is stored
    // as 9.
    const F64 sqrRadius = radius * radius;
    // Stays -1 when the target group is not among the unit system's groups; otherwise it is the
    // group's position in that list.
    int32_t groupIndex = -1;
    for (size_t i = 0; i < unitSystem_->allGroups.size(); ++i) {
        if (unitSystem_->allGroups[i] == targetGroup) {
            groupIndex = static_cast<int32_t>(i);
            break;
        }
    }
    // Must be read before followBallistic is moved into the record below. If the projectile is
    // already gone, the zero position is only a filler: the Update that activates the arrow also
    // fails to lock the projectile and removes the arrow again.
    const std::shared_ptr<const ITransform> projectile = followBallistic.lock();
    const F64Vec3 position = projectile ? projectile->Position() : F64Vec3::zero;
    aoesToAdd_.emplace_back(id, source.Id(), sqrRadius, sqrRadius, sqrRadius, F64::Zero, 0, groupIndex, position,
                            F64::Zero, isApplyToHeroes, true, INT32_MAX, source.Rotation * F64Vec3::forward,
                            isApplyToBosses, false, F64::Zero, F64::Zero);
    // Stored under the same id as the area above. The record holds the source and the state as
    // plain pointers, so both objects must outlive the arrow.
    arrowInfosToAdd_.SetItem(id, ArrowInfo{std::move(followBallistic), effectAmount, std::move(hitCallback),
                                           std::move(attackType), &source, state, unmodifiedDamage});
    return id;
}

void UnitPiercingAoeSystem::Update() {
    JobBaseSystem::Update();
    if (!arrowsToRemove_.empty()) {
        // Runs from the back because RemoveAt fills the gap with the last element. With four
        // arrows, removing index 1 moves index 3 into slot 1, and index 3 has already been
        // checked; a forward loop would skip it.
        for (auto i = static_cast<int32_t>(arrows_.size()) - 1; i >= 0; --i) {
            if (static_cast<size_t>(i) < arrows_.size() &&
                std::find(arrowsToRemove_.begin(), arrowsToRemove_.end(), arrows_[static_cast<size_t>(i)].id) !=
                    arrowsToRemove_.end()) {
                RemoveAt(i);
            }
        }
        arrowsToRemove_.clear();
    }
    // Areas and records become active in the same step, so the loop below finds a record for each
    // new arrow and gives it a fresh position at once.
    arrows_.insert(arrows_.end(), aoesToAdd_.begin(), aoesToAdd_.end());
    aoesToAdd_.clear();
    arrowInfosToAdd_.MoveInto(arrowInfos_);
    for (auto i = static_cast<int32_t>(arrows_.size()) - 1; i >= 0; --i) {
        const ArrowInfo* info = arrowInfos_.ValueOrNull(arrows_[static_cast<size_t>(i)].id);
        if (info == nullptr) {
            continue;
        }
        const std::shared_ptr<const ITransform> projectile = info->followBallistic.lock();
        if (!projectile) {
            // Removing during the walk is fine for the same reason as above: the element swapped
            // into this slot has already been refreshed.
            RemoveAt(i);
        } else {
            arrows_[static_cast<size_t>(i)].position = projectile->Position();
        }
    }
}

// Drops all three traces of an arrow: its area, its record and its remembered hits. Hits left
// behind would count against a later arrow that receives the same id.
void UnitPiercingAoeSystem::RemoveAt(int32_t index) {
    // Read before the swap, after which this slot holds another arrow or lies past the end.
    const int32_t id = arrows_[static_cast<size_t>(index)].id;
    ListExtensions::RemoveAtSwapBack(arrows_, index);
    arrowInfos_.Remove(id);
    // The order of the remaining hits is kept.
    std::erase_if(affectedCharactersBefore_, [id](const AffectedCharacter& hit) { return hit.aoeId == id; });
}

// A linear search. The pointer returned refers into the vector, so it holds only until a record is
// added, removed or cleared.
const UnitPiercingAoeSystem::ArrowInfo* UnitPiercingAoeSystem::ArrowInfos::ValueOrNull(int32_t id) const {
    for (const auto& entry : entries_) {
        if (entry.first == id) {
            return &entry.second;
        }
    }
    return nullptr;
}

const UnitPiercingAoeSystem::ArrowInfo& UnitPiercingAoeSystem::ArrowInfos::Item(int32_t id) const {
    const ArrowInfo* found = ValueOrNull(id);
    if (found == nullptr) {
        throw Ember::KeyNotFoundException("No arrow has the area id " + std::to_string(id));
    }
    return *found;
}

void UnitPiercingAoeSystem::ArrowInfos::SetItem(int32_t id, ArrowInfo&& info) {
    // A record with a known id is overwritten in place, which keeps ids unique; the lookups stop
    // at the first match and would never reach a second one.
    for (auto& entry : entries_) {
        if (entry.first == id) {
            entry.second = std::move(info);
            return;
        }
    }
    entries_.emplace_back(id, std::move(info));
}

void UnitPiercingAoeSystem::ArrowInfos::Remove(int32_t id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == id) {
            entries_.erase(it);
            return;
        }
    }
}

void UnitPiercingAoeSystem::ArrowInfos::MoveInto(ArrowInfos& target) {
    for (auto& entry : entries_) {
        target.SetItem(entry.first, std::move(entry.second));
    }
    entries_.clear();
}

bool UnitPiercingAoeSystem::Schedule() {
    return StartOver(arrows_.size());
}

void UnitPiercingAoeSystem::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        const AreaEffect* arrow = EntryAt(arrows_, result.index);
        // The results refer to arrows and units by index, so both are checked again before use:
        // either may no longer be there when the results are handled.
        if (arrow == nullptr || !unitSystem_->Exists(result.affectedIndex)) {
            continue;
        }
        // A copy: the damage below may change the list.
        const AreaEffect area = *arrow;
        Unit& unit = *unitSystem_->characters[result.affectedIndex];
        // Units skipped here are not added to the hit list, so they take no damage and trigger no
        // callback, however often the query reports them.
        if ((!area.isApplyToHeroes && unit.IsHero()) || (!area.isApplyToBosses && unit.IsBoss())) {
            continue;
        }
        // In place, not a copy: the list only changes in Update and at battle set-up.
        const ArrowInfo* found = arrowInfos_.ValueOrNull(area.id);
        if (found == nullptr) {
            continue;
        }
        const ArrowInfo& info = *found;
        // A dead attacker's projectile still hits.
        healthService_->Damage(Damage(info.source, &unit, info.effectAmount, info.attackType, false, info.state,
                                      info.unmodifiedDamage, false));
        // The job was given this list, which is how it knows the units an area has already hit.
        // Without the entry the same unit could be damaged again after the next query.
        affectedCharactersBefore_.push_back({area.id, result.affectedIndex});
        if (info.hitCallback) {
            info.hitCallback(unit);
        }
    }
}

// Clears active and queued arrows alike, without calling any hit callback. Pending removals must
// go too: ids can start again, and an old request could otherwise remove a new arrow with the same
// number.
void UnitPiercingAoeSystem::ResetValues() {
    // The query reads the active list and the hit list in place.
    if (job_) {
        job_->Complete();
    }
    arrows_.clear();
    arrowInfos_.Clear();
    affectedCharactersBefore_.clear();
    aoesToAdd_.clear();
    arrowInfosToAdd_.Clear();
    arrowsToRemove_.clear();
}

void UnitPiercingAoeSystem::OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }

}  // namespace Battle
