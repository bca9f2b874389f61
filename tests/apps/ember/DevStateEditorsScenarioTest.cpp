// The wallet and clock panels in a client run: the granted menu moves the player's clock two
// hours ahead and adds 1000 gold; both are journaled, and the dump shows the new amount and the
// moved clock.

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

struct Run {
    int Status = 0;
    std::string Printed;
    std::string Errors;
    std::string Ui;
};

Run RunClient(const std::string& input, int32_t frames) {
    const fs::path dump = fs::temp_directory_path() / ("ember-dev-state-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/tests/dev_editors/granted.settings.json");
    options.Input = std::string(EMBER_SOURCE_DIR "/data/tests/dev_editors/") + input + ".jsonl";
    options.DumpUi = dump;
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

// The text of the clock panel's label: "HH:mm:ss".
std::string ClockText(const std::string& ui) {
    const std::string label = "DevkeysMenu(Clone)/Content/Panels/Time/Current [Label] ";
    const auto at = ui.find(label);
    if (at == std::string::npos) return {};
    const auto text = ui.find("text=", at) + 5;
    return ui.substr(text, 8);
}

TEST(DevStateEditorsScenarioTest, TheMovedClockAndTheAddedGoldAreJournaledAndShown) {
    const auto first = RunClient("wallet_and_clock", 360);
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

}  // namespace
}  // namespace Ember
