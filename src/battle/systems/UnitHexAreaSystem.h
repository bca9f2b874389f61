/*
 * Declares a job-driven system that keeps two kinds of state: the areas of the current step, which
 * are emptied with each batch of results, and the hexes in force, which last until they are
 * removed. Other code queues areas and asks about or ends a hex; the protected overrides carry the
 * search from its start to its results.
 */
#pragma once
// Hex: turns up to a number of enemies around a point into slow sheep that cannot attack, for
// a while. The areas queued in a step are searched together after it, hexed units left out.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/GetCharactersInRadiusFromPositionMaxJob.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityHexConfig;
}

namespace Battle {

class BattleTimerService;
class EffectService;
class EventBattleSetup;
class EventUnitDisposed;
class IBattleServiceBus;
class Unit;
class UnitSystem;

class UnitHexAreaSystem : public JobBaseSystem<GetCharactersInRadiusFromPositionMaxJob> {
public:
    static constexpr std::string_view EffectId = "HexEffect";
    static constexpr std::string_view SummonResourceKey = "sheep";

    struct AreaEffect {
        int32_t sourceIndex = 0;
        // Holds the radius multiplied by itself, as AddAoe computes it.
        FixMath::F64 sqrtRadius;
        // Kept with the area; the search does not read it.
        int32_t aoeAngle = 0;
        // Position of the target group in UnitSystem's allGroups, or -1 if it is not there.
        int32_t targetGroupIndex = -1;
        FixMath::F64Vec3 position;
        bool isApplyToHeroes = false;
        int32_t maxApply = 0;
    };

    // What RemoveHexEffect needs to undo a hex: the effects are taken off with the same caster and
    // row that put them on. The pointers are not owned.
    struct HexParameters {
        Unit* Source = nullptr;
        Unit* Target = nullptr;
        const ::Model::Configs::AbilityHexConfig* Config = nullptr;
    };

    ~UnitHexAreaSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitHexAreaSystem"; }

    void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                bool isApplyToHeroes, int32_t aoeAngle, int32_t maxApply);
    // True from the moment ProcessAreaEffect stores the record until the end of RemoveHexEffect.
    // The cast only matches the table's key type; the unit is not changed.
    bool IsHexed(const Unit& unit) const { return unitsWithHexEffect_.ContainsKey(const_cast<Unit*>(&unit)); }
    void RemoveHexEffect(Unit& unit);

protected:
    void ProcessJobResults() override;
    std::unique_ptr<GetCharactersInRadiusFromPositionMaxJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

private:
    bool Exists(int32_t index) const;
    void ProcessAreaEffect(const AreaEffect& area, Unit& unit);
    void ResetValues();
    void OnBattleSetup(const EventBattleSetup& event);
    void OnUnitDisposed(const EventUnitDisposed& event);

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::vector<AreaEffect> aoes_;
    // Character indexes handed to the search along with the areas. ProcessJobResults adds to them
    // and drops those no longer hexed.
    std::vector<int32_t> affectedCharactersBefore_;
    std::vector<GameWorld::Characters::AoeInfo> aoesData_;
    static constexpr int32_t HexedRoom = 16;
    // The hexes in force, at most one for a unit, since the unit is the key.
    Utils::OrderedCollections::OrderedDictionary<Unit*, HexParameters> unitsWithHexEffect_;
    SharedModifiers<MultiplySpeedModifier, FixMath::F64> slows_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitHexAreaSystem, "Battle.UnitHexAreaSystem")
