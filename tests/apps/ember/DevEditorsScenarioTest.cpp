// The heroes grant panel in a client run: the granted menu opens the panel, a hero is chosen, the
// count 2 button and Add grant it; the journal holds its two shards and its level, and the
// history shows the grant on top.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"

namespace Ember {
namespace {

TEST(DevEditorsScenarioTest, AHeroGrantFromTheMenuIsJournaledAndTopsTheHistory) {
    const auto run = Testing::RunScenario("dev_editors_heroes", 400, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;

    std::vector<std::string> journal;
    std::istringstream lines(run.Printed);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("] journal: ");
        // The record's number depends on what the lobby journals first: only the cheats, in order.
        const auto cheat = line.find(" Cheat", at);
        if (at != std::string::npos && cheat != std::string::npos) journal.push_back(line.substr(cheat + 1));
    }
    const std::vector<std::string> expected = {
        R"(CheatHeroesAddCardCommand {"HeroKey":"ash_mage","Shards":1})",
        R"(CheatHeroesAddCardCommand {"HeroKey":"ash_mage","Shards":1})",
        R"(CheatHeroesSetLevelCommand {"HeroKey":"ash_mage","Level":1,"IsSpendShards":false})"};
    EXPECT_EQ(journal, expected) << run.Printed;

    const std::string history = "Content/Panels/Heroes/History/CheatsEditorSquadsElement(Clone)";
    const auto first = ui.find(history + " ");
    ASSERT_NE(first, std::string::npos) << ui;
    EXPECT_NE(ui.find(history + "/Count [Label] rect=590,591,45,44 text=x2 "), std::string::npos) << ui;
    EXPECT_NE(ui.find(history + " [Image] rect=355,591,"), std::string::npos) << ui;  // the top row
}

}  // namespace
}  // namespace Ember
