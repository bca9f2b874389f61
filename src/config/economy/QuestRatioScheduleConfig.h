#pragma once
#include <string>

#include "config/ConfigTable.h"
#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_RATIO_SCHEDULE_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// How many free and premium special quests a battle pass keeps active, by pass day.
class QuestRatioScheduleConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestRatioScheduleConfig, "questRatioSchedule", EMBER_QUEST_RATIO_SCHEDULE_MEMBERS)

    using RatioMap =
        Battle::Utils::OrderedCollections::OrderedDictionary<std::string, QuestRatioScheduleNestedConfig*>;

    // The "questRatioScheduleNested" rows whose SheduleId text equals this row's key exactly,
    // by their own key in file order.
    const RatioMap& Ratios() const;

private:
    OnceValue<RatioMap> ratios_;
};

}  // namespace Model::Configs
