// The program's client run against the in-process stand-ins through the lobby's territory page:
// a locked tile's hint and the back key, and the expeditions, head-hunt and library tiles each
// opening their window over the player's saved state.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ScenarioRun.h"

namespace Ember::TerritoryScenarios {
namespace {

using Testing::UiLine;

constexpr const char* Territory = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Territory";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every scenario here taps the territory tab at frame 110, once the lobby is up.
void ExpectLoadedBeforeTheFirstTap(const Testing::ScenarioRun& run) {
    const int32_t loaded = Testing::GameLoadedFrame(run.Printed);
    EXPECT_GT(loaded, 0) << run.Printed;
    EXPECT_LT(loaded, 110) << "the taps are timed after the lobby's load";
    EXPECT_EQ(Testing::TraceFrame(run.Printed, "] ui: page Territory"), 111) << run.Printed;
}

TEST(TerritoryScenariosTest, ALockedTileShowsItsHintAndTheBackKeyReturnsToTheMainPage) {
    const auto run = Testing::RunScenario("territory_tiles", 190);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ExpectLoadedBeforeTheFirstTap(run);
    const std::string& printed = run.Printed;
    EXPECT_TRUE(Has(printed, R"(] analytics: territory_item_click {"Name":"library","IsAvailable":"false",)")) << printed;
    EXPECT_EQ(Testing::TraceFrame(printed, "] ui: open UIWindowLibrary"), -1) << "a locked tile opens nothing";
    // The back key on the territory page leads to the main page.
    const auto back = printed.find("[145] ui: page Main");
    EXPECT_NE(back, std::string::npos) << printed;
    EXPECT_GT(back, printed.find("[111] ui: page Territory"));

    const std::string& ui = run.Ui;
    EXPECT_TRUE(UiLine(ui, Territory).empty()) << "the territory page is hidden again";
    EXPECT_FALSE(UiLine(ui, "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main").empty()) << ui;
    EXPECT_TRUE(Has(UiLine(ui, "UIHintGradient(Clone)/Text"), "text=\"The library opens later in the campaign.\"")) << ui;
}

TEST(TerritoryScenariosTest, TheExpeditionsTileAnOfferedExpeditionAndSendStartTheExpedition) {
    const auto run = Testing::RunScenario("expeditions", 240);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ExpectLoadedBeforeTheFirstTap(run);
    const std::string& printed = run.Printed;
    EXPECT_EQ(Testing::TraceFrame(printed, "] ui: open UIWindowExpeditions"), 132) << printed;
    EXPECT_EQ(Testing::TraceFrame(printed, "] ui: open UIPopupExpeditionSelect"), 152) << printed;
    EXPECT_EQ(Testing::TraceFrame(printed, "] ui: close UIPopupExpeditionSelect"), 171) << printed;
    // The north slot's offer, sent with one of the two found heroes.
    const std::regex started(
        R"re(\[171\] journal: \d+ ExpeditionCreateCommand \{"SelectedExpeditionKey":"expedition_ember_first","SelectedTaskKey":"task_scout_short","SelectedHeroKey":"(ember_knight|tide_caller)"\})re");
    EXPECT_TRUE(std::regex_search(printed, started)) << printed;

    // The started expedition's countdown, the only one on the map: the task's half hour.
    const std::string& ui = run.Ui;
    const std::string element = "LobbyCanvas/Windows/UIWindowExpeditions(Clone)/Map/Expeditions/ElementExpedition(Clone)";
    const std::string timer = UiLine(ui, element + "/Timer/Time");
    EXPECT_TRUE(std::regex_search(timer, std::regex(R"re(text="(30m 00s|29m \d\ds)")re"))) << ui;
    EXPECT_EQ(ui.find(element + "/Timer/Time [", ui.find(timer) + 1), std::string::npos) << "one expedition under way";
    EXPECT_FALSE(Has(ui, "UIPopupExpeditionSelect(Clone)")) << "the popup closed";
}

// The rect field of a dump line ("rect=x,y,w,h"), or "".
std::string RectField(const std::string& line) {
    const auto at = line.find(" rect=");
    return at == std::string::npos ? std::string() : line.substr(at + 6, line.find(' ', at + 6) - at - 6);
}

// Choosing the longer duration moves the highlight onto that duration's tab.
TEST(TerritoryScenariosTest, TheDurationHighlightCoversTheChosenDuration) {
    const auto run = Testing::RunScenario("expedition_duration", "expeditions", 240);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string durations = "LobbyCanvas/Popups/UIPopupExpeditionSelect(Clone)/Durations/";
    std::vector<std::string> tabs;
    const std::regex tab(R"((^|\n))" + std::regex_replace(durations, std::regex(R"([()])"), R"(\$&)") +
                         R"(SelectDuration\(Clone\) \[[^\n]*)");
    for (auto it = std::sregex_iterator(run.Ui.begin(), run.Ui.end(), tab); it != std::sregex_iterator();
         ++it)
        tabs.push_back(RectField(it->str()));
    ASSERT_EQ(tabs.size(), 2U) << run.Ui;
    EXPECT_EQ(RectField(Testing::UiLine(run.Ui, durations + "Highlight")), tabs[1]) << run.Ui;
}

TEST(TerritoryScenariosTest, TheHeadHuntTileOpensTheWindowWithBothCards) {
    const auto run = Testing::RunScenario("head_hunt", 200);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ExpectLoadedBeforeTheFirstTap(run);
    EXPECT_EQ(Testing::TraceFrame(run.Printed, "] ui: open UIWindowHeadHunt2"), 132) << run.Printed;
    EXPECT_NE(Testing::FindJournalLine(run.Printed, R"(ContentManagerVisitCommand {"ContentKey":"headhunt"})"),
              std::string::npos)
        << run.Printed;

    const std::string cards = "LobbyCanvas/Windows/UIWindowHeadHunt2(Clone)/Cards/";
    const std::string& ui = run.Ui;
    EXPECT_TRUE(Has(UiLine(ui, cards + "Normal/Available/Levels"), "text=1/4 ")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, cards + "Hard/Available/Levels"), "text=1/2 ")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, cards + "Normal/Available/Title"), "text=\"Hunters' Valley\""));
    EXPECT_TRUE(Has(UiLine(ui, cards + "Hard/Available/Title"), "text=\"Blade Gorge\""));
    // Each button says what it does.
    EXPECT_TRUE(Has(UiLine(ui, cards + "Normal/Available/Battle/Text"), "text=Battle "));
    EXPECT_TRUE(Has(UiLine(ui, cards + "Hard/Available/Battle/Text"), "text=Battle "));
    EXPECT_TRUE(Has(UiLine(ui, cards + "Normal/InfoButton/Text"), "text=? "));
    EXPECT_TRUE(Has(UiLine(ui, cards + "Hard/InfoButton/Text"), "text=? "));
    EXPECT_TRUE(Has(UiLine(ui, "LobbyCanvas/Windows/UIWindowHeadHunt2(Clone)/Close2/Text"), "text=Back "));
}

