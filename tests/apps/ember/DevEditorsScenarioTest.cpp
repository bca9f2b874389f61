// The heroes grant panel in a client run: the granted menu opens the panel, a hero is chosen, the
// count 2 button and Add grant it; the journal holds its two shards and its level, and the
// history shows the grant on top.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(DevEditorsScenarioTest, AHeroGrantFromTheMenuIsJournaledAndTopsTheHistory) {
    const fs::path dump = fs::temp_directory_path() / ("ember-dev-editors-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 400;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = EMBER_SOURCE_DIR "/data/scenarios/dev_editors_heroes.settings.json";
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/dev_editors_heroes.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);

    std::vector<std::string> journal;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("] journal: ");
        if (at != std::string::npos && line.find(" Cheat") != std::string::npos) journal.push_back(line.substr(at + 11));
    }
    const std::vector<std::string> expected = {
        R"(5 CheatHeroesAddCardCommand {"HeroKey":"ash_mage","Shards":1})",
        R"(6 CheatHeroesAddCardCommand {"HeroKey":"ash_mage","Shards":1})",
        R"(7 CheatHeroesSetLevelCommand {"HeroKey":"ash_mage","Level":1,"IsSpendShards":false})"};
    EXPECT_EQ(journal, expected) << out.str();

    const std::string history = "Content/Panels/Heroes/History/CheatsEditorSquadsElement(Clone)";
    const auto first = ui.find(history + " ");
    ASSERT_NE(first, std::string::npos) << ui;
    EXPECT_NE(ui.find(history + "/Count [Label] rect=590,781,45,44 text=x2 "), std::string::npos) << ui;
    EXPECT_NE(ui.find(history + " [Image] rect=355,781,"), std::string::npos) << ui;  // the top row
}

}  // namespace
}  // namespace Ember
