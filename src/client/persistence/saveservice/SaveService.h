#pragma once
// The client's save orchestrator and the ISaveDataProvider every client service reaches its
// section through. It owns the save provider, loads everything at start-up, writes the
// client-local sections every 60 s of foreground real time, asks the journal to synchronise
// every 5 s (every second while that fails), and turns journal trouble into one of two
// blocking popups whose only way out is quitting. Main thread only.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/IServerSave.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/core/Task.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "meta/state/ISaveDataProvider.h"
#include "services/IServiceLocator.h"

namespace Client {

class EventApplicationPauseChanged;
class JournalContainer;
class JournalSaveService;

// Held through a shared pointer (as the locator holds it): the popups' buttons reach it weakly.
class SaveService final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Managers::SaveData::ISaveDataProvider,
                          public virtual IServiceLocationUpdate,
                          public virtual ISaveAndExit,
                          public virtual IServerSave,
                          public std::enable_shared_from_this<SaveService> {
public:
    static constexpr float SaveInterval = 60.0F;
    static constexpr float SaveIntervalForSchedule = 1.0F;
    static constexpr float SaveIntervalForExitPause = 10.0F;
    static constexpr float JournalSaveInterval = 5.0F;
    static constexpr float JournalRetryInterval = 1.0F;
    static constexpr int64_t JournalExpireInterval = 300;
    static constexpr std::string_view UserOverrideKey = "AuthPlayerOverride";

    // defaultTexts and registrations go to the provider; the program uses the data folder and
    // every section.
    explicit SaveService(
        SaveDataProvider::DefaultTexts defaultTexts = SaveDataProvider::GameDataTexts(),
        std::vector<SaveDataProvider::Registration> registrations = SaveDataProvider::DefaultRegistrations());
    ~SaveService() override;
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    // Creates the provider for the game client and the "AuthPlayerOverride" user; a user name
    // that is not a plain folder name fails here and nothing is written.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Loads every section, then binds the journal services and publishes
    // EventSaveServiceInitialized; a failed load does neither.
    Tasks::Task<void> LoadAllAsync();

    using ISaveDataProvider::Get;
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override;

    // The local-save check, then the journal check.
    void UpdateService() override;

    void SetAutoSave(bool isEnabled);
    void ScheduleSave();
    void SetNextSaveTs(float interval);

    // The local save and a journal flush side by side; fails, after both ended, when either did.
    Tasks::Task<void> SaveAllToServerAsync() override;
    // Saves at once, optionally starts a flush, and quits, whatever fails on the way.
    void SaveAndExit(bool flush) override;
    void ForceSaveAndExit() { SaveAndExit(false); }
    // The save on pause and quit; a failure is logged and raised again. No once-only guard:
    // the caller keeps that.
    void TearDown();

    // Developer tools and tests.
    SaveDataProvider* DataProvider() const { return saveDataProvider_.get(); }
    float NextSaveTs() const { return nextSaveTs_; }
    float NextSaveJournalTs() const { return nextSaveJournalTs_; }
    bool IsAutoSaveEnabled() const { return isAutoSaveEnabled_; }
    bool IsApplicationPause() const { return isApplicationPause_; }

private:
    static float Now();

    // Despite its name it writes only the local files.
    Tasks::Task<void> SaveLocalDataToServerAsync();
    Tasks::Task<void> FlushJournalAsync();
    void CheckLocalSave();
    void CheckJournal();
    bool IsJournalExpired() const;
    void ShowJournalExpiredPopup(const std::exception_ptr& error);
    void ShowDesyncPopup();
    void OnDesyncException(const std::exception_ptr& exception, const std::string& description,
                           const std::vector<std::string>& codes);
    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);
    std::function<void()> ForceSaveAndExitAction();
    void OnApplicationPauseChanged(EventApplicationPauseChanged& event);

    SaveDataProvider::DefaultTexts defaultTexts_;
    std::vector<SaveDataProvider::Registration> registrations_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    bool subscribed_ = false;

    std::unique_ptr<SaveDataProvider> saveDataProvider_;
    float nextSaveTs_ = 0;
    bool isAutoSaveEnabled_ = false;
    std::optional<Tasks::Task<bool>> currentJournalSyncTask_;
    float nextSaveJournalTs_ = 0;
    bool journalExceptionHandled_ = false;
    std::optional<Tasks::CancellationTokenSource> autoSaveCancellationTokenSource_;
    bool isApplicationPause_ = false;
    std::shared_ptr<JournalSaveService> journalSaveService_;
    std::shared_ptr<JournalContainer> journalContainer_;
    std::unique_ptr<StandardExceptionHandler> journalExceptionHandler_;
    std::optional<Tasks::CancellationTokenSource> waitPopupCancellationSource_;
    bool saveOnTear_ = true;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SaveService, "Client.SaveService")
