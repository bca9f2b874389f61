/*
 * Drives saving from a periodic tick: UpdateService compares real time with two deadlines, one for
 * local files and one for the journal, and starts the work that is due without waiting for it.
 * Initialize must come first, since it builds the provider, and LoadAllAsync next, since it binds
 * the journal services that the journal check needs. Both deadlines are moved forward as work
 * starts or ends, which spaces the runs. The exits, SaveAndExit and TearDown, cancel a running
 * local save and write synchronously instead.
 */
#include "client/persistence/saveservice/SaveService.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/EventSaveServiceInitialized.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/util/Localization.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/time/Time.h"

namespace Client {

using Tasks::Task;

namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger<SaveService>();
    return logger;
}

// An aggregate of exactly one failure stands for that failure.
std::exception_ptr Unwrapped(const std::exception_ptr& error) {
    std::exception_ptr inner = error;
    Handlers::VisitAs<Ember::AggregateException>(error, [&](const Ember::AggregateException& aggregate) {
        // An aggregate with no inner failure, or with several, is returned as it is, because no
        // single one could stand for it.
        if (aggregate.InnerExceptions().size() == 1) {
            inner = aggregate.InnerExceptions().front();
        }
    });
    return inner;
}

}  // namespace

SaveService::SaveService(SaveDataProvider::DefaultTexts defaultTexts,
                         std::vector<SaveDataProvider::Registration> registrations)
    : defaultTexts_(std::move(defaultTexts)), registrations_(std::move(registrations)) {}

// The bus was given this object's bare address, so the subscription must end before the object
// does.
SaveService::~SaveService() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventApplicationPauseChanged>(
            this, &SaveService::OnApplicationPauseChanged);
    }
}

float SaveService::Now() {
    return Platform::Time::RealtimeSinceStartup();
}

void SaveService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept as a plain pointer and used again by LoadAllAsync and IsJournalExpired, so the locator
    // must outlive those calls.
    locator_ = &serviceLocator;
    auto requestManager = serviceLocator.GetInstance<Net::GameServerRequestManager>();
    const std::string user = Platform::Preferences::Current()->GetString(UserOverrideKey, "");
    saveDataProvider_ =
        std::make_unique<SaveDataProvider>(std::move(requestManager), user, defaultTexts_, registrations_);

    // A repeated Initialize replaces the provider and the exception handler but keeps the first
    // subscription; a second one would deliver each pause event twice.
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<EventApplicationPauseChanged>(
            this, &SaveService::OnApplicationPauseChanged);
        subscribed_ = true;
    }
    isApplicationPause_ = false;

    // Both callbacks capture this, which holds because the service owns the handler. The first is
    // the general popup; the one registered below takes over for a desync.
    journalExceptionHandler_ = std::make_unique<StandardExceptionHandler>(
        [this](const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) { ShowErrorPopup(exception, description, codes); },
        true);
    journalExceptionHandler_->SetValidException<Net::Exceptions::DesyncException>(
        std::nullopt,
        [this](const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) { OnDesyncException(exception, description, codes); });
}

Task<void> SaveService::LoadAllAsync() {
    if (saveDataProvider_ == nullptr) {
        throw Ember::InvalidOperationException("The save service is not initialised");
    }
    co_await saveDataProvider_->LoadAllAsync();
    journalSaveService_ = locator_->GetInstance<JournalSaveService>();
    journalContainer_ = locator_->GetInstance<JournalContainer>();
    if (journalSaveService_ == nullptr || journalContainer_ == nullptr) {
        // Both are dropped even if just one is missing, so a bound journal save service implies a
        // bound container. CheckJournal tests only the former, and IsJournalExpired then uses the
        // latter untested.
        journalSaveService_.reset();
        journalContainer_.reset();
        throw Ember::InvalidOperationException("The journal services are not registered");
    }
    ServiceBus::Instance().Publish(EventSaveServiceInitialized{});
}

Meta::Managers::SaveData::AbstractSaveData* SaveService::Get(std::type_index type) {
    if (saveDataProvider_ == nullptr) {
        throw Ember::InvalidOperationException("The save service is not initialised");
    }
    return saveDataProvider_->Get(type);
}

void SaveService::UpdateService() {
    CheckLocalSave();
    CheckJournal();
}

