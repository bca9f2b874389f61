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

// The canvas is 1080 by 1920 at scale 1, so in the dumps built on it one canvas unit is one screen
// pixel and the numbers in a rect can be compared directly. The closing newline matters: the node
// lines are appended straight after it, and without it the first node would run into the canvas
// line. Changing the size moves the screen edge that the cut control case relies on, where
// Canvas/Tab starts 50 units left of x 0.
const char* const Root = "Canvas [Canvas CanvasScaler] rect=0,0,1080,1920 scale=1\n";

// One row of the rule table. A row mixes nodes that break a rule with near misses that must pass,
// and Expected names just the first kind, so a row tests both that the fault is found and that its
// neighbours are left alone. An empty Expected says the whole dump must pass.
struct RuleCase {
    const char* Name;
    // The order of the lines is part of the case, since it is the draw order. With Terms and
    // Accept on the same rect, Terms is the one reported because Accept comes later; swapping the
    // two lines would swap the fault. Each node line needs its own newline.
    std::string Dump;
    // An entry may stop before the end of the real message, as the one for Canvas/Arena does by
    // leaving out the rect of the text over it. The number of entries must still match exactly, so
    // a node with two faults needs two entries, like the letter's text that leaves both its popup
    // and its list.
    std::vector<std::string> Expected;  // the start of each fault, in order
};

