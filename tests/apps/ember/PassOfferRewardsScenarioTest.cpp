// The lobby's pass offer button with a saved season at level 6 of the bundled pass (three
// levels): the tap opens the premium rewards popup, whose grid holds the premium rewards of the
// three levels (one small troop chest, then three and three large ones), shuffled the same way
// in every run, with the season's line.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr const char* Popup = "LobbyCanvas/Popups/UIPopupBattlePassOfferRewards(Clone)";

// The chest counts of the grid's shown slots, row by row.
std::vector<std::string> SlotAmounts(const std::string& ui) {
    std::vector<std::string> amounts;
    std::istringstream in(ui);
    const std::string prefix = std::string(Popup) + "/Rewards/List/Content/Row";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0 || line.find("/ChestMode/Amount [Label]") == std::string::npos) continue;
        const auto at = line.find(" text=");
        amounts.push_back(line.substr(at + 6, line.find(' ', at + 6) - at - 6));
    }
    return amounts;
}

TEST(PassOfferRewardsScenarioTest, TheLobbyButtonOpensTheSameRewardsGridInEveryRun) {
    const auto first = Testing::RunScenario("pass_offer_rewards", 300);
    ASSERT_EQ(first.Status, 0) << first.Errors << first.Printed;
    EXPECT_NE(first.Printed.find("ui: open UIPopupBattlePassOfferRewards"), std::string::npos) << first.Printed;
    ASSERT_NE(first.Ui.find(Popup), std::string::npos) << first.Ui;
    // Seven records in rows of three; the grid's order is this code's at seed 20, reviewed once.
    EXPECT_EQ(SlotAmounts(first.Ui), (std::vector<std::string>{"x3", "x3", "x3", "x3", "x3", "x1", "x3"}));
    EXPECT_NE(first.Ui.find(std::string(Popup) + "/Rewards/List/Content/Row2/Slot0 "), std::string::npos);
    EXPECT_EQ(first.Ui.find(std::string(Popup) + "/Rewards/List/Content/Row2/Slot1 "), std::string::npos);
    // At the last level nothing is extra.
    EXPECT_EQ(first.Ui.find("/Extra "), std::string::npos);
    EXPECT_EQ(first.Ui.find(std::string(Popup) + "/Bonus "), std::string::npos);
    EXPECT_NE(first.Ui.find(std::string(Popup) + "/Season/Ends [Label]"), std::string::npos);
    EXPECT_NE(first.Ui.find(std::string(Popup) + "/Season/Slider [Slider]"), std::string::npos);
    // The two purchase panels stand side by side under the list (460 up), inside the popup
    // (20 to 1060 across, from 260 up).
    EXPECT_NE(first.Ui.find(std::string(Popup) + "/Buy [Image] rect=30,265,500,190 "), std::string::npos)
        << first.Ui;
    EXPECT_NE(first.Ui.find(std::string(Popup) + "/BuyExtra [Image] rect=550,265,500,190 "),
              std::string::npos);

    // A second run, by the program itself: a client run leaves scene singletons in its process.
    const fs::path dump = fs::temp_directory_path() / ("ember-pass-offer-" + std::to_string(::getpid()) + ".txt");
    const std::string scenario = std::string(EMBER_SOURCE_DIR) + "/data/scenarios/pass_offer_rewards";
    const std::string command = std::string("'") + EMBER_PROGRAM + "' client --frames 300 --dt 0.02 --stand-in-servers --settings '" +
                                scenario + ".settings.json' --input '" + scenario + ".jsonl' --dump-ui '" + dump.string() +
                                "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(TestSupport::ReadTextFile(dump), first.Ui);
    fs::remove(dump);
}

}  // namespace
}  // namespace Ember
