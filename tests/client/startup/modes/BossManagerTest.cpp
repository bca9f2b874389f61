// The boss hunt's controller over the loopback game server (season, token, journal flush) with
// a recording battle service, location switch and camera: the season reads, the scene and
// battle set-up with the token rules, the start failure popups, the damage cap pause, the
// rewards by damage, the journaled finish and reward, and the lobby mark.

#include "client/startup/modes/BossManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../features/boss/BossFixture.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "../../battle/support/FakeBattleService.h"
#include "battle/world/Unit.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/config/Globals.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/handlers/BossExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "platform/time/Time.h"
#include "records/modes/HonorHuntEventSaveData.h"
#include "support/CoreCanvasStandIn.h"

namespace BossTesting {
namespace {

using Client::GameState;
using Client::Managers::BossManager;
using Meta::Modes::BattleMode;

// Each of these answers is one JSON object named after its response. Two of them can be joined
// with a comma to travel in one server answer, as the finish tests do.
const std::string Season =
    R"({"BossSeasonInfoResponse":{"BossId":"ash_golem","SeasonNumber":6,"StartAt":1,"FinishAt":1999999999,"Status":"Running"}})";
const std::string Token = R"({"BossStartBattleResponse":{"Token":"tok-1"}})";
// The time stamp and signature are the server's. The reward command is expected to carry them back
// unchanged, so the test further down repeats these values.
const std::string Finished =
    R"({"BossFinishBattleResponse":{"BossConfigKey":"ash_golem","Damage":30000,"Timestamp":1768024900,"Signature":"sig"}})";
const std::string Confirmed = R"({"JournalSynchronizeResponse":{"ProcessedId":1000000}})";

class RecordingSwitch final : public Client::IBattleLocationSwitch {
public:
    ~RecordingSwitch() override;
    void SwitchLocation(BattleMode mode, const std::function<void()>& onLocationChanged) override {
        Modes.push_back(mode);
        // The callback runs before the call returns, so whatever the manager does after a change
        // of location is finished when SetupScene comes back and needs no frames.
        if (onLocationChanged) onLocationChanged();
    }
    std::vector<BattleMode> Modes;
};
RecordingSwitch::~RecordingSwitch() = default;

class RecordingCamera final : public Client::IBattleCameraTargets {
public:
    ~RecordingCamera() override;
    void SetCameraTargets(const std::shared_ptr<const Client::CameraSettingsKey>& key) override { Keys.push_back(key); }
    // The keys are kept as pointers, so a test can check that the very key from the settings
    // arrived and not merely an equal one.
    std::vector<std::shared_ptr<const Client::CameraSettingsKey>> Keys;
};
RecordingCamera::~RecordingCamera() = default;

class FixedCameras final : public Client::ICameraSettings {
public:
    FixedCameras() {
        auto provider = std::make_shared<Client::FixedCameraSettingsProvider>();
        // Key is a member with its own initializer, and those run before the constructor's body,
        // so it is already set here although it is declared further down.
        provider->key_ = Key;
        auto table = std::make_shared<ProviderTable>();
        // The table has an entry for the boss mode and no other. A lookup under a different mode
        // would not find this camera.
        table->SetItem(BattleMode::HonorHunt, provider);
        providers_ = table;
    }
    ~FixedCameras() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    std::shared_ptr<const CameraTable> Cameras() const override { return nullptr; }
    std::shared_ptr<const ProviderTable> BattleTypeCameraSettings() const override { return providers_; }

