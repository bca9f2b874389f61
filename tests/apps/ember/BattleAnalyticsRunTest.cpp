// A bundled campaign battle played from the lobby through the client's battle service reports
// its level: "level_start" at set-up, then "level_finish" with the win, each sent at once.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// Runs the client job in-process with a fresh persistent directory, then checks the analytics log
// it leaves there. The log is parsed into one JSON object per line, and order is judged by index
// in that list.
TEST(BattleAnalyticsRunTest, ACampaignBattleWonFromTheLobbyReportsItsStartThenItsFinish) {
    // The process id keeps parallel runs apart; clearing the directory first drops leftovers from
    // an earlier process with the same id.
    const fs::path persistent = fs::temp_directory_path() / ("ember-battle-analytics-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    ClientRunOptions options;
    options.Frames = 1200;
    options.StandInServers = true;
    options.Battle = "campaign_valley";
    options.DataDir = EMBER_SOURCE_DIR "/data";
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.PersistentDir = persistent;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    ASSERT_NE(out.str().find("campaign_valley: Campaign, winner Player, "), std::string::npos) << out.str();

    // The log must be read before the directory is removed.
    const auto analytics = TestSupport::ReadTextFile(persistent / "sdk" / "analytics.jsonl");
    fs::remove_all(persistent);
    // The level reports in order, each with the line after it.
    std::vector<boost::json::object> lines;
    std::istringstream text(analytics);
    for (std::string line; std::getline(text, line);) {
        // Blank lines are skipped because parsing an empty string throws.
        if (!line.empty()) lines.push_back(boost::json::parse(line).as_object());
    }
    // Gives the index of the first matching event at or after `from`, or lines.size() when there
    // is none, so callers test the result against the size. Lines without a string "event" are
    // passed over.
    const auto named = [&](const std::string& name, size_t from) {
        for (size_t i = from; i < lines.size(); ++i) {
            const auto* event = lines[i].if_contains("event");
            if (event != nullptr && event->is_string() && event->as_string() == name) return i;
        }
        return lines.size();
    };
    const size_t start = named("level_start", 0);
    ASSERT_LT(start, lines.size()) << analytics;
    const size_t finish = named("level_finish", start + 1);
    ASSERT_LT(finish, lines.size()) << analytics;
    // Searching again from 0 must give the same index: with a start at 4 and a finish at 9, a
    // stray finish at 2 would return 2.
    EXPECT_EQ(named("level_finish", 0), finish) << "no finish before the start\n" << analytics;
    const auto& payload = lines[finish].at("payload").as_object();
    EXPECT_EQ(payload.at("result"), "win") << lines[finish];
    EXPECT_EQ(payload.at("progress"), 100) << lines[finish];
    EXPECT_EQ(lines[start].at("payload").as_object().at("level_type"), "normal") << lines[start];
    for (const size_t at : {start, finish}) {
        // Guards the at + 1 lookup below when a report is the last line.
        ASSERT_LT(at + 1, lines.size()) << analytics;
        EXPECT_NE(boost::json::serialize(lines[at + 1]).find("send"), std::string::npos)
            << "the report is sent at once\n" << lines[at + 1];
    }
}

}  // namespace
}  // namespace Ember