// Builds the table afresh on each call. To add a rule, put the offending node and its closest
// harmless variant in the same dump, far enough from the other nodes that no other rule fires on
// them. The rects are spaced for this reason: the label rows sit 100 units apart, so that an
// overlap of texts appears just where a case wants one.
std::vector<RuleCase> RuleCases() {
    // The copy into a std::string is what lets the rows use +, because a C string pointer and a
    // literal cannot be added. Neighbouring literals are joined before the + applies, so a dump
    // split over many source lines is still a single addition.
    const std::string root = Root;
    // Some rows pin a limit from both sides. A backing of alpha 0.9 hides the text under it, but
    // in a group at alpha 0.5 it counts as 0.9 x 0.5 = 0.45 and does not, nor does a veil of 0.5.
    // Badge covers 100 of Shop's 300 units, a third, and passes. Setup covers 200 of Home's 300,
    // two thirds, yet the expected text reads 70%, so that figure is not the exact ratio of areas.
    // A mirrored half at x 890 with width -150 is reported as x 740, width 150.
    return {
        {"a missing key and a null key are named",
         root + "Canvas/A [Label] rect=0,0,100,40 text=[hero_name]\nCanvas/B [Label] rect=0,100,100,40 "
                "text=[null]\n"
                "Canvas/C [Label] rect=0,200,100,40 text=\"[x] of [y]\"\n",
         {"Canvas/A: the label shows the missing key \"[hero_name]\"",
          "Canvas/B: the label shows the missing key \"[null]\""}},
        {"a localisation key, a stand-in and a format left half empty are named; a proper text is not",
         root + "Canvas/Upgrade [Label] rect=0,0,300,40 text=Free_Button_Name\n"
                "Canvas/Card [Label] rect=0,100,300,40 text=\"Troop card\"\n"
                "Canvas/Header [Label] rect=0,200,300,40 text=\": 2/30\"\n"
                "Canvas/Count [Label] rect=0,300,300,40 text=\"Level {0}\"\n"
                "Canvas/Clan [Label] rect=0,400,300,40 text=\"Embers: 2/30\"\n",
         {"Canvas/Upgrade: the label shows the localisation key \"Free_Button_Name\"",
          "Canvas/Card: the label shows a stand-in text \"Troop card\"",
          "Canvas/Header: the label shows a format with its first part not filled in \": 2/30\"",
          "Canvas/Count: the label shows a format not filled in \"Level {0}\""}},
        {"a format goes on from the caption just before it on its line; one far from its caption, under another "
         "line or after a key is left half empty",
         root + "Canvas/Caption [Label] rect=0,0,200,60 text=Members ink=151,43,49,17\n"
                "Canvas/Members [Label] rect=200,0,200,60 text=\": 2/30\" ink=200,43,42,17\n"
                "Canvas/FarCaption [Label] rect=0,100,200,60 text=Members ink=0,143,49,17\n"
                "Canvas/Far [Label] rect=200,100,200,60 text=\": 2/30\" ink=200,143,42,17\n"
                "Canvas/LowCaption [Label] rect=0,200,200,60 text=Members ink=151,243,49,17\n"
                "Canvas/Low [Label] rect=200,180,200,60 text=\": 2/30\" ink=200,223,42,17\n"
                "Canvas/KeyCaption [Label] rect=0,300,200,60 text=[caption_clan_members] ink=60,343,140,17\n"
                "Canvas/AfterKey [Label] rect=200,300,200,60 text=\": 2/30\" ink=200,343,42,17\n",
         {"Canvas/Far: the label shows a format with its first part not filled in \": 2/30\"",
          "Canvas/Low: the label shows a format with its first part not filled in \": 2/30\"",
          "Canvas/KeyCaption: the label shows the missing key \"[caption_clan_members]\"",
          "Canvas/AfterKey: the label shows a format with its first part not filled in \": 2/30\""}},
        {"a button's empty caption is named on a filled screen; an empty label of no button is not",
         root + "Canvas/Buy [Image] rect=0,0,300,100 clicks=Client.UIButton\n"
                "Canvas/Buy/Text [Label] rect=0,0,300,100 text=\"\"\n"
                "Canvas/Note [Label] rect=0,200,300,100 text=\"\"\n",
         {"Canvas/Buy/Text: the caption is empty"}},
        {"a label under a group at alpha 0 is not shown",
         root + "Canvas/G [CanvasGroup] rect=0,0,10,10 alpha=0 groupInteractable=true blocksRaycasts=true\n"
                "Canvas/G/A [Label] rect=0,0,100,40 text=[hero_name]\n",
         {}},
        {"a button whose centre lies under a later button is covered",
         root + "Canvas/Terms [Image Button] rect=340,900,400,120 interactable=true\n"
                "Canvas/Accept [Image Button] rect=340,900,400,120 interactable=true\n",
         {"Canvas/Terms (340,900,400,120): 100% lies under Canvas/Accept"}},
        {"an image with a click handler mostly under another is covered; one a third under is not",
         root + "Canvas/Home [Image] rect=0,0,300,300 clicks=Client.UIButton\n"
                "Canvas/Setup [Image] rect=0,100,300,300 clicks=Client.UIButton\n"
                "Canvas/Shop [Image] rect=500,0,300,300 clicks=Client.UIButton\n"
                "Canvas/Badge [Image] rect=700,0,100,300 clicks=Client.UIButton\n",
         {"Canvas/Home (0,0,300,300): 70% lies under Canvas/Setup"}},
        {"a popup's controls over a window's are the popup's to cover",
         root + "Canvas/Windows []\nCanvas/Windows/Home [Image] rect=0,0,1080,1920\n"
                "Canvas/Windows/Home/Play [Image] rect=0,0,300,300 clicks=Client.UIButton\n"
                "Canvas/Popups []\nCanvas/Popups/Shade [Image] rect=0,0,1080,1920 clicks=Client.UIButton\n",
         {}},
        {"a button under a list's viewport of its panel drawn above it is covered; one inside the list or drawn above it "
         "is not, nor one under a mask that takes no taps or under another window's list",
         root + "Canvas/Page []\nCanvas/Page/Tab [Image Button] rect=100,1300,100,100 interactable=true\n"
                "Canvas/Popup [Image] rect=0,0,1000,1600\n"
                "Canvas/Popup/Close [Image Button] rect=820,1200,100,100 interactable=true\n"
                "Canvas/Popup/List [Image RectMask2D] rect=100,300,800,1200\n"
                "Canvas/Popup/List/Row [Image Button] rect=100,1000,800,100 interactable=true\n"
                "Canvas/Popup/Above [Image Button] rect=150,400,100,100 interactable=true\n"
                "Canvas/Popup/Bare [RectMask2D] rect=100,300,800,1200\n",
         {"Canvas/Popup/Close (820,1200,100,100): 80% lies under the list Canvas/Popup/List (100,300,800,1200) drawn above it"}},
        {"a button over its own parent, a disabled one and one that blocks no taps are not covers",
         root + "Canvas/Panel [Image Button] rect=0,0,500,500 interactable=true\n"
                "Canvas/Panel/Close [Image Button] rect=0,0,500,500 interactable=true\n"
                "Canvas/Other [Image Button] rect=0,600,100,100 interactable=true\n"
                "Canvas/Off [Image Button] rect=0,600,100,100 interactable=false\n"
                "Canvas/G [CanvasGroup] rect=0,0,10,10 alpha=1 groupInteractable=true blocksRaycasts=false\n"
                "Canvas/G/Ghost [Image Button] rect=0,600,100,100 interactable=true\n",
         {}},
        {"two texts that overlap are stacked; only touching, or one empty, they are not",
         root +
             "Canvas/Card [Image] rect=0,0,300,300\nCanvas/Card/Name [Label] rect=0,200,300,50 text=Knight\n"
             "Canvas/Card/Faction [Label] rect=0,220,300,50 text=Mage\n"
             "Canvas/Card/Level [Label] rect=0,150,300,50 text=2\n"
             "Canvas/Card/Empty [Label] rect=0,150,300,50 text=\"\"\n",
         {"Canvas/Card/Name (0,200,300,50) \"Knight\": its text overlaps the text of Canvas/Card/Faction "
          "(0,220,300,50) \"Mage\""}},
        {"texts are held by their glyphs, a shadow of its own text and a text under an opaque panel pass",
         root + "Canvas/Level [Label] rect=0,0,1000,100 text=3 ink=0,0,20,40\n"
                "Canvas/Name [Label] rect=0,0,1000,100 text=Knight ink=900,0,100,40\n"
                "Canvas/Power [Label] rect=0,0,1000,100 text=1200 ink=880,20,80,40\n"
                "Canvas/Title [Label] rect=0,500,300,50 text=Heroes ink=0,500,150,50\n"
                "Canvas/TitleShadow [Label] rect=3,497,300,50 text=Heroes ink=3,497,150,50\n"
                "Canvas/Under [Label] rect=0,1000,500,100 text=Gone ink=0,1000,100,50\n"
                "Canvas/Panel [Image] rect=0,1000,500,500 color=0.1,0.1,0.1,1\n"
                "Canvas/Panel/Text [Label] rect=0,1000,500,100 text=Shop ink=0,1000,100,50\n",
         {"Canvas/Name (900,0,100,40) \"Knight\": its text overlaps the text of Canvas/Power (880,20,80,40) "
          "\"1200\""}},
        {"a hint's opaque backing drawn after a text hides it; one fading at half its alpha, a veil half "
         "transparent and a backing drawn before the text do not",
         root + "Canvas/Stage [Label] rect=0,900,400,100 text=Level ink=100,950,200,40\n"
                "Canvas/Hint [CanvasGroup] rect=0,0,1080,1920 alpha=1 groupInteractable=true blocksRaycasts=false\n"
                "Canvas/Hint/Backing [Image] rect=0,885,1080,150 color=0,0,0,0.9\n"
                "Canvas/Hint/Text [Label] rect=90,900,900,120 text=Later ink=150,940,200,40\n"
                "Canvas/Arena [Label] rect=0,1200,400,100 text=Locked ink=100,1250,200,40\n"
                "Canvas/Fading [CanvasGroup] rect=0,0,1080,1920 alpha=0.5 groupInteractable=true "
                "blocksRaycasts=false\n"
                "Canvas/Fading/Backing [Image] rect=0,1185,1080,150 color=0,0,0,0.9\n"
                "Canvas/Fading/Text [Label] rect=90,1200,900,120 text=Soon ink=150,1240,200,40\n"
                "Canvas/Bank [Label] rect=0,1500,400,100 text=Gems ink=100,1550,200,40\n"
                "Canvas/Veil [Image] rect=0,1485,1080,150 color=0,0,0,0.5\n"
                "Canvas/Veil/Text [Label] rect=90,1500,900,120 text=Wait ink=150,1540,200,40\n"
                "Canvas/Under [Image] rect=0,285,1080,150 color=0,0,0,1\n"
                "Canvas/Clans [Label] rect=0,300,400,100 text=Clans ink=100,350,200,40\n"
                "Canvas/Over [Label] rect=90,300,900,120 text=Closed ink=150,340,200,40\n",
         {"Canvas/Arena (100,1250,200,40) \"Locked\": its text overlaps the text of Canvas/Fading/Text",
          "Canvas/Bank (100,1550,200,40) \"Gems\": its text overlaps the text of Canvas/Veil/Text",
          "Canvas/Clans (100,350,200,40) \"Clans\": its text overlaps the text of Canvas/Over"}},
        {"siblings that share a name are told apart by the dump's order",
         root + "Canvas/Row [Image] rect=0,0,300,100 color=1,1,1,0\nCanvas/Row/Text [Label] rect=0,0,300,100 "
                "text=A\n"
                "Canvas/Row [Image] rect=0,0,300,100 color=1,1,1,0\nCanvas/Row/Text [Label] rect=0,0,300,100 "
                "text=B\n",
         {"Canvas/Row/Text (0,0,300,100) \"A\": its text overlaps the text of Canvas/Row/Text (0,0,300,100) "
          "\"B\""}},
        {"a node out of its popup's frame or its list's viewport is named, unless a mask clips it there",
         root + "Canvas/Popups []\nCanvas/Popups/Letter [Image] rect=100,500,800,800\n"
                "Canvas/Popups/Letter/Reward [Image] rect=600,600,640,100\n"
                "Canvas/Popups/Letter/Scroll [ScrollRect] rect=100,500,800,600 normalized=0,1 "
                "viewport=Viewport\n"
                "Canvas/Popups/Letter/Scroll/Viewport [Image] rect=100,500,800,600\n"
                "Canvas/Popups/Letter/Scroll/Viewport/Content []\n"
                "Canvas/Popups/Letter/Scroll/Viewport/Content/Text [Label] rect=100,700,800,100 text=Won "
                "ink=100,400,80,100\n"
                "Canvas/Popups/Letter/Clipped [ScrollRect] rect=100,500,800,600 normalized=0,1 "
                "viewport=Viewport\n"
                "Canvas/Popups/Letter/Clipped/Viewport [Image RectMask2D] rect=100,500,800,600\n"
                "Canvas/Popups/Letter/Clipped/Viewport/Row [Image] rect=100,450,800,100\n",
         {"Canvas/Popups/Letter/Reward (600,600,640,100): lies outside its window or popup "
          "Canvas/Popups/Letter",
          "Canvas/Popups/Letter/Scroll/Viewport/Content/Text (100,400,80,100): lies outside its window or "
          "popup",
          "Canvas/Popups/Letter/Scroll/Viewport/Content/Text (100,400,80,100): lies outside the viewport of "
          "the list "
          "Canvas/Popups/Letter/Scroll (100,500,800,600)"}},
        {"a node whose parent a list's mask clipped away from the dump is still clipped by that mask",
         root + "Canvas/Popups []\nCanvas/Popups/Mini [Image] rect=40,210,1000,1500\n"
                "Canvas/Popups/Mini/BuyMore [Label] rect=90,1575,900,50 text=\"Buy more gems\" ink=90,1591,182,34\n"
                "Canvas/Popups/Mini/Scroll [Image RectMask2D] rect=40,340,1000,1200 color=0,0,0,0\n"
                "Canvas/Popups/Mini/Scroll/Content/Row/Price [] rect=80,1505,400,210\n"
                "Canvas/Popups/Mini/Scroll/Content/Row/Price/Amount [Label] rect=30,1455,500,310 text=\"5 000\" "
                "ink=235,1588,90,43\n",
         {}},
        {"a label whose own parents the dump leaves out (a row scrolled up past a list's mask) is clipped by "
         "the mask above its nearest shown ancestor, and so passes under the title",
         root + "Canvas/Windows/Shop [Image] rect=40,260,1000,1400\n"
                "Canvas/Windows/Shop/Title [Label] rect=240,1570,600,80 text=Shop ink=240,1609,68,40\n"
                "Canvas/Windows/Shop/Scroll [Image RectMask2D] rect=40,320,1000,1200\n"
                "Canvas/Windows/Shop/Scroll/Content [] rect=40,-400,1000,3300\n"
                "Canvas/Windows/Shop/Scroll/Content/Gems [] rect=40,968,1000,1160\n"
                "Canvas/Windows/Shop/Scroll/Content/Gems/Offer/Button/Price [] rect=80,1513,400,210\n"
                "Canvas/Windows/Shop/Scroll/Content/Gems/Offer/Button/Price/Amount [Label] rect=30,1463,500,310 "
                "text=\"5 000\" ink=235,1596,90,43\n"
                "Canvas/Windows/Shop/Scroll/Content/Gems/Offer [Image] rect=80,978,400,560\n",
         {}},
        {"a slider's handle off its value is named",
         root + "Canvas/Music [Image Slider] rect=390,1480,600,60 interactable=true value=1 range=0..1 "
                "handleAt=0\n"
                "Canvas/Sfx [Image Slider] rect=390,1380,600,60 interactable=true value=0.8 range=0..1 "
                "handleAt=0.8\n",
         {"Canvas/Music: the slider's handle stands at 0 of its track, its value 1 at 1"}},
        {"a control cut by the screen's edge is named; one a mask clips away or slid wholly off is not shown",
         root + "Canvas/Tab [Image Button] rect=-50,0,100,100 interactable=true\n"
                "Canvas/Away [Image Button] rect=1200,0,100,100 interactable=true\n"
                "Canvas/List [RectMask2D] rect=0,500,500,500\n"
                "Canvas/List/Far [Image Button] rect=0,1200,100,100 interactable=true\n"
                "Canvas/List/Half [Image Button] rect=0,950,100,100 interactable=true\n",
         {"Canvas/Tab (-50,0,100,100): the control lies outside the screen (0,0,1080,1920)"}},
        {"a button's halves taller than the button run past it, as does the background of a button that takes "
         "no tap but is dressed in two halves; halves of its own height, a badge on its corner, an icon, a panel "
         "beside it and a slider's handle do not",
         root + "Canvas/Battle [Image] rect=590,280,300,120 clicks=Client.UIButton\n"
                "Canvas/Battle/Bg1 [Image] rect=590,220,150,240 raycastTarget=false\n"
                "Canvas/Battle/Bg2 [Image] rect=890,220,-150,240 raycastTarget=false\n"
                "Canvas/Battle/Text [Label] rect=590,280,300,120 text=Battle\n"
                "Canvas/Price [Image] rect=130,680,300,110\n"
                "Canvas/Price/Background1 [Image] rect=130,630,150,210 raycastTarget=false\n"
                "Canvas/Price/Background2 [Image] rect=430,630,-150,210 raycastTarget=false\n"
                "Canvas/Buy [Image] rect=130,1000,300,110 clicks=Client.UIButton\n"
                "Canvas/Buy/Background1 [Image] rect=130,1000,150,110 raycastTarget=false\n"
                "Canvas/Buy/Background2 [Image] rect=430,1000,-150,110 raycastTarget=false\n"
                "Canvas/Buy/Badge [Image] rect=400,1080,60,60\n"
                "Canvas/Buy/Icon [Image] rect=150,1025,60,60\n"
                "Canvas/Buy/Shade [Image] rect=128,998,304,114 color=0,0,0,0.5\n"
                "Canvas/Speed [Image] rect=930,1450,100,100 clicks=Client.UIButtonGameSpeed\n"
                "Canvas/Speed/Vip [Image] rect=460,1400,440,200\n"
                "Canvas/Music [Image Slider] rect=390,1700,600,60 interactable=true value=1 range=0..1 handleAt=1\n"
                "Canvas/Music/Handle [Image] rect=950,1680,80,100\n",
         {"Canvas/Battle/Bg1 (590,220,150,240): the background runs past its button Canvas/Battle (590,280,300,120)",
          "Canvas/Battle/Bg2 (740,220,150,240): the background runs past its button Canvas/Battle",
          "Canvas/Price/Background1 (130,630,150,210): the background runs past its button Canvas/Price",
          "Canvas/Price/Background2 (280,630,150,210): the background runs past its button Canvas/Price"}},
        {"a half drawn mirrored is seen under a list's mask, and clipped by it: the part the list hides is no fault",
         root + "Canvas/List [Image RectMask2D] rect=0,0,1080,1000 color=0,0,0,0\n"
                "Canvas/List/Price [Image] rect=130,950,300,110\n"
                "Canvas/List/Price/Background1 [Image] rect=130,950,150,110 raycastTarget=false\n"
                "Canvas/List/Price/Background2 [Image] rect=430,950,-150,110 raycastTarget=false\n"
                "Canvas/List/Gold [Image] rect=130,500,300,110\n"
                "Canvas/List/Gold/Background1 [Image] rect=130,450,150,210 raycastTarget=false\n"
                "Canvas/List/Gold/Background2 [Image] rect=430,450,-150,210 raycastTarget=false\n",
         {"Canvas/List/Gold/Background1 (130,450,150,210): the background runs past its button Canvas/List/Gold",
          "Canvas/List/Gold/Background2 (280,450,150,210): the background runs past its button Canvas/List/Gold"}},
        {"a button whose look was made its own half has shrunk to nothing at its parent's edge while its "
         "caption is drawn; a mirrored arrow inside its button and one hidden at scale 0 with all it holds are no "
         "fault",
         root + "Canvas/Settings [] rect=90,310,900,1100\n"
                "Canvas/Settings/Create [Image] rect=990,265,0,1190 clicks=Client.UIButton\n"
                "Canvas/Settings/Create/Caption [Label] rect=1130,830,-280,60 text=Create ink=1088,873,42,17\n"
                "Canvas/Settings/Back [Image] rect=90,310,150,90 clicks=Client.UIButton\n"
                "Canvas/Settings/Back/Arrow [Image] rect=240,310,-150,90 raycastTarget=false\n"
                "Canvas/Settings/Popping [Image] rect=540,860,0,0 clicks=Client.UIButton\n"
                "Canvas/Settings/Popping/Caption [Label] rect=540,860,0,0 text=Next ink=540,860,0,0\n",
         {"Canvas/Settings/Create (990,265,0,1190): the button has shrunk to nothing while "
          "Canvas/Settings/Create/Caption (1088,873,42,17) is drawn"}},
    };
}

