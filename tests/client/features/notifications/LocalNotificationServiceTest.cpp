// Local notifications: scheduling on a pause once a minute, cancelling on resume, the rows of the
// shipped table on the device's channel, the bus events, and the schedulers' fire times.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <typeindex>

#include "client/config/Globals.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/time/Time.h"
#include "services/ServiceLocatorCore.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Testing {
namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr int64_t Jun1At2330 = 1748820600;  // 2025-06-01 23:30:00 UTC
constexpr int64_t Jun2At1000 = 1748858400;  // 2025-06-02 10:00:00 UTC
// Lies far from both server times above, so a fire time built from the wrong clock cannot match by
// accident.
constexpr int64_t DeviceNow = 1900000000;

// Serves the settings section and null for every other type. A test switches notifications off by
// writing Settings.Notifications before it starts the service.
class OneSettingsSection final : public Meta::Managers::SaveData::ISaveDataProvider {
public:
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override {
        return type == std::type_index(typeid(SettingsData)) ? &Settings : nullptr;
    }
    SettingsData Settings;
};

struct Texts : ILocalizationSource {
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // manager without keeping it alive. The manager belongs to config, so this object has to
        // outlive everyone who received the pointer.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return nullptr; }
    // config is declared further down but has its own initializer, so it is already built when
    // this body runs. The texts are added by hand because they lie outside the config directory it
    // is given.
    Texts() {
        std::ifstream in(EMBER_SOURCE_DIR "/data/localization/en.json", std::ios::binary);
        config.SetFile("/localization/en.json", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};

// A scheduler whose answer the test sets.
class ScriptedScheduler final : public ILocalNotificationScheduler {
public:
    // Keeps the bare pointer, so the key must be a literal or a static constant that outlives the
    // scheduler.
    ScriptedScheduler(const char* key, SchedulerResult result) : key_(key), result_(result) {}
    SchedulerResult CheckSchedule() override { return result_; }
    const char* ConfigKey() const override { return key_; }

private:
    const char* key_;
    SchedulerResult result_;
};

// The three handlers append to one list, so a test can check the order across event types as well
// as the number of events.
struct Heard {
    void OnSet(EventLocalNotificationSet& e) { Events.push_back("set " + e.NotificationConfigKey()); }
    void OnReceived(EventLocalNotificationReceived& e) { Events.push_back("received " + e.NotificationConfigKey()); }
    void OnIntent(EventLocalNotificationUserIntent& e) { Events.push_back("intent " + e.NotificationConfigKey()); }
    std::vector<std::string> Events;
};

class LocalNotificationServiceTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        texts_ = std::make_shared<Texts>();
        Globals::Instance();
        Localization::SetProcessSource(texts_.get());
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<EventLocalNotificationSet>(&heard_, &Heard::OnSet);
        bus.Subscribe<EventLocalNotificationReceived>(&heard_, &Heard::OnReceived);
        bus.Subscribe<EventLocalNotificationUserIntent>(&heard_, &Heard::OnIntent);
        locator_.Register<Meta::Managers::SaveData::ISaveDataProvider>(saves_);
        locator_.Register<Model::Configs::IConfigManager>(texts_->ConfigManager());
        Platform::Time::SetUtcNow(Platform::UtcTime{seconds{DeviceNow}});
        // Real time starts at 0, which no first pause is past.
        RunFrames(1, 1.0);
    }

    // The service goes first, while the bus, the texts and the engine still exist. The handlers
    // must leave the process-wide bus because heard_ dies with the fixture. texts_ goes last: the
    // localization source and the locator's config manager both point into it without owning it.
    void TearDown() override {
        service_.reset();
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventLocalNotificationSet>(&heard_, &Heard::OnSet);
        bus.Unsubscribe<EventLocalNotificationReceived>(&heard_, &Heard::OnReceived);
        bus.Unsubscribe<EventLocalNotificationUserIntent>(&heard_, &Heard::OnIntent);
        Localization::SetProcessSource(nullptr);
        HeadlessEngineFixture::TearDown();
        texts_.reset();
    }

