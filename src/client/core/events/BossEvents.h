#pragma once
// The boss hunt's cache changes: a season, the player's progress, the league table or the
// battle token was dropped or replaced, so screens and the other boss caches refresh.

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

class EventBossSeasonExpired final : public Ember::ClassEvent {
public:
    EventBossSeasonExpired() = default;
    ~EventBossSeasonExpired() override;
};

class EventBossSeasonProgressExpired final : public Ember::ClassEvent {
public:
    EventBossSeasonProgressExpired() = default;
    ~EventBossSeasonProgressExpired() override;
};

class EventBossSeasonConfigExpired final : public Ember::ClassEvent {
public:
    EventBossSeasonConfigExpired() = default;
    ~EventBossSeasonConfigExpired() override;
};

// The cached battle token was dropped or replaced.
class EventStartBattleTokenExpired final : public Ember::ClassEvent {
public:
    EventStartBattleTokenExpired() = default;
    ~EventStartBattleTokenExpired() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventBossSeasonExpired, "Client.EventBossSeasonExpired")
EMBER_TYPE_NAME(Client::EventBossSeasonProgressExpired, "Client.EventBossSeasonProgressExpired")
EMBER_TYPE_NAME(Client::EventBossSeasonConfigExpired, "Client.EventBossSeasonConfigExpired")
EMBER_TYPE_NAME(Client::EventStartBattleTokenExpired, "Client.EventStartBattleTokenExpired")
