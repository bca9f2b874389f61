#pragma once
// The tornadoes where the tornado projectiles land: right away and then every half second
// each sucks up enemies around it, up to its limit, and holds them out of the fight; when its
// time is over every held unit falls for its own time, takes the damage and lands beside the
// point where it was picked up.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityTornadoConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityRestrictionService;
class AttackStateService;
class BattleRandom;
class BattleTimerService;
class EffectService;
class EventBattleFinished;
class HealthService;
class IMoveService;
class LocationWrap;
class TornadoMachineState;

class TornadoSystem : public UnitAreaSystem<TornadoSystem> {
public:
    // Between two absorb passes.
    static FixMath::F64 AbsorbTickSeconds() { return FixMath::F64::Half; }

    // Read by the views.
    struct AffectedUnitInfo {
        // The landing point, Y 0.
        FixMath::F64Vec3 TargetPosition;
        FixMath::F64 TargetHeight;
        FixMath::F64 FallDuration;
    };
    using AffectedUnitMap = Utils::OrderedCollections::OrderedDictionary<Unit*, AffectedUnitInfo>;

    struct TornadoInfo {
        AffectedUnitMap AffectedUnits;
        bool IsAbsorbing = true;
        Unit* Source = nullptr;
        const ::Model::Configs::AbilityTornadoConfig* Config = nullptr;
    };

    TornadoSystem() = default;
    ~TornadoSystem() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.TornadoSystem"; }

    // Virtual for recording doubles.
    virtual void AddAoe(Unit& source, const ::Model::Configs::AbilityTornadoConfig& config,
                        FixMath::F64Vec3 position, CharacterGroup targetGroup);

    // The live map of the caster's tornado; null when it has none.
    const AffectedUnitMap* GetAbsorbedUnits(const Unit& source) const;
    bool IsAbsorbing(const Unit& source) const;

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void ResetValues() override;

private:
    // What one tornado's passes search with; kept with the record so a pass timer needs little.
    struct Pass {
        FixMath::F64 Radius;
        FixMath::F64Vec3 Position;
        CharacterGroup TargetGroup = CharacterGroup::Player;
        int32_t Limit = 0;
    };
    struct Record {
        TornadoInfo Info;
        Pass Search;
    };

    // Whether the record is still the caster's running tornado: timers of a replaced one stop.
    bool IsCurrent(const std::shared_ptr<Record>& record) const;
    void Absorb(const std::shared_ptr<Record>& record);
    void StopAbsorbing(const std::shared_ptr<Record>& record);
    void FreeAbsorbed(TornadoMachineState* state, Unit& unit, FixMath::F64Vec3 landing,
                      const std::shared_ptr<Record>& record);
    void OnBattleFinished(const EventBattleFinished& event);
    // A record no timer or caster holds any more, emptied, or a new one.
    std::shared_ptr<Record> TakeRecord();
    void TakeRoom();

    // Not owned: locator services.
    HealthService* healthService_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    AttackStateService* attackStateService_ = nullptr;
    LocationWrap* locationWrap_ = nullptr;
    AbilityRestrictionService* restrictionService_ = nullptr;
    EffectService* effectService_ = nullptr;
    BattleRandom* battleRandom_ = nullptr;
    IMoveService* moveService_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    // By caster, in insertion order; the falls keep their own reference.
    Utils::OrderedCollections::OrderedDictionary<Unit*, std::shared_ptr<Record>> tornadoInfos_;
    // Every record made, so that a finished one is taken again with its map's room.
    std::vector<std::shared_ptr<Record>> records_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TornadoSystem, "Battle.TornadoSystem")
