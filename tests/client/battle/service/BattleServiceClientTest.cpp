// The battle service client over a small war: recording doors, a fake battlefield, a recording
// command processor and finisher, the marker popups and the network error popup's view.

#include "client/battle/service/BattleServiceClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/CommandsSystem.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/kit/WarKit.h"
#include "battle/world/BusEvents.h"
#include "client/battle/service/UISetupPopupBattleResult.h"
#include "client/battle/support/ShippedTexts.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "TestFailures.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILocalize.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/config/Globals.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/CloudTimeManager.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/util/GZipCompress.h"
#include "meta/state/ISaveDataProvider.h"
#include <boost/json.hpp>
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/core/JWTUtils.h"
#include "platform/Analytics.h"
#include "platform/IEngine.h"
#include "platform/DevicePreferences.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"
#include "support/UnsignedToken.h"

namespace Client {
namespace {

using Battle::BattleContext;
using Battle::BattleResult;
using Battle::BattleState;
using Meta::Modes::BattleMode;

using Journal = std::vector<std::string>;

// One object stands behind seven interfaces and writes their calls to one journal, which is what
// makes the order between different collaborators visible. The journal is held by reference and
// has to outlive the object.
class RecordingDoors final : public IBattleLocationSwitch,
                             public IBattleCameraTargets,
                             public IHeroPointsSource,
                             public IBattleReportSessions,
                             public IBattleScreenSwitch,
                             public IBattleArmyRefill,
                             public IPlayerFlagPositionSource {
public:
    explicit RecordingDoors(Journal& journal) : journal_(journal) {}
    void SwitchLocation(BattleMode mode, const std::function<void()>& onLocationChanged) override {
        journal_.push_back("SwitchLocation " + std::string(Meta::Modes::NameOfBattleMode(mode)));
        // The callback runs between the two lines, so whatever the service does in it is
        // journalled before "SwitchLocation returns".
        onLocationChanged();
        journal_.push_back("SwitchLocation returns");
    }
    void SetCameraTargets(const std::shared_ptr<const CameraSettingsKey>&) override {
        journal_.push_back("SetCameraTargets");
    }
    // The flag is part of the line, so a forced call doesn't pass for an ordinary one in a
    // comparison.
    void EnsureHeroPoints(bool force) override { journal_.push_back(force ? "EnsureHeroPoints true" : "EnsureHeroPoints"); }
    void StartNewSession(Battle::IBattleReportServiceSessionStarter&) override { journal_.push_back("StartNewSession"); }
    void UpdateContext(const BattleContext&) override { journal_.push_back("UpdateContext"); }
    void SwitchScreenToBattleSettings() override { journal_.push_back("SwitchScreenToBattleSettings"); }
    void ResetPlayerArmy(Meta::Modes::BattleInfo& info) override {
        journal_.push_back("ResetPlayerArmy");
        // A recognisable value: 77 in the context's info afterwards proves that the refill ran on
        // that very info.
        info.PlayerArmyPower = 77;
    }
    Platform::Vector3 FlagPosition() const override { return Flag; }

    // Both values are exact in binary, so the conversion to fixed point can be compared without a
    // tolerance.
    Platform::Vector3 Flag{1.75f, 0.0f, -2.5f};

private:
    Journal& journal_;
};

// Serves the table of providers by battle mode and no cameras. A mode that isn't added to the
// table counts as one without camera settings.
class FixedCameraSettings final : public ICameraSettings {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    std::shared_ptr<const CameraTable> Cameras() const override { return nullptr; }
    std::shared_ptr<const ProviderTable> BattleTypeCameraSettings() const override { return Table; }
    std::shared_ptr<ProviderTable> Table = std::make_shared<ProviderTable>();
};

class RecordingCommands final : public IClientCommandProcessor {
public:
    // The JSON is written during the call, so the line keeps the command's state of that moment
    // and no reference to the command is held.
    void ProcessInvocation(ICommandInvocation& command) override { Lines.push_back(command.WriteJson()); }
    std::vector<std::string> Lines;
};

// The rewards of each attempt in turn: a list, none, or a failure.
class ScriptedFinisher final : public IBattleServiceFinisherClient {
public:
    void CreateRewards(BattleContext&, const BattleResult&) override {}
    void ApplyRewards(bool, bool, bool, bool) override {}
    Tasks::Task<Rewards> CreateRewardsAsync(BattleContext&, const BattleResult&) override {
        // Counted before the script is consulted, so failed attempts count as well.
        ++Calls;
        if (Script.empty()) {
            // With the script used up, an attempt succeeds with a single default reward. The task
            // is already complete, so its caller can go on without a frame passing.
            return Tasks::FromResult(Rewards(std::vector<Meta::Modes::MatchReward>(1)));
        }
        // The entry is copied and taken off the queue before it runs, so each attempt uses up one
        // entry even if it fails.
        auto next = Script.front();
        Script.pop_front();
        return next();
    }

    std::deque<std::function<Tasks::Task<Rewards>()>> Script;
    int Calls = 0;
};

// Fails on the next frame, as a server call would.
Tasks::Task<IBattleServiceFinisherClient::Rewards> Failing(std::exception_ptr failure) {
    // The suspension makes the caller really wait: the failure arrives when frames are run, not
    // inside the call that started the attempt.
    co_await Tasks::NextFrame();
    std::rethrow_exception(failure);
}

// Adds an event of the client's ServiceBus to the journal that also takes the battle bus's events.
// The subscription is tied to this object's address, so the destructor has to remove it before the
// object goes.
class ClientJournal {
public:
    explicit ClientJournal(Journal& journal) : journal_(journal) {
        ServiceBus::Instance().Subscribe<EventBattleServiceBeforeApplyCamera>(this, &ClientJournal::OnCamera);
    }
    ~ClientJournal() {
        ServiceBus::Instance().Unsubscribe<EventBattleServiceBeforeApplyCamera>(this, &ClientJournal::OnCamera);
    }
    // Runs in the middle of an army reset, when the event arrives, and lets a test look at states
    // that are gone by the time the reset returns.
    std::function<void()> Probe;

private:
    void OnCamera(const EventBattleServiceBeforeApplyCamera&) {
        journal_.push_back("EventBattleServiceBeforeApplyCamera");
        if (Probe) Probe();
    }
    Journal& journal_;
};

// Wires the client's battle service to a locator of fakes and recorders, with a real UIManager on
// a bare canvas. Tests set up a context, act on the service and then read the journal, the log,
// the command queue and the popups opened.
class BattleServiceClientTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The globals make themselves the texts' source when first used; ours comes after.
        Globals::Instance();
        Localization::SetProcessSource(&texts_);
        // The bus belongs to the whole process, so subscriptions left from earlier have to go
        // before this test publishes anything.
        ServiceBus::Instance().Wipe();
        // Install hands back the manager it replaces, which TearDown puts back.
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        // Coroutines waiting for the next frame go on through this pump, so without it the
        // scripted failures would not arrive.
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        Platform::ResourceTypes::Register<UIButton>();
        Platform::ResourceTypes::Register<CoreCanvas>();
        Platform::ResourceTypes::Register<UIPopupNetworkError>();
        Platform::ResourceTypes::Register<UILocalize>();
        // Comes after the UIManager is installed, since MakeCanvas ends by initialising the
        // current one.
        MakeCanvas();
        CentralizedTimerService::Instance();

