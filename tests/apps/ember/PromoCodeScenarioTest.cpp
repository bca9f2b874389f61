// The program's lobby with promo codes unlocked: the menu opens the settings, their promo code
// button the code entry, and a code the stand-in game server accepts is sent, granted, saved
// and listed in the rewards popup that replaces the entry: its gold, and its troop as a card.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

TEST(PromoCodeScenarioTest, AnAcceptedCodeIsGrantedAndItsRewardsPopupReplacesTheEntry) {
    const auto run = Testing::RunScenario("promo_code", 600);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto at = [&printed](const std::string& text) { return printed.find(text); };
    const auto settings = at("ui: open UIPopupSettings\n");
    const auto entry = at("ui: open UIPopupPromoCode\n");
    const auto request = at(R"({"PromoCodeActivate":{"PromoCode":"SPRING24"}})");
    // Its place in the journal depends on how often the arena pass was reset before.
    const auto granted = at(R"( ProcessPromoCodeCommand {"PromoCode":"SPRING24")");
    const auto closed = at("ui: close UIPopupPromoCode\n");
    const auto rewards = at("ui: open UIPopupPromoCodeRewards\n");
    ASSERT_NE(settings, std::string::npos) << printed;
    ASSERT_NE(entry, std::string::npos) << printed;
    ASSERT_NE(request, std::string::npos) << printed;
    ASSERT_NE(granted, std::string::npos) << printed;
    ASSERT_NE(rewards, std::string::npos) << printed;
    EXPECT_LT(settings, entry);
    EXPECT_LT(entry, request);
    EXPECT_LT(request, granted);
    EXPECT_LT(granted, closed);
    EXPECT_LT(granted, rewards);

    const std::string& ui = run.Ui;
    const std::string popup = "LobbyCanvas/Popups/UIPopupPromoCodeRewards(Clone)";
    const std::string cell = popup + "/Rewards/UIPopupPromoCodeRewardsElement(Clone)/Reward/Currency";
    EXPECT_NE(LineOf(ui, popup), "") << ui;
    EXPECT_NE(LineOf(ui, cell + "/Image").find("sprite=gold_big"), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, cell + "/Amount").find("text=500 "), std::string::npos) << ui;
    // The granted troop draws its unit card: icon, level and count.
    const std::string card = popup + "/Rewards/UIPopupPromoCodeRewardsElement(Clone)/Reward/Squad/Card";
    EXPECT_NE(LineOf(ui, card + "/Icon").find("sprite=footmanicon"), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, card + "/Level").find("text=2 "), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, card + "/Count").find("text=x1 "), std::string::npos) << ui;
    EXPECT_EQ(LineOf(ui, "LobbyCanvas/Popups/UIPopupPromoCode(Clone)"), "");
}

}  // namespace
}  // namespace Ember
