// The developer menu's tower-capture panel in a client run: with the grant, a bundled location
// is started, the menu opened, the panel shown and Win pressed; the battle ends as won, its
// completion is journaled and the battle-end popup is on screen.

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

TEST(BrambleSiegeDevEditorScenarioTest, WinOnTheGamePageEndsTheRunningBattleAsWon) {
    namespace fs = std::filesystem;
    const std::string name = "bramble_siege_dev_editor";
    const fs::path dump = fs::temp_directory_path() / ("ember-" + name + "-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 200;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + name + ".settings.json";
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + name + ".jsonl";
    options.DumpUi = dump;
    options.StartBrambleSiege = "bs_chapter_1_level_1";
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    const std::string ui = fs::exists(dump) ? TestSupport::ReadTextFile(dump) : std::string();
    fs::remove(dump);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    const std::string printed = out.str();

    // The battle ends at the press of frame 140 (the release's frame), not before.
    std::string completion;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("journal: ") != std::string::npos && line.find("BrambleSiegeCompletedCommand") != std::string::npos) {
            completion = line;
        }
    }
    EXPECT_EQ(completion.rfind("[141] journal: ", 0), 0u) << printed;
    EXPECT_NE(completion.find(R"({"Stars":[1,2],"LocationConfigKey":"bs_chapter_1_level_1"})"), std::string::npos) << completion;
    EXPECT_NE(printed.find("] ui: open UIPopupBrambleSiegeBattleEnd"), std::string::npos) << printed;
    EXPECT_NE(ui.find("Popups/UIPopupBrambleSiegeBattleEnd(Clone)/Caption [Label] "), std::string::npos) << ui;
    EXPECT_NE(ui.find("text=Victory "), std::string::npos) << ui;
    EXPECT_EQ(err.str().find("Bramble Siege editor"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace Ember
