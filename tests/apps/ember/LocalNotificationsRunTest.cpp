// A run that goes to the background once in the lobby and comes back: the notifications the
// pause scheduled stay in the notification recorder's file, the resume cancels them, and
// analytics hears both changes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(LocalNotificationsRunTest, APauseInTheLobbySchedulesTheDailyNotificationTheResumeCancelsAndAnalyticsHearsBoth) {
    const fs::path persistent = fs::temp_directory_path() / ("ember-notifications-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    ClientRunOptions options;
    options.Frames = 400;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/local_notifications.jsonl");
    options.PersistentDir = persistent;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();

    const auto notifications = TestSupport::ReadTextFile(persistent / "sdk" / "notifications.jsonl");
    const auto schedule = notifications.find("\"call\":\"Schedule\"");
    ASSERT_NE(schedule, std::string::npos) << notifications;
    EXPECT_NE(notifications.find("\"intentData\":\"dailyContent_localNotificacion\"", schedule), std::string::npos)
        << notifications;
    EXPECT_NE(notifications.find("\"channel\":\"channel_id_zir\"", schedule), std::string::npos) << notifications;
    EXPECT_NE(notifications.find("\"call\":\"CancelAll\"", schedule), std::string::npos) << notifications;

    // The analytics SDK's record holds the app going to the background and back, in that order.
    const auto analytics = TestSupport::ReadTextFile(persistent / "sdk" / "analytics.jsonl");
    const auto background = analytics.find("app_background");
    ASSERT_NE(background, std::string::npos) << analytics;
    EXPECT_NE(analytics.find("app_foreground", background), std::string::npos) << analytics;
    fs::remove_all(persistent);
}

}  // namespace
}  // namespace Ember
