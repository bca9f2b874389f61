/*
 * Builds the surroundings the save tools need, with both request clients pointed at one loopback
 * server, and takes them down again. SetUp fills the process-wide locator and swaps in a fresh UI
 * manager; a test then calls MakeSaveService if it needs the save service. Requests finish only
 * while frames run, so the waiting helpers alternate a short sleep with a frame. The remaining
 * helpers read results back from the server's request log, the engine console and the UI manager's
 * activations. TearDown releases the shared state before the base fixture ends.
 */
#include "SaveToolsFixture.h"

#include <fstream>

#include "base/ExceptionText.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIHintGradient.h"
#include "platform/Application.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "services/army/IPlayerManager.h"
#include "support/CoreCanvasStandIn.h"
#include "support/SceneSearch.h"

namespace DevTools::Tests {

// Level is read afresh at each call, so SetLevel takes effect in the middle of a test. A test that
// does not set it runs at level 3.
class StubPlayers final : public Meta::Managers::IPlayerManager {
public:
    int32_t CurrentLevel() override { return Level; }
    int32_t Level = 3;
};

Platform::PlatformSettings SaveToolsFixture::EngineSettings() const {
    Platform::PlatformSettings settings;
    settings.WebMode = Platform::WebRequestMode::Free;
    return settings;
}

// The argument is spliced in as raw JSON, so several responses must already be separated by
// commas. An empty string gives "Responses":[], a successful reply that carries no results.
std::string SaveToolsFixture::Replying(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

// Binary mode keeps line ends as given on every platform, and an existing file is overwritten. The
// temporary stream closes at the end of the statement, so the file is complete on return.
void SaveToolsFixture::WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void SaveToolsFixture::SetUp() {
    DevMenuFixture::SetUp();
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    // Install hands back the manager that was in place. It is kept so that TearDown can restore it
    // for whatever runs next in the process.
    previousUi_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    TestSupport::MakeCoreCanvas(Engine());
    Platform::Application::ResetQuitCalls();

    auto& locator = Client::ServiceLocator::Instance();
    locator.Register<Client::Net::ServerRequestSynchronizationContext>();
    authInfo_ = std::make_shared<Client::Net::AuthInfoManager>();
    authInfo_->SetUserId("p_7");
    locator.Register<Client::Net::AuthInfoManager>(authInfo_);
    game_ = std::make_shared<Client::Net::GameServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    locator.Register<Client::Net::GameServerRequestManager>(game_);
    // More than a check: the locator initialises an instance at its first look-up, so this makes
    // that happen before the token is set.
    ASSERT_EQ(locator.GetInstance<Client::Net::GameServerRequestManager>(), game_);
    game_->SetToken(server_.Url("/game"), "tok-1");
    matchmaking_ = std::make_shared<Client::Net::ServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    locator.Register<Client::Net::ServerRequestManager>(matchmaking_);
    ASSERT_EQ(locator.GetInstance<Client::Net::ServerRequestManager>(), matchmaking_);
    // Both clients talk to the same server and are told apart by path, "/game" for the one and
    // "/pvp" for the other. Sent() relies on exactly these two paths.
    matchmaking_->SetToken(server_.Url("/pvp"), "tok-2");
    locator.Register<Client::JournalContainer>();
    locator.Register<Client::JournalSaveService>();
    auto clock = std::make_shared<Client::CloudTimeManager>();
    clock->Initialize(1'800'000'000);
    locator.Register<Client::CloudTimeManager>(clock);
    players_ = std::make_shared<StubPlayers>();
    locator.Register<Meta::Managers::IPlayerManager>(players_);
}

void SaveToolsFixture::TearDown() {
    // Popups asked for finish loading before the engine goes.
    RunFrames(3);
    service_.reset();
    game_.reset();
    matchmaking_.reset();
    // The pump was built on the engine, so it has to go before the base fixture's TearDown.
    pump_.reset();
    Client::UIManager::Install(previousUi_);
    Platform::Application::ResetQuitCalls();
    DevMenuFixture::TearDown();
}

// The service is registered under its own type and then under the provider interface, so code
// asking for either reaches it. With load false a test can prepare the server first and call
// LoadSaves itself.
void SaveToolsFixture::MakeSaveService(bool load) {
    service_ = std::make_shared<Client::SaveService>();
    auto& locator = Client::ServiceLocator::Instance();
    locator.Register<Client::SaveService>(service_);
    locator.RegisterInterface<Meta::Managers::SaveData::ISaveDataProvider, Client::SaveService>();
    // The first look-up initialises it.
    ASSERT_EQ(locator.GetInstance<Client::SaveService>(), service_);
    if (load) LoadSaves();
}

void SaveToolsFixture::LoadSaves() {
    server_.Route("POST", "/game", {.Body = Replying(R"({"GetUserDataResponse":{"UserData":{}}})")});
    const auto task = service_->LoadAllAsync();
    RunUntilDone(task);
    ASSERT_FALSE(task.IsFaulted()) << Ember::ExceptionText(task.Exception());
    // Replaced only once the load has finished; any earlier and the load could receive this reply
    // without the user data it asks for.
    server_.Route("POST", "/game", {.Body = Replying("")});
}

void SaveToolsFixture::SetLevel(int32_t level) { players_->Level = level; }

// Gives up after 5000 rounds of at least one millisecond each, so a failure takes five seconds or
// more. The condition is evaluated again for the assertion, so it must be repeatable and stay true
// once met. A failed assertion returns from this helper only; the calling test goes on.
void SaveToolsFixture::RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    ASSERT_TRUE(done());
}

// One request can carry several commands, so each entry of "Requests" is examined. For a batch
// [{"A":{}},{"B":{}}], Sent("B") gives one body. Requests on other paths, such as the handshake,
// are skipped before parsing, and a batch without "Requests" adds nothing.
std::vector<boost::json::object> SaveToolsFixture::Sent(const std::string& command) const {
    std::vector<boost::json::object> bodies;
    for (const auto& request : server_.Requests()) {
        if (request.Path != "/game" && request.Path != "/pvp") continue;
        const auto batch = boost::json::parse(request.Body);
        const auto* list = batch.as_object().if_contains("Requests");
        if (list == nullptr) continue;
        for (const auto& entry : list->as_array()) {
            if (const auto* body = entry.as_object().if_contains(command)) bodies.push_back(body->as_object());
        }
    }
    return bodies;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
size_t SaveToolsFixture::LinesContaining(const std::string& text) {
    size_t count = 0;
    for (const auto& line : Engine().ConsoleLines()) count += line.Text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::string SaveToolsFixture::HintText() {
    const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
    if (hints.empty()) return "";
    auto* text = TestSupport::FindDescendant(*hints.front()->Node(), "Text");
    return text != nullptr ? text->GetComponent<Platform::Label>()->Text() : "";
}

// Rebuilt from the activations at each call, with setups of other popup types left out. The
// pointers are borrowed, so callers must not delete them.
std::vector<const Client::UISetupPopupConfirmation*> SaveToolsFixture::Confirmations() const {
    std::vector<const Client::UISetupPopupConfirmation*> setups;
    for (const auto& activation : Client::UIManager::Instance()->Activations()) {
        if (const auto* setup = activation.SetupAs<Client::UISetupPopupConfirmation>()) setups.push_back(setup);
    }
    return setups;
}

}  // namespace DevTools::Tests
