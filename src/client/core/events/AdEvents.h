/*
 * Event types that take their data in the constructor and offer it through const getters, with no
 * setters to change it afterwards.
 */
#pragma once
// Ads.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The battle result popup's ad button.
class EventAdsBattleEndClicked final : public Ember::ClassEvent {
public:
    // The game mode is taken by value and moved into the member, so a caller passing a temporary
    // pays for no string copy.
    EventAdsBattleEndClicked(int32_t rewardAmount, bool isBadgeActive, std::string gameMode)
        : rewardAmount_(rewardAmount), isBadgeActive_(isBadgeActive), gameMode_(std::move(gameMode)) {}
    ~EventAdsBattleEndClicked() override;

    int32_t RewardAmount() const { return rewardAmount_; }
    bool IsBadgeActive() const { return isBadgeActive_; }
    // The reference points into the event, so copy the string if it must outlive it.
    const std::string& GameMode() const { return gameMode_; }

private:
    int32_t rewardAmount_;
    bool isBadgeActive_;
    std::string gameMode_;
};

// A rewarded ad paid out (or was skipped for a subscriber).
class EventAdsWatched final : public Ember::ClassEvent {
public:
    // Being explicit, it keeps a plain string from turning into an event unnoticed.
    explicit EventAdsWatched(std::string placement) : placement_(std::move(placement)) {}
    ~EventAdsWatched() override;

    const std::string& Placement() const { return placement_; }

private:
    std::string placement_;
};

// The triple-reward ad after a battle paid out coins.
class EventAdsWatchedWithCoinsAfterBattle final : public Ember::ClassEvent {
public:
    // Carries no data; the event's type is the whole message.
    EventAdsWatchedWithCoinsAfterBattle() = default;
    ~EventAdsWatchedWithCoinsAfterBattle() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventAdsWatched, "Client.EventAdsWatched")
EMBER_TYPE_NAME(Client::EventAdsBattleEndClicked, "Client.EventAdsBattleEndClicked")
EMBER_TYPE_NAME(Client::EventAdsWatchedWithCoinsAfterBattle, "Client.EventAdsWatchedWithCoinsAfterBattle")
