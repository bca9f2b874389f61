// The program's client run of a card purchase from the lobby: a player with gold and the
// silver card saved as the last one chosen taps the lobby's recruit button and the purchase
// popup's buy button; the bought card plays its sound and star timeline under its panel.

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

TEST(BuyCardScenarioTest, TheLobbyRecruitButtonBuysTheChosenCardAndItsPanelShowsTheCard) {
    const fs::path dump = fs::temp_directory_path() / ("ember-buy-card-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 700;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/buy_card.settings.json");
    options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios/buy_card.jsonl");
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    const std::string printed = out.str();

    EXPECT_NE(printed.find("ui: open UIPopupBuyCards"), std::string::npos) << printed;
    EXPECT_NE(printed.find("CardChestOpenCommand {\"CardChestKey\":\"card_chest_silver\"}"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ui: close UIPopupBuyCards"), std::string::npos) << printed;
    // The rarity's card sound at once, then the two-star timeline after the opening.
    const size_t sound = printed.find("audio: sfx CardReveal");
    const size_t stars = printed.find("gacha: star timeline 2 plays");
    ASSERT_NE(sound, std::string::npos) << printed;
    ASSERT_NE(stars, std::string::npos) << printed;
    EXPECT_LT(sound, stars);

    // The panel over the drawn card: the card's name and level, the lucky bar and OK.
    EXPECT_NE(ui.find("CardScene/Card/Title [Label]"), std::string::npos) << ui;
    EXPECT_NE(ui.find("text=\"Sun Acolyte\""), std::string::npos) << ui;
    EXPECT_NE(ui.find("CardScene/Card/Level [Label] rect=660,1430,80,60 text=2 "), std::string::npos) << ui;
    EXPECT_NE(ui.find("GachaManagerBuyCard/CanvasMain/Card/Ok/Caption [Label]"), std::string::npos) << ui;
    EXPECT_NE(ui.find("CanvasMain/Card/LuckyPoints/Text [Label] rect=390,415,300,50 text=6/100 "), std::string::npos) << ui;
    EXPECT_EQ(ui.find("UIPopupBuyCards"), std::string::npos) << "the purchase closed the popup\n" << ui;
}

}  // namespace
}  // namespace Ember
