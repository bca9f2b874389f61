/*
 * Checks the commands that compute, compare, branch and draw random numbers, mostly as tables of
 * rule text and expected outcome. Check evaluates one row, sorts the result or the exception by
 * the row's Expect value and, where asked, compares the saved seed with the one that a given
 * number of draws would leave. The seed lives in the saved state and moves on with each draw, so a
 * test that needs a fixed starting point sets it again before evaluating. The last two tests call
 * the processor directly, for repeated failures of one parsed rule and for the contents of the
 * default configuration and command tables.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "base/Exceptions.h"
#include "meta/core/IVar.h"

namespace {

using Meta::Command::BooleanVar;
using Meta::Command::NullVar;
using Meta::Command::VarPtr;

// Null, True and False stand for the shared variable objects, Integer and Text for a converted
// value, and Error for an Ember::Exception thrown by the evaluation.
enum class Expect { Null, True, False, Integer, Text, Error };

// Rows are filled by position, so one that checks only the draws still has to write the fields
// before it, as in "Expect::Null, 0, nullptr, 1". An Error row needs a text, because Check
// compares the exception's kind with it.
struct Case {
    const char* rule;
    Expect expect;
    int64_t integer = 0;         // Integer: the value
    const char* text = nullptr;  // Text: the value; Error: the message, or the error kind's name
    int draws = -1;              // draws from the random source; -1: not checked
};

struct ValueCommandsTest : ::testing::Test, RulesTesting::RulesFixture {
    // The ASSERT lines leave this method on a mismatch, which keeps the switch below from using an
    // empty result. They do not end the calling test, so the remaining rows are still checked.
    void Check(const Case& c) {
        SCOPED_TRACE(c.rule);
        const int32_t before = Seed();
        VarPtr result;
        try {
            result = Eval(c.rule);
            ASSERT_NE(c.expect, Expect::Error) << "no error";
        } catch (const Ember::Exception& e) {
            ASSERT_EQ(c.expect, Expect::Error) << e.KindName() << ": " << e.Message();
            const std::string kind = e.KindName();
            // The text is tried as the kind first and as the message second:
            // "KeyNotFoundException" matches by kind, "No function [x] found" by message. A row
            // therefore pins either of them, not both.
            if (kind != c.text) {
                EXPECT_EQ(e.Message(), c.text) << kind;
            }
        }
        switch (c.expect) {
            case Expect::Null:
                EXPECT_EQ(result, NullVar::Null);
                break;
            case Expect::True:
                EXPECT_EQ(result, BooleanVar::TRUE);
                break;
            case Expect::False:
                EXPECT_EQ(result, BooleanVar::FALSE);
                break;
            case Expect::Integer:
                // AsInteger converts, so Integer rows also cover results that are not numbers: the
                // "string" command over 123 is expected to read as 0.
                EXPECT_EQ(result->AsInteger(), c.integer);
                break;
            case Expect::Text:
                EXPECT_EQ(result->AsString(), std::optional<std::string>(c.text));
                break;
            case Expect::Error:
                break;
        }
        // An expected error does not return early, so the draws made before a failure are checked
        // as well.
        if (c.draws >= 0) {
            EXPECT_EQ(Seed(), SeedAfter(before, c.draws)) << "draws";
        }
    }
};

// The rows also fix the order of evaluation. An unknown function in an unknown context reports the
// context, so that is looked at first. A false "if" never touches its command, even one that names
// no known function. "and" and "or" stop at the deciding item: the "chance" behind it would cost a
// draw, and the rows expect none.
TEST_F(ValueCommandsTest, ControlValueAndComparisonCommands) {
    // Arithmetic wraps at 64 bits: 9223372036854775807 + 1 gives INT64_MIN, as does
    // 4611686018427387904 * 2. The short comparisons follow a wrapped difference:
    // 9223372036854775807 minus -1 comes out negative, so "gt" is false and "lt" true, while
    // "greater" on the same operands is true. Fractions are cut before multiplying, so 2.5 and
    // "-3" give 2 * -3 = -6. An "if" counts as zero in a sum even when its command is 5, hence 0 +
    // 3 = 3.
    const Case cases[] = {
        {R"({"equal":{"context":"global","command1":1,"command2":1}})", Expect::True},
        {R"({"equal":{"context":"user","command1":1,"command2":2},"nothing":{}})", Expect::False},
        {R"({"equal":{"command1":1,"command2":1}})", Expect::Error, 0, "ArgumentNullException"},
        {R"({"x":{"context":"nope"}})", Expect::Error, 0, "No context [nope] found"},
        {R"({"x":{"context":"compare"}})", Expect::Error, 0, "No function [x] found"},
        {R"({"equal":{"context":"global","command1":1}})", Expect::Error, 0, "KeyNotFoundException"},
        {R"({"if":{"context":"global","condition":true}})", Expect::Null},
        {R"({"if":{"context":"global","condition":false,"command":{"x":{}}}})", Expect::Null},
        {R"({"if":{"context":"global","condition":"yes"}})", Expect::Error, 0, "FormatException"},
        {R"({"sum":{"context":"global","command1":{"if":{"context":"global","condition":true,"command":5}},
             "command2":3}})", Expect::Integer, 3},
        {R"({"integer":{"context":"global","value":" 123 "}})", Expect::Integer, 123},
        {R"({"string":{"context":"global","value":123}})", Expect::Integer, 0},
        {R"({"string":{"context":"global","value":true}})", Expect::Text, 0, "True"},
        {R"({"all":{"context":"global","items":[1,{"nothing":{"context":"global"}}]}})", Expect::Null},
        {R"({"all":{"context":"global","items":[1,null]}})", Expect::Error, 0, "NullReferenceException"},
        {R"({"and":{"context":"global","items":[]}})", Expect::True},
        {R"({"or":{"context":"global","items":[]}})", Expect::False},
        {R"({"and":{"context":"global","items":[true,false,{"chance":{"context":"global","value":1}}]}})",
         Expect::False, 0, nullptr, 0},
        {R"({"or":{"context":"global","items":[0,"true",{"chance":{"context":"global","value":1}}]}})", Expect::True,
         0, nullptr, 0},
        {R"({"not":{"context":"global","command":0}})", Expect::True},
        {R"({"hasContext":{"context":"global","contextName":"compare"}})", Expect::True},
        {R"({"hasContext":{"context":"global","contextName":"Compare"}})", Expect::False},
        {R"({"range":{"context":"global","min":5,"max":5,"command":5}})", Expect::True},
        {R"({"range":{"context":"global","min":5,"max":4,"command":5}})", Expect::False},
        {R"({"equalString":{"context":"global","command1":"a","command2":"a"}})", Expect::True},
        {R"({"equalString":{"context":"global","command1":"a","command2":"A"}})", Expect::False},
        {R"({"equalString":{"context":"global","command1":null,"command2":null}})", Expect::True},
        {R"({"equalString":{"context":"global","command1":null,"command2":""}})", Expect::False},
        {R"({"equalString":{"context":"global","command1":{"nothing":{"context":"global"}},"command2":""}})",
         Expect::True},
        {R"({"greater":{"context":"global","command1":9223372036854775807,"command2":-1}})", Expect::True},
        {R"({"gt":{"context":"global","a":9223372036854775807,"b":-1}})", Expect::False},
        {R"({"lt":{"context":"global","a":9223372036854775807,"b":-1}})", Expect::True},
        {R"({"gte":{"context":"global","a":2,"b":2}})", Expect::True},
        {R"({"lte":{"context":"global","a":2,"b":2}})", Expect::True},
        {R"({"lt":{"context":"global","a":2,"b":2}})", Expect::False},
        {R"({"eq":{"context":"global","a":-9223372036854775808,"b":-9223372036854775808}})", Expect::True},
        {R"({"greaterOrEqual":{"context":"global","command1":1,"command2":2}})", Expect::False},
        {R"({"lesser":{"context":"global","command1":1,"command2":2}})", Expect::True},
        {R"({"lesserOrEqual":{"context":"global","command1":3,"command2":2}})", Expect::False},
        {R"({"sum":{"context":"global","command1":9223372036854775807,"command2":1}})", Expect::Integer, INT64_MIN},
        {R"({"multiplication":{"context":"global","command1":4611686018427387904,"command2":2}})", Expect::Integer,
         INT64_MIN},
        {R"({"multiplication":{"context":"global","command1":2.5,"command2":"-3"}})", Expect::Integer, -6},
        {R"({"max":{"context":"global","command1":-4,"command2":3}})", Expect::Integer, 3},
        {R"({"sum":{"context":"global","command1":18446744073709551615,"command2":1}})", Expect::Error, 0,
         "OverflowException"},
        {R"({"nothing":{"context":"global"}})", Expect::Null},
        {R"({"restriction":{"context":"global","restrictionId":"r","invertRestriction":true}})", Expect::Null},
        {R"({"restriction":{"context":"global","restrictionId":"r"}})", Expect::Error, 0, "KeyNotFoundException"},
        {R"({"executeRestriction":{"context":"global","key":"k"}})", Expect::True},
    };
    // The rows share one fixture and the seed is not reset between them; Check takes the seed
    // before each row, so its draw counts stay relative.
    for (const Case& c : cases) Check(c);
}

// The number of draws matters as much as the result, since one draw more or less would shift all
// later random results of the saved state.
TEST_F(ValueCommandsTest, RandomCommandsDrawFromTheSavedSeed) {
    const int32_t seed = Seed();
    // "random" with equal bounds and weights that are all zero draw nothing, while "chance" draws
    // even for 0 or a negative value. A "chance" looks for its command only after a successful
    // roll, so the missing command is an error at 1000000 and unnoticed at -5. For weights [0,5,0]
    // only the middle item can be picked. Weights [0,3] over a single item fail after the draw,
    // because the pick is index 1; the negative weight in [-1,0] fails before it.
    const Case cases[] = {
        {R"({"random":{"context":"global","min":7,"max":7}})", Expect::Integer, 7, nullptr, 0},
        // The low 32 bits of 4294967303 are 7.
        {R"({"random":{"context":"global","min":4294967303,"max":7}})", Expect::Integer, 7, nullptr, 0},
        {R"({"random":{"context":"global","min":8,"max":7}})", Expect::Error, 0, "ArgumentOutOfRangeException", 0},
        {R"({"chance":{"context":"global","value":0,"command":{"x":{}}}})", Expect::Null, 0, nullptr, 1},
        {R"({"chance":{"context":"global","value":-5}})", Expect::Null, 0, nullptr, 1},
        {R"({"chance":{"context":"global","value":1000000}})", Expect::Error, 0, "KeyNotFoundException", 1},
        {R"({"weight":{"context":"global","chances":[0,5,0],
             "items":[{"x1":{"context":"global"}},{"nothing":{"context":"global"}},{"x3":{"context":"global"}}]}})",
         Expect::Null, 0, nullptr, 1},
        {R"({"weight":{"context":"global","chances":[0,0],"items":[{"x1":{"context":"global"}},null]}})", Expect::Null,
         0, nullptr, 0},
        {R"({"weight":{"context":"global","chances":[-1,0],"items":[null,null]}})", Expect::Error, 0,
         "ArgumentOutOfRangeException", 0},
        {R"({"weight":{"context":"global","chances":[{"x1":{"context":"global"}}]}})", Expect::Error, 0,
         "KeyNotFoundException", 0},
        {R"({"weight":{"context":"global","chances":[0,3],"items":[null]}})", Expect::Error, 0,
         "ArgumentOutOfRangeException", 1},
        {R"({"restrictionWeight":{"context":"global","chances":[1,1],"restrictions":[null,null],
             "items":[null,null],"elseItems":[null,null]}})", Expect::Null, 0, nullptr, 2},
        {R"({"restrictionWeight":{"context":"global","chances":[1,1],"restrictions":[null,null],
             "items":[null,{"x2":{"context":"global"}}],"elseItems":[null,null]}})", Expect::Error, 0,
         "No function [x2] found"},
        {R"({"restrictionWeight":{"context":"global","chances":[1],"restrictions":[false],
             "items":[{"x1":{"context":"global"}}],"elseItems":[{"x2":{"context":"global"}}]}})", Expect::Error, 0,
         "No function [x2] found", 1},
        {R"({"restrictionWeight":{"context":"global","chances":[1,1],"restrictions":[false,true],
             "items":[{"x1":{"context":"global"}},{"x2":{"context":"global"}}],"elseItems":[null,null]}})",
         Expect::Error, 0, "No function [x2] found"},
        {R"({"restrictionWeight":{"context":"global","chances":[0,-3],"restrictions":[],"items":[],
             "elseItems":[]}})", Expect::Null, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from the same seed, so adding, removing or moving rows does not change
        // what the others draw.
        Seed() = seed;
        Check(c);
    }

    // "random" gives the draw that follows the one "chance" made.
    Seed() = seed;
    // command1 is evaluated first: its "chance" takes draw one and adds zero to the sum. The sum
    // is then exactly what "random" made of draw two, which fails if the operands are evaluated in
    // the other order.
    const VarPtr value = Eval(R"({"sum":{"context":"global",
        "command1":{"if":{"context":"global","condition":true,"command":{"chance":{"context":"global","value":0}}}},
        "command2":{"random":{"context":"global","min":0,"max":1000}}}})");
    EXPECT_EQ(value->AsInteger(), DrawFrom(SeedAfter(seed, 1), 0, 1000));
    EXPECT_EQ(Seed(), SeedAfter(seed, 2));
}

TEST_F(ValueCommandsTest, WeightedScratchListsGoBackToThePoolAlsoOnFailure) {
    // A nested weight borrows a second list while the outer one is out; a failing item still
    // returns both, so the same rule runs again with the same outcome.
    const std::string rule = R"({"weight":{"context":"global","chances":[1],"items":[
        {"weight":{"context":"global","chances":[2],"items":[{"x":{"context":"global"}}]}}]}})";
    // Parsed once and passed to Execute directly: Eval would create a new node on each round, and
    // the parse cache, keyed by node address, would not be hit again.
    const auto& parsed = Rule(rule);
    // The second and third rounds start with whatever the failed round before them left behind.
    // Both weights have a single positive entry, so each round reaches the unknown function "x"
    // whatever the seed is.
    for (int i = 0; i < 3; ++i) {
        try {
            processor->Execute(parsed, nullptr);
            FAIL();
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), "No function [x] found");
        }
    }
}

// Covers the default configuration, then the relation between the two command tables, and at the
// end a configuration changed by its caller. The last part alters the same config object, so those
// steps depend on their order.
TEST_F(ValueCommandsTest, DefaultConfigurationAndCommandTables) {
    const auto config = processor->GetDefaultConfig();
    std::vector<std::string> contexts;
    for (const auto& [name, subject] : config->ContextHash) {
        contexts.push_back(name);
        // any_cast needs the exact stored type: a subject stored as Processor* instead of
        // IProcessor* would throw here.
        EXPECT_EQ(std::any_cast<Meta::Command::IProcessor*>(subject), processor.get());
    }
    // The comparison includes order, so the contexts must iterate as listed and not
    // alphabetically.
    EXPECT_EQ(contexts, (std::vector<std::string>{"global", "user", "compare"}));
    EXPECT_EQ(config->ServiceLocator(), &locator);
    EXPECT_EQ(config->TokenProcessor(), processor->TokenProcessor());
    EXPECT_EQ(config->StatisticData.Count(), 0);

    const auto& readOnly = *processor->ReadOnlyCommandsRepository();
    // Only the first ten names are pinned, in iteration order; commands further back may be added
    // or moved without breaking this check.
    const std::vector<std::string> firstNames{"if", "integer", "string", "all", "chance", "weight",
                                              "restrictionWeight", "restriction", "and", "or"};
    std::vector<std::string> names;
    for (const auto& [name, command] : readOnly) {
        if (names.size() < firstNames.size()) names.push_back(name);
        // The full table holds the very same command objects.
        EXPECT_EQ(processor->CommandRepository()->Item(name), command) << name;
    }
    EXPECT_EQ(names, firstNames);

    // Evaluating through the configuration's token processor, here one over the read-only table.
    config->SetTokenProcessor(
        std::make_shared<Meta::Command::TokenProcessorWithCache>(processor->ReadOnlyCommandsRepository()));
    // "if" without a command gives null whether its condition holds or not. What counts is that
    // nothing is thrown: both "if" and the nested "equal" must be found in the read-only table.
    EXPECT_EQ(Eval(R"({"if":{"context":"global","condition":{"equal":{"context":"global","command1":1,
        "command2":1}}}})", config.get()), NullVar::Null);

    // Without "user" the same command fails with the no-context error.
    config->RemoveContext("user");
    try {
        Eval(R"({"nothing":{"context":"user"}})", config.get());
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "No context [user] found");
    }
}

}  // namespace
