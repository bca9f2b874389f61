// Key functions of the boss hunt's events.
#include "client/core/events/BossEvents.h"

namespace Client {

EventBossSeasonExpired::~EventBossSeasonExpired() = default;
EventBossSeasonProgressExpired::~EventBossSeasonProgressExpired() = default;
EventBossSeasonConfigExpired::~EventBossSeasonConfigExpired() = default;
EventStartBattleTokenExpired::~EventStartBattleTokenExpired() = default;

}  // namespace Client
