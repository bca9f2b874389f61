#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IQuestCriteria.h"
#include "config/economy/QuestCriterion.h"

namespace Model::Configs {

#define EMBER_CRITERIA_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                 \
    FIELD(int32_t, Count)

// An offer condition: a criterion and the progress that meets it.
class CriteriaConfig : public IConfig {
    EMBER_CONFIG_ROW(CriteriaConfig, "criteria", EMBER_CRITERIA_MEMBERS)

    // The criterion parsed into its kind, through this row's manager; none without one.
    IQuestCriteria* Criteria() const { return criteria_.Get(ConfigManager()); }

private:
    QuestCriterion criteria_;
};

}  // namespace Model::Configs
