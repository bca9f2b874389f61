/*
 * Declares a row that holds a whole pass at once: its texts, quests, experience step, start and
 * end, backgrounds and style. One member list drives both the class here and the declaration in
 * BattlepassConfig.cpp.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Number, StartAt and EndAt also exist on BattlepassScheduleConfig, and ExperienceStep on
// BattlepassLinkConfig. They are separate fields, and nothing here keeps the values equal.
// Localize_Title and Style are plain optional texts, while Title_Localized and StyleId are ids
// that resolve to rows.
#define EMBER_BATTLEPASS_MEMBERS(FIELD, REF, IDLIST)                        \
    FIELD(std::string, Key, "key")                                          \
    REF(BattlepassLinkConfig, BattlepassLinkId, BattlepassLinkTable)        \
    FIELD(int32_t, Number)                                                  \
    FIELD(std::optional<std::string>, Localize_Title)                       \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)             \
    REF(QuestNodeConfig, InitialDailyQuestNodeId, QuestNodeTable)           \
    REF(QuestSetSpecialConfig, QuestSetSpecialId, QuestSetSpecialTable)     \
    REF(QuestRatioScheduleConfig, ScheduleRatioId, QuestRatioScheduleTable) \
    FIELD(int32_t, ExperienceStep)                                          \
    FIELD(int32_t, StartAt)                                                 \
    FIELD(int32_t, EndAt)                                                   \
    REF(ResourceConfig, BackgroundId, ResourceTable)                        \
    REF(ResourceConfig, PopupBackgroundId, ResourceTable)                   \
    REF(ResourceConfig, PopupOfferBackgroundId, ResourceTable)              \
    FIELD(std::optional<std::string>, Style)                                \
    REF(BattlepassStyleConfig, StyleId, BattlepassStyleTable)

// A pass in one row; loaded and walked, while the link, schedule, settings and style rows carry what is read.
class BattlepassConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassConfig, "battlepass", EMBER_BATTLEPASS_MEMBERS)
};

}  // namespace Model::Configs
