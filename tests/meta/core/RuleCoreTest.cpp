/*
 * Checks how JSON rules are parsed, cached and run against named contexts, and how the values,
 * configuration, list pool and trace records around them behave. The rule tests share a fixture
 * that wires small commands into a table, the table into a caching processor and the processor
 * into a config. A rule handed to the processor is parsed, its context is looked up, then its
 * command, which evaluates its own arguments. Cached rules are told apart by the address of their
 * JSON node, so several tests control where a rule lives and when it dies.
 */
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "meta/core/EqualityReferenceComparer.h"
#include "meta/core/ExecutionConfig.h"
#include "meta/core/Expression.h"
#include "meta/core/ITokenProcessor.h"
#include "meta/core/JsonVar.h"
#include "meta/core/MetaPool.h"
#include "meta/core/ScriptExecutionInfo.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace Meta::Command;
namespace json = boost::json;

// "echo" yields its "value" argument; "lists" yields the number of list arguments and of
// empty entries as text; "count" counts its calls.
class EchoCommand final : public ICommand {
public:
    VarPtr Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                   ExecutionConfig& config) const override {
        // Arguments arrive as unevaluated expressions, so the command runs the one it needs, with
        // the same config so that nested calls find the same contexts.
        return arguments->Item("value")->Execute(config);
    }
};
class ListsCommand final : public ICommand {
public:
    VarPtr Execute(const Arguments* arguments, const ArgumentLists* lists, const std::any&,
                   ExecutionConfig&) const override {
        // -1 marks a null argument collection, which keeps it apart from a collection that holds
        // none.
        std::string text = std::to_string(arguments ? arguments->Count() : -1) + ":";
        if (lists) {
            for (const auto& [name, list] : *lists) {
                text += name + "=";
                for (const auto& entry : list) text += entry ? entry->ToString() : "_";
                text += ";";
            }
        }
        return std::make_shared<const StringVar>(text);
    }
};
class CountCommand final : public ICommand {
public:
    // Mutable because Execute is const; the tests read it to tell a command run from a mere parse.
    mutable int calls = 0;
    VarPtr Execute(const Arguments*, const ArgumentLists*, const std::any&, ExecutionConfig&) const override {
        ++calls;
        return BooleanVar::TRUE;
    }
};

struct RuleCoreTest : ::testing::Test {
    RuleCoreTest() {
        auto table = std::make_shared<CommandTable>();
        table->Add("echo", std::make_shared<EchoCommand>());
        table->Add("lists", std::make_shared<ListsCommand>());
        table->Add("count", count);
        processor = std::make_shared<TokenProcessorWithCache>(table);
        config.SetTokenProcessor(processor);
        config.AddContext("global", {});
        config.AddContext("user", std::string("subject"));
    }

    // Takes a bare reference, so the cache knows the rule only by its address; the shared-pointer
    // overload used further down also lets it notice when the owners are gone.
    VarPtr Run(const json::value& rule) { return processor->Execute(rule, &config); }

    std::shared_ptr<CountCommand> count = std::make_shared<CountCommand>();
    std::shared_ptr<TokenProcessorWithCache> processor;
    ExecutionConfig config;
};

TEST_F(RuleCoreTest, CommandCallsReadTheFirstPropertyAndTheirArguments) {
    const json::value rule = json::parse(
        R"({"lists":{"context":"global","a":1,"xs":[1,null,{"count":{}}],"b":"t"},"ignored":{"x":1}})");
    // The context entry is taken out, so a and b make 2 plain arguments. The array becomes the
    // list xs, whose entries 1, null and the count call print as 1, _ and count. The second
    // property adds nothing.
    EXPECT_EQ(Run(rule)->AsString(), "2:xs=1_count;");
    const json::value empty = json::parse(R"({"lists":{}})");
    Expression parsed(empty);
    EXPECT_TRUE(parsed.IsCommand());
    // With nothing to hold, both collections are null pointers rather than empty objects, so
    // commands must check before use.
    EXPECT_EQ(parsed.GetArguments(), nullptr);
    EXPECT_EQ(parsed.GetArgumentLists(), nullptr);
    EXPECT_FALSE(parsed.ContextName().has_value());
    EXPECT_EQ(parsed.ToString(), "lists");
    EXPECT_EQ(Expression(json::value(12)).ToString(), "12");
}

