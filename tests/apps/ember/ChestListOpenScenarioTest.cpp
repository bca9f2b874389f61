// The program's client run of the lobby's chest list on frames of 0.02 s: a troop chest whose
// wait is over opens from the list, which closes; one still waiting shows its countdown.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScenarioRun.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// Each test plays one settings and input pair through RunChestList and judges the run by what it
// leaves behind. Printed holds the trace of windows and journalled commands in the order they
// happened, while Ui holds the dumped screen, so a list that opened and closed again shows in the
// first and is missing from the second.
struct ChestListRun {
    int Status = 0;
    std::string Printed;
    std::string Errors;
    std::string Ui;
};

ChestListRun RunChestList(const std::string& settings, const std::string& input) {
    // The process id keeps test processes running side by side off each other's dump; runs within
    // one process share the name, so the file is removed after each.
    const fs::path dump = fs::temp_directory_path() / ("ember-chest-list-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 400;
    options.Dt = 0.02;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios") / settings;
    options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios") / input;
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    ChestListRun run;
    run.Status = RunClientJob(options, out, err);
    run.Printed = out.str();
    run.Errors = err.str();
    // A run that ends before writing its dump leaves Ui empty, and the status check in the test
    // reports it.
    if (fs::exists(dump)) run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    return run;
}

TEST(ChestListOpenScenarioTest, AReadyChestOpensFromTheLobbysChestListWhichCloses) {
    const ChestListRun run = RunChestList("chest_list_open.settings.json", "chest_list_open.jsonl");
    // Stops here on a failed run, whose empty dump would satisfy the absence check at the end.
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_NE(run.Printed.find("ui: open UIPopupBoxList"), std::string::npos) << run.Printed;
    EXPECT_NE(Testing::FindJournalLine(run.Printed, "CampaignChestOpenCommand {\"CampaignChestConfigKey\":\"campaign_chest_troops\"}"),
              std::string::npos)
        << run.Printed;
    EXPECT_NE(run.Printed.find("ui: close UIPopupBoxList"), std::string::npos) << run.Printed;
    EXPECT_EQ(run.Ui.find("UIPopupBoxList"), std::string::npos) << run.Ui;
}

TEST(ChestListOpenScenarioTest, AChestStillWaitingShowsClosedWithItsCountdown) {
    const ChestListRun run = RunChestList("chest_list_closed.settings.json", "chest_list_closed.jsonl");
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    // The bare command name matches whichever chest key follows it.
    EXPECT_EQ(run.Printed.find("CampaignChestOpenCommand"), std::string::npos) << run.Printed;
    const std::string box = "LobbyCanvas/Popups/UIPopupBoxList(Clone)/BoxCommon/";
    // The space after the 1 keeps a count such as 10 from matching.
    EXPECT_NE(run.Ui.find(box + "BoxClosed/Counter [Label] rect=400,1155,80,50 text=1 "), std::string::npos) << run.Ui;
    // An hour's wait from the stand-in's clock, seconds into the run.
    EXPECT_NE(run.Ui.find(box + "BoxClosed/Time [Label] rect=140,935,300,50 text=00:59:5"), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(box + "ButtonClosed/CurrencyOpen/Amount [Label]"), std::string::npos) << run.Ui;
    EXPECT_EQ(run.Ui.find(box + "ButtonToOpen"), std::string::npos) << "no open button while it waits\n" << run.Ui;
}

}  // namespace
}  // namespace Ember
