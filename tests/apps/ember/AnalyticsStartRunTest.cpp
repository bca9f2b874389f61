// A client start into the lobby against the stand-ins switches the player's analytics on:
// events after the enhancer step carry the player's state, and the profile attributes reach
// the SDK under the player's id.
// A bot-played siege level leaves its start and finish with the battle manager's time.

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

TEST(AnalyticsStartRunTest, TheStartEnablesTheFullPayloadAndTheProfileAttributes) {
    const fs::path persistent = fs::temp_directory_path() / ("ember-analytics-start-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    ClientRunOptions options;
    options.Frames = 400;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.PersistentDir = persistent;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();

    const auto analytics = TestSupport::ReadTextFile(persistent / "sdk" / "analytics.jsonl");
    // Before the enhancer step the events carry the common fields only; from it on the state.
    const auto enhancer = analytics.find(R"("step_name":"18_AnalyticsEnhancer")");
    ASSERT_NE(enhancer, std::string::npos) << analytics;
    const auto before = analytics.rfind('\n', enhancer);
    EXPECT_EQ(analytics.substr(0, before == std::string::npos ? 0 : before).find(R"("current_campaign_level")"),
              std::string::npos)
        << analytics;
    const auto lineEnd = analytics.find('\n', enhancer);
    const auto line = analytics.substr(enhancer, lineEnd - enhancer);
    EXPECT_NE(line.find(R"("current_campaign_level":1)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("userId":"u-100")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("rating":0)"), std::string::npos) << line;
    EXPECT_NE(analytics.find(R"("profileId":"u-100")"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"({"profile":"u-100","attributes":)"), std::string::npos) << analytics;
    EXPECT_EQ(err.str().find("not available"), std::string::npos) << err.str();
    fs::remove_all(persistent);
}

TEST(AnalyticsStartRunTest, ABotPlayedSiegeLevelLeavesItsStartAndFinishWithTheBattleTime) {
    const fs::path persistent = fs::temp_directory_path() / ("ember-analytics-siege-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    ClientRunOptions options;
    options.Frames = 4000;
    options.StandInServers = true;
    options.StartBrambleSiege = "bs_chapter_1_level_1";
    options.SelfBot = "player";
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.PersistentDir = persistent;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();

    const auto analytics = TestSupport::ReadTextFile(persistent / "sdk" / "analytics.jsonl");
    const auto start = analytics.find(R"("level_start")");
    ASSERT_NE(start, std::string::npos) << analytics;
    const auto finish = analytics.find(R"("level_finish")", start);
    ASSERT_NE(finish, std::string::npos) << analytics;
    const auto line = analytics.substr(finish, analytics.find('\n', finish) - finish);
    EXPECT_NE(line.find(R"("game_mode":"bramble_siege")"), std::string::npos) << line;
    // The battle manager's time: a bot's whole level takes seconds, never nothing.
    EXPECT_EQ(line.find(R"("time":0,)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("time":)"), std::string::npos) << line;
    fs::remove_all(persistent);
}

}  // namespace
}  // namespace Ember