TEST(TerritoryScenariosTest, TheLibraryTileOpensTheTowerOnThePlayersFloorAndItsInfoButtonTheRules) {
    const auto run = Testing::RunScenario("library", 220);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ExpectLoadedBeforeTheFirstTap(run);
    const std::string& printed = run.Printed;
    EXPECT_FALSE(Has(printed, "Can't initialize window UIWindowLibrary")) << printed;
    EXPECT_EQ(Testing::TraceFrame(printed, "] ui: open UIWindowLibrary"), 132) << printed;
    // A returning player: the first visit's rules have been shown, so the info button opens them.
    EXPECT_EQ(Testing::TraceFrame(printed, "] ui: open UIPopupLibraryInfo"), 172) << printed;

    // The row of the current floor (floor 4 as players count) offers its unlock for one key.
    const std::string& ui = run.Ui;
    const std::string window = "LobbyCanvas/Windows/UIWindowLibrary(Clone)/";
    EXPECT_TRUE(Has(UiLine(ui, window + "Header/Season"), "text=\"Season 2\"")) << ui;
    const std::regex caption(R"re(UIWindowLibrary\(Clone\)/List/Viewport/Content/(Row\d+)/Caption \[Label\][^\n]*text="Floor 4")re");
    std::smatch row;
    ASSERT_TRUE(std::regex_search(ui, row, caption)) << ui;
    const std::string floor = window + "List/Viewport/Content/" + row[1].str();
    EXPECT_FALSE(UiLine(ui, floor + "/Locked").empty()) << ui;
    EXPECT_TRUE(Has(UiLine(ui, floor + "/Combat/UnlockContainer/Unlock/Price/Amount"), " text=1 ")) << ui;
    EXPECT_FALSE(UiLine(ui, "LobbyCanvas/Popups/UIPopupLibraryInfo(Clone)").empty()) << "the rules are over the window";
}

}  // namespace
}  // namespace Ember::TerritoryScenarios
