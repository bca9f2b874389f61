/*
 * Maps a clan chest refusal to its listed name, or to its number when it has none.
 */
#include "client/net/ClanClaimChestErrorCode.h"

namespace Client {

std::string ClanClaimChestErrorCodeName(ClanClaimChestErrorCode code) {
    switch (code) {
        case ClanClaimChestErrorCode::UserNotInClan:
            return "UserNotInClan";
        case ClanClaimChestErrorCode::ClanNotMatched:
            return "ClanNotMatched";
        case ClanClaimChestErrorCode::NotEnoughPoints:
            return "NotEnoughPoints";
        case ClanClaimChestErrorCode::InvalidToken:
            return "InvalidToken";
        case ClanClaimChestErrorCode::UserNotMatched:
            return "UserNotMatched";
    }
    // A number cast to the enumeration can match no case; 9, for example, leaves the switch and
    // comes back as "9".
    return std::to_string(static_cast<int32_t>(code));
}

}  // namespace Client
