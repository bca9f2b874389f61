// The program's client run against the in-process stand-ins over the card_fuse save: the lobby's
// territory tab and its fuse tile, the epic card, three rare squads tapped into the slots, the
// fuse button, the confirmation's buy button and, once the new card is shown, its OK button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace Ember {
namespace {

// The render targets taken from the buy tap on (frame 290 of the input), as the frames end;
// the lobby holds targets of its own before that.
struct TakenTargets {
    static constexpr int32_t kBuyFrame = 290;
    void AfterFrame(int32_t frame) {
        const auto& taken = Platform::RenderState::Current()->Temporaries();
        if (frame <= kBuyFrame) {
            before.assign(taken.begin(), taken.end());
            return;
        }
        for (const auto& target : taken) {
            if (std::find(before.begin(), before.end(), target) == before.end() &&
                std::find(reveal.begin(), reveal.end(), target) == reveal.end())
                reveal.push_back(target);
        }
        atEnd.assign(taken.begin(), taken.end());
    }
    std::vector<std::shared_ptr<Platform::RenderTexture>> before;
    std::vector<std::shared_ptr<Platform::RenderTexture>> reveal;
    std::vector<std::shared_ptr<Platform::RenderTexture>> atEnd;
};

std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(CardFuseRunTest, TheTerritoryTileFusesThreeRareSquadsAndTheWindowComesBackWithoutThem) {
    TakenTargets targets;
    const auto run =
        Testing::RunScenario("card_fuse", 900, true, [&targets](int32_t frame) { targets.AfterFrame(frame); });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_NE(printed.find(", game loaded at frame "), std::string::npos) << printed;

    // The window opens from the territory page's tile, and the confirmation closes on the buy.
    const size_t page = printed.find("ui: page Territory");
    const size_t click = printed.find("analytics: territory_item_click {\"Name\":\"units_fuse\",\"IsAvailable\":\"true\"");
    const size_t window = printed.find("ui: open UIWindowTempleFuse");
    const size_t popup = printed.find("ui: open UIPopupFuse");
    const size_t closed = printed.find("ui: close UIPopupFuse");
    ASSERT_NE(page, std::string::npos) << printed;
    ASSERT_NE(window, std::string::npos) << printed;
    EXPECT_LT(page, click);
    EXPECT_LT(click, window);
    EXPECT_LT(window, popup);
    EXPECT_LT(popup, closed);
    EXPECT_NE(Testing::FindJournalLine(printed, "ContentManagerVisitCommand {\"ContentKey\":\"temple_fuse\"}"),
              std::string::npos)
        << printed;

    // One fuse, of the raider, wolf and bog witch of the barracks in the order tapped, into the
    // one epic troop found.
    const std::regex fuse(R"(\[\d+\] journal: \d+ FuseSquadsCommand ([^\n]*))");
    std::vector<std::string> fused;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), fuse); it != std::sregex_iterator(); ++it)
        fused.push_back((*it)[1].str());
    EXPECT_EQ(fused, std::vector<std::string>{R"({"SquadIds":[3,4,5]})"}) << printed;
    EXPECT_LT(popup, Testing::FindJournalLine(printed, "FuseSquadsCommand"));
    EXPECT_NE(printed.find("[Fuse] Given troop = stone_sentinel level = 1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("audio: sfx CardReveal"), std::string::npos) << printed;

    // The reveal took its two screen-sized targets with a 32-bit depth buffer and gave them back.
    ASSERT_EQ(targets.reveal.size(), 2U);
    for (const auto& target : targets.reveal) {
        EXPECT_EQ(target->Depth(), 32);
        EXPECT_EQ(target->Width(), Platform::Screen::Width());
        EXPECT_EQ(target->Height(), Platform::Screen::Height());
    }
    EXPECT_EQ(targets.atEnd, targets.before);

    // The dismissed card leaves the window with every slot showing its plus and a list rebuilt
    // without the fused squads: the level 3 wolf in the barracks, the level 2 raider on the field.
    const std::string& ui = run.Ui;
    const std::string root = "LobbyCanvas/Windows/UIWindowTempleFuse(Clone)/";
    ASSERT_FALSE(LinesWith(ui, root + "Slots ").empty()) << ui;
    for (int i = 0; i < 3; ++i) {
        const std::string slot = root + "Slots/Slot" + std::to_string(i) + "/";
        EXPECT_EQ(LinesWith(ui, slot + "Plus ").size(), 1U) << slot;
        EXPECT_TRUE(LinesWith(ui, slot + "Squad ").empty()) << slot;
    }
    EXPECT_TRUE(LinesWith(ui, "GachaManagerFuseCard").empty()) << ui;
    EXPECT_TRUE(LinesWith(ui, "UIPopupFuse").empty()) << ui;
    EXPECT_TRUE(LinesWith(ui, root + "Fuse ").empty()) << ui;
    std::vector<std::string> listed;
    const std::regex item(R"(/Content/(Row\d+)/Squads/(Item\d+) \[Image\] .*sprite=(\S+))");
    const std::regex level(R"(/Content/(Row\d+)/Squads/(Item\d+)/Level \[Label\] .*text=(\d+))");
    for (const auto& line : LinesWith(ui, root + "List/")) {
        std::smatch m;
        if (std::regex_search(line, m, item)) listed.push_back(m[1].str() + "/" + m[2].str() + " " + m[3].str());
        if (std::regex_search(line, m, level)) listed.push_back(m[1].str() + "/" + m[2].str() + " level " + m[3].str());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Row0/Item0 wolficon", "Row0/Item0 level 3", "Row2/Item0 raidericon",
                                                "Row2/Item0 level 2"}))
        << ui;
    // The battlefield part's header row sits between the two.
    EXPECT_EQ(LinesWith(ui, root + "List/Viewport/Content/Row1/Header [Label]").size(), 1U) << ui;
}

// Just before the buy tap the confirmation's buy button names the deed and the price: three
// rare squads at 250 gold each.
TEST(CardFuseRunTest, TheConfirmationsBuyButtonShowsItsCaptionAndThePrice) {
    const auto run = Testing::RunScenario("card_fuse", TakenTargets::kBuyFrame - 1);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string buy = "LobbyCanvas/Windows/UIWindowTempleFuse(Clone)/PopupRoot/UIPopupFuse(Clone)/Buy/";
    EXPECT_NE(Testing::UiLine(run.Ui, buy + "Text").find("text=Fuse "), std::string::npos) << run.Ui;
    EXPECT_NE(Testing::UiLine(run.Ui, buy + "Price/Icon").find("sprite=gold "), std::string::npos) << run.Ui;
    EXPECT_NE(Testing::UiLine(run.Ui, buy + "Price/Amount").find("text=750 "), std::string::npos) << run.Ui;
}

// The revealed card covers the whole window: a tap where the window's Back button lies under it
// is the reveal's, and the window stays open with the card shown.
TEST(CardFuseRunTest, ATapOnTheRevealedCardLeavesTheWindowUnderItOpen) {
    const auto run = Testing::RunScenario("card_fuse_reveal_back", "card_fuse", 450);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("ui: close UIPopupFuse"), std::string::npos) << run.Printed;
    EXPECT_EQ(run.Printed.find("ui: close UIWindowTempleFuse"), std::string::npos) << run.Printed;
    EXPECT_FALSE(LinesWith(run.Ui, "/RevealRoot/GachaManagerFuseCard(Clone)/CanvasMain/Card/Ok ").empty())
        << run.Ui;
}

}  // namespace
}  // namespace Ember
