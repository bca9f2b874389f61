#pragma once

namespace Meta::Army {

// The summed hero-collection bonuses of a player, in percent. The battle reads them only
// through their fixed-point views.
struct HeroCollectionBonusStruct {
    float HealthBonus = 0;
    float DamageBonus = 0;

    bool operator==(const HeroCollectionBonusStruct&) const = default;
};

}  // namespace Meta::Army
