// The program's shop: the home page's shop button opens the bank, a gem pack priced in gold is
// confirmed and bought through the transaction queue and saved, and the bar shows the gems;
// a price in gems the wallet cannot pay, tapped outside the bank, opens the mini shop for gems;
// a dragged list shows and takes only what lies in its window, and scrolls from between packs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "platform/SceneNode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDump.h"

namespace Ember {
namespace {

std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

TEST(BankBuyGemsScenarioTest, TheShopButtonOpensTheBankAndAGemPackIsBoughtAndSaved) {
    // The list's sections and what each holds, drawn or scrolled out of its window.
    std::vector<std::string> sections;
    const std::string content = "LobbyCanvas/Windows/UIWindowBank(Clone)/Scroll/Content";
    const auto run = Testing::RunScenario("bank_buy_gems", 400, true, [&](int32_t frame) {
        auto* list = frame == 400 ? Platform::UiDump::FindByPath(content) : nullptr;
        if (!list) return;
        for (const auto& section : list->Children()) {
            if (!section->ActiveSelf()) continue;
            sections.push_back(section->Name());
            for (const auto& item : section->Children()) {
                if (item->ActiveSelf()) sections.push_back(section->Name() + "/" + item->Name());
            }
        }
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto at = [&printed](const std::string& text) { return printed.find(text); };
    const auto opened = at("] ui: open UIWindowBank\n");
    const auto confirm = at("] ui: open UIPopupOfferConfirmationCurrency\n");
    const auto purchase = at(R"(analytics: offer_button_purchase {"category":"bank_currency","offer_id":"bank_gems_for_gold")");
    const auto started = at(R"(analytics: transaction_started {"offer":"bank_gems_for_gold")");
    const auto journal = Testing::FindJournalLine(printed, "OfferPayoutForCurrencyCommand {");
    const auto save = printed.find(R"({"JournalSynchronize":{"Journal":[)", journal);
    const auto ended = at(R"(analytics: transaction_ended {"offer":"bank_gems_for_gold")");
    for (const auto position : {opened, confirm, purchase, started, journal, save, ended}) {
        ASSERT_NE(position, std::string::npos) << printed;
    }
    EXPECT_LT(opened, confirm);
    EXPECT_LT(confirm, purchase);
    EXPECT_LT(purchase, journal);
    EXPECT_LT(started, journal);
    EXPECT_LT(save, ended);
    EXPECT_NE(printed.find(R"("OfferConfigKey":"bank_gems_for_gold"})", journal), std::string::npos);

    const std::string& ui = run.Ui;
    for (const char* section : {"Chest", "Gems", "Gold", "Pvp", "Skins", "Gold/UIOfferCurrencyController(Clone)"}) {
        EXPECT_NE(std::find(sections.begin(), sections.end(), section), sections.end())
            << section << "\n" << testing::PrintToString(sections);
    }
    // The gem packs in their order (the gold-priced one first) at the top of the list; the gold
    // pack lies below its window.
    const std::string card = "/UIOfferCurrencyController(Clone)/Header/Banners/Caption";
    const auto first = ui.find(content + "/Gems" + card + " [Label]");
    ASSERT_NE(first, std::string::npos) << ui;
    EXPECT_NE(ui.substr(first, ui.find('\n', first) - first).find("text=60 "), std::string::npos) << ui;
    EXPECT_NE(ui.find("text=\"2 800\""), std::string::npos) << ui;
    EXPECT_EQ(LineOf(ui, content + "/Gold/UIOfferCurrencyController(Clone)"), "") << ui;
    // 40 gems and the 60 bought.
    EXPECT_NE(LineOf(ui, "LobbyCanvas/UICurrency/Bar/Hard/Contents/Amount").find("text=100 "), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount").find("text=7500 "), std::string::npos) << ui;
}

// A new player's save holds no offers: the game server starts its "offers" section with the
// shop's bank and skin offers, as no meta rule registers them, so the shop lists them.
TEST(BankBuyGemsScenarioTest, ANewPlayersShopListsTheOffersTheServerRegisteredForIt) {
    // Read from the list's nodes: the lower sections lie below the window, so the dump leaves them out.
    std::vector<std::string> items;
    const std::string content = "LobbyCanvas/Windows/UIWindowBank(Clone)/Scroll/Content";
    const auto run = Testing::RunScenario("shop_new_player", "campaign_road", 200, true, [&](int32_t frame) {
        auto* list = frame == 200 ? Platform::UiDump::FindByPath(content) : nullptr;
        if (!list) return;
        for (const auto& section : list->Children()) {
            if (!section->ActiveSelf()) continue;
            for (const auto& item : section->Children()) {
                if (item->ActiveSelf()) items.push_back(section->Name() + "/" + item->Name());
            }
        }
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("] ui: open UIWindowBank\n"), std::string::npos) << run.Printed;
    for (const char* item : {"Chest/UIOfferBankChestController(Clone)", "Gems/UIOfferCurrencyController(Clone)",
                             "Gold/UIOfferCurrencyController(Clone)", "Skins/UIOfferBankSkinController(Clone)"}) {
        EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item << "\n"
                                                                             << testing::PrintToString(items);
    }
}

TEST(BankBuyGemsScenarioTest, APriceInGemsTheWalletCannotPayOpensTheMiniShopForGems) {
    const auto run = Testing::RunScenario("bank_buy_gems_short", 200);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const auto popup = run.Printed.find("] ui: open UIPopupOfferLobbyCurrency\n");
    const auto mini = run.Printed.find("] ui: open UIWindowBankMini\n");
    ASSERT_NE(popup, std::string::npos) << run.Printed;
    ASSERT_NE(mini, std::string::npos) << run.Printed;
    EXPECT_LT(popup, mini);
    EXPECT_EQ(run.Printed.find("OfferPayoutForCurrencyCommand"), std::string::npos) << run.Printed;

    const std::string& ui = run.Ui;
    const std::string window = "LobbyCanvas/Popups/UIWindowBankMini(Clone)";
    EXPECT_NE(LineOf(ui, window + "/NotEnough").find("text=\"Not enough gems\""), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, window + "/BuyMore").find("text=\"Buy more gems\""), std::string::npos) << ui;
    // Only gem packs are listed; there is no lobby gem pack and no campaign.
    EXPECT_NE(LineOf(ui, window + "/Scroll/Content/Currency/UIOfferCurrencyController(Clone)"), "") << ui;
    EXPECT_EQ(LineOf(ui, window + "/Scroll/Content/LobbyCurrency"), "") << ui;
    EXPECT_EQ(LineOf(ui, window + "/Scroll/Content/PremiumCampaign"), "") << ui;
}

// The vertical normalised position of the bank's list in a dump (1 at its top, 0 at its end).
float ListPosition(const std::string& ui) {
    const std::string line = Testing::UiLine(ui, "LobbyCanvas/Windows/UIWindowBank(Clone)/Scroll");
    const auto at = line.find("normalized=");
    if (at == std::string::npos) return -1.0f;
    const auto comma = line.find(',', at);
    return std::stof(line.substr(comma + 1, line.find(' ', comma) - comma - 1));
}

// The dump lines under the path whose rect lies wholly at or above the height.
std::string LinesAbove(const std::string& ui, const std::string& under, float height) {
    std::string found;
    std::istringstream lines(ui);
    for (std::string line; std::getline(lines, line);) {
        const auto rect = line.find(" rect=");
        if (line.rfind(under, 0) != 0 || rect == std::string::npos) continue;
        const auto comma = line.find(',', rect);
        if (std::stof(line.substr(comma + 1)) >= height) found += line + "\n";
    }
    return found;
}

TEST(BankBuyGemsScenarioTest, ADraggedListShowsAndTakesOnlyWhatLiesInItsWindowAndScrollsFromBetweenItsPacks) {
    // The list dragged up to its end (frames 150 to 189) takes the first row of gem packs, the
    // $0.99 one among them, up over the title and above the window, where the tap of frame 240
    // lands; the drag of frames 300 to 330 starts between the last gem pack and the gold pack.
    const std::string list = "LobbyCanvas/Windows/UIWindowBank(Clone)/Scroll";
    std::map<int32_t, std::string> ui;
    std::string hit;
    const auto run = Testing::RunScenario("bank_list_scrolled", "bank_buy_gems", 400, true, [&](int32_t frame) {
        if (frame == 149 || frame == 239 || frame == 299) ui[frame] = Platform::UiDump::Text();
        if (frame != 239) return;
        const auto hits = Platform::EventSystem::Current()->RaycastAll({700, 1700});
        if (!hits.empty()) hit = Platform::UiDump::PathOf(*hits.front()->Node());
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("] ui: open UIWindowBank\n"), std::string::npos) << run.Printed;
    EXPECT_FLOAT_EQ(ListPosition(ui[149]), 1.0f) << ui[149];
    EXPECT_LT(ListPosition(ui[239]), 0.1f) << "the first drag scrolls the list to its end\n" << ui[239];
    // The window's top edge is at 1660, its list's at 1520.
    EXPECT_EQ(LinesAbove(ui[239], list + "/Content/", 1520.0f), "") << "drawn above the list";
    EXPECT_EQ(hit.rfind(list, 0), std::string::npos) << "the tap above the window lands on " << hit;

    EXPECT_EQ(run.Printed.find("OfferPayoutCommand"), std::string::npos) << "the tap above the window bought a pack\n"
                                                                          << run.Printed;
    EXPECT_NE(Testing::UiLine(run.Ui, "LobbyCanvas/UICurrency/Bar/Hard/Contents/Amount").find("text=40 "),
              std::string::npos)
        << run.Ui;
    EXPECT_NEAR(ListPosition(ui[299]), ListPosition(ui[239]), 0.01f) << "the tap does not move the list";
    EXPECT_GT(ListPosition(run.Ui), ListPosition(ui[299]) + 0.3f)
        << "the drag from between two packs scrolls the list back up\n"
        << run.Ui;
}

}  // namespace
}  // namespace Ember
