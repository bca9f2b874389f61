// The program's lobby with the heroes page: the heroes tab opens the troops tab of a player
// without heroes, a troop card opens its popup, two level steps and a swap to the linked troop.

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

TEST(HeroesPageRunTest, TheLobbysHeroesTabLeadsToATroopsPopupThatStepsAndSwaps) {
    const fs::path dump = fs::temp_directory_path() / ("ember-heroes-page-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 300;
    options.Dt = 0.02;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/heroes_page.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    const std::string printed = out.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);

    EXPECT_NE(printed.find("] ui: page Heroes"), std::string::npos) << printed;
    EXPECT_NE(printed.find("] ui: open UIPopupTroopInfo"), std::string::npos);
    EXPECT_NE(printed.find("] analytics: troopInfo_switch_level {\"Level\":2,"), std::string::npos);
    EXPECT_NE(printed.find("] analytics: troopInfo_switch_level {\"Level\":3,"), std::string::npos);
    EXPECT_NE(printed.find("] analytics: troopInfo_swap {\"SquadInfoName\":\"sun_acolyte_squad\","), std::string::npos);
    const std::string page = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Heroes/";
    // The tab bar stands under the currency bar, which ends 105 below the top.
    EXPECT_NE(ui.find(page + "Tabs/E0/Text [Label] rect=40,1700,320,100 text=\"Heroes 0/5\""), std::string::npos) << ui;
    EXPECT_NE(ui.find(page + "TabTroops/Content/"), std::string::npos) << "a player without heroes sees the troops";
    EXPECT_EQ(ui.find(page + "TabHeroes/Content/"), std::string::npos);
    // Level 3 of the archers, then their linked troop at the same level.
    const std::string popup = "LobbyCanvas/Popups/UIPopupTroopInfo(Clone)/";
    EXPECT_NE(ui.find(popup + "Level/Text [Label] rect=200,1120,80,80 text=3 "), std::string::npos) << ui;
    EXPECT_NE(ui.find(popup + "GetFrom [Label] rect=440,1275,500,50 text=\"Found in chests and on the wheel\""),
              std::string::npos);
}

}  // namespace
}  // namespace Ember