    // Uses whatever recorder centre_ holds at this moment. Assigning service_ destroys an earlier
    // service before the new one is initialised, so two of them never handle the same pause.
    void Start(std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers, bool allowed = true) {
        service_ = std::make_unique<LocalNotificationService>(
            std::make_unique<LocalNotificationPlatformAndroid>(centre_), std::move(schedulers));
        service_->Initialize(locator_);
        service_->SetIsNotificationsAllowed(allowed);
    }
    // The answer is scripted as due at a fixed time, so what happens on a pause depends only on
    // the service's own conditions and not on a clock reading.
    void StartWithDaily(bool allowed = true) {
        std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers;
        schedulers.push_back(std::make_unique<ScriptedScheduler>(
            LocalNotificationSchedulerDaily::NotificationKey, SchedulerResult{true, sys_seconds{seconds{Jun2At1000}}}));
        Start(std::move(schedulers), allowed);
    }
    // The service reacts inside Publish, so tests may read the recorded calls straight afterwards
    // without running a frame.
    static void Pause(bool paused) {
        EventApplicationPauseChanged event(paused);
        ServiceBus::Instance().Publish(event);
    }
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const auto& call : centre_->Calls()) names.push_back(call.Name);
        return names;
    }
    // Matches a part of a line, so prefixes added by the log do not matter.
    bool Logged(const std::string& text) {
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<Texts> texts_;
    std::shared_ptr<OneSettingsSection> saves_ = std::make_shared<OneSettingsSection>();
    std::shared_ptr<Platform::RecordingNotifications> centre_ = std::make_shared<Platform::RecordingNotifications>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::unique_ptr<LocalNotificationService> service_;
    Heard heard_;
};

// Exactly two calls, in this order, also shows that allowing notifications schedules nothing by
// itself; that waits for a pause.
TEST_F(LocalNotificationServiceTest, InitialisingRegistersTheChannelAndCancelsWhatWasPending) {
    StartWithDaily();
    const auto calls = centre_->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (Platform::SdkCall{"RegisterChannel",
                                           {{"id", "channel_id_zir"},
                                            {"name", "Default Channel"},
                                            {"description", "Generic notifications"},
                                            {"importance", 3}}}));
    EXPECT_EQ(calls[1].Name, "CancelAll");
}

// Calls 0 and 1 come from the start, so the pause adds call 2. The intent data is the config key,
// which is how a later tap can be traced back to its row. The fire time is the scheduler's own
// answer, passed on unchanged in epoch seconds.
TEST_F(LocalNotificationServiceTest, ADueRowIsScheduledWithItsTextsIconColourAndKey) {
    StartWithDaily();
    Pause(true);
    const auto calls = centre_->Calls();
    ASSERT_EQ(calls.size(), 3u);
    const auto& args = calls[2].Arguments;
    EXPECT_EQ(calls[2].Name, "Schedule");
    EXPECT_EQ(args.at("channel"), "channel_id_zir");
    EXPECT_EQ(args.at("title"), "New day, new rewards");
    EXPECT_EQ(args.at("text"), "Your daily quests and offers are waiting.");
    EXPECT_EQ(args.at("smallIcon"), "ic_notification_daily");
    EXPECT_EQ(args.at("intentData"), "dailyContent_localNotificacion");
    EXPECT_EQ(args.at("fireTime"), Jun2At1000);
    EXPECT_EQ(args.at("color").as_string().size(), 9u);
    EXPECT_EQ(heard_.Events, (std::vector<std::string>{"set dailyContent_localNotificacion"}));
    EXPECT_TRUE(Logged("Set push notification 'dailyContent_localNotificacion' at 2025-06-02 10:00:00"));
}

// Each pass closes exactly one of the two switches: first the setting is on but the service is not
// allowed, then the service is allowed but the setting is off. Either one is enough to stop
// scheduling.
TEST_F(LocalNotificationServiceTest, NothingIsScheduledBeforeStartUpAllowsItOrWithTheSettingOffYetTheMinuteStarts) {
    for (const bool settingOff : {false, true}) {
        SCOPED_TRACE(settingOff ? "setting off" : "not yet allowed");
        saves_->Settings.Notifications = !settingOff;
        StartWithDaily(settingOff);
        RunFrames(1, 5.0);
        const float now = Platform::Time::RealtimeSinceStartup();
        Pause(true);
        EXPECT_EQ(CallNames(), (std::vector<std::string>{"RegisterChannel", "CancelAll"}));
        // The minute is taken even though nothing was scheduled, so a blocked pause also delays
        // the next attempt.
        EXPECT_FLOAT_EQ(service_->NextSaveTs(), now + 60.0f);
        EXPECT_TRUE(heard_.Events.empty());
        // A fresh recorder keeps the first pass's calls out of the second pass's list. It must be
        // swapped before the next start, which hands centre_ to the new service.
        centre_ = std::make_shared<Platform::RecordingNotifications>();
    }
}

