// A stored battle played from the lobby runs on the lobby's game screen: the header's unit counts
// and the battlefield money follow the battle, and the fight panel's pause button pauses it, while
// the battle's steps stay those of the headless job.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "ScreenCheck.h"
#include "battle/kernel/SystemsManager.h"
#include "client/battle/service/BattleServiceClient.h"
#include "battle/world/BattleEvents.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/TutorialGameView.h"
#include "platform/ui/UiDump.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Game = "LobbyCanvas/Screens/LobbyScreens/Game/";
constexpr std::string_view Counts = "LobbyCanvas/Screens/LobbyScreens/Game/Header/Content/Default/Content/";
constexpr std::string_view SoftCounter =
    "LobbyCanvas/Screens/LobbyScreens/Game/Money/Content/BattleMoneyCounter(Clone)/Text ";
constexpr std::string_view Speed = "LobbyCanvas/Screens/LobbyScreens/Game/Speed/";

// The text of the dump line that starts with the path, "<none>" without one.
std::string TextAt(const std::string& dump, std::string_view path) {
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(path, 0) != 0) continue;
        const auto at = line.find(" text=");
        if (at == std::string::npos) return "<no text>";
        const auto start = at + 6;
        return line.substr(start, line.find(' ', start) - start);
    }
    return "<none>";
}

struct Run {
    int Status = 0;
    std::string Printed;
    std::string Errors;
    std::string Ui;
};

Run RunBattle(int32_t frames, const std::string& input, std::function<void(int32_t)> afterFrame,
              const std::string& settings = {}, const std::string& battle = "campaign_valley") {
    const fs::path persistent = fs::temp_directory_path() / ("ember-battle-hud-run-" + std::to_string(::getpid()));
    const fs::path dump = persistent / "ui.txt";
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    ClientRunOptions options;
    options.Frames = frames;
    options.StandInServers = true;
    options.Battle = battle;
    options.DataDir = EMBER_SOURCE_DIR "/data";
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.PersistentDir = persistent;
    options.DumpUi = dump;
    options.Trace = !input.empty();
    if (!input.empty()) options.Input = fs::path(EMBER_SOURCE_DIR) / input;
    if (!settings.empty()) options.Settings = fs::path(EMBER_SOURCE_DIR) / settings;
    options.AfterFrame = std::move(afterFrame);
    std::ostringstream out;
    std::ostringstream err;
    Run run;
    run.Status = RunClientJob(options, out, err);
    run.Printed = out.str();
    run.Errors = err.str();
    run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove_all(persistent);
    return run;
}

std::string BattleLine(const std::string& printed) { return Testing::LineStartingWith(printed, "campaign_valley: "); }

// The steps of a "not finished after N steps" line, -1 for any other.
int32_t UnfinishedSteps(const std::string& line) {
    constexpr std::string_view Marker = "not finished after ";
    const auto at = line.find(Marker);
    if (at == std::string::npos) return -1;
    return std::stoi(line.substr(at + Marker.size()));
}

// What `ember battle campaign_valley --max-steps N` prints: the battle job's line for the record
// stopped after the steps.
std::string BattleJobLine(int32_t steps) {
    const fs::path out = fs::temp_directory_path() / ("ember-battle-hud-job-" + std::to_string(::getpid()) + ".txt");
    const std::string command = std::string("'") + EMBER_PROGRAM + "' battle campaign_valley --max-steps " +
                                std::to_string(steps) + " --data '" + EMBER_SOURCE_DIR + "/data' >'" + out.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string printed = TestSupport::ReadTextFile(out);
    fs::remove(out);
    EXPECT_EQ(status, 0) << printed;
    return BattleLine(printed);
}

