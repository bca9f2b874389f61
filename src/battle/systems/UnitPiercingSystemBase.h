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
        _battleService = locator.GetInstance<IBattleService>();
        _characterSystem = locator.GetInstance<UnitSystem>();
        _areaIdSequence = locator.GetInstance<AreaIdSequence>();
        _bus = locator.GetInstance<IBattleServiceBus>();
        _bus->template Subscribe<EventBattleSetup>(this, &UnitPiercingSystemBase::OnBattleSetup);
        _bus->template Subscribe<EventWarManagerWarEnded>(this, &UnitPiercingSystemBase::OnWarEnded);
        JobBaseSystem::Initialize(locator);
    }

    void Dispose() override {
        Unsubscribe();
        JobBaseSystem::Dispose();
    }

    int32_t GetSystemHashCode() override {
        return static_cast<int32_t>(_arrows.size()) + ArrowInfos.Count() +
               static_cast<int32_t>(_affectedCharactersBefore.size() + _aoesAdd.size() + _arrowInfosAdd.size() +
                                    _arrowsToRemove.size());
    }

    // At the next UpdateArrows; an id that is not active then is ignored.
    void RemoveArrow(int32_t id) { _arrowsToRemove.push_back(id); }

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
        const int32_t id = _areaIdSequence->GetNextId();
        int32_t groupIndex = -1;
        const auto& groups = _characterSystem->allGroups;
        if (const auto at = std::find(groups.begin(), groups.end(), targetGroup); at != groups.end()) {
            groupIndex = static_cast<int32_t>(at - groups.begin());
        }
        const std::shared_ptr<const Ballistic> projectile = arrowTransform.lock();
        const FixMath::F64Vec3 position = projectile ? projectile->Position() : FixMath::F64Vec3::zero;
        _aoesAdd.emplace_back(id, source.Id(), sqrRadius, 0, groupIndex, position, position, isApplyToHeroes, true,
                              maxApply, source.Rotation * FixMath::F64Vec3::forward, isApplyToBosses,
                              numExtraChecks);
        _arrowInfosAdd.push_back({std::move(arrowInfo), std::move(arrowTransform)});
        return id;
    }

    // Requested removals, then queued additions, then every area moves to its projectile.
    void UpdateArrows() {
        if (!_arrowsToRemove.empty()) {
            for (auto i = static_cast<int32_t>(_arrows.size()) - 1; i >= 0; --i) {
                if (static_cast<size_t>(i) < _arrows.size() &&
                    std::find(_arrowsToRemove.begin(), _arrowsToRemove.end(), _arrows[static_cast<size_t>(i)].id) !=
                        _arrowsToRemove.end()) {
                    RemoveAt(i);
                }
            }
            _arrowsToRemove.clear();
        }
        if (!_aoesAdd.empty()) {
            for (size_t i = 0; i < _aoesAdd.size(); ++i) {
                _arrows.push_back(_aoesAdd[i]);
                ArrowInfos.Add(_aoesAdd[i].id, _arrowInfosAdd[i]);
            }
            _aoesAdd.clear();
            _arrowInfosAdd.clear();
        }
        for (auto i = static_cast<int32_t>(_arrows.size()) - 1; i >= 0; --i) {
            if (static_cast<size_t>(i) >= _arrows.size()) {
                continue;
            }
            AreaEffectPiercing& area = _arrows[static_cast<size_t>(i)];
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
        return std::make_unique<GetUnitsInRadiusPiercingJob>(*_characterSystem, _affectedCharactersBefore, _arrows,
                                                             locator);
    }

    bool Schedule() override {
        if (_arrows.empty()) {
            return false;
        }
        GetJob().Start(static_cast<int>(_arrows.size()));
        return true;
    }

    void ProcessJobResults() override {
        const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
        for (const auto& result : results) {
            if (!Exists(result.affectedIndex) || result.index < 0 ||
                static_cast<size_t>(result.index) >= _arrows.size()) {
                continue;
            }
            const AreaEffectPiercing area = _arrows[static_cast<size_t>(result.index)];
            Unit& unit = *_characterSystem->characters[result.affectedIndex];
            if ((!area.isApplyToHeroes && unit.IsHero()) || (!area.isApplyToBosses && unit.IsBoss())) {
                continue;
            }
            ArrowInfoBase info;
            if (!ArrowInfos.TryGetValue(area.id, info)) {
                continue;
            }
            // The source's existence is not asked: a dead attacker's projectile still hits.
            _affectedCharactersBefore.push_back({area.id, result.affectedIndex});
            OnUnitAffected(area, unit, info.Info);
        }
    }

    // Drops every area without OnArrowRemoved.
    void ResetValues() {
        // The query reads the active list and the hit list in place.
        if (_job) {
            _job->Complete();
        }
        _arrows.clear();
        ArrowInfos.Clear();
        _affectedCharactersBefore.clear();
        _aoesAdd.clear();
        _arrowInfosAdd.clear();
        _arrowsToRemove.clear();
    }

    std::vector<AreaEffectPiercing> _arrows;
    Utils::OrderedCollections::OrderedDictionary<int32_t, ArrowInfoBase> ArrowInfos;
    std::vector<AffectedCharacter> _affectedCharactersBefore;
    std::vector<AreaEffectPiercing> _aoesAdd;
    std::vector<ArrowInfoBase> _arrowInfosAdd;
    std::vector<int32_t> _arrowsToRemove;
    std::shared_ptr<IBattleService> _battleService;
    std::shared_ptr<UnitSystem> _characterSystem;
    std::shared_ptr<IBattleServiceBus> _bus;
    std::shared_ptr<AreaIdSequence> _areaIdSequence;

private:
    bool Exists(int32_t index) const {
        return index >= 0 && index < _characterSystem->characters.Count() &&
               static_cast<size_t>(index) < _characterSystem->existingCharacters.size() &&
               _characterSystem->existingCharacters[static_cast<size_t>(index)];
    }

    void RemoveAt(int32_t index) {
        const AreaEffectPiercing area = _arrows[static_cast<size_t>(index)];
        ArrowInfoBase info;
        ArrowInfos.TryGetValue(area.id, info);
        OnArrowRemoved(area, info.Info);
        // The order of the remaining hits is kept.
        std::erase_if(_affectedCharactersBefore, [&](const AffectedCharacter& hit) { return hit.aoeId == area.id; });
        ListExtensions::RemoveAtSwapBack(_arrows, index);
        ArrowInfos.Remove(area.id);
    }

    void Unsubscribe() {
        if (_bus) {
            _bus->template Unsubscribe<EventBattleSetup>(this, &UnitPiercingSystemBase::OnBattleSetup);
            _bus->template Unsubscribe<EventWarManagerWarEnded>(this, &UnitPiercingSystemBase::OnWarEnded);
            _bus.reset();
        }
    }

    void OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }
    void OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ResetValues(); }
};

}  // namespace Battle
