#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/battle/BattleEffectSetNestedConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// An ordered list of battlefield abilities used as the combat modifiers of a battle.
#define EMBER_BATTLE_EFFECT_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class BattleEffectSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(BattleEffectSetConfig, "battleEffectSet", EMBER_BATTLE_EFFECT_SET_MEMBERS)

    // The "battleEffectSetNested" rows of this set in file order; gathered on first read.
    const std::vector<BattleEffectSetNestedConfig*>& Effects() const {
        return effects_.Get([&] {
            return Detail::GatherChildren<BattleEffectSetNestedConfig>(
                *this, "Effects", &IConfigManager::BattleEffectSetNestedTable, &BattleEffectSetNestedConfig::SetIdRef);
        });
    }

private:
    OnceValue<std::vector<BattleEffectSetNestedConfig*>> effects_;
};

}  // namespace Model::Configs
