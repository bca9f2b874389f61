/*
 * Gives battle shots a common polymorphic base and a set of concrete types that differ only in the
 * name they report. A call through the base reaches the concrete class for ProjectileTypeName,
 * while ApplySettings runs the base's empty body, since none of the subclasses overrides it. The
 * objects hold no data, so these calls may come in any order and one projectile can't affect
 * another. The subclasses are final siblings directly under the base, so none of them counts as a
 * variant of another.
 */
#pragma once
// The projectile classes, stand-ins until the shared battle data writes them: each has its
// final name and takes its settings without using them.

#include <string_view>

namespace Battle {

// Passed by const reference, so fields can be added here without changing the signature of
// ApplySettings or of an override.
struct ProjectileSettings {};

class Projectile {
public:
    // Virtual so that deleting a concrete projectile through a Projectile pointer runs the right
    // destructor; without it that delete is undefined behaviour.
    virtual ~Projectile() = default;
    // Pure, so a new projectile class can't be instantiated until it supplies a name. The
    // overrides return string literals, which live as long as the program, so a caller may keep
    // the view after the projectile is gone. An override that builds its name in a local string
    // would break that.
    virtual std::string_view ProjectileTypeName() const = 0;
    // Not pure, so a class with nothing to configure needs no override.
    virtual void ApplySettings(const ProjectileSettings& /*settings*/) {}
};

class RangeProjectile final : public Projectile {
public:
    // The name is the namespace, a dot and the class name. It is a separate literal, so renaming
    // the class leaves the string unchanged.
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectile"; }
};

class ClericMultiProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.ClericMultiProjectile"; }
};

class GhostShipProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.GhostShipProjectile"; }
};

class MultiRangeProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.MultiRangeProjectile"; }
};

class RangeProjectilePierce final : public Projectile {
public:
    // Compare these names whole: "Battle.RangeProjectile" is also the start of this one, so a
    // prefix test would take both for the same type.
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectilePierce"; }
};

// Not derived from RangeProjectile, so a dynamic_cast to that type gives null here.
class RangeProjectileWithTrails final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectileWithTrails"; }
};

class RangeStunProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeStunProjectile"; }
};

class RayPoisonProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RayPoisonProjectile"; }
};

class SnowballProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.SnowballProjectile"; }
};

class StoneProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.StoneProjectile"; }
};

class TornadoProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TornadoProjectile"; }
};

class TwiceShotRangeProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TwiceShotRangeProjectile"; }
};

class WaterMageProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.WaterMageProjectile"; }
};

class FollowTargetProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.FollowTargetProjectile"; }
};

class MultiShotDebuffProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.MultiShotDebuffProjectile"; }
};

class PoisonPuddleProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.PoisonPuddleProjectile"; }
};

class RangeFlameProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeFlameProjectile"; }
};

class SummonProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.SummonProjectile"; }
};

class TeleportProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TeleportProjectile"; }
};

class DarknessMageProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessMageProjectile"; }
};

// Code that handles this and DarknessMageProjectile alike must test for both types or work through
// Projectile.
class DarknessMageChargedProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessMageChargedProjectile"; }
};

class RootsProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RootsProjectile"; }
};

class PoisonDebuffPuddleProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.PoisonDebuffPuddleProjectile"; }
};

class ClawsProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.ClawsProjectile"; }
};

class BarrelProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.BarrelProjectile"; }
};

class UndeadMarkProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.UndeadMarkProjectile"; }
};

// The darkness range attack's shot; no behaviour kind creates it.
class DarknessProjectile final : public Projectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessProjectile"; }
};

}  // namespace Battle
