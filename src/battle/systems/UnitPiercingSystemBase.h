#pragma once
// The base of the battle systems whose area flies with a projectile and hits the units it
// passes. Each area keeps the projectile's position at the last two refreshes; the query after
// a step tests the current point and evenly spaced points back along the way flown, so a fast
// projectile does not jump over a unit. Each area reports a unit once.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "battle/combat/Ballistic.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/AreaEffectPiercing.h"
#include "battle/systems/GetUnitsInRadiusPiercingJob.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

// T: the deriving system's own record of a projectile.
template <class T>
class UnitPiercingSystemBase : public JobBaseSystem<GetUnitsInRadiusPiercingJob> {
    static_assert(std::is_copy_constructible_v<T> && std::is_default_constructible_v<T>);

public:
    using AffectedCharacter = GetUnitsInRadiusPiercingJob::AffectedCharacter;

    struct ArrowInfoBase {
        T Info{};
        // The projectile followed; once it is gone the area ends.
        std::weak_ptr<const Ballistic> Transform;
    };

    UnitPiercingSystemBase() = default;
    UnitPiercingSystemBase(const UnitPiercingSystemBase&) = delete;
    UnitPiercingSystemBase& operator=(const UnitPiercingSystemBase&) = delete;
    ~UnitPiercingSystemBase() override { Unsubscribe(); }

    void Initialize(IServiceLocator& locator) override {
        battleService_ = locator.GetInstance<IBattleService>();
        characterSystem_ = locator.GetInstance<UnitSystem>();
        areaIdSequence_ = locator.GetInstance<AreaIdSequence>();
        bus_ = locator.GetInstance<IBattleServiceBus>();
        bus_->template Subscribe<EventBattleSetup>(this, &UnitPiercingSystemBase::OnBattleSetup);
        bus_->template Subscribe<EventWarManagerWarEnded>(this, &UnitPiercingSystemBase::OnWarEnded);
        JobBaseSystem::Initialize(locator);
    }

    void Dispose() override {
        Unsubscribe();
        JobBaseSystem::Dispose();
    }

    int32_t GetSystemHashCode() override {
        return static_cast<int32_t>(arrows_.size()) + ArrowInfos.Count() +
               static_cast<int32_t>(affectedCharactersBefore_.size() + aoesAdd_.size() + arrowInfosAdd_.size() +
                                    arrowsToRemove_.size());
    }

    // At the next UpdateArrows; an id that is not active then is ignored.
    void RemoveArrow(int32_t id) { arrowsToRemove_.push_back(id); }

protected:
    // One new unit hit by an area.
    virtual void OnUnitAffected(AreaEffectPiercing areaEffect, Unit& target, const T& info) = 0;
    // An area ends by removal or because its projectile is gone; not at a reset.
    virtual void OnArrowRemoved(AreaEffectPiercing /*areaEffect*/, const T& /*info*/) {}

    // Returns the new area's id; the area is active from the next UpdateArrows.
    int32_t AddArrow(Unit& source, std::weak_ptr<const Ballistic> arrowTransform, T arrowInfo, FixMath::F64 radius,
                     CharacterGroup targetGroup, int32_t maxApply, bool isApplyToHeroes, bool isApplyToBosses,
                     int32_t numExtraChecks) {
        const FixMath::F64 sqrRadius = radius * radius;
        const int32_t id = areaIdSequence_->GetNextId();
        int32_t groupIndex = -1;
        const auto& groups = characterSystem_->allGroups;
        if (const auto at = std::find(groups.begin(), groups.end(), targetGroup); at != groups.end()) {
            groupIndex = static_cast<int32_t>(at - groups.begin());
        }
        const std::shared_ptr<const Ballistic> projectile = arrowTransform.lock();
        const FixMath::F64Vec3 position = projectile ? projectile->Position() : FixMath::F64Vec3::zero;
        aoesAdd_.emplace_back(id, source.Id(), sqrRadius, 0, groupIndex, position, position, isApplyToHeroes, true,
                              maxApply, source.Rotation * FixMath::F64Vec3::forward, isApplyToBosses,
                              numExtraChecks);
        arrowInfosAdd_.push_back({std::move(arrowInfo), std::move(arrowTransform)});
        return id;
    }