        battlefields_->Journal = &journal_;
        auto& locator = kit_.Locator;
        locator.Register<Battle::BattleRandom>(std::make_shared<Battle::BattleRandom>());
        locator.Register<Battle::BattlefieldService>(battlefields_);
        // The same battlefield object is served under the interface as well, so both ways of
        // asking reach one journal.
        locator.RegisterInterface<Battle::IBattlefieldActivity, Battle::BattlefieldService>();
        locator.Register<Battle::LocationSharedDataRegistry>(std::make_shared<Battle::LocationSharedDataRegistry>(
            std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")));
        locator.Register<Battle::IParallelJob::ParallelJobFactory>(Battle::ParallelJob::Factory());
        locator.Register<Battle::NavigationSystem>(std::make_shared<Battle::NavigationSystem>());
        locator.Register<Battle::LocationWrap>(Location());
        locator.Register<Model::Configs::IConfigManager>(Battle::TestKit::WarConfigs());
        locator.Register<Battle::BossPlayerAbilityFactory>();
        locator.Register<Battle::BattleBossManager>(std::make_shared<Battle::BattleBossManager>());
        locator.Register<Battle::IWallClock>(std::make_shared<Battle::TestKit::FixedClock>());
        // A single recording job system takes the place of the game's systems, so a war runs
        // without them and the end of a job shows up in the journal.
        locator.Register<Battle::SystemsManager::GetSystemsDelegate>(
            std::make_shared<Battle::SystemsManager::GetSystemsDelegate>([this] {
                return std::vector<std::shared_ptr<Battle::IBaseSystem>>{jobSystem_};
            }));
        locator.Register<Battle::SystemsManager>(systems_);
        locator.Register<Battle::CommandsSystem>(commands_);
        locator.Register<IClientCommandProcessor>(processor_);
        locator.Register<ICameraSettings>(camera_);
        // Two modes get camera settings. A context in another mode, such as Library, takes the
        // path that logs a warning.
        for (auto mode : {BattleMode::Campaign, BattleMode::Arena}) {
            camera_->Table->Add(mode, std::make_shared<FixedCameraSettingsProvider>());
        }
        locator.Register<IBattleLocationSwitch>(doors_);
        locator.Register<IBattleCameraTargets>(doors_);
        locator.Register<IHeroPointsSource>(doors_);
        locator.Register<IBattleReportSessions>(doors_);
        locator.Register<IBattleScreenSwitch>(doors_);
        locator.Register<IBattleArmyRefill>(doors_);
        locator.Register<IPlayerFlagPositionSource>(doors_);
        service_ = std::make_shared<BattleServiceClient>();
        locator.Register<BattleServiceClient>(service_);
        locator.RegisterInterface<Battle::IBattleService, BattleServiceClient>();
        locator.GetInstance<BattleServiceClient>();
        locator.GetInstance<Battle::CommandsSystem>();
        // The recorders come last, so events published while the locator is being filled stay out
        // of the journal.
        events_ = std::make_unique<Battle::TestKit::EventRecorder>(*kit_.Bus, journal_);
        clientEvents_ = std::make_unique<ClientJournal>(journal_);
    }

    // Called from SetUp, when the object is fully built, so a derived fixture can put another
    // location in place by overriding it.
    virtual std::shared_ptr<Battle::LocationWrap> Location() {
        return std::make_shared<Battle::TestKit::RecordingLocation>(locationLoads_);
    }

    // Releases things in an order that matters: the client recorder leaves the bus before the bus
    // is wiped, and the pump outlives the service by one frame so that tasks waiting for a frame
    // can end. Then what is left in the scheduler is run, and the process-wide state is put back.
    void TearDown() override {
        clientEvents_.reset();
        // The log and the console are printed on failure alone, while the kit and the engine that
        // hold them still exist.
        if (HasFailure()) {
            for (const auto& line : kit_.Log->Lines) std::cerr << line << "\n";
            for (const auto& line : engine_->ConsoleLines()) std::cerr << "console: " << line.Text << "\n";
        }
        events_.reset();
        service_.reset();
        CentralizedTimerService::Wipe();
        RunFrames(1);
        pump_.reset();
        Tasks::TaskScheduler::Main().RunPending();
        UIManager::Install(previousUi_);
        ServiceBus::Instance().Wipe();
        // A test that stops game time and then leaves early on a failed assertion would otherwise
        // leave time stopped for the next one.
        Platform::Time::SetTimeScale(1.0f);
        Localization::SetProcessSource(nullptr);
        HeadlessEngineFixture::TearDown();
    }

    void MakeCanvas() {
        // Anchors from (0, 0) to (1, 1) make a node fill its parent, so the layers cover the
        // canvas whatever its size.
        auto stretched = [this](const std::string& name, Platform::SceneNode& parent) -> Platform::SceneNode& {
            auto& node = engine_->CreateNode(name);
            engine_->SetParent(node, &parent, false);
            node.SetLayer(5);
            auto rect = std::make_shared<Platform::RectTransform>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            engine_->AddComponent(node, rect);
            return node;
        };
        auto& canvas = Platform::CreateRootCanvas("Canvas");
        auto& windows = stretched("Windows", canvas);
        auto& popups = stretched("Popups", canvas);
        auto& background = stretched("Background", popups);
        engine_->AddComponent(background, std::make_shared<Platform::Image>());
        auto& hints = stretched("Hints", canvas);
        auto core = std::make_shared<CoreCanvas>();
        // The roots are given in a fixed order. The fourth is left out, and the last is the
        // background that lies under the popups root.
        core->SetRoots({&windows, &popups, &hints, nullptr, &background});
        engine_->AddComponent(canvas, core);
        UIManager::Instance()->Initialize();
    }

    // Each call makes a new context and info, but they share the fixture's finisher, so a script
    // goes on from one context to the next.
    std::shared_ptr<BattleContext> Context(BattleMode mode) {
        auto context = std::make_shared<BattleContext>();
        context->Mode = mode;
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = mode;
        // A text that is easy to search for, which lets a test prove that it is missing from the
        // log.
        info->BattleToken = "secret-token-value";
        if (mode == BattleMode::HonorHunt) info->BossId = "golem";
        context->BattleInfo = info;
        context->BattleServiceFinisher = finisher_;
        context->ArenaContext = Battle::ArenaContext::Default();
        return context;
    }

    // Set up and started; the journal starts empty after it.
    void Started(BattleMode mode = BattleMode::Campaign) {
        service_->SetupContext(Context(mode));
        service_->StartWar();
        journal_.clear();
    }

    // Counts activations since the manager was installed, not popups open now. Closing one doesn't
    // lower the number, so tests that open several compare with a count taken before.
    size_t Popups(std::string_view name) const {
        size_t count = 0;
        for (const auto& activation : UIManager::Instance()->Activations()) {
            count += activation.PopupName == name ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> LogTexts(const std::string& level) const {
        std::vector<std::string> texts;
        for (const auto& line : kit_.Log->Lines) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }

    // Looks for a part of the text within one level, so a test needn't repeat the whole line, but
    // the same text at another level isn't found.
    bool Logged(const std::string& level, const std::string& part) const {
        for (const auto& text : LogTexts(level)) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Clicks a button of the open network error popup once it is shown.
    bool ClickNetworkPopup(const std::string& button) {
        // Four seconds of frames give the failure time to arrive and the popup time to open.
        RunFrames(40, 0.1);
        // The popup is kept once made and shown again for the next failure.
        auto popup = Platform::FindComponentOfType<UIPopupNetworkError>(*engine_);
        if (!popup || popup->Node() == nullptr || !popup->Node()->ActiveInHierarchy()) {
            ADD_FAILURE() << "no network popup open";
            return false;
        }
        // A std::function because the search calls itself, which a plain lambda can't do by name.
        // It goes depth first and returns the first node with that name.
        std::function<Platform::SceneNode*(Platform::SceneNode&)> find = [&](Platform::SceneNode& node) -> Platform::SceneNode* {
            for (const auto& child : node.Children()) {
                if (child->Name() == button) return child.get();
                if (auto* found = find(*child)) return found;
            }
            return nullptr;
        };
        auto* node = find(*popup->Node());
        // A missing button returns false, which the callers assert on. A button that exists but
        // isn't shown is reported as a failure here, and the click still goes on.
        if (node == nullptr) return false;
        if (!node->ActiveInHierarchy()) ADD_FAILURE() << button << " not shown";
        node->GetComponent<UIButton>()->PerformNormalClick();
        // Two frames let the task that waits on the popup take the answer and move on.
        RunFrames(2);
        return true;
    }

    Tests::ShippedTexts texts_;
    Battle::TestKit::BattleKit kit_;
    std::shared_ptr<Battle::TestKit::FakeBattlefieldService> battlefields_ =
        std::make_shared<Battle::TestKit::FakeBattlefieldService>();
    // Declared before the job system and the doors, whose initialisers take a reference to it.
    // Members are built in this order and destroyed in reverse, so the journal also outlives them.
    Journal journal_;
    // A journal of its own keeps location loads out of the exact sequences that the tests compare.
    Journal locationLoads_;
    std::shared_ptr<Battle::SystemsManager> systems_ = std::make_shared<Battle::SystemsManager>();
    std::shared_ptr<Battle::TestKit::RecordingJobSystem> jobSystem_ =
        std::make_shared<Battle::TestKit::RecordingJobSystem>(journal_, "Battle.Job");
    std::shared_ptr<Battle::CommandsSystem> commands_ = std::make_shared<Battle::CommandsSystem>();
    std::shared_ptr<RecordingCommands> processor_ = std::make_shared<RecordingCommands>();
    std::shared_ptr<FixedCameraSettings> camera_ = std::make_shared<FixedCameraSettings>();
    std::shared_ptr<RecordingDoors> doors_ = std::make_shared<RecordingDoors>(journal_);
    std::shared_ptr<ScriptedFinisher> finisher_ = std::make_shared<ScriptedFinisher>();
    std::shared_ptr<BattleServiceClient> service_;
    std::unique_ptr<Battle::TestKit::EventRecorder> events_;
    std::unique_ptr<ClientJournal> clientEvents_;
    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<UIManager> previousUi_;
};

TEST_F(BattleServiceClientTest, ResetArmyRunsItsStepsInOrderAndTheLocationCallbackBeforeTheSwitchReturns) {
    auto context = Context(BattleMode::Campaign);
    service_->SetupContext(context);
    // A command waiting for step 5 gives the reset something to throw away.
    commands_->ScheduleCommand(std::make_shared<Battle::AutoUseAbilityCommand>(true), 5);
    std::vector<std::string> seen;
    // The probe shows what holds before the camera is applied: the context is already marked not
    // ready and the old commands are gone.
    clientEvents_->Probe = [&] {
        seen.push_back(context->State == BattleState::NotReady ? "NotReady" : "other");
        seen.push_back(commands_->CommandsQueue.Count() == 0 ? "empty queue" : "queue kept");
    };
    journal_.clear();
    service_->ResetArmy(true);
    // The lines from "EnsureHeroPoints" to "SwitchScreenToBattleSettings" fall between the call to
    // the location switch and its return, so the armies are built inside its callback. The
    // argument true is what asks for the settings screen.
    EXPECT_EQ(journal_, (Journal{"ResetPlayerArmy", "EventBattleServiceBeforeApplyCamera", "SetCameraTargets",
                                 "FreeResources", "EventWarManagerResetArmy", "SwitchLocation Campaign",
                                 "EnsureHeroPoints", "CreateArmies", "EventArmiesCreated", "EventBattleSetup",
                                 "SwitchScreenToBattleSettings", "SwitchLocation returns"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"NotReady", "empty queue"}));
    // During the reset the probe saw NotReady, so the state comes back to ready as part of the
    // reset itself.
    EXPECT_EQ(context->State, BattleState::ReadyToStart);
    EXPECT_TRUE(context->BattleSetupTime.StartTime.has_value());
    EXPECT_EQ(context->BattleInfo->PlayerArmyPower, 77);
}

// Its mere presence in the context turns session reporting on. The journal test needs no data from
// it, so the methods that would add some are empty.
class ReportStarter final : public Battle::IBattleReportServiceSessionStarter {
public:
    BattleMode GetMode() const override { return BattleMode::Campaign; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta&) override {}
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta&) override {}
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const BattleContext&) override {}
};

TEST_F(BattleServiceClientTest, AReportStarterStartsASessionBeforeTheResetEventAndGetsTheNewContext) {
    auto context = Context(BattleMode::Campaign);
    context->BattleReportSessionStarter = std::make_shared<ReportStarter>();
    service_->SetupContext(context);
    journal_.clear();
    service_->ResetArmy(false);
    // Against a reset without a starter, StartNewSession comes in before the reset event and
    // UpdateContext after the armies exist but before the set-up event. With the argument false
    // the settings screen isn't opened.
    EXPECT_EQ(journal_, (Journal{"ResetPlayerArmy", "EventBattleServiceBeforeApplyCamera", "SetCameraTargets",
                                 "FreeResources", "StartNewSession", "EventWarManagerResetArmy",
                                 "SwitchLocation Campaign", "EnsureHeroPoints", "CreateArmies", "EventArmiesCreated",
                                 "UpdateContext", "EventBattleSetup", "SwitchLocation returns"}));
}

TEST_F(BattleServiceClientTest, AModeWithoutCameraSettingsWarnsAndGoesOn) {
    service_->SetupContext(Context(BattleMode::Library));
    EXPECT_TRUE(Logged("Warning", "Camera settings are not defined for Library"));
    // The missing camera costs a warning and no more: the battle still ends up ready to start.
    EXPECT_EQ(service_->Context()->State, BattleState::ReadyToStart);
}

TEST_F(BattleServiceClientTest, ArmyEventsRebuildBothArmiesUntilTheSetUpIsCancelled) {
    // Four different changes to the player's army, kept as functions so that the same list can be
    // published again after the cancel.
    const std::vector<std::function<void()>> publish{
        [] { ServiceBus::Instance().Publish(Meta::Managers::EventHeroActivated(nullptr)); },
        [] { ServiceBus::Instance().Publish(Meta::Managers::EventHeroDeactivated(nullptr)); },
        [] { ServiceBus::Instance().Publish(Meta::Managers::EventSquadsChangedBattlefield{}); },
        [] { ServiceBus::Instance().Publish(Meta::Managers::EventHeroPositionChanged(2)); },
    };
    service_->SetupContext(Context(BattleMode::Campaign));
    for (size_t i = 0; i < publish.size(); ++i) {
        // A pending command is put in for each event, so the empty queue below is the work of that
        // event's reset.
        commands_->ScheduleCommand(std::make_shared<Battle::AutoUseAbilityCommand>(true), 3);
        journal_.clear();
        publish[i]();
        Journal events;
        for (const auto& line : journal_) {
            // Keeps the lines that begin with "Event", apart from the camera's, so the comparison
            // leaves out the calls to the doors.
            if (line.rfind("Event", 0) == 0 && line != "EventBattleServiceBeforeApplyCamera") events.push_back(line);
        }
        // An exact match also means one reset for each event, not two.
        EXPECT_EQ(events, (Journal{"EventWarManagerResetArmy", "EventArmiesCreated", "EventBattleSetup"})) << i;
        EXPECT_EQ(commands_->CommandsQueue.Count(), 0) << i;
    }
    // After the cancel the service no longer answers these events, so publishing all four again
    // leaves the journal empty.
    service_->Cancel();
    journal_.clear();
    for (const auto& each : publish) each();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(BattleServiceClientTest, WithoutAContextNothingHappensAndTheReadsAreEmpty) {
    service_->SetupContext(nullptr);
    EXPECT_TRUE(journal_.empty());
    // Without a context each read has its own empty answer: 0 for the power, -1 for the level and
    // no value for a skin.
    EXPECT_EQ(service_->EnemyArmyPower(), 0);
    EXPECT_EQ(service_->EnemyHeroLevel(), -1);
    EXPECT_EQ(service_->GetEnemySkinId("orc"), std::nullopt);
    service_->StartWar();
    EXPECT_TRUE(Logged("Error", "War is not ready to start"));
    EXPECT_FALSE(service_->IsWarRunning());
}

TEST_F(BattleServiceClientTest, EnemySkinsAreReadFromTheContext) {
    auto context = Context(BattleMode::Campaign);
    // The map is optional and has to be created before an entry can be added to it.
    context->EnemySkins = BattleContext::EnemySkinMap();
    context->EnemySkins->Add("orc", "orc_winter");
    service_->SetupContext(context);
    EXPECT_EQ(service_->GetEnemySkinId("orc"), std::optional<std::string>("orc_winter"));
    EXPECT_EQ(service_->GetEnemySkinId("elf"), std::nullopt);
}

TEST_F(BattleServiceClientTest, StartWarOnAContextNotReadyStartsNothing) {
    service_->SetupContext(Context(BattleMode::Campaign));
    // The state is forced back after a normal set-up, so the refusal comes from the state and not
    // from a missing context.
    service_->Context()->State = BattleState::NotReady;
    journal_.clear();
    service_->StartWar();
    EXPECT_TRUE(Logged("Error", "War is not ready to start"));
    // The state is looked at before anything else is done, so not even the army refill has been
    // asked for.
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(service_->IsWarRunning());
}

TEST_F(BattleServiceClientTest, StartWarResetsTheArmyFirstThenStartsAndSchedulesTheOpeningCommands) {
    service_->SetupContext(Context(BattleMode::Campaign));
    journal_.clear();
    service_->StartWar();
    ASSERT_FALSE(journal_.empty());
    // The start resets the army once more although the set-up has just done so. The war started
    // event closes the sequence, when all the rest is in place.
    EXPECT_EQ(journal_.front(), "ResetPlayerArmy");
    EXPECT_EQ(journal_.back(), "EventWarManagerWarStarted");
    EXPECT_TRUE(service_->IsWarRunning());
    ASSERT_TRUE(commands_->CommandsQueue.ContainsKey(1));
    const auto& step1 = commands_->CommandsQueue.Item(1);
    ASSERT_EQ(step1.size(), 1U);  // no auto use without the setting
    auto flag = std::dynamic_pointer_cast<Battle::PlaceFlagCommand>(step1[0]);
    ASSERT_NE(flag, nullptr);
    // The raw value is the coordinate times 2^32: 1.75 gives 7516192768 and -2.5 gives
    // -10737418240.
    EXPECT_EQ(flag->Position().RawX, static_cast<int64_t>(1.75f * 4294967296.0f));
    EXPECT_EQ(flag->Position().RawZ, static_cast<int64_t>(-2.5f * 4294967296.0f));
}

// A stored record's army stays its own through the set-up and the start: no refill asked.
TEST_F(BattleServiceClientTest, AStoredRecordIsNeverRefilledFromThePlayersState) {
    auto context = Context(BattleMode::Campaign);
    context->StoredRecord = true;
    // The info is copied, changed and put back in the context, so the stored power is in place
    // before the set-up reads it.
    auto info = std::make_shared<Meta::Modes::BattleInfo>(*context->BattleInfo);
    info->PlayerArmyPower = 5;
    context->BattleInfo = info;
    service_->SetupContext(context);
    service_->ResetArmy(false);
    service_->StartWar();
    EXPECT_TRUE(service_->IsWarRunning());
    // The journal is not cleared in this test, so the count covers the set-up, the reset and the
    // start together.
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "ResetPlayerArmy"), 0) << testing::PrintToString(journal_);
    // A refill would have written 77 here.
    EXPECT_EQ(service_->Context()->BattleInfo->PlayerArmyPower, 5);
}

// Knows one section and answers null for any other type. The pointer it returns is to its own
// member, so it is valid as long as the provider is.
class OneSettingsSection final : public Meta::Managers::SaveData::ISaveDataProvider {
public:
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override {
        return type == std::type_index(typeid(SettingsData)) ? &Settings : nullptr;
    }
    SettingsData Settings;
};

TEST_F(BattleServiceClientTest, TheStartIsStampedOnTheServerClockAndAutoUseFollowsTheLocalSetting) {
    auto clock = std::make_shared<CloudTimeManager>();
    clock->Initialize(int64_t{1800000000});
    kit_.Locator.Register<CloudTimeManager>(clock);
    auto saves = std::make_shared<OneSettingsSection>();
    saves->Settings.IsAutoUseAbility = true;
    // The clock and the settings have to be in the locator before the start, since the start reads
    // both.
    kit_.Locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(saves);
    Started();
    EXPECT_EQ(service_->Context()->BattleInfo->BattleStartTime, 1800000000);
    EXPECT_FALSE(service_->Context()->BattleInfo->IsVip);
    ASSERT_TRUE(commands_->CommandsQueue.ContainsKey(1));
    const auto& step1 = commands_->CommandsQueue.Item(1);
    // With the setting on, step 1 holds two commands, and their order is part of the check: the
    // flag first, then auto use.
    ASSERT_EQ(step1.size(), 2U);
    EXPECT_NE(std::dynamic_pointer_cast<Battle::PlaceFlagCommand>(step1[0]), nullptr);
    auto autoUse = std::dynamic_pointer_cast<Battle::AutoUseAbilityCommand>(step1[1]);
    ASSERT_NE(autoUse, nullptr);
    EXPECT_TRUE(autoUse->AutoUse());
}

TEST_F(BattleServiceClientTest, EachModeSchedulesAndJournalsItsStartAsItsRuleSays) {
    struct Case {
        int mode;
        bool opening;
        bool journaled;
    };
    // Each row gives the mode, whether commands are waiting for step 1, and whether the start goes
    // to the command processor. Modes 9 and 10 have neither, and modes 1 to 4, 11 and 12 have
    // both.
    const Case cases[] = {{1, true, true},   {2, true, true},   {3, true, true},   {4, true, true},
                          {5, true, false},  {6, true, false},  {7, true, false},  {9, false, false},
                          {10, false, false}, {11, true, true}, {12, true, true},  {13, true, false},
                          {14, true, false}, {40, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto mode = static_cast<BattleMode>(c.mode);
        // Cleared for each mode, because the search below goes by the beginning of the number:
        // "Mode":1 is also found in a line with "Mode":12.
        processor_->Lines.clear();
        service_->SetupContext(Context(mode));
        service_->StartWar();
        EXPECT_EQ(commands_->CommandsQueue.ContainsKey(1), c.opening) << c.mode;
        bool journaled = false;
        for (const auto& line : processor_->Lines) {
            journaled = journaled || line.find("\"Mode\":" + std::to_string(c.mode)) != std::string::npos;
        }
        EXPECT_EQ(journaled, c.journaled) << c.mode;
        // Ends this war before the next mode sets up its own context on the same service.
        service_->CancelWar();
    }
}

TEST_F(BattleServiceClientTest, TheBattleTokenNeverReachesTheLog) {
    service_->SetupContext(Context(BattleMode::Campaign));
    service_->StartWar();
    // Ending the battle brings the code that logs at the finish into the check as well.
    kit_.Bus->Publish(Battle::EventBattleFinished{nullptr, Battle::CharacterGroup::Enemy});
    int infoLines = 0;
    for (const auto& line : kit_.Log->Lines) {
        EXPECT_EQ(line.text.find("secret-token-value"), std::string::npos) << line.text;
        if (line.text.rfind("BattleInfo: ", 0) == 0) {
            ++infoLines;
            EXPECT_NE(line.text.find("\"BattleToken\":\"***\""), std::string::npos) << line.text;
        }
    }
    // The exact count keeps the test from passing just because no info line was written.
    EXPECT_EQ(infoLines, 2);
    // Masking is done on the text for the log; the context keeps the real token for later use.
    EXPECT_EQ(*service_->Context()->BattleInfo->BattleToken, "secret-token-value");
}

class ArenaStartTest : public BattleServiceClientTest {
protected:
    void SetUp() override {
        BattleServiceClientTest::SetUp();
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        // The metrics wrapper is one for the process. It is reset, activated and given consent
        // after the recorder is installed, so that the events end up in the recorder.
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().Activate({});
        MetricsWrapper::Instance().SetConsent(
            std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    }
    void TearDown() override {
        // Taken down in reverse: the wrapper lets go of its state before the earlier analytics
        // come back.
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        BattleServiceClientTest::TearDown();
    }
    static std::string Token(const std::string& payload) { return TestSupport::UnsignedToken(payload); }
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

TEST_F(ArenaStartTest, AnArenaStartReportsTheBattleIdAndJournalsTheArenaStartWithoutTheExtendedInfo) {
    // A text id is reported as it is and the number 1234 as the text "1234". A missing id and a
    // null one both come out as the text "null", so the event is sent in all four cases.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"battleId":"b-42"})", "b-42"}, {R"({"battleId":1234})", "1234"}, {R"({"sub":"x"})", "null"},
        {R"({"battleId":null})", "null"}};
    for (const auto& [payload, expected] : cases) {
        auto context = Context(BattleMode::Arena);
        context->BattleToken = Token(payload);
        processor_->Lines.clear();
        // The recorder keeps the events of all the cases, so each case compares with the count
        // from before its own start.
        const size_t before = analytics_->Events().size();
        service_->SetupContext(context);
        service_->StartWar();
        const auto events = analytics_->Events();
        ASSERT_EQ(events.size(), before + 1) << payload;
        EXPECT_EQ(events.back().Name, "battle_info");
        EXPECT_EQ(TestSupport::CallerFields(events.back()),
                  (decltype(events.back().Parameters){{"battle_id", expected}}))
            << payload;
        // Two commands are journalled for an arena start, and the second carries the token.
        ASSERT_EQ(processor_->Lines.size(), 2U);
        EXPECT_NE(processor_->Lines[1].find("BattleToken"), std::string::npos);
        service_->CancelWar();
    }
    // No flags are registered in this test, so the extended information must not have been stored.
    EXPECT_FALSE(Platform::Preferences::Current()->HasKey(BattleServiceClient::StartBattleAdditionalInfoKey));
}

// A token that is no token stops the start before anything of the war begins, with the
// token's own error: no army reset, no war, nothing reported or journalled.
TEST_F(ArenaStartTest, AnArenaTokenThatIsNoTokenFailsTheStartBeforeAnythingStarts) {
    // The first text has no dots at all. The second does split into three parts, but its middle
    // part "b@c" contains a character that base64url lacks.
    for (const std::string token : {"battle-quick-match", "a.b@c.d"}) {
        SCOPED_TRACE(token);
        // The expected message is taken from the parser itself, so the test doesn't depend on its
        // wording.
        std::string tokenError;
        try {
            static_cast<void>(Meta::Utils::JWTUtils::ParseJWTPayload(token));
        } catch (const std::exception& e) {
            tokenError = e.what();
        }
        ASSERT_FALSE(tokenError.empty());
        auto context = Context(BattleMode::Arena);
        context->BattleToken = token;
        service_->SetupContext(context);
        journal_.clear();
        processor_->Lines.clear();
        const size_t events = analytics_->Events().size();
        // A try block instead of EXPECT_THROW, because the message is compared too.
        try {
            service_->StartWar();
            ADD_FAILURE() << "the start went on";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), tokenError);
        }
        EXPECT_TRUE(journal_.empty());
        EXPECT_FALSE(service_->IsWarRunning());
        // The failure leaves the context as it was, ready for another start.
        EXPECT_TRUE(service_->IsReadyToStart());
        EXPECT_TRUE(processor_->Lines.empty());
        EXPECT_EQ(analytics_->Events().size(), events);
    }
}

// A stored arena record's opponent is no match of the player's: its start journals the battle's
// start alone and reports no battle id.
TEST_F(ArenaStartTest, AStoredArenaRecordReportsNoArenaStart) {
    auto context = Context(BattleMode::Arena);
    context->BattleToken = Token(R"({"battleId":"b-7"})");
    context->StoredRecord = true;
    // Taken before the set-up, so an event sent at either stage would show.
    const size_t before = analytics_->Events().size();
    service_->SetupContext(context);
    service_->StartWar();
    EXPECT_TRUE(service_->IsWarRunning());
    EXPECT_EQ(analytics_->Events().size(), before);
    // An ordinary arena start gives two lines; here just the first is left, the one without the
    // token.
    ASSERT_EQ(processor_->Lines.size(), 1U);
    EXPECT_EQ(processor_->Lines[0].find("BattleToken"), std::string::npos) << processor_->Lines[0];
    service_->CancelWar();
}

// The process keeps the service across start-ups: the next locator's initialisation drops the
// last war and the mode controller it ran on, which went with that locator.
TEST_F(ArenaStartTest, ANewLocatorsInitialisationForgetsTheLastWarAndItsModeController) {
    auto context = Context(BattleMode::Arena);
    context->BattleToken = Token(R"({"battleId":"b-9"})");
    service_->SetupContext(context);
    service_->StartWar();
    ASSERT_TRUE(service_->IsWarRunning());
    ASSERT_NE(service_->CurrentController(), nullptr);
    // The running service is initialised again without being cancelled first, so it has to drop
    // the old war by itself.
    service_->Initialize(kit_.Locator);
    EXPECT_EQ(service_->CurrentController(), nullptr);
    EXPECT_EQ(service_->Context(), nullptr);
    EXPECT_FALSE(service_->IsWarRunning());
    // With the context gone, the mode reads as None and not as the Arena of the last war.
    EXPECT_EQ(service_->CurrentBattleMode(), BattleMode::None);
}

TEST_F(ArenaStartTest, WithTheExtendedAnalyticsFlagTheStartIsStoredCompressed) {
    auto flags = std::make_shared<AuthFlagsService>();
    flags->SetFlags(static_cast<int32_t>(HandshakeFlags::ExtendedBattleAnalytics));
    // The flags are registered before the start, which decides by them whether to store the
    // information.
    kit_.Locator.Register<AuthFlagsService>(flags);
    auto context = Context(BattleMode::Arena);
    context->BattleToken = Token(R"({"battleId":"b-7"})");
    service_->SetupContext(context);
    service_->StartWar();
    ASSERT_TRUE(Platform::Preferences::Current()->HasKey(BattleServiceClient::StartBattleAdditionalInfoKey));
    // The preference holds compressed text, which has to be unpacked before it can be parsed as
    // JSON.
    const auto stored = GZipCompress::UncompressString(
        Platform::Preferences::Current()->GetString(BattleServiceClient::StartBattleAdditionalInfoKey));
    const auto info = boost::json::parse(stored).as_object();
    for (const char* member : {"player_army", "enemy_army", "battle_info_json", "battle_hashcode", "systems_state"}) {
        EXPECT_TRUE(info.contains(member)) << member;
    }
    // The state of the systems is a text inside the document, so it is searched and not read as an
    // object.
    EXPECT_NE(std::string(info.at("systems_state").as_string()).find("CurrentStep"), std::string::npos);
    // Storing the information is an addition: the two commands of an arena start are journalled as
    // before.
    EXPECT_EQ(processor_->Lines.size(), 2U);
    // Preferences outlast the test's own objects, and another test expects this key to be absent.
    Platform::Preferences::Current()->DeleteKey(BattleServiceClient::StartBattleAdditionalInfoKey);
}

TEST_F(BattleServiceClientTest, TheResultPopupOpensOneSecondOfGameTimeAfterTheEndAndWaitsWhilePaused) {
    Started();
    kit_.Bus->Publish(Battle::EventBattleFinished{nullptr, Battle::CharacterGroup::Player});
    EXPECT_TRUE(Logged("Info", "Player won on step 0"));
    // Half a second of game time passes here. The hundred frames at scale zero add nothing, eight
    // more bring it to 0.9 s, still too early, and the last six bring it to 1.2 s.
    RunFrames(10, 0.05);
    Platform::Time::SetTimeScale(0.0f);
    RunFrames(100, 0.05);
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 0U);
    Platform::Time::SetTimeScale(1.0f);
    RunFrames(8, 0.05);
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 0U);
    RunFrames(6, 0.05);
    ASSERT_EQ(Popups("Client.UIPopupBattleResult"), 1U);
    const auto* setup = UIManager::Instance()->Activations().back().SetupAs<UISetupPopupBattleResult>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->BattleResult.IsPlayerWin);
    // The script is empty, so this is the finisher's single default reward passed on to the popup.
    EXPECT_EQ(setup->Rewards.size(), 1U);
    EXPECT_EQ(setup->CurrentContextBattleServiceFinisher, finisher_);
}

