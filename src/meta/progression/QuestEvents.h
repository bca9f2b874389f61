/*
 * Small event objects, filled by their constructors, tell bus listeners how a quest moves through
 * its life. QuestManager publishes the activation, then progress, then the met criteria, then the
 * claim, while a deactivation can end an active quest before it is claimed. Events that hold a
 * QuestConfig pointer only borrow the row and do not own it.
 */
#pragma once
// What the quests tell the game. The rows are those of the live config tables.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class QuestConfig;
}

namespace Meta::Managers {

// ActivateQuest publishes this after the add, which throws when the row is missing, so the pointer
// it passes is not null.
class EventQuestActivated final : public Ember::ClassEvent {
public:
    explicit EventQuestActivated(const Model::Configs::QuestConfig* questConfig) : QuestConfig(questConfig) {}
    const Model::Configs::QuestConfig* QuestConfig;
};

// Carries the id alone, so a quest whose row has left the table can still be deactivated and
// announced.
class EventQuestDeactivated final : public Ember::ClassEvent {
public:
    explicit EventQuestDeactivated(std::string questId) : QuestId(std::move(questId)) {}
    std::string QuestId;
};

// When a step reaches the target, this arrives before EventQuestCriteriaMet. A step from 3 to 5
// carries 5 as NewProgress and 3 as PreviousProgress.
class EventQuestProgressChanged final : public Ember::ClassEvent {
public:
    EventQuestProgressChanged(std::string questId, int32_t newProgress, int32_t previousProgress)
        : QuestId(std::move(questId)), NewProgress(newProgress), PreviousProgress(previousProgress) {}
    std::string QuestId;
    int32_t NewProgress;
    int32_t PreviousProgress;
};

// Config is null when the table lacks the quest.
class EventQuestCriteriaMet final : public Ember::ClassEvent {
public:
    explicit EventQuestCriteriaMet(const Model::Configs::QuestConfig* config) : Config(config) {}
    const Model::Configs::QuestConfig* Config;
};

// Published once the entry has moved to CompletedQuests. ClaimReward returns early without a row,
// so the Config it sends is not null.
class EventQuestRewardClaimed final : public Ember::ClassEvent {
public:
    explicit EventQuestRewardClaimed(const Model::Configs::QuestConfig* config) : Config(config) {}
    const Model::Configs::QuestConfig* Config;
};

// Published by the device's quest window on a quest's go-to button.
class EventQuestGoClicked final : public Ember::ClassEvent {
public:
    explicit EventQuestGoClicked(const Model::Configs::QuestConfig* config) : Config(config) {}
    const Model::Configs::QuestConfig* Config;
};

// After a regeneration that changed at least one quest group.
class EventDailyQuestRegenerated final : public Ember::ClassEvent {};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventQuestActivated, "Meta.Managers.EventQuestActivated")
EMBER_TYPE_NAME(Meta::Managers::EventQuestDeactivated, "Meta.Managers.EventQuestDeactivated")
EMBER_TYPE_NAME(Meta::Managers::EventQuestProgressChanged, "Meta.Managers.EventQuestProgressChanged")
EMBER_TYPE_NAME(Meta::Managers::EventQuestCriteriaMet, "Meta.Managers.EventQuestCriteriaMet")
EMBER_TYPE_NAME(Meta::Managers::EventQuestRewardClaimed, "Meta.Managers.EventQuestRewardClaimed")
EMBER_TYPE_NAME(Meta::Managers::EventQuestGoClicked, "Meta.Managers.EventQuestGoClicked")
EMBER_TYPE_NAME(Meta::Managers::EventDailyQuestRegenerated, "Meta.Managers.EventDailyQuestRegenerated")