// The battle's counts as the header reads them, after each unit's creation and disposal (the
// header refreshes then, and its handlers, subscribed first, have run).
struct UnitsProbe {
    void OnCreated(const Battle::EventUnitCreated&) { Read(); }
    void OnDisposed(const Battle::EventUnitDisposed&) { Read(); }
    void Read() {
        const auto battle = Client::ServiceLocator::Instance().GetInstance<Client::BattleServiceClient>();
        player = battle->PlayerUnitsCount();
        enemy = battle->EnemyUnitsCount();
    }
    int32_t player = -1;
    int32_t enemy = -1;
};

TEST(BattleHudRunTest, MidBattleTheHeaderCountsBothSidesAndTheSoftCounterHoldsTheKillMoney) {
    constexpr int32_t Frames = 550;
    UnitsProbe probe;
    bool joined = false;
    int32_t money = -1;
    const auto run = RunBattle(Frames, {}, [&](int32_t frame) {
        // The probe joins as the war starts.
        if (!joined && Client::BattleServiceClient::Instance()->IsWarRunning()) {
            joined = true;
            auto& bus = Client::ServiceBus::Instance();
            bus.Subscribe<Battle::EventUnitCreated>(&probe, &UnitsProbe::OnCreated);
            bus.Subscribe<Battle::EventUnitDisposed>(&probe, &UnitsProbe::OnDisposed);
            // The armies as the war started, which the header read as their units were created.
            probe.Read();
        }
        if (frame != Frames) return;
        const auto battle = Client::ServiceLocator::Instance().GetInstance<Client::BattleServiceClient>();
        money = battle->MoneyRewardFromBattle();
    });
    const int32_t player = probe.player;
    const int32_t enemy = probe.enemy;
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_NE(BattleLine(run.Printed).find("not finished after "), std::string::npos) << run.Printed;
    // Some enemies have fallen, and both sides still fight.
    ASSERT_GT(money, 0);
    ASSERT_GT(enemy, 0);
    EXPECT_EQ(TextAt(run.Ui, std::string(Counts) + "Player/Count "), std::to_string(player)) << run.Ui;
    EXPECT_EQ(TextAt(run.Ui, std::string(Counts) + "Enemy/Count "), std::to_string(enemy)) << run.Ui;
    EXPECT_EQ(TextAt(run.Ui, SoftCounter), std::to_string(money)) << run.Ui;
}