TEST_F(BattleServiceClientTest, ACancelledWarOpensTheResultAtOnceAndAFinisherWithoutRewardsOpensNothing) {
    Started();
    const BattleResult result = service_->CancelWar();
    EXPECT_TRUE(result.IsCancelled);
    // No frame has run since the cancel, so the one-second wait of a normal end doesn't apply
    // here.
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 1U);

    // Rewards without a value differ from an empty list: they tell the service that there is no
    // result to show.
    finisher_->Script.push_back([] { return Tasks::FromResult(IBattleServiceFinisherClient::Rewards()); });
    Started();
    service_->CancelWar();
    RunFrames(5);
    // Still the one popup from the first war, since activations add up.
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 1U);
    EXPECT_EQ(Popups("Client.UIPopupException"), 0U);
}

TEST_F(BattleServiceClientTest, CancellingBetweenStepsEndsTheStartedJobsBeforeTheWarEnds) {
    Started();
    // Puts the war between two steps, where jobs may have been started that nobody has finished
    // yet.
    systems_->SetCurrentStep(4);
    journal_.clear();
    service_->CancelWar();
    // Asserted first, because the next lines read the journal by index.
    ASSERT_GE(journal_.size(), 3U);
    // The jobs are finished before the event that prepares the end, so its listeners don't meet
    // work still running.
    EXPECT_EQ(journal_[0], "finish Battle.Job");
    EXPECT_EQ(journal_[1], "EventWarManagerPrepareBattleEnd");
}

