// The program's client run over our lobby screens and page layout: a tap on the territory
// tab, a tap on a locked tile, then the back key. The dump shows the Main page again and the
// lock hint's text; the trace lines after it are the screen and page switches.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScreensFixture.h"
#include "support/Golden.h"

namespace ScreenTests {
namespace {

constexpr const char* kGolden = EMBER_SOURCE_DIR "/tests/client/ui/screens/territory_tiles.dump.txt";

using TerritoryScenarioTest = ScreensFixture;

TEST_F(TerritoryScenarioTest, TheTerritoryTabALockedTileAndTheBackKey) {
    const auto run = RunLobbyScenario("territory_tiles", 90);
    ASSERT_EQ(run.Status, 0) << run.Err;

    std::stringstream text;
    text << run.Dump;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] ui: ") != std::string::npos)
            text << line << "\n";
    }
    TestSupport::ExpectMatchesGolden(kGolden, text.str());
}

}  // namespace
}  // namespace ScreenTests
