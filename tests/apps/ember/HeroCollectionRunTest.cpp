// The program's client run of a player whose starter heroes both reached level 10: the heroes
// page's collection tab, the starter collection's window, and one claim of its two done tasks.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

TEST(HeroCollectionRunTest, TheCollectionTabOpensTheWindowWhoseClaimTakesBothDoneTasks) {
    const auto run = Testing::RunScenario("hero_collection", 700, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_NE(run.Printed.find("] ui: page Heroes"), std::string::npos) << run.Printed;
    EXPECT_NE(run.Printed.find("] ui: open UIWindowHeroCollection"), std::string::npos) << run.Printed;
    const auto claim = Testing::FindJournalLine(
        run.Printed, "HeroCollectionClaimRewardCommand {\"HeroCollectionId\":\"collection_starters\"}");
    ASSERT_NE(claim, std::string::npos) << run.Printed;
    EXPECT_EQ(Testing::FindJournalLine(run.Printed, "HeroCollectionClaimRewardCommand", claim + 1), std::string::npos)
        << "one command claims both tasks";

    const std::string window = "LobbyCanvas/Windows/UIWindowHeroCollection(Clone)/";
    const auto at = run.Ui.find(window + "Header/Progress/SliderText [Label]");
    ASSERT_NE(at, std::string::npos) << run.Ui;
    const std::string progress = run.Ui.substr(at, run.Ui.find('\n', at) - at);
    EXPECT_NE(progress.find(" text=2/3 "), std::string::npos) << "two of three tasks claimed: " << progress;
    EXPECT_EQ(run.Ui.find(window + "Tasks/HeroCollectionTask(Clone)/Claim "), std::string::npos)
        << "no claim button is left: the third task is not done";
}

}  // namespace
}  // namespace Ember
