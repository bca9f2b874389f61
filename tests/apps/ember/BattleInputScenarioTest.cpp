// A stored battle played on the lobby's game screen by scripted taps: the war waits in set-up for
// the set-up bar's Start, the hero is dragged to another point during set-up, battlefield taps
// during the war place the flag and a tap on the fight panel's flag button uses it with its sound,
// the heroes' bars hang over the battle, and the battle still ends as the headless replay of its
// logged input and command queue.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/battle_run/BattleOutcome.h"
#include "tools/battle_run/ClientBattleRun.h"
#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScenarioRun.h"
#include "tools/meta_host/StreamLogger.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "services/ServiceLocatorCore.h"
#include "platform/ui/UiDump.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Game = "LobbyCanvas/Screens/LobbyScreens/Game/";

struct ScenarioRun {
    int Status = 0;
    std::string Printed;
    std::string Errors;
    std::string Ui;
    std::string UiAtFrame;
    std::string BattleInfo;
    Battle::CommandsSystem::Queue Commands;
};

// The dump is also taken at dumpFrame, mid-battle.
ScenarioRun RunScenario(int32_t frames, int32_t dumpFrame = -1) {
    const fs::path persistent = fs::temp_directory_path() / ("ember-battle-input-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    ClientRunOptions options;
    options.Frames = frames;
    options.StandInServers = true;
    options.Battle = "campaign_valley";
    options.DataDir = EMBER_SOURCE_DIR "/data";
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.PersistentDir = persistent;
    options.DumpUi = persistent / "ui.txt";
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/battle_input.jsonl";
    options.Settings = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/battle_input.settings.json";
    options.Trace = true;
    ScenarioRun run;
    options.AfterBattle = [&run](const std::string& info, const Battle::CommandsSystem::Queue& commands) {
        run.BattleInfo = info;
        run.Commands = commands;
    };
    options.AfterFrame = [&run, dumpFrame](int32_t frame) {
        if (frame == dumpFrame) run.UiAtFrame = Platform::UiDump::Text();
    };
    std::ostringstream out;
    std::ostringstream err;
    run.Status = RunClientJob(options, out, err);
    run.Printed = out.str();
    run.Errors = err.str();
    run.Ui = TestSupport::ReadTextFile(persistent / "ui.txt");
    fs::remove_all(persistent);
    return run;
}

std::string BattleLine(const std::string& printed) { return Testing::LineStartingWith(printed, "campaign_valley: "); }

// The battle job's line for the logged input and queue played headless to its end.
std::string HeadlessLine(const std::string& battleInfo, const Battle::CommandsSystem::Queue& commands) {
    using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
    static const ClientBattleData data = LoadClientBattleData(EMBER_SOURCE_DIR "/data");
    std::ostringstream log;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Battle::ServerDependencies::CreateBattle(
        locator, std::make_shared<StreamLogger>(log), data.Configs, *data.Container,
        std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
            [](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
                return std::make_unique<Battle::ParallelJob>(std::move(steps), 4);
            }));
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(
        BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(battleInfo));
    Battle::BattleRunner runner;
    runner.Initialize(locator, info, commands);
    runner.StartWar();
    BattleOutcome outcome;
    outcome.Mode = info->Mode;
    while (outcome.Steps < 5000) {
        const bool running = runner.Step();
        ++outcome.Steps;
        outcome.Hash = runner.BattlefieldHash();
        if (!running) break;
    }
    outcome.Finished = runner.IsFinished();
    outcome.PlayerWin = runner.IsPlayerWin();
    runner.Finish();
    return FormatBattleOutcome("campaign_valley", outcome);
}

int32_t FlagUses(const Battle::CommandsSystem::Queue& commands) {
    int32_t uses = 0;
    for (const auto& [step, list] : commands) {
        for (const auto& command : list) {
            const auto* use = dynamic_cast<const Battle::UseAbilityCommand*>(command.get());
            if (use != nullptr && use->Key() == "flag") ++uses;
        }
    }
    return uses;
}

// The flag commands the taps queued: one step each holding the placement and then the use.
std::vector<int32_t> FlagTapSteps(const Battle::CommandsSystem::Queue& commands) {
    std::vector<int32_t> steps;
    for (const auto& [step, list] : commands) {
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const auto* use = dynamic_cast<const Battle::UseAbilityCommand*>(list[i + 1].get());
            if (dynamic_cast<const Battle::PlaceFlagCommand*>(list[i].get()) != nullptr && use != nullptr &&
                use->Key() == "flag") {
                steps.push_back(step);
            }
        }
    }
    return steps;
}

// The journal's records of the run ("[<frame>] journal: <n> <name> <json>"), as name and JSON, in order.
std::vector<std::pair<std::string, std::string>> JournalRecords(const std::string& printed) {
    static const std::regex record(R"(^\[\d+\] journal: \d+ (\S+) (.*)$)");
    std::vector<std::pair<std::string, std::string>> records;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch m; std::regex_match(line, m, record)) records.emplace_back(m[1], m[2]);
    }
    return records;
}

// The position of a journalled SetFlagPositionCommand as the flag tap turned it into fixed point.
FixMath::F64Vec3 JournalledFlag(const std::string& json) {
    static const std::regex position(R"(\{"Position":\{"X":([^,]+),"Y":([^,]+),"Z":([^}]+)\}\})");
    std::smatch m;
    if (!std::regex_match(json, m, position)) return {};
    return FixMath::F64Vec3::FromFloat(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]));
}

