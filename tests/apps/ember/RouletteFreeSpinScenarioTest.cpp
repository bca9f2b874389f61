// The program's client run against the in-process stand-ins with a roulette run: the lobby's
// roulette widget opens the window and the free spin rolls, is saved and lands; with the save
// refused by the game server the roll stops and the network error popup offers a retry.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ScenarioRun.h"

namespace Ember {
namespace {

constexpr const char* kFreeRoll =
    R"(RouletteCallForRollsCommand {"RouletteKey":"roulette_ember","ServerRouletteId":"run-stand-in",)"
    R"("Signature":"sig-stand-in","SpinsCount":1,"SpinCurrencyItemId":"free_spin","SpinCallSource":0})";
constexpr const char* kWindow = "LobbyCanvas/Windows/UIWindowRoulette(Clone)";

TEST(RouletteFreeSpinScenarioTest, TheFreeSpinIsSavedLandsAndAppliesItsReward) {
    const auto run = Testing::RunScenario("roulette_free_spin", 700);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto at = [&printed](const std::string& text) { return printed.find(text); };
    const auto roll = at(kFreeRoll);
    ASSERT_NE(roll, std::string::npos) << printed;
    // The save goes to the stand-in game server with the roll in its journal.
    const auto save = printed.find(R"("CommandType":"RouletteCallForRollsCommand")", roll);
    const auto windUp = at("roulette: wind-up");
    const auto saved = at("roulette: roll saved");
    const auto landed = at("roulette: landed at ");
    const auto applied = at("RouletteApplySavedRewardCommand {\"RouletteKey\":\"roulette_ember\"");
    ASSERT_NE(save, std::string::npos) << printed;
    ASSERT_NE(saved, std::string::npos) << printed;
    ASSERT_NE(landed, std::string::npos) << printed;
    ASSERT_NE(applied, std::string::npos) << printed;
    EXPECT_LT(roll, windUp);
    EXPECT_LT(windUp, saved);
    EXPECT_LT(saved, landed);
    EXPECT_LT(landed, applied);
    EXPECT_EQ(at("save failed"), std::string::npos) << printed;

    // The window is still open, its buttons back and the spins line counting the roll.
    const std::string window(kWindow);
    EXPECT_NE(run.Ui.find(window + "/Buttons/Gems1/Root/UICurrencyButtonWithCaption(Clone) ["), std::string::npos)
        << run.Ui;
    EXPECT_NE(run.Ui.find(window + "/RewardsLine/Amount [Label] rect=40,1630,200,60 text=1/5 "), std::string::npos)
        << run.Ui;
    EXPECT_EQ(run.Ui.find("UIPopupNetworkError"), std::string::npos);
    // The squad rays show their squad: portrait, name, level and count.
    for (const auto& [ray, icon, name] :
         {std::tuple{"Ray1", "footmanicon", "Footman"}, std::tuple{"Ray3", "archericon", "Archer"},
          std::tuple{"Ray6", "footmanicon", "Footman"}}) {
        const std::string card = window + "/Wheel/" + ray + "/Reward/Squad/Card/";
        EXPECT_NE(Testing::UiLine(run.Ui, card + "Icon").find(std::string("sprite=") + icon + " "),
                  std::string::npos)
            << ray << "\n"
            << run.Ui;
        EXPECT_NE(Testing::UiLine(run.Ui, card + "Caption").find(std::string("text=") + name + " "),
                  std::string::npos)
            << ray;
        EXPECT_NE(Testing::UiLine(run.Ui, card + "Count").find("text=x"), std::string::npos) << ray;
    }
}

TEST(RouletteFreeSpinScenarioTest, ARefusedSaveStopsTheRollAndOffersARetry) {
    const auto run = Testing::RunScenario("roulette_free_spin", "roulette_free_spin_refused", 700);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto roll = printed.find(kFreeRoll);
    ASSERT_NE(roll, std::string::npos) << printed;
    const auto failed = printed.find("The roulette roll's save failed: Network error", roll);
    const auto popup = printed.find("ui: open UIPopupNetworkError", roll);
    ASSERT_NE(failed, std::string::npos) << printed;
    EXPECT_GT(popup, failed);
    EXPECT_EQ(printed.find("roulette: roll saved"), std::string::npos);
    EXPECT_EQ(printed.find("roulette: landed at "), std::string::npos);
    EXPECT_EQ(printed.find("RouletteApplySavedRewardCommand"), std::string::npos);

    EXPECT_NE(run.Ui.find("LobbyCanvas/Popups/UIPopupNetworkError(Clone)/Retry ["), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(std::string(kWindow) + " ["), std::string::npos);
}

}  // namespace
}  // namespace Ember
