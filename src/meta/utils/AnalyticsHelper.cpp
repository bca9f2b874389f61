/*
 * Maps an arena battle type to a fixed text for analytics, with an empty text for NotApplicable.
 */
#include "meta/utils/AnalyticsHelper.h"

#include <cstdint>

namespace Meta::Utils {

std::string AnalyticsHelper::GetArenaLevelType(Modes::ArenaBattleType type) {
    using Modes::ArenaBattleType;
    switch (type) {
        case ArenaBattleType::NotApplicable:
            return "";
        case ArenaBattleType::RegularBattle:
            return "regular_battle";
        case ArenaBattleType::ExtraBattle:
            return "extra_battle";
        case ArenaBattleType::Revenge:
            return "revenge";
        case ArenaBattleType::ClanRevenge:
            return "clan_revenge";
        case ArenaBattleType::Cheat:
            return "cheat";
    }
    // Reached by a number outside the listed cases: 42 gives "unknown ArenaBattleType [ 42 ]", so
    // the odd value stays visible instead of failing the caller.
    return "unknown ArenaBattleType [ " + std::to_string(static_cast<int32_t>(type)) + " ]";
}

}  // namespace Meta::Utils
