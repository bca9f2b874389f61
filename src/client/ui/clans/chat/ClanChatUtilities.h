#pragma once
// The texts every chat row shares: how long ago a message was sent, and the player's own name
// replaced by the words for you and I.

#include <cstdint>
#include <string>

namespace Client {

class ClanChatCompositeDto;

class ClanChatUtilities {
public:
    // Units shown in the long form.
    static constexpr int32_t TimeElementsCount = 2;

    // Empty under a minute (and for a time in the future), minutes under an hour, else two units.
    static std::string GetAgoString(int64_t createdAt);
    static std::string GetUserNameOrYou(const ClanChatCompositeDto& row, const std::string& playerId);
    static std::string GetUserNameOrI(const ClanChatCompositeDto& row, const std::string& playerId);
};

}  // namespace Client
