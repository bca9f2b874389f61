#pragma once
// Catches, holds, drops, eats and frees the units of the Kraken's tentacle. A strike is a
// zero-duration area: queried after the step of the hit, its catch handled in the next
// update. A cannon hit drops the held units where they are on their way to the jaws and
// frees them a moment later.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityTentacleConfig;
}

namespace BusEvents::Abilities::Kraken {
class EventKrakenCannonHit;
}

namespace Battle {

class AbilityManager;
class AbilityPivotSharedDataRegistry;
class AbilityRestrictionService;
class AttackStateService;
class BattleRandom;
class BattleTimerService;
class EffectService;
class StunService;
class TentacleMachineState;

class TentacleGrabSystem : public UnitAreaSystem<TentacleGrabSystem> {
public:
    static constexpr const char* JawsPivot = "jaws";
    // Time for caught units to reach the jaws.
    static inline const FixMath::F64 MoveToJawsTime = FixMath::F64::One;
    static inline const FixMath::F64 RandomCirclePositionRadius = FixMath::F64::Ratio10(6);
    static inline const FixMath::F64 FreeUnitsDelay = FixMath::F64::Ratio10(15);

    struct TentacleAoeInfo {
        Unit* Source = nullptr;
        std::vector<Unit*> Targets;
    };

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.TentacleGrabSystem"; }

    // A strike of at most maxEnemies units of the side, heroes and bosses left out.
    void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                int32_t maxEnemies, TentacleMachineState& state);
    // Lets go of the source's held (isGrabbed) or eaten units; nothing for a source never seen.
    void FreeUnits(Unit& source, bool isGrabbed);
    // The grabbed effect gives way to the eaten one.
    void ApplyEatenEffect(Unit& source, Unit& eatenUnit, const ::Model::Configs::AbilityTentacleConfig& config);

    // Every unit caught per Kraken since the last reset, freed ones included.
    const Utils::OrderedCollections::OrderedDictionary<Unit*, TentacleAoeInfo>& AffectedUnits() const {
        return affectedUnits_;
    }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void ResetValues() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;

private:
    TentacleMachineState* StateOf(Unit& source) const;
    void Grab(Unit& source, Unit& unit, const ::Model::Configs::AbilityTentacleConfig& config);
    void OnCannonHit(const BusEvents::Abilities::Kraken::EventKrakenCannonHit& event);

    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<StunService> stunService_;
    std::shared_ptr<AttackStateService> attackStateService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<AbilityPivotSharedDataRegistry> abilityPivotStorage_;
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    std::shared_ptr<BattleRandom> battleRandom_;
    std::shared_ptr<BattleTimerService> timerService_;
    // Strikes whose catch is pending, in the order they came: the first strikeCount_ entries.
    // An ended strike's entry moves behind them with its list's room, for the next strike.
    struct Strike {
        int32_t id = 0;
        TentacleAoeInfo info;
    };
    Strike* FindStrike(int32_t id);
    std::vector<Strike> strikes_;
    size_t strikeCount_ = 0;
    // The catch lent to each announcement, kept for the next.
    std::vector<Unit*> announced_;
    static constexpr size_t StrikeRoom = 2;
    static constexpr size_t CatchRoom = 16;
    static constexpr size_t CaughtRoom = 64;
    Utils::OrderedCollections::OrderedDictionary<Unit*, TentacleAoeInfo> affectedUnits_;
    std::string freeUnitsTimerId_ = "FreeUnits_TentacleGrabSystem";
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TentacleGrabSystem, "Battle.TentacleGrabSystem")
