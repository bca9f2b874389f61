// The program's lobby with an idle chest filling for five hours: the home page's chest button
// opens the popup with what it gathered, the claim takes it, and the currency bar shows it.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

TEST(PassiveRewardScenarioTest, TheClaimedChestClosesItsPopupAndRaisesTheCurrencyBar) {
    const auto run = Testing::RunScenario("passive_reward", 400);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto opened = printed.find("ui: open UIPopupPassiveReward\n");
    const auto claimed = printed.find("ClaimPassiveRewardCommand {}");
    const auto closed = printed.find("ui: close UIPopupPassiveReward\n");
    ASSERT_NE(opened, std::string::npos) << printed;
    ASSERT_NE(claimed, std::string::npos) << printed;
    ASSERT_NE(closed, std::string::npos) << printed;
    EXPECT_LT(opened, claimed);
    EXPECT_LT(claimed, closed);

    const std::string& ui = run.Ui;
    EXPECT_EQ(LineOf(ui, "LobbyCanvas/Popups/UIPopupPassiveReward(Clone)"), "") << ui;
    // 12 500 gold and 340 gems before; five hours of the first tier add 500 and 5.
    EXPECT_NE(LineOf(ui, "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount").find("text=13k "), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, "LobbyCanvas/UICurrency/Bar/Hard/Contents/Amount").find("text=345 "), std::string::npos) << ui;
}

}  // namespace
}  // namespace Ember