// Runs the whole table under one set of arguments, so a row cannot ask for its own safe area,
// allowed pairs or keys. A rule that depends on those needs a test of its own, like the ones that
// follow.
TEST(ScreenCheckRules, EachRuleFindsItsFaultAndNothingElse) {
    // The vector returned by the call lives until the loop ends, so holding each row by reference
    // is enough.
    for (const auto& c : RuleCases()) {
        // Adds the row's name to any failure reported in this pass of the loop. Without it a
        // failure would show just the shared assertion line and not which dump it came from.
        SCOPED_TRACE(c.Name);
        // With no safe area, controls are held against the root canvas's rect alone. Filled is
        // true, which the row with the empty caption on Canvas/Buy depends on. The single key is
        // the text of Canvas/Upgrade, and it is what makes that label a localisation key rather
        // than ordinary words.
        const auto faults =
            CheckScreen(c.Dump, std::nullopt, {}, Testing::ScreenTexts{true, {"Free_Button_Name"}});
        // The count has to be settled before the loop below, which runs over the faults and
        // indexes Expected with the same i. It also catches a near miss that was wrongly reported.
        // Being an ASSERT it leaves the test at once, so the rows after a wrong count are not run.
        ASSERT_EQ(faults.size(), c.Expected.size()) << testing::PrintToString(faults);
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a test for a prefix. A mismatch here lets the remaining faults and rows go on.
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(c.Expected[i], 0), 0u) << faults[i];
    }
}

