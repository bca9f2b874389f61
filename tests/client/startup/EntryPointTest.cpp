#include "client/startup/EntryPoint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../config/ClientConfigFixture.h"
#include "base/Exceptions.h"
#include "client/config/ConfigPathStorage.h"
#include "client/config/Globals.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IAdsWindow.h"
#include "client/core/ServiceBus.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/BusEvents.h"
#include "client/net/AuthManager.h"
#include "client/net/AuthRecords.h"
#include "client/net/NetworkExceptions.h"
#include "client/core/GameServicesManager.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/consent/UserConsentManager.h"
#include "client/startup/ConsentFlow.h"
#include "client/startup/Loaders.h"
#include "client/startup/SaveSceneLoaders.h"
#include "client/startup/StepLoaders.h"
#include "client/startup/UILoadingCanvas.h"
#include "client/startup/UIPopupBanned.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "client/util/Localization.h"
#include "platform/Application.h"
#include "platform/app/ApplicationEvents.h"
#include "platform/app/DeviceServices.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdk/AdsService.h"
#include "platform/DevicePreferences.h"
#include "platform/PlatformSettings.h"
#include "platform/net/WebRequestMode.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/SignInService.h"
#include "platform/storage/CredentialStore.h"
#include "platform/time/Time.h"
#include "meta/core/ISettingsLookup.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Tests {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Startup::EntryPoint;
using Startup::ILoader;
using Startup::UIPopupMessageSeparated;
using Kind = Platform::HeadlessEngine::ConsoleKind;

// Fails with its exception, in Begin or in its first Process.
class ThrowingLoader final : public ILoader {
public:
    // With inBegin false, Begin returns normally and the error comes out of Process, so the loader
    // counts as started when it fails. With true it fails before any Process call.
    ThrowingLoader(std::exception_ptr error, bool inBegin) : error_(std::move(error)), inBegin_(inBegin) {}
    std::string Name() const override { return "FakeLoader"; }
    // Stays false so that the loader can't be passed over as done before Process has had its
    // chance to throw.
    bool IsComplete() const override { return false; }
    void Begin() override {
        if (inBegin_) std::rethrow_exception(error_);
    }
    void Process() override { std::rethrow_exception(error_); }
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return 0.0f; }

private:
    // An exception_ptr can be rethrown any number of times, so the same loader or a rebuilt list
    // can fail again with the same exception object.
    std::exception_ptr error_;
    bool inBegin_;
};

// A row of the test's own: it carries a name and completes on its first Process.
class StandInLoader final : public ILoader {
public:
    explicit StandInLoader(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    // False until Process has run, so the row takes a Process call to finish and can't be complete
    // straight after Begin.
    bool IsComplete() const override { return processed_; }
    void Begin() override {}
    void Process() override { processed_ = true; }
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return processed_ ? 1.0f : 0.0f; }

private:
    std::string name_;
    bool processed_ = false;
};

// The default list's rows that reach the servers, the save, the scenes or the client services,
// which the sign-in, save, scene and step loader tests and the client run cover: here each is
// a row of the same name that completes at once, so the list's order, numbering and failure
// handling stand alone.
std::vector<EntryPoint::LoaderPtr> WithStandInRows(std::vector<EntryPoint::LoaderPtr> steps) {
    // The match is by the exact text that Name() returns. A loader renamed in the default list no
    // longer matches and would run for real in these tests, so the two have to change together.
    static const std::set<std::string> serviceRows{
        "SaveServiceAutoDisable", "GooglePlayServerTokenLoader", "AuthorizationLoader", "HandshakeLoader",
        "ClanInitializationLoader", "ClientServicesLoader", "LocalNotificationInitLoader",
        "SaveServiceMigration", "SaveServiceLoadAll", "InitializeTime", "InitializeEssentials", "PrewarmAssetBundles",
        "SceneLoader", "AnimationsAtlasLoader", "RegisterBattleServicesLoader", "Scene Activation", "Load Location Skins",
        "SaveServiceAutoEnable", "ClearLoader", "Disable Loading Cap Loader"};
    for (auto& step : steps) {
        // The row is replaced in place, so the length of the list and the position of every row
        // stay as the default list built them. The real loader is dropped without its Begin being
        // called.
        if (serviceRows.contains(step->Name())) step = std::make_shared<StandInLoader>(step->Name());
    }
    return steps;
}

// The default list, or the test's own, with every call to it recorded.
class ScriptedEntryPoint final : public EntryPoint {
public:
    using Steps = std::function<std::vector<LoaderPtr>(bool needServerToken)>;

    std::vector<LoaderPtr> GetSteps(bool needServerToken, const std::optional<std::string>& path) override {
        calls.push_back(needServerToken);
        auto steps = script ? script(needServerToken) : WithStandInRows(EntryPoint::GetSteps(needServerToken, path));
        names.emplace_back();
        for (const auto& step : steps) names.back().push_back(step->Name());
        return steps;
    }

    Steps script;
    // One entry for each time the list was built: {false, true} means a first list without the
    // server token row and one rebuild that asked for it.
    std::vector<bool> calls;

protected:
    // The test's locator holds what it registers itself.
    void RegisterSaveService() override {}
    void RegisterServerServices() override {}
    void RegisterServices() override {}

public:
    // The row names of each built list, in step with calls, so names.back() is the latest list.
    std::vector<std::vector<std::string>> names;
};

// Gives a fixed answer to whether an ad is on screen, which decides if a pause may save.
class FixedAds final : public IAdsWindow {
public:
    explicit FixedAds(bool call) : call_(call) {}
    bool IsAdsCall() const override { return call_; }

private:
    bool call_;
};

// Collects the pause states published on the bus during its own lifetime. The bus is handed this,
// so the object has to stay where it is until the destructor unsubscribes it.
class PauseListener {
public:
    PauseListener() { ServiceBus::Instance().Subscribe<EventApplicationPauseChanged>(this, &PauseListener::On); }
    ~PauseListener() { ServiceBus::Instance().Unsubscribe<EventApplicationPauseChanged>(this, &PauseListener::On); }
    void On(EventApplicationPauseChanged& event) { seen.push_back(event.IsPaused()); }
    std::vector<bool> seen;
};

