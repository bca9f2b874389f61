// The program's client run of a recorded battle, the lobby skipped, against its battle job:
// both print the same result line for the record.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "tools/battle_run/ClientBattleRun.h"
#include "standins/StartupStandIns.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the program from the checkout with the arguments; its output lines.
std::vector<std::string> RunProgram(const std::string& arguments, const fs::path& out) {
    const std::string command =
        std::string("'") + EMBER_PROGRAM + "' " + arguments + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments;
    return Lines(out);
}

// The battle job's one line, then the battle report's totals per side, then the client's own line.
void ExpectResultThenReport(const std::vector<std::string>& battle, const std::vector<std::string>& client) {
    ASSERT_EQ(battle.size(), 1U);
    ASSERT_GE(client.size(), 4U);
    EXPECT_EQ(client[client.size() - 4], battle[0]);
    EXPECT_EQ(client[client.size() - 3].rfind("report player: damage dealt ", 0), 0U)
        << client[client.size() - 3];
    EXPECT_EQ(client[client.size() - 2].rfind("report enemy: damage dealt ", 0), 0U)
        << client[client.size() - 2];
}

TEST(ClientBattleProgramTest, TheClientRunPrintsTheBattleJobsResultLineBeforeItsOwn) {
    const fs::path out = fs::temp_directory_path() / ("ember_client_battle_" + std::to_string(::getpid()));
    const auto battle = RunProgram("battle --workers 1 campaign_valley", out);
    const auto client = RunProgram("client --frames 700 --battle campaign_valley", out);
    fs::remove(out);
    ASSERT_NO_FATAL_FAILURE(ExpectResultThenReport(battle, client));
    EXPECT_EQ(client.back(), "client: 700 frames");
}

// With the stand-ins the record plays on the lobby's own game screen: its result popup opens over
// the lobby, whose screens stay, and no HUD of the run's own is put up.
TEST(ClientBattleProgramTest, AfterTheLobbyTheClientRunPrintsTheBattleJobsResultLine) {
    const fs::path out =
        fs::temp_directory_path() / ("ember_client_lobby_battle_" + std::to_string(::getpid()));
    const fs::path dump = fs::temp_directory_path() / ("ember_client_lobby_battle_ui_" + std::to_string(::getpid()));
    const auto battle = RunProgram("battle --workers 1 campaign_valley", out);
    const auto client = RunProgram(
        "client --frames 1200 --stand-in-servers --battle campaign_valley --trace --dump-ui '" + dump.string() + "'", out);
    fs::remove(out);
    std::stringstream ui;
    ui << std::ifstream(dump).rdbuf();
    fs::remove(dump);
    ASSERT_NO_FATAL_FAILURE(ExpectResultThenReport(battle, client));
    EXPECT_EQ(client.back().rfind("client: 1200 frames, loader queue finished at frame ", 0), 0U)
        << client.back();
    EXPECT_NE(client.back().find(", game loaded at frame "), std::string::npos) << client.back();
    const auto screens = std::count_if(client.begin(), client.end(), [](const std::string& line) {
        return line.find("] ui: screen Game") != std::string::npos;
    });
    EXPECT_EQ(screens, 2) << "the set-up, then the war";
    EXPECT_NE(ui.str().find("\nLobbyCanvas/Screens/LobbyScreens/Game/Header "), std::string::npos) << ui.str();
    EXPECT_NE(ui.str().find("\nLobbyCanvas/Popups/UIPopupBattleResult(Clone) "), std::string::npos) << ui.str();
    EXPECT_EQ(ui.str().find("BattleHud"), std::string::npos) << ui.str();
}

