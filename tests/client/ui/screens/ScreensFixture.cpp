/*
 * Builds the lobby from its template on a core canvas and wraps it in a test fixture with
 * services, input, analytics and texts. SetUp first installs the process-wide parts, keeping what
 * each one replaced, then registers the types, and builds the lobby last, since its components may
 * use all of these from their first frame. TearDown destroys the lobby while those parts are still
 * in place and then puts the former ones back. Tests reach the nodes by paths relative to lobby_,
 * and read analytics as text lines from Reported.
 */
#include "ScreensFixture.h"

#include "UiTestViews.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../../battle/support/FakeBattleService.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "client/config/Globals.h"
#include "platform/Analytics.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/Engine.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include "support/AnalyticsFields.h"

namespace ScreenTests {

// The bundled texts in English.
struct TextSource final : Client::ILocalizationSource {
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // The pointer shares ownership with an empty shared_ptr, so it owns nothing and deletes
        // nothing. It is valid only as long as this TextSource lives.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    // No language manager here, so a test that switches languages has to install a source of its
    // own.
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }
    TextSource() {
        // Members are initialized before the constructor body runs, so config is ready here
        // although it is declared below.
        std::ifstream in(EMBER_SOURCE_DIR "/data/localization/en.json");
        std::stringstream text;
        text << in.rdbuf();
        config.SetFile("/localization/en.json", text.str());
    }
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};



void RegisterLobbyTypes() {
    Client::RegisterSharedControlTypes();
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterScreenComponentTypes();
    // Last on purpose: the lookups by name inside see whatever the client calls above have
    // registered.
    RegisterScreenTestViews();
}

Platform::SceneNode& BuildLobby(Platform::IEngine& engine, Platform::SceneNode* canvasNode) {
    auto& core = UiTests::MakeCoreCanvas(engine, canvasNode);
    // The screens draw under the windows, popups and hints.
    auto& screens = UiTests::Stretched(engine, "Screens", *core.Node());
    engine.SetSiblingIndex(screens, 0);
    // The cast gives null both for a missing resource and for one that is not a node template, so
    // the one check below covers both.
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource("UI/Tests/LobbyScreens"));
    if (!tmpl) throw std::runtime_error("no lobby template");
    // The copy sits under Screens, which sits under the core canvas. SetUp walks these two parents
    // up to find the canvas, so another layer in between would break it.
    return engine.Instantiate(*tmpl, &screens);
}

Platform::SceneNode& BuildLobbyInRun(Platform::HeadlessEngine& engine) {
    RegisterLobbyTypes();
    Platform::SceneNode* canvas = nullptr;
    // The loop does not stop at the first match: with several roots named Canvas, the last one is
    // used.
    for (auto* root : engine.SceneRoots()) {
        if (root->Name() == "Canvas") canvas = root;
    }
    if (canvas == nullptr) throw std::runtime_error("no root canvas in the run");
    return BuildLobby(engine, canvas);
}

// Defined here, not in the header, because TextSource is complete only in this file and the
// unique_ptr member needs the full type to delete it.
ScreensFixture::ScreensFixture() = default;
ScreensFixture::ScreensFixture(const std::string& language) : FeatureTesting::ClientMetaFixture(language) {}
ScreensFixture::~ScreensFixture() = default;

