#pragma once
// Damage circles that follow piercing projectiles: while a projectile flies, each unit of the
// target group inside the circle at one of the step refreshes takes the projectile's damage
// once, and the projectile's callback learns of the hit.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/kernel/InlineFunction.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/AreaEffect.h"
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"

namespace Battle {

class AreaIdSequence;
class AttackMachineState;
class EventBattleSetup;
class HealthService;
class IBattleServiceBus;
class ITransform;
class Unit;
class UnitSystem;

class UnitPiercingAoeSystem : public JobBaseSystem<GetUnitsInRadiusFromPositionJob> {
public:
    using AffectedCharacter = GetUnitsInRadiusFromPositionJob::AffectedCharacter;
    // Keeps its capture inline (a projectile's weak pointer), so an arrow costs no heap block.
    using HitCallback = InlineFunction<void(Unit&)>;

    struct ArrowInfo {
        // The projectile followed; the area ends once it is gone.
        std::weak_ptr<const ITransform> followBallistic;
        FixMath::F64 effectAmount;
        // Told of each hit after the damage; may be empty.
        HitCallback hitCallback;
        std::optional<std::string> attackType;
        Unit* source = nullptr;
        AttackMachineState* state = nullptr;
        FixMath::F64 unmodifiedDamage;
    };

    UnitPiercingAoeSystem() = default;
    UnitPiercingAoeSystem(const UnitPiercingAoeSystem&) = delete;
    UnitPiercingAoeSystem& operator=(const UnitPiercingAoeSystem&) = delete;
    ~UnitPiercingAoeSystem() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    // Returns the area's id, for RemoveArrow.
    int32_t AddArrow(Unit& source, std::weak_ptr<const ITransform> followBallistic, FixMath::F64 effectAmount,
                     FixMath::F64 radius, CharacterGroup targetGroup, HitCallback hitCallback,
                     std::optional<std::string> attackType, AttackMachineState* state,
                     FixMath::F64 unmodifiedDamage, bool isApplyToHeroes, bool isApplyToBosses);
    // At the next update; an id that is not active is ignored there.
    void RemoveArrow(int32_t id) { arrowsToRemove_.push_back(id); }

protected:
    void Update() override;
    void ProcessJobResults() override;
    std::unique_ptr<GetUnitsInRadiusFromPositionJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

    // Arrow records by area id, in the order added: a flat list that keeps its room, as arrows
    // come and go all battle long.
    class ArrowInfos {
    public:
        int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
        // Null when absent.
        const ArrowInfo* ValueOrNull(int32_t id) const;
        // The record of a present id; an absent one fails.
        const ArrowInfo& Item(int32_t id) const;
        // Ids start again with each war: a later arrow's record replaces an earlier one's.
        void SetItem(int32_t id, ArrowInfo&& info);
        void Remove(int32_t id);
        void Clear() { entries_.clear(); }
        // Moves every record into target, leaving this list empty with its room.
        void MoveInto(ArrowInfos& target);

    private:
        std::vector<std::pair<int32_t, ArrowInfo>> entries_;
    };

    std::vector<AreaEffect> arrows_;
    ArrowInfos arrowInfos_;
    std::vector<AffectedCharacter> affectedCharactersBefore_;
    std::vector<AreaEffect> aoesToAdd_;
    ArrowInfos arrowInfosToAdd_;
    std::vector<int32_t> arrowsToRemove_;

private:
    void RemoveAt(int32_t index);
    void ResetValues();
    void OnBattleSetup(const EventBattleSetup& event);

    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<AreaIdSequence> areaIdSequence_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitPiercingAoeSystem, "Battle.UnitPiercingAoeSystem")
