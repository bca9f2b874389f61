/*
 * Stores the values of one ranking row; the constructor chosen, not the content of the strings,
 * decides what IsFullData returns.
 */
#include "client/features/boss/BossLeaderBoardData.h"

#include <utility>

namespace Client::Boss {

BossLeaderBoardData::BossLeaderBoardData(std::string userId, int32_t ranking, std::string avatar,
                                         std::string nickname, std::string lastHeroUsed, int32_t lastHeroLevel,
                                         int64_t damage, bool isPlayer)
    : userId_(std::move(userId)),
      ranking_(ranking),
      avatar_(std::move(avatar)),
      nickname_(std::move(nickname)),
      lastHeroUsed_(std::move(lastHeroUsed)),
      lastHeroLevel_(lastHeroLevel),
      damage_(damage),
      isPlayer_(isPlayer),
      isFullData_(true) {}

// Avatar and nickname are default-constructed as empty here. Callers should test IsFullData rather
// than empty strings, since the full constructor also accepts empty ones and still sets the flag.
BossLeaderBoardData::BossLeaderBoardData(std::string userId, int32_t ranking, std::string lastHeroUsed,
                                         int32_t lastHeroLevel, int64_t damage, bool isPlayer)
    : userId_(std::move(userId)),
      ranking_(ranking),
      lastHeroUsed_(std::move(lastHeroUsed)),
      lastHeroLevel_(lastHeroLevel),
      damage_(damage),
      isPlayer_(isPlayer),
      isFullData_(false) {}

}  // namespace Client::Boss