TEST(ClientBattleProgramTest, AnUnknownRecordIsRefused) {
    const std::vector<std::string> arguments{"client --frames 5 --battle no_such_record",
                                             "client --frames 5 --battle no_such_record --stand-in-servers"};
    for (const auto& args : arguments) {
        const std::string command = std::string("'") + EMBER_PROGRAM + "' " + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
}

// A record the client cannot set up (an arena record whose match token is no token) ends the run
// with its reason, and the half-made battle's services are gone before the program exits. The
// record lives in a data folder of its own, the rest of the data linked in.
TEST(ClientBattleProgramTest, ARecordThatCannotStartEndsTheRunCleanly) {
    const fs::path root =
        fs::temp_directory_path() / ("ember_client_unplayable_" + std::to_string(::getpid()));
    const fs::path source = fs::absolute(fs::path(EMBER_SOURCE_DIR) / "data");
    fs::create_directories(root / "data" / "battles");
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() != "battles")
            fs::create_directory_symlink(entry.path(), root / "data" / entry.path().filename());
    }
    {
        std::ifstream in(source / "battles" / "arena_plain.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string record = text.str();
        const auto at = record.find("\"BattleToken\": \"");
        ASSERT_NE(at, std::string::npos);
        const auto start = at + 15;
        record.replace(start, record.find('"', start) - start, "not-a-token");
        std::ofstream(root / "data" / "battles" / "unplayable.json") << record;
    }
    const fs::path out = root / "out.txt";
    const std::string command = "cd '" + root.string() + "' && '" + fs::absolute(EMBER_PROGRAM).string() +
                                "' client --frames 50 --data data --battle unplayable >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const auto lines = Lines(out);
    fs::remove_all(root);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    bool reason = false;
    for (const auto& line : lines) {
        if (line.rfind("ember: unplayable: cannot be played: ", 0) == 0)
            reason = true;
        EXPECT_EQ(line.find("Sanitizer"), std::string::npos) << line;
    }
    EXPECT_TRUE(reason);
}

}  // namespace

// The shadow battle beside the client's reports no difference, only its own end, after the
// result line; the result is the battle job's. Alone the client skips the lobby; with the
// stand-ins the war is the lobby's own.
TEST(ClientBattleProgramTest, ComparedClientBattleEndsWithItsShadowAndNoDifference) {
    const fs::path out = fs::temp_directory_path() / ("ember_client_compare_" + std::to_string(::getpid()));
    struct Case {
        std::string arguments;
        // The whole last line, or how it starts after a start-up.
        std::string lastLine;
        bool whole;
    };
    const auto battle = RunProgram("battle --workers 1 campaign_valley", out);
    ASSERT_EQ(battle.size(), 1U);
    for (const Case& c : {Case{"--frames 700", "client: 700 frames", true},
                          Case{"--frames 1200 --stand-in-servers", "client: 1200 frames, loader queue finished at frame ", false}}) {
        const auto client = RunProgram("client " + c.arguments + " --battle campaign_valley --compare", out);
        ASSERT_GE(client.size(), 5U) << c.arguments;
        EXPECT_EQ(client[client.size() - 5], battle[0]) << c.arguments;
        EXPECT_EQ(client[client.size() - 2], "compare: Child war ended") << c.arguments;
        if (c.whole) {
            EXPECT_EQ(client.back(), c.lastLine);
        } else {
            EXPECT_EQ(client.back().rfind(c.lastLine, 0), 0U) << client.back();
        }
        for (const auto& line : client) {
            EXPECT_EQ(line.find("Battle state hash diff"), std::string::npos) << line;
            EXPECT_EQ(line.find("Battle not finished"), std::string::npos) << line;
        }
    }
    fs::remove(out);
}

