/*
 * Turns a battle pass type key into the name or enum value that tells where a reward came from.
 * Both public lookups go through BattlePassKind, which compares the key with two ids of the alias
 * row, so they accept exactly the same keys. A key that matches neither makes them throw
 * ArgumentException instead of reporting a wrong source. The other names are plain constants that
 * need no config.
 */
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
        // The normal id is tested first, so if both ids held the same key the result would be 0.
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

// The source names that reward analytics report.
class AnalyticsSource {
public:
    static constexpr const char* BattlePassSource = "battle_pass";
    static constexpr const char* BattlePassArenaSource = "arena_battle_pass";
    static constexpr const char* GloryRoadSource = "glory_road";
    static constexpr const char* CardChestSource = "card_chest";
    static constexpr const char* LuckyChestSource = "lucky_chest";
    static constexpr const char* ExpeditionChestSource = "expedition_chest";
    static constexpr const char* ClanChestSource = "clan_chest";
    // The reported text differs from the constant's name, so search for both when tracing this
    // source.
    static constexpr const char* LibrarySource = "black_tower";
    static constexpr const char* RaceAnnounce = "race_announce";
    static constexpr const char* RaceProgress = "race_progress_bar";
    static constexpr const char* RaceResults = "race_results";
    static constexpr const char* BankSource = "bank";
    static constexpr const char* LobbySource = "lobby";
    static constexpr const char* FormationSource = "formations";
    static constexpr const char* UnitsFuseSource = "units_fuse";
    static constexpr const char* MailSource = "mail";

    // If the alias row's arena id is "x", the key "x" gives kind 1 and so "arena_battle_pass".
    // Without an alias row every key throws.
    static std::string GetBattlePassSource(IConfigManager& configManager, const std::string& typeKey) {
        switch (Detail::BattlePassKind(configManager, typeKey)) {
            case 0:
                return BattlePassSource;
            case 1:
                return BattlePassArenaSource;
            default:
                throw Ember::ArgumentException("Cant find analytics source for type " + typeKey, "type");
        }
    }
};

// The enum counterpart of GetBattlePassSource; a new kind in BattlePassKind needs a case in both
// switches, or it falls to their throwing defaults.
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