TEST_F(BattleServiceClientTest, NetworkFailuresRetryThroughOneWaiterUntilTheRewardsCome) {
    // Two failures are scripted. The third attempt finds the script empty and gets the default
    // reward.
    finisher_->Script.push_back([] { return Failing(NetworkFailure()); });
    finisher_->Script.push_back([] { return Failing(NetworkFailure()); });
    int networkPopups = 0;
    // Counts by activation because one popup object is used again for each failure. The handler
    // refers to the local counter, so the subscription has to end with this scope.
    [[maybe_unused]] auto subscription = UIManager::Instance()->OnPopupActivated.Subscribe(
        [&](UIOverlayBase& popup, const AnalyticsOverlayMetadata*) {
            networkPopups += dynamic_cast<UIPopupNetworkError*>(&popup) != nullptr ? 1 : 0;
        });
    Started();
    auto context = service_->Context();
    auto first = service_->FinishWithResult(context, BattleResult{true, false, BattleMode::Campaign, {}}, std::nullopt,
                                            false);
    ASSERT_TRUE(ClickNetworkPopup("Retry"));
    // The retry has failed too, so the first call is still waiting: it follows the outcome of the
    // whole chain and not of one attempt.
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(ClickNetworkPopup("Retry"));
    RunFrames(2);
    EXPECT_EQ(networkPopups, 2);
    EXPECT_EQ(context->RetryCount, 2);
    // The first attempt and two retries make three calls, while the retry count leaves out the
    // first.
    EXPECT_EQ(finisher_->Calls, 3);
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 1U);
    // The first attempt waited on the one waiter, which the last retry completed.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // One error line for each failed attempt; the success adds none.
    EXPECT_EQ(LogTexts("Error").size(), 2U);
}

