// The program's client run against the in-process stand-ins over the hero_info save (three
// found heroes, ash_mage at level 2 with the shards for level 3, gold to spare): the heroes
// tab, ash_mage's card, which opens the hero window, its upgrade button, the next-hero arrow
// and the skins button. The window ends on tide_caller's skin list.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"

namespace Ember::HeroInfoScenario {
namespace {

using Testing::TraceFrame;
using Testing::UiLine;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (Has(line, part)) lines.push_back(line);
    }
    return lines;
}

TEST(HeroInfoScenarioTest, TheHeroCardOpensTheWindowThatLevelsTheHeroStepsToTheNextAndShowsItsSkins) {
    const auto run = Testing::RunScenario("hero_info", 230);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const int32_t loaded = Testing::GameLoadedFrame(printed);
    EXPECT_GT(loaded, 0) << printed;
    EXPECT_LT(loaded, 110) << "the heroes tab is tapped after the lobby's load";
    EXPECT_EQ(TraceFrame(printed, "] ui: page Heroes"), 111) << printed;
    EXPECT_EQ(TraceFrame(printed, "] ui: open UIWindowHeroInfo"), 131) << printed;
    // One level for ash_mage, from the upgrade tap; nothing else changes the heroes.
    const auto upgrade = Testing::FindJournalLine(printed, R"(HeroesUpgradeLevelCommand {"HeroKey":"ash_mage"})");
    ASSERT_NE(upgrade, std::string::npos) << printed;
    EXPECT_EQ(TraceFrame(printed, "HeroesUpgradeLevelCommand"), 151);
    EXPECT_EQ(Testing::FindJournalLine(printed, "HeroesUpgradeLevelCommand", upgrade + 1), std::string::npos);

    const std::string& ui = run.Ui;
    // Under the window the page's card of ash_mage shows the new level.
    const std::string card = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Heroes/TabHeroes/Content/L0/Items/C1/";
    EXPECT_TRUE(Has(UiLine(ui, card + "Icon"), "sprite=ashmageicon")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, card + "Shards/Level"), "text=3 ")) << UiLine(ui, card + "Shards/Level");

    const std::string window = "LobbyCanvas/Windows/UIWindowHeroInfo(Clone)/";
    // The next found hero's skins: the list is shown and the hero information is not.
    EXPECT_FALSE(UiLine(ui, window + "SkinList/ModeInfo").empty()) << ui;
    EXPECT_TRUE(UiLine(ui, window + "Info/Health").empty()) << ui;
    EXPECT_EQ(LinesWith(ui, window + "SkinList/Scroll/Content/HeroSkinElement(Clone) [").size(), 3u) << ui;
    EXPECT_TRUE(Has(UiLine(ui, window + "Header/Name"), "Tide Caller")) << UiLine(ui, window + "Header/Name");
    EXPECT_TRUE(Has(UiLine(ui, window + "Header/LevelBg/Level"), "text=1 ")) << UiLine(ui, window + "Header/LevelBg/Level");
}

// Before the skins tap the window shows tide_caller's information; its next level costs
// nothing, and the upgrade button says so in the player's language.
TEST(HeroInfoScenarioTest, AFreeUpgradeReadsFree) {
    const auto run = Testing::RunScenario("hero_info", 180);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string window = "LobbyCanvas/Windows/UIWindowHeroInfo(Clone)/";
    const std::string free = UiLine(run.Ui, window + "Info/Upgrade/Free");
    EXPECT_TRUE(Has(free, "text=Free ")) << run.Ui;
    EXPECT_TRUE(UiLine(run.Ui, window + "Info/Upgrade/Price").empty()) << run.Ui;
}

std::array<float, 4> RectOf(const std::string& line) {
    std::array<float, 4> rect{};
    const auto at = line.find(" rect=");
    if (at != std::string::npos)
        std::sscanf(line.c_str() + at, " rect=%f,%f,%f,%f", &rect[0], &rect[1], &rect[2], &rect[3]);
    return rect;
}

// On the heroes page (before the card's tap) each card's shard bar, level and count stay on
// the card, so the three counts stand apart.
TEST(HeroInfoScenarioTest, TheHeroCardsShardBarsStayOnTheirCards) {
    const auto run = Testing::RunScenario("hero_info", 125);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string items =
        "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Heroes/TabHeroes/Content/L0/Items/";
    for (const char* card : {"C0", "C1", "C2"}) {
        const auto face = RectOf(UiLine(run.Ui, items + card + "/Rarity"));
        ASSERT_GT(face[2], 0) << card << "\n" << run.Ui;
        for (const char* part : {"Shards/Bar", "Shards/Level", "Shards/Progress"}) {
            const std::string line = UiLine(run.Ui, items + card + "/" + part);
            const auto rect = RectOf(line);
            EXPECT_GT(rect[2], 0) << line;
            EXPECT_GE(rect[0], face[0]) << line;
            EXPECT_LE(rect[0] + rect[2], face[0] + face[2]) << line;
        }
    }
}

}  // namespace
}  // namespace Ember::HeroInfoScenario
