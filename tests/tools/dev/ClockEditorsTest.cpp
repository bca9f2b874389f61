// The clock, display-switch, frame-rate and notification panels over the device's meta: the
// player's offset moved through the journal, the switch restored but not applied, the target
// frame rate taken from the slider, and notifications scheduled on the device's own clock.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/notifications/LocalNotificationPlatform.h"
#include "client/features/notifications/LocalNotificationSchedulers.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISliderButtons.h"
#include "config/economy/LocalNotificationsConfig.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/DevicePreferences.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "records/army/PlayerData.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/ClockEditors.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools::Tests {
namespace {

// The preference under which the panel keeps its switch, as "1" or "0". The test writes and reads
// it directly, so it has to match the key the panel uses.
constexpr const char* FlagsKey = "UICheatsEditorFlags_root__toggleShowSquadId";

// Stands in for the device's notification layer and notes each scheduled notification. The service
// takes ownership of the platform object, so the notes go into a list owned by the test, which
// must stay alive for as long as notifications can be set.
class RecordingPlatform final : public Client::ILocalNotificationPlatform {
public:
    struct Scheduled {
        std::string Key;
        std::chrono::sys_seconds FireTime;
    };
    explicit RecordingPlatform(std::vector<Scheduled>& scheduled) : scheduled_(scheduled) {}
    void Initialize() override {}
    void SetNotification(const Model::Configs::LocalNotificationsConfig& config,
                         std::chrono::sys_seconds fireTime) override {
        scheduled_.push_back({config.Key(), fireTime});
    }
    void CancelAll() override {}
    bool IsUserNotificationIntent(std::string&) override { return false; }

private:
    std::vector<Scheduled>& scheduled_;
};

// A scheduler that allows its notification at every check and gives a fixed time. The counter
// belongs to the test and shows whether the service asked at all, which the list of scheduled
// notifications alone would not prove.
class DueScheduler final : public Client::ILocalNotificationScheduler {
public:
    explicit DueScheduler(int& checks) : checks_(checks) {}
    Client::SchedulerResult CheckSchedule() override {
        ++checks_;
        Client::SchedulerResult result;
        result.IsAllowed = true;
        result.FireAt = std::chrono::sys_seconds(std::chrono::seconds(1'900'000'000));
        return result;
    }
    // This key comes back as the key of the scheduled notification, which is how the test tells it
    // from the one scheduled by hand.
    const char* ConfigKey() const override { return "chest_ready"; }

private:
    int& checks_;
};

// Adds the cloud clock to the army editors' setup. The frame rate target and the squad id flag are
// global state, so they are put back after each test and cannot leak into the next one.
class ClockEditorsTest : public ArmyEditorsFixture {
protected:
    void SetUp() override {
        ArmyEditorsFixture::SetUp();
        clock_ = meta_->Locator().GetInstance<Client::CloudTimeManager>();
        clock_->InitializeTime();
        // Saved before a panel can touch it, because opening the frame rate panel already changes
        // the target.
        previousFrameRate_ = Platform::Application::TargetFrameRate();
        UICheatsEditorFlags::SetShowSquadId(false);
    }
    void TearDown() override {
        Platform::Application::SetTargetFrameRate(previousFrameRate_);
        UICheatsEditorFlags::SetShowSquadId(false);
        ArmyEditorsFixture::TearDown();
    }
    std::string LabelText(const char* panel, const char* path) {
        return At(Panel(panel), path).GetComponent<Platform::Label>()->Text();
    }
    // Builds the text the label should show: whole seconds, moved by the device's UTC offset, as a
    // time of day. With an offset of 3600, 23:30:00 UTC gives 00:30:00. The shifted value is
    // wrapped as a system time again so that the formatter prints it as it is.
    static std::string Clock(Client::DateTime time) {
        const auto local = std::chrono::floor<std::chrono::seconds>(time) +
                           std::chrono::seconds(Platform::Device::UtcOffsetSeconds());
        return fmt::format("{:%H:%M:%S}", std::chrono::sys_seconds(local.time_since_epoch()));
    }
    // Reads the saved offset in seconds straight from the player's data, independently of the
    // clock that applies it.
    int64_t Offset() {
        auto provider = meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
        return provider->GetRequired<Meta::Managers::SaveData::PlayerData>().TimeRider;
    }
    void ClickSwitch() { At(Panel("Flags"), "ShowSquadId/Button").GetComponent<Client::UIButton>()->PerformNormalClick(); }

    std::shared_ptr<Client::CloudTimeManager> clock_;
    int32_t previousFrameRate_ = -1;
};

TEST_F(ClockEditorsTest, TimeOptionsMoveThePlayersClockThroughTheJournalAndTheLabelFollows) {
    Show<UICheatsTimeEditor>("Time");
    // Later readings are compared with this one exactly, so the fixture's clock must not move by
    // itself during the test.
    const int64_t before = clock_->Timestamp();
    EXPECT_EQ(LabelText("Time", "Current"), Clock(clock_->NowDateTime()));

    Click("Time", "Plus2h");
    Click("Time", "Plus2h");
    // Offsets add up rather than replace each other: 7200 + 7200 = 14400 seconds.
    EXPECT_EQ(clock_->Timestamp(), before + 4 * 3600);
    EXPECT_TRUE(clock_->IsRewoundTime());
    // The label is compared only after a frame has run, as it follows the clock by frame.
    RunFrames(1);
    EXPECT_EQ(LabelText("Time", "Current"), Clock(clock_->NowDateTime()));

    Click("Time", "Minus1h");
    EXPECT_EQ(clock_->Timestamp(), before + 3 * 3600);
    // 14400 - 3600 leaves 10800, and the saved offset must agree with what the clock shows.
    EXPECT_EQ(Offset(), 3 * 3600);
    RunFrames(1);
    EXPECT_EQ(LabelText("Time", "Current"), Clock(clock_->NowDateTime()));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatRewindTimeCommand", R"({"Seconds":7200})"},
        {"CheatRewindTimeCommand", R"({"Seconds":7200})"},
        {"CheatRewindTimeCommand", R"({"Seconds":-3600})"}};
    EXPECT_EQ(Sent(), expected);

    // Refused without the grant: the offset stays.
    SetCheats(false);
    EXPECT_THROW(Click("Time", "Plus1d"), Ember::Exception);
    EXPECT_EQ(Offset(), 3 * 3600);
}

TEST_F(ClockEditorsTest, TheStoredSwitchComesBackWithoutTurningTheFlagOn) {
    // Stored before the panel is shown, so that showing it has a value to restore.
    Preferences().SetString(FlagsKey, "1");
    Show<UICheatsEditorFlags>("Flags");
    auto toggle = At(Panel("Flags"), "ShowSquadId").GetComponent<Client::UISliderAnimated>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(UICheatsEditorFlags::ShowSquadId());

    // The restored switch is on while the flag is off, so the first click only brings the two
    // together at off. The second click is the one that turns the flag on.
    ClickSwitch();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(UICheatsEditorFlags::ShowSquadId());
    ClickSwitch();
    EXPECT_TRUE(UICheatsEditorFlags::ShowSquadId());
    // Leaves the switch off, so the stored value has to change from the "1" written at the start
    // to "0".
    ClickSwitch();
    Hide("Flags");
    EXPECT_EQ(Preferences().GetString(FlagsKey), "0");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ClockEditorsTest, OpeningTheFrameRatePanelClampsTheTargetIntoTheSliderAndTruncatesItsValue) {
    auto slider = At(Panel("Fps"), "Target").GetComponent<Platform::Slider>();
    // Places the slider away from both ends without raising its change event, so the 15 expected
    // below cannot be a value it already had.
    slider->SetValueWithoutNotify(30.0f);
    // A target of -1 lies below the slider's range, so opening the panel must lift it to the lower
    // end, 15, and write that back as the target.
    Platform::Application::SetTargetFrameRate(-1);
    Show<UICheatsEditorFps>("Fps");
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 15);
    EXPECT_EQ(LabelText("Fps", "Value"), "15");