TEST_F(BattleServiceClientTest, ANotFoundAnswerToARetryIsOnlyLogged) {
    finisher_->Script.push_back([] { return Failing(NetworkFailure()); });
    // The first failure is a network one, so that the 404 arrives as the answer to a retry.
    finisher_->Script.push_back(
        [] { return Failing(FailedResponse(404)); });
    Started();
    auto first = service_->FinishWithResult(service_->Context(), BattleResult{}, std::nullopt, false);
    ASSERT_TRUE(ClickNetworkPopup("Retry"));
    RunFrames(2);
    EXPECT_EQ(Popups("Client.UIPopupException"), 0U);
    // Neither an error nor a result is shown: for the player the battle simply ends.
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 0U);
    int logged = 0;
    for (const auto& text : LogTexts("Error")) logged += text.rfind("FinishWithResult exception: ", 0) == 0 ? 1 : 0;
    // One line for the network failure and one for the 404.
    EXPECT_EQ(logged, 2);
    // The task returned by the first call still ends, so a caller waiting on it isn't left
    // hanging.
    EXPECT_TRUE(first.IsCompleted());
}

TEST_F(BattleServiceClientTest, AnyOtherFailureShowsTheFinishErrorWhoseOkResetsTheArmyAndLeaves) {
    finisher_->Script.push_back(
        [] { return Failing(std::make_exception_ptr(Ember::InvalidOperationException("rewards broke"))); });
    bool interrupted = false;
    struct Listener {
        bool* flag;
        void On(const BusEvents::EventInterruptingBattle&) { *flag = true; }
    } listener{&interrupted};
    // The bus is given the address of a local, so the listener has to be taken off it again before
    // the test returns.
    kit_.Bus->Subscribe<BusEvents::EventInterruptingBattle>(&listener, &Listener::On);
    auto context = Context(BattleMode::Campaign);
    service_->SetupContext(context);
    service_->StartWar();
    service_->CancelWar();
    RunFrames(2);
    ASSERT_EQ(Popups("Client.UIPopupException"), 1U);
    const auto* setup = UIManager::Instance()->Activations().back().SetupAs<UISetupPopupException>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->WindowCaption, Localization::Get("caption_finish_battle_error"));
    EXPECT_TRUE(Logged("Error", "FinishWithResult exception: "));
    // Cleared just before the callback, so the journal shows what the OK does and nothing of the
    // war.
    journal_.clear();
    // The callback is called directly from the popup's set-up data, with no click on a real
    // button.
    setup->ButtonOkCallback();
    EXPECT_TRUE(interrupted);
    // The war is over, so the reset does nothing; the way out frees the battlefield.
    EXPECT_EQ(journal_, (Journal{"FreeResources"}));
    kit_.Bus->Unsubscribe<BusEvents::EventInterruptingBattle>(&listener, &Listener::On);
}

