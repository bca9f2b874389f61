/*
 * Maps each listed troop source to a fixed text through one switch, at compile time or at run
 * time. The texts are string literals, so a returned view stays valid for the whole program and
 * needs no owner. They are written out by hand: renaming an enumerator does not change the text
 * that rows are compared with.
 */
#pragma once

#include <string_view>

#include "records/progression/TroopsAcquireSource.h"

namespace Meta::Progression {

// The member name of a source, as race rows list the sources that score; empty for a value
// outside the enumeration.
constexpr std::string_view TroopsAcquireSourceName(TroopsAcquireSource source) {
    // No default case, so a compiler that checks enum switches can report a source added without a
    // name.
    switch (source) {
        case TroopsAcquireSource::CardChest: return "CardChest";
        case TroopsAcquireSource::CampaignChestTroops: return "CampaignChestTroops";
        case TroopsAcquireSource::CampaignChestHero: return "CampaignChestHero";
        case TroopsAcquireSource::LuckyChest: return "LuckyChest";
        case TroopsAcquireSource::ExpeditionChest: return "ExpeditionChest";
        case TroopsAcquireSource::GloryRoad: return "GloryRoad";
        case TroopsAcquireSource::BattlePass: return "BattlePass";
        case TroopsAcquireSource::HeadHunt: return "HeadHunt";
        case TroopsAcquireSource::ShopArena: return "ShopArena";
        case TroopsAcquireSource::Shop: return "Shop";
        case TroopsAcquireSource::ClanChest: return "ClanChest";
        case TroopsAcquireSource::TempleFuse: return "TempleFuse";
        case TroopsAcquireSource::BrambleSiege: return "BrambleSiege";
        case TroopsAcquireSource::RouletteRoll: return "RouletteRoll";
        case TroopsAcquireSource::RouletteProgress: return "RouletteProgress";
        case TroopsAcquireSource::AnyRealOffer: return "AnyRealOffer";
        case TroopsAcquireSource::Library: return "Library";
        case TroopsAcquireSource::Mail: return "Mail";
        case TroopsAcquireSource::Unknown: return "Unknown";
        case TroopsAcquireSource::Cheats: return "Cheats";
        case TroopsAcquireSource::Race: return "Race";
        case TroopsAcquireSource::BattlePassArena: return "BattlePassArena";
    }
    // Reached for a number cast to the enum without a matching enumerator. Unknown is different:
    // it is a real member and yields its own text.
    return {};
}

}  // namespace Meta::Progression