    // Requested removals, then queued additions, then every area moves to its projectile.
    void UpdateArrows() {
        if (!arrowsToRemove_.empty()) {
            for (auto i = static_cast<int32_t>(arrows_.size()) - 1; i >= 0; --i) {
                if (static_cast<size_t>(i) < arrows_.size() &&
                    std::find(arrowsToRemove_.begin(), arrowsToRemove_.end(), arrows_[static_cast<size_t>(i)].id) !=
                        arrowsToRemove_.end()) {
                    RemoveAt(i);
                }
            }
            arrowsToRemove_.clear();
        }
        if (!aoesAdd_.empty()) {
            for (size_t i = 0; i < aoesAdd_.size(); ++i) {
                arrows_.push_back(aoesAdd_[i]);
                ArrowInfos.Add(aoesAdd_[i].id, arrowInfosAdd_[i]);
            }
            aoesAdd_.clear();
            arrowInfosAdd_.clear();
        }
        for (auto i = static_cast<int32_t>(arrows_.size()) - 1; i >= 0; --i) {
            if (static_cast<size_t>(i) >= arrows_.size()) {
                continue;
            }
            AreaEffectPiercing& area = arrows_[static_cast<size_t>(i)];
            ArrowInfoBase info;
            if (!ArrowInfos.TryGetValue(area.id, info)) {
                continue;
            }
            const std::shared_ptr<const Ballistic> projectile = info.Transform.lock();
            if (!projectile) {
                RemoveAt(i);
                continue;
            }
            area.prevPosition = area.position;
            area.position = projectile->Position();
        }
    }

    void Update() override {
        JobBaseSystem::Update();
        UpdateArrows();
    }

    std::unique_ptr<GetUnitsInRadiusPiercingJob> CreateJob(IServiceLocator& locator) override {
        return std::make_unique<GetUnitsInRadiusPiercingJob>(*characterSystem_, affectedCharactersBefore_, arrows_,
                                                             locator);
    }

    bool Schedule() override {
        if (arrows_.empty()) {
            return false;
        }
        GetJob().Start(static_cast<int>(arrows_.size()));
        return true;
    }

    void ProcessJobResults() override {
        const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
        for (const auto& result : results) {
            if (!Exists(result.affectedIndex) || result.index < 0 ||
                static_cast<size_t>(result.index) >= arrows_.size()) {
                continue;
            }
            const AreaEffectPiercing area = arrows_[static_cast<size_t>(result.index)];
            Unit& unit = *characterSystem_->characters[result.affectedIndex];
            if ((!area.isApplyToHeroes && unit.IsHero()) || (!area.isApplyToBosses && unit.IsBoss())) {
                continue;
            }
            ArrowInfoBase info;
            if (!ArrowInfos.TryGetValue(area.id, info)) {
                continue;
            }
            // The source's existence is not asked: a dead attacker's projectile still hits.
            affectedCharactersBefore_.push_back({area.id, result.affectedIndex});
            OnUnitAffected(area, unit, info.Info);
        }
    }

    // Drops every area without OnArrowRemoved.
    void ResetValues() {
        // The query reads the active list and the hit list in place.
        if (job_) {
            job_->Complete();
        }
        arrows_.clear();
        ArrowInfos.Clear();
        affectedCharactersBefore_.clear();
        aoesAdd_.clear();
        arrowInfosAdd_.clear();
        arrowsToRemove_.clear();
    }

    std::vector<AreaEffectPiercing> arrows_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, ArrowInfoBase> ArrowInfos;
    std::vector<AffectedCharacter> affectedCharactersBefore_;
    std::vector<AreaEffectPiercing> aoesAdd_;
    std::vector<ArrowInfoBase> arrowInfosAdd_;
    std::vector<int32_t> arrowsToRemove_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<UnitSystem> characterSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<AreaIdSequence> areaIdSequence_;

private:
    bool Exists(int32_t index) const {
        return index >= 0 && index < characterSystem_->characters.Count() &&
               static_cast<size_t>(index) < characterSystem_->existingCharacters.size() &&
               characterSystem_->existingCharacters[static_cast<size_t>(index)];
    }

    void RemoveAt(int32_t index) {
        const AreaEffectPiercing area = arrows_[static_cast<size_t>(index)];
        ArrowInfoBase info;
        ArrowInfos.TryGetValue(area.id, info);
        OnArrowRemoved(area, info.Info);
        // The order of the remaining hits is kept.
        std::erase_if(affectedCharactersBefore_, [&](const AffectedCharacter& hit) { return hit.aoeId == area.id; });
        ListExtensions::RemoveAtSwapBack(arrows_, index);
        ArrowInfos.Remove(area.id);
    }

    void Unsubscribe() {
        if (bus_) {
            bus_->template Unsubscribe<EventBattleSetup>(this, &UnitPiercingSystemBase::OnBattleSetup);
            bus_->template Unsubscribe<EventWarManagerWarEnded>(this, &UnitPiercingSystemBase::OnWarEnded);
            bus_.reset();
        }
    }

    void OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }
    void OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ResetValues(); }
};

}  // namespace Battle
