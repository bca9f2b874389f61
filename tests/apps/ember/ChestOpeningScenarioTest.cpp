// The program's client run over the lobby's card-draw scene: a player with one campaign troop
// chest ready taps the lobby's chest widget and the chest list's open button; the chest's
// cut-scene plays with the lobby canvas hidden and ends on the drop's summary.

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

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ChestOpeningScenarioTest, TheLobbyChestOpensItsCutSceneWithTheCanvasHiddenAndEndsOnTheSummary) {
    const fs::path dump = fs::temp_directory_path() / ("ember-chest-opening-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 900;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/chest_opening.settings.json");
    options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios/chest_opening.jsonl");
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    const std::string printed = out.str();

    EXPECT_NE(printed.find("CampaignChestOpenCommand {\"CampaignChestConfigKey\":\"campaign_chest_troops\"}"),
              std::string::npos)
        << printed;
    EXPECT_NE(ui.find("text=Summary"), std::string::npos) << ui;
    // The seeded rolls of the fourth troop chest: two troop kinds and a hero, each card with its
    // portrait, name and level, none with a stand-in caption.
    const std::string troops =
        "GachaManager/GachaScene/Summary/Canvas/Troops/Cards/GachaSummaryTroopCard(Clone)/";
    EXPECT_EQ(Count(ui, troops + "Card ["), 2u) << ui;
    EXPECT_EQ(Count(ui, troops + "Card/Icon [Image] rect=360,990,160,160 sprite=wolficon "), 1u) << ui;
    EXPECT_EQ(Count(ui, troops + "Card/NameBackground/Name [Label] rect=355,940,170,40 text=Wolf "), 1u)
        << ui;
    EXPECT_EQ(Count(ui, "sprite=sunacolyteicon "), 1u) << ui;
    EXPECT_EQ(Count(ui, "text=\"Sun Acolyte\" "), 1u) << ui;
    EXPECT_GT(Count(ui, troops + "Stars/Star0 [Image]"), 0u) << ui;
    const std::string hero =
        "GachaManager/GachaScene/Summary/Canvas/Heroes/Cards/GachaSummaryHeroCard(Clone)/Card/";
    EXPECT_EQ(Count(ui, hero + "Icon [Image] rect=465,705,150,150 sprite=emberknighticon "), 1u) << ui;
    EXPECT_EQ(Count(ui, hero + "Name [Label] rect=450,672,180,36 text=\"Ember Knight\" "), 1u) << ui;
    EXPECT_EQ(Count(ui, hero + "Level [Label] rect=450,852,50,36 text=1 "), 1u) << ui;
    EXPECT_EQ(Count(ui, "text=\"Troop card\""), 0u) << ui;
    EXPECT_EQ(Count(ui, "text=\"Hero card\""), 0u) << ui;
    EXPECT_NE(ui.find("Overlay/Claim [Image Button]"), std::string::npos) << "the claim button waits\n" << ui;
    // The summary waits for its claim, so the lobby canvas is still hidden at the end.
    EXPECT_EQ(ui.find("LobbyCanvas/Screens"), std::string::npos) << "the lobby canvas is hidden\n" << ui;
    EXPECT_NE(printed.find(", game loaded at frame "), std::string::npos) << printed;
    EXPECT_EQ(ui.find("UIPopupBoxList"), std::string::npos) << "the open closes the chest list\n" << ui;
}

// The cut-scene's state is the process's: a run that ends while the chest's cut-scene plays must
// leave the next run of the same process to hide its own lobby under its own cut-scene.
TEST(ChestOpeningScenarioTest, ARunAfterOneEndedInsideTheCutSceneHidesItsLobbyToo) {
    const auto first = Testing::RunScenario("chest_opening", 200, false);
    ASSERT_EQ(first.Status, 0) << first.Errors << first.Printed;
    ASSERT_NE(first.Ui.find("GachaManager/GachaScene/"), std::string::npos)
        << "the first run ends inside the cut-scene\n" << first.Ui;
    ASSERT_EQ(first.Ui.find("LobbyCanvas/Screens"), std::string::npos) << first.Ui;

    const auto second = Testing::RunScenario("chest_opening", 200, false);
    ASSERT_EQ(second.Status, 0) << second.Errors << second.Printed;
    EXPECT_NE(second.Ui.find("GachaManager/GachaScene/"), std::string::npos) << second.Ui;
    EXPECT_EQ(second.Ui.find("LobbyCanvas/Screens"), std::string::npos)
        << "the second run's lobby is hidden\n" << second.Ui;
}

}  // namespace
}  // namespace Ember