// Uses a canvas at scale 2, where pixels and canvas units differ, so mixing the two up would show
// in the quoted rects. The same dump then serves for the allowed pair.
TEST(ScreenCheckRules, TheSafeAreaIsInScreenPixelsAndAnAllowedOverlapPasses) {
    // The canvas of 540 by 1200 units stands for a screen of 1080 by 2400 pixels. Top reaches from
    // 1150 to 1200, across the safe area's upper edge, while Button touches the lower left corner
    // without crossing it. Badge comes last, so it is drawn over Button.
    const std::string dump = std::string("Canvas [Canvas CanvasScaler] rect=0,0,540,1200 scale=2\n") +
                             "Canvas/Top [Image Button] rect=0,1150,100,50 interactable=true\n"
                             "Canvas/Button [Image Button] rect=0,0,100,100 interactable=true\n"
                             "Canvas/Button/Caption [Label] rect=0,0,100,100 text=Buy\n"
                             "Canvas/Badge [Image Button] rect=20,20,80,80 interactable=true\n";
    // 60 pixels off the top are 30 canvas units.
    const auto faults = CheckScreen(dump, Testing::SafeArea{1080, 2400, ScreenRect{0, 0, 1080, 2340}});
    // Both faults are indexed below, so the count must hold first. Badge adds none of its own: it
    // lies inside the safe area and nothing is drawn above it.
    ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
    // The message quotes canvas units, not the pixels passed in: 2340 of 2400 pixels is 0.975 of
    // the height, and 0.975 x 1200 gives 1170.
    EXPECT_EQ(faults[0].rfind("Canvas/Top (0,1150,100,50): the control lies outside the safe area (0,0,540,1170)", 0), 0u)
        << faults[0];
    // Badge covers 80 x 80 of Button's 100 x 100 units, 6400 of 10000, which is over the half that
    // makes a fault.
    EXPECT_EQ(faults[1].rfind("Canvas/Button (0,0,100,100): 64% lies under Canvas/Badge", 0), 0u)
        << faults[1];
    // Leaving out the safe area clears Top, which ends exactly at the canvas's upper edge, so the
    // overlap is the one fault left for the list to excuse. The pair names Badge first although
    // the fault is reported on Button, so an entry has to work whichever of its nodes is the
    // covered one.
    EXPECT_EQ(CheckScreen(dump, std::nullopt, {{"Canvas/Badge", "Canvas/Button"}}).size(), 0u);
}