void ScreensFixture::SetUp() {
    ClientMetaFixture::SetUp();
    // Install returns the object it replaces. Each one is kept in a member so that TearDown can
    // put it back, as these are process-wide and would otherwise leak into the next test.
    previousRender_ = Platform::RenderState::Install(nullptr);
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    Client::UIHelper::Reset();
    // Reported casts the current analytics back to this recording type, so a test that installs
    // another kind gets an empty list.
    previousAnalytics_ = Platform::Analytics::Install(std::make_shared<Platform::RecordingAnalytics>());
    Client::MetricsWrapper::Instance().Reset();
    // Consent is given after the reset, so the wrapper starts each test from the same state with
    // the answer Given.
    Client::MetricsWrapper::Instance().SetConsent(
        std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
    texts_ = std::make_unique<TextSource>();
    static_cast<void>(Client::Globals::Instance());
    // The source is held as a raw pointer to texts_, so TearDown has to point it elsewhere before
    // the fixture is destroyed.
    Client::Localization::SetProcessSource(texts_.get());
    meta_->Register<Client::TempleFuseService>(std::make_shared<Client::TempleFuseService>());
    meta_->Register<Client::RouletteServiceScheduleClient>();
    meta_->Register<Client::RouletteServiceClient>(std::make_shared<Client::RouletteServiceClient>());
    battle_ = std::make_shared<Client::Tests::FakeBattleService>();
    // Registered under the interface, while battle_ keeps the concrete type for the tests to work
    // with.
    meta_->Register<Battle::IBattleService>(battle_);
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    Client::GameStateController::Instance().Initialize();
    RegisterLobbyTypes();
    // The stand-in library window has a layout of its own: the shipped one names the real
    // window's parts.
    if (const auto* library = Platform::ResourceTypes::Find(Ember::TypeName<UIWindowLibrary>());
        library != nullptr && library->Type == &typeid(UIWindowLibrary)) {
        // Both classes would answer to the same type name, so the condition above compares the C++
        // type and leaves a real window with its shipped layout.
        auto layout = std::make_shared<Platform::NodeTemplate>();
        layout->Name = "UIWindowLibrary";
        // The layout stores factories, not components, so each one makes a new component when it
        // is called. Both anchors sit at the centre, which makes the size delta the full size,
        // 1000 by 1400.
        layout->Components.emplace_back([] {
            auto rect = std::make_shared<Platform::RectTransform>();
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetSizeDelta({1000.0f, 1400.0f});
            return std::static_pointer_cast<Platform::Component>(rect);
        });
        layout->Components.emplace_back(
            [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<Platform::Image>()); });
        layout->Components.emplace_back(
            [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<UIWindowLibrary>()); });
        Engine().AddResource("UI/UIWindowLibrary", layout);
    }
    // Taken before the lobby is built: events from the setup above are left out of Reported, but
    // those from the lobby's own start and first frames are in it.
    reportedBefore_ = Reported().size();
    lobby_ = &BuildLobby(Engine(), nullptr);
    // Kept as a handle, so DestroyLobby can tell whether the canvas still exists.
    canvas_ = lobby_->Parent()->Parent()->Handle();
    RunFrames(3);
}

void ScreensFixture::TearDown() {
    // First, so that the screens shut down while the services, texts and input they were built
    // with are still installed.
    DestroyLobby();
    Client::ServiceLocator::Instance().SetParent(nullptr);
    // Moves the process source off texts_, which dies with the fixture.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::MetricsWrapper::Instance().Reset();
    Platform::Analytics::Install(previousAnalytics_);
    Client::GameStateController::Instance().Initialize();
    Client::UIHelper::Reset();
    Platform::EventSystem::Install(previousEvents_);
    Platform::Input::Install(previousInput_);
    Platform::RenderState::Install(previousRender_);
    ClientMetaFixture::TearDown();
}

void ScreensFixture::DestroyLobby() {
    // The handle gives null once the canvas is gone, so a test may call this itself and TearDown
    // may call it again.
    if (auto* canvas = canvas_.Get()) {
        Engine().Destroy(*canvas);
        RunFrames(1);
    }
    lobby_ = nullptr;
}

// The component is dereferenced unchecked: the template must have it on that node. The reference
// is good until the lobby is destroyed.
Client::PageController& ScreensFixture::Pages() { return *At("Menu/Pages").GetComponent<Client::PageController>(); }

Client::PageTerritory& ScreensFixture::Territory() {
    return *At("Menu/Pages/Territory").GetComponent<Client::PageTerritory>();
}

UIPageTest& ScreensFixture::Page(const std::string& name) { return *At("Menu/Pages/" + name).GetComponent<UIPageTest>(); }

Platform::SceneNode& ScreensFixture::At(const std::string& path) { return UiTests::NodeAt(*lobby_, path); }

void ScreensFixture::PressBack() {
    // The key event has to be sent before the handler's Update, which is what acts on it.
    TestSupport::HeadlessEngineFixture::Send(Platform::InputEvent::Kind::BackKey, {});
    // The lobby root's frame loop does this; the fixture has none.
    Client::BackButtonHandler().Update();
}

std::vector<std::string> ScreensFixture::Reported() const {
    std::vector<std::string> out;
    auto recorder = std::dynamic_pointer_cast<Platform::RecordingAnalytics>(Platform::Analytics::Current());
    if (recorder == nullptr) return out;
    const auto events = recorder->Events();
    // Skips what was recorded before the lobby was built. The list keeps growing through the test,
    // so callers compare sizes or look at the last line.
    for (size_t i = reportedBefore_; i < events.size(); ++i) {
        std::string line = events[i].Name;
        // An event rate_us with the field rate_result set to back becomes "rate_us
        // rate_result=back". One without fields is its bare name, and a field without a value is
        // written as null.
        for (const auto& [key, value] : TestSupport::CallerFields(events[i])) line += " " + key + "=" + value.value_or("null");
        out.push_back(line);
    }
    return out;
}

}  // namespace ScreenTests
