/*
 * Collects a schedule's nested rows by scanning their whole table and keeping the result as a map.
 */
#include "config/economy/QuestRatioScheduleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestRatioScheduleNestedConfig.h"

namespace Model::Configs {

const QuestRatioScheduleConfig::RatioMap& QuestRatioScheduleConfig::Ratios() const {
    return ratios_.Get([this] {
        RatioMap ratios;
        ConfigTable<QuestRatioScheduleNestedConfig>* rows =
            Detail::RowManager(*this, "Ratios").QuestRatioScheduleNestedTable();
        // A missing table gives an empty map rather than an error.
        if (rows == nullptr)
            return ratios;
        for (auto&& entry : *rows) {
            QuestRatioScheduleNestedConfig* nested = entry.second;
            // Compares the id text, where QuestSetConfig::Quests compares the resolved row, so no
            // reference has to be resolved here.
            if (nested == nullptr || nested->SheduleId() != Key())
                continue;
            ratios.Add(nested->Key(), nested);
        }
        return ratios;
    });
}

EMBER_CONFIG_DECLARATION(QuestRatioScheduleConfig, EMBER_QUEST_RATIO_SCHEDULE_MEMBERS,
                         D::Children<&Self::Ratios>("Ratios"))

}  // namespace Model::Configs