// Switching on starts a full interval, so nothing is written at once. Switching off leaves the
// deadline alone but stops both checks, the journal's included.
void SaveService::SetAutoSave(bool isEnabled) {
    isAutoSaveEnabled_ = isEnabled;
    if (isEnabled) {
        SetNextSaveTs(SaveInterval);
    }
}

// Replaces the deadline instead of taking the earlier one, so repeated calls push the save back:
// calls at 10.0 and 10.5 make it due at 11.5. The save still waits for auto-save to be on and the
// application to be in the foreground.
void SaveService::ScheduleSave() {
    SetNextSaveTs(SaveIntervalForSchedule);
}

void SaveService::SetNextSaveTs(float interval) {
    nextSaveTs_ = Now() + interval;
}

void SaveService::CheckLocalSave() {
    if (!isAutoSaveEnabled_ || isApplicationPause_) {
        return;
    }
    if (Now() >= nextSaveTs_) {
        // Not awaited: a failure ends in the provider's own log lines.
        static_cast<void>(SaveLocalDataToServerAsync());
    }
}

Task<void> SaveService::SaveLocalDataToServerAsync() {
    // The deadline moves before the save is awaited, so the ticks during a slow save do not find
    // it due again.
    SetNextSaveTs(SaveInterval);
    // A newer save supersedes the older one: the old token is cancelled before its source is
    // replaced, as afterwards nothing here could reach it.
    if (autoSaveCancellationTokenSource_) {
        autoSaveCancellationTokenSource_->Cancel();
    }
    autoSaveCancellationTokenSource_.emplace();
    const auto token = autoSaveCancellationTokenSource_->Token();
    if (saveDataProvider_ == nullptr) {
        throw Ember::InvalidOperationException("The save service is not initialised");
    }
    co_await saveDataProvider_->SaveAllAsync(token);
}

Task<void> SaveService::FlushJournalAsync() {
    if (journalSaveService_ == nullptr) {
        throw Ember::InvalidOperationException("The save service is not loaded");
    }
    co_await journalSaveService_->Flush();
}

void SaveService::CheckJournal() {
    // The journal services exist only after a load.
    if (!isAutoSaveEnabled_ || journalSaveService_ == nullptr) {
        return;
    }
    // A finished sync is collected in a tick of its own, and the pause counts from that moment,
    // not from the sync's start. Noticed at 100, a failure allows the next sync from 101 and a
    // success from 105.
    if (currentJournalSyncTask_ && currentJournalSyncTask_->IsCompleted()) {
        // The slot is emptied before the outcome is handled, because a filled slot blocks the next
        // sync.
        const Task<bool> finished = *std::exchange(currentJournalSyncTask_, std::nullopt);
        if (finished.IsFaulted()) {
            nextSaveJournalTs_ = Now() + JournalRetryInterval;
            if (IsJournalExpired()) {
                ShowJournalExpiredPopup(finished.Exception());
            }
        } else {
            nextSaveJournalTs_ = Now() + JournalSaveInterval;
        }
        return;
    }
    // Once the journal service holds a global exception, no further sync is started; a sync
    // already running is still collected above.
    if (journalSaveService_->GlobalException()) {
        ShowDesyncPopup();
        return;
    }
    if (currentJournalSyncTask_ || nextSaveJournalTs_ > Now()) {
        return;
    }
    currentJournalSyncTask_ = journalSaveService_->Sync();
}

bool SaveService::IsJournalExpired() const {
    // An empty journal cannot expire, and it has no first record whose timestamp could be asked
    // for.
    if (!journalContainer_->HasRecords()) {
        return false;
    }
    auto clock = locator_->GetInstance<CloudTimeManager>();
    if (clock == nullptr) {
        throw Ember::InvalidOperationException("The server clock is not registered");
    }
    // The comparison is strict: with a first record stamped 1000, a clock at 1300 is still in time
    // and 1301 is expired.
    return journalContainer_->FirstRecordTimestamp() + JournalExpireInterval < clock->Timestamp();
}

void SaveService::ShowJournalExpiredPopup(const std::exception_ptr& error) {
    // The filled source doubles as the mark that the popup was shown, so the failures of later
    // retries do not stack more popups.
    if (waitPopupCancellationSource_) {
        return;
    }
    waitPopupCancellationSource_.emplace();
    // The type test needs the inner failure: a server response exception wrapped alone in an
    // aggregate would otherwise get the network texts.
    const std::exception_ptr cause = Unwrapped(error);
    const bool server = Handlers::Is<ServerResponseException>(cause);
    UIManager::Instance()->ActivatePopup<UIPopupWaitJournalSync>(std::make_shared<UISetupWaitJournalSyncPopup>(
        waitPopupCancellationSource_->Token(), server ? "server_error_title" : "network_error_title",
        server ? "server_error_reload_description" : "network_error_reload_description",
        ForceSaveAndExitAction()));
}

