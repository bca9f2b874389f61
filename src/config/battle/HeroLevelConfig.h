#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IUnitStats.h"
#include "config/economy/CurrencyPrice.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// The stats and upgrade price of one level of one hero. Its abilities are the heroAbility
// rows that name it.
#define EMBER_HERO_LEVEL_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                              \
    REF(HeroConfig, HeroId, HeroTable)                   \
    FIELD(int32_t, Level)                                \
    FIELD(int32_t, Power)                                \
    FIELD(int32_t, ShardsRequired)                       \
    FIELD(int32_t, Health)                               \
    FIELD(int32_t, Attack)                               \
    FIELD(float, AttackRange)                            \
    FIELD(float, MinAttackDistance)                      \
    FIELD(int32_t, AoeRadius)                            \
    FIELD(int32_t, AoeAngle)                             \
    FIELD(float, Aspd)                                   \
    FIELD(float, AttackCooldown)                         \
    FIELD(int32_t, Defense)                              \
    FIELD(float, MoveSpeed)                              \
    FIELD(int32_t, Count)                                \
    FIELD(int32_t, UpgradePrice)                         \
    REF(CurrencyConfig, UpgradeCurrency, CurrencyTable)

class HeroLevelConfig final : public IConfig, public IUnitStats {
    EMBER_CONFIG_ROW(HeroLevelConfig, "heroLevel", EMBER_HERO_LEVEL_MEMBERS)

    // The abilities of this level's heroAbility rows in file order, an entry for every row,
    // null where the row names no ability.
    const std::vector<IAbility*>& Abilities() const override;
    // The first ability whose description row is active; a miss is searched again on the
    // next call.
    IAbility* ActiveAbility() const override;
    // The default ability of the last heroAbility row of this level, null included.
    IAbility* DefaultAbility() const override;
    // Hero units have no attacker cap; never read from the data.
    int32_t MaxAttackers() const override { return 0; }
    // UpgradePrice in UpgradeCurrency.
    const CurrencyPrice& HeroUpgradePrice() const;

    std::string ToString() const;

private:
    struct Derived {
        std::vector<IAbility*> Abilities;
        IAbility* DefaultAbility = nullptr;
        CurrencyPrice UpgradePrice;
    };

    const Derived& EnsureInitialized() const;

    OnceValue<Derived> derived_;
    OnceValue<IAbility*> activeAbility_;
};

}  // namespace Model::Configs