// The position of the last placement in the queue.
std::optional<FixMath::F64Vec3> LastPlacement(const Battle::CommandsSystem::Queue& commands) {
    std::optional<FixMath::F64Vec3> last;
    for (const auto& [step, list] : commands) {
        for (const auto& command : list) {
            if (const auto* place = dynamic_cast<const Battle::PlaceFlagCommand*>(command.get())) last = place->Position();
        }
    }
    return last;
}

// The lines of the run that hold the text.
std::vector<std::string> LinesWith(const std::string& printed, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

// `scripts/run client --frames 1200 --stand-in-servers --battle campaign_valley --settings
// data/scenarios/battle_input.settings.json --input data/scenarios/battle_input.jsonl --dump-ui FILE`.
TEST(BattleInputScenarioTest, StartBeginsTheWarAndBattlefieldTapsPlaceTheFlagAsTheHeadlessReplayPlaysIt) {
    const ScenarioRun run = RunScenario(1200, 300);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_EQ(run.Printed.find("error:"), std::string::npos) << run.Printed;
    // The hero dragged from its point to point 0 asks for the move once, before the war; the
    // press's own tap on the point is cancelled by the drag. The player's hero moves, the stored
    // battle keeps its own army.
    const auto journal = JournalRecords(run.Printed);
    std::vector<std::string> names;
    for (const auto& [name, json] : journal) names.push_back(name);
    const auto heroMove = std::find(names.begin(), names.end(), "HeroesSetPointCommand");
    ASSERT_NE(heroMove, names.end()) << run.Printed;
    EXPECT_EQ(std::count(names.begin(), names.end(), "HeroesSetPointCommand"), 1) << run.Printed;
    EXPECT_EQ(journal[static_cast<size_t>(heroMove - names.begin())].second, R"({"PointIndex":0})");
    EXPECT_LT(heroMove, std::find(names.begin(), names.end(), "BattleStartedCommand"));
    // Two battlefield taps, each queued as a placement followed by the flag's use; the record's
    // own flag taps stay at their steps.
    const std::vector<int32_t> steps = FlagTapSteps(run.Commands);
    ASSERT_EQ(steps.size(), 3u) << "one recorded and two tapped";
    EXPECT_EQ(steps[0], 130);
    EXPECT_LT(steps[1], steps[2]);
    // The flag button's tap, once the flag shows, queues its use alone and plays the button's
    // sound.
    EXPECT_EQ(FlagUses(run.Commands), 4);
    EXPECT_EQ(LinesWith(run.Printed, "] audio: sfx "), std::vector<std::string>{"[351] audio: sfx Click1"}) << run.Printed;
    // Mid-battle the player's hero bar hangs over the battle, and the war runs on its fight
    // look: the set-up bar closed with Start.
    EXPECT_NE(run.UiAtFrame.find("HealthBarManager root/HeroHealthBarPlayer(Clone) "), std::string::npos) << run.UiAtFrame;
    EXPECT_NE(run.UiAtFrame.find(std::string(Game) + "Fight "), std::string::npos) << run.UiAtFrame;
    EXPECT_EQ(run.UiAtFrame.find(std::string(Game) + "Settings "), std::string::npos) << run.UiAtFrame;
    // The player's journal gets the flag's last position once, after the war's start and just
    // before the level's rewards, the first meta command after the taps.
    const auto flag = std::find(names.begin(), names.end(), "SetFlagPositionCommand");
    ASSERT_NE(flag, names.end()) << run.Printed;
    EXPECT_EQ(std::count(names.begin(), names.end(), "SetFlagPositionCommand"), 1) << run.Printed;
    ASSERT_TRUE(flag != names.begin() && flag + 1 != names.end()) << run.Printed;
    EXPECT_EQ(*(flag - 1), "BattleStartedCommand");
    EXPECT_EQ(*(flag + 1), "LevelServiceCreateRewardsCommand");
    const auto last = LastPlacement(run.Commands);
    ASSERT_TRUE(last.has_value());
    const FixMath::F64Vec3 journalled = JournalledFlag(journal[static_cast<size_t>(flag - names.begin())].second);
    EXPECT_TRUE(journalled == *last) << journal[static_cast<size_t>(flag - names.begin())].second;
    EXPECT_TRUE(LinesWith(run.Printed, "Not journalled in a battle run: SetFlagPositionCommand").empty()) << run.Printed;
    const std::string line = BattleLine(run.Printed);
    ASSERT_NE(line.find("winner"), std::string::npos) << run.Printed;
    EXPECT_EQ(line, HeadlessLine(run.BattleInfo, run.Commands));
}

// Before Start nothing steps: the run ends in set-up, on the game screen's set-up bar, nothing
// journalled of a war and no battle line's steps.
TEST(BattleInputScenarioTest, WithoutTheStartTapTheWarWaitsInSetUp) {
    const ScenarioRun run = RunScenario(149);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_NE(BattleLine(run.Printed).find("not finished after 0 steps"), std::string::npos) << run.Printed;
    EXPECT_NE(run.Ui.find(std::string(Game) + "Settings/Start "), std::string::npos) << run.Ui;
    EXPECT_EQ(run.Ui.find(std::string(Game) + "Fight "), std::string::npos) << run.Ui;
    EXPECT_EQ(Testing::FindJournalLine(run.Printed, "BattleStartedCommand"), std::string::npos) << run.Printed;
}

}  // namespace
}  // namespace Ember
