/*
 * Defines the messages that the passes put on the bus. Each is a plain carrier whose constructor
 * copies its arguments into public fields without checking them. Config rows are held as raw
 * pointers that the event does not own, so a listener that keeps an event relies on the config
 * tables staying loaded.
 */
#pragma once
// What the battle passes tell the game. Each event carries the pass's type row, so one
// listener serves both passes.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
// Forward declarations suffice because the events store just pointers; a listener that reads a
// row's fields has to include that row's config header.
class BattlepassLevelsConfig;
class BattlepassTypeConfig;
}  // namespace Model::Configs

namespace Meta::BusEvents::BattlePass {

// Carries two totals instead of a gain, so a listener subtracts: 120 before and 150 after means 30
// gained.
class EventBattlePassExperienceChanged final : public Ember::ClassEvent {
public:
    EventBattlePassExperienceChanged(const Model::Configs::BattlepassTypeConfig* battlepassType,
                                     int32_t prevTotalExperience, int32_t totalTotalExperience)
        : BattlepassType(battlepassType),
          PrevTotalExperience(prevTotalExperience),
          TotalTotalExperience(totalTotalExperience) {}

    const Model::Configs::BattlepassTypeConfig* BattlepassType;
    int32_t PrevTotalExperience;
    int32_t TotalTotalExperience;
};

// The pair can span several levels: PrevLevel 3 with CurrentLevel 6 covers 4, 5 and 6, so a
// listener should not assume a single step.
class EventBattlePassLevelChanged final : public Ember::ClassEvent {
public:
    EventBattlePassLevelChanged(const Model::Configs::BattlepassTypeConfig* battlepassType, int32_t prevLevel,
                                int32_t currentLevel)
        : BattlepassType(battlepassType), PrevLevel(prevLevel), CurrentLevel(currentLevel) {}

    const Model::Configs::BattlepassTypeConfig* BattlepassType;
    int32_t PrevLevel;
    int32_t CurrentLevel;
};

class EventBattlePassRewardGathered final : public Ember::ClassEvent {
public:
    EventBattlePassRewardGathered(const Model::Configs::BattlepassTypeConfig* battlepassType,
                                  const Model::Configs::BattlepassLevelsConfig* levelConfig, int32_t level,
                                  bool isPremium)
        : BattlepassType(battlepassType), LevelConfig(levelConfig), Level(level), IsPremium(isPremium) {}

    const Model::Configs::BattlepassTypeConfig* BattlepassType;
    // Does not identify the level by itself, as the loop row serves all levels above the maximum.
    // With a maximum of 50, levels 51 and 52 share one row and differ in Level.
    const Model::Configs::BattlepassLevelsConfig* LevelConfig;
    int32_t Level;
    // A level has a free and a premium reward, claimed separately, so Level and IsPremium together
    // name the claim.
    bool IsPremium;
};

class EventBattlePassUpgraded final : public Ember::ClassEvent {
public:
    // Explicit, as otherwise a bare type row pointer would convert silently into an event.
    explicit EventBattlePassUpgraded(const Model::Configs::BattlepassTypeConfig* battlepassType)
        : BattlepassType(battlepassType) {}

    const Model::Configs::BattlepassTypeConfig* BattlepassType;
};

// After either pass starts a season.
class EventBattlePassActivated final : public Ember::ClassEvent {
public:
    explicit EventBattlePassActivated(const Model::Configs::BattlepassTypeConfig* battlepassType)
        : BattlepassType(battlepassType) {}

    // Not null when sent by the two managers, which take it from RequiredType() before they change
    // the save.
    const Model::Configs::BattlepassTypeConfig* BattlepassType;
};

}  // namespace Meta::BusEvents::BattlePass

// The names are literals beside the class, so a renamed class needs its entry edited and a new
// event needs one added. The entries sit outside the namespace and therefore use full names.
EMBER_TYPE_NAME(Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged,
                "Meta.BusEvents.BattlePass.EventBattlePassExperienceChanged")
EMBER_TYPE_NAME(Meta::BusEvents::BattlePass::EventBattlePassLevelChanged,
                "Meta.BusEvents.BattlePass.EventBattlePassLevelChanged")
EMBER_TYPE_NAME(Meta::BusEvents::BattlePass::EventBattlePassRewardGathered,
                "Meta.BusEvents.BattlePass.EventBattlePassRewardGathered")
EMBER_TYPE_NAME(Meta::BusEvents::BattlePass::EventBattlePassUpgraded,
                "Meta.BusEvents.BattlePass.EventBattlePassUpgraded")
EMBER_TYPE_NAME(Meta::BusEvents::BattlePass::EventBattlePassActivated,
                "Meta.BusEvents.BattlePass.EventBattlePassActivated")