// Counted from the first pause, the second one comes at 20 s and is ignored, and the third at 65 s
// schedules again. The third is only 45 s after the second, so an ignored pause does not restart
// the minute.
TEST_F(LocalNotificationServiceTest, AResumeCancelsAndASecondPauseWithinTheMinuteSchedulesNothing) {
    StartWithDaily();
    Pause(true);
    RunFrames(1, 10.0);
    Pause(false);
    RunFrames(1, 10.0);
    Pause(true);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"RegisterChannel", "CancelAll", "Schedule", "CancelAll"}));
    RunFrames(1, 45.0);
    Pause(false);
    Pause(true);
    EXPECT_EQ(CallNames().back(), "Schedule");
}

// The two schedulers are skipped for different reasons: the first is due but its key has no row,
// the second has a known key but is not due. Only the first is worth a warning.
TEST_F(LocalNotificationServiceTest, AKeyMissingFromTheTableIsWarnedAndSkipped) {
    std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers;
    schedulers.push_back(std::make_unique<ScriptedScheduler>("no_such_row", SchedulerResult{true, sys_seconds{}}));
    schedulers.push_back(std::make_unique<ScriptedScheduler>(LocalNotificationSchedulerIdleChest::NotificationKey,
                                                             SchedulerResult{false, sys_seconds{}}));
    Start(std::move(schedulers));
    Pause(true);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"RegisterChannel", "CancelAll"}));
    EXPECT_TRUE(Logged("Unknown config key: no_such_row"));
    EXPECT_TRUE(heard_.Events.empty());
}

// The recorder keeps offering the same intent, id 7, at both resumes, yet it is reported once.
TEST_F(LocalNotificationServiceTest, TheIntentOfOneTappedNotificationIsReportedOnceAndArrivalsAreReported) {
    StartWithDaily();
    centre_->SetLastIntent(Platform::NotificationIntent{7, "headHunt_localNotificacion"});
    Pause(true);
    Pause(false);
    // Steps past the minute so that the second pause schedules again; its set event then proves
    // that the second round really ran.
    RunFrames(1, 61.0);
    Pause(true);
    Pause(false);
    centre_->Receive("idleChest_localNotificacion");
    EXPECT_EQ(heard_.Events, (std::vector<std::string>{"set dailyContent_localNotificacion",
                                                       "intent headHunt_localNotificacion",
                                                       "set dailyContent_localNotificacion",
                                                       "received idleChest_localNotificacion"}));
}

// No frame runs between setting the clock and reading it, so exact equality holds. The daily time
// follows the server date of 1 June and not the device time, which is years ahead.
TEST_F(LocalNotificationServiceTest, TheDefaultSchedulersReadTheServerClockAndTheDeviceTime) {
    auto clock = std::make_shared<CloudTimeManager>();
    clock->Initialize(Jun1At2330);
    locator_.Register<CloudTimeManager>(clock);
    const auto readings = DefaultNotificationClock(locator_);
    EXPECT_EQ(readings.ClockNow(), Jun1At2330);
    EXPECT_EQ(readings.DeviceNow(), Platform::Time::UtcNow());

    // Only the daily one is due without the mode services.
    auto schedulers = DefaultLocalNotificationSchedulers(locator_);
    ASSERT_EQ(schedulers.size(), 6u);
    std::vector<std::string> due;
    for (const auto& scheduler : schedulers) {
        const auto result = scheduler->CheckSchedule();
        if (!result.IsAllowed) continue;
        due.push_back(scheduler->ConfigKey());
        EXPECT_EQ(result.FireAt, sys_seconds{seconds{Jun2At1000}});
    }
    EXPECT_EQ(due, (std::vector<std::string>{"dailyContent_localNotificacion"}));
}

// An unknown style name gives the same value as Default.
TEST(LocalNotificationPlatformTest, StylesMapAsTheDeviceNamesThem) {
    EXPECT_EQ(LocalNotificationPlatformAndroid::GetStyle("Default"), 0);
    EXPECT_EQ(LocalNotificationPlatformAndroid::GetStyle("BigText"), 2);
    EXPECT_EQ(LocalNotificationPlatformAndroid::GetStyle("BigPicture"), 3);
    EXPECT_EQ(LocalNotificationPlatformAndroid::GetStyle("Other"), 0);
}

// ---- the schedulers

class SchedulersTest : public testing::Test {
protected:
    // The lambdas read the fixture's fields at each call, so a test may change a field after
    // building a scheduler. The order is server time, next server day, device time.
    NotificationClock Clock() const {
        return {[this] { return clockNow_; }, [this] { return nextDay_; },
                [this] { return Platform::UtcTime{seconds{deviceNow_}}; }};
    }
    // Folds both parts of the answer into one number: epoch seconds when due, -1 when not.
    static int64_t Fires(ILocalNotificationScheduler& scheduler) {
        const auto result = scheduler.CheckSchedule();
        return result.IsAllowed ? result.FireAt.time_since_epoch().count() : -1;
    }