// Compares the same overlap at two alphas, with and without the allowance, so that alpha and entry
// are each shown to matter.
TEST(ScreenCheckRules, ANodeAllowedToFadeOverTextsMayLieOnThemOnlyWhileItFades) {
    // The glyphs span x 100 to 300 and y 950 to 990. Those of the hint span x 150 to 350 and y 940
    // to 980, so the two share 150 by 30 units, well past a few pixels.
    const std::string stage = std::string(Root) + "Canvas/Stage [Label] rect=0,900,400,100 text=Level ink=100,950,200,40\n";
    // Takes alpha as text so that it goes into the dump line as written. The two dumps differ in
    // nothing else.
    auto hint = [&](const char* alpha) {
        // The stage comes first so that the hint is drawn over it. The hint has no backing image:
        // an opaque one would hide the stage's text and there would be no overlap to report at any
        // alpha.
        return stage + "Hint [CanvasGroup] rect=0,0,1080,1920 alpha=" + alpha +
               " groupInteractable=true blocksRaycasts=false\n"
               "Hint/Text [Label] rect=90,900,900,120 text=Later ink=150,940,200,40\n";
    };
    // The second field here is a marker in brackets and not the path of a node. It excuses
    // Hint/Text over whatever text it crosses, but on the condition that it is fading, unlike an
    // ordinary pair.
    const std::vector<Testing::AllowedOverlap> fades = {{"Hint/Text", "(while it fades)"}};
    // At alpha 0.4 the hint counts as fading, so the entry applies.
    EXPECT_EQ(CheckScreen(hint("0.4"), std::nullopt, fades).size(), 0u);
    // The same dump without the entry has its fault, which proves that the allowance silences it
    // and not the low alpha by itself.
    EXPECT_EQ(CheckScreen(hint("0.4"), std::nullopt).size(), 1u);
    // Fully shown, nothing hides the text beneath: the overlap is a fault again.
    const auto shown = CheckScreen(hint("1"), std::nullopt, fades);
    // Guards the index below, and shows that the entry lapses once the group is at alpha 1.
    ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    // The stage is named first because it is drawn first. The rect quoted is that of its glyphs,
    // not the label's 0,900,400,100.
    EXPECT_EQ(shown[0].rfind("Canvas/Stage (100,950,200,40) \"Level\": its text overlaps the text of Hint/Text", 0), 0u)
        << shown[0];
}