// `scripts/run client --frames 450 --stand-in-servers --battle campaign_valley --dump-ui FILE`:
// the run ends mid-battle with the battle job's line for as many steps, and its dump shows the
// battle's unit counts and the kill money so far.
TEST(BattleHudRunTest, TheCommandEndsMidBattleWithTheBattleJobsLineAndTheDumpShowsTheCountsAndKillMoney) {
    constexpr int32_t Frames = 450;
    int32_t player = -1;
    int32_t enemy = -1;
    int32_t money = -1;
    const auto run = RunBattle(Frames, {}, [&](int32_t frame) {
        if (frame != Frames) return;
        const auto battle = Client::ServiceLocator::Instance().GetInstance<Client::BattleServiceClient>();
        player = battle->PlayerUnitsCount();
        enemy = battle->EnemyUnitsCount();
        money = battle->MoneyRewardFromBattle();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string line = BattleLine(run.Printed);
    const int32_t steps = UnfinishedSteps(line);
    ASSERT_GT(steps, 0) << run.Printed;
    EXPECT_EQ(line, BattleJobLine(steps));
    // Some enemies have fallen, and both sides still fight.
    ASSERT_GT(money, 0) << "after " << steps << " steps";
    ASSERT_GT(enemy, 0);
    ASSERT_GT(player, 0);
    EXPECT_EQ(TextAt(run.Ui, std::string(Counts) + "Player/Count "), std::to_string(player)) << run.Ui;
    EXPECT_EQ(TextAt(run.Ui, std::string(Counts) + "Enemy/Count "), std::to_string(enemy)) << run.Ui;
    EXPECT_EQ(TextAt(run.Ui, SoftCounter), std::to_string(money)) << run.Ui;
}

TEST(BattleHudRunTest, APauseTapOnTheFightPanelOpensThePopupAndTheBattleEndsAsTheHeadlessJob) {
    std::string pausedDump;
    const auto run = RunBattle(1200, "data/scenarios/battle_hud_pause.jsonl", [&](int32_t frame) {
        if (frame == 120) pausedDump = Platform::UiDump::Text();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_NE(pausedDump.find(std::string(Game) + "Fight/Pause "), std::string::npos) << pausedDump;
    EXPECT_NE(pausedDump.find("UIPopupPause"), std::string::npos) << pausedDump;
    std::vector<std::string> ui;
    std::istringstream lines(run.Printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] ui: ") != std::string::npos && line.find("UIPopupPause") != std::string::npos)
            ui.push_back(line.substr(line.find("ui: ")));
    }
    EXPECT_EQ(ui, (std::vector<std::string>{"ui: open UIPopupPause", "ui: close UIPopupPause"})) << run.Printed;
    const auto goldens =
        boost::json::parse(TestSupport::ReadTextFile(EMBER_SOURCE_DIR "/data/battles/goldens.json")).as_object();
    const auto& golden = goldens.at("campaign_valley").as_object();
    EXPECT_EQ(BattleLine(run.Printed), "campaign_valley: Campaign, winner Player, " +
                                           std::to_string(golden.at("Steps").to_number<int64_t>()) + " steps, hash " +
                                           std::to_string(golden.at("Hash").to_number<int64_t>()))
        << run.Printed;
}

// The trace lines of a category from the run's printed lines, without their frames.
std::vector<std::string> Traced(const std::string& printed, std::string_view category, std::string_view containing) {
    std::vector<std::string> found;
    const std::string marker = "] " + std::string(category) + ": ";
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(marker);
        if (at == std::string::npos || line.find(containing) == std::string::npos) continue;
        found.push_back(line.substr(at + 2));
    }
    return found;
}

// `scripts/run client --frames 400 --stand-in-servers --battle campaign_valley --input
// data/scenarios/battle_hud_pause.jsonl --dump-ui FILE --trace`: the pause popup opens and closes,
// the run ends mid-battle with the battle job's line for its steps, and the dump shows the fight
// panel with its pause button, in-game settings and ability row beside the speed-up button.
TEST(BattleHudRunTest, ThePauseScenarioCommandEndsMidBattleOnTheBattleJobsLineWithTheFightPanelShown) {
    const auto run = RunBattle(400, "data/scenarios/battle_hud_pause.jsonl", nullptr);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_EQ(Traced(run.Printed, "ui", "UIPopupPause"),
              (std::vector<std::string>{"ui: open UIPopupPause", "ui: close UIPopupPause"}))
        << run.Printed;
    const std::string line = BattleLine(run.Printed);
    const int32_t steps = UnfinishedSteps(line);
    ASSERT_GT(steps, 0) << run.Printed;
    EXPECT_EQ(line, BattleJobLine(steps));
    for (const char* node : {"Fight ", "Fight/Pause ", "Fight/InGameSettings ", "Fight/Abilities ", "Speed "}) {
        EXPECT_NE(run.Ui.find(std::string(Game) + node), std::string::npos) << node << "\n" << run.Ui;
    }
    // Not a subscriber: the speed-up shows its locked look.
    EXPECT_NE(run.Ui.find(std::string(Speed) + "Disabled "), std::string::npos) << run.Ui;
    // Battle set-up is over: its bar and the inventory stay closed.
    EXPECT_EQ(run.Ui.find(std::string(Game) + "Settings "), std::string::npos) << run.Ui;
    EXPECT_EQ(run.Ui.find(std::string(Game) + "Inventory "), std::string::npos) << run.Ui;
}

// A VIP subscriber's run: speed-up tapped as the war starts, then pause and continue. The
// battle plays at the subscription's speed to its end, in frames where a battle at the normal
// speed is still being fought.
TEST(BattleHudRunTest, AVipSpeedUpTapPlaysTheBattleAtTheSubscriptionSpeedToItsEndAcrossAPause) {
    std::string spedUpDump;
    // The battle's step as the pause begins and as it ends.
    std::vector<int32_t> pausedSteps;
    const auto run = RunBattle(
        480, "data/scenarios/battle_hud_speed.jsonl",
        [&](int32_t frame) {
            if (frame == 97) spedUpDump = Platform::UiDump::Text();
            if (frame == 105 || frame == 145) {
                const auto systems = Client::ServiceLocator::Instance().GetInstance<Battle::SystemsManager>();
                pausedSteps.push_back(systems ? systems->CurrentStep() : -1);
            }
        },
        "data/scenarios/battle_hud_speed.settings.json");
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_EQ(TextAt(spedUpDump, std::string(Speed) + "Caption "), "2X") << spedUpDump;
    EXPECT_NE(spedUpDump.find(std::string(Speed) + "On "), std::string::npos) << spedUpDump;
    EXPECT_EQ(spedUpDump.find(std::string(Speed) + "Off "), std::string::npos) << spedUpDump;
    EXPECT_EQ(Traced(run.Printed, "analytics", "game_speed_click").size(), 1u) << run.Printed;
    for (const auto& line : Traced(run.Printed, "analytics", "game_speed_click")) {
        EXPECT_NE(line.find(R"("IsAvailable":true)"), std::string::npos) << line;
        EXPECT_NE(line.find(R"("IsSpeedingUp":true)"), std::string::npos) << line;
    }
    EXPECT_EQ(Traced(run.Printed, "ui", "UIPopupPause"),
              (std::vector<std::string>{"ui: open UIPopupPause", "ui: close UIPopupPause"}))
        << run.Printed;
    // Paused, the battle stands still.
    ASSERT_EQ(pausedSteps.size(), 2u);
    EXPECT_GT(pausedSteps[0], 0);
    EXPECT_EQ(pausedSteps[1], pausedSteps[0]);
    const auto goldens =
        boost::json::parse(TestSupport::ReadTextFile(EMBER_SOURCE_DIR "/data/battles/goldens.json")).as_object();
    const auto& golden = goldens.at("campaign_valley").as_object();
    // The battle job's winner after as many steps; a subscriber's flag brings its own troop
    // level, so the last hash is this battle's own.
    EXPECT_EQ(BattleLine(run.Printed).rfind("campaign_valley: Campaign, winner Player, " +
                                                std::to_string(golden.at("Steps").to_number<int64_t>()) + " steps, hash ",
                                            0),
              0u)
        << run.Printed;
}

// A player without VIP, in the war: the "Settings" caption beside the pause button pauses as
// the button does; 2X shows its VIP panel beside the button, with its text and its button, a
// second tap on 2X hides it again and a third shows it; the panel's button opens the VIP window.
TEST(BattleHudRunTest, WithoutVipTheSettingsCaptionPausesAndTheSpeedUpShowsItsVipPanelBesideIt) {
    const std::string vip = std::string(Speed) + "Vip";
    std::map<int32_t, std::string> dumps;
    const auto run = RunBattle(240, "data/scenarios/battle_hud_vip_panel.jsonl", [&](int32_t frame) {
        if (frame == 95 || frame == 110 || frame == 150 || frame == 170 || frame == 190) dumps[frame] = Platform::UiDump::Text();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;

    const auto caption = Testing::TapTargetAt(dumps[95], 240, 180);
    ASSERT_TRUE(caption.has_value()) << dumps[95];
    EXPECT_EQ(caption->Path, std::string(Game) + "Fight/InGameSettings");
    EXPECT_NE(dumps[110].find("UIPopupPause"), std::string::npos) << dumps[110];
    EXPECT_EQ(Traced(run.Printed, "ui", "UIPopupPause"),
              (std::vector<std::string>{"ui: open UIPopupPause", "ui: close UIPopupPause"}))
        << run.Printed;

    for (const int32_t frame : {150, 190}) {
        const std::string& shown = dumps[frame];
        EXPECT_EQ(Testing::DumpText(shown, vip + "/Description"), "Faster battles with VIP") << frame << "\n" << shown;
        EXPECT_EQ(Testing::DumpText(shown, vip + "/Open/Text"), "VIP") << frame << "\n" << shown;
        // The panel leaves its button free, and its own button takes a tap.
        const auto speed = Testing::TapTargetAt(shown, 980, 1500);
        ASSERT_TRUE(speed.has_value()) << shown;
        // The button or its caption, whose tap goes up to it.
        EXPECT_EQ(speed->Path.rfind(std::string(Game) + "Speed", 0), 0u) << speed->Path;
        EXPECT_EQ(speed->Path.find(vip), std::string::npos) << speed->Path;
        const auto open = Testing::TapTargetAt(shown, 680, 1445);
        ASSERT_TRUE(open.has_value()) << shown;
        EXPECT_EQ(open->Path, vip + "/Open") << frame;
    }
    EXPECT_EQ(Testing::DumpLine(dumps[170], vip), "") << dumps[170];
    EXPECT_EQ(Testing::DumpLine(run.Ui, vip), "") << run.Ui;

    const auto clicks = Traced(run.Printed, "analytics", "game_speed_click");
    EXPECT_EQ(clicks.size(), 3u) << run.Printed;
    for (const auto& line : clicks) EXPECT_NE(line.find(R"("IsAvailable":false)"), std::string::npos) << line;
    EXPECT_EQ(Traced(run.Printed, "ui", "UIWindowVip"), (std::vector<std::string>{"ui: open UIWindowVip"})) << run.Printed;
}

// The tutorials' view of the running battle: the hero's active ability is ready only once the
// war has placed the hero, turns unready as the hero uses it and ready again once it has
// cooled down; the battle stays the headless job's.
TEST(BattleHudRunTest, TheHeroAbilityIsReadyBetweenItsCooldownsOnly) {
    std::vector<std::pair<int32_t, bool>> changes;
    const auto run = RunBattle(
        1200, {},
        [&changes](int32_t frame) {
            // Asked only once the lobby has set the battle up: the lobby's hero source is the hero
            // points manager it makes with its battle services.
            Client::TutorialGameView view;
            const bool ready = Client::BattleServiceClient::Instance()->Context() != nullptr && view.IsHeroAbilityReady();
            if (changes.empty() || changes.back().second != ready) changes.emplace_back(frame, ready);
        },
        {}, "campaign_cinder_warden");
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    std::string seen;
    for (const auto& [frame, ready] : changes) seen += std::to_string(frame) + (ready ? " ready\n" : " not ready\n");
    // Not ready before the war, then ready, used, ready again and used again.
    ASSERT_GE(changes.size(), 5u) << seen;
    EXPECT_EQ(changes[0], std::make_pair(1, false)) << seen;
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(changes[i].second, i % 2 == 1) << seen;
    // The cooldown lasts a good while: the second readiness comes well after the first use.
    EXPECT_GT(changes[3].first - changes[2].first, 100) << seen;
    const auto goldens =
        boost::json::parse(TestSupport::ReadTextFile(EMBER_SOURCE_DIR "/data/battles/goldens.json")).as_object();
    const auto& golden = goldens.at("campaign_cinder_warden").as_object();
    std::string line;
    std::istringstream lines(run.Printed);
    for (std::string next; std::getline(lines, next);) {
        if (next.rfind("campaign_cinder_warden: ", 0) == 0) line = next;
    }
    EXPECT_NE(line.find(" hash " + std::to_string(golden.at("Hash").to_number<int64_t>())), std::string::npos)
        << run.Printed;
}

}  // namespace
}  // namespace Ember
