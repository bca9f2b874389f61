/*
 * Moves each active schedule through its ordered slots, starting the item of the next slot allowed
 * to run once the current one expires. The save section holds the active keys and, per key, an
 * entry with the last slot's order and its refresh time. NeedRefreshSchedule is the cheap question
 * whether anything is due, and RefreshSchedule does the work, also after each activation and
 * deactivation. The cached minRefreshAt_ spares the lookup and must be recomputed whenever entries
 * change.
 */
#include "meta/progression/SchedulerService.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/IScheduleItem.h"
#include "config/economy/RestrictionConfig.h"
#include "config/economy/ScheduleConfig.h"
#include "config/economy/ScheduleNestedConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/rules/IProcessor.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/SchedulerData.h"
#include "services/ILogger.h"

namespace Meta::Managers {

using Model::Configs::ScheduleConfig;
using Model::Configs::ScheduleNestedConfig;
using SaveData::Schedule::ScheduleEntry;
using SaveData::Schedule::SchedulerData;

namespace {

// A key found with a null row counts as missing, so callers may dereference schedule whenever this
// returns true.
bool Holds(Model::Configs::ConfigTable<ScheduleConfig>* table, const std::string& key, ScheduleConfig*& schedule) {
    return table != nullptr && table->TryGetValue(key, schedule) && schedule != nullptr;
}

}  // namespace

void SchedulerService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SchedulerData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    processor_.emplace(serviceLocator);
    logger_.emplace(serviceLocator);
    // Must come after saveData_ is set, because it reads the saved entries to restore the cached
    // minimum.
    RecomputeMinRefreshAt();
}

bool SchedulerService::IsScheduleActivated(const ScheduleConfig& schedule) {
    const auto& active = saveData_->ActiveSchedules;
    return std::find(active.begin(), active.end(), schedule.Key()) != active.end();
}

// Activating twice does not add the key again. The refresh covers every active schedule that is
// due, not just this one.
void SchedulerService::ActivateSchedule(const ScheduleConfig& schedule) {
    if (!IsScheduleActivated(schedule)) saveData_->ActiveSchedules.push_back(schedule.Key());
    RefreshSchedule();
}

void SchedulerService::DeactivateSchedule(const ScheduleConfig& schedule) {
    auto& active = saveData_->ActiveSchedules;
    active.erase(std::remove(active.begin(), active.end(), schedule.Key()), active.end());
    // Removing the entry drops the place reached in the slots, so a later activation does not
    // resume from it.
    saveData_->ScheduledEntries.Remove(schedule.Key());
    RefreshSchedule();
}

// Gives -1 for an absent or empty alias and for a schedule without an entry. A stored time is
// returned even if it has already passed.
int64_t SchedulerService::GetNextRefresh(const std::optional<std::string>& alias) const {
    if (!alias.has_value() || alias->empty()) return -1;
    ScheduleEntry entry;
    return saveData_->ScheduledEntries.TryGetValue(*alias, entry) ? entry.RefreshAt : -1;
}

// The end is exclusive: at RefreshAt itself the schedule is no longer active.
bool SchedulerService::IsScheduleActive(const std::string& scheduleKey, int64_t currentTs) const {
    ScheduleEntry entry;
    return saveData_->ScheduledEntries.TryGetValue(scheduleKey, entry) && currentTs < entry.RefreshAt;
}

bool SchedulerService::NeedRefreshSchedule(int64_t timestamp) const {
    // Before the earliest known refresh nothing can be due, so the usual call ends here without
    // touching the tables.
    if (timestamp < minRefreshAt_) return false;
    Model::Configs::ConfigTable<ScheduleConfig>* table = configManager_->ScheduleTable();
    for (const std::string& key : saveData_->ActiveSchedules) {
        ScheduleConfig* schedule = nullptr;
        // A key without a config row must not report a refresh as due; RefreshSchedule removes
        // such keys.
        if (!Holds(table, key, schedule)) continue;
        ScheduleEntry entry;
        // A missing entry is due; only a refresh, inside a command, makes it.
        if (!saveData_->ScheduledEntries.TryGetValue(key, entry) || entry.RefreshAt <= timestamp) return true;
    }
    return false;
}

void SchedulerService::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // Works by the command clock rather than the timestamp passed in.
    RefreshSchedule();
}

