/*
 * Compares the project's JSON reader with Boost.JSON as the reference. Sound texts must give the
 * same tree, and refused ones must raise a FormatException whose message begins with the place of
 * the fault. Most tests go through two helpers that turn a failure into its message, so the tree
 * reader and the reader that keeps no tree can be compared as plain strings. Further tests cover
 * the depth limit, repeated members, storage in an arena, and the helpers that cut long texts,
 * describe places and add context to an exception.
 */
#include "base/JsonText.h"
#include "base/JsonCheck.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../support/DamagedJson.h"
#include "base/Exceptions.h"

namespace Ember {
namespace {

// Turns the outcome into a string: the message on failure, or "no failure". Just FormatException
// is caught, so an exception of an unrelated kind escapes and fails the calling test.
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
        // rfind with position 0 can match only at the very start, so this is a "begins with" check
        // that costs no search through the message.
        EXPECT_EQ(message.rfind("line ", 0), 0u) << bad.Name << ": " << message;
    }
}

TEST(JsonTextTest, SoundDocumentsReadAsBoostReadsThem) {
    const auto value = ParseJson("{\"b\": [1, -2, 18446744073709551615, 1.5e3, \"x\\u00e9\", true, null], \"a\": {}}");
    ASSERT_TRUE(value.is_object());
    const auto& object = value.as_object();
    // Members keep the order of the text: "b" stands first although "a" sorts before it.
    EXPECT_EQ(object.begin()->key(), "b");
    const auto& list = object.at("b").as_array();
    EXPECT_EQ(list.at(1).as_int64(), -2);
    // This is 2^64 - 1, too large for int64, so it must arrive as the unsigned kind and not as a
    // rounded double.
    EXPECT_EQ(list.at(2).as_uint64(), 18446744073709551615u);
    EXPECT_EQ(list.at(3).as_double(), 1500.0);
    EXPECT_EQ(list.at(4).as_string(), "x\xc3\xa9");
    EXPECT_TRUE(object.at("a").as_object().empty());
    // The same name in two objects is no repeat.
    EXPECT_NO_THROW(ParseJson("[{\"a\": 1}, {\"a\": 2, \"b\": {\"a\": 3}}]"));
}

// The same kinds and, for doubles, the same bits.
void ExpectSameTree(const boost::json::value& got, const boost::json::value& want, const std::string& text) {
    // The kinds must agree before the as_ accessors below are used, since those throw on another
    // kind. A fatal failure leaves just this call, so the callers further up the recursion go on
    // with their next element.
    ASSERT_EQ(got.kind(), want.kind()) << text;
    if (want.is_double()) {
        // Comparing bits tells -0.0 from 0.0, which == would not, and catches a result that is off
        // in the last place.
        EXPECT_EQ(std::bit_cast<uint64_t>(got.as_double()), std::bit_cast<uint64_t>(want.as_double())) << text;
    } else if (want.is_array()) {
        ASSERT_EQ(got.as_array().size(), want.as_array().size()) << text;
        for (size_t i = 0; i < want.as_array().size(); ++i) ExpectSameTree(got.as_array()[i], want.as_array()[i], text);
    } else if (want.is_object()) {
        ASSERT_EQ(got.as_object().size(), want.as_object().size()) << text;
        // Both objects are walked in step, so the order of the members is compared as well as
        // their content. The size check above keeps the iterator from running past the end.
        auto it = got.as_object().begin();
        for (const auto& member : want.as_object()) {
            EXPECT_EQ(it->key(), member.key()) << text;
            ExpectSameTree(it->value(), member.value(), text);
            ++it;
        }
    } else {
        // Strings, integers, booleans and null are left here, and for them plain equality is
        // exact.
        EXPECT_EQ(got, want) << text;
    }
}