    // The fraction is cut off, not rounded: 42.7 gives 42, where rounding would give 43.
    slider->SetValue(42.7f);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 42);
    EXPECT_EQ(LabelText("Fps", "Value"), "42");
    // The slider limits the value to its upper end, so 500 arrives as 60.
    slider->SetValue(500.0f);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);

    // Hidden, the slider no longer sets the target.
    Hide("Fps");
    // A value of 30 is inside the range, so an unchanged 60 shows that the hidden panel no longer
    // listens.
    slider->SetValue(30.0f);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
}

TEST_F(ClockEditorsTest, ANotificationIsScheduledAfterTheTypedDelayOnTheDevicesClock) {
    std::vector<RecordingPlatform::Scheduled> scheduled;
    int checks = 0;
    std::vector<std::unique_ptr<Client::ILocalNotificationScheduler>> schedulers;
    schedulers.push_back(std::make_unique<DueScheduler>(checks));
    auto service = std::make_shared<Client::LocalNotificationService>(std::make_unique<RecordingPlatform>(scheduled),
                                                                      std::move(schedulers));
    Client::ServiceLocator::Instance().Register<Client::LocalNotificationService>(service);
    const auto now = Platform::Time::UtcNow();
    // Cut to whole seconds because fire times are whole seconds. If now is 100.9, a notification
    // 60 seconds later may be set for 160, which is below 160.9 but not below 100 + 60.
    const auto device = std::chrono::floor<std::chrono::seconds>(now);

    auto& panel = Show<UICheatsEditorLocalNotifications>("Notifications");
    ASSERT_FALSE(panel.Content().empty());
    // The dropdown has one option per config in Content(), and the chosen index is used for both
    // further down.
    EXPECT_EQ(Drop("Notifications", "Config").Options().size(), panel.Content().size());
    EXPECT_EQ(Drop("Notifications", "Config").Value(), 0);

    Type("Notifications", "Delay", "abc");
    // The delay text is parsed before anything is scheduled, so text that is no number leaves the
    // list empty.
    EXPECT_THROW(Click("Notifications", "Schedule"), Ember::FormatException);
    EXPECT_TRUE(scheduled.empty());

    // The player's moved clock is not the one used.
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::CheatRewindTimeCommand(86'400));
    // The quick button fills in the delay and schedules nothing by itself; the single entry found
    // later comes from the Schedule click.
    Click("Notifications", "Quick60");
    EXPECT_EQ(At(Panel("Notifications"), "Delay").GetComponent<Platform::InputField>()->Text(), "60");
    // Picks the second config, so an index that stays at the default 0 would be noticed by its
    // key.
    Drop("Notifications", "Config").SetValue(1);
    Click("Notifications", "Schedule");
    ASSERT_EQ(scheduled.size(), 1U);
    EXPECT_EQ(scheduled[0].Key, panel.Content()[1]->Key());
    EXPECT_GE(scheduled[0].FireTime, device + std::chrono::seconds(60));
    // Two seconds of slack cover the time that passes between reading the clock and the click.
    EXPECT_LE(scheduled[0].FireTime, device + std::chrono::seconds(62));

    // The normal run does nothing while notifications are not allowed.
    Click("Notifications", "ScheduleAsNormal");
    EXPECT_EQ(checks, 0);
    // The cast to the in-memory provider gives access to Add, with which the test can supply a
    // section itself.
    auto saves = std::dynamic_pointer_cast<Meta::Managers::SaveData::InMemorySaveDataProvider>(
        meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>());
    ASSERT_NE(saves, nullptr);
    // The settings section has to exist before the service is initialized and the permission is
    // set; it is added only if absent, to avoid a second one.
    if (saves->Get<Client::SettingsData>() == nullptr) saves->Add(std::make_unique<Client::SettingsData>());
    service->Initialize(meta_->Locator());
    service->SetIsNotificationsAllowed(true);
    Click("Notifications", "ScheduleAsNormal");
    // One click leads to one check, and since the scheduler allows its notification, to one more
    // entry in the list.
    EXPECT_EQ(checks, 1);
    ASSERT_EQ(scheduled.size(), 2U);
    EXPECT_EQ(scheduled[1].Key, "chest_ready");
}

// Covers a device without notification support: the service has neither a platform nor schedulers,
// and both buttons must end quietly.
TEST_F(ClockEditorsTest, WithoutAPlatformLayerNothingIsScheduled) {
    auto service = std::make_shared<Client::LocalNotificationService>(
        nullptr, std::vector<std::unique_ptr<Client::ILocalNotificationScheduler>>{});
    Client::ServiceLocator::Instance().Register<Client::LocalNotificationService>(service);
    Show<UICheatsEditorLocalNotifications>("Notifications");
    Click("Notifications", "Quick5");
    EXPECT_NO_THROW(Click("Notifications", "Schedule"));
    EXPECT_NO_THROW(Click("Notifications", "ScheduleAsNormal"));
}

}  // namespace
}  // namespace DevTools::Tests
