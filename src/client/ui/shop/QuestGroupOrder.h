#pragma once
// The order in which a quest group's quests are listed: unclaimed first, then non-premium, then
// those whose criteria are met, then the quest manager's own order (claimed ones after the
// active ones).

#include <cstdint>
#include <memory>
#include <vector>

#include "records/progression/QuestGroupType.h"

namespace Model::Configs {
class QuestConfig;
}

namespace Meta::Managers {
class QuestManager;
}
namespace Meta::Managers::SaveData::Quests {
class QuestManagerEntry;
}

namespace Client {

class DailyQuestSortComparer {
public:
    struct SortElement {
        bool IsRewardClaimed = false;
        std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> Quest;
        const Model::Configs::QuestConfig* QuestConfig = nullptr;
        // The position among the group's active quests, or among its claimed ones plus 10.
        int32_t Order = 0;
        bool IsPremium = false;
    };

    // The group's active and claimed quests of the manager, in listing order.
    static std::vector<SortElement> GetSorted(const Meta::Managers::QuestManager& quests,
                                              Meta::Progression::QuestGroupType group);
};

}  // namespace Client