TEST(JsonTextTest, EverySpellingReadsAsBoostReadsIt) {
    const std::string texts[] = {
        "0", "-0", "-0.0", "0e5", "0.000", "7", "-7", "1.5", "-2.25", "1E+2", "1e-2", "12e0", "5e005",
        "999999999999999", "1000000000000000", "9999999999999999", "-999999999999999999", "9223372036854775807",
        "9223372036854775808", "-9223372036854775808", "18446744073709551615", "123456789012345678901234",
        "0.123456789012345", "0.1234567890123456", "123456789.123456789", "1234567890123.45678", "1.7976931348623157e308",
        "4.9e-324", "1e22", "1e23", "1e-22", "1e-23", "123.456e-20", "0.1e-21", "3.14159", "2.718281828459045",
        "0.30000000000000004", "1e0001", "[1.25e1, -0.5E-1, 100e-2]",
        "\"\"", "\"plain\"", "\"tab\\tnew\\nline\\r\\b\\f\\/\\\\\\\"\"", "\"\\u00e9\\u20ac\\ud83d\\ude00\"",
        "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\x7f\"", "\"\xef\xbf\xbf\xf4\x8f\xbf\xbf\xed\x9f\xbf\"",
        "{\"k\\u0065y\": 1, \"k\\ney\": 2}", "true", "false", "null", " \t\r\n[ ] ", "{}", "[[], {}, [[]]]",
        "{\"a\" : {\"b\" :[ 1 ,2 ] } , \"c\":\"d\"}",
    };
    // Each text is read by both readers in the same run, so the expected trees are Boost's own and
    // need no writing out.
    for (const std::string& text : texts) {
        ExpectSameTree(ParseJson(text), boost::json::parse(text), text);
    }
    // Numbers of every length and power the files hold, and beyond.
    std::mt19937 rng(7);
    // The generator has a fixed seed, so a failing text comes back on the next run.
    for (int i = 0; i < 4000; ++i) {
        std::string text = rng() % 3 == 0 ? "-" : "";
        const auto digits = [&](size_t count, bool leading) {
            // A leading digit is drawn from 1 to 9, because JSON allows no number such as 012.
            // Fraction digits pass false and may begin with 0, as in 3.05.
            for (size_t d = 0; d < count; ++d) text += static_cast<char>('0' + (d == 0 && leading ? 1 + rng() % 9 : rng() % 10));
        };
        // Gives 0 to 19 digits, with 0 standing for a lone "0". Nineteen digits reach past the
        // largest int64, 9223372036854775807, so signed, unsigned and double results can all come
        // up.
        const size_t whole = rng() % 20;
        if (whole == 0) text += '0'; else digits(whole, true);
        if (rng() % 3 != 0) {
            text += '.';
            digits(1 + rng() % 20, false);
        }
        if (rng() % 3 == 0) {
            text += rng() % 2 ? 'e' : 'E';
            if (rng() % 2) text += rng() % 2 ? '-' : '+';
            text += std::to_string(rng() % 40);
        }
        const boost::json::value want = boost::json::parse(text);
        if (want.is_double() && !std::isfinite(want.as_double())) continue;
        // The number is read inside an array, so here it ends at a bracket, while the list above
        // has numbers that end with the text.
        ExpectSameTree(ParseJson("[" + text + "]").as_array().at(0), want, text);
    }
}

TEST(JsonTextTest, WhatBoostRefusesFailsWithItsPlace) {
    // Broken or overlong UTF-8, surrogates, control characters, unknown and short escapes,
    // and numbers and words cut short.
    const std::string texts[] = {
        "[\"\xc0\xaf\"]", "[\"\xe0\x80\xaf\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]",
        "[\"\xf8\x88\x80\x80\x80\"]", "[\"\x80\"]", "[\"\xc3\"]", "[\"\xe2\x82\"]", "[\"a\x01b\"]",
        "[\"\\x\"]", "[\"\\u12\"]", "[\"\\ud800\"]", "[01]", "[-01]", "[1.]", "[.5]", "[1e]", "[1e+]", "[-]",
        "[+1]", "[1,]", "{\"a\":1,}", "[tru]", "[nul]", "{\"a\" 1}", "{\"a\":}", "{1:2}", "[1 2]", "[\"a\"",
    };
    for (const std::string& text : texts) {
        // With an error code Boost reports a refusal instead of throwing, so Boost decides for
        // each text which branch applies. A text it accepts must give the same tree.
        boost::json::error_code ec;
        const boost::json::value want = boost::json::parse(text, ec);
        if (ec) {
            EXPECT_EQ(FailureOf(text).rfind("line 1, column ", 0), 0u) << text;
        } else {
            ExpectSameTree(ParseJson(text), want, text);
        }
    }
}

TEST(JsonTextTest, TheDepthLimitIsTheCallers) {
    // Without options the limit is 32 and it is inclusive: Nested(32) passes and Nested(33) is
    // refused. The same holds for the limit of 100 set below.
    EXPECT_NO_THROW(ParseJson(TestSupport::Nested(32)));
    EXPECT_NE(FailureOf(TestSupport::Nested(33)).find("too deep"), std::string::npos);
    JsonReadOptions deeper;
    deeper.MaxDepth = 100;
    EXPECT_NO_THROW(ParseJson(TestSupport::Nested(100), deeper));
}