TEST_F(RuleCoreTest, MalformedRulesFailToParse) {
    EXPECT_THROW(Expression(json::parse("[1]")), Ember::Exception);
    EXPECT_THROW(Expression(json::parse(R"({"echo":{"value":[[1]]}})")), Ember::Exception);
    EXPECT_THROW(Expression(json::parse("{}")), Ember::ArgumentException);
    // A command's body may be an object or, as the next line shows, an array; a bare number is a
    // format error.
    EXPECT_THROW(Expression(json::parse(R"({"echo":5})")), Ember::FormatException);
    EXPECT_NO_THROW(Expression(json::parse(R"({"echo":[1]})")));
}

TEST_F(RuleCoreTest, EvaluationLooksUpTheContextBeforeTheCommand) {
    struct Case {
        const char* rule;
        const char* message;  // empty: evaluates
    };
    // The third rule has both an unknown command and an unknown context. The message names the
    // context, which proves the order of the two lookups.
    const Case cases[] = {
        {R"({"echo":{"context":"global","value":5}})", ""},
        {R"({"echo":{"context":"user","value":5}})", ""},
        {R"({"nope":{"context":"missing"}})", "No context [missing] found"},
        {R"({"x":{"context":"global"}})", "No function [x] found"},
    };
    // Kept alive together: the cache is keyed by node address, and a reused address is the same rule.
    std::vector<json::value> rules;
    // Filled completely before the first run, because growth of the vector moves the values to new
    // addresses.
    for (const Case& c : cases) rules.push_back(json::parse(c.rule));
    for (size_t i = 0; i < rules.size(); ++i) {
        const Case& c = cases[i];
        const json::value& rule = rules[i];
        if (*c.message == '\0') {
            EXPECT_EQ(Run(rule)->AsInteger(), 5) << c.rule;
            continue;
        }
        try {
            Run(rule);
            ADD_FAILURE() << c.rule;
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // A call without a context parses, as the empty lists call above does, but running it is an
    // argument error.
    EXPECT_THROW(Run(json::parse(R"({"echo":{"value":5}})")), Ember::ArgumentException);
}

// A freed rule's address goes to the next rule at once; each must still read as itself.
TEST_F(RuleCoreTest, ARuleAtAFreedRulesAddressIsParsedAgain) {
    // An optional builds its value inside itself, so each emplace puts the next number at the same
    // address. A cache that went by address alone would keep answering 0, the first number.
    std::optional<json::value> slot;
    for (int i = 0; i < 200; ++i) {
        slot.emplace(i);
        EXPECT_EQ(Run(*slot)->AsInteger(), i);
        slot.reset();
    }

    // Shared rules whose storage is freed with the last owner, the control block staying behind.
    for (int i = 0; i < 200; ++i) {
        slot.emplace(i);
        // The deleter empties the slot when the last owner goes, which is at the end of this
        // iteration and so before the next emplace.
        auto rule = std::shared_ptr<const json::value>(&*slot, [&slot](const json::value*) { slot.reset(); });
        EXPECT_EQ(processor->Execute(rule, &config)->AsInteger(), i);
        EXPECT_EQ(processor->Execute(rule, &config)->AsInteger(), i);
    }
}

// The cache does not keep shared rules alive, and their entries go once their owners have.
TEST_F(RuleCoreTest, SharedRulesLeaveTheCacheWithTheirOwners) {
    const auto rule = std::make_shared<const json::value>(json::parse(R"({"count":{"context":"global"}})"));
    processor->Execute(rule, &config);
    processor->Execute(rule, &config);
    EXPECT_EQ(count->calls, 2);
    // Still the sole owner after two runs, so the processor holds no strong reference.
    EXPECT_EQ(rule.use_count(), 1);
    const size_t kept = processor->CachedExpressionCount();
    EXPECT_EQ(kept, 1u);
    for (int i = 0; i < 1000; ++i) {
        // Each temporary dies at the end of this statement. If the entries stayed, the count would
        // reach 1001; the bound of 200 leaves room for sweeping in batches.
        processor->Execute(std::make_shared<const json::value>(i), &config);
    }
    EXPECT_LT(processor->CachedExpressionCount(), 200u);
    processor->Execute(rule, &config);
    EXPECT_EQ(count->calls, 3);
    EXPECT_THROW(processor->Execute(std::shared_ptr<const json::value>(), &config), Ember::ArgumentNullException);
}

TEST_F(RuleCoreTest, RulesAreParsedOncePerJsonNode) {
    const json::value rule = json::parse(R"({"count":{"context":"global"}})");
    const json::value twin = rule;
    Run(rule);
    Run(rule);
    EXPECT_EQ(processor->CachedExpressionCount(), 1u);
    Run(twin);
    EXPECT_EQ(processor->CachedExpressionCount(), 2u);
    // Two runs of one node and one of its twin make 3 calls: the parsed form is cached, not the
    // result.
    EXPECT_EQ(count->calls, 3);

    const json::value null;
    EXPECT_THROW(Run(null), Ember::NullReferenceException);
    try {
        // The rule is already cached, yet the missing config is noticed before the command runs,
        // so the count stays at 3.
        processor->Execute(rule, nullptr);
        FAIL();
    } catch (const Ember::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "executionConfig is null");
    }
    EXPECT_EQ(count->calls, 3);
}

// These classes do not parse text: the string 123 gives the integer 0, and a string is true when
// it is not empty. False prints as an empty string and true in lower case, unlike the JSON values
// in the next test.
TEST(RuleValuesTest, ValueClassesConvertByTheirOwnRules) {
    const StringVar digits("123");
    EXPECT_EQ(digits.AsInteger(), 0);
    EXPECT_TRUE(digits.AsBoolean());
    EXPECT_FALSE(StringVar("").AsBoolean());
    EXPECT_EQ(BooleanVar::FALSE->AsString(), "");
    EXPECT_EQ(BooleanVar::TRUE->AsString(), "true");
    EXPECT_EQ(BooleanVar::TRUE->AsInteger(), 1);
    EXPECT_EQ(NullVar::Null->AsString(), "");
    EXPECT_EQ(NullVar::Null->AsInteger(), 0);
    EXPECT_FALSE(NullVar::Null->AsBoolean());
    EXPECT_EQ(IntegerVar(-42).AsString(), "-42");
    EXPECT_FALSE(IntegerVar(0).AsBoolean());
    EXPECT_EQ(&BooleanVar::Of(true), &BooleanVar::TRUE);
}

// JSON strings are parsed: blanks around a number or a truth word and a leading plus are accepted,
// while the text keeps them. A numeric string has no truth value and a truth word no integer.
TEST(RuleValuesTest, JsonLiteralsConvertByTheJsonRules) {
    struct Case {
        const char* json;
        std::optional<std::string> text;
        std::optional<int64_t> integer;  // absent: conversion error
        std::optional<bool> truth;
    };
    // Fractions round to the nearest integer and halves to the even neighbour: 2.5 gives 2, 3.5
    // gives 4, -2.5 gives -2. Numbers beyond the signed 64-bit range fail as integers yet still
    // count as true, because they are not zero.
    const Case cases[] = {
        {R"("123")", "123", 123, std::nullopt},
        {R"("  -17 ")", "  -17 ", -17, std::nullopt},
        {R"("+5")", "+5", 5, std::nullopt},
        {R"(" TRUE ")", " TRUE ", std::nullopt, true},
        {R"("fAlSe")", "fAlSe", std::nullopt, false},
        {R"("12a")", "12a", std::nullopt, std::nullopt},
        {R"("")", "", std::nullopt, std::nullopt},
        {R"("9223372036854775808")", "9223372036854775808", std::nullopt, std::nullopt},
        {R"("-9223372036854775808")", "-9223372036854775808", INT64_MIN, std::nullopt},
        {"7", "7", 7, true},
        {"0", "0", 0, false},
        {"2.5", "2.5", 2, true},
        {"3.5", "3.5", 4, true},
        {"-2.5", "-2.5", -2, true},
        {"2.6", "2.6", 3, true},
        {"9223372036854775807", "9223372036854775807", INT64_MAX, true},
        {"18446744073709551615", "18446744073709551615", std::nullopt, true},
        {"1e30", "1e+30", std::nullopt, true},
        {"true", "True", 1, true},
        {"false", "False", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonVar var(json::parse(c.json));
        EXPECT_EQ(var.AsString(), c.text);
        if (c.integer) {
            EXPECT_EQ(var.AsInteger(), *c.integer);
        } else {
            EXPECT_THROW(var.AsInteger(), Ember::Exception);
        }
        if (c.truth) {
            EXPECT_EQ(var.AsBoolean(), *c.truth);
        } else {
            EXPECT_THROW(var.AsBoolean(), Ember::Exception);
        }
    }
    const JsonVar null{json::value()};
    // JSON null has no text at all, which differs from an empty string; the other two conversions
    // throw instead.
    EXPECT_FALSE(null.AsString().has_value());
    EXPECT_THROW(null.AsInteger(), Ember::InvalidCastException);
    EXPECT_THROW(null.AsBoolean(), Ember::InvalidCastException);
}

TEST(ExecutionConfigTest, ContextsAndDuplicates) {
    ExecutionConfig config;
    EXPECT_NO_THROW(config.AddContext("global", {}));
    try {
        config.AddContext("user", {});
        FAIL();
    } catch (const Ember::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "Cant add null context user");
    }
    config.AddContext("user", 1);
    config.AddContext("compare", 2);
    // Adding an existing name replaces its value, so user later reads 3 and is listed once.
    config.AddContext("user", 3);
    config.RemoveContext("compare");
    config.RemoveContext("absent");
    config.StatisticData.Add("unitSource", std::string("promocode"));
    config.StatisticData.Add("b", 2);
    auto tokens = std::make_shared<TokenProcessorWithCache>(std::make_shared<CommandTable>());
    config.SetTokenProcessor(tokens);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    config.SetServiceLocator(&locator);

    const auto copy = config.Duplicate();
    EXPECT_EQ(copy->TokenProcessor(), tokens);
    // The copy shares the token processor but starts without a service locator, so code that needs
    // one must set it again.
    EXPECT_EQ(copy->ServiceLocator(), nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : copy->ContextHash) keys.push_back(key);
    for (const auto& [key, value] : copy->StatisticData) keys.push_back(key);
    // Keys come out in the order they were added, not sorted: unitSource stands before b.
    EXPECT_EQ(keys, (std::vector<std::string>{"global", "user", "unitSource", "b"}));
    EXPECT_EQ(std::any_cast<int>(copy->ContextHash["user"]), 3);
    EXPECT_EQ(std::any_cast<std::string>(copy->StatisticData["unitSource"]), "promocode");
}

TEST(EqualityReferenceComparerTest, ComparesIdentityOnly) {
    Model::EqualityReferenceComparer<std::string> comparer;
    const std::string a = "same", b = "same";
    EXPECT_FALSE(comparer.Equals(&a, &b));
    EXPECT_TRUE(comparer.Equals(&a, &a));
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
    // The hash is taken from the content, so equal strings share a hash while Equals tells them
    // apart.
    EXPECT_EQ(comparer.GetHashCode(&a), std::hash<std::string>{}(a));
    EXPECT_THROW(comparer.GetHashCode(nullptr), Ember::NullReferenceException);
}

TEST(MetaPoolTest, LoansComeBackEmptyInDisposalOrder) {
    Meta::Pool::MetaPool pool;
    int made = 0;
    auto factory = [&] {
        ++made;
        return std::make_shared<std::vector<int64_t>>();
    };
    std::vector<int64_t>* first = nullptr;
    {
        auto entry = pool.GetList<std::vector<int64_t>>(factory);
        first = &entry.Value();
        entry.Value().assign({1, 2, 3});
        EXPECT_EQ(entry.Type(), std::type_index(typeid(std::vector<int64_t>)));
    }
    auto again = pool.GetList<std::vector<int64_t>>(factory);
    EXPECT_EQ(&again.Value(), first);
    EXPECT_TRUE(again.Value().empty());
    // Capacity survives, so the list was cleared rather than rebuilt, and the factory has run
    // once.
    EXPECT_GE(again.Value().capacity(), 3u);
    EXPECT_EQ(made, 1);

    auto second = pool.GetList<std::vector<int64_t>>(factory);
    EXPECT_NE(&second.Value(), first);
    std::vector<int64_t>* secondList = &second.Value();
    // This loan goes back first and the other after it, so the queue hands the lists out in that
    // order: x gets the second list, y the first.
    second.Dispose();
    again.Dispose();
    again.Dispose();  // a second disposal of one loan does nothing
    EXPECT_EQ(pool.PooledCount(typeid(std::vector<int64_t>)), 2u);
    auto x = pool.GetList<std::vector<int64_t>>(factory);
    auto y = pool.GetList<std::vector<int64_t>>(factory);
    EXPECT_EQ(&x.Value(), secondList);
    EXPECT_EQ(&y.Value(), first);
    // The list is now lent to y; the ended loan refuses access instead of exposing it.
    EXPECT_THROW(again.Value(), Ember::InvalidOperationException);

    // Another list type has a queue of its own.
    EXPECT_EQ(pool.PooledCount(typeid(std::vector<int32_t>)), 0u);
    pool.GetList<std::vector<int32_t>>([&] {
        ++made;
        return std::make_shared<std::vector<int32_t>>();
    });
    EXPECT_EQ(made, 3);
}

TEST(MetaPoolTest, ALoanFailedInItsScopeIsBackEmpty) {
    Meta::Pool::MetaPool pool;
    auto factory = [] { return std::make_shared<std::vector<int64_t>>(); };
    std::vector<int64_t>* list = nullptr;
    try {
        auto entry = pool.GetList<std::vector<int64_t>>(factory);
        list = &entry.Value();
        entry.Value().push_back(7);
        // Unwinding destroys the loan, which is what returns the list; the 7 in it must not reach
        // the next borrower.
        throw Ember::InvalidOperationException("item failed");
    } catch (const Ember::InvalidOperationException&) {
    }
    auto entry = pool.GetList<std::vector<int64_t>>(factory);
    EXPECT_EQ(&entry.Value(), list);
    EXPECT_TRUE(entry.Value().empty());
    EXPECT_THROW(pool.GetList<std::vector<int64_t>>([]() -> std::shared_ptr<std::vector<int64_t>> {
        throw Ember::InvalidOperationException("factory");
    }), Ember::InvalidOperationException);
}

TEST(ScriptTraceTest, RecordsReplaceByPath) {
    MyDebug::ScriptDebugging::ScriptExecutionInfo script("bonus_1", "Title", json::object{{"nothing", json::object{}}});
    MyDebug::ScriptDebugging::ExpressionExecutionInfo first("sum", "0", "global", {}, {}, "3");
    MyDebug::ScriptDebugging::ExpressionExecutionInfo second("sum", "0", "global", {}, {}, "4");
    // Both records have the path 0, so the second replaces the first: one entry remains, with
    // result 4. The ids still differ, since an id belongs to a record and not to its path.
    script.ExpressionCompleted(first);
    script.ExpressionCompleted(second);
    EXPECT_EQ(script.Expressions().Count(), 1);
    EXPECT_EQ(script.Expressions()["0"].Result(), "4");
    EXPECT_NE(first.Id(), second.Id());
    // An id has the text form of a UUID: 36 characters, where index 14, just after the second
    // hyphen, is the version digit, 4 for random ones.
    EXPECT_EQ(first.Id().size(), 36u);
    EXPECT_EQ(first.Id()[14], '4');
}

}  // namespace
