// The program's shop: the home page's shop button opens the bank, a gem pack priced in gold is
// confirmed and bought through the transaction queue and saved, and the bar shows the gems;
// a price in gems the wallet cannot pay, tapped outside the bank, opens the mini shop for gems.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

TEST(BankBuyGemsScenarioTest, TheShopButtonOpensTheBankAndAGemPackIsBoughtAndSaved) {
    const auto run = Testing::RunScenario("bank_buy_gems", 400);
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
    const std::string content = "LobbyCanvas/Windows/UIWindowBank(Clone)/Scroll/Content/";
    for (const char* section : {"Chest", "Gems", "Gold", "Pvp", "Skins"}) {
        EXPECT_NE(LineOf(ui, content + section), "") << section << "\n" << ui;
    }
    // The gem packs in their order (the gold-priced one first), then the gold pack.
    const std::string card = "/UIOfferCurrencyController(Clone)/Header/Banners/Caption";
    const auto first = ui.find(content + "Gems" + card + " [Label]");
    ASSERT_NE(first, std::string::npos) << ui;
    EXPECT_NE(ui.substr(first, ui.find('\n', first) - first).find("text=60 "), std::string::npos) << ui;
    EXPECT_NE(ui.find("text=\"2 800\""), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, content + "Gold" + "/UIOfferCurrencyController(Clone)"), "") << ui;
    // 40 gems and the 60 bought.
    EXPECT_NE(LineOf(ui, "LobbyCanvas/UICurrency/Bar/Hard/Contents/Amount").find("text=100 "), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount").find("text=7500 "), std::string::npos) << ui;
}

// A new player's save holds no offers: the game server starts its "offers" section with the
// shop's bank and skin offers, as no meta rule registers them, so the shop lists them.
TEST(BankBuyGemsScenarioTest, ANewPlayersShopListsTheOffersTheServerRegisteredForIt) {
    const auto run = Testing::RunScenario("shop_new_player", "campaign_road", 200);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("] ui: open UIWindowBank\n"), std::string::npos) << run.Printed;
    const std::string& ui = run.Ui;
    const std::string content = "LobbyCanvas/Windows/UIWindowBank(Clone)/Scroll/Content/";
    EXPECT_NE(LineOf(ui, content + "Chest/UIOfferBankChestController(Clone)"), "") << ui;
    EXPECT_NE(LineOf(ui, content + "Gems/UIOfferCurrencyController(Clone)"), "") << ui;
    EXPECT_NE(LineOf(ui, content + "Gold/UIOfferCurrencyController(Clone)"), "") << ui;
    EXPECT_NE(LineOf(ui, content + "Skins/UIOfferBankSkinController(Clone)"), "") << ui;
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

}  // namespace
}  // namespace Ember