void SchedulerService::RefreshSchedule() {
    const int64_t now = commandTime_->Timestamp();
    const int64_t dayStart = commandTime_->DayStartAt(0);
    Model::Configs::ConfigTable<ScheduleConfig>* table = configManager_->ScheduleTable();
    auto& active = saveData_->ActiveSchedules;
    // Walks backwards so that an erase shifts only elements already visited.
    for (size_t i = active.size(); i-- > 0;) {
        ScheduleConfig* schedule = nullptr;
        if (!Holds(table, active[i], schedule)) {
            // The entry goes first, since active[i] names another key or nothing after the erase.
            saveData_->ScheduledEntries.Remove(active[i]);
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // A scheduled item may switch schedules on or off in turn: walk the keys as they were and
    // skip those switched off meanwhile.
    const std::vector<std::string> keys = active;
    for (const std::string& key : keys) {
        ScheduleConfig* schedule = nullptr;
        if (!Holds(table, key, schedule) || std::find(active.begin(), active.end(), key) == active.end()) continue;
        auto& entries = saveData_->ScheduledEntries;
        if (!entries.ContainsKey(key)) entries.SetItem(key, ScheduleEntry{});
        // A copy: Refresh changes it and writes it back with SetItem.
        ScheduleEntry entry = entries.Item(key);
        // An entry whose time equals now is due, in agreement with NeedRefreshSchedule.
        if (entry.RefreshAt > now) continue;
        Refresh(*schedule, entry, now, dayStart);
    }
    RecomputeMinRefreshAt();
}

// Tries slots from the one after the last used, at most FallbackMaxIterations of them, and starts
// the first that may run. If none may, the schedule waits for its fallback duration.
void SchedulerService::Refresh(const ScheduleConfig& schedule, ScheduleEntry& entry, int64_t now, int64_t dayStart) {
    const ScheduleConfig::Entries& slots = schedule.OrderedEntries();
    const auto n = static_cast<int64_t>(slots.size());
    // A negative order means no slot has been used yet. With three slots and the last one used,
    // base is 3: a looped schedule wraps to 3 % 3 = 0, another one ends the loop and falls back.
    const int64_t base = entry.Order < 0 ? 0 : schedule.GetIndexByOrder(entry.Order) + 1;
    int64_t k = 0;
    for (int32_t i = 0; i < schedule.FallbackMaxIterations(); ++i) {
        k = base + i;
        // The test of n keeps an empty schedule from dividing by zero; it leaves through the next
        // line instead.
        if (schedule.IsLooped() && n > 0) k %= n;
        if (k >= n) break;
        const ScheduleNestedConfig& slot = *slots[static_cast<size_t>(k)];
        if (!MayRun(slot)) continue;
        const Model::Configs::IScheduleItem* item = slot.ItemIdRef();
        if (item == nullptr) {
            // A data error must not block the daily reset: the slot counts as restricted.
            try {
                logger_->Instance()->LogError(Ember::Format("Schedule {0}: slot {1} names no schedule item: {2}",
                                                            schedule.Key(), slot.Key(), slot.ItemId().value_or("")));
            } catch (...) {
            }
            continue;
        }
        // Counted from the start of the day, not from now, so a late refresh does not push later
        // ones back. With dayStart 86400, a duration of 86400 and now 90000, RefreshAt is 172800
        // and the item is given 82800 seconds.
        entry.RefreshAt = dayStart + slot.DurationInSeconds();
        entry.Order = slot.Order();
        // Stored before the item runs, because the item may switch schedules and so enter
        // RefreshSchedule again. That inner pass then finds the new refresh time instead of the
        // expired one. Nothing is written after the call, so an item that deactivates this
        // schedule does not get its entry back.
        saveData_->ScheduledEntries.SetItem(schedule.Key(), entry);
        item->Schedule(*serviceLocator_, std::chrono::duration<double>(static_cast<double>(entry.RefreshAt - now)));
        return;
    }
    // When the tries run out, the order moves to the last slot tried and the next refresh goes on
    // behind it: from base 1 with two tries, index 2 is stored. When the slots themselves run out,
    // the order stays and the skipped slots get another try.
    if (k < n) entry.Order = slots[static_cast<size_t>(k)]->Order();
    entry.RefreshAt = dayStart + schedule.FallbackDuration();
    saveData_->ScheduledEntries.SetItem(schedule.Key(), entry);
}

// A slot without a restriction may run at any time.
bool SchedulerService::MayRun(const ScheduleNestedConfig& slot) {
    const Model::Configs::RestrictionConfig* restriction = slot.RestrictionIdRef();
    return restriction == nullptr || processor_->Instance()->Execute(*restriction, nullptr)->AsBoolean();
}

// With neither entries nor active keys the minimum stays at the largest value, which keeps
// NeedRefreshSchedule at its early exit.
void SchedulerService::RecomputeMinRefreshAt() {
    int64_t least = std::numeric_limits<int64_t>::max();
    for (auto&& entry : saveData_->ScheduledEntries) least = std::min(least, entry.second.RefreshAt);
    // An active key without an entry is due at once.
    for (const std::string& key : saveData_->ActiveSchedules) {
        // The smallest value lets any timestamp pass that early exit, so the missing entry is
        // noticed.
        if (!saveData_->ScheduledEntries.ContainsKey(key)) least = std::numeric_limits<int64_t>::min();
    }
    minRefreshAt_ = least;
}

}  // namespace Meta::Managers