    int64_t clockNow_ = Jun1At2330;
    // 23:30 plus 1800 s is 00:00 on 2 June.
    int64_t nextDay_ = Jun1At2330 + 1800;  // the midnight after
    int64_t deviceNow_ = DeviceNow;
};

// Next day's midnight 1748822400 plus 36000 s is 1748858400. Unlike the schedulers below, the
// daily one leaves the device time out of its answer.
TEST_F(SchedulersTest, DailyFiresAtTenUtcOfTheNextDay) {
    LocalNotificationSchedulerDaily daily(Clock());
    EXPECT_EQ(Fires(daily), Jun2At1000);
}

// The providers capture locals by reference, so changing a local changes the next answer of the
// same scheduler. A reset one hour ahead on the server clock becomes one hour ahead on the device;
// a reset of 0 and a missing one both mean no notification.
TEST_F(SchedulersTest, EachSchedulerAddsServerClockDeltasToTheDeviceTime) {
    std::optional<int64_t> reset = clockNow_ + 3600;
    LocalNotificationSchedulerHeadHunt headHunt(Clock(), [&] { return reset; });
    EXPECT_EQ(Fires(headHunt), DeviceNow + 3600);
    reset = 0;
    EXPECT_EQ(Fires(headHunt), -1);
    reset.reset();
    EXPECT_EQ(Fires(headHunt), -1);

    // Reads as 2 keys held of 5, the next one in 100 s and 600 s for each one after it.
    LocalNotificationSchedulerLibraryKeysFull::Keys keys{2, 5, 100, 600};
    bool active = true;
    LocalNotificationSchedulerLibraryKeysFull library(Clock(), [&](int64_t) {
        return active ? std::optional(keys) : std::nullopt;
    });
    // Three keys are missing: the first comes after 100 s and the other two take 600 s each, 1300
    // s in all.
    EXPECT_EQ(Fires(library), DeviceNow + 100 + 600 * 2);
    keys.Amount = 5;
    EXPECT_EQ(Fires(library), -1);
    keys.Amount = 2;
    active = false;
    EXPECT_EQ(Fires(library), -1);

    // This provider gives a remaining duration and not a point in time, so it is added to the
    // device time with no server time subtracted.
    std::optional<int64_t> remaining = 7200;
    LocalNotificationSchedulerLibraryReset libraryReset(Clock(), [&](int64_t) { return remaining; });
    EXPECT_EQ(Fires(libraryReset), DeviceNow + 7200);
    remaining = 0;
    EXPECT_EQ(Fires(libraryReset), -1);

    // Here the value is a point on the server clock again. An end equal to the current time counts
    // as over, so the end must lie strictly ahead.
    std::optional<int64_t> latestEnd = clockNow_ + 90;
    LocalNotificationSchedulerExpeditions expeditions(Clock(), [&] { return latestEnd; });
    EXPECT_EQ(Fires(expeditions), DeviceNow + 90);
    latestEnd = clockNow_;
    EXPECT_EQ(Fires(expeditions), -1);
    latestEnd.reset();
    EXPECT_EQ(Fires(expeditions), -1);
}

// Each currency is given as limit, amount held and income per hour.
TEST_F(SchedulersTest, IdleChestFiresWhenTheSlowerCurrencyIsFull) {
    using Currency = LocalNotificationSchedulerIdleChest::Currency;
    struct Case {
        const char* name;
        Currency soft, hard;
        int64_t fires;
    };
    // In the first case soft needs (1000 - 500) / 100 = 5 h and hard (10 - 8) / 1 = 2 h, so 5 h
    // wins. In the second soft needs 1 h and hard 10 / 4 = 2.5 h, which is 9000 s. Without income
    // the chest never fills, so there is no fire time.
    const Case cases[] = {
        {"soft takes longer", {1000, 500, 100}, {10, 8, 1}, DeviceNow + 5 * 3600},
        {"hard takes longer", {1000, 900, 100}, {10, 0, 4}, DeviceNow + 9000},
        {"both full", {1000, 1000, 100}, {10, 10, 1}, -1},
        {"no income", {1000, 0, 0}, {10, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalNotificationSchedulerIdleChest chest(Clock(), [&](int64_t) { return std::array{c.soft, c.hard}; });
        EXPECT_EQ(Fires(chest), c.fires);
    }
}

}  // namespace
}  // namespace Client::Testing
