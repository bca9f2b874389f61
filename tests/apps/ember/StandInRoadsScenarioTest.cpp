// The roads of the modes played through the program against the stand-ins as shipped: each is
// answered wherever the client asks, so none of them prints an error line.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScenarioRun.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(StandInRoadsScenarioTest, AnArenaFightAQuickMatchAndABossFightPrintNoErrorLine) {
    struct Road {
        const char* Input;
        const char* Settings;
        int32_t Frames;
        // The error lines the battle report is asked to log, which the road meets.
        std::vector<std::string> Logged;
    };
    const std::vector<Road> roads = {
        {"arena_fight", "arena", 900, {}},
        {"arena_quick_match_fight", "arena_quick_match", 1000, {}},
        // A control effect on a footman already under one, which the battle report logs.
        {"boss_fight", "boss", 5000, {"Unexpected behaviour, multiple control effects on unit id "}},
    };
    for (const auto& road : roads) {
        const auto run = Testing::RunScenario(road.Input, road.Settings, road.Frames);
        ASSERT_EQ(run.Status, 0) << road.Input << "\n" << run.Errors << run.Printed;
        EXPECT_EQ(Testing::FirstErrorLine(run.Printed, road.Logged), "") << road.Input;
    }
}

// The campaign road twice over one device: the second run starts from the player the stand-in
// game server kept after the first, one level on, and wins that level too.
TEST(StandInRoadsScenarioTest, TheCampaignRoadTwiceOverTheKeptPlayerPrintsNoErrorLine) {
    const fs::path device = fs::temp_directory_path() / ("ember-campaign-twice-" + std::to_string(::getpid()));
    fs::remove_all(device);
    for (const int level : {3, 4}) {
        ClientRunOptions options;
        options.Frames = 1800;
        options.Trace = true;
        options.StandInServers = true;
        options.PersistentDir = device;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/campaign_road.settings.json");
        // The kept player's lobby opens the community popup: the second road taps it away first.
        options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios/") /
                        (level == 3 ? "campaign_road.jsonl" : "campaign_road_again.jsonl");
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
        const std::string printed = out.str();
        EXPECT_NE(printed.find(R"("IsPlayerWin":true,"CoinsForKills":21,"CompletedLevel":)" + std::to_string(level) + "}"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(Testing::FirstErrorLine(printed), "") << "level " << level;
    }
    fs::remove_all(device);
}

// Over a device the game server keeps its player through the meta rules: a boss fight's finish
// and its signed reward apply to the kept player, whose fight history gives the progress the
// season screen shows; an arena fight's signed reward applies too.
TEST(StandInRoadsScenarioTest, ABossFightAndAnArenaFightApplyToTheKeptPlayer) {
    struct Road {
        const char* Input;
        const char* Settings;
        int32_t Frames;
        const char* Paid;
    };
    for (const Road& road : {Road{"boss_fight", "boss", 5000, "BossBattleRewardCommand"},
                             Road{"arena_fight", "arena", 900, "PvpBattleRewardCommand"}}) {
        const fs::path device = fs::temp_directory_path() / ("ember-kept-" + std::to_string(::getpid()));
        const fs::path dump = device.string() + "-ui.txt";
        fs::remove_all(device);
        ClientRunOptions options;
        options.Frames = road.Frames;
        options.Trace = true;
        options.StandInServers = true;
        options.PersistentDir = device;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/") / (std::string(road.Settings) + ".settings.json");
        options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios/") / (std::string(road.Input) + ".jsonl");
        options.DumpUi = dump;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
        const std::string printed = out.str();
        EXPECT_NE(Testing::FindJournalLine(printed, road.Paid), std::string::npos) << road.Input << "\n" << printed;
        EXPECT_EQ(err.str().find("not applied"), std::string::npos) << road.Input << "\n" << err.str();
        EXPECT_EQ(printed.find("DesyncException"), std::string::npos) << road.Input;
        const std::string kept = TestSupport::ReadTextFile(device / "stand-in-server" / "player.json");
        if (std::string(road.Input) == "boss_fight") {
            EXPECT_NE(kept.find(R"("SeasonNumber":1,"Damage":11049)"), std::string::npos) << kept.substr(0, 2000);
            const std::string ui = TestSupport::ReadTextFile(dump);
            EXPECT_NE(Testing::UiLine(ui, "LobbyCanvas/Screens/LobbyScreens/Lazy/UIScreenHonorHunt(Clone)/Damage/Value")
                          .find("text=11.05k"),
                      std::string::npos)
                << ui;
        }
        fs::remove_all(device);
        fs::remove(dump);
    }
}

// The matchmaking server keeps the player's arena standing beside the kept player: a run after
// a won fight opens the arena page on the points and tries the fight left, not the scripted ones.
TEST(StandInRoadsScenarioTest, TheNextRunOverTheDeviceShowsTheArenaStandingTheFightLeft) {
    const fs::path device = fs::temp_directory_path() / ("ember-kept-arena-" + std::to_string(::getpid()));
    const fs::path dump = device.string() + "-ui.txt";
    fs::remove_all(device);
    std::string ui;
    for (const auto& [input, frames] : {std::pair{"arena_fight", 900}, std::pair{"arena_page", 260}}) {
        ClientRunOptions options;
        options.Frames = frames;
        options.StandInServers = true;
        options.PersistentDir = device;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/arena.settings.json");
        options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios/") / (std::string(input) + ".jsonl");
        options.DumpUi = dump;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunClientJob(options, out, err), 0) << input << "\n" << err.str() << out.str();
        ui = TestSupport::ReadTextFile(dump);
    }
    const std::string page = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Arena/Content/";
    EXPECT_NE(Testing::UiLine(ui, page + "PlayerRow/Points").find("text=\"1 268\""), std::string::npos) << ui;
    EXPECT_NE(Testing::UiLine(ui, page + "Tries").find("text=3/5"), std::string::npos) << ui;
    fs::remove_all(device);
    fs::remove(dump);
}

}  // namespace
}  // namespace Ember
