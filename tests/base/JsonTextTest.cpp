#include "base/JsonText.h"
#include "base/JsonCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../support/DamagedJson.h"
#include "base/Exceptions.h"

namespace Ember {
namespace {

std::string FailureOf(const std::string& text) {
    try {
        ParseJson(text);
    } catch (const FormatException& e) {
        return e.what();
    }
    return "no failure";
}

TEST(JsonTextTest, EveryDamagedDocumentFailsWithItsPlaceAndFault) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        const std::string message = FailureOf(bad.Text);
        EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
        EXPECT_EQ(message.rfind("line ", 0), 0u) << bad.Name << ": " << message;
    }
}

TEST(JsonTextTest, SoundDocumentsReadAsBoostReadsThem) {
    const auto value = ParseJson("{\"b\": [1, -2, 18446744073709551615, 1.5e3, \"x\\u00e9\", true, null], \"a\": {}}");
    ASSERT_TRUE(value.is_object());
    const auto& object = value.as_object();
    EXPECT_EQ(object.begin()->key(), "b");
    const auto& list = object.at("b").as_array();
    EXPECT_EQ(list.at(1).as_int64(), -2);
    EXPECT_EQ(list.at(2).as_uint64(), 18446744073709551615u);
    EXPECT_EQ(list.at(3).as_double(), 1500.0);
    EXPECT_EQ(list.at(4).as_string(), "x\xc3\xa9");
    EXPECT_TRUE(object.at("a").as_object().empty());
    // The same name in two objects is no repeat.
    EXPECT_NO_THROW(ParseJson("[{\"a\": 1}, {\"a\": 2, \"b\": {\"a\": 3}}]"));
}

TEST(JsonTextTest, TheDepthLimitIsTheCallers) {
    EXPECT_NO_THROW(ParseJson(TestSupport::Nested(32)));
    EXPECT_NE(FailureOf(TestSupport::Nested(33)).find("too deep"), std::string::npos);
    JsonReadOptions deeper;
    deeper.MaxDepth = 100;
    EXPECT_NO_THROW(ParseJson(TestSupport::Nested(100), deeper));
}

TEST(JsonTextTest, AHugeRepeatedKeyIsEchoedCut) {
    const std::string key(1 << 20, 'k');
    const std::string message = FailureOf("{\"" + key + "\": 1, \"" + key + "\": 2}");
    EXPECT_LT(message.size(), 600u) << message.substr(0, 600);
    EXPECT_NE(message.find("... (1048576 characters)"), std::string::npos);
    EXPECT_NE(message.find("duplicate member"), std::string::npos);
}

// Objects of many members, with the repeat early or late in them.
std::string ManyMembers(int count, const std::string& repeated) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    return text + "\"" + repeated + "\": 0}";
}

TEST(JsonTextTest, ARepeatIsFoundWhereItStandsInObjectsOfAnySize) {
    struct Case {
        std::string text;
        std::string repeated;  // its second spelling, whose closing quote is the place
        std::string path;
    };
    const Case cases[] = {
        {ManyMembers(40, "k0"), "\"k0\": 0}", "k0"},
        {ManyMembers(40, "k39"), "\"k39\": 0}", "k39"},
        {ManyMembers(3, "k2"), "\"k2\": 0}", "k2"},
        {"{\"a\": 1, \"\\u0061\": 2}", "\"\\u0061\"", "a"},
        {"[{\"x\": {\"a\": 1}}, {\"x\": {\"b\": 1, \"b\": 2}}]", "\"b\": 2", "[1].x.b"},
    };
    for (const auto& c : cases) {
        const size_t quote = c.text.rfind(c.repeated) + c.repeated.find('"', 1);
        EXPECT_EQ(FailureOf(c.text),
                  "line 1, column " + std::to_string(quote + 1) + ", member " + c.path + ": duplicate member")
            << c.text;
    }
    // Two sibling objects of the same many names repeat nothing.
    std::string siblings = "[" + ManyMembers(40, "last") + ", " + ManyMembers(40, "last") + "]";
    EXPECT_NO_THROW(ParseJson(siblings));
}

