#pragma once
// The projectile kinds not written yet: each has its final name and behaves as the range
// projectile it derives from until its own behaviour is written.

#include <string_view>

#include "battle/combat/RangeProjectile.h"

namespace Battle {

class ClericMultiProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.ClericMultiProjectile"; }
};

class GhostShipProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.GhostShipProjectile"; }
};

class MultiRangeProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.MultiRangeProjectile"; }
};

class RangeProjectilePierce : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectilePierce"; }
};

class RangeProjectileWithTrails : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectileWithTrails"; }
};

class RangeStunProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeStunProjectile"; }
};

class RayPoisonProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RayPoisonProjectile"; }
};

class SnowballProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.SnowballProjectile"; }
};

class StoneProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.StoneProjectile"; }
};

class TornadoProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TornadoProjectile"; }
};

class TwiceShotRangeProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TwiceShotRangeProjectile"; }
};

class WaterMageProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.WaterMageProjectile"; }
};

class FollowTargetProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.FollowTargetProjectile"; }
};

class MultiShotDebuffProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.MultiShotDebuffProjectile"; }
};

class PoisonPuddleProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.PoisonPuddleProjectile"; }
};

class RangeFlameProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeFlameProjectile"; }
};

class SummonProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.SummonProjectile"; }
};

class TeleportProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TeleportProjectile"; }
};

class DarknessMageProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessMageProjectile"; }
};

class DarknessMageChargedProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessMageChargedProjectile"; }
};

class RootsProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RootsProjectile"; }
};

class PoisonDebuffPuddleProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.PoisonDebuffPuddleProjectile"; }
};

class ClawsProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.ClawsProjectile"; }
};

class BarrelProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.BarrelProjectile"; }
};

class UndeadMarkProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.UndeadMarkProjectile"; }
};

// The darkness range attack's shot; no behaviour kind creates it.
class DarknessProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessProjectile"; }
};

}  // namespace Battle