    std::shared_ptr<const Client::CameraSettingsKey> Key = std::make_shared<Client::CameraSettingsKey>();

private:
    std::shared_ptr<const ProviderTable> providers_;
};
FixedCameras::~FixedCameras() = default;

// The season, token and journal go through the real managers to a loopback server, while battle,
// location and camera are recorders. The doors join the manager to the members below, which the
// tests change to steer it.
class BossManagerTest : public BossFixture {
protected:
    void SetUp() override {
        // The content is added before the base set-up runs, so that it is already there when the
        // base builds its services.
        AddBossContent();
        BossFixture::SetUp();
        Client::GameStateController::Instance().Initialize();
        battle_->Mode = BattleMode::HonorHunt;
        meta_->Register<Battle::IBattleService>(battle_);
        meta_->Register<Client::IBattleLocationSwitch>(switch_);
        meta_->Register<Client::IBattleCameraTargets>(camera_);
        meta_->Register<Client::ICameraSettings>(cameras_);
        // The answer must be in place before the caches are created below: the season is asked for
        // during start-up, and the first test finds that request already sent.
        AnswerTo("BossSeasonInfo", Season);
        // The caches come up first, as at start-up.
        Get<Client::Boss::BossSeasonManager>();
        Get<Client::Boss::BossSeasonProgressManager>();
        meta_->Register<BossManager>();
        BossManager::Doors doors;
        // The door reads location_ at each call, so a test can put another kind of location under
        // the manager by changing the pointer.
        doors.CurrentLocation = [this]() -> Client::AbstractBattleTypeLocation* { return location_; };
        doors.CreateContext = [this](std::shared_ptr<BossManager> self, std::string bossId) {
            created_.push_back(bossId);
            auto context = std::make_shared<Battle::BattleContext>();
            context->BattleToken = "Local_HonorHunt";
            // The context holds the manager as its finisher and as its report starter, as shared
            // pointers. A recorded context therefore keeps the manager alive.
            context->BattleServiceFinisher = self;
            context->BattleReportSessionStarter = self;
            return context;
        };
        // A count and not a flag, so that a second return to the boss screen would be noticed.
        doors.ReturnFromBattleSettings = [this] { ++returns_; };
        doors.ReceivedDamage = [this] { return damage_; };
        doors.BossAbilityUnit = []() -> const Battle::Unit* { return nullptr; };
        manager_ = meta_->GetInstance<BossManager>();
        manager_->SetDoors(std::move(doors));
        location_ = boss_.get();
        RunFrames(1);
    }
    void TearDown() override {
        // The fixture's own share of the manager is given up before the base takes down the
        // services it works with.
        manager_.reset();
        BossFixture::TearDown();
    }

    // A boss battle set up and its war started at the device time given.
    void SetUpBattle() {
        // The config table owns the boss entry; the empty owner makes a shared pointer that will
        // not delete it.
        unit_.Config = std::shared_ptr<const Model::Configs::IUnit>(
            std::shared_ptr<void>(), config_.Manager()->BossTable()->Item(std::string("ash_golem")));
        // The battlefield is gone when this helper returns, so the event's listeners must take
        // what they need during Publish. The unit is a member for that reason: pointers to it stay
        // good for the whole test.
        Battle::Battlefield field;
        field.Units.push_back(&unit_);
        Client::ServiceBus::Instance().Publish(Battle::EventBattleSetup(&field));
        ASSERT_TRUE(manager_->CurrentBattle().has_value());
    }
    void StartWarAt(Platform::UtcTime at) {
        // The clock is set before the event, since the start time is taken from the device time at
        // the moment the war starts.
        Platform::Time::SetUtcNow(at);
        Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted());
    }
    // The popups of the setup's kind asked for so far.
    template <class TSetup>
    std::vector<const TSetup*> Asked() {
        std::vector<const TSetup*> out;
        // Activations holds what was asked for since the test began, whether or not a popup really
        // opened, and is not emptied in between. Tests therefore compare how the number grows.
        // Setups of another kind give null and are left out.
        for (const auto& activation : Client::UIManager::Instance()->Activations()) {
            if (const auto* setup = activation.template SetupAs<TSetup>()) out.push_back(setup);
        }
        return out;
    }