namespace {

// With the unit templates' view elements attached, the client run after the lobby prints the
// battle job's line for every sample battle: one case a sample, so they run side by side.
class EverySampleThroughTheClient : public testing::TestWithParam<std::string> {};

TEST_P(EverySampleThroughTheClient, PrintsTheBattleJobsLine) {
    const std::string& name = GetParam();
    const fs::path out =
        fs::temp_directory_path() / ("ember_client_samples_" + name + "_" + std::to_string(::getpid()));
    const auto battle = RunProgram("battle --workers 1 " + name, out);
    ASSERT_EQ(battle.size(), 1U);
    // The lobby first, then about three frames a step of the war.
    const auto steps = battle[0].find(" steps,");
    ASSERT_NE(steps, std::string::npos) << battle[0];
    const int32_t count = std::stoi(battle[0].substr(battle[0].rfind(' ', steps - 1) + 1));
    const auto client =
        RunProgram("client --frames " + std::to_string(300 + 3 * count) + " --stand-in-servers --battle " + name, out);
    EXPECT_NO_FATAL_FAILURE(ExpectResultThenReport(battle, client));
    fs::remove(out);
}

INSTANTIATE_TEST_SUITE_P(ClientBattleProgramTest, EverySampleThroughTheClient,
                         testing::ValuesIn(Ember::ClientBattleSamples(EMBER_SOURCE_DIR "/data")),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

TEST(ClientBattleProgramTest, TheResultPopupOpensTheReportAndNextTwiceAppliesTheRewardsOnceBackInTheLobby) {
    const fs::path out = fs::temp_directory_path() / ("ember_battle_result_" + std::to_string(::getpid()));
    const fs::path dump = fs::temp_directory_path() / ("ember_battle_result_ui_" + std::to_string(::getpid()));
    const auto client = RunProgram("client --frames 1500 --stand-in-servers --battle campaign_valley --trace --input '" +
                                       std::string(EMBER_SOURCE_DIR) + "/data/scenarios/battle_result_next.jsonl'" +
                                       " --dump-ui '" + dump.string() + "'",
                                   out);
    fs::remove(out);
    std::stringstream uiText;
    uiText << std::ifstream(dump).rdbuf();
    fs::remove(dump);
    std::vector<std::string> ui;
    std::vector<std::string> applied;
    std::vector<std::string> levelCommands;
    std::string lastScreen;
    bool resultClosed = false;
    for (const auto& line : client) {
        if (line.find("] ui: ") != std::string::npos && line.find("UIPopupBattleRe") != std::string::npos) {
            ui.push_back(line.substr(line.find("ui: ")));
            resultClosed = resultClosed || line.find("close UIPopupBattleResult") != std::string::npos;
        }
        // Next goes back to the lobby's menu screen, still on its home page.
        if (resultClosed && line.find("] ui: screen ") != std::string::npos) lastScreen = line.substr(line.find("screen "));
        if (line.find("battle rewards applied: ") != std::string::npos) applied.push_back(line);
        // The campaign's own finisher journals the level's rewards, then their payment.
        if (const auto at = line.find("] journal: "); at != std::string::npos && line.find(" LevelService") != std::string::npos) {
            const auto name = line.find(' ', at + 11) + 1;
            levelCommands.push_back(line.substr(name, line.find(' ', name) - name));
        }
        EXPECT_EQ(line.find("Error initializing"), std::string::npos) << line;
        EXPECT_EQ(line.find("Exception when closing battle"), std::string::npos) << line;
    }
    EXPECT_EQ(levelCommands, (std::vector<std::string>{"LevelServiceCreateRewardsCommand", "LevelServiceApplyRewardCommand"}));
    EXPECT_EQ(ui, (std::vector<std::string>{"ui: open UIPopupBattleResult", "ui: open UIPopupBattleReport",
                                            "ui: close UIPopupBattleReport", "ui: close UIPopupBattleResult"}));
    ASSERT_EQ(applied.size(), 1U);
    EXPECT_NE(applied[0].find("battle rewards applied: ads 0, x2 0, x4 0, win 1"), std::string::npos) << applied[0];
    EXPECT_EQ(lastScreen, "screen Menu");
    EXPECT_NE(uiText.str().find("LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/StartBattle"), std::string::npos)
        << uiText.str();
    EXPECT_EQ(uiText.str().find("UIPopupBattleRe"), std::string::npos) << uiText.str();
    EXPECT_NE(client.back().find(", game loaded at frame "), std::string::npos) << client.back();
}

// The report opened from the result popup, before its back: the player's name stands above his
// power, beside the portrait, none on another.
TEST(ClientBattleProgramTest, TheReportsHeaderShowsThePlayersNameAboveHisPower) {
    const fs::path out = fs::temp_directory_path() / ("ember_battle_report_" + std::to_string(::getpid()));
    const fs::path dump =
        fs::temp_directory_path() / ("ember_battle_report_ui_" + std::to_string(::getpid()));
    RunProgram("client --frames 815 --stand-in-servers --battle campaign_valley --input '" +
                   std::string(EMBER_SOURCE_DIR) + "/data/scenarios/battle_result_next.jsonl' --dump-ui '" +
                   dump.string() + "'",
               out);
    fs::remove(out);
    std::stringstream uiText;
    uiText << std::ifstream(dump).rdbuf();
    fs::remove(dump);
    const std::string ui = uiText.str();
    const std::string avatar = "LobbyCanvas/Popups/UIPopupBattleReport(Clone)/Left/HeadPlayer/Avatar/";
    const auto rectOf = [&ui](const std::string& path) {
        std::array<float, 4> rect{};
        const auto at = ui.find(path + " [");
        const auto field = at == std::string::npos ? std::string::npos : ui.find(" rect=", at);
        if (field != std::string::npos)
            std::sscanf(ui.c_str() + field, " rect=%f,%f,%f,%f", &rect[0], &rect[1], &rect[2], &rect[3]);
        return rect;
    };
    const auto portrait = rectOf(avatar + "Portrait");
    const auto name = rectOf(avatar + "Name");
    const auto power = rectOf(avatar + "Power");
    ASSERT_GT(name[2], 0) << ui;
    EXPECT_LE(power[1] + power[3], name[1]) << "the power under the name";
    EXPECT_LE(portrait[0] + portrait[2], name[0]) << "the portrait left of both";
    EXPECT_LE(portrait[0] + portrait[2], power[0]);
}

namespace {

// The command data of each "journal: <n> <command> {...}" trace line of that command, in order.
std::vector<boost::json::object> Journaled(const std::vector<std::string>& lines, const std::string& command) {
    std::vector<boost::json::object> out;
    const std::string marker = "] journal: ";
    for (const auto& line : lines) {
        const auto at = line.find(marker);
        if (at == std::string::npos) continue;
        const auto name = line.find(' ', at + marker.size());
        if (name == std::string::npos || line.compare(name + 1, command.size() + 1, command + " ") != 0) continue;
        out.push_back(boost::json::parse(line.substr(name + command.size() + 2)).as_object());
    }
    return out;
}

}  // namespace

// From the lobby, a boss fight gets its token from the game server, ends on the result popup,
// whose Next reports the damage through the journal and journals the reward the signed answer
// allows, then goes back to the lobby. That the fight is the battle job's, the sample test above
// shows for this record too.
TEST(ClientBattleProgramTest, ABossFightFromTheLobbyIsReportedUnderItsTokenAndPaidFromTheSignedResult) {
    const fs::path out = fs::temp_directory_path() / ("ember_boss_battle_" + std::to_string(::getpid()));
    const std::string scenarios = std::string(EMBER_SOURCE_DIR) + "/data/scenarios/";
    const auto client = RunProgram("client --frames 1365 --dt 0.05 --stand-in-servers --battle boss_mire_kraken --trace"
                                   " --settings '" + scenarios + "boss_battle_result.settings.json' --input '" +
                                       scenarios + "boss_battle_result.jsonl'",
                                   out);
    fs::remove(out);
    ASSERT_GE(client.size(), 4U);
    EXPECT_EQ(client[client.size() - 4].rfind("boss_mire_kraken: HonorHunt, winner Enemy, 1201 steps, ", 0), 0U)
        << client[client.size() - 4];

    const auto finishes = Journaled(client, "BossFinishBattleCommand");
    const auto rewards = Journaled(client, "BossBattleRewardCommand");
    ASSERT_EQ(finishes.size(), 1U);
    ASSERT_EQ(rewards.size(), 1U);
    const auto& finish = finishes[0];
    // The trace masks the battle token; it reaches no printed line.
    EXPECT_EQ(finish.at("Token"), "***");
    for (const auto& line : client) {
        EXPECT_EQ(line.find(StandIns::StartupStandIns::BossBattleToken), std::string::npos) << line;
    }
    EXPECT_EQ(finish.at("BossId"), "mire_kraken");
    EXPECT_EQ(finish.at("SeasonNumber"), 1);
    EXPECT_GT(finish.at("Damage").as_int64(), 0);
    // The device clock moves 50 ms a frame: from the war's start (the Start tap) to the Next, in whole seconds.
    EXPECT_EQ(finish.at("Duration"), 61);
    const auto& reward = rewards[0];
    EXPECT_EQ(reward.at("BossConfigKey"), "mire_kraken");
    EXPECT_EQ(reward.at("Damage"), finish.at("Damage"));
    EXPECT_EQ(reward.at("Timestamp"), StandIns::StartupStandIns::ServerNow);
    EXPECT_EQ(reward.at("Signature"), StandIns::StartupStandIns::BossResultSignature);

    size_t finishAt = 0;
    size_t rewardAt = 0;
    size_t closedAt = 0;
    for (size_t i = 0; i < client.size(); ++i) {
        const auto& line = client[i];
        if (line.find("journal: ") != std::string::npos && line.find("BossFinishBattleCommand") != std::string::npos) finishAt = i;
        if (line.find("journal: ") != std::string::npos && line.find("BossBattleRewardCommand") != std::string::npos) rewardAt = i;
        if (line.find("] ui: close UIPopupBattleResult") != std::string::npos) closedAt = i;
        EXPECT_EQ(line.find("Exception when closing battle"), std::string::npos) << line;
    }
    EXPECT_LT(finishAt, rewardAt);
    EXPECT_LT(rewardAt, closedAt);
}
