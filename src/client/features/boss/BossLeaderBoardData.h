#pragma once
// One row of a boss ranking screen: the table's entry with the user's avatar and nickname
// when they are known.

#include <cstdint>
#include <string>

#include "base/TypeName.h"

namespace Client::Boss {

class BossLeaderBoardData {
public:
    BossLeaderBoardData(std::string userId, int32_t ranking, std::string avatar, std::string nickname,
                        std::string lastHeroUsed, int32_t lastHeroLevel, int64_t damage, bool isPlayer);
    // Without avatar and nickname: they stay empty until the user's info is loaded.
    BossLeaderBoardData(std::string userId, int32_t ranking, std::string lastHeroUsed, int32_t lastHeroLevel,
                        int64_t damage, bool isPlayer);

    const std::string& UserId() const { return userId_; }
    int32_t Ranking() const { return ranking_; }
    const std::string& Avatar() const { return avatar_; }
    const std::string& Nickname() const { return nickname_; }
    const std::string& LastHeroUsed() const { return lastHeroUsed_; }
    int32_t LastHeroLevel() const { return lastHeroLevel_; }
    int64_t Damage() const { return damage_; }
    bool IsPlayer() const { return isPlayer_; }
    bool IsFullData() const { return isFullData_; }

private:
    std::string userId_;
    int32_t ranking_;
    std::string avatar_;
    std::string nickname_;
    std::string lastHeroUsed_;
    int32_t lastHeroLevel_;
    int64_t damage_;
    bool isPlayer_;
    bool isFullData_;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossLeaderBoardData, "Client.Boss.BossLeaderBoardData")
