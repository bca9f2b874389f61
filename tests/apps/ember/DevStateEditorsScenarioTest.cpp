// The wallet and clock panels in a client run: the granted menu moves the player's clock two
// hours ahead and adds 1000 gold; both are journaled, and the dump shows the new amount and the
// moved clock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "client/battle/service/BattleServiceClient.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

struct Run {
    int Status = 0;
    std::string Printed;
    std::string Errors;
    std::string Ui;
};

Run RunClient(const std::string& input, int32_t frames, std::function<void(int32_t)> afterFrame = nullptr,
              const std::string& settings = "dev_editors", const std::optional<fs::path>& persistent = std::nullopt) {
    const fs::path dump = fs::temp_directory_path() / ("ember-dev-state-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + settings + ".settings.json";
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + input + ".jsonl";
    options.DumpUi = dump;
    options.AfterFrame = std::move(afterFrame);
    options.PersistentDir = persistent;
    std::ostringstream out;
    std::ostringstream err;
    Run run;
    run.Status = RunClientJob(options, out, err);
    run.Printed = out.str();
    run.Errors = err.str();
    if (fs::exists(dump)) run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    return run;
}

// The text of the first label whose path ends so, up to the next space; empty without one.
std::string LabelText(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [Label] ");
    if (at == std::string::npos) return {};
    const auto text = ui.find("text=", at) + 5;
    return ui.substr(text, ui.find_first_of(" \n", text) - text);
}

// The text of the clock panel's label: "HH:mm:ss".
std::string ClockText(const std::string& ui) { return LabelText(ui, "DevkeysMenu(Clone)/Content/Panels/Time/Current"); }

TEST(DevStateEditorsScenarioTest, TheMovedClockAndTheAddedGoldAreJournaledAndShown) {
    const auto first = RunClient("dev_editors_wallet_and_clock", 360);
    ASSERT_EQ(first.Status, 0) << first.Errors << first.Printed;
    const std::string gold = "DevkeysMenu(Clone)/Content/Panels/Wallet/Rows/CheatsEditorWalletElement(Clone)/Amount [";
    const auto row = first.Ui.find(gold);
    ASSERT_NE(row, std::string::npos) << first.Ui;
    EXPECT_NE(first.Ui.find("text=1000", row), std::string::npos) << first.Ui.substr(row, 300);
    EXPECT_LT(first.Ui.find("text=1000", row), first.Ui.find('\n', row));
    EXPECT_NE(first.Printed.find(R"(CheatsAddCurrencyCommand {"CurrencyConfigKey":"gold","Value":1000,)"), std::string::npos)
        << first.Printed;
    EXPECT_NE(first.Printed.find(R"(CheatRewindTimeCommand {"Seconds":7200})"), std::string::npos) << first.Printed;
    // The stand-in server's clock starts at 08:00:00 UTC; the run lasts seconds.
    EXPECT_EQ(ClockText(first.Ui).substr(0, 4), "10:0") << first.Ui;
}

// Over one persistent folder the stand-in game server keeps the player: the second run loads it
// with the offset the first one saved (its last records reach the server at the second start-up).
TEST(DevStateEditorsScenarioTest, ASecondRunOverTheSameFolderStartsWithTheSavedOffset) {
    const fs::path persistent = fs::temp_directory_path() / ("ember-dev-state-device-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    // The same clicks early enough for the journal pass near frame 300 to take them to the server.
    const auto first = RunClient("dev_editors_wallet_and_clock_early", 330, nullptr, "dev_editors", persistent);
    ASSERT_EQ(first.Status, 0) << first.Errors << first.Printed;
    EXPECT_EQ(ClockText(first.Ui).substr(0, 4), "10:0") << first.Ui;
    // The second run only opens the clock panel.
    const auto second = RunClient("dev_editors_open_clock", 140, nullptr, "dev_editors", persistent);
    fs::remove_all(persistent);
    ASSERT_EQ(second.Status, 0) << second.Errors << second.Printed;
    EXPECT_EQ(second.Printed.find("CheatRewindTimeCommand {"), std::string::npos) << second.Printed;
    EXPECT_EQ(ClockText(second.Ui).substr(0, 4), "10:0") << second.Ui;
    // The gold the first run added is the player's too.
    EXPECT_EQ(LabelText(second.Ui, "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount"), "1000") << second.Ui;
    EXPECT_EQ(second.Errors.find("not applied"), std::string::npos) << second.Errors;
    EXPECT_EQ(first.Errors.find("not applied"), std::string::npos) << first.Errors;
}

// Set-and-play in the campaign panel: the level is set first, then the campaign battle of that
// level is built with both armies and the game switches to the battle screen.
TEST(DevStateEditorsScenarioTest, SetAndPlayBuildsTheCampaignBattleOfTheTypedLevel) {
    struct Seen {
        Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
        int32_t Level = -1;
        int32_t Players = 0;
        int32_t Enemies = 0;
        std::string Formation;
    };
    Seen beforePlay;
    Seen afterPlay;
    const auto run = RunClient("dev_editors_campaign_set_and_play", 340, [&](int32_t frame) {
        const auto& battle = Client::BattleServiceClient::Instance();
        Seen seen;
        seen.Mode = battle->CurrentBattleMode();
        if (battle->Context() && battle->Context()->BattleInfo) seen.Level = battle->Context()->BattleInfo->CampaignLevel;
        seen.Players = battle->PlayerUnitsCount();
        seen.Enemies = battle->EnemyUnitsCount();
        seen.Formation = battle->EnemyFormation();
        (frame < 330 ? beforePlay : afterPlay) = seen;
    }, "dev_editors_campaign");
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_NE(run.Printed.find(R"(CheatsSetLevelCommand {"Level":3})"), std::string::npos) << run.Printed;
    EXPECT_NE(beforePlay.Level, 3);
    EXPECT_EQ(afterPlay.Mode, Meta::Modes::BattleMode::Campaign);
    EXPECT_EQ(afterPlay.Level, 3);
    EXPECT_GT(afterPlay.Players, 0);
    EXPECT_GT(afterPlay.Enemies, 0);
    EXPECT_EQ(afterPlay.Formation, "Level3");
}

}  // namespace
}  // namespace Ember
