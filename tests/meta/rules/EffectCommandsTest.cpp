/*
 * Evaluates JSON rules that change the player's state and checks what reaches the wallet and the
 * battle pass. The fixture registers recording doubles and a small config registry in the locator,
 * Eval runs a rule against them, and the tests compare the recorded calls or the error message.
 * Amounts wider than 32 bits are used to pin down how they are cut, and the last test swaps the
 * command table to show that effects are refused there, nested ones included.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../config/TestRegistry.h"
#include "RulesFixture.h"
#include "base/Exceptions.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "services/economy/IPlayerWalletManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ServiceLocatorExtensions.h"

namespace {

using Meta::Core::ServiceLocation::ServiceLocatorExtensions;
using Meta::Economy::CurrencyChangeInfo;
using Model::Configs::CurrencyConfig;
using Model::Configs::IConfigManager;

// Keeps pointers and not copies, so a test can check by address which row and which reason object
// were passed. Read a recorded reason before its source is replaced or destroyed.
struct RecordingWallet final : Meta::Managers::IPlayerWalletManager {
    struct Call {
        const CurrencyConfig* currency;
        int32_t count;
        const CurrencyChangeInfo* info;
    };
    void Add(const CurrencyConfig& currency, int32_t count, const CurrencyChangeInfo* info) override {
        calls.push_back({&currency, count, info});
    }
    std::vector<Call> calls;
};

struct RecordingBattlePass final : Meta::Managers::BattlePassManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddExperience(int32_t experience) override { experience_.push_back(experience); }
    std::vector<int32_t> experience_;
};

// Records nothing: it is there to be told apart from the season pass by identity.
struct QuietArenaPass final : Meta::Managers::BattlePassArenaManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

struct EffectCommandsTest : ::testing::Test, RulesTesting::RulesFixture {
    EffectCommandsTest() {
        locator.Register<IConfigManager>(registry);
        locator.Register<Meta::Managers::IPlayerWalletManager>(wallet);
        locator.Register<Meta::Managers::BattlePassManager>(battlePass);
        locator.Register<Meta::Managers::BattlePassArenaManager>(arenaPass);
        gold = &registry->Add(registry->Table<CurrencyConfig>("currency"), "gold");
        auto& alias = registry->Single<Model::Configs::AliasConfig>("alias");
        // These two ids decide which manager GetBattlePass returns, so the tests ask for "season"
        // and "arena" and not for fixed names.
        alias.SetBattlepassNormalTypeId("season");
        alias.SetBattlepassArenaTypeId("arena");
    }

    // The amount is pasted in without quotes, so it is parsed as a JSON number and may be negative
    // or wider than 32 bits.
    static std::string MoneyAdd(const std::string& currency, const std::string& amount) {
        return R"({"moneyAdd":{"context":"global","currencyId":")" + currency + R"(","amount":)" + amount + "}}";
    }

    std::shared_ptr<Model::Configs::Testing::TestRegistry> registry =
        std::make_shared<Model::Configs::Testing::TestRegistry>();
    std::shared_ptr<RecordingWallet> wallet = std::make_shared<RecordingWallet>();
    std::shared_ptr<RecordingBattlePass> battlePass = std::make_shared<RecordingBattlePass>();
    std::shared_ptr<Meta::Managers::BattlePassArenaManager> arenaPass = std::make_shared<QuietArenaPass>();
    CurrencyConfig* gold = nullptr;
};

TEST_F(EffectCommandsTest, MoneyAddChecksTheCurrencyAndTheAmountAndPassesTheReason) {
    Eval(MoneyAdd("gold", "0"));
    ASSERT_EQ(wallet->calls.size(), 1u);
    EXPECT_EQ(wallet->calls[0].currency, gold);
    EXPECT_EQ(wallet->calls[0].count, 0);
    // With no config given, the reason is the shared NotRequired object itself, hence the
    // comparison of addresses.
    EXPECT_EQ(wallet->calls[0].info, &CurrencyChangeInfo::NotRequired());

    // The sign is checked after the amount is cut to its low 32 bits: 8589934590 is 2^33 - 2,
    // which becomes -2 and is refused although the number in the rule is positive.
    const std::pair<std::string, std::string> failures[] = {
        {MoneyAdd("gold", "-1"), "MoneyAddCommand failed: amount is lesser than 0 (-1)"},
        {MoneyAdd("gold", "8589934590"), "MoneyAddCommand failed: amount is lesser than 0 (-2)"},
        {MoneyAdd("x", "5"), "MoneyAddCommand failed: no currency [x] found"},
    };
    for (const auto& [rule, message] : failures) {
        try {
            Eval(rule);
            ADD_FAILURE() << rule;
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // Still the one call from the start of the test: a failed command does not reach the wallet.
    EXPECT_EQ(wallet->calls.size(), 1u);

    auto config = processor->GetDefaultConfig();
    CurrencyChangeInfo promo;
    promo.Category = "promocode";
    config->StatisticData.SetItem("currencyChangeInfo", promo);
    Eval(MoneyAdd("gold", "4294967303"), config.get());  // low 32 bits: 7
    ASSERT_EQ(wallet->calls.size(), 2u);
    EXPECT_EQ(wallet->calls[1].count, 7);
    ASSERT_NE(wallet->calls[1].info, nullptr);
    EXPECT_EQ(wallet->calls[1].info->Category, "promocode");

    // A value of another type under the same key gives a null reason, and the money is added all
    // the same.
    config->StatisticData.SetItem("currencyChangeInfo", std::string("not a reason"));
    Eval(MoneyAdd("gold", "1"), config.get());
    EXPECT_EQ(wallet->calls.at(2).info, nullptr);
}

TEST_F(EffectCommandsTest, BattlePassPointsAndTheBattlePassByType) {
    // 4294967301 is 2^32 + 5, so the low 32 bits give 5 points.
    Eval(R"({"addBattlePassPoints":{"context":"global","points":4294967301}})");
    EXPECT_EQ(battlePass->experience_, std::vector<int32_t>{5});

    EXPECT_EQ(ServiceLocatorExtensions::GetBattlePass(locator, "season"), battlePass);
    EXPECT_EQ(ServiceLocatorExtensions::GetBattlePass(locator, "arena"), arenaPass);
    Model::Configs::BattlepassTypeConfig arenaType;
    arenaType.SetKey("arena");
    EXPECT_EQ(ServiceLocatorExtensions::GetBattlePass(locator, arenaType), arenaPass);
    // Type ids match exactly: "Season" differs from the alias row's "season" in case alone and is
    // refused.
    for (const char* type : {"Season", "", "other"}) {
        try {
            ServiceLocatorExtensions::GetBattlePass(locator, type);
            ADD_FAILURE() << type;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.Message(), std::string("Invalid battle pass type: ") + type);
        }
    }
}

TEST_F(EffectCommandsTest, EffectsAreRefusedUnderTheReadOnlyTable) {
    auto config = processor->GetDefaultConfig();
    // The command table belongs to the config's token processor, so replacing it here limits the
    // evaluations that are given this config and leaves the processor's own default alone.
    config->SetTokenProcessor(
        std::make_shared<Meta::Command::TokenProcessorWithCache>(processor->ReadOnlyCommandsRepository()));
    // "if" and "weight" are known to the read-only table, so the last two rules get as far as the
    // nested moneyAdd, and the message names that command and not the outer one.
    const std::string rules[] = {
        MoneyAdd("gold", "1"),
        R"({"if":{"context":"global","condition":true,"command":)" + MoneyAdd("gold", "1") + "}}",
        R"({"weight":{"context":"global","chances":[1],"items":[)" + MoneyAdd("gold", "1") + "]}}",
    };
    for (const std::string& rule : rules) {
        try {
            Eval(rule, config.get());
            ADD_FAILURE() << rule;
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), "No function [moneyAdd] found");
        }
    }
    EXPECT_TRUE(wallet->calls.empty());
}

}  // namespace
