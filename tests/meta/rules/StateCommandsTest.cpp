/*
 * Evaluates rules that read or change saved state, first over config rows built in code and then
 * over the rows under data/configs. Each of the two fixtures puts its own IConfigManager into the
 * locator that its RulesFixture base has already set up. The tests then run rule JSON through Eval
 * or processor->Execute and compare the returned variable, the saved counters or the random seed.
 * Expected failures are caught and matched by message, so the wording of the errors is pinned too.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "../../config/TestRegistry.h"
#include "RulesFixture.h"
#include "base/Exceptions.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/RestrictionConfig.h"
#include "meta/core/IVar.h"
#include "meta/rules/StateCommands.h"
#include "meta/state/CounterService.h"

namespace {

using Meta::Command::BooleanVar;
using Meta::Command::NullVar;
using Model::Configs::BonusConfig;
using Model::Configs::CounterConfig;
using Model::Configs::IConfigManager;

// Rules over rows built in code.
struct StateCommandsTest : ::testing::Test, RulesTesting::RulesFixture {
    StateCommandsTest() {
        locator.Register<IConfigManager>(registry);
        // The row has to exist before a rule names the counter: an id without a row is an error,
        // not a zero, as "losses" shows below.
        registry->Add(registry->Table<CounterConfig>("counter"), "wins");
    }

    BonusConfig& Bonus(const std::string& key, const std::string& rule) {
        // The row enters the table first and gets its command through the returned reference; with
        // a copy here the table's row would stay without a command.
        auto& row = registry->Add(bonuses, key);
        row.SetCommand(boost::json::parse(rule));
        return row;
    }
    static std::string ExecuteBonus(const std::string& id) {
        // The id is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
        return R"({"executeBonus":{"context":"global","bonusId":")" + id + R"("}})";
    }
    Meta::Managers::CounterService& Counters() { return *locator.GetInstance<Meta::Managers::CounterService>(); }

    std::shared_ptr<Model::Configs::Testing::TestRegistry> registry =
        std::make_shared<Model::Configs::Testing::TestRegistry>();
    // Declared after registry because its initializer calls it; swapping the two members would use
    // a pointer that is not yet constructed.
    Model::Configs::LoadedTable<BonusConfig>& bonuses = registry->Table<BonusConfig>("bonus");
};

TEST_F(StateCommandsTest, CounterGetOrZeroReadsTheSavedCounter) {
    const std::string rule = R"({"counterGetOrZero":{"context":"global","counterId":"wins"}})";
    // The service itself gives -1 for a counter that was never set; the command turns that into 0.
    EXPECT_EQ(Eval(rule)->AsInteger(), 0);  // never set
    Counters().AddValue("wins", 5);
    EXPECT_EQ(Eval(rule)->AsInteger(), Counters().GetValue("wins"));
    EXPECT_GT(Counters().GetValue("wins"), 0);
    // The counter goes from 5 to -95, and the command still gives 0: negative values are raised to
    // zero, not only missing ones.
    Counters().AddValue("wins", -100);
    ASSERT_LT(Counters().GetValue("wins"), 0);
    EXPECT_EQ(Eval(rule)->AsInteger(), 0);

    try {
        Eval(R"({"counterGetOrZero":{"context":"global","counterId":"losses"}})");
        FAIL();
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "counterId");
        EXPECT_EQ(e.Message(), "Counter with id 'losses' is not found");
    }
}

TEST_F(StateCommandsTest, ExecuteBonusRunsTheRowWithTheCallersConfiguration) {
    // The bonus runs under a context only the caller registered.
    Bonus("inner", R"({"nothing":{"context":"promo"}})");
    auto config = processor->GetDefaultConfig();
    // The extra context belongs to this configuration alone. Eval without a configuration uses the
    // default one, where the same bonus fails.
    config->AddContext("promo", 1);
    EXPECT_EQ(processor->Execute(Rule(ExecuteBonus("inner")), config.get()), NullVar::Null);
    EXPECT_THROW(Eval(ExecuteBonus("inner")), Ember::Exception);  // the default one has no "promo"

    try {
        Eval(ExecuteBonus("missing"));
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "ExecuteBonusCommand failed: no bonus [missing] found");
    }

    // Under the read-only table the effect is refused, also nested.
    config->SetTokenProcessor(
        std::make_shared<Meta::Command::TokenProcessorWithCache>(processor->ReadOnlyCommandsRepository()));
    // "if" is in the read-only table and runs, but its nested command is looked up in the same
    // table, which has no "executeBonus".
    try {
        processor->Execute(Rule(R"({"if":{"context":"global","condition":true,"command":)" +
                                ExecuteBonus("inner") + "}}"),
                           config.get());
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "No function [executeBonus] found");
    }
}

TEST_F(StateCommandsTest, BonusesThatExecuteThemselvesFailInsteadOfNestingWithoutEnd) {
    Bonus("self", ExecuteBonus("self"));
    Bonus("ping", ExecuteBonus("pong"));
    Bonus("pong", ExecuteBonus("ping"));
    // "self" repeats at once, while "ping" goes through "pong" before it repeats. The error names
    // the bonus that was met a second time, which is the starting one in both cycles.
    for (const char* start : {"self", "ping"}) {
        try {
            Eval(ExecuteBonus(start));
            ADD_FAILURE() << start;
        } catch (const Ember::GameDesignException& e) {
            EXPECT_EQ(e.Message(), std::string("ExecuteBonusCommand failed: bonus [") + start + "] executes itself");
        }
    }

    // A chain of distinct bonuses runs up to the limit and fails beyond it.
    const int limit = Meta::Command::ExecuteBonusCommand::MaxNesting;
    // Builds chain0 to chain32 for a limit of 32, each executing the next and the last doing
    // nothing. Starting at chain1 nests exactly 32 bonuses and passes; starting at chain0 makes
    // chain32 the 33rd and fails.
    for (int i = 0; i < limit + 1; ++i) {
        Bonus("chain" + std::to_string(i), i == limit ? R"({"nothing":{"context":"global"}})"
                                                      : ExecuteBonus("chain" + std::to_string(i + 1)));
    }
    EXPECT_EQ(Eval(ExecuteBonus("chain1")), NullVar::Null);
    try {
        Eval(ExecuteBonus("chain0"));
        FAIL();
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(e.Message(), "ExecuteBonusCommand failed: bonus [chain32] nests deeper than 32 bonuses");
    }
    // The path is empty again after a failure.
    EXPECT_EQ(Eval(ExecuteBonus("chain20")), NullVar::Null);
}

// The sample world's rows, loaded from data/ through the config manager.
struct SampleRulesTest : ::testing::Test, RulesTesting::RulesFixture {
    SampleRulesTest() {
        manager = std::make_shared<Config::ConfigManager>(
            std::make_shared<Config::FileConfigStorage>(
                std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                std::make_shared<Config::CompletedPrewarmer>()),
            nullptr);
        locator.Register<IConfigManager>(manager);
    }
    std::shared_ptr<Config::ConfigManager> manager;
};

TEST_F(SampleRulesTest, BonusAndRestrictionRowsEvaluate) {
    auto& restrictions = *manager->RestrictionTable();
    EXPECT_EQ(processor->Execute(*restrictions["newcomer"], nullptr), BooleanVar::TRUE);
    EXPECT_EQ(processor->Execute(*restrictions["veteran_player"], nullptr), BooleanVar::FALSE);
    auto& counters = *locator.GetInstance<Meta::Managers::CounterService>();
    counters.AddValue("battles_won", 20);
    // The same JSON node is executed a second time, so whatever the parse cache keeps for it must
    // still read the counter anew.
    EXPECT_EQ(processor->Execute(*restrictions["veteran_player"], nullptr), BooleanVar::TRUE);

    // Taken after the restriction checks, so that only the draws made by the bonus are counted.
    const int32_t seed = Seed();
    EXPECT_EQ(processor->Execute(*manager->BonusTable()->Item("starter_pack"), nullptr), NullVar::Null);
    // One draw for the chest roll and one for the veteran gift's chance.
    EXPECT_EQ(Seed(), SeedAfter(seed, 2));
}

}  // namespace
