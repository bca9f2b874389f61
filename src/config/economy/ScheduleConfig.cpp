/*
 * Gathers a schedule's entries from the table "scheduleNested" and finds positions among them. The
 * sorted list is held in orderedEntries_ and handed out by reference, and GetIndexByOrder searches
 * that same list.
 */
#include "config/economy/ScheduleConfig.h"

#include <algorithm>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ScheduleNestedConfig.h"

namespace Model::Configs {

const ScheduleConfig::Entries& ScheduleConfig::OrderedEntries() const {
    return orderedEntries_.Get([this] {
        Entries entries;
        ConfigTable<ScheduleNestedConfig>* rows =
            Detail::RowManager(*this, "OrderedEntries").ScheduleNestedTable();
        // Without the table the list is empty, and GetIndexByOrder then answers -1.
        if (rows == nullptr)
            return entries;
        for (auto&& entry : *rows) {
            ScheduleNestedConfig* nested = entry.second;
            if (nested != nullptr && nested->ScheduleId() == Key())
                entries.push_back(nested);
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ScheduleNestedConfig* a, const ScheduleNestedConfig* b) {
                             return a->Order() < b->Order();
                         });
        return entries;
    });
}

int32_t ScheduleConfig::GetIndexByOrder(int32_t order) const {
    const Entries& entries = OrderedEntries();
    // The first match is the nearest one only because the list is sorted. With orders 10, 20 and
    // 30, asking for 15 gives index 1 and asking for 31 gives -1.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->Order() >= order)
            return static_cast<int32_t>(i);
    }
    return -1;
}

EMBER_CONFIG_DECLARATION(ScheduleConfig, EMBER_SCHEDULE_MEMBERS,
                         D::Children<&Self::OrderedEntries>("OrderedEntries"))

}  // namespace Model::Configs
