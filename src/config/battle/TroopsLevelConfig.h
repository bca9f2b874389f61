#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IUnitStats.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// The stats of one troop kind at one level (a card's star count), for a whole squad.
#define EMBER_TROOPS_LEVEL_MEMBERS(FIELD, REF, IDLIST)                         \
    FIELD(std::string, Key)                                                    \
    REF(TroopsConfig, TroopId, TroopsTable)                                    \
    FIELD(int32_t, Level)                                                      \
    FIELD(int32_t, Power)                                                      \
    FIELD(int32_t, Health)                                                     \
    FIELD(int32_t, Attack)                                                     \
    FIELD(float, AttackRange)                                                  \
    FIELD(float, MinAttackDistance)                                            \
    FIELD(int32_t, AoeRadius)                                                  \
    FIELD(int32_t, AoeAngle)                                                   \
    FIELD(float, Aspd)                                                         \
    FIELD(float, AttackCooldown)                                               \
    FIELD(int32_t, Defense)                                                    \
    FIELD(float, MoveSpeed)                                                    \
    FIELD(int32_t, Count)                                                      \
    REF(TroopsSquadCellPatternConfig, CellPatternId, TroopsSquadCellPatternTable) \
    FIELD(std::optional<std::string>, Speed_Localized)                         \
    FIELD(int32_t, LuckyPoints)                                                \
    REF(CurrencyConfig, LuckyTimeOpenPriceCurreny, CurrencyTable)              \
    FIELD(int32_t, LuckyTimeOpenPrice)

class TroopsLevelConfig final : public IConfig, public IUnitStats {
    EMBER_CONFIG_ROW(TroopsLevelConfig, "troopsLevel", EMBER_TROOPS_LEVEL_MEMBERS)

    // No attacker cap on troop units.
    int32_t MaxAttackers() const override { return 0; }

    // The abilities of this level's troopsAbility rows that resolve, in file order.
    const std::vector<IAbility*>& Abilities() const override;
    // The last default attack of those rows that resolves, or null.
    IAbility* DefaultAbility() const override;
    // The first ability whose description is active; null (searched again next time) if none.
    IAbility* ActiveAbility() const override;

    std::string ToString() const { return "Key: " + Key(); }

    // Gives every level row of the manager's table that has not yet listed its abilities the
    // list its own first read would make, from one pass over the ability rows instead of one
    // pass a level. Rows of other managers, and all rows if a read fails, are left to list
    // their own on first read.
    static void ListAbilitiesOfAll(IConfigManager& manager);

private:
    void EnsureInitialized() const;

    OnceFlag initialized_;
    mutable std::vector<IAbility*> abilities_;
    mutable IAbility* defaultAbility_ = nullptr;
    OnceValue<IAbility*> activeAbility_;
};

}  // namespace Model::Configs