    std::shared_ptr<Client::Tests::FakeBattleService> battle_ = std::make_shared<Client::Tests::FakeBattleService>();
    std::shared_ptr<RecordingSwitch> switch_ = std::make_shared<RecordingSwitch>();
    std::shared_ptr<RecordingCamera> camera_ = std::make_shared<RecordingCamera>();
    std::shared_ptr<FixedCameras> cameras_ = std::make_shared<FixedCameras>();
    std::shared_ptr<Client::BossLocation> boss_ = std::make_shared<Client::BossLocation>();
    std::shared_ptr<Client::ConstantLocation> other_ = std::make_shared<Client::ConstantLocation>();
    // This points at one of the two locations above, which own the objects.
    Client::AbstractBattleTypeLocation* location_ = nullptr;
    std::shared_ptr<BossManager> manager_;
    std::vector<std::string> created_;
    int returns_ = 0;
    int32_t damage_ = 0;
    Battle::UnitBoss unit_;
};

TEST_F(BossManagerTest, TheBossIdNeedsTheSeasonAnswerAndTheStartUpAsksForItOnce) {
    // The request has gone out during the set-up, before anything was read. Reading the boss id
    // and config afterwards uses the held answer, so the count is still one at the end.
    EXPECT_EQ(Sent("BossSeasonInfo"), 1u);
    Settle();
    EXPECT_EQ(manager_->BossId(), "ash_golem");
    EXPECT_EQ(manager_->GetCurrentBossConfig()->Key(), "ash_golem");
    EXPECT_EQ(Sent("BossSeasonInfo"), 1u);
}

TEST_F(BossManagerTest, BeforeTheAnswerTheSeasonReadsThrow) {
    try {
        // There is no Settle before this, so the answer has not arrived. The read fails at once
        // instead of waiting, and the count below shows that it does not send a request of its own
        // either.
        manager_->BossId();
        FAIL() << "no throw";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Season is not available or prewarmed");
    }
    EXPECT_EQ(Sent("BossSeasonInfo"), 1u);
}

TEST_F(BossManagerTest, AFailedSeasonIsRethrownByTheSeasonReads) {
    Settle();
    // An unasked answer replaces the season held.
    Publish(R"({"BossSeasonUnavailableResponse":{}})");
    // The held failure comes back with its own type, so callers can tell an unavailable season
    // from one that is not loaded yet.
    EXPECT_THROW(manager_->BossId(), Client::SeasonUnavailableException);
}

TEST_F(BossManagerTest, TheWarStartTimesOnlyBossBattlesAndRegistersTheAbilityUnitInEveryMode) {
    SetUpBattle();
    Battle::Unit abilityUnit;
    std::vector<const Battle::Unit*> registered;
    // A new set of doors replaces the earlier one completely. Just the two doors that the war
    // start uses are filled in.
    BossManager::Doors doors;
    doors.BossAbilityUnit = [&abilityUnit]() -> const Battle::Unit* { return &abilityUnit; };
    doors.RegisterBossAbilityUnit = [&registered](const Battle::Unit& unit) { registered.push_back(&unit); };
    manager_->SetDoors(std::move(doors));

    battle_->Mode = BattleMode::Campaign;
    StartWarAt(Platform::UtcTime{std::chrono::seconds(1'000)});
    // A campaign war leaves the prepared boss battle without a start time, although the ability
    // unit is registered all the same. The second start, in boss mode, sets the time to 2000
    // seconds and registers the unit again, hence two entries.
    EXPECT_FALSE(manager_->CurrentBattle()->StartTime.has_value());
    battle_->Mode = BattleMode::HonorHunt;
    StartWarAt(Platform::UtcTime{std::chrono::seconds(2'000)});
    EXPECT_EQ(manager_->CurrentBattle()->StartTime, Platform::UtcTime{std::chrono::seconds(2'000)});
    EXPECT_EQ(registered, (std::vector<const Battle::Unit*>{&abilityUnit, &abilityUnit}));
    // The door must not outlive the local unit.
    BossManager::Doors none;
    none.BossAbilityUnit = []() -> const Battle::Unit* { return nullptr; };
    manager_->SetDoors(std::move(none));
}

TEST_F(BossManagerTest, TwoSeasonExpiriesInARowAskOnceAndFailuresAreOnlyLogged) {
    Settle();
    // From here on a request to this route would be answered with a 500, so a refresh that did go
    // out could not bring the season back.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    Publish(R"({"BossSeasonUnavailableResponse":{}})");
    // The answer above already marks the season as unavailable; this event is the second expiry,
    // arriving before the first has been worked off.
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
    Settle();
    // The held failure serves both refreshes: nothing more is asked and nothing is shown.
    EXPECT_EQ(Sent("BossSeasonInfo"), 1u);
    EXPECT_EQ(Client::UIManager::Instance()->OpenedPopups().size(), 0u);
}

TEST_F(BossManagerTest, TheSceneTakesTheBossLocationItsCameraAndTheLobbyLook) {
    manager_->SetupScene();
    EXPECT_EQ(switch_->Modes, std::vector<BattleMode>{BattleMode::HonorHunt});
    ASSERT_EQ(camera_->Keys.size(), 1u);
    // The pointers are compared: the key must have come from the settings table's entry for the
    // boss mode.
    EXPECT_EQ(camera_->Keys[0], cameras_->Key);
    EXPECT_EQ(Client::GameStateController::Instance().CurrentState(), GameState::BattleTypeMenu);
    EXPECT_FALSE(boss_->IsBattle());

    // The other location is not a boss location. Switching the look then throws with a clear
    // message instead of treating the object as something it is not.
    location_ = other_.get();
    try {
        manager_->SwitchLocationType(true);
        FAIL() << "no throw";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Current location is not boss location");
    }
}

TEST_F(BossManagerTest, ABattleSetUpDropsTheTokenUnlessItIsAnAdReplayOrAReturn) {
    Settle();
    AnswerTo("BossStartBattle", Token);
    // A token is fetched first so that there is something to drop; the events are cleared so that
    // just the set-up's own remain.
    auto start = manager_->StartBattle();
    RunUntilDone(start);
    events_.clear();

    // The flag starts on the wrong value on purpose: the set-up has to write it, not merely leave
    // it alone.
    manager_->AdReplayUsed = true;
    manager_->SetupForBattle(false, false);
    EXPECT_FALSE(manager_->AdReplayUsed);
    // Dropping the token raises a single "token" event. The next StartBattle then has to ask the
    // server again, which brings the requests to two.
    EXPECT_EQ(events_, std::vector<std::string>{"token"});
    EXPECT_TRUE(boss_->IsBattle());
    ASSERT_EQ(battle_->Contexts.size(), 1u);
    EXPECT_EQ(battle_->Contexts[0]->BattleToken, "Local_HonorHunt");
    EXPECT_EQ(battle_->Contexts[0]->BattleServiceFinisher, manager_);
    EXPECT_EQ(created_, std::vector<std::string>{"ash_golem"});
    EXPECT_EQ(Client::GameStateController::Instance().CurrentState(), GameState::BattleSetup);

    auto again = manager_->StartBattle();
    RunUntilDone(again);
    EXPECT_EQ(Sent("BossStartBattle"), 2u);
    events_.clear();
    // The first argument marks an ad replay: the token stays and the flag is set.
    manager_->SetupForBattle(true, false);
    EXPECT_TRUE(manager_->AdReplayUsed);
    // The flag is cleared by hand so that the next call can show that a return, the second
    // argument, keeps the token without counting as a replay.
    manager_->AdReplayUsed = false;
    manager_->SetupForBattle(false, true);
    EXPECT_FALSE(manager_->AdReplayUsed);
    EXPECT_TRUE(events_.empty());
    // Neither set-up dropped the token, so this start is served from the one held and the count of
    // requests stays at two.
    auto kept = manager_->StartBattle();
    RunUntilDone(kept);
    EXPECT_EQ(Sent("BossStartBattle"), 2u);
}

TEST_F(BossManagerTest, StartFailuresPauseAndShowOnePopupPerTypeUntilItsOk) {
    Settle();
    AnswerTo("BossStartBattle", R"({"BossBattleLimitError":{}})");
    auto first = manager_->StartBattle();
    RunUntilDone(first);
    // The failed start still ends as "ok": the error is dealt with by the pause and the popup and
    // does not reach whoever waits for the task.
    EXPECT_EQ(Outcome(first), "ok");
    EXPECT_EQ(Client::GameStateController::Instance().CurrentState(), GameState::Pause);
    auto asked = Asked<Client::UISetupPopupException>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->WindowCaption, Client::Localization::Get("caption_internal_error"));
    EXPECT_EQ(asked[0]->WindowDescription, Client::Localization::Get("caption_internal_error"));

    Step(6);
    // The same kind of failure while its popup has not been acknowledged asks for no second one.
    auto second = manager_->StartBattle();
    RunUntilDone(second);
    EXPECT_EQ(Asked<Client::UISetupPopupException>().size(), 1u);

    // Its OK closes the popups, cancels the war and goes back to the boss screen.
    asked[0]->ButtonOkCallback();
    EXPECT_EQ(battle_->Cancels, 1);
    EXPECT_EQ(returns_, 1);
    Step(6);
    auto third = manager_->StartBattle();
    RunUntilDone(third);
    EXPECT_EQ(Asked<Client::UISetupPopupException>().size(), 2u);
}

TEST_F(BossManagerTest, EachStartFailureKindHasItsDescriptionAndACancellationShowsNothing) {
    Settle();
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::string description;
    };
    // Each failure is paired with the text it should show. The last row is an exception the
    // handler has no special text for, and it falls back to the internal error.
    const std::vector<Case> cases{
        {"unavailable", std::make_exception_ptr(Client::SeasonUnavailableException()),
         Client::Localization::Get("Boss_season_calculating")},
        {"network", std::make_exception_ptr(Client::NetworkException("down", Client::HttpClientStatus{})),
         Client::Localization::Get("description_network_error_arena")},
        {"other", std::make_exception_ptr(Ember::InvalidOperationException("x")),
         Client::Localization::Get("caption_internal_error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client::BossExceptionHandler handler(
            [this](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
                manager_->ShowErrorPopupForStartBattleException(e, description, codes);
            },
            true);
        // The failure is handed straight to the handler instead of being provoked through the
        // server, so the three kinds differ in nothing but the exception.
        Client::ExceptionExtensionHandle::Handle(c.failure, handler);
        const auto asked = Asked<Client::UISetupPopupException>();
        ASSERT_FALSE(asked.empty());
        // The list of popups grows from row to row, so the newest entry is the one that belongs to
        // this failure.
        EXPECT_EQ(asked.back()->WindowDescription, c.description);
        // The handling is completed before the next row, so no row starts with the popup of the
        // one before still pending.
        manager_->CompleteExceptionHandle(nullptr);
    }
    // Popups of the rows above are still in the list, so the cancellation is checked by the count
    // not growing.
    const size_t before = Asked<Client::UISetupPopupException>().size();
    Client::BossExceptionHandler handler(
        [this](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
            manager_->ShowErrorPopupForStartBattleException(e, description, codes);
        },
        true);
    Client::ExceptionExtensionHandle::Handle(std::make_exception_ptr(Ember::OperationCanceledException()), handler);
    EXPECT_EQ(Asked<Client::UISetupPopupException>().size(), before);
}

TEST_F(BossManagerTest, AnErrorPopupClosedWithoutItsOkDoesNotSilenceItsType) {
    const auto failure = std::make_exception_ptr(Client::SeasonUnavailableException());
    manager_->ShowErrorPopup(failure, "d", {}, nullptr);
    // The same type again while the first is open: the count stays at one.
    manager_->ShowErrorPopup(failure, "d", {}, nullptr);
    ASSERT_EQ(Asked<Client::UISetupPopupException>().size(), 1u);
    Client::UIPopupException closed;
    // The event is raised by hand to stand for a popup that went away without its button. That
    // alone must lift the block on the type, or later failures would pass in silence.
    Client::UIManager::Instance()->OnPopupDeactivated.Raise(closed);
    manager_->ShowErrorPopup(failure, "d", {}, nullptr);
    EXPECT_EQ(Asked<Client::UISetupPopupException>().size(), 2u);
}

TEST_F(BossManagerTest, TheDamageCapPausesTheBattleUntilItsMessageIsAcknowledged) {
    Client::ServiceBus::Instance().Publish(BusEvents::Boss::EventBossMaxDamage());
    auto* time = Client::GameTimeController::Instance();
    // The manager's own address is the key of its time modifier. At 0 the battle stands still; the
    // OK callback puts it back to 1, and other owners' modifiers are not touched.
    EXPECT_EQ(time->GetModifier(manager_.get()), 0.0f);
    const auto asked = Asked<Client::UISetupPopupMessage>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->WindowCaption, Client::Localization::Get("caption_boss_damage_threshold"));
    EXPECT_EQ(asked[0]->WindowDescription, Client::Localization::Get("description_boss_damage_threshold"));
    EXPECT_EQ(asked[0]->ButtonOkCaption, Client::Localization::Get("OK_Button_Name"));
    EXPECT_EQ(asked[0]->ButtonOkStyle, Client::UIButtonStyle::Red);
    asked[0]->ButtonOkCallback();
    EXPECT_EQ(time->GetModifier(manager_.get()), 1.0f);
}

TEST_F(BossManagerTest, WhileTheDamageCapMessageIsOpenAnotherCapDoesNothing) {
    // The message popup really opens: its template under a core canvas. The popup's views reach
    // the process globals, which must not take the fixture's texts over.
    Client::Globals::Instance();
    // The order matters: the globals are created first and the test's texts set after them, so
    // that creating the globals later cannot replace the texts.
    Client::Localization::SetProcessSource(&texts_);
    // The component types must be known before the popup's template is built, and the template
    // needs the canvas to open under.
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    TestSupport::MakeCoreCanvas(Engine());
    auto ui = Client::UIManager::Instance();
    auto* time = Client::GameTimeController::Instance();
    Client::ServiceBus::Instance().Publish(BusEvents::Boss::EventBossMaxDamage());
    // The popup becomes visible with a frame, and the guard tested here looks at a popup that is
    // really open.
    RunFrames(1);
    ASSERT_TRUE(ui->IsAnyPopupVisibleOf<Client::UIPopupMessage>());
    // Set back by someone else meanwhile: a second cap neither pauses again nor opens another.
    time->SetModifier(manager_.get(), "BossManager", 1.0f);
    Client::ServiceBus::Instance().Publish(BusEvents::Boss::EventBossMaxDamage());
    EXPECT_EQ(Asked<Client::UISetupPopupMessage>().size(), 1u);
    EXPECT_EQ(time->GetModifier(manager_.get()), 1.0f);

    // The popup is closed without its OK. The next cap pauses and asks again, so the guard depends
    // on the popup being open and not on an acknowledgement.
    ui->CloseAllPopups();
    RunFrames(1);
    ASSERT_FALSE(ui->IsAnyPopupVisibleOf<Client::UIPopupMessage>());
    Client::ServiceBus::Instance().Publish(BusEvents::Boss::EventBossMaxDamage());
    EXPECT_EQ(Asked<Client::UISetupPopupMessage>().size(), 2u);
    EXPECT_EQ(time->GetModifier(manager_.get()), 0.0f);
    // The popup was really built in this test, so errors logged while opening or closing it would
    // show here.
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(BossManagerTest, TheIconsAreTheCurrentSeasonBosss) {
    // The boss pictures' bundle in the package's bundles.
    struct Bundles {
        // The bundles are a process-wide setting. The earlier ones are put back by the destructor,
        // which also runs when an assertion leaves the test early.
        std::shared_ptr<Platform::AssetBundles> previous = Platform::AssetBundles::Install(nullptr);
        ~Bundles() { Platform::AssetBundles::Install(previous); }
    } bundles;
    // The files are copied before the new bundles object is made and installed, so it finds them
    // whenever it first looks.
    std::filesystem::create_directories(Platform::AssetBundles::Folder());
    for (const char* bundle : {"boss", "icons"}) {
        std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                              Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
    }
    Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
    const std::shared_ptr<Model::Configs::IConfigManager> configs(std::shared_ptr<void>{}, config_.Manager());
    meta_->Register<Client::AssetDeliveryService>(
        std::make_shared<Client::AssetDeliveryService>(Client::GameDataSource([configs] { return configs; })));
    meta_->Register<Client::BundlesSpriteService>(std::make_shared<Client::BundlesSpriteService>());

    // The season has not arrived yet, so there is no boss to show. This has to stand before
    // Settle.
    EXPECT_THROW(manager_->GetIcon(), Ember::InvalidOperationException);
    Settle();
    struct Case {
        const char* name;
        // A pointer to the method lets both readers go through the same checks, with one expected
        // name for each boss.
        std::shared_ptr<const Platform::Sprite> (BossManager::*icon)();
        const char* golem;
        const char* kraken;
    };
    const std::vector<Case> cases{{"icon", &BossManager::GetIcon, "ashgolemicon", "mirekrakenicon"},
                                  {"lobby", &BossManager::GetLobbyIcon, "ashgolemlobbyicon", "mirekrakenlobbyicon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sprite = ((*manager_).*c.icon)();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name, c.golem);
    }
    // A later season's boss replaces the pictures.
    Publish(R"({"BossSeasonInfoResponse":{"BossId":"mire_kraken","SeasonNumber":7,"StartAt":1,"FinishAt":1999999999,"Status":"Running"}})");
    // The pictures are read straight after the new season, with no frame in between, so a picture
    // kept from the earlier boss would be caught here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sprite = ((*manager_).*c.icon)();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name, c.kraken);
    }
}

TEST_F(BossManagerTest, RewardsComeFromTheDamageRowSoftFirstAndNeverNeedAWin) {
    SetUpBattle();
    Battle::BattleContext context;
    Battle::BattleResult result;
    struct Case {
        int32_t damage;
        size_t entries;
    };
    // ash_golem: tier 1 (0 damage) soft 200; tier 2 (above 20000) soft 600 and 1 medal.
    for (const Case c : {Case{0, 0}, Case{500, 1}, Case{30000, 2}}) {
        SCOPED_TRACE(c.damage);
        damage_ = c.damage;
        auto rewards = manager_->CreateRewardsAsync(context, result);
        ASSERT_TRUE(rewards.IsCompleted());
        ASSERT_TRUE(rewards.Result().has_value());
        ASSERT_EQ(rewards.Result()->size(), c.entries);
        // The player is paid by damage, so no entry may depend on a win; the result passed in is
        // not marked as won.
        for (const auto& entry : *rewards.Result()) EXPECT_FALSE(entry.NeedWin);
        if (c.entries == 2) {
            EXPECT_EQ((*rewards.Result())[0].Count, 600);
            EXPECT_EQ((*rewards.Result())[1].Count, 1);
        }
    }
    result.IsCancelled = true;
    auto cancelled = manager_->CreateRewardsAsync(context, result);
    // A cancelled battle yields no list at all, not an empty one. The last rewards keep the two
    // entries of the 30000 row, so a cancellation does not overwrite them.
    EXPECT_FALSE(cancelled.Result().has_value());
    EXPECT_EQ(manager_->LastRewards()->size(), 2u);
}

TEST_F(BossManagerTest, TheFinishReportsTruncatedSecondsAndTheRewardIsJournaledOnce) {
    Settle();
    AnswerTo("BossStartBattle", Token);
    SetUpBattle();
    const Platform::UtcTime start{std::chrono::seconds(1'768'000'000)};
    // The duration is counted from here, so the war must start before the clock is moved for the
    // finish.
    StartWarAt(start);
    auto token = manager_->StartBattle();
    RunUntilDone(token);
    damage_ = 30000;
    Battle::BattleContext context;
    auto rewards = manager_->CreateRewardsAsync(context, Battle::BattleResult{});
    ASSERT_TRUE(rewards.Result().has_value());

    // 120.5 seconds have passed and the command reports 120: the fraction is cut off, not rounded
    // up.
    Platform::Time::SetUtcNow(start + std::chrono::milliseconds(120'500));
    // Two responses travel in one answer to the journal: the result of the finish and the
    // confirmation of the entries.
    AnswerTo("JournalSynchronize", Finished + "," + Confirmed, 1);
    auto finish = manager_->FinishBattle();
    RunUntilDone(finish);
    ASSERT_EQ(Outcome(finish), "ok");
    EXPECT_EQ(SentCommands("BossFinishBattleCommand"),
              std::vector<std::string>{
                  R"({"Token":"tok-1","BossId":"ash_golem","SeasonNumber":6,"Damage":30000,"Duration":120})"});

    // The size is taken first so that just the commands added by ApplyRewards are compared, not
    // those of the finish.
    const size_t before = JournalSize();
    // The two true flags come out as UseAds and UseX4, the two false ones as UseX2 and
    // IsPlayerWin. A lost battle is rewarded as well.
    manager_->ApplyRewards(true, false, true, false);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"BossBattleRewardCommand"});
    EXPECT_EQ(FirstCommandData("BossBattleRewardCommand"),
              R"({"BossConfigKey":"ash_golem","Damage":30000,"IsPlayerWin":false,"Timestamp":1768024900,)"
              R"("Signature":"sig","UseAds":true,"UseX2":false,"UseX4":true})");
    // The reward can be claimed once for a finish: a repeated call adds nothing, so the journal
    // has grown by one entry in all.
    manager_->ApplyRewards(true, false, true, false);
    EXPECT_EQ(JournalSize(), before + 1);
}

TEST_F(BossManagerTest, AnAdReplayReportsUnderTheTokenOfTheBattleItReplays) {
    Settle();
    AnswerTo("BossStartBattle", Token);
    SetUpBattle();
    // The normal set-up comes before the start because it drops the token held; the other way
    // round there would be none left to report under.
    manager_->SetupForBattle(false, false);
    auto token = manager_->StartBattle();
    RunUntilDone(token);
    // The replay's set-up keeps the token, so the finish succeeds without another start and the
    // server has seen one start request.
    manager_->SetupForBattle(true, false);
    AnswerTo("JournalSynchronize", Finished + "," + Confirmed, 1);
    auto finish = manager_->FinishBattle(10);
    RunUntilDone(finish);
    EXPECT_EQ(Outcome(finish), "ok");
    EXPECT_EQ(Sent("BossStartBattle"), 1u);
}

TEST_F(BossManagerTest, TheTestFinishNeedsABattleSetUp) {
    auto finish = manager_->FakeFinishEvent(10);
    // The task is already complete and carries the failure. The call itself does not throw, so a
    // caller finds the error on the task.
    ASSERT_TRUE(finish.IsCompleted());
    EXPECT_EQ(Outcome(finish), "InvalidOperationException: The test finish needs a boss battle set up");
}

TEST_F(BossManagerTest, BothReportSidesNameTheSeasonsBoss) {
    Settle();
    Battle::BattleReportSessionMeta player(manager_->GetMode());
    Battle::BattleReportSessionMeta enemy(manager_->GetMode());
    // No battle is set up here: the boss id comes from the season, which is why the test must
    // settle first. Both sides get the same id.
    manager_->EnrichPlayerMeta(player);
    manager_->EnrichEnemyMeta(enemy);
    EXPECT_EQ(player.BossId, "ash_golem");
    EXPECT_EQ(enemy.BossId, "ash_golem");
    EXPECT_EQ(manager_->GetMode(), BattleMode::HonorHunt);
    EXPECT_EQ(manager_->GetSoftRewardMultiplier(), 1.0);
}

TEST_F(BossManagerTest, TheLobbyMarkIsNewThenAttemptsThenTheRewardsCounter) {
    Settle();
    const auto* content = config_.Manager()->Alias()->ContentBossIdRef();
    auto& contents = Get<Meta::Managers::ContentManager>();
    // The content is unlocked but not visited, which is what makes the mark say new further down.
    contents.Unlock(*content);
    auto& section = Section<Meta::Managers::SaveData::HonorHunt::HonorHuntEventSaveData>();
    section.SeasonHistory.emplace();
    const Meta::Modes::BossFightSaveData::RewardMap rewards{{"soft", 5}};
    // This reward is in the history from the start, yet it shows last: being new and then the
    // attempts take precedence over the counter.
    section.SeasonHistory->SetItem(1, Meta::Modes::BossFightSaveData(1, false, 0, 0, 1, rewards, "s"));
    auto source = manager_->GetReminderSource();
    // Repeated calls give the same source, so a listener attached to one sees the later changes.
    EXPECT_EQ(source, manager_->GetReminderSource());
    EXPECT_TRUE(source->Get().IsNew);

    // The visit removes the new mark, and the next state in line can show.
    contents.Visit(content->Key());
    Publish(R"({"BossProgressResponse":{"Damage":1,"Place":1,"Attempts":0,"MaxAttempts":3,"AttemptsResetAt":1999999999}})");
    EXPECT_TRUE(source->Get().IsUpdate);
    // Attempts goes from 0 to 1 and nothing else changes. The update mark gives way to the
    // counter, which is 1 for the single season entered above.
    Publish(R"({"BossProgressResponse":{"Damage":1,"Place":1,"Attempts":1,"MaxAttempts":3,"AttemptsResetAt":1999999999}})");
    EXPECT_EQ(source->Get(), Client::ReminderData::CreateCounter(1));
}

}  // namespace
}  // namespace BossTesting
