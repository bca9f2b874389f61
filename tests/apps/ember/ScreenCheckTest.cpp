// The screen check's rules over small dumps.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenCheck.h"

namespace Ember::ScreenCheckTests {
namespace {

namespace fs = std::filesystem;
using Testing::CheckScreen;
using Testing::ScreenRect;

const char* const Root = "Canvas [Canvas CanvasScaler] rect=0,0,1080,1920 scale=1\n";

struct RuleCase {
    const char* Name;
    std::string Dump;
    std::vector<std::string> Expected;  // the start of each fault, in order
};

std::vector<RuleCase> RuleCases() {
    const std::string root = Root;
    return {
        {"a missing key and a null key are named",
         root + "Canvas/A [Label] rect=0,0,100,40 text=[hero_name]\nCanvas/B [Label] rect=0,100,100,40 text=[null]\n"
                "Canvas/C [Label] rect=0,200,100,40 text=\"[x] of [y]\"\n",
         {"Canvas/A: the label shows the missing key [hero_name]", "Canvas/B: the label shows the missing key [null]"}},
        {"a label under a group at alpha 0 is not shown",
         root + "Canvas/G [CanvasGroup] rect=0,0,10,10 alpha=0 groupInteractable=true blocksRaycasts=true\n"
                "Canvas/G/A [Label] rect=0,0,100,40 text=[hero_name]\n",
         {}},
        {"a button whose centre lies under a later button is covered",
         root + "Canvas/Terms [Image Button] rect=340,900,400,120 interactable=true\n"
                "Canvas/Accept [Image Button] rect=340,900,400,120 interactable=true\n",
         {"Canvas/Terms (340,900,400,120): covered by the control Canvas/Accept"}},
        {"a button under a list's viewport of its panel drawn above it is covered; one inside the list or drawn above it "
         "is not, nor one under a mask that takes no taps or under another window's list",
         root + "Canvas/Page []\nCanvas/Page/Tab [Image Button] rect=100,1300,100,100 interactable=true\n"
                "Canvas/Popup [Image] rect=0,0,1000,1600\n"
                "Canvas/Popup/Close [Image Button] rect=820,1200,100,100 interactable=true\n"
                "Canvas/Popup/List [Image RectMask2D] rect=100,300,800,1200\n"
                "Canvas/Popup/List/Row [Image Button] rect=100,1000,800,100 interactable=true\n"
                "Canvas/Popup/Above [Image Button] rect=150,400,100,100 interactable=true\n"
                "Canvas/Popup/Bare [RectMask2D] rect=100,300,800,1200\n",
         {"Canvas/Popup/Close (820,1200,100,100): covered by the list Canvas/Popup/List (100,300,800,1200) drawn above it"}},
        {"a button over its own parent, a disabled one and one that blocks no taps are not covers",
         root + "Canvas/Panel [Image Button] rect=0,0,500,500 interactable=true\n"
                "Canvas/Panel/Close [Image Button] rect=0,0,500,500 interactable=true\n"
                "Canvas/Other [Image Button] rect=0,600,100,100 interactable=true\n"
                "Canvas/Off [Image Button] rect=0,600,100,100 interactable=false\n"
                "Canvas/G [CanvasGroup] rect=0,0,10,10 alpha=1 groupInteractable=true blocksRaycasts=false\n"
                "Canvas/G/Ghost [Image Button] rect=0,600,100,100 interactable=true\n",
         {}},
        {"two labels of one panel that overlap are stacked; of unrelated panels, or only touching, they are not",
         root + "Canvas/Card [Image] rect=0,0,300,300\nCanvas/Card/Name [Label] rect=0,200,300,50 text=Knight\n"
                "Canvas/Card/Faction [Label] rect=0,220,300,50 text=Mage\n"
                "Canvas/Card/Level [Label] rect=0,150,300,50 text=2\n"
                "Canvas/Card/Empty [Label] rect=0,150,300,50 text=\"\"\n"
                "Canvas/Page []\nCanvas/Page/List []\nCanvas/Page/List/Other [Image] rect=0,0,300,300\n"
                "Canvas/Page/List/Other/Name [Label] rect=0,200,300,50 text=Wolf\n",
         {"Canvas/Card/Name (0,200,300,50) \"Knight\": overlaps the label Canvas/Card/Faction (0,220,300,50) \"Mage\""}},
        {"siblings that share a name are told apart by the dump's order",
         root + "Canvas/Row [Image] rect=0,0,300,100\nCanvas/Row/Text [Label] rect=0,0,300,100 text=A\n"
                "Canvas/Row [Image] rect=0,0,300,100\nCanvas/Row/Text [Label] rect=0,0,300,100 text=B\n",
         {"Canvas/Row/Text (0,0,300,100) \"A\": overlaps the label Canvas/Row/Text (0,0,300,100) \"B\""}},
        {"a control outside the screen is named; one a mask clips away is not shown",
         root + "Canvas/Tab [Image Button] rect=-50,0,100,100 interactable=true\n"
                "Canvas/List [RectMask2D] rect=0,500,500,500\n"
                "Canvas/List/Far [Image Button] rect=0,1200,100,100 interactable=true\n"
                "Canvas/List/Half [Image Button] rect=0,950,100,100 interactable=true\n",
         {"Canvas/Tab (-50,0,100,100): the control lies outside the screen (0,0,1080,1920)"}},
    };
}

TEST(ScreenCheckRules, EachRuleFindsItsFaultAndNothingElse) {
    for (const auto& c : RuleCases()) {
        SCOPED_TRACE(c.Name);
        const auto faults = CheckScreen(c.Dump);
        ASSERT_EQ(faults.size(), c.Expected.size()) << testing::PrintToString(faults);
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(c.Expected[i], 0), 0u) << faults[i];
    }
}

TEST(ScreenCheckRules, TheSafeAreaIsInScreenPixelsAndAnAllowedOverlapPasses) {
    const std::string dump = std::string("Canvas [Canvas CanvasScaler] rect=0,0,540,1200 scale=2\n") +
                             "Canvas/Top [Image Button] rect=0,1150,100,50 interactable=true\n"
                             "Canvas/Button [Image Button] rect=0,0,100,100 interactable=true\n"
                             "Canvas/Button/Caption [Label] rect=0,0,100,100 text=Buy\n"
                             "Canvas/Badge [Image Button] rect=40,40,60,60 interactable=true\n";
    // 60 pixels off the top are 30 canvas units.
    const auto faults = CheckScreen(dump, Testing::SafeArea{1080, 2400, ScreenRect{0, 0, 1080, 2340}});
    ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("Canvas/Top (0,1150,100,50): the control lies outside the safe area (0,0,540,1170)", 0), 0u)
        << faults[0];
    EXPECT_EQ(faults[1].rfind("Canvas/Button (0,0,100,100): covered by the control Canvas/Badge", 0), 0u) << faults[1];
    EXPECT_EQ(CheckScreen(dump, std::nullopt, {{"Canvas/Badge", "Canvas/Button"}}).size(), 0u);
}

