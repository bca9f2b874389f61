#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>

namespace Meta::Army {

// The summed hero-collection bonuses of a player, in percent. The battle reads them only
// through their fixed-point views.
struct HeroCollectionBonusStruct {
    float HealthBonus = 0;
    float DamageBonus = 0;

    bool operator==(const HeroCollectionBonusStruct&) const = default;

    HeroCollectionBonusStruct operator+(const HeroCollectionBonusStruct& other) const {
        return {HealthBonus + other.HealthBonus, DamageBonus + other.DamageBonus};
    }

    // One decimal, ties to even, without trailing zeros. Rounded in double: in float, x10 would
    // carry 0.35f (which lies below 0.35) up to 3.5.
    static std::string Format(float value) {
        const double scaled = static_cast<double>(value) * 10.0;
        double rounded = std::floor(scaled);
        const double rest = scaled - rounded;
        if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
            rounded += 1.0;
        }
        return fmt::format("{}", rounded / 10.0);
    }
    std::string HealthBonusString() const { return Format(HealthBonus); }
    std::string DamageBonusString() const { return Format(DamageBonus); }

    std::string ToAnalyticsString() const {
        if (HealthBonus > 0 && DamageBonus > 0) {
            return "hp_+" + HealthBonusString() + "/damage_+" + DamageBonusString();
        }
        if (HealthBonus > 0) {
            return "hp_+" + HealthBonusString();
        }
        if (DamageBonus > 0) {
            return "damage_+" + DamageBonusString();
        }
        return "hp_+0/damage_+0";
    }
};

}  // namespace Meta::Army
