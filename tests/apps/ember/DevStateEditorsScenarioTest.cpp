// The wallet and clock panels in a client run: the granted menu moves the player's clock two
// hours ahead and adds 1000 gold; both are journaled, and the dump shows the new amount and the
// moved clock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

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

// The ids of the "journal: <id> <command> ..." trace lines, with their command names, in order.
std::vector<std::pair<int64_t, std::string>> JournalIds(const std::string& printed) {
    std::vector<std::pair<int64_t, std::string>> ids;
    const std::regex line(R"((^|\n)\[\d+\] journal: (\d+) (\S+))");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it) {
        ids.emplace_back(std::stoll((*it)[2].str()), (*it)[3].str());
    }
    return ids;
}

// The journal index of the player the stand-in game server keeps in the folder: the last record
// it applied, and that record's time.
std::pair<int64_t, int64_t> KeptIndex(const fs::path& persistent) {
    const auto kept = boost::json::parse(TestSupport::ReadTextFile(persistent / "stand-in-server" / "player.json"));
    const auto& index = kept.at("journalIndex");
    return {index.at("Index").as_int64(), index.at("Timestamp").as_int64()};
}

// Two runs over one kept folder. Between them the device holds a developer record the server
// has not confirmed, as a run stopped before its journal pass leaves it; the second run, without
// the developer grant, sends it at its start-up and the kept player refuses it. The stand-in
// then refuses the journal as its player does, so the client never drops a record the player
// lacks, and every id the client was told is confirmed is one the player applied.
TEST(DevStateEditorsScenarioTest, OverAKeptFolderTheServerConfirmsOnlyWhatItsPlayerApplied) {
    const fs::path persistent = fs::temp_directory_path() / ("ember-dev-state-kept-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    const auto first = RunClient("dev_editors_wallet_and_clock_early", 330, nullptr, "dev_editors", persistent);
    ASSERT_EQ(first.Status, 0) << first.Errors << first.Printed;
    const auto firstIds = JournalIds(first.Printed);
    ASSERT_FALSE(firstIds.empty()) << first.Printed;
    const auto [applied, appliedAt] = KeptIndex(persistent);
    // Every record of the first run reached the player, in order, and none is left on the device.
    EXPECT_EQ(firstIds.back().first, applied);
    EXPECT_EQ(TestSupport::ReadTextFile(persistent / "Saves" / "journalSaveData.json"), R"({"Journal":[]})");

    const std::string addGold =
        R"({"CurrencyConfigKey":"gold","Value":1000,"CurrencyChangeInfo":{"Category":"cheats","ItemId":null,)"
        R"("AdditionalFields":null,"TransactionTotalAmount":0,"IsCompleted":false}})";
    const boost::json::object left{{"Journal", boost::json::array{boost::json::object{
                                                   {"Id", applied + 1},
                                                   {"Timestamp", appliedAt + 1},
                                                   {"CommandType", "CheatsAddCurrencyCommand"},
                                                   {"CommandData", addGold}}}}};
    std::ofstream(persistent / "Saves" / "journalSaveData.json", std::ios::binary) << boost::json::serialize(left);

    const auto second = RunClient("dev_editors_open_clock", 200, nullptr, "devmenu_no_grant", persistent);
    ASSERT_EQ(second.Status, 0) << second.Errors << second.Printed;
    EXPECT_NE(second.Errors.find("Cheat command [CheatsAddCurrencyCommand] is not allowed for user."),
              std::string::npos)
        << second.Errors;
    EXPECT_NE(second.Printed.find("The server refused the journal left from the last run"), std::string::npos)
        << second.Printed;
    // The player kept the first run's gold and never took the refused record's.
    EXPECT_EQ(LabelText(second.Ui, "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount"), "1000") << second.Ui;
    // The second run's records take the ids after the player's last one, and what the server
    // confirmed of them is what its player applied.
    const auto secondIds = JournalIds(second.Printed);
    int64_t next = applied + 1;
    for (const auto& [id, name] : secondIds) {
        EXPECT_EQ(id, next) << name;
        ++next;
    }
    int64_t confirmed = 0;
    const std::regex processed(R"("ProcessedId":(\d+))");
    for (auto it = std::sregex_iterator(second.Printed.begin(), second.Printed.end(), processed);
         it != std::sregex_iterator(); ++it) {
        confirmed = std::max<int64_t>(confirmed, std::stoll((*it)[1].str()));
    }
    EXPECT_GT(confirmed, applied) << second.Printed;
    EXPECT_EQ(KeptIndex(persistent).first, confirmed);
    fs::remove_all(persistent);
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
