/*
 * Feeds two badges of the mode from the meta service. Each source takes the service once, at
 * construction, and registers a repeating timer whose tick only raises the update signal; the
 * badge's state is worked out anew in Get, so nothing is cached between ticks. The timer callback
 * holds a bare pointer to its source, which is why both Tear and the destructor remove the timer
 * by its id.
 */
#include "modes/bramble_siege/screens/BrambleSiegeReminderSources.h"

#include <atomic>
#include <cstdint>

#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/BsChapterConfig.h"
#include "meta/modes/BrambleSiegeService.h"

namespace BrambleSiege::Screens {

namespace {

std::shared_ptr<Meta::Managers::BrambleSiegeService> Service() {
    return Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
}

// Without a timer service nothing is registered: the source still answers Get but raises no
// updates by itself.
void StartTimer(const std::string& id, float interval, std::function<void()> tick) {
    if (auto* timers = Client::CentralizedTimerService::Instance()) timers->RegisterEntry(interval, std::move(tick), -1, id, false);
}

// Staged entries are killed too: one created and torn down in the same frame must leave nothing
// behind.
void KillTimer(const std::string& id) {
    if (Client::CentralizedTimerService::HasInstance()) Client::CentralizedTimerService::Instance()->Kill(id, false);
}

// Each source ticks under an id of its own, so two sources of one reminder key both run.
std::string UniqueTimerId(const std::string& base) {
    // Shared by both source classes and atomic, so no number is handed out twice in a process. It
    // is raised before use: the first id made ends in "#1", the next in "#2".
    static std::atomic<uint64_t> counter{0};
    return base + "#" + std::to_string(++counter);
}

}  // namespace

// Stops at the first chapter that passes all three checks. A missing config manager or chapter
// table counts as no new chapter, so the territory badge then falls back to its reward count.
bool HasOpenUnvisitedChapter(Meta::Managers::BrambleSiegeService& service) {
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto* table = configs ? configs->BsChapterTable() : nullptr;
    if (table == nullptr) return false;
    for (const auto& [key, chapter] : *table) {
        if (!service.IsChapterLocked(*chapter) && service.IsChapterAvailable(*chapter) &&
            !service.IsChapterVisited(*chapter)) {
            return true;
        }
    }
    return false;
}

BrambleSiegeReminderSource::BrambleSiegeReminderSource(const std::string& reminderKey)
    : service_(Service()), timerId_(UniqueTimerId(std::string(BrambleSiegeReminderTimerKey) + "_" + reminderKey)) {
    StartTimer(timerId_, BrambleSiegeReminderTimerInterval, [this] { RaiseUpdated(); });
    running_ = true;
}

// A staged entry would call into a source that is gone.
BrambleSiegeReminderSource::~BrambleSiegeReminderSource() { KillTimer(timerId_); }

// Stops the updates while the object lives on. Further calls do nothing, and nothing here starts
// the timer again, so a torn source stays silent for good.
void BrambleSiegeReminderSource::Tear() {
    if (!running_) return;
    running_ = false;
    KillTimer(timerId_);
}

Client::ReminderData BrambleSiegeReminderSource::Get() {
    if (!service_ || !service_->IsAvailable()) return Client::ReminderData::CreateEmpty();
    // A new chapter outranks the rewards: with one unvisited chapter and 3 rewards waiting, the
    // badge shows the new mark and not the 3.
    if (HasOpenUnvisitedChapter(*service_)) return Client::ReminderData::CreateNew(true);
    return Client::ReminderData::CreateCounter(service_->GetAvailableRewardsCount());
}

Client::ReminderStyle BrambleSiegeReminderSource::GetStyle() { return Client::ReminderStyle::CreateDefault(); }

BrambleSiegeChapterAvailableReminderSource::BrambleSiegeChapterAvailableReminderSource()
    : service_(Service()), timerId_(UniqueTimerId(BrambleSiegeReminderTimerKey)) {
    StartTimer(timerId_, BrambleSiegeReminderTimerInterval, [this] { RaiseUpdated(); });
    running_ = true;
}

BrambleSiegeChapterAvailableReminderSource::~BrambleSiegeChapterAvailableReminderSource() {
    KillTimer(timerId_);
}

void BrambleSiegeChapterAvailableReminderSource::Tear() {
    if (!running_) return;
    running_ = false;
    KillTimer(timerId_);
}

// Unlike the territory badge, this one has no reward count to fall back on: without a new chapter
// it is empty.
Client::ReminderData BrambleSiegeChapterAvailableReminderSource::Get() {
    if (!service_ || !service_->IsAvailable() || !HasOpenUnvisitedChapter(*service_)) {
        return Client::ReminderData::CreateEmpty();
    }
    return Client::ReminderData::CreateNew(true);
}

Client::ReminderStyle BrambleSiegeChapterAvailableReminderSource::GetStyle() {
    return Client::ReminderStyle::CreateDefault();
}

}  // namespace BrambleSiege::Screens
