/*
 * Defines the messages that announce a projectile's launch or hit. Each shot kind is a class of
 * its own whose constructor accepts one projectile class, so the compiler checks the pairing; the
 * shared base then stores the projectile as a plain Projectile pointer beside the shooter and the
 * key. The kinds add no data, and the class alone tells a subscriber which sort of shot it was.
 * The hit event stands apart from that base and carries just the projectile.
 */
#pragma once
// The bus events of a launched shot, typed by its projectile, and of a projectile's hit. They
// sit with the projectiles, which they name, rather than with the other bus events in
// battle/world/BusEvents.h; their bus namespaces are the same.

#include <string>
#include <string_view>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "battle/combat/Projectiles.h"

namespace Battle {
// A forward declaration is enough because the events only store and pass Unit pointers. The
// projectile classes need their full header: converting their pointers to Projectile* requires the
// complete types.
class Unit;
}  // namespace Battle

namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack {

// A shot just launched: its shooter, its projectile and the parameters key by which the
// views pick its look. The bus delivers only the exact class: subscribe to each kind.
class AbstractEventRangeAttackServiceShoot : public Ember::ClassEvent {
public:
    ::Battle::Unit* Source;
    ::Battle::Projectile* Projectile;
    // The event holds its own key string, but the two pointers above own nothing and are good only
    // while the shooter and the projectile live.
    std::string ParametersKey;

protected:
    // Protected, so that only the concrete kinds can build one. The leading :: matters throughout:
    // inside BusEvents::Gameplay::Battle a plain Battle would name that nested namespace instead.
    AbstractEventRangeAttackServiceShoot(::Battle::Unit* source, ::Battle::Projectile* projectile,
                                         std::string parametersKey)
        : Source(source), Projectile(projectile), ParametersKey(std::move(parametersKey)) {}
};

class EventRangeAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    // The pattern for the kinds below: the key is taken by value and moved on to the base, so a
    // temporary string is not copied on its way into the event. A caller that holds just a
    // Projectile* must cast it down before it can build the event.
    EventRangeAttackServiceShoot(::Battle::Unit* source, ::Battle::RangeProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// In the base the projectile is a plain Projectile*, so a subscriber that needs the flame class's
// own members has to cast back; this event's class tells it which type to cast to.
class EventRangeFlameAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventRangeFlameAttackServiceShoot(::Battle::Unit* source, ::Battle::RangeFlameProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventRayPoisonAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventRayPoisonAttackServiceShoot(::Battle::Unit* source, ::Battle::RayPoisonProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// Takes the same projectile class as EventRangeAttackServiceShoot, so the event class is the one
// thing that separates the two. Publishing the wrong one compiles, yet reaches other subscribers.
class EventUndeadMarkVfxShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventUndeadMarkVfxShoot(::Battle::Unit* source, ::Battle::RangeProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventUnitRootsSystemShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventUnitRootsSystemShoot(::Battle::Unit* source, ::Battle::RootsProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventMultiShotDebuffStateMachineShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventMultiShotDebuffStateMachineShoot(::Battle::Unit* source, ::Battle::MultiShotDebuffProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// Has no Shoot ending, unlike the other kinds, and its registered string matches that. Code that
// looks the event up by name must use it as it stands.
class EventSummonProjectileStateMachine final : public AbstractEventRangeAttackServiceShoot {
public:
    EventSummonProjectileStateMachine(::Battle::Unit* source, ::Battle::SummonProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

class EventTeleportProjectileStateMachineShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventTeleportProjectileStateMachineShoot(::Battle::Unit* source, ::Battle::TeleportProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// The projectile class here is GhostShipProjectile, although the event is named after the piercing
// ship.
class EventPiercingShipStateMachineShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventPiercingShipStateMachineShoot(::Battle::Unit* source, ::Battle::GhostShipProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// Carries a StoneProjectile despite the name; SummonProjectile belongs to
// EventSummonProjectileStateMachine above.
class EventPiercingSummonProjectileSystemShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventPiercingSummonProjectileSystemShoot(::Battle::Unit* source, ::Battle::StoneProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

// A projectile has hit, dealt its damage and been released.
class EventProjectileHit final : public Ember::ClassEvent {
public:
    // One class serves all hits, so a single subscription covers them. The shooter and the
    // parameters key are not passed along.
    explicit EventProjectileHit(::Battle::RangeProjectile* projectile)
        : Projectile(projectile) {}
    ::Battle::RangeProjectile* Projectile;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack

// These entries stand outside the namespace and so spell out full names; each string is the same
// path with dots in place of the double colons. The abstract base has an entry too. A new kind
// needs its own line, and a rename has to change class and string together.
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::AbstractEventRangeAttackServiceShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.AbstractEventRangeAttackServiceShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventRangeAttackServiceShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeFlameAttackServiceShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventRangeFlameAttackServiceShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRayPoisonAttackServiceShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventRayPoisonAttackServiceShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUndeadMarkVfxShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventUndeadMarkVfxShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUnitRootsSystemShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventUnitRootsSystemShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventMultiShotDebuffStateMachineShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventMultiShotDebuffStateMachineShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventSummonProjectileStateMachine,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventSummonProjectileStateMachine")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventTeleportProjectileStateMachineShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventTeleportProjectileStateMachineShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingShipStateMachineShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventPiercingShipStateMachineShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingSummonProjectileSystemShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventPiercingSummonProjectileSystemShoot")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventProjectileHit,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.EventProjectileHit")

namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness {

// Sits one namespace deeper than the other kinds, yet finds the base unqualified, since name
// lookup also searches the enclosing namespaces. Subscribers have to name the Darkness part.
class EventDarknessRangeAttackServiceShoot final : public AbstractEventRangeAttackServiceShoot {
public:
    EventDarknessRangeAttackServiceShoot(::Battle::Unit* source, ::Battle::DarknessProjectile* projectile, std::string parametersKey)
        : AbstractEventRangeAttackServiceShoot(source, projectile, std::move(parametersKey)) {}
};

}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness

// Kept apart from the list above because the class must be declared before its entry can name it.
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness::EventDarknessRangeAttackServiceShoot,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.Darkness.EventDarknessRangeAttackServiceShoot")
