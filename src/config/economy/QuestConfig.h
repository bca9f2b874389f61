#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IQuestCriteria.h"
#include "config/economy/QuestCriterion.h"

namespace Model::Configs {

#define EMBER_QUEST_MEMBERS(FIELD, REF, IDLIST)              \
    FIELD(std::string, Key, "key")                           \
    REF(QuestTypeConfig, TypeId, QuestTypeTable)             \
    FIELD(int32_t, Number)                                   \
    FIELD(int32_t, Count)                                    \
    FIELD(int32_t, RewardSoft)                               \
    FIELD(int32_t, RewardHard)                               \
    FIELD(int32_t, RewardBattlepass)                         \
    FIELD(std::optional<std::string>, Desctiption_Localized) \
    FIELD(bool, IsPremium)

// A quest: the criterion its checker counts, the target, the rewards and the description.
class QuestConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestConfig, "quest", EMBER_QUEST_MEMBERS)

    // The criterion parsed into its kind, through this row's manager; none without one.
    IQuestCriteria* Criteria() const { return criteria_.Get(ConfigManager()); }

private:
    QuestCriterion criteria_;
};

}  // namespace Model::Configs
