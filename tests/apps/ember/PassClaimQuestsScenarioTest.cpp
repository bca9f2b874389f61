// The battle pass from the lobby in a whole client run: a save at pass level 2, a tap on the
// currency bar's pass bar opens the pass window on its reward track, a tap claims the first
// free reward and its gold flies in, and a tap on the Quests tab shows the quests page with
// its two groups and the day's quests.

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

TEST(PassClaimQuestsScenarioTest, ThePassBarOpensTheWindowWhichClaimsAndShowsTheQuests) {
    const fs::path dump = fs::temp_directory_path() / ("ember-pass-claim-quests-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 500;
    options.Dt = 0.02;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/pass_claim_quests.settings.json";
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/pass_claim_quests.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    const std::string printed = out.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);

    const auto opened = printed.find("] ui: open UIWindowBattlePassAndQuests");
    const auto claimed = printed.find(R"( BattlePassReceiveRewardCommand {"Level":1,"IsGold":false})");
    ASSERT_NE(opened, std::string::npos) << printed;
    ASSERT_NE(claimed, std::string::npos) << printed;
    EXPECT_LT(opened, claimed);
    // The reward is paid from the pass window, and its gold flies in from the claimed level.
    EXPECT_NE(printed.find(R"("category":"battle_pass","item_id":"1_regular")", claimed), std::string::npos) << printed;
    EXPECT_NE(printed.find("] ui: fly-in gold 250\n", claimed), std::string::npos) << printed;
    EXPECT_NE(printed.find("client: 500 frames"), std::string::npos);

    const std::string page = "LobbyCanvas/Windows/UIWindowBattlePassAndQuests(Clone)/Pages/";
    EXPECT_NE(ui.find(page + "UIBattlePassQuestPageContent(Clone) [] "), std::string::npos) << ui;
    EXPECT_NE(ui.find("UIQuestGroup(Clone)/Header/Title [Label] rect=40,1430,500,80 text=\"Daily quests\""), std::string::npos)
        << ui;
    EXPECT_NE(ui.find("text=\"Special quests\""), std::string::npos) << ui;
    // The day's quests, each with its progress, translated description and go button.
    const std::string entry = "UIQuestGroup(Clone)/UIQuestEntryView(Clone)/";
    EXPECT_NE(ui.find(entry + "Description [Label] rect=90,1315,600,80 text=\"(0/3) Win 3 campaign battles\""),
              std::string::npos)
        << ui;
    const auto caption = ui.find(entry + "Button/Caption [Label] ");
    ASSERT_NE(caption, std::string::npos) << ui;
    EXPECT_NE(ui.substr(caption, ui.find('\n', caption) - caption).find(" text=Go "), std::string::npos);
    // The reward track is hidden behind the quests, its first level claimed.
    EXPECT_EQ(ui.find(page + "UIBattlePassPageContent(Clone) "), std::string::npos);
    EXPECT_NE(ui.find("Header/Season [Label] rect=40,1830,300,60 text=\"Season 3\""), std::string::npos) << ui;
}

}  // namespace
}  // namespace Ember
