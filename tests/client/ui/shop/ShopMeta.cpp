/*
 * Builds a working meta over the bundled configs and an in-memory save, and plugs it into the
 * process-wide locator and localisation source for the lifetime of one object. The constructor
 * prepares data, save and clocks first, then creates the meta, registers the client services on
 * it, and finally runs the command that initialises the player state. The helpers change that
 * state directly and then flush the buffered bus, so client subscribers hear of it before the
 * helper returns. Because the hooks are process-wide, two of these objects should not be alive at
 * once.
 */
#include "ShopMeta.h"

#include "client/config/Globals.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineLogger.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/replay/DummyDependencies.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/ContentConfig.h"
#include "meta/core/IBusPublisher.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace ShopTests {

// Localisation reads the bundled tables.
class ShopTexts final : public Client::ILocalizationSource {
public:
    explicit ShopTexts(Model::Configs::IConfigManager* configs) : configs_(configs) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Aliasing an empty shared_ptr gives a non-null pointer with no ownership: releasing it
        // deletes nothing. The config manager must therefore outlive every copy handed out.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), configs_);
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* configs_;
};

// An empty list leaves the bundled data as it stands.
ShopMeta::ShopMeta() : ShopMeta(std::vector<std::pair<std::string, std::string>>{}) {}

ShopMeta::ShopMeta(const std::vector<std::pair<std::string, std::string>>& files)
    : config_(std::make_unique<Model::Configs::Testing::FixtureConfigManager>(EMBER_SOURCE_DIR "/data/configs", "en")),
      saves_(std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>()),
      journal_(std::make_shared<Client::JournalContainer>()),
      cloud_(std::make_shared<Client::CloudTimeManager>()),
      bus_(std::make_shared<Client::BufferedBusPublisher>()) {
    // Files are replaced before anything below asks the fixture for its manager, so the meta is
    // created over the replaced data.
    for (const auto& [path, text] : files) config_->SetFile(path, text);
    Client::RegisterSettingsAssetTypes();
    saves_->Add(std::make_unique<Client::JournalContainerSaveData>());
    // The server clock gets its time before the meta that receives it is created.
    cloud_->Initialize(Start);
    clock_ = std::make_shared<Client::ClientCommandTimeManager>();
    auto clock = clock_;
    // The configs are passed without ownership, as in ShopTexts; config_ keeps them and is
    // declared before meta_, so it is destroyed later.
    meta_ = Client::DummyDependencies::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_->Manager()), saves_,
        std::make_shared<Client::EngineLogger>(), Client::AnalyticsManager::Instance(), clock, cloud_);
    // The same bus instance is kept in bus_, so flushing that member delivers what services
    // published through the locator.
    meta_->Register<Client::BufferedBusPublisher>(bus_);
    meta_->RegisterInterface<Meta::Core::Bus::IBusPublisher, Client::BufferedBusPublisher>();
    meta_->Register<Client::ClientCommandTimeManager>(clock);
    meta_->Register<Client::JournalContainer>(journal_);
    meta_->Register<Client::CloudTimeManager>(cloud_);
    meta_->Register<Client::AuthFlagsService>(std::make_shared<Client::AuthFlagsService>());
    meta_->Register<Client::ClientCommandProcessor>();
    meta_->RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
    // The locator takes a bare pointer, which the destructor has to clear before the meta is
    // destroyed.
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    texts_ = std::make_unique<ShopTexts>(config_->Manager());
    // Must come before the next call: if Globals were first used later, it would install itself
    // over texts_.
    static_cast<void>(Client::Globals::Instance());  // its first use installs itself as the source
    Client::Localization::SetProcessSource(texts_.get());
    // Runs last, once the services and the process-wide hooks are in place.
    Client::ServiceLocatorExtensions::ProcessCommand(
        *meta_, Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand());
}

// The body detaches the process-wide pointers before their targets go: texts_ is freed only after
// the body ends, and meta_ is reset only once the locator has let go of it.
ShopMeta::~ShopMeta() {
    // Back to the program's own source.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::ServiceLocator::Instance().SetParent(nullptr);
    meta_.reset();
    Client::ServiceBus::Instance().Wipe();
}

Model::Configs::IConfigManager& ShopMeta::Configs() { return *config_->Manager(); }

// Moves only the server clock. After SetNow(Start + 60) the command clock is untouched, and
// AddOffer and RemoveOffer still stamp Start.
void ShopMeta::SetNow(int64_t timestamp) { cloud_->Initialize(timestamp); }

void ShopMeta::FlushBus() { bus_->Flush(); }

std::vector<std::string> ShopMeta::Journal() const {
    std::vector<std::string> lines;
    for (const auto& record : journal_->GetJournal()) lines.push_back(record->CommandType + " " + record->CommandData);
    return lines;
}

void ShopMeta::Unlock(const std::string& contentKey) {
    // The key must name an existing content row, since the result is dereferenced unchecked.
    meta_->GetInstance<Meta::Managers::ContentManager>()->Unlock(*Configs().ContentTable()->Item(contentKey));
    bus_->Flush();
}

// The offer service is called directly, so the command clock is set and marked as executing by
// hand around the call, as if a command were running. The -1 stands for no expiry.
void ShopMeta::AddOffer(const std::string& offerKey) {
    clock_->SetCurrentTimestamp(Start);
    clock_->SetExecuting(true);
    meta_->GetInstance<Meta::Managers::OfferService>()->CreateOffer(offerKey, -1);
    clock_->SetExecuting(false);
    bus_->Flush();
}

// Uses the same clock bracket as AddOffer, and flushes after it closes so that subscribers react
// outside the simulated command.
void ShopMeta::RemoveOffer(const std::string& offerKey) {
    clock_->SetCurrentTimestamp(Start);
    clock_->SetExecuting(true);
    meta_->GetInstance<Meta::Managers::OfferService>()->Remove(offerKey);
    clock_->SetExecuting(false);
    bus_->Flush();
}

}  // namespace ShopTests