// Here the canvas's origin is not zero and its scale of 1 says nothing about pixels: 1080 pixels
// span 270 units. Dividing by the scale would misplace the safe area, so it has to be worked out
// as a share of the canvas's rect.
TEST(ScreenCheckRules, ACanvasACameraDrawsHoldsTheSafeAreaInItsOwnUnits) {
    // A camera's canvas dumps world rects: the safe area is the same share of its rect.
    const std::string dump = std::string("Canvas [Canvas CanvasScaler] rect=-135,-300,270,600 scale=1\n") +
                             "Canvas/Tab [Image Button] rect=-100,-300,50,40 interactable=true\n"
                             "Canvas/Inside [Image Button] rect=-100,-270,50,40 interactable=true\n";
    // The area leaves out 90 pixels at the bottom and 120 at the top of 2400. The bottom strip is
    // 90 / 2400 x 600 = 22.5 units, so the safe area starts at -300 + 22.5 = -277.5. Tab starts at
    // -300, below that line; Inside starts at -270, just above it.
    const auto faults = CheckScreen(dump, Testing::SafeArea{1080, 2400, ScreenRect{0, 90, 1080, 2190}});
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    // The height is 2190 / 2400 x 600 = 547.5. The halves must survive in the message, so rounding
    // the area to whole units would break this.
    EXPECT_EQ(faults[0].rfind("Canvas/Tab (-100,-300,50,40): the control lies outside the safe area (-135,-277.5,270,547.5)", 0),
              0u)
        << faults[0];
}