TEST(JsonTextTest, AHugeRepeatedKeyIsEchoedCut) {
    // 1 << 20 is 1048576, the length the message must state in place of the whole key.
    const std::string key(1 << 20, 'k');
    const std::string message = FailureOf("{\"" + key + "\": 1, \"" + key + "\": 2}");
    EXPECT_LT(message.size(), 600u) << message.substr(0, 600);
    EXPECT_NE(message.find("... (1048576 characters)"), std::string::npos);
    EXPECT_NE(message.find("duplicate member"), std::string::npos);
}

// Objects of many members, with the repeat early or late in them.
std::string ManyMembers(int count, const std::string& repeated) {
    // Writes the members k0 to k(count-1) and then the given name once more. ManyMembers(3, "k2")
    // gives {"k0": 0, "k1": 1, "k2": 2, "k2": 0}. A name outside that series, such as "last",
    // makes an object without a repeat.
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
    // 1e999 is beyond the range of a double. It stands before the repeat, so its own fault is the
    // one reported.
    EXPECT_EQ(FailureOf("{\"a\": 1e999, \"a\": 2}"), FailureOf("{\"a\": 1e999, \"b\": 2}"));
    // The repeat is noticed at the key, before its value is read, so an unreadable value after it
    // changes nothing.
    EXPECT_EQ(FailureOf("{\"a\": 1, \"a\": 1e999}"), FailureOf("{\"a\": 1, \"a\": 2}"));
}

// Gives the same strings as FailureOf, so the results of the two readers can be compared directly.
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
    // The list also holds sound texts. For those both helpers give "no failure", which shows that
    // the reader without a tree does not refuse too much.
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
    // A monotonic resource hands out memory and releases it all at once when it is destroyed. The
    // value shares ownership of it, so the memory lasts as long as the tree.
    options.Storage = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    const boost::json::value inArena = ParseJson(text, options);
    EXPECT_EQ(inArena, ParseJson(text));
    // Equal values say nothing about where they are stored, so the resource pointers are compared
    // too: here for the root, and below for an object two levels down.
    EXPECT_EQ(inArena.storage().get(), options.Storage.get());
    EXPECT_EQ(inArena.as_object().at("b").as_array().at(2).storage().get(), options.Storage.get());
}

TEST(JsonTextTest, ExcerptCutsWholeCharactersAndSaysTheLength) {
    struct Case {
        std::string text;
        size_t limit;
        std::string expected;
    };
    // The limit counts characters and not bytes. The last text is four two-byte characters, and a
    // limit of 2 keeps four bytes without splitting one. A text exactly as long as the limit stays
    // whole.
    const Case cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc... (4 characters)"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9... (4 characters)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text, c.limit), c.expected) << c.text;
    // Without a limit 200 characters are kept, so 201 is the shortest length that is cut.
    EXPECT_EQ(Excerpt(std::string(201, 'x')), std::string(200, 'x') + "... (201 characters)");
}

TEST(JsonTextTest, PlacesCountLinesAndCharacters) {
    const std::string text = "ab\n\xc3\xa9x\ny";
    EXPECT_EQ(DescribePlace(PlaceOf(text, 0)), "line 1, column 1");
    // Offsets count bytes but columns count characters. The two-byte character fills offsets 3 and
    // 4, so the x at offset 5 is the second character of its line.
    EXPECT_EQ(DescribePlace(PlaceOf(text, 5)), "line 2, column 2");
    EXPECT_EQ(DescribePlace(PlaceOf(text, 7)), "line 3, column 1");
    // An offset past the end is taken as the end, here just after the y.
    EXPECT_EQ(DescribePlace(PlaceOf(text, 100)), "line 3, column 2");
}

TEST(JsonTextTest, AddedContextKeepsTheKindAndTheMessage) {
    try {
        try {
            throw ArgumentException("An item with the same key has already been added.", "key");
        } catch (Exception& e) {
            e.AddContext("locations.json: line 2, column 3");
            // A bare throw passes on the same object, so it is still an ArgumentException for the
            // outer handler and keeps its parameter name. Throwing e would copy just the base
            // part.
            throw;
        }
    } catch (const ArgumentException& e) {
        // The context goes before the message, joined by a colon and a space.
        EXPECT_EQ(e.Message(), "locations.json: line 2, column 3: An item with the same key has already been added.");
        EXPECT_EQ(e.ParamName(), "key");
    }
}

}  // namespace
}  // namespace Ember
