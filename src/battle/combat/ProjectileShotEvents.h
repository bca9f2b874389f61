#pragma once
// The bus events of a launched shot, typed by its projectile, and of a projectile's hit. They
// sit with the projectiles, which they name, rather than with the other bus events in
// battle/world/BusEvents.h; their bus namespaces are the same.

#include <string>
#include <string_view>
#include <utility>

#include "base/ClassEvent.h"
#include "battle/combat/Projectiles.h"

namespace Battle {
class Unit;
}  // namespace Battle

namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack {

// A shot just launched: its shooter, its projectile and the parameters key by which the
// views pick its look. The bus delivers only the exact class: subscribe to each kind.
class AbstractEventRangeAttackServiceShoot : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.AbstractEventRangeAttackServiceShoot";
    ::Battle::Unit* Source;
    ::Battle::Projectile* Projectile;
    std::string ParametersKey;

protected:
    AbstractEventRangeAttackServiceShoot(::Battle::Unit* source, ::Battle::Projectile* projectile,
                                         std::string parametersKey)
        : Source(source), Projectile(projectile), ParametersKey(std::move(parametersKey)) {}
};

class EventRangeAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventRangeAttackServiceShoot";
    EventRangeAttackServiceShoot(::Battle::Unit* source, ::Battle::RangeProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventRangeFlameAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventRangeFlameAttackServiceShoot";
    EventRangeFlameAttackServiceShoot(::Battle::Unit* source, ::Battle::RangeFlameProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventRayPoisonAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventRayPoisonAttackServiceShoot";
    EventRayPoisonAttackServiceShoot(::Battle::Unit* source, ::Battle::RayPoisonProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventUndeadMarkVfxShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventUndeadMarkVfxShoot";
    EventUndeadMarkVfxShoot(::Battle::Unit* source, ::Battle::RangeProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventUnitRootsSystemShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventUnitRootsSystemShoot";
    EventUnitRootsSystemShoot(::Battle::Unit* source, ::Battle::RootsProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventMultiShotDebuffStateMachineShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventMultiShotDebuffStateMachineShoot";
    EventMultiShotDebuffStateMachineShoot(::Battle::Unit* source, ::Battle::MultiShotDebuffProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventSummonProjectileStateMachine final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventSummonProjectileStateMachine";
    EventSummonProjectileStateMachine(::Battle::Unit* source, ::Battle::SummonProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventTeleportProjectileStateMachineShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventTeleportProjectileStateMachineShoot";
    EventTeleportProjectileStateMachineShoot(::Battle::Unit* source, ::Battle::TeleportProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventPiercingShipStateMachineShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventPiercingShipStateMachineShoot";
    EventPiercingShipStateMachineShoot(::Battle::Unit* source, ::Battle::GhostShipProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventPiercingSummonProjectileSystemShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventPiercingSummonProjectileSystemShoot";
    EventPiercingSummonProjectileSystemShoot(::Battle::Unit* source, ::Battle::StoneProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// A projectile has hit, dealt its damage and been released.
class EventProjectileHit final : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventProjectileHit";
    explicit EventProjectileHit(::Battle::RangeProjectile* projectile)
        : Projectile(projectile) {}
    ::Battle::RangeProjectile* Projectile;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack

namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness {

class EventDarknessRangeAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    static constexpr std::string_view TypeName = "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.Darkness.EventDarknessRangeAttackServiceShoot";
    EventDarknessRangeAttackServiceShoot(::Battle::Unit* source, ::Battle::DarknessProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness
