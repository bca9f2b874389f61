// The lobby root: its update lists with their error isolation, the game-loaded timer, the
// managers' initialisation failure and the tear-down; and a start's reports held for consent.

#include "client/startup/EntryPoint2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "../config/ClientConfigFixture.h"
#include "AskedTypesLocator.h"
#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/startup/EntryPoint.h"
#include "client/startup/modes/AutoBattleManager.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "support/AnalyticsFields.h"

namespace Client::Startup {
namespace {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::IServiceLocator;
using Tests::ClientConfigTest;

// Runs the lobby root in a headless engine and checks what it updates, reports, shows and tears
// down. Small recording services write into one shared log, and the tests read that log together
// with the console lines, the captured popups and the recorded analytics. The root's lists and
// manager steps must be set before it is added to a node, because adding it starts it. Some tests
// leave the replacements out and compare the real step and type tables with the expected names.
// The last group starts the same root while the consent answer is pending, then gives the answer
// and looks at what was sent.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// The number makes each instantiation a type of its own, so several can be registered side by side
// and told apart in the log. One class serves both the update and the late update list.
template <int N>
class Recording final : public IServiceLocationUpdate, public IServiceLocationLateUpdate {
public:
    void UpdateService() override {
        // Logged before the throw, so a failing update still leaves its entry.
        Log().push_back("update " + std::to_string(N));
        if (throws) throw Ember::InvalidOperationException("update " + std::to_string(N) + " failed");
    }
    void LateUpdateService() override { Log().push_back("late " + std::to_string(N)); }
    // Can be switched between frames, which lets a test make a service fail for a single frame.
    bool throws = false;
};

// SetUp leaves this type out of the locator, so resolving it fails while the root builds its
// lists.
class Unregistered final : public virtual IService {};

// Resolves without trouble but has neither update interface, so both lists have to turn it away.
// It also shows whether the tear-down reaches a service.
class NoUpdates final : public Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    void TearDown() override { Log().push_back("tear down"); }
};

}  // namespace
}  // namespace Client::Startup

// The names are given at global scope, so the unnamed namespace is closed above and opened again
// below. Within one source file both blocks are the same namespace. Each instantiation of
// Recording needs a line of its own.
EMBER_TYPE_NAME(Client::Startup::Recording<1>, "Tests.Recording1")
EMBER_TYPE_NAME(Client::Startup::Recording<2>, "Tests.Recording2")
EMBER_TYPE_NAME(Client::Startup::Recording<3>, "Tests.Recording3")
EMBER_TYPE_NAME(Client::Startup::NoUpdates, "Tests.NoUpdates")
EMBER_TYPE_NAME(Client::Startup::Unregistered, "Tests.Unregistered")

namespace Client::Startup {
namespace {

// Turns a typed lookup into a function with one common signature, so that services of different
// types fit into the same list. The result is converted to the base interface, and the root has to
// find out for itself which update interface it has.
template <class T>
std::shared_ptr<IService> Resolve(IServiceLocator& locator) {
    return locator.GetInstance<T>();
}

// Holds the root, the popups it asked for and a count of game-loaded events. The services live in
// the process-wide locator, so that one is wiped before and after each test.
class EntryPoint2Test : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        ServiceLocator::Instance().Wipe();
        Log().clear();
        auto& locator = ServiceLocator::Instance();
        locator.Register<Recording<1>>();
        locator.Register<Recording<2>>();
        locator.Register<Recording<3>>();
        locator.Register<NoUpdates>();
        // The root puts the server clock at the head of its updates, ahead of the types a test
        // passes in, so the clock has to be registered as well.
        locator.Register<CloudTimeManager>();
        ServiceBus::Instance().Subscribe<EventGameLoaded>(this, &EntryPoint2Test::OnGameLoaded);
    }
    void TearDown() override {
        // Unsubscribed first, since the bus outlives the fixture and would otherwise keep a
        // handler on a destroyed object.
        ServiceBus::Instance().Unsubscribe<EventGameLoaded>(this, &EntryPoint2Test::OnGameLoaded);
        // Skipped when a test made no root or has already destroyed it.
        if (root && !root->IsDestroyed()) engine->Destroy(*root->Node());
        // Finishes the destruction asked for above. This comes before the wipe because the root
        // tears services down when it goes, and they must still be registered then.
        engine->EndFrame();
        ServiceLocator::Instance().Wipe();
        ClientConfigTest::TearDown();
    }
    void OnGameLoaded(EventGameLoaded&) { ++gameLoaded; }

    // The root with the test's lists: 1, a type without the interface, one that fails to
    // resolve, then 2; late: 3.
    void MakeRoot(std::vector<EntryPoint2::ManagerStep> steps = {}) {
        // Builds the root in the order it needs: types, manager steps and popup hook first, the
        // node last. With no argument the step list is empty, so the real managers are not
        // started.
        root = std::make_shared<EntryPoint2>();
        root->SetTypes({{"Recording1", &Resolve<Recording<1>>},
                        {"NoUpdates", &Resolve<NoUpdates>},
                        {"Unregistered", &Resolve<Unregistered>},
                        {"Recording2", &Resolve<Recording<2>>}},
                       {{"Recording3", &Resolve<Recording<3>>}, {"NoUpdates", &Resolve<NoUpdates>}});
        root->SetManagerSteps(std::move(steps));
        // Takes the place of the real popup, so a test can read the request without any UI being
        // opened.
        root->SetShowErrorPopup([this](EntryPoint2::ErrorPopup popup) { popups.push_back(std::move(popup)); });
        // Starts the root: its lists are built and its manager steps have run when this returns,
        // and the tests check the counts without running a frame.
        engine->AddComponent(engine->CreateNode("EntryPoint2"), root);
    }
    void RunFrames(int count) {
        // A frame is 0.02 seconds, so 50 frames make one second of engine time.
        for (int i = 0; i < count; ++i) engine->RunFrame(0.02);
    }
    // Counts lines, not occurrences: a line that holds the text twice still adds one.
    int CountLines(Platform::HeadlessEngine::ConsoleKind kind, const std::string& text) const {
        int count = 0;
        for (const auto& line : ConsoleLines(kind)) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Hides the base fixture's member of the same name, which is a folder. Code that needs the
    // folder has to write ClientConfigTest::root.
    std::shared_ptr<EntryPoint2> root;
    std::vector<EntryPoint2::ErrorPopup> popups;
    int gameLoaded = 0;
};

using Kind = Platform::HeadlessEngine::ConsoleKind;

// Two of the four listed types can take part, and the clock and the back key bring the update
// count to four. The late list keeps one of its two.
TEST_F(EntryPoint2Test, TheListsRunInTheirOrderAndSkipWhatCannotTakePart) {
    MakeRoot();
    // The server clock first, the back key last.
    EXPECT_EQ(root->UpdateCount(), 4u);
    EXPECT_EQ(root->LateUpdateCount(), 1u);
    EXPECT_EQ(CountLines(Kind::Error, "Type NoUpdates is not IServiceLocationUpdate"), 1);
    EXPECT_EQ(CountLines(Kind::Error, "Type NoUpdates is not IServiceLocationLateUpdate"), 1);
    // The type that could not be resolved. Its exception is caught for that entry alone, so
    // Recording2, which stands after it, is still added.
    EXPECT_EQ(CountLines(Kind::Error, "SetUpdates exception: "), 1);
    RunFrames(1);
    // The late update follows all the updates of the frame, and the rejected types leave no trace
    // in the log.
    EXPECT_EQ(Log(), (std::vector<std::string>{"update 1", "update 2", "late 3"}));
}

TEST_F(EntryPoint2Test, AnUpdateThatThrowsEveryFrameStopsNoneAfterIt) {
    // Set before the root exists, so the very first frame already fails.
    ServiceLocator::Instance().GetInstance<Recording<1>>()->throws = true;
    MakeRoot();
    RunFrames(3);
    int second = 0;
    for (const auto& entry : Log()) second += entry == "update 2" ? 1 : 0;
    EXPECT_EQ(second, 3);
    EXPECT_EQ(CountLines(Kind::Error, "update 1 failed"), 3);
    // One report for each failing frame: the same error three times running is not merged into
    // one.
    EXPECT_EQ(analytics->Errors().size(), 3u);
}

TEST_F(EntryPoint2Test, TheGameIsLoadedOnceASecondAfterTheStart) {
    MakeRoot();
    // 45 frames of 0.02 seconds are 0.9 seconds, just short of the mark.
    RunFrames(45);
    EXPECT_EQ(gameLoaded, 0);
    // 60 frames in all, 1.2 seconds, so the one-second mark has been passed.
    RunFrames(15);
    EXPECT_EQ(gameLoaded, 1);
    // A further two seconds, in which a repeating timer would have fired again.
    RunFrames(100);
    EXPECT_EQ(gameLoaded, 1);
}

TEST_F(EntryPoint2Test, AFailingManagerStopsTheRestShowsThePopupAndTheListsAreStillBuilt) {
    // Static, so the step can raise it without a capture. It is set to zero again below because it
    // keeps its value if the test is repeated in one process.
    static int later = 0;
    later = 0;
    MakeRoot({{"First", [](IServiceLocator&) { Log().push_back("first"); }},
              {"Failing", [](IServiceLocator&) { throw Ember::InvalidOperationException("no manager"); }},
              {"Later", [](IServiceLocator&) { ++later; }}});
    EXPECT_EQ(later, 0);
    // An assertion, because the lines below read the first popup.
    ASSERT_EQ(popups.size(), 1u);
    // The hook gets translation keys, not finished text. The next test checks the translated side.
    EXPECT_EQ(popups[0].CaptionKey, "caption_internal_error");
    EXPECT_EQ(popups[0].DescriptionKey, "description_internal_error");
    EXPECT_EQ(popups[0].OkCaptionKey, "caption_exit");
    EXPECT_EQ(popups[0].ButtonStyle, "Gold");
    EXPECT_FALSE(popups[0].DisableNoClose);
    EXPECT_EQ(CountLines(Kind::Error, "no manager"), 1);
    EXPECT_EQ(root->UpdateCount(), 4u);
}

TEST_F(EntryPoint2Test, WithoutAHookTheInternalErrorIsTheMessagePopupOfTheUIManager) {
    // The quit count belongs to the process, so it starts from zero before the button is pressed
    // below.
    Platform::Application::ResetQuitCalls();
    // Only the growth is checked, because the manager may already hold activations.
    const size_t before = UIManager::Instance()->Activations().size();
    // Built by hand and not with MakeRoot, which would install the hook that this test has to do
    // without.
    root = std::make_shared<EntryPoint2>();
    root->SetTypes({}, {});
    root->SetManagerSteps({{"Failing", [](IServiceLocator&) { throw Ember::InvalidOperationException("no manager"); }}});
    engine->AddComponent(engine->CreateNode("EntryPoint2"), root);

    const auto& activations = UIManager::Instance()->Activations();
    ASSERT_EQ(activations.size(), before + 1);
    EXPECT_EQ(activations.back().PopupName, "Client.UIPopupMessage");
    // The setup is asked for as the message popup's type, and it is checked for null before its
    // fields are read.
    const auto* setup = activations.back().SetupAs<UISetupPopupMessage>();
    ASSERT_NE(setup, nullptr);
    // Compared with what Translate gives for the key, so the test does not depend on the wording
    // or the language.
    EXPECT_EQ(setup->WindowCaption, EntryPoint::Translate("caption_internal_error"));
    EXPECT_EQ(setup->WindowDescription, EntryPoint::Translate("description_internal_error"));
    EXPECT_EQ(setup->ButtonOkCaption, EntryPoint::Translate("caption_exit"));
    EXPECT_EQ(setup->ButtonOkStyle, UIButtonStyle::Gold);
    EXPECT_FALSE(setup->DisableNoClose);
    ASSERT_TRUE(setup->ButtonOkCallback);
    // Stands in for the press on the button. Leaving the application is the one way on after an
    // internal error.
    setup->ButtonOkCallback();
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
    // The popup's view loads over the next frames; let that finish before the engine goes.
    RunFrames(3);
}

TEST_F(EntryPoint2Test, TheManagersComeUpInTheirOrderEachWithItsStep) {
    const std::vector<std::string> expected{
        "LifetimePool2", "UIManager", "GameStateController", "ArenaManager", "ModesRemindersManagerClient",
        "ProfileManagerClient", "BattlefieldService", "BattlePassManager", "BattleQuestCriteriaManager",
        "PvpLeagueWatcher", "LevelService", "PvpArenaDefenceRequestManager", "SfxService",
        "Gameplay::HeroPointsManager", "HeroPointsVisibilityController", "CellVisualizer", "ReplayService",
        "LocalNotificationService", "EffectService", "EffectViewService", "BattleTalentsService",
        "BackgroundGPLinkTaskService", "ServicesCachePrewarmer", "OfferService", "OfferServiceClient",
        "OneTimeOfferServiceClient", "TransactionService", "MetaUIEventsListener", "OfferPlacementService",
        "BattlePassPlacementService", "OfferPopupAutoOpenService", "PopupAutoOpenService", "ChatListeningService",
        "BattleBossManager", "OfferFlagPromoService", "VipServiceClient", "RangeAttackServiceClient",
        "DarknessRangeAttackServiceClient", "FireGolemServiceClient", "UnitExtraGoldAreaSystemClient",
        "UnitHexAreaSystemClient", "WaterPuddlesSystemClient", "StormCloudAoeSystemClient",
        "UndeadAoeAttackServiceClient", "MailServiceClient", "RouletteServiceClient", "BattlePassArenaServiceClient",
        "CampaignOptimizationReporter", "RaceServiceClient", "RaceLeaderboardServiceClient"};
    // The names are gathered first and compared as a whole, so a failure shows both full sequences
    // and not just the first wrong position.
    std::vector<std::string> names;
    for (const auto& step : EntryPoint2::ManagerSteps()) {
        names.emplace_back(step.Name);
        // The initialisation calls every step: none may be empty.
        EXPECT_NE(step.Initialize, nullptr) << step.Name;
    }
    EXPECT_EQ(names, expected);

    std::vector<std::string> updates;
    for (const auto& type : EntryPoint2::UpdatableTypes()) {
        updates.emplace_back(type.Name);
        EXPECT_NE(type.Resolve, nullptr) << type.Name;
    }
    // These are the types from the table alone. The clock and the back key that the root adds
    // around them do not appear here.
    EXPECT_EQ(updates, (std::vector<std::string>{"ChampaignChestManagerClient", "ZoomService",
                                                 "PassiveRewardManagerClient", "ShaderGTimeUpdater",
                                                 "TransactionService", "SystemsManagerUpdater", "SaveService",
                                                 "AudioManager", "TutorialServiceClient",
                                                 "BackgroundGPLinkTaskService", "NewDayManagerClient",
                                                 "OneTimeOfferServiceClient"}));
    std::vector<std::string> late;
    for (const auto& type : EntryPoint2::LateUpdatableTypes()) {
        late.emplace_back(type.Name);
        EXPECT_NE(type.Resolve, nullptr) << type.Name;
    }
    // SystemsManagerUpdater stands in both tables, so it is called twice a frame, once in each
    // phase.
    EXPECT_EQ(late, (std::vector<std::string>{"SystemsManagerUpdater", "VfxService", "BattleQuestCriteriaManager"}));
}

using ResolutionRecorder = Testing::AskedTypesLocator;

TEST_F(EntryPoint2Test, ANameAloneCreatesItsServiceFromTheLocator) {
    // The steps that only bring their service into being, so it subscribes itself.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"BattlefieldService", "Battle.BattlefieldService"},
        {"BattlePassManager", "Meta.Managers.BattlePassManager"},
        {"LevelService", "Meta.Managers.LevelService"},
        {"EffectService", "Battle.EffectService"},
        {"EffectViewService", "Client.EffectViewService"},
        {"BattleTalentsService", "Battle.BattleTalentsService"},
        {"OfferService", "Meta.Managers.OfferService"},
        {"ChatListeningService", "Client.ChatListeningService"},
        {"BattleBossManager", "Battle.BattleBossManager"},
        {"BattlePassArenaServiceClient", "Client.Arena.BattlePassArenaServiceClient"},
    };
    const auto& steps = EntryPoint2::ManagerSteps();
    for (const auto& c : cases) {
        const std::string& name = c.first;
        SCOPED_TRACE(name);
        // Looked up by name, so this test does not care where in the order a step stands. That is
        // checked by the test above.
        const auto step = std::find_if(steps.begin(), steps.end(), [&name](const auto& s) { return s.Name == name; });
        // Must stop here when the name is not found, since the iterator is dereferenced below.
        ASSERT_NE(step, steps.end());
        // A new recorder for each case, so the types asked for by one step do not mix with those
        // of the next.
        ResolutionRecorder recorder;
        step->Initialize(recorder);
        // The list must hold exactly one name: the step asks for its own service and for nothing
        // besides.
        EXPECT_EQ(recorder.asked, (std::vector<std::string>{c.second}));
    }
}

TEST_F(EntryPoint2Test, DestroyingTheRootTearsTheServicesDown) {
    MakeRoot();
    // Makes sure the service has been created, so that there is an instance for the tear-down to
    // reach.
    ServiceLocator::Instance().GetInstance<NoUpdates>();
    engine->Destroy(*root->Node());
    engine->EndFrame();
    EXPECT_NE(std::find(Log().begin(), Log().end(), "tear down"), Log().end());
}

TEST_F(EntryPoint2Test, TheRootMakesTheAutoBattleSwitchInTheSceneAndALaterRootKeepsIt) {
    // The component type is made known before the root starts, as the root is to make the switch
    // in the scene.
    Platform::ResourceTypes::Register<Managers::AutoBattleManager>();
    EXPECT_FALSE(Managers::AutoBattleManager::HasInstance());
    MakeRoot();
    ASSERT_TRUE(Managers::AutoBattleManager::HasInstance());
    // The address is kept to tell later whether the second root found this object or made another.
    auto* first = Managers::AutoBattleManager::Instance();
    EXPECT_EQ(first->Node()->Name(), "AutoBattleManager");
    // Changed from its initial state so that a switch made anew would be noticed.
    first->SetIsEnabled(true);

    // The lobby starts again: the switch and its state outlive the first root.
    engine->Destroy(*root->Node());
    engine->EndFrame();
    RunFrames(1);
    MakeRoot();
    ASSERT_TRUE(Managers::AutoBattleManager::HasInstance());
    EXPECT_EQ(Managers::AutoBattleManager::Instance(), first);
    EXPECT_TRUE(first->IsEnabled());
    // Also rules out a second switch in the scene that Instance() would not show.
    EXPECT_EQ(Platform::FindComponentsOfType<Managers::AutoBattleManager>(*engine).size(), 1U);
    // The switch outlives the root, so the fixture's tear-down does not remove it. Left alive, it
    // would break the check at the start of this test on a repeated run.
    engine->Destroy(*first->Node());
    engine->EndFrame();
}

}  // namespace
}  // namespace Client::Startup

namespace Client::Startup {
namespace {

// An answer that the test gives when it chooses, as the consent flow does.
class LaterConsent final : public IAnalyticsConsent {
public:
    // Reads the field each time, so the test can change the answer after the object has been
    // handed over.
    Answer ConsentAnswer() const override { return answer; }
    Answer answer = Answer::Pending;
};

// Gives an empty list when the file cannot be opened, so a file that was never written counts as
// one without lines.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A start on a device whose language has no row and is unknown to the engine: the config commit
// reports before any consent object exists, a profile report follows, and the lobby's update loop
// fails once while the answer is pending. Nothing reaches the platform before the answer; a
// refusal drops it all, a given answer sends each once, in the order it was made, and only then
// switches the SDK on.
class ConsentHoldStartTest : public EntryPoint2Test {
protected:
    // Plays the start up to the answer, checks that nothing has left by then, gives the answer and
    // runs two more frames. The tests then look only at the outcome.
    void Start(IAnalyticsConsent::Answer answer) {
        linesFile = ClientConfigTest::root / "analytics.jsonl";
        // The recorder keeps reports in memory and in this file. The memory lists are split by
        // kind, so only the file shows the order across kinds.
        recorder = std::make_shared<Platform::RecordingAnalytics>(linesFile);
        Platform::Analytics::Install(recorder);
        auto& metrics = MetricsWrapper::Instance();
        // The wrapper is a singleton, so what an earlier test left in it is cleared before it is
        // activated again.
        metrics.Reset();
        metrics.Activate(MetricsActivation{"key"});
        // Ready means that reports are accepted. The platform's SDK is still off, as the
        // IsActivated check further down shows.
        EXPECT_TRUE(metrics.IsReady());

        Platform::Device::SetLanguage(Platform::Device::UnknownSystemLanguage, "xx-xx");
        WritePackageFolder("configs", Tests::SmallData());
        // The commit picks the language and reports on it. No consent object is set yet, so these
        // reports have to be held without one.
        Globals::Instance().Commit("configs");
        EXPECT_EQ(Globals::Instance().LocalizationManager()->CurrentLanguage(), "en");

        auto consent = std::make_shared<LaterConsent>();
        // Set after the commit, with the answer still pending, so the wrapper now holds reports
        // from before and after this point.
        metrics.SetConsent(consent);
        metrics.ReportUserProfile("u-100", {{"payer", false}});
        auto failing = ServiceLocator::Instance().GetInstance<Recording<1>>();
        // On for one frame and off again before the next two, so there is exactly one error to
        // hold.
        failing->throws = true;
        MakeRoot();
        RunFrames(1);
        failing->throws = false;
        RunFrames(2);
        // The console has the error at once. Only the report to analytics waits for the answer.
        EXPECT_EQ(CountLines(Kind::Error, "update 1 failed"), 1);

        EXPECT_TRUE(recorder->Events().empty());
        EXPECT_TRUE(recorder->Errors().empty());
        EXPECT_TRUE(recorder->ProfileReports().empty());
        EXPECT_TRUE(ReadLines(linesFile).empty());
        EXPECT_FALSE(recorder->IsActivated());

        // The answer must be in place first: ConsentAnswered takes no argument and only tells the
        // wrapper that there is something to read.
        consent->answer = answer;
        metrics.ConsentAnswered();
        RunFrames(2);
    }
    void TearDown() override {
        // Start committed the configs into Globals, which outlives the fixture, so it is reset
        // before the rest is taken down.
        Globals::Instance().Reset();
        EntryPoint2Test::TearDown();
    }

    std::filesystem::path linesFile;
    std::shared_ptr<Platform::RecordingAnalytics> recorder;
};

TEST_F(ConsentHoldStartTest, ARefusalDropsEveryHeldReportAndLeavesTheSdkOff) {
    Start(IAnalyticsConsent::Answer::NotGiven);
    EXPECT_TRUE(recorder->Events().empty());
    EXPECT_TRUE(recorder->Errors().empty());
    EXPECT_TRUE(recorder->ProfileReports().empty());
    EXPECT_TRUE(ReadLines(linesFile).empty());
    EXPECT_FALSE(recorder->IsActivated());
    // Nothing is kept for later either: the held reports are dropped, not just left unsent.
    EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), 0u);
}

TEST_F(ConsentHoldStartTest, AGivenAnswerSendsEachHeldReportOnceInItsOrder) {
    Start(IAnalyticsConsent::Answer::Given);
    EXPECT_TRUE(recorder->IsActivated());
    EXPECT_EQ(TestSupport::WithCallerFields(recorder->Events()),
              (std::vector<Platform::AnalyticsEvent>{
                  {"LocalizationUnknown", {{"SystemLanguage", "unknown"}}},
                  {"LanguageFallback",
                   {{"SystemLanguage", "unknown"}, {"UserSelectedLanguage", "en"}, {"FallbackLocaleId", std::nullopt}}}}));
    // One error, although the update loop ran for several frames, because the service failed in
    // only one of them.
    ASSERT_EQ(recorder->Errors().size(), 1u);
    EXPECT_NE(recorder->Errors()[0].find("update 1 failed"), std::string::npos);
    EXPECT_EQ(recorder->ProfileReports(), (std::vector<Platform::ProfileReport>{{"u-100", {{"payer", false}}}}));
    std::vector<std::string> kinds;
    // Keeps the part of a line before its first colon, so a line that starts {"event":... is cut
    // to {"event", which is enough to tell its kind.
    for (const auto& line : ReadLines(linesFile)) kinds.push_back(line.substr(0, line.find(':')));
    // The order in which the reports were made: two from the config commit, then the profile,
    // which takes two lines, then the failed update.
    EXPECT_EQ(kinds, (std::vector<std::string>{R"({"event")", R"({"event")", R"({"profileId")", R"({"profile")",
                                               R"({"error")"}));
}

}  // namespace
}  // namespace Client::Startup
