/*
 * Carries a tower-capture battle from the request to start it to its outcome. The start call names
 * a location, the started, finished and leaved events report on one, and a separate event gives a
 * chapter's star progress. Values are set once in the constructor and read through const getters,
 * with no checks or calculations in between. Locations travel as borrowed raw pointers, while the
 * star list and the chapter id are owned by the event. Everything is inline, so these events need
 * no definitions in a source file.
 */
#pragma once
// The events of the tower-capture mode's battle manager: a level started, finished or left,
// and the stars of a chapter changed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
// A forward declaration is enough because the events only store and return pointers; code that
// reads the config's fields must include its full definition.
class BsLocationConfig;
}

namespace Client {

class EventBrambleSiegeLevelStarted : public Ember::ClassEvent {
public:
    // Explicit, so a bare location pointer does not silently turn into an event. A null pointer is
    // stored as it is and comes back from Location().
    explicit EventBrambleSiegeLevelStarted(const Model::Configs::BsLocationConfig* location) : location_(location) {}
    const Model::Configs::BsLocationConfig* Location() const { return location_; }

private:
    // Borrowed: the config must outlive every reader of the event.
    const Model::Configs::BsLocationConfig* location_;
};

// Differs from the leaved event in carrying a result and the new stars beside the tower counts.
class EventBrambleSiegeLevelFinished : public Ember::ClassEvent {
public:
    // The four tower counts share one type, so swapped arguments still compile. For example
    // (location, true, {1, 2}, 1, 3, 2, 4) gives 1 player, 3 neutral and 2 enemy towers at the
    // start, 4 captured, and a total time of 0.0. The star list is taken by value and moved, so a
    // temporary is not copied.
    EventBrambleSiegeLevelFinished(const Model::Configs::BsLocationConfig* location, bool isWin,
                                   std::vector<int32_t> newStars, int32_t towersPlayerInitial,
                                   int32_t towersNeutralInitial, int32_t towersEnemyInitial, int32_t towersCaptured,
                                   double totalTime = 0.0)
        : location_(location),
          isWin_(isWin),
          newStars_(std::move(newStars)),
          towersPlayerInitial_(towersPlayerInitial),
          towersNeutralInitial_(towersNeutralInitial),
          towersEnemyInitial_(towersEnemyInitial),
          towersCaptured_(towersCaptured),
          totalTime_(totalTime) {}
    const Model::Configs::BsLocationConfig* Location() const { return location_; }
    bool IsWin() const { return isWin_; }
    // Refers into the event; copy the list to keep it after the event is gone. It may be empty,
    // and it is not tied to IsWin().
    const std::vector<int32_t>& NewStars() const { return newStars_; }
    int32_t TowersPlayerInitial() const { return towersPlayerInitial_; }
    int32_t TowersNeutralInitial() const { return towersNeutralInitial_; }
    int32_t TowersEnemyInitial() const { return towersEnemyInitial_; }
    // Passed in by the publisher, not derived from the three initial counts.
    int32_t TowersCaptured() const { return towersCaptured_; }
    // The battle's time so far, in seconds.
    double TotalTime() const { return totalTime_; }

private:
    const Model::Configs::BsLocationConfig* location_;
    bool isWin_;
    std::vector<int32_t> newStars_;
    int32_t towersPlayerInitial_;
    int32_t towersNeutralInitial_;
    int32_t towersEnemyInitial_;
    int32_t towersCaptured_;
    // 0.0 when the publisher gives no time, which a reader cannot tell from a real zero.
    double totalTime_;
};

// A level left without a result: no win flag and no stars, just the tower counts and the time.
class EventBrambleSiegeLevelLeaved : public Ember::ClassEvent {
public:
    EventBrambleSiegeLevelLeaved(const Model::Configs::BsLocationConfig* location, int32_t towersPlayerInitial,
                                 int32_t towersNeutralInitial, int32_t towersEnemyInitial, int32_t towersCaptured,
                                 double totalTime = 0.0)
        : location_(location),
          towersPlayerInitial_(towersPlayerInitial),
          towersNeutralInitial_(towersNeutralInitial),
          towersEnemyInitial_(towersEnemyInitial),
          towersCaptured_(towersCaptured),
          totalTime_(totalTime) {}
    const Model::Configs::BsLocationConfig* Location() const { return location_; }
    int32_t TowersPlayerInitial() const { return towersPlayerInitial_; }
    int32_t TowersNeutralInitial() const { return towersNeutralInitial_; }
    int32_t TowersEnemyInitial() const { return towersEnemyInitial_; }
    int32_t TowersCaptured() const { return towersCaptured_; }
    // The battle's time so far, in seconds.
    double TotalTime() const { return totalTime_; }

private:
    const Model::Configs::BsLocationConfig* location_;
    int32_t towersPlayerInitial_;
    int32_t towersNeutralInitial_;
    int32_t towersEnemyInitial_;
    int32_t towersCaptured_;
    double totalTime_;
};

class EventBrambleSiegeChapterStarsProgressChanged : public Ember::ClassEvent {
public:
    // The amount comes before the total, and neither is clamped: (5, 12, id) reads back as 5 of
    // 12.
    EventBrambleSiegeChapterStarsProgressChanged(int32_t progressAmount, int32_t progressTotal, std::string chapterId)
        : progressAmount_(progressAmount), progressTotal_(progressTotal), chapterId_(std::move(chapterId)) {}
    int32_t ProgressAmount() const { return progressAmount_; }
    int32_t ProgressTotal() const { return progressTotal_; }
    const std::string& ChapterId() const { return chapterId_; }

private:
    int32_t progressAmount_;
    int32_t progressTotal_;
    // The event's own string, so the publisher's may go away once the event is built.
    std::string chapterId_;
};

// Asks the battle manager to start the location's battle (the missions popup, the replay).
class EventBrambleSiegeStartBattleCall : public Ember::ClassEvent {
public:
    explicit EventBrambleSiegeStartBattleCall(const Model::Configs::BsLocationConfig* locationConfig)
        : locationConfig_(locationConfig) {}
    // Named differently from Location() in the level events, so a generic handler cannot read both
    // through one getter.
    const Model::Configs::BsLocationConfig* LocationConfig() const { return locationConfig_; }

private:
    const Model::Configs::BsLocationConfig* locationConfig_;
};

}  // namespace Client

// These stand outside the namespace and use fully qualified names. Each class appears both as a
// type and as a string, so a rename has to touch both.
EMBER_TYPE_NAME(Client::EventBrambleSiegeLevelStarted, "Client.EventBrambleSiegeLevelStarted")
EMBER_TYPE_NAME(Client::EventBrambleSiegeLevelFinished, "Client.EventBrambleSiegeLevelFinished")
EMBER_TYPE_NAME(Client::EventBrambleSiegeLevelLeaved, "Client.EventBrambleSiegeLevelLeaved")
EMBER_TYPE_NAME(Client::EventBrambleSiegeChapterStarsProgressChanged,
                "Client.EventBrambleSiegeChapterStarsProgressChanged")
EMBER_TYPE_NAME(Client::EventBrambleSiegeStartBattleCall, "Client.EventBrambleSiegeStartBattleCall")
