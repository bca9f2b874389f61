// The program's client run against the in-process stand-ins with the boss content unlocked: the
// lobby's boss widget opens the boss-season screen with the stand-in's running season, and its
// ranking button the damage-rank popup over the scripted board of ten.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

// The dump line of the node at the path, "" without one.
std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BossScenarioTest, TheWidgetOpensTheSeasonScreenAndItsRankingShowsTheBoard) {
    const auto run = Testing::RunScenario("boss_screen", "boss", 300);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_TRUE(Has(printed, "ui: screen HonorHunt")) << printed;
    EXPECT_TRUE(Has(printed, "ui: open UIPopupHonorHuntDamageRank")) << printed;

    // The season runs from 100 000 s before the server's time to 604 800 s after it: about 86 %
    // of it is left. A fresh player has every attempt.
    const std::string& ui = run.Ui;
    const std::string screen = "LobbyCanvas/Screens/LobbyScreens/Lazy/UIScreenHonorHunt(Clone)/";
    EXPECT_TRUE(Has(LineOf(ui, screen + "Attempts/Value"), "text=5/5")) << ui;
    EXPECT_TRUE(Has(LineOf(ui, screen + "Season/Caption"), "text=85.8")) << LineOf(ui, screen + "Season/Caption");
    EXPECT_TRUE(Has(LineOf(ui, screen + "SeasonTimer/Prefix"), "text=\"Season ends in\""));

    // The ten rows in the server's order, places from 1, names from the user infos, the first
    // three with medals; the board was made ten minutes before the server's time (UTC here).
    const std::string popup = "LobbyCanvas/Popups/UIPopupHonorHuntDamageRank(Clone)/";
    EXPECT_TRUE(Has(LineOf(ui, popup + "Content/Board/List"), "rows=\"0..9 of 10\"")) << ui;
    const std::string rows = popup + "Content/Board/List/Content/Row";
    const char* names[] = {"Orvyn", "Tessaly", "Quill", "Hadrik", "Maelis", "Brannoc", "Sefa", "Idris", "Corvane", "Lirra"};
    for (int i = 0; i < 10; ++i) {
        const std::string row = rows + std::to_string(i);
        EXPECT_TRUE(Has(LineOf(ui, row + "/Place"), "text=" + std::to_string(i + 1) + " ")) << row;
        EXPECT_TRUE(Has(LineOf(ui, row + "/Name"), std::string("text=") + names[i])) << row;
    }
    EXPECT_TRUE(Has(LineOf(ui, rows + "0/Medal"), "sprite=MedalGold"));
    EXPECT_TRUE(Has(LineOf(ui, rows + "0/Damage"), "text=98k"));
    EXPECT_TRUE(LineOf(ui, rows + "3/Medal").empty());
    EXPECT_TRUE(Has(LineOf(ui, popup + "CreatedAt"), "text=\"Board made at\\n15/01/2027 07:50:00\""))
        << LineOf(ui, popup + "CreatedAt");
}

}  // namespace
}  // namespace Ember