TEST(ScreenCheckRules, ACanvasACameraDrawsHoldsTheSafeAreaInItsOwnUnits) {
    // A camera's canvas dumps world rects: the safe area is the same share of its rect.
    const std::string dump = std::string("Canvas [Canvas CanvasScaler] rect=-135,-300,270,600 scale=1\n") +
                             "Canvas/Tab [Image Button] rect=-100,-300,50,40 interactable=true\n"
                             "Canvas/Inside [Image Button] rect=-100,-270,50,40 interactable=true\n";
    const auto faults = CheckScreen(dump, Testing::SafeArea{1080, 2400, ScreenRect{0, 90, 1080, 2190}});
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("Canvas/Tab (-100,-300,50,40): the control lies outside the safe area (-135,-277.5,270,547.5)", 0),
              0u)
        << faults[0];
}

TEST(ScreenCheckRules, TheAllowedListNeedsAReasonOnEveryLine) {
    const fs::path file = fs::temp_directory_path() / ("ember-allowed-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "# comment\nA/B | A/C | a badge on its button\n";
    const auto allowed = Testing::ReadAllowedOverlaps(file.string());
    ASSERT_EQ(allowed.size(), 1u);
    EXPECT_EQ(allowed[0].Path, "A/B");
    EXPECT_EQ(allowed[0].Other, "A/C");
    std::ofstream(file) << "A/B | A/C\n";
    EXPECT_THROW(Testing::ReadAllowedOverlaps(file.string()), std::runtime_error);
    fs::remove(file);
}

}  // namespace
}  // namespace Ember::ScreenCheckTests
