/*
 * Builds the lobby's services around each test and puts back the global hooks it replaced. SetUp
 * keeps the old reminder sources, asset bundles and currency fly-in, installs its own and
 * registers the services in the meta's locator. It makes no page, so a test can still add widgets
 * or saves before it calls MakePage; PageNode works only after that. TearDown goes the other way:
 * the page first, then the base fixture, then the hooks.
 */
#include "HomePageFixture.h"

#include <filesystem>
#include <stdexcept>

#include "client/features/arena/BattlePassClients.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/skins/LobbySkinService.h"
#include "client/features/widgets/Widget.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/screens/PageHome.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/Resource.h"
#include "platform/resources/AssetBundles.h"

namespace ScreenTests {

RecordingSaveAndExit::~RecordingSaveAndExit() = default;

HomePageFixture::HomePageFixture() = default;
HomePageFixture::~HomePageFixture() = default;

// The base fixture comes first, as the engine, the config and the meta used below are its work.
void HomePageFixture::SetUp() {
    ScreensFixture::SetUp();
    // A copy by value, so clearing the fields of the current sources below does not touch it and
    // TearDown can restore them all in one assignment.
    previousSources_ = Client::HomeReminderSources::Current();
    // The page's own tests need none of the features' services: their sources stand empty.
    auto& sources = Client::HomeReminderSources::Current();
    sources.IdleChest = sources.CampaignChest = sources.BattlePass = sources.DailyQuest = nullptr;
    sources.Placement = sources.Mail = sources.PremiumCampaign = nullptr;
    sources.BankFreeOffer = nullptr;
    sources.Roulette = nullptr;
    // Takes the current bundles out while their folder is being filled. The new object is made
    // only after the copy, so it finds the files in place.
    previousBundles_ = Platform::AssetBundles::Install(nullptr);
    std::filesystem::create_directories(Platform::AssetBundles::Folder());
    for (const char* bundle : {"lobby", "locations"}) {
        // Copies just the two bundles the lobby needs. No overwrite option is given, so the copy
        // throws if one of the files is already in the folder.
        std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                              Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
    }
    Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
    // A shared pointer with an empty owner: it points at the manager but never deletes it. config_
    // keeps the ownership and must outlive the services that hold this pointer.
    const std::shared_ptr<Model::Configs::IConfigManager> configs(std::shared_ptr<void>{}, config_.Manager());
    meta_->Register<Client::AssetDeliveryService>(
        std::make_shared<Client::AssetDeliveryService>(Client::GameDataSource([configs] { return configs; })));
    meta_->Register<Client::BundlesTemplateService>(std::make_shared<Client::BundlesTemplateService>());
    skins_ = std::make_shared<Client::LobbySkinService>();
    skins_->Initialize(Locator());
    meta_->Register<Client::LobbySkinService>(skins_);
    // Comes after the asset services are registered, because choosing the skin places the scenery
    // that Scenery() later returns.
    skins_->UpdateCurrentSkin();
    meta_->Register<Client::ISaveAndExit>(std::shared_ptr<Client::ISaveAndExit>(saveAndExit_));
    widgets_ = std::make_shared<Client::WidgetsService>();
    // The fixture keeps its own pointer to the service, so tests can add default widgets before
    // the page reads them.
    meta_->Register<Client::WidgetsService>(widgets_);
    auto passes = std::make_shared<Client::Arena::BattlePassPlacementService>();
    passes->Initialize(Locator());
    meta_->Register<Client::Arena::BattlePassPlacementService>(passes);
    meta_->Register<Client::Races::RaceLeaderboardServiceClient>(
        std::make_shared<Client::Races::RaceLeaderboardServiceClient>());
    flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
}

// The page is destroyed while its services and the installed hooks still stand, and one frame lets
// that finish. A test that made no page skips this step.
void HomePageFixture::TearDown() {
    if (page_ != nullptr) {
        Engine().Destroy(*page_);
        RunFrames(1);
        page_ = nullptr;
    }
    // The base goes down before the hooks are restored, so what it shuts down still sees the hooks
    // this fixture installed.
    ScreensFixture::TearDown();
    skins_.reset();
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    Client::HomeReminderSources::Current() = previousSources_;
    Platform::AssetBundles::Install(previousBundles_);
}

// Throws when the template is missing, so the test fails here and not on a null page later. One
// frame runs before returning, to let the page start. page_ remembers the latest page only, and
// TearDown destroys that one.
Client::PageHome& HomePageFixture::MakePage() {
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/PageHome"));
    if (!tmpl) throw std::runtime_error("no home page template");
    page_ = &Engine().Instantiate(*tmpl, canvas_.Get());
    RunFrames(1);
    return *page_->GetComponent<Client::PageHome>();
}

// Walks one path part per round. For "Abilities/Flag" the first round takes "Abilities" and moves
// start past the slash; the second finds no slash and returns Flag. Any missing part throws with
// the whole path in the message.
Platform::SceneNode& HomePageFixture::At(Platform::SceneNode& from, const std::string& path) {
    Platform::SceneNode* at = &from;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Platform::SceneNode* next = nullptr;
        // The loop does not stop at the first match, so the last living child of that name wins.
        // Destroyed children are passed over, as they may still be attached.
        for (const auto& child : at->Children()) {
            if (child->Name() == name && !child->IsDestroyed()) next = child.get();
        }
        if (next == nullptr) throw std::runtime_error("no node " + path);
        at = next;
        if (slash == std::string::npos) return *at;
        start = slash + 1;
    }
}

Platform::SceneNode* HomePageFixture::Scenery() const { return skins_->GetCurrentLobbyInstance(); }

// Only the headless engine records its console; with another engine the list comes back empty.
std::vector<std::string> HomePageFixture::ConsoleLines() const {
    std::vector<std::string> lines;
    auto engine = std::dynamic_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
    if (engine) {
        for (const auto& line : engine->ConsoleLines()) lines.push_back(line.Text);
    }
    return lines;
}

}  // namespace ScreenTests
