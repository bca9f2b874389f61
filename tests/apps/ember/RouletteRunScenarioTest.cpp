// A roulette run from the stand-in game server in a whole client run: its batch replies carry
// one run of 8 s from the start-up; the client journals one activation and clears the run at its
// end.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RouletteRunScenarioTest, TheRunIsActivatedOnceAndClearedAtItsEnd) {
    ClientRunOptions options;
    options.Frames = 600;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/roulette_run.settings.json");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();

    const std::regex activation(R"(^\[\d+\] journal: \d+ RouletteActivateCommand \{"RouletteKey":"roulette_ember",)"
                                R"("ServerRouletteId":"run-stand-in","Signature":"sig-stand-in"\}$)");
    size_t activations = 0;
    size_t activatedAt = 0;
    size_t endedAt = 0;
    const auto lines = Lines(out.str());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (std::regex_search(lines[i], activation)) {
            ++activations;
            activatedAt = i;
        }
        if (endedAt == 0 && lines[i].find("Roulette run run-stand-in has ended") != std::string::npos) endedAt = i;
    }
    EXPECT_EQ(activations, 1u) << out.str();
    EXPECT_GT(endedAt, activatedAt) << out.str();
    EXPECT_NE(out.str().find(", game loaded at frame "), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Ember
