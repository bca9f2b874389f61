#pragma once
// Why the server refused a clan chest claim, as its claim-chest error reply gives it.

#include <cstdint>
#include <string>

namespace Client {

enum class ClanClaimChestErrorCode : int32_t {
    UserNotInClan = 1,
    ClanNotMatched = 2,
    NotEnoughPoints = 3,
    InvalidToken = 4,
    UserNotMatched = 5,
};

// The value's name ("NotEnoughPoints"); a number outside the list gives the number.
std::string ClanClaimChestErrorCodeName(ClanClaimChestErrorCode code);

}  // namespace Client
