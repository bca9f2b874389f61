/*
 * Gives the origins of troops fixed numbers, from 0 to 21 without gaps, and holds no logic.
 */
#pragma once

#include <cstdint>

namespace Meta::Progression {

// Where troops came from; written as numbers.
enum class TroopsAcquireSource : int32_t {
    // A zero-initialised value reads as this member, because Unknown is 18 and not 0.
    CardChest = 0,
    CampaignChestTroops = 1,
    CampaignChestHero = 2,
    LuckyChest = 3,
    ExpeditionChest = 4,
    GloryRoad = 5,
    BattlePass = 6,
    HeadHunt = 7,
    ShopArena = 8,
    Shop = 9,
    ClanChest = 10,
    TempleFuse = 11,
    BrambleSiege = 12,
    RouletteRoll = 13,
    RouletteProgress = 14,
    AnyRealOffer = 15,
    Library = 16,
    Mail = 17,
    Unknown = 18,
    Cheats = 19,
    Race = 20,
    BattlePassArena = 21,
};

}  // namespace Meta::Progression
