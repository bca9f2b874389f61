/*
 * Builds a meta locator over an in-memory save and the bundled configs, with the client's journal
 * command processor registered in it, and installs it as the parent of the client ServiceLocator.
 * The constructor then runs the command that initializes the player state and adds one squad to
 * the inventory. The journal container is shared with the locator, so JournalNames reads what was
 * recorded there. The destructor takes the process-wide links down again.
 */
#include "SquadCardMeta.h"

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
#include "config/battle/FixtureConfigManager.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/core/IBusPublisher.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace UiTests {

CardTestSprites::~CardTestSprites() = default;

std::shared_ptr<const Platform::Sprite> CardTestSprites::LoadSprite(
    const Model::Configs::ResourceBundleSpriteConfig*) {
    // Counts the requests and returns no sprite, so a test can check how often loading was asked
    // for without real assets.
    ++Loads;
    return nullptr;
}

SquadCardMeta::SquadCardMeta(const Meta::Army::SquadData& inventorySquad,
                             const std::vector<std::pair<std::string, std::string>>& tables)
    : config_(
          std::make_unique<Model::Configs::Testing::FixtureConfigManager>(EMBER_SOURCE_DIR "/data/configs")),
      saves_(std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>()),
      journal_(std::make_shared<Client::JournalContainer>()) {
    // The overrides go in before CreateMeta receives the config manager, so whatever it builds
    // sees the test's tables.
    for (const auto& [table, text] : tables) config_->SetTable(table, text);
    Client::RegisterSettingsAssetTypes();
    saves_->Add(std::make_unique<Client::JournalContainerSaveData>());
    auto cloud = std::make_shared<Client::CloudTimeManager>();
    cloud->Initialize(1'768'024'800);
    auto clock = std::make_shared<Client::ClientCommandTimeManager>();
    // The clock and cloud objects passed here are registered again below, so both routes lead to
    // the same instances. The config pointer does not own its target, so config_ must outlive
    // meta_.
    meta_ = Client::DummyDependencies::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_->Manager()), saves_,
        std::make_shared<Client::EngineLogger>(), Client::AnalyticsManager::Instance(), clock, cloud);
    meta_->Register<Client::BufferedBusPublisher>(std::make_shared<Client::BufferedBusPublisher>());
    meta_->RegisterInterface<Meta::Core::Bus::IBusPublisher, Client::BufferedBusPublisher>();
    meta_->Register<Client::ClientCommandTimeManager>(clock);
    meta_->Register<Client::JournalContainer>(journal_);
    meta_->Register<Client::CloudTimeManager>(cloud);
    meta_->Register<Client::AuthFlagsService>(std::make_shared<Client::AuthFlagsService>());
    meta_->Register<Client::ClientCommandProcessor>();
    meta_->RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
    // The previous loader is kept so that the destructor can put it back.
    previousSprites_ = Client::IBundleSprites::Install(sprites_);
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    // Runs after all registrations and before the squad is added, because the inventory is part of
    // the player state this command initializes.
    Client::ServiceLocatorExtensions::ProcessCommand(
        *meta_, Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand());
    // The manager receives its own copy, so later changes to the squad do not reach the caller's
    // object.
    Squads().AddToInventory(std::make_shared<Meta::Army::SquadData>(inventorySquad));
}

SquadCardMeta::~SquadCardMeta() {
    Client::IBundleSprites::Install(previousSprites_);
    // The parent is a raw pointer, so it is cleared before meta_ is destroyed.
    Client::ServiceLocator::Instance().SetParent(nullptr);
    meta_.reset();
    // The bus is shared by the whole process; wiping it keeps this test's subscriptions from
    // reaching the next one.
    Client::ServiceBus::Instance().Wipe();
}

Meta::Managers::PlayerSquadsManager& SquadCardMeta::Squads() {
    return *meta_->GetInstance<Meta::Managers::PlayerSquadsManager>();
}

std::vector<std::string> SquadCardMeta::JournalNames() const {
    std::vector<std::string> names;
    // Names come out in the order in which the journal holds its records.
    for (const auto& record : journal_->GetJournal())
        names.push_back(record->CommandType);
    return names;
}

void SquadCardMeta::FillBattlefield() {
    // Ids run 900, 901 and so on, so the added squads differ from one another; the inventory squad
    // should use an id outside that run.
    int32_t id = 900;
    // The loop ends only because each added squad takes the first free cell. If the battlefield is
    // already full, nothing is added.
    while (Squads().IsFreeCellAvailable()) {
        Squads().AddToBattlefield(std::make_shared<Meta::Army::SquadData>(id++, "footman", 1, 0),
                                  Squads().GetFirstFreeCell(), false);
    }
}

}  // namespace UiTests