// The battle location service itself over the shipped "locations" document, so that a record
// naming a location the document lacks fails as it does in the program.
class BattleSetupFailureTest : public BattleServiceClientTest {
protected:
    std::shared_ptr<Battle::LocationWrap> Location() override { return std::make_shared<Battle::LocationWrap>(); }
};

// One way for a set-up to go wrong, with the key that has to appear in the log for it.
struct SetupFailure {
    const char* Name;
    const char* LocationKey;
    const char* BossId;
    bool UnitMissing;
    // What the logged line names.
    const char* Key;
};

TEST_F(BattleSetupFailureTest, ABattleThatCannotBeSetUpShowsTheSetUpErrorAndLeadsBackWhereItStarted) {
    // The three rows fail at different points: finding the location, finding the boss and creating
    // the armies.
    const SetupFailure failures[] = {
        {"a location the document lacks", "location_nowhere", "", false, "location_nowhere"},
        {"a boss no row names", "location_ember_valley", "boss_nowhere", false, "boss_nowhere"},
        {"a unit of the formation that is missing", "location_ember_valley", "", true, "troops_nowhere"},
    };
    bool interrupted = false;
    struct Listener {
        bool* flag;
        void On(const BusEvents::EventInterruptingBattle&) { *flag = true; }
    } listener{&interrupted};
    kit_.Bus->Subscribe<BusEvents::EventInterruptingBattle>(&listener, &Listener::On);
    for (const SetupFailure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        interrupted = false;
        kit_.Log->Lines.clear();
        // Closes the popup of the row before, so each failure opens its own from the same starting
        // point.
        UIManager::Instance()->CloseAllPopups();
        // Set anew for each row. The first two need null here, so that their failure comes from
        // the documents and not from the fake battlefield.
        battlefields_->CreateArmiesFailure =
            failure.UnitMissing ? std::make_exception_ptr(Ember::KeyNotFoundException(
                                      "Unit 'troops_nowhere' is not in the troops table"))
                                : nullptr;
        auto context = Context(BattleMode::Campaign);
        auto info = std::make_shared<Meta::Modes::BattleInfo>(*context->BattleInfo);
        info->LocationKey = failure.LocationKey;
        if (*failure.BossId != '\0') info->BossId = failure.BossId;
        context->BattleInfo = info;
        journal_.clear();
        const size_t before = Popups("Client.UIPopupException");

        // The failure is handled inside the call; a caller learns of it through IsSetUp.
        EXPECT_NO_THROW(service_->SetupContext(context));
        EXPECT_FALSE(BattleServiceClient::IsSetUp(*service_));
        // WarFinished marks the battle as abandoned, which is what stops the StartWar below.
        EXPECT_EQ(context->State, BattleState::WarFinished);
        // Listeners and the settings screen must not hear of a battle that is only half made.
        EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "EventBattleSetup"), 0);
        EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "SwitchScreenToBattleSettings"), 0);
        EXPECT_TRUE(Logged("Error", "The battle of Campaign cannot be set up")) << failure.Key;
        EXPECT_TRUE(Logged("Error", failure.Key));
        // Activations add up over the rows, hence the count taken before.
        ASSERT_EQ(Popups("Client.UIPopupException"), before + 1);
        const auto* setup = UIManager::Instance()->Activations().back().SetupAs<UISetupPopupException>();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->WindowCaption, Localization::Get("caption_setup_battle_error"));
        EXPECT_EQ(setup->WindowDescription, Localization::Get("caption_internal_error"));

        // Nothing starts the half-made battle; the popup's OK leads back.
        journal_.clear();
        service_->StartWar();
        EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "EventWarManagerWarStarted"), 0);
        // The set-up data is still that of the failure's popup, since the refused start opened
        // none of its own.
        setup->ButtonOkCallback();
        EXPECT_TRUE(interrupted);
    }
    kit_.Bus->Unsubscribe<BusEvents::EventInterruptingBattle>(&listener, &Listener::On);

    // A caller that shows the failure itself gets it; the battle is abandoned all the same.
    kit_.Log->Lines.clear();
    const size_t shown = Popups("Client.UIPopupException");
    auto lost = Context(BattleMode::Arena);
    auto lostInfo = std::make_shared<Meta::Modes::BattleInfo>(*lost->BattleInfo);
    lostInfo->LocationKey = "location_nowhere";
    lost->BattleInfo = lostInfo;
    // This variant passes the exception on. It logs and abandons the battle like the other, but
    // opens no popup, as the unchanged count below shows.
    EXPECT_THROW(service_->SetupContextOrThrow(lost), Ember::KeyNotFoundException);
    EXPECT_FALSE(BattleServiceClient::IsSetUp(*service_));
    EXPECT_EQ(lost->State, BattleState::WarFinished);
    EXPECT_TRUE(Logged("Error", "The battle of Arena cannot be set up (location 'location_nowhere'"));
    EXPECT_EQ(Popups("Client.UIPopupException"), shown);

    // A sound battle is set up after them as ever.
    battlefields_->CreateArmiesFailure = nullptr;
    auto context = Context(BattleMode::Campaign);
    auto info = std::make_shared<Meta::Modes::BattleInfo>(*context->BattleInfo);
    info->LocationKey = "location_ember_valley";
    context->BattleInfo = info;
    // The same service, after four failures, sets up a battle in the ordinary way, so nothing of
    // them stays behind in it.
    service_->SetupContext(context);
    EXPECT_TRUE(BattleServiceClient::IsSetUp(*service_));
    EXPECT_EQ(context->State, BattleState::ReadyToStart);
}

TEST_F(BattleServiceClientTest, CancellingTheNetworkPopupSettlesTheFirstAttemptAndLeaves) {
    finisher_->Script.push_back([] { return Failing(NetworkFailure()); });
    Started();
    auto first = service_->FinishWithResult(service_->Context(), BattleResult{}, std::nullopt, false);
    // The failure comes on the next frame and none has run yet, so the attempt is still open.
    EXPECT_FALSE(first.IsCompleted());
    journal_.clear();
    ASSERT_TRUE(ClickNetworkPopup("Cancel"));
    // Cancelling completes the wait without an exception, so the first caller goes on normally,
    // though no result popup opens.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(Popups("Client.UIPopupBattleResult"), 0U);
    // The army is set up again with the settings screen, then the way out frees the battlefield.
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.front(), "ResetPlayerArmy");
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), "SwitchScreenToBattleSettings"), journal_.end());
    // The battlefield is freed last. Freed any earlier, it would be filled again by the army
    // set-up that comes before.
    EXPECT_EQ(journal_.back(), "FreeResources");
}

}  // namespace
}  // namespace Client

