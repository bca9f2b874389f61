// The wallet panel over the device's meta with the client wallet: one row per currency in
// table order, quick changes and the save of every typed amount, each one journaled currency
// command with the cheats reason; a change beyond 32 bits is refused for its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/army/PlayerData.h"
#include "records/cheats/CheatCommands.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/economy/IPlayerWalletManager.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/WalletEditor.h"

namespace DevTools::Tests {
namespace {

// Runs the panel against a working meta, so a test can compare three views of one change: the text
// in the row, the amount in the wallet and the commands in the journal.
class WalletEditorTest : public ArmyEditorsFixture {
protected:
    void SetUp() override {
        ArmyEditorsFixture::SetUp();
        // Comes after the base set-up, which provides meta_, and before any panel is shown, so the
        // rows work with the client wallet from the start.
        meta_->Locator().Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
    }
    // Finds a row by its currency key, so tests don't depend on table order. It returns a
    // reference and has no empty answer to give; an unknown key throws and fails the test at once.
    UICheatsEditorWalletElement& Row(const std::string& key) {
        for (const auto& row : Panel().Rows()) {
            if (row->CurrencyConfig()->Key() == key) return *row;
        }
        throw std::runtime_error("no row for " + key);
    }
    // This name hides the base fixture's Panel, hence the qualified call inside.
    UICheatsEditorWallet& Panel() { return *ArmyEditorsFixture::Panel("Wallet").GetComponent<UICheatsEditorWallet>(); }
    void Press(const std::string& key, const char* button) {
        At(*Row(key).Node(), button).GetComponent<Client::UIButton>()->PerformNormalClick();
    }
    void TypeIn(const std::string& key, const std::string& text) {
        At(*Row(key).Node(), "Amount").GetComponent<Platform::InputField>()->SetText(text);
    }
    // Asks the wallet itself and not the row, whose text can differ from the balance after a save.
    int32_t Amount(const std::string& key) {
        auto configs = meta_->Locator().GetInstance<Model::Configs::IConfigManager>();
        return meta_->Locator().GetInstance<Meta::Managers::IPlayerWalletManager>()->Get(*configs->CurrencyTable()->Item(key));
    }
    // Uses the same journaled command as the panel. Tests therefore set start_ after calling it,
    // or the preparation would show up among the commands they check.
    void Give(const std::string& key, int32_t amount) {
        DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::CheatsAddCurrencyCommand(
            key, amount, Meta::Economy::CurrencyChangeInfo::Cheats()));
    }
    std::vector<std::string> CurrencyKeys() {
        std::vector<std::string> keys;
        auto configs = meta_->Locator().GetInstance<Model::Configs::IConfigManager>();
        for (auto&& [key, row] : *configs->CurrencyTable()) keys.push_back(row->Key());
        return keys;
    }
    bool LoggedLine(const std::string& line) {
        const auto lines = Logged();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Spells out the whole payload, so a changed field name, order or default fails the
    // comparison. Value is the difference to apply, not the new balance.
    static std::string Change(const std::string& key, int64_t value) {
        return R"({"CurrencyConfigKey":")" + key + R"(","Value":)" + std::to_string(value) +
               R"(,"CurrencyChangeInfo":{"Category":"cheats","ItemId":null,"AdditionalFields":null,)"
               R"("TransactionTotalAmount":0,"IsCompleted":false}})";
    }
};

TEST_F(WalletEditorTest, RowsFollowTheCurrencyTableAndQuickChangesGoThroughTheJournal) {
    Give("gold", 40);
    ShowPanel("Wallet");
    start_ = Journal().size();
    std::vector<std::string> shown;
    for (const auto& row : Panel().Rows()) {
        shown.push_back(At(*row->Node(), "Caption").GetComponent<Platform::Label>()->Text());
    }
    EXPECT_EQ(shown, CurrencyKeys());
    EXPECT_EQ(Row("gold").AmountText(), "40");

    Press("gold", "Add1000");
    EXPECT_EQ(Row("gold").AmountText(), "1040");
    Press("gold", "Add100");
    Press("gold", "Add1");
    // 40 + 1000 + 100 + 1 = 1141. The Zero button then sends -1141, the negated balance, since
    // there is no separate command for setting an amount.
    EXPECT_EQ(Amount("gold"), 1141);
    Press("gold", "Zero");
    EXPECT_EQ(Row("gold").AmountText(), "0");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatsAddCurrencyCommand", Change("gold", 1000)},
        {"CheatsAddCurrencyCommand", Change("gold", 100)},
        {"CheatsAddCurrencyCommand", Change("gold", 1)},
        {"CheatsAddCurrencyCommand", Change("gold", -1141)}};
    EXPECT_EQ(Sent(), expected);
}

TEST_F(WalletEditorTest, SavingSendsTheDifferenceOfEveryRowAndSkipsOnlyTheUnreadableOne) {
    ShowPanel("Wallet");
    start_ = Journal().size();
    // Untouched rows still send their zero change.
    Panel().ButtonSaveClicked();
    const auto keys = CurrencyKeys();
    // Has to be an assert, because the loop below indexes the sent commands by the number of keys.
    ASSERT_EQ(Sent().size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Sent()[i].second, Change(keys[i], 0)) << keys[i];

    start_ = Journal().size();
    // Three kinds of input: spaces around a number are accepted, trailing letters make the text
    // unreadable, and a negative number is readable.
    TypeIn("gold", " 250 ");
    TypeIn("gems", "12x");
    TypeIn("hard", "-50");
    Panel().ButtonSaveClicked();
    EXPECT_TRUE(LoggedLine("Can't parse amount text: '12x' as int"));
    // Only gems is missing. The row with -50 does send its command, although the balance checked
    // below ends at 0 and not below it.
    EXPECT_EQ(Sent().size(), keys.size() - 1);
    EXPECT_EQ(Amount("gold"), 250);
    EXPECT_EQ(Amount("hard"), 0);
    // The rows keep what was typed.
    EXPECT_EQ(Row("gold").AmountText(), " 250 ");
}

TEST_F(WalletEditorTest, AChangeBeyondThirtyTwoBitsIsRefusedForItsRowAlone) {
    Give("gold", 1000);
    ShowPanel("Wallet");
    start_ = Journal().size();
    // The typed text is the wanted balance, so the change is -2147483648 - 1000 = -2147484648. It
    // fits only in 64 bits, and the log must show it unwrapped.
    TypeIn("gold", std::to_string(INT_MIN));
    TypeIn("gems", "7");
    Panel().ButtonSaveClicked();
    EXPECT_EQ(Amount("gold"), 1000);
    EXPECT_EQ(Amount("gems"), 7);
    EXPECT_TRUE(LoggedLine("Currency change out of range for gold: -2147484648"));
    // Looks for the key with its quotes in each payload. Other rows may have sent commands, so an
    // empty list can't be expected here.
    for (const auto& [type, data] : Sent()) EXPECT_EQ(data.find(R"("gold")"), std::string::npos) << data;
}

// A damaged save holding the lowest 32-bit amount: zeroing it would need a change one past the
// 32-bit range, so the row refuses it and sends nothing.
TEST_F(WalletEditorTest, ZeroingAnAmountWhoseNegationLeavesThirtyTwoBitsIsRefused) {
    auto save = meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    // Written straight into the save because no currency command is meant to produce this amount
    // here, and before the panel is shown so that the row reads it.
    save->GetRequired<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem("gold", INT_MIN);
    ShowPanel("Wallet");
    start_ = Journal().size();
    Press("gold", "Zero");
    EXPECT_TRUE(Sent().empty());
    // 0 - (-2147483648) = 2147483648, while the largest 32-bit value is 2147483647. Negating in 32
    // bits would overflow before any range check could see it.
    EXPECT_TRUE(LoggedLine("Currency change out of range for gold: 2147483648"));
    EXPECT_EQ(Row("gold").AmountText(), std::to_string(INT_MIN));
    // The refusal must not block the panel: another currency still takes its change.
    Press("gems", "Add1");
    EXPECT_EQ(Amount("gems"), 1);
}

}  // namespace
}  // namespace DevTools::Tests
