#pragma once
#include <string>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "records/progression/TroopsAcquireSource.h"

namespace Model::Configs {

namespace Detail {
// 0 for the alias row's normal pass type, 1 for its arena type, -1 for any other.
inline int BattlePassKind(IConfigManager& configManager, const std::string& typeKey) {
    const AliasConfig* alias = configManager.Alias();
    if (alias != nullptr) {
        if (alias->BattlepassNormalTypeId() == typeKey) {
            return 0;
        }
        if (alias->BattlepassArenaTypeId() == typeKey) {
            return 1;
        }
    }
    return -1;
}
}  // namespace Detail

class AnalyticsSource {
public:
    static std::string GetBattlePassSource(IConfigManager& configManager, const std::string& typeKey) {
        switch (Detail::BattlePassKind(configManager, typeKey)) {
            case 0:
                return "battle_pass";
            case 1:
                return "arena_battle_pass";
            default:
                throw Ember::ArgumentException("Cant find analytics source for type " + typeKey, "type");
        }
    }
};

class TroopsAcquireSourceHelper {
public:
    static Meta::Progression::TroopsAcquireSource ByBattlePassType(IConfigManager& configManager,
                                                                   const std::string& typeKey) {
        switch (Detail::BattlePassKind(configManager, typeKey)) {
            case 0:
                return Meta::Progression::TroopsAcquireSource::BattlePass;
            case 1:
                return Meta::Progression::TroopsAcquireSource::BattlePassArena;
            default:
                throw Ember::ArgumentException("Cant find acquire source for type " + typeKey, "type");
        }
    }
};

}  // namespace Model::Configs