TEST(JsonTextTest, TheFirstFaultInTheTextIsTheOneReported) {
    // A repeat before a syntax fault is reported as the repeat, and a syntax fault before a
    // repeat as that fault, exactly as when the other fault is not there.
    EXPECT_EQ(FailureOf("{\"a\": 1, \"a\": 2, \"b\": tru}"), FailureOf("{\"a\": 1, \"a\": 2, \"b\": true}"));
    EXPECT_EQ(FailureOf("{\"a\": tru, \"a\": 2}"), FailureOf("{\"a\": tru, \"b\": 2}"));
    EXPECT_EQ(FailureOf("{\"a\": 1e999, \"a\": 2}"), FailureOf("{\"a\": 1e999, \"b\": 2}"));
    EXPECT_EQ(FailureOf("{\"a\": 1, \"a\": 1e999}"), FailureOf("{\"a\": 1, \"a\": 2}"));
}

std::string CheckFailureOf(const std::string& text, const JsonReadOptions& options = {}) {
    try {
        CheckJson(text, options);
    } catch (const FormatException& e) {
        return e.what();
    }
    return "no failure";
}

// The reader that keeps no tree must refuse exactly what the tree reader refuses, word for word.
TEST(JsonTextTest, CheckingWithoutATreeFailsAsReadingDoes) {
    std::vector<std::string> texts;
    for (const auto& bad : TestSupport::DamagedJsonSet()) texts.push_back(bad.Text);
    texts.insert(texts.end(), {
        ManyMembers(40, "k0"),
        ManyMembers(40, "k39"),
        "{\"a\": 1, \"\\u0061\": 2}",
        "[{\"x\": {\"a\": 1}}, {\"x\": {\"b\": 1, \"b\": 2}}]",
        "{\"a\": 1, \"a\": 2, \"b\": tru}",
        "{\"a\": 1e999, \"a\": 2}",
        "{\"a\": \"unterminated",
        "{\"b\": [1, -2, 18446744073709551615, 1.5e3, \"x\\u00e9\", true, null], \"a\": {}}",
        "[" + ManyMembers(40, "last") + ", " + ManyMembers(40, "last") + "]",
        TestSupport::Nested(32),
        TestSupport::Nested(33),
    });
    for (const std::string& text : texts) {
        EXPECT_EQ(CheckFailureOf(text), FailureOf(text)) << text.substr(0, 80);
    }
    JsonReadOptions deeper;
    deeper.MaxDepth = 100;
    EXPECT_EQ(CheckFailureOf(TestSupport::Nested(100), deeper), "no failure");
}

TEST(JsonTextTest, AnArenaHoldsTheSameTree) {
    const std::string text = "{\"b\": [1, \"x\", {\"c\": null}], \"a\": 2.5}";
    JsonReadOptions options;
    options.Storage = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    const boost::json::value inArena = ParseJson(text, options);
    EXPECT_EQ(inArena, ParseJson(text));
    EXPECT_EQ(inArena.storage().get(), options.Storage.get());
    EXPECT_EQ(inArena.as_object().at("b").as_array().at(2).storage().get(), options.Storage.get());
}

TEST(JsonTextTest, ExcerptCutsWholeCharactersAndSaysTheLength) {
    struct Case {
        std::string text;
        size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc... (4 characters)"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9... (4 characters)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text, c.limit), c.expected) << c.text;
    EXPECT_EQ(Excerpt(std::string(201, 'x')), std::string(200, 'x') + "... (201 characters)");
}

TEST(JsonTextTest, PlacesCountLinesAndCharacters) {
    const std::string text = "ab\n\xc3\xa9x\ny";
    EXPECT_EQ(DescribePlace(PlaceOf(text, 0)), "line 1, column 1");
    EXPECT_EQ(DescribePlace(PlaceOf(text, 5)), "line 2, column 2");
    EXPECT_EQ(DescribePlace(PlaceOf(text, 7)), "line 3, column 1");
    EXPECT_EQ(DescribePlace(PlaceOf(text, 100)), "line 3, column 2");
}

TEST(JsonTextTest, AddedContextKeepsTheKindAndTheMessage) {
    try {
        try {
            throw ArgumentException("An item with the same key has already been added.", "key");
        } catch (Exception& e) {
            e.AddContext("locations.json: line 2, column 3");
            throw;
        }
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), "locations.json: line 2, column 3: An item with the same key has already been added.");
        EXPECT_EQ(e.ParamName(), "key");
    }
}

}  // namespace
}  // namespace Ember
