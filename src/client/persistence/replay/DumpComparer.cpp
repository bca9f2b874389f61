/*
 * Replays journal records on a private copy of the saves and reports where its hashes part from
 * the recorded one. Initialize must have completed once before ProcessCommand, as it loads the
 * copy and swaps it in. Each record then gets a fresh meta locator over the same copy, so the
 * locator starts anew while changes to the saves carry on to the next record. Configuration,
 * server clock and auth flags come from the live locator.
 */
#include "client/persistence/replay/DumpComparer.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineLogger.h"
#include "client/persistence/replay/DummyDependencies.h"
#include "config/IConfigManager.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "platform/Engine.h"
#include "records/MetaSaveDataList.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

// Throws instead of returning null, so callers can dereference the result at once, and the message
// names T, which a later null dereference would not.
template <class T>
std::shared_ptr<T> Require(IServiceLocator& locator) {
    auto service = locator.GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidCastException(
            Ember::Format("The service registered for {0} does not implement it", Ember::TypeName<T>()));
    }
    return service;
}

}  // namespace

DumpComparer::DumpComparer()
    : DumpComparer(SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance()) {}

DumpComparer::DumpComparer(IServiceLocator& mainLocator) : mainLocator_(mainLocator) {}

Tasks::Task<void> DumpComparer::Initialize(std::shared_ptr<Net::GameServerRequestManager> serverRequestManager,
                                           std::string overrideUser, SaveDataProvider::DefaultTexts defaultTexts) {
    // Both objects stay in locals until the load ends, so during the wait ProcessCommand still
    // works on the former pair. The comparer must stay alive until the task finishes, because the
    // code after the wait writes its members.
    auto timeManager = std::make_shared<ClientCommandTimeManager>();
    auto saves = std::make_shared<SaveDataProvider>(std::move(serverRequestManager), std::move(overrideUser),
                                                    std::move(defaultTexts));
    co_await saves->LoadAllAsync();
    // Only a complete copy replaces the one before.
    timeManager_ = std::move(timeManager);
    saveDataProvider_ = std::make_shared<DummySaveDataProvider>(std::move(saves));
    // The old locator was built over the former copy; dropping it makes Locator return null until
    // the next record.
    locator_.reset();
}

void DumpComparer::ProcessCommand(const Meta::Journal::JournalRecord& record) {
    if (saveDataProvider_ == nullptr) {
        throw Ember::InvalidOperationException("DumpComparer is not initialized");
    }
    // Left set: the record's time stays readable after it was processed.
    timeManager_->SetCurrentTimestamp(record.Timestamp);
    timeManager_->SetExecuting(true);

    // The assignment destroys the previous record's locator, so a pointer taken from Locator
    // earlier must not be used after this call.
    locator_ = DummyDependencies::CreateMeta(
        Require<Model::Configs::IConfigManager>(mainLocator_), saveDataProvider_, std::make_shared<EngineLogger>(),
        AnalyticsManager::Instance(), timeManager_, Require<CloudTimeManager>(mainLocator_));

    const bool devkeys = Require<AuthFlagsService>(mainLocator_)->IsDevkeysAvailable();
    try {
        const auto task = Require<Meta::Managers::JournalHelper>(*locator_)->ExecuteCommand(record, devkeys);
        // Nothing here waits for a task, so one still running on return is an error; this is
        // tested before ThrowIfFaulted looks at the outcome.
        if (!task.IsCompleted()) {
            throw Ember::GameLogicMetaException("Async code in meta-client is forbidden");
        }
        task.ThrowIfFaulted();
    } catch (const Meta::Exceptions::Journal::DesyncException&) {
        // The sections below say where the copy went apart.
    }

    // A record that is not a JournalRecordExtended brings no state hash to compare, so its replay
    // ends here.
    const auto* extended = dynamic_cast<const Meta::Journal::JournalRecordExtended*>(&record);
    if (extended == nullptr) {
        return;
    }
    auto copyHashes = Require<Meta::Managers::SaveData::ISaveDataHashProvider>(*locator_);
    // A match ends the check before the live game's hashes are requested.
    if (copyHashes->GetFullStateHash() == extended->StateHash) {
        return;
    }
    Platform::Engine::Current()->LogError("Hash difference after " + record.CommandType);
    // The live hashes are those of this moment, not of the record's time, so the section list is
    // meaningful while the live game stands at the same record.
    auto liveHashes = Require<Meta::Managers::SaveData::ISaveDataHashProvider>(mainLocator_);
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (copyHashes->GetSaveDataHash(type.Type) != liveHashes->GetSaveDataHash(type.Type)) {
            Platform::Engine::Current()->LogWarning(std::string(Ember::ShortTypeName(type.FullName)) + " hashes different");
        }
    }
}

}  // namespace Client
