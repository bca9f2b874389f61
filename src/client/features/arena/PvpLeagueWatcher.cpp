/*
 * Turns points reports from the bus into at most one waiting league popup. Battle results and
 * player info both feed CheckLeagueTransition, which compares the league for those points with the
 * saved one and records a rise before queuing the popup. ShowSavedPopup runs right after queuing
 * and again on every screen switch, and it lets the popup go only on the arena page. Initialize
 * must run before InitializeSystem, because the handlers use the season manager and save data
 * without checking them.
 */
#include "client/features/arena/PvpLeagueWatcher.h"

#include <utility>

#include "client/core/ServiceBus.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/UIPopupNewLeagueTransition.h"
#include "client/persistence/sections/PvpLeagueWatcherSaveData.h"
#include "client/ui/framework/UIManager.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client::Arena {

PvpLeagueWatcher::PvpLeagueWatcher(CurrentPageSource currentPage) : currentPage_(std::move(currentPage)) {}

PvpLeagueWatcher::~PvpLeagueWatcher() {
    // The handlers are bound to this object, so they must leave the bus with it; without
    // InitializeSystem there is nothing to remove.
    if (!subscribed_) {
        return;
    }
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetSeasonInfoResult>(this, &PvpLeagueWatcher::OnNetGetSeasonInfoResult);
    bus.Unsubscribe<Net::NetFinishBattleResult>(this, &PvpLeagueWatcher::OnNetFinishBattleResult);
    bus.Unsubscribe<Net::NetGetPlayerInfoResult>(this, &PvpLeagueWatcher::OnNetGetPlayerInfoResult);
    bus.Unsubscribe<EventScreenSwitched>(this, &PvpLeagueWatcher::OnScreenSwitched);
}

void PvpLeagueWatcher::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    seasons_ = serviceLocator.GetInstance<PvpSeasonManager>();
    // Only a borrowed pointer: the save data must outlive this watcher.
    saveData_ = &serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()
                     ->GetRequired<PvpLeagueWatcherSaveData>();
}

void PvpLeagueWatcher::InitializeSystem() {
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetSeasonInfoResult>(this, &PvpLeagueWatcher::OnNetGetSeasonInfoResult);
    bus.Subscribe<Net::NetFinishBattleResult>(this, &PvpLeagueWatcher::OnNetFinishBattleResult);
    bus.Subscribe<Net::NetGetPlayerInfoResult>(this, &PvpLeagueWatcher::OnNetGetPlayerInfoResult);
    bus.Subscribe<EventScreenSwitched>(this, &PvpLeagueWatcher::OnScreenSwitched);
}

void PvpLeagueWatcher::OnNetGetSeasonInfoResult(const Net::NetGetSeasonInfoResult& season) {
    const std::string key = season.SeasonKey.value_or("");
    // The second test covers a first run where the season key equals the fallback: the two would
    // compare equal and no season would be stored.
    if (saveData_->SeasonId().value_or("") != key || !saveData_->SeasonId().has_value()) {
        saveData_->SetNewSeason(key);
    }
}

void PvpLeagueWatcher::OnNetFinishBattleResult(const Net::NetFinishBattleResult& finish) {
    // Only the number is passed on, so the unawaited coroutine keeps no reference to the event.
    static_cast<void>(CheckLeagueTransition(finish.UserPoints));
}

void PvpLeagueWatcher::OnNetGetPlayerInfoResult(const Net::NetGetPlayerInfoResult& info) {
    static_cast<void>(CheckLeagueTransition(info.Points));
}

void PvpLeagueWatcher::OnScreenSwitched(EventScreenSwitched&) { ShowSavedPopup(); }

Tasks::Task<void> PvpLeagueWatcher::CheckLeagueTransition(int32_t points) {
    // A failed check reports nothing: the next points report tries again.
    try {
        co_await CheckLeagueTransitionInternal(points);
    } catch (...) {
    }
}

Tasks::Task<void> PvpLeagueWatcher::CheckLeagueTransitionInternal(int32_t points) {
    const LeagueLookup league = co_await seasons_->FindLeague(points);
    if (!league.first) {
        co_return;
    }
    const std::string key = league.second.PvpLeagueKey.value_or("");
    const std::string previousKey = saveData_->PrevLeagueId().value_or("");
    // With no league on record there is nothing to compare, so the first check only stores a
    // baseline and shows no popup.
    if (previousKey.empty()) {
        saveData_->SetPrevLeagueId(key);
        co_return;
    }
    const LeagueLookup previous = co_await seasons_->FindLeague(previousKey);
    // Only a strictly higher threshold counts. Going from a league starting at 1000 to one at 1500
    // passes; falling back to 1000 changes nothing, so the saved league stays at 1500 and a return
    // to it is no rise. No await separates this test from the writes below, so overlapping checks
    // cannot both announce the same league.
    if (previous.first && previous.second.MinPoints < league.second.MinPoints && !saveData_->ContainsTransition(key)) {
        saveData_->SetPrevLeagueId(key);
        saveData_->AddTransition(key);
        waiting_ = std::make_shared<UISetupPopupNewLeagueTransition>(key);
        ShowSavedPopup();
    }
}

void PvpLeagueWatcher::ShowSavedPopup() {
    // Off the arena page the popup stays in waiting_ for a later screen switch; a newer transition
    // replaces it.
    if (waiting_ == nullptr || !currentPage_) {
        return;
    }
    const auto page = currentPage_();
    if (!page.has_value() || *page != PageIdentifier::Arena) {
        return;
    }
    // Emptied before activation, so a call made while the popup opens finds nothing to show twice.
    auto setup = std::move(waiting_);
    waiting_.reset();
    UIManager::Instance()->ActivatePopup<UIPopupNewLeagueTransition>(setup);
}

}  // namespace Client::Arena