// Swaps the process-wide platform services for recording ones tied to this test's engine, and
// keeps what Install returns so that TearDown can put the earlier ones back.
class EntryPointTest : public ClientConfigTest {
protected:
    // The base runs first because the engine, the root folder and the preferences used below come
    // from it.
    void SetUp() override {
        ClientConfigTest::SetUp();
        WritePackageFolder("configs", BundledData());
        locator->Register<ConfigPathStorage>();
        // The services the start-up rows hand to the consent flow (RegisterServices is left out).
        locator->Register<GameServicesManager>();
        // The stand-in handshake says nothing of the platform's consent check.
        auto cmp = std::make_shared<GoogleCmpService>();
        cmp->SetCheckCmp(false);
        locator->Register<GoogleCmpService>(cmp);
        previousDevice_ = Platform::DeviceServices::Install(std::make_shared<Platform::RecordingDeviceServices>(0));
        // The credential file lies below the test's own root, so tokens written by one test don't
        // reach the credentials of the process.
        previousCredentials_ = Platform::CredentialStore::Install(
            std::make_shared<Platform::FileCredentialStore>(root / "persistent" / "credentials.json"));
        // These flags are static and outlive a test. A set flag takes rows out of the default
        // list: the quality flag drops one of the 35 rows and the analytics flag two more, so the
        // row counts checked below hold just when both start cleared.
        Startup::QualitySetter::ResetLoadCompleted();
        Startup::AnalyticsEnhancer::ResetLoadCompleted();
        Startup::ConsentFlow::Reset();
        // The player accepted the consent window on an earlier start.
        Platform::Preferences::Current()->SetString(Consent::UserConsentManager::PlayerPrefsConsentKey, "1");
        // The SDKs of this test's engine; the process defaults stay bound to the first engine.
        const auto& sdkSettings = *Platform::PlatformSettings::Current();
        previousAds_ = Platform::AdsService::Install(std::make_shared<Platform::RecordingAdsService>(engine, sdkSettings));
        previousConsent_ =
            Platform::ConsentService::Install(std::make_shared<Platform::RecordingConsentService>(engine, sdkSettings));
        previousSignIn_ =
            Platform::SignInService::Install(std::make_shared<Platform::RecordingSignInService>(engine, sdkSettings));
        // The quit count is static too, and a test below expects exactly one quit.
        Platform::Application::ResetQuitCalls();
        Platform::Application::ResetDisplaySettings();
        // A fresh render state, so that the quality level and the recorded changes come from this
        // test's own quality step.
        previousRender_ = Platform::RenderState::Install(
            std::make_shared<Platform::RenderState>(*Platform::PlatformSettings::Current()));
        previousEvents_ = Platform::ApplicationEvents::Install(std::make_shared<Platform::ApplicationEvents>(*engine));
    }

    // The entry's node is destroyed and the frame ended while the test's services are still
    // installed. The test's services are taken out before the base is torn down, since several of
    // them were built on its engine. The entry may be empty, as in a test that makes no scene.
    void TearDown() override {
        if (entry) engine->Destroy(*entry->Node());
        engine->EndFrame();
        entry.reset();
        // Config prewarming can still be running in the background when a test ends. It is stopped
        // and waited for here, so that it no longer works on the configs while the rest is taken
        // down.
        if (auto prewarmer = globals.ConfigPrewarmer()) {
            if (auto walk = prewarmer->StopPrewarmConfigsAsync()) walk->Wait();
        }
        Startup::QualitySetter::ResetLoadCompleted();
        Startup::AnalyticsEnhancer::ResetLoadCompleted();
        Startup::ConsentFlow::Reset();
        Platform::RenderState::Install(previousRender_);
        Platform::Application::ResetDisplaySettings();
        Platform::SignInService::Install(previousSignIn_);
        Platform::ConsentService::Install(previousConsent_);
        Platform::AdsService::Install(previousAds_);
        Platform::ApplicationEvents::Install(previousEvents_);
        Platform::CredentialStore::Install(previousCredentials_);
        Platform::DeviceServices::Install(previousDevice_);
        ClientConfigTest::TearDown();
    }

    // The start-up scene with the entry point last, as the scene lists it.
    void MakeScene(ScriptedEntryPoint::Steps script = {}) {
        // Builds new windows and a new entry each time. A test that makes a second scene has to
        // destroy the old entry's node first, because the assignments below drop the fixture's
        // pointers to it.
        popup = UIPopupMessageSeparated::Create(nullptr);
        banned = Startup::UIPopupBanned::Create(nullptr);
        canvas = Startup::UILoadingCanvas::Create(nullptr);
        entry = std::make_shared<ScriptedEntryPoint>();
        // Scripts are called later, when the entry builds its list. They may therefore refer to
        // the fixture's entry member although it is assigned just above.
        entry->script = std::move(script);
        entry->SetServiceLocator(locator);
        entry->SetGlobals(globals);
        entry->SetWindows(popup, banned, canvas);
        Startup::EntryPointServices services;
        // Ads is copied here, so a test sets it before MakeScene and makes later changes through
        // entry->Services().
        services.Ads = ads;
        services.SaveServiceTearDown = [this] { ++tearDowns; };
        services.SaveAndExit = [this] { ++saveAndExits; };
        // Reads userId at the time of the call, so a test can change or clear it after the scene
        // is made.
        services.UserId = [this] { return userId; };
        services.GameServicesErrorStatus = [this](const std::string& status) { errorStatuses.push_back(status); };
        entry->SetServices(std::move(services));
        // Attached last, so the entry has its script, locator, globals, windows and services
        // before the engine can run it.
        engine->AddComponent(engine->CreateNode("EntryPoint"), entry);
    }

    // Frames until the condition holds; background config work gets real time in between.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 20000) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // With the default limit this covers 20000 frames of 0.02 s, or 400 s of engine time.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine->RunFrame(0.02);
            // The first 51 frames run without a pause, which keeps short tests quick. After that
            // each frame gives background threads a millisecond of real time.
            if (i > 50) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Catches a condition that came true in the very last frame. False means that the limit
        // was used up.
        return condition();
    }

    // For tests that depend on an exact frame count, where RunUntil would hide a start that comes
    // too early or too late.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(0.02);
    }

    // Returns copies in the order of recording, taken from all events of the test so far. A test
    // that makes several scenes has to tell the events of each apart itself.
    std::vector<Platform::AnalyticsEvent> EventsNamed(const std::string& name) const {
        std::vector<Platform::AnalyticsEvent> found;
        for (const auto& event : analytics->Events()) {
            if (event.Name == name) found.push_back(event);
        }
        return found;
    }

    // Tells a parameter that was sent with no value, given as <null>, from one that was not sent,
    // given as <absent>.
    static std::string Param(const Platform::AnalyticsEvent& event, const std::string& name) {
        for (const auto& [key, value] : event.Parameters) {
            if (key == name) return value.value_or("<null>");
        }
        return "<absent>";
    }

    // The step names in the order reported, each in the form number, underscore, loader name, such
    // as 01_A.
    std::vector<std::string> StepNames() const {
        std::vector<std::string> steps;
        for (const auto& event : EventsNamed("technical")) steps.push_back(Param(event, "step_name"));
        return steps;
    }

    // The list with the loader of that name replaced by one that fails once with the error.
    ScriptedEntryPoint::Steps FailOnceAt(std::string name, std::exception_ptr error) {
        // The flag is shared because a std::function may be copied. Every copy of the script then
        // sees that the failure has already been used.
        auto failed = std::make_shared<bool>(false);
        // Captures this and not the entry, so the entry is looked up when the list is built and
        // the script may be made before or after MakeScene.
        return [this, name, error, failed](bool needServerToken) {
            auto steps = WithStandInRows(entry->EntryPoint::GetSteps(needServerToken, std::nullopt));
            if (!*failed) {
                // Keeps the failing loader at the replaced row's position, but under the name
                // FakeLoader. If no row has the given name, nothing fails, and the flag is set all
                // the same.
                for (auto& step : steps) {
                    if (step->Name() == name) step = std::make_shared<ThrowingLoader>(error, false);
                }
                *failed = true;
            }
            return steps;
        };
    }

    std::shared_ptr<ServiceLocatorCore> locator = std::make_shared<ServiceLocatorCore>();
    Globals globals;
    std::shared_ptr<UIPopupMessageSeparated> popup;
    std::shared_ptr<Startup::UIPopupBanned> banned;
    std::shared_ptr<Startup::UILoadingCanvas> canvas;
    // Empty until MakeScene is called, hence the checks for it in TearDown and in the loops that
    // make several scenes.
    std::shared_ptr<ScriptedEntryPoint> entry;
    // Null means that there is no ads window to ask.
    std::shared_ptr<const IAdsWindow> ads;
    std::string userId = "u-17";
    int tearDowns = 0;
    int saveAndExits = 0;
    std::vector<std::string> errorStatuses;

private:
    // What was installed before this test, handed back to Install in TearDown.
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
    std::shared_ptr<Platform::ICredentialStore> previousCredentials_;
    std::shared_ptr<Platform::ApplicationEvents> previousEvents_;
    std::shared_ptr<Platform::IAdsService> previousAds_;
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::IConsentService> previousConsent_;
    std::shared_ptr<Platform::ISignInService> previousSignIn_;
};

TEST_F(EntryPointTest, TheRestartListenerRowIsItsRealLoader) {
    std::vector<EntryPoint::LoaderPtr> built;
    MakeScene([this, &built](bool needServerToken) {
        built = entry->EntryPoint::GetSteps(needServerToken, std::nullopt);
        return std::vector<EntryPoint::LoaderPtr>{std::make_shared<StandInLoader>("A")};
    });
    ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); }));
    const auto row = std::find_if(built.begin(), built.end(),
                                  [](const auto& step) { return step->Name() == "InitializeRestartClientManager"; });
    ASSERT_NE(row, built.end());
    EXPECT_NE(std::dynamic_pointer_cast<Startup::InitializeRestartClientManager>(*row), nullptr);
    // The third row after the scene activation, as the list places it.
    ASSERT_GE(row - built.begin(), 3);
    // The distance was checked first, since row - 3 would otherwise point before the start of the
    // list.
    EXPECT_EQ((*(row - 3))->Name(), "Scene Activation");
}

TEST_F(EntryPointTest, ADownloadPathAddsTheDownloadRowAfterTheQualityStepAndItLogsTheLoad) {
    std::vector<std::vector<EntryPoint::LoaderPtr>> built;
    MakeScene([this, &built](bool needServerToken) {
        built.push_back(entry->EntryPoint::GetSteps(needServerToken, std::string("downloaded")));
        built.push_back(entry->EntryPoint::GetSteps(needServerToken, std::nullopt));
        return std::vector<EntryPoint::LoaderPtr>{std::make_shared<StandInLoader>("A")};
    });
    ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); }));
    ASSERT_EQ(built.size(), 2u);
    const auto& withPath = built[0];
    ASSERT_GE(withPath.size(), 8u);
    // Indexes are one below row numbers: index 5 is row 6, the quality step, and index 6 is row 7,
    // which exists just when a path is given.
    EXPECT_EQ(withPath[5]->Name(), "QualitySetter");
    EXPECT_EQ(withPath[6]->Name(), "DownloadConfigsLoader");
    EXPECT_EQ(withPath[7]->Name(), "ConfigStorageInitializationAwaiter");
    EXPECT_EQ(withPath.size(), built[1].size() + 1);
    for (const auto& step : built[1]) EXPECT_NE(step->Name(), "DownloadConfigsLoader");

    // The row is begun directly, outside the queue. The warnings are counted beforehand so that
    // the check sees exactly the one line that this Begin adds.
    const auto warnings = ConsoleLines(Kind::Warning).size();
    withPath[6]->Begin();
    EXPECT_TRUE(withPath[6]->IsComplete());
    const auto after = ConsoleLines(Kind::Warning);
    ASSERT_EQ(after.size(), warnings + 1);
    EXPECT_EQ(after.back(), "Configs loaded!");
}

// Runs the default list to its end and checks what the start leaves behind: the canvas, the step
// events, the first-start key, the static flags, the render settings and the console.
TEST_F(EntryPointTest, FirstStartRunsTheWholeListWithItsStepEvents) {
    MakeScene();
    ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); })) << entry->FailedLoaderName().value_or("-");

    EXPECT_EQ(canvas->Maximum(), 35.0f);  // rows 7 and 10 absent
    EXPECT_EQ(canvas->Value(), 35.0f);
    // The number in a step name is the one-based place among the rows that ran, so index 29
    // carries 30_ even though two rows of the full list are absent.
    const auto steps = StepNames();
    ASSERT_EQ(steps.size(), 35u);
    EXPECT_EQ(steps.front(), "01_AdMediatorInitLoader");
    EXPECT_EQ(steps[4], "05_GameServicesLoader");
    EXPECT_EQ(steps[29], "30_Scene Activation");
    EXPECT_EQ(steps.back(), "35_Disable Loading Cap Loader");
    for (const auto& event : EventsNamed("technical")) {
        EXPECT_EQ(Param(event, "first_start"), "true");
        EXPECT_NE(Param(event, "duration_ms"), "<absent>");
    }
    ASSERT_FALSE(analytics->Events().empty());
    // The game start is reported before any loader step.
    EXPECT_EQ(analytics->Events().front().Name, "GameStart");
    // The key is written during the first start, and a later start recognises itself by it.
    EXPECT_EQ(preferences->GetString(EntryPoint::FirstStartKey), "1");
    EXPECT_TRUE(AnalyticsManager::Instance()->IsInitialized());
    EXPECT_TRUE(globals.IsValid());
    EXPECT_TRUE(Startup::QualitySetter::IsLoadCompleted());
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::Application::SleepTimeout(), Platform::Application::NeverSleep);
    EXPECT_EQ(Platform::RenderState::Current()->Quality().GetQualityLevel(), 0);
    ASSERT_FALSE(Platform::RenderState::Current()->Quality().Changes().empty());
    EXPECT_TRUE(Platform::RenderState::Current()->Quality().Changes().back().ApplyExpensiveChanges);
    EXPECT_TRUE(Startup::AnalyticsEnhancer::IsLoadCompleted());

    const auto lines = ConsoleLines(Kind::Log);
    // Compares beginnings because the lines go on with durations, which differ from run to run.
    auto has = [&lines](const std::string& prefix) {
        for (const auto& line : lines) {
            if (line.starts_with(prefix)) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("Loader 'AdMediatorInitLoader' started"));
    EXPECT_TRUE(has("Loader 'AdMediatorInitLoader' completed in "));
    EXPECT_TRUE(has("Total loading time: "));

    // In lock-step the background config work ends in the row that starts it, so its lines
    // come between that row's two, run after run.
    const auto at = [&lines](const std::string& prefix) {
        // A line that is not found gives lines.size(). That is why the storage and walk positions
        // are checked against size before their order means anything.
        return std::find_if(lines.begin(), lines.end(), [&prefix](const auto& line) { return line.starts_with(prefix); }) -
               lines.begin();
    };
    ASSERT_TRUE(Platform::PlatformSettings::Current()->WebMode == Platform::WebRequestMode::LockStep);
    const auto size = static_cast<std::ptrdiff_t>(lines.size());
    const auto storage = at("Prewarmed config storage in ");
    ASSERT_LT(storage, size);
    EXPECT_LT(at("Loader 'ConfigStoragePrewarmer' started"), at("Started prewarming config storage"));
    EXPECT_LT(storage, at("Loader 'ConfigStoragePrewarmer' completed in "));
    const auto walk = at("Prewarmed configs in ");
    ASSERT_LT(walk, size);
    EXPECT_LT(at("Loader 'ConfigInitializer' started"), walk);
    // The end of the config walk has to be followed directly by the end of its row, with no other
    // log line in between.
    EXPECT_EQ(walk + 1, at("Loader 'ConfigInitializer' completed in "));
}

TEST_F(EntryPointTest, ALaterStartIsNoFirstStart) {
    // Written before the scene is made, so the entry finds the mark of an earlier start and
    // reports first_start as false.
    preferences->SetString(EntryPoint::FirstStartKey, "1");
    MakeScene([](bool) { return std::vector<EntryPoint::LoaderPtr>{std::make_shared<StandInLoader>("A")}; });
    ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); }));
    const auto events = EventsNamed("technical");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events.front(), "first_start"), "false");
}

TEST_F(EntryPointTest, TheStartWaitsForTheSdkAndOneMoreFrame) {
    MakeScene([](bool) { return std::vector<EntryPoint::LoaderPtr>{}; });
    // The SDK is on from creation: the first frame sees it ready, the second starts.
    RunFrames(1);
    EXPECT_TRUE(EventsNamed("GameStart").empty());
    RunFrames(1);
    EXPECT_EQ(EventsNamed("GameStart").size(), 1u);
    // With an empty list the queue is finished in the same frame in which the start happens.
    EXPECT_TRUE(entry->IsQueueFinished());
}

TEST_F(EntryPointTest, NothingLeavesTheDeviceBeforeConsent) {
    // With no consent object events are held back, and the start has to run to its end all the
    // same.
    MetricsWrapper::Instance().SetConsent(nullptr);
    MakeScene([](bool) {
        return std::vector<EntryPoint::LoaderPtr>{std::make_shared<StandInLoader>("A"),
                                                  std::make_shared<StandInLoader>("B")};
    });
    ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); }));
    EXPECT_TRUE(analytics->Events().empty());

    MetricsWrapper::Instance().SetConsent(
        std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    // The answer releases the held events in the order in which they were made.
    MetricsWrapper::Instance().ConsentAnswered();
    std::vector<std::string> names;
    // GameStart has no step_name, so it shows up as <absent> beside the two numbered steps.
    for (const auto& event : analytics->Events()) names.push_back(event.Name + " " + Param(event, "step_name"));
    EXPECT_EQ(names, (std::vector<std::string>{"GameStart <absent>", "technical 01_A", "technical 02_B"}));
}

// A retry builds a shorter list, since rows whose work is already done are left out, while step
// numbers and the loader count carry on from the failed attempt.
TEST_F(EntryPointTest, ARetryRebuildsTheListAndStepNumbersGoOn) {
    struct Case {
        std::string failAt;
        // The length of the rebuilt list. Failing at the handshake leaves the quality row out, 35
        // - 1 = 34; failing at the consent wait leaves out the two analytics rows as well, 34 - 2
        // = 32.
        int32_t retryTotal;
    };
    // The quality step runs before the handshake; the analytics rows before the consent wait.
    for (const Case& c : {Case{"HandshakeLoader", 34}, Case{"ConsentFlowWaitLoader", 32}}) {
        SCOPED_TRACE(c.failAt);
        if (entry) {
            engine->Destroy(*entry->Node());
            engine->EndFrame();
        }
        // The previous case has set these flags, which would shorten this case's first list too.
        Startup::QualitySetter::ResetLoadCompleted();
        Startup::AnalyticsEnhancer::ResetLoadCompleted();
        Startup::ConsentFlow::Reset();
        // Events pile up over both cases, so this marks where the current case's steps begin.
        const size_t before = StepNames().size();
        MakeScene();
        // Set before any frame runs, so the first list that is built is already the failing one.
        entry->script = FailOnceAt(c.failAt, std::make_exception_ptr(NetworkException(FailedWebRequest{"u", "down", 0})));
        ASSERT_TRUE(RunUntil([this] { return popup->IsShown(); }));
        const int32_t completed = entry->CurrentLoaderNumber();
        const auto firstContext = entry->LastAuthorizationContext();
        EXPECT_EQ(entry->ShownCaptionKey(), "caption_network_error");
        // A network failure drops the rows that were still waiting, and the retry starts from a
        // new list.
        EXPECT_EQ(entry->Queue().QueuedCount(), 0u);

        ASSERT_TRUE(RunUntil([this] { return popup->IsButtonVisible(); }));
        // Pressing the button rebuilds at once: the hidden popup, the new canvas maximum and the
        // new authorization context are checked with no frame run in between.
        popup->PressButton();
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(canvas->Maximum(), static_cast<float>(c.retryTotal));
        EXPECT_NE(entry->LastAuthorizationContext(), firstContext);
        ASSERT_EQ(entry->calls, (std::vector<bool>{false, false}));
        ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); }));
        auto steps = StepNames();
        steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_GT(steps.size(), static_cast<size_t>(completed));
        // If 12 steps had completed before the failure, index 12 would hold the first step of the
        // retry and its name would be 13_AdMediatorInitLoader.
        EXPECT_EQ(steps[completed], Ember::Format("{0:00}_AdMediatorInitLoader", completed + 1));
        // In the same example a retry of 34 rows ends at 12 + 34 = 46.
        EXPECT_EQ(entry->CurrentLoaderNumber(), completed + c.retryTotal);
    }
}

TEST_F(EntryPointTest, ServerTokenRetriesPutTheTokenRowAtPosition10) {
    MakeScene();
    entry->script = FailOnceAt("HandshakeLoader", std::make_exception_ptr(Startup::ServerTokenTimeoutException()));
    // No button is pressed here, because a server token timeout rebuilds the list by itself, this
    // time asking for the token row.
    ASSERT_TRUE(RunUntil([this] { return entry->calls.size() == 2; }));
    EXPECT_EQ(entry->calls, (std::vector<bool>{false, true}));
    ASSERT_GE(entry->names.back().size(), 10u);
    // Row 6 is gone (its flag is set), so row 10 is the eighth loader.
    EXPECT_EQ(entry->names.back()[7], "GooglePlayServerTokenLoader");
    // The quality row is gone and the token row has been added: 35 - 1 + 1 = 35. Row 7 is absent
    // in both lists, which together with the missing row 6 moves row 10 to index 7.
    EXPECT_EQ(canvas->Maximum(), 35.0f);
}

// One row of the failure table: an exception and what the player and the queue should see of it.
struct FailureCase {
    std::string name;
    // A function, so that each exception is built when its case runs.
    std::function<std::exception_ptr()> error;
    std::string captionKey;  // empty: no message popup
    // Whether the rows after the failed one are dropped. The list has one such row, so the queue
    // holds 0 or 1 afterwards.
    bool queueCleared;
    // True where the popup first appears without its button, which then turns up after a delay.
    bool buttonDelayed;
};

TEST_F(EntryPointTest, TheFailureTableShowsItsPopups) {
    using Startup::ApplicationVersionDowngradeProhibitedException;
    // Used bare by the retry test and wrapped in an aggregate here, which shows that the cause is
    // found inside the wrapper.
    const auto network = [] { return std::make_exception_ptr(NetworkException(FailedWebRequest{"u", "down", 0})); };
    const std::vector<FailureCase> cases = {
        {"426", [] { return std::make_exception_ptr(Startup::ApplicationVersionOutdatedException()); },
         "caption_application_version_outdated", false, false},
        {"427", [] { return std::make_exception_ptr(Startup::ConfigsVersionOutdatedException("p")); },
         "caption_application_version_outdated", true, false},
        {"428", [] { return std::make_exception_ptr(ApplicationVersionDowngradeProhibitedException("u-17")); },
         "Downgrade_Prohibition_title", false, false},
        {"503 now", [] { return std::make_exception_ptr(Startup::MaintenanceException(0)); }, "caption_maintenance",
         true, true},
        {"503 later", [] { return std::make_exception_ptr(Startup::MaintenanceException(90)); },
         "caption_maintenance", true, true},
        {"network in aggregate",
         [network] { return std::make_exception_ptr(Ember::AggregateException({network()})); },
         "caption_network_error", true, true},
        {"server token", [] { return std::make_exception_ptr(Startup::GooglePlayServerTokenException("x")); },
         "caption_google_error", true, true},
        {"web client", [] { return std::make_exception_ptr(Startup::GooglePlayWebClientException("no id")); },
         "caption_google_error", true, true},
        {"auth code signature",
         [] {
             Net::InvalidSignatureResponse response(std::nullopt);
             // The attached data decides the outcome. With an authorization code the refused
             // signature is shown as a Google error; with an access token the same response leads
             // to a silent rebuild, as tested further down.
             response.SupplyWithAuthData(std::make_shared<Net::AndroidGooglePlayAuthData>("code"));
             return std::make_exception_ptr(Ember::AggregateException({std::make_exception_ptr(response)}));
         },
         "caption_google_error", false, true},
        {"outside the table", [] { return std::make_exception_ptr(Ember::InvalidOperationException("odd")); },
         "caption_internal_error", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (entry) {
            engine->Destroy(*entry->Node());
            engine->EndFrame();
        }
        const auto error = c.error();
        MakeScene([error](bool) {
            return std::vector<EntryPoint::LoaderPtr>{std::make_shared<ThrowingLoader>(error, false),
                                                      std::make_shared<StandInLoader>("Next")};
        });
        // The first frame sees the SDK ready, the second starts the queue, and by the third the
        // loader's Process has thrown.
        RunFrames(3);
        ASSERT_TRUE(popup->IsShown());
        EXPECT_EQ(entry->ShownCaptionKey(), c.captionKey);
        EXPECT_EQ(popup->CaptionText(), EntryPoint::Translate(c.captionKey));
        // The Next row is the one that stays queued when the failure leaves the queue alone.
        EXPECT_EQ(entry->Queue().QueuedCount(), c.queueCleared ? 0u : 1u);
        EXPECT_EQ(entry->FailedLoaderName(), "FakeLoader");
        EXPECT_EQ(popup->IsButtonVisible(), !c.buttonDelayed);
    }
}

TEST_F(EntryPointTest, PopupTextsAndButtons) {
    // Replaces the previous scene by one whose single loader fails with the error, and runs the
    // frames needed for its popup to appear.
    auto showWith = [this](std::exception_ptr error) {
        if (entry) {
            engine->Destroy(*entry->Node());
            engine->EndFrame();
        }
        MakeScene([error](bool) {
            return std::vector<EntryPoint::LoaderPtr>{std::make_shared<ThrowingLoader>(error, false)};
        });
        RunFrames(3);
    };
    auto device = std::dynamic_pointer_cast<Platform::RecordingDeviceServices>(Platform::DeviceServices::Current());

    showWith(std::make_exception_ptr(Startup::ApplicationVersionDowngradeProhibitedException("u-17")));
    EXPECT_EQ(popup->MessageText(), EntryPoint::Translate("Downgrade_Prohibition") + "\n<color=#FFF1CF>u-17</color>");
    EXPECT_EQ(popup->ButtonText(), EntryPoint::Translate("button_application_version_outdated"));
    popup->PressButton();
    ASSERT_FALSE(device->Calls().empty());
    // Pressing the button on a version popup opens the store page of this application's own
    // identifier instead of retrying.
    EXPECT_EQ(device->Calls().back(),
              (Platform::DeviceCall{"OpenUrl", {"market://details?id=" + Platform::Application::Identifier()}}));

    showWith(std::make_exception_ptr(Startup::MaintenanceException(0)));
    EXPECT_EQ(popup->MessageText(), EntryPoint::Translate("description_maintenance"));
    EXPECT_EQ(popup->TimerRemaining(), 0);
    showWith(std::make_exception_ptr(Startup::MaintenanceException(90)));
    // The placeholder for the time is filled with an empty string, as the countdown has a text of
    // its own.
    EXPECT_EQ(popup->MessageText(), Ember::Format(EntryPoint::Translate("description_maintenance_till"), ""));
    EXPECT_EQ(popup->TimerRemaining(), 90);
    // The countdown text is written on every 15th frame.
    while (Platform::Time::FrameCount() % 15 != 14) RunFrames(1);
    // The loop stops at a count such as 14 or 29, so this frame is the 15th or 30th, on which the
    // text is written.
    RunFrames(1);
    // Fewer than 20 frames, under 0.4 s, have gone by since the 90 seconds were set, so the minute
    // part still reads 01. The seconds are left out of the check.
    EXPECT_EQ(popup->TimerText().substr(0, 6), "00:01:");

    showWith(std::make_exception_ptr(NetworkException(FailedWebRequest{"u", "down", 0})));
    EXPECT_EQ(popup->MessageText(), EntryPoint::Translate("description_network_error"));
    EXPECT_EQ(popup->ButtonText(), EntryPoint::Translate("caption_button_reload"));
    RunFrames(140);  // 2.8 s
    EXPECT_FALSE(popup->IsButtonVisible());
    // After 140 frames, 2.8 s, the button is still hidden, and after 155 frames, 3.1 s, it has to
    // be there, so the delay must end between the two.
    RunFrames(15);
    EXPECT_TRUE(popup->IsButtonVisible());
    popup->PressButton();
    // The reload asks for a new list in the press itself, again without the token row.
    EXPECT_EQ(entry->calls, (std::vector<bool>{false, false}));

    showWith(std::make_exception_ptr(Startup::GooglePlayWebClientException("no id")));
    const auto logic = EventsNamed("logic_error");
    ASSERT_FALSE(logic.empty());
    // The last event is taken, as the earlier popups of this test share the same record.
    EXPECT_EQ(Param(logic.back(), "code"), "g102");
    EXPECT_EQ(Param(logic.back(), "message"), "no id");
    EXPECT_EQ(popup->MessageText(), EntryPoint::Translate("description_google_webclient_error"));
    ASSERT_TRUE(RunUntil([this] { return popup->IsButtonVisible(); }));
    popup->PressButton();
    // This button quits the application and doesn't reload.
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
}

// A ban has a popup of its own, and the message popup has to stay hidden.
TEST_F(EntryPointTest, TheBannedPopupShowsTheUserAndSavesOnClose) {
    MakeScene([](bool) {
        return std::vector<EntryPoint::LoaderPtr>{
            std::make_shared<ThrowingLoader>(std::make_exception_ptr(Startup::PlayerIsBannedException("u-9")), false)};
    });
    RunFrames(3);
    EXPECT_TRUE(banned->IsShown());
    EXPECT_FALSE(popup->IsShown());
    // The id comes from the exception, u-9, and not from the user id service, which would give
    // u-17.
    EXPECT_EQ(banned->UserIdText(), "User Id: u-9");
    banned->PressClose();
    // Closing the window goes through the SaveAndExit callback, exactly once.
    EXPECT_EQ(saveAndExits, 1);
}

TEST_F(EntryPointTest, FailuresThatRebuildTheListWithoutAPopup) {
    struct Case {
        std::string name;
        std::function<std::exception_ptr()> error;
        // The flag expected for the second list; the first is built with false in every case.
        bool needServerToken;
        // What the game services callback should have been told. Just the not authenticated case
        // reports a status.
        std::vector<std::string> statuses;
    };
    const std::vector<Case> cases = {
        {"server token timeout", [] { return std::make_exception_ptr(Startup::ServerTokenTimeoutException()); },
         true, {}},
        {"register not matched",
         [] {
             return std::make_exception_ptr(Ember::AggregateException(
                 {std::make_exception_ptr(Net::RegisterNotMatchedResponseException(409))}));
         },
         true, {}},
        {"not authenticated", [] { return std::make_exception_ptr(Startup::NotAuthenticatedException()); }, false,
         {"GPNotAuthenticatedException"}},
        {"developer restart",
         [] { return std::make_exception_ptr(Startup::DebugRestartLoadingQueueLoader::RestartException()); }, false,
         {}},
        {"stale access token",
         [] {
             Net::InvalidSignatureResponse response(std::nullopt);
             response.SupplyWithAuthData(std::make_shared<Net::AccessTokenAuthData>("stale"));
             return std::make_exception_ptr(Ember::AggregateException({std::make_exception_ptr(response)}));
         },
         false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (entry) {
            engine->Destroy(*entry->Node());
            engine->EndFrame();
        }
        errorStatuses.clear();
        // Each case starts with a stored token, so the check at the end can tell a case that
        // erases it from one that leaves it.
        Net::AuthManager::WriteAccessToken("stale");
        const auto error = c.error();
        // The script throws in the first list alone. Without this the rebuilt list would fail
        // again and the queue would never finish.
        auto first = std::make_shared<bool>(true);
        MakeScene([error, first](bool) {
            std::vector<EntryPoint::LoaderPtr> steps{std::make_shared<StandInLoader>("A")};
            if (*first) steps.push_back(std::make_shared<ThrowingLoader>(error, false));
            *first = false;
            return steps;
        });
        // The rebuild has to come without a button press, so 20 frames, 0.4 s of engine time, are
        // enough for both lists.
        ASSERT_TRUE(RunUntil([this] { return entry->IsQueueFinished(); }, 20));
        EXPECT_EQ(entry->calls, (std::vector<bool>{false, c.needServerToken}));
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(errorStatuses, c.statuses);
        // A refused access token is erased so that the retry doesn't send it again. In the other
        // cases the token has to survive.
        EXPECT_EQ(Net::AuthManager::ReadAccessToken().empty(), c.name == "stale access token");
    }
}

// An invalid request gets an analytics code of its own, yet the player sees the general internal
// error.
TEST_F(EntryPointTest, AnInvalidRequestIsReportedAndShownAsAnInternalError) {
    MakeScene([](bool) {
        return std::vector<EntryPoint::LoaderPtr>{std::make_shared<ThrowingLoader>(
            std::make_exception_ptr(Ember::AggregateException(
                {std::make_exception_ptr(Net::InvalidRequestResponse(std::string("bad")))})),
            false)};
    });
    RunFrames(3);
    const auto logic = EventsNamed("logic_error");
    ASSERT_EQ(logic.size(), 1u);
    EXPECT_EQ(Param(logic.front(), "code"), "a103");
    EXPECT_EQ(Param(logic.front(), "message"), "AuthInvalidRequestResponse");
    EXPECT_EQ(entry->ShownCaptionKey(), "caption_internal_error");
    EXPECT_TRUE(popup->IsShown());
    const auto errors = ConsoleLines(Kind::Error);
    ASSERT_FALSE(errors.empty());
    // The last error line is taken because the failing loader has logged a line of its own before
    // it.
    EXPECT_TRUE(errors.back().starts_with("Unexpected error: ")) << errors.back();
    // The aggregate of one: its message with that inner failure.
    ASSERT_EQ(analytics->Errors().size(), 1u);
    EXPECT_TRUE(analytics->Errors().front().starts_with("One or more errors occurred.: ")) << analytics->Errors().front();
}

TEST_F(EntryPointTest, AFailingLoaderIsLoggedAndReported) {
    MakeScene([](bool) {
        return std::vector<EntryPoint::LoaderPtr>{std::make_shared<StandInLoader>("A"),
                                                  std::make_shared<ThrowingLoader>(
                                                      std::make_exception_ptr(Ember::InvalidOperationException("odd")),
                                                      false)};
    });
    // One frame more than for a list that fails at once, since row A is worked off first.
    RunFrames(4);
    const auto reports = EventsNamed("LoaderError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Param(reports.front(), "Name"), "FakeLoader");
    // Searches for the message inside the text, which may hold more than the message itself.
    EXPECT_NE(Param(reports.front(), "Error").find("odd"), std::string::npos);
    EXPECT_NE(Param(reports.front(), "DurationMs"), "<absent>");
    const auto errors = ConsoleLines(Kind::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.front().starts_with("Loader 'FakeLoader throw exception: ")) << errors.front();
}

// Begin runs while the queue is being started, so the failure arises earlier than one from
// Process. It still has to reach the popup and leave the loader's name.
TEST_F(EntryPointTest, AFirstLoaderFailingAsItBeginsStillShowsItsPopup) {
    MakeScene([](bool) {
        return std::vector<EntryPoint::LoaderPtr>{std::make_shared<ThrowingLoader>(
            std::make_exception_ptr(NetworkException(FailedWebRequest{"u", "down", 0})), true)};
    });
    // The frame that starts the queue is also the one that fails, so two frames suffice here where
    // a failure in Process is given three.
    RunFrames(2);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(entry->ShownCaptionKey(), "caption_network_error");
    EXPECT_EQ(entry->FailedLoaderName(), "FakeLoader");
}

TEST_F(EntryPointTest, TheInternalErrorPopupJoinsCodesUserAndLogIds) {
    MakeScene([](bool) { return std::vector<EntryPoint::LoaderPtr>{}; });
    // The second log id lies one aggregate deeper, so the ids have to be gathered through nested
    // aggregates and in order.
    const auto aggregate = std::make_exception_ptr(Ember::AggregateException(
        {std::make_exception_ptr(ServerResponseException(500, std::string("e"), std::string("log-a"))),
         std::make_exception_ptr(Ember::AggregateException(
             {std::make_exception_ptr(ServerResponseException(500, std::string("e"), std::string("log-b")))}))}));
    // Called directly, with no frame run and no failing loader, to test the text alone.
    entry->ShowPopupError(aggregate, "desc", {"c1", "c2"});
    // The description comes first, then the codes joined by a comma, then the user id and each log
    // id on lines of their own inside the colour tag.
    EXPECT_EQ(popup->MessageText(), "desc\nc1, c2<#FFF1CF>\nu-17\nlog-a\nlog-b");
    EXPECT_EQ(popup->CaptionText(), EntryPoint::Translate("caption_internal_error"));

    // With no user id, no codes and no log ids, the colour tag and the line breaks have to go as
    // well, leaving the bare description.
    userId.clear();
    entry->ShowPopupError(std::make_exception_ptr(Ember::InvalidOperationException("x")), "desc", {});
    EXPECT_EQ(popup->MessageText(), "desc");
}

TEST_F(EntryPointTest, PauseSavesOnlyALoadedGameWithNoAdAndNotTwice) {
    struct Case {
        std::string name;
        bool loaded;
        bool adOnScreen;
        // Makes the case tear the application down once before the pause arrives.
        bool pausedBefore;
        std::string line;
        int tearDowns;
    };
    // The overlapping conditions fix the order of the checks. The first two cases also have an ad
    // on screen, yet their own reason is logged, so the ad is considered last.
    const std::vector<Case> cases = {
        {"already paused", true, true, true, "Pause: Already Paused", 1},
        {"not loaded", false, true, false, "Pause: Game loading is not completed", 0},
        {"ad on screen", true, true, false, "Pause: save skipped during ads", 0},
        {"saves", true, false, false, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (entry) {
            engine->Destroy(*entry->Node());
            engine->EndFrame();
        }
        tearDowns = 0;
        // Set before MakeScene, which copies it into the entry's services.
        ads = std::make_shared<FixedAds>(c.adOnScreen);
        MakeScene([](bool) { return std::vector<EntryPoint::LoaderPtr>{}; });
        // Published after the scene is made, so that the new entry is there to hear that the game
        // has loaded.
        if (c.loaded) ServiceBus::Instance().Publish(EventGameLoaded());
        if (c.pausedBefore) {
            ads = nullptr;
            // The ad is taken away for this first teardown, so that it saves and counts 1, and is
            // put back afterwards. The pause below must add nothing, which is why the case expects
            // 1 and not 2.
            entry->Services().Ads = nullptr;
            entry->TearDownApplication();
            entry->Services().Ads = std::make_shared<FixedAds>(c.adOnScreen);
        }
        // Created after the preparation, so it hears just the pause and the resume injected below.
        PauseListener listener;
        // Marks the end of the console so far, so the lines read later come from the pause alone.
        const size_t before = engine->ConsoleLines().size();
        Platform::ApplicationEvents::Current()->Inject({Platform::ApplicationEventKind::Pause, true});
        // An injected event is handled in the course of a frame.
        RunFrames(1);
        EXPECT_EQ(tearDowns, c.tearDowns);
        std::vector<std::string> lines;
        for (size_t i = before; i < engine->ConsoleLines().size(); ++i) lines.push_back(engine->ConsoleLines()[i].Text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "[EntryPoint] NotifyApplicationPauseChanged(): isPaused = True");
        if (!c.line.empty()) {
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[1], c.line);
        }
        Platform::ApplicationEvents::Current()->Inject({Platform::ApplicationEventKind::Pause, false});
        RunFrames(1);
        EXPECT_FALSE(entry->IsGamePaused());
        // The change is published once for the pause and once for the resume in every case, also
        // where the save is skipped.
        EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
    }
}

TEST_F(EntryPointTest, LowMemoryIsLogged) {
    MakeScene([](bool) { return std::vector<EntryPoint::LoaderPtr>{}; });
    Platform::ApplicationEvents::Current()->Inject({Platform::ApplicationEventKind::LowMemory, false});
    RunFrames(1);
    // Comparing the whole list also shows that no other error line was written.
    EXPECT_EQ(ConsoleLines(Kind::Error), (std::vector<std::string>{"On low memory"}));
}

// Knows the store link alone. Any other name gives nullopt, as a missing setting would.
class FixedSettings final : public Meta::Managers::ISettingsLookup {
public:
    std::optional<std::string> Find(const std::string& name) const override {
        if (name == Startup::EntryPointSettings::StoreLinkSetting) return std::string("https://store.example.org/x");
        return std::nullopt;
    }
};

TEST_F(EntryPointTest, SettingsGiveTheKeyAndTheStoreLink) {
    // Read accepts a null locator and falls back on the defaults.
    EXPECT_EQ(Startup::EntryPointSettings::Read(nullptr).MetricsApiKey,
              Startup::EntryPointSettings::DefaultMetricsApiKey);
    // The locator is there but holds no settings lookup yet, which gives the default as well.
    EXPECT_EQ(Startup::EntryPointSettings::Read(locator.get()).StoreLink, Startup::EntryPointSettings::DefaultStoreLink);
    locator->Register<Meta::Managers::ISettingsLookup>(std::make_shared<FixedSettings>());
    const auto settings = Startup::EntryPointSettings::Read(locator.get());
    EXPECT_EQ(settings.StoreLink, "https://store.example.org/x");
    // Each setting falls back by itself: the lookup supplies the link but has no key, so the key
    // keeps its default.
    EXPECT_EQ(settings.MetricsApiKey, Startup::EntryPointSettings::DefaultMetricsApiKey);
}

}  // namespace
}  // namespace Client::Tests
