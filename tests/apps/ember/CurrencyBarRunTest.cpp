// The program's lobby with the currency bar: a save with coins and gems, the home page, then a
// tap on the heroes tab and one on the territory tab; the dumps show the counters where the
// rule lets them show.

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

namespace fs = std::filesystem;

struct BarRun {
    std::string Printed;
    std::string Ui;
};

BarRun RunBar(int frames) {
    const fs::path dump =
        fs::temp_directory_path() / ("ember-currency-bar-" + std::to_string(::getpid()) + "-" + std::to_string(frames) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.Dt = 0.02;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/currency_bar.settings.json";
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/currency_bar.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    BarRun run{out.str(), TestSupport::ReadTextFile(dump)};
    fs::remove(dump);
    return run;
}

// The page the trace names last.
std::string LastPage(const std::string& printed) {
    const auto at = printed.rfind("] ui: page ");
    if (at == std::string::npos) return {};
    const auto start = at + std::string("] ui: page ").size();
    return printed.substr(start, printed.find('\n', start) - start);
}

constexpr const char* Soft = "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount [Label]";
constexpr const char* Hard = "LobbyCanvas/UICurrency/Bar/Hard/Contents/Amount [Label]";

TEST(CurrencyBarRunTest, TheLobbysCountersShowTheSavesAmountsOnTheAllowedPagesOnly) {
    const auto home = RunBar(140);
    ASSERT_NE(home.Printed.find(", game loaded at frame "), std::string::npos) << home.Printed;
    EXPECT_EQ(LastPage(home.Printed), "Main");
    EXPECT_NE(home.Ui.find(std::string(Soft) + " rect=200,1835,120,50 text=12.5k"), std::string::npos) << home.Ui;
    EXPECT_NE(home.Ui.find(std::string(Hard) + " rect=500,1835,120,50 text=340"), std::string::npos) << home.Ui;

    // The heroes tab: the counters follow the page it leads to (the lobby falls back to the
    // territory while it has no heroes page).
    const auto heroes = RunBar(190);
    const std::string page = LastPage(heroes.Printed);
    const bool allowed = page == "Main" || page == "Heroes";
    EXPECT_EQ(heroes.Ui.find(Soft) != std::string::npos, allowed) << page << "\n" << heroes.Ui;
    EXPECT_EQ(heroes.Ui.find(Hard) != std::string::npos, allowed) << page;

    const auto territory = RunBar(260);
    EXPECT_EQ(LastPage(territory.Printed), "Territory");
    EXPECT_EQ(territory.Ui.find(Soft), std::string::npos) << territory.Ui;
    EXPECT_EQ(territory.Ui.find(Hard), std::string::npos);
    EXPECT_NE(territory.Ui.find("LobbyCanvas/UICurrency/Bar [] "), std::string::npos);
}

}  // namespace
}  // namespace Ember
