/*
 * Lists one quest group's quests by merging the manager's active and completed entry maps.
 * GetSorted gathers the matching entries of both maps into one vector, giving each the keys it is
 * compared by, and a single stable sort then arranges them. Nothing is kept between calls, so a
 * list taken earlier does not follow later quest changes.
 */
#include "client/ui/shop/QuestGroupOrder.h"

#include <algorithm>
#include <tuple>

#include "config/economy/QuestConfig.h"
#include "meta/progression/QuestManager.h"
#include "records/progression/QuestManagerSaveData.h"
#include "services/progression/ICriteriaChecker.h"

namespace Client {

namespace {

// The manager's checker decides when there is one. Otherwise the saved progress does: 5 of 5
// counts as met, and an entry without criteria counts as not met.
bool CriteriaCompleted(const Meta::Managers::SaveData::Quests::QuestManagerEntry& entry) {
    if (const auto* checker = Meta::Managers::QuestManager::Checker(entry)) return checker->IsCompleted();
    return entry.Criteria != nullptr && entry.Criteria->Progress() >= entry.Criteria->TargetProgress();
}

}  // namespace

std::vector<DailyQuestSortComparer::SortElement> DailyQuestSortComparer::GetSorted(
    const Meta::Managers::QuestManager& quests, Meta::Progression::QuestGroupType group) {
    std::vector<SortElement> elements;
    auto keep = [&](const Meta::Managers::QuestManager::EntryMap& entries, bool claimed, int32_t offset) {
        int32_t order = 0;
        for (auto&& [key, entry] : entries) {
            if (entry == nullptr || entry->QuestGroup != group) continue;
            SortElement element;
            element.IsRewardClaimed = claimed;
            element.Quest = entry;
            element.QuestConfig = quests.GetConfig(key);
            element.Order = offset + order++;
            // The config decides when it is found; the flag saved in the entry is only the
            // fallback.
            element.IsPremium = element.QuestConfig != nullptr ? element.QuestConfig->IsPremium() : entry->IsPremium;
            elements.push_back(std::move(element));
        }
    };
    keep(quests.ActiveQuests(), false, 0);
    keep(quests.CompletedQuests(), true, 10);
    // False sorts before true, hence the negated criteria test. The claimed flag is compared
    // first, so the offset of 10 never decides between an active and a claimed quest.
    std::stable_sort(elements.begin(), elements.end(), [](const SortElement& a, const SortElement& b) {
        return std::make_tuple(a.IsRewardClaimed, a.IsPremium, !CriteriaCompleted(*a.Quest), a.Order) <
               std::make_tuple(b.IsRewardClaimed, b.IsPremium, !CriteriaCompleted(*b.Quest), b.Order);
    });
    return elements;
}

}  // namespace Client