// Covers the reading of the list through a real file: one that is well formed, then one whose line
// lacks its third field.
TEST(ScreenCheckRules, TheAllowedListNeedsAReasonOnEveryLine) {
    // The process id keeps test processes that run at the same time from writing over each other's
    // file.
    const fs::path file = fs::temp_directory_path() / ("ember-allowed-" + std::to_string(::getpid()) + ".txt");
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before it is read back.
    std::ofstream(file) << "# comment\nA/B | A/C | a badge on its button\n";
    const auto allowed = Testing::ReadAllowedOverlaps(file.string());
    // One entry from two lines shows that the comment line was skipped.
    ASSERT_EQ(allowed.size(), 1u);
    // The blanks around the bars must be trimmed, since a path with a trailing space would not
    // equal the node's path in a dump.
    EXPECT_EQ(allowed[0].Path, "A/B");
    EXPECT_EQ(allowed[0].Other, "A/C");
    // Opening the file again empties it first, so the valid line is gone and the throw below can
    // come from this line alone.
    std::ofstream(file) << "A/B | A/C\n";
    // A missing reason stops the reading with an exception instead of dropping the line quietly.
    // EXPECT and not ASSERT, so that a failure here still reaches the removal of the file.
    EXPECT_THROW(Testing::ReadAllowedOverlaps(file.string()), std::runtime_error);
    fs::remove(file);
}

}  // namespace
}  // namespace Ember::ScreenCheckTests
