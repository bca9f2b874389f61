/*
 * Runs once through a fixed sequence: clear local copies, build a private locator, flush the old
 * journal, write back. The journal services and this code share one provider, so a change made to
 * a section here is what the final save writes.
 */
#include "client/persistence/saveservice/SaveServiceMigration.h"

#include <memory>
#include <string>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/saveservice/MigrationSaveDataProvider.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "platform/DevicePreferences.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger<SaveServiceMigration>();
    return logger;
}

}  // namespace

std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> SaveServiceMigration::CreateLocator(
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> provider) {
    auto locator = std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
    locator->Register<JournalSaveService>();
    locator->Register<JournalContainer>();
    locator->RegisterFrom<Net::GameServerRequestManager>(serviceLocator);
    locator->RegisterFrom<Net::ServerRequestManager>(serviceLocator);
    locator->Register<Meta::Managers::SaveData::ISaveDataProvider>(std::move(provider));
    return locator;
}

Tasks::Task<void> SaveServiceMigration::RunAsync(
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // The same preference that SaveService::Initialize reads, so both work on the files of the
    // same user.
    const std::string user = Platform::Preferences::Current()->GetString(SaveService::UserOverrideKey, "");
    auto provider = std::make_shared<MigrationSaveDataProvider>(
        serviceLocator.GetInstance<Net::GameServerRequestManager>(), user);
    // Done before any section is read, so the provider cannot cache a server-held section from a
    // file that is about to go.
    provider->DeleteAllLocalData();

    // Fresh journal services over the old journal file; the game client comes from the
    // program's locator, already set up.
    auto locator = CreateLocator(serviceLocator, provider);

    auto container = locator->GetInstance<JournalContainer>();
    auto journalSaveService = locator->GetInstance<JournalSaveService>();
    container->Downgrade();
    bool desync = false;
    try {
        co_await journalSaveService->Flush();
    } catch (const Net::Exceptions::DesyncException&) {
        Logger()->Error(Ember::Format(
            "The server refused the journal left from the last run; its records are dropped: {0}",
            Ember::ExceptionText(std::current_exception())));
        desync = true;
    }
    if (desync) {
        // Clears the records in the provider's cached instance, not on disk; the save below makes
        // it lasting. If nothing had read the section yet, this call reads it and thereby puts it
        // among those to be written.
        provider->GetRequired<JournalContainerSaveData>().Journal.clear();
    }
    // Comes last, when the journal was either delivered or emptied; saving earlier would store
    // records whose fate was still open.
    provider->SaveAll();
}

}  // namespace Client