void SaveService::ShowDesyncPopup() {
    // CheckJournal comes here on every tick while the exception stands; the flag lets only the
    // first one through to the handler.
    if (journalExceptionHandled_) {
        return;
    }
    journalExceptionHandled_ = true;
    ExceptionExtensionHandle::Handle(journalSaveService_->GlobalException(), *journalExceptionHandler_);
}

void SaveService::OnDesyncException(const std::exception_ptr& exception, const std::string& /*description*/,
                                    const std::vector<std::string>& /*codes*/) {
    UIManager::Instance()->ActivatePopup<UIPopupDesync>(
        std::make_shared<UISetupPopupDesync>(exception, ForceSaveAndExitAction()));
}

void SaveService::ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                 const std::vector<std::string>& codes) {
    UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_internal_error"), description, exception, codes, ForceSaveAndExitAction(),
        Localization::Get("caption_button_reload")));
}

std::function<void()> SaveService::ForceSaveAndExitAction() {
    // The weak pointer is filled only when a shared pointer owns the service. Without one, or
    // after the service is gone, the button still quits but saves nothing.
    return [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->ForceSaveAndExit();
        } else {
            Platform::Application::Quit();
        }
    };
}

Task<void> SaveService::SaveAllToServerAsync() {
    Logger()->Warning("SaveService.SaveAllAsync");
    std::vector<Task<void>> both{SaveLocalDataToServerAsync(), FlushJournalAsync()};
    co_await Tasks::WhenAll(std::move(both));
    Logger()->Warning("SaveService.SaveAllAsync completed");
}

void SaveService::SaveAndExit(bool flush) {
    // Cleared first, so a TearDown that follows the quit returns at once and does not save a
    // second time.
    saveOnTear_ = false;
    try {
        // The asynchronous save is told to stop before the synchronous one below writes the same
        // sections.
        if (autoSaveCancellationTokenSource_) {
            autoSaveCancellationTokenSource_->Cancel();
        }
        if (saveDataProvider_ == nullptr) {
            throw Ember::InvalidOperationException("The save service is not initialised");
        }
        saveDataProvider_->SaveAll();
        // The flush is started, not awaited, so Quit does not wait for the server's answer.
        if (flush) {
            static_cast<void>(FlushJournalAsync());
        }
    } catch (...) {
        // The failure ends here as a log line, so the quit below is reached either way.
        Logger()->Error(Ember::Format("SaveService.SaveAndExit exception: {0}",
                                      Ember::ExceptionText(std::current_exception())));
    }
    Platform::Application::Quit();
}

void SaveService::TearDown() {
    if (!saveOnTear_) {
        return;
    }
    Logger()->Warning("SaveService.SaveAll");
    if (autoSaveCancellationTokenSource_) {
        autoSaveCancellationTokenSource_->Cancel();
        autoSaveCancellationTokenSource_.reset();
    }
    SetNextSaveTs(SaveInterval);
    try {
        if (saveDataProvider_ == nullptr) {
            throw Ember::InvalidOperationException("The save service is not initialised");
        }
        saveDataProvider_->SaveAll();
        // Before a completed load there is no journal service, and only the local files are
        // written.
        if (journalSaveService_ != nullptr) {
            static_cast<void>(journalSaveService_->Flush());
        }
        Logger()->Warning("SaveService.SaveAll completed");
    } catch (...) {
        Logger()->Error(Ember::Format("SaveService.SaveAll exception: {0}",
                                      Ember::ExceptionText(std::current_exception())));
        throw;
    }
}

void SaveService::OnApplicationPauseChanged(EventApplicationPauseChanged& event) {
    isApplicationPause_ = event.IsPaused();
    // After a resume the next save is at least 10 s away. Resuming at 100 moves a deadline of 105,
    // or one already past, to 110, while a deadline of 130 stays.
    if (!isApplicationPause_ && nextSaveTs_ < Now() + SaveIntervalForExitPause) {
        SetNextSaveTs(SaveIntervalForExitPause);
    }
}

}  // namespace Client
