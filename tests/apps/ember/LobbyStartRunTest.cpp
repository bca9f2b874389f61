// A fresh start into the lobby against the stand-in servers: the cache prewarmer asks for the
// boss season and then the player's progress in it, a pause apart, and on a fresh save nothing
// opens by itself after the game has loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(LobbyStartRunTest, ThePrewarmerAsksForTheSeasonThenTheProgressAndNothingOpensOnAFreshSave) {
    ClientRunOptions options;
    options.Frames = 400;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();

    // Each request's frame is that of the first request trace line after its command line.
    const std::regex request(R"(\n\[(\d+)\] request: POST \S+/game )");
    const auto frameOf = [&](const std::string& command) {
        const auto at = text.find("Command: </color>" + command + "\n");
        std::smatch match;
        if (at == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                                                          match, request)) {
            return -1;
        }
        return std::stoi(match[1]);
    };
    const int season = frameOf("BossSeasonInfo");
    const int progress = frameOf("BossProgress");
    ASSERT_GT(season, 0) << out.str();
    ASSERT_GT(progress, 0) << out.str();
    EXPECT_GE(progress - season, 5);  // 100 ms at 20 ms a frame
    EXPECT_EQ(out.str().find("Services Cache Prewarm Exception"), std::string::npos) << out.str();

    const auto loaded = out.str().find(", game loaded at frame ");
    ASSERT_NE(loaded, std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("ui: open"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("forced_show_popup"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Ember
