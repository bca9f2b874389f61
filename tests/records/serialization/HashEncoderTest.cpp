/*
 * Pins down the exact 32-bit numbers that HashEncoder gives, first for single values and then for
 * whole objects. A test passes a callback to HashOf, which wraps it in an encodable and lets
 * CalcHash drive it; the callback reports fields just as a save section would. The result is a
 * wrapping sum of the hashes of names, keys and values, so Sum and S can rebuild most expected
 * numbers term by term. Because it is a sum, order plays no part. The encoder can be used again,
 * even after a failed run, since each CalcHash starts from zero.
 */
#include "records/serialization/HashEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "math/OrderedDictionary.h"
#include "records/serialization/EncoderExtenstion.h"

namespace {

using Meta::Utils::Serialization::HashEncoder;
using namespace ET::Shared::Logic::Utils::Serialization;

// Takes an optional so that an absent text, which hashes to 0, can be told from an empty one,
// which does not.
int32_t S(std::optional<std::string_view> text) {
    return HashEncoder::StringHash(text);
}

// Adds in unsigned arithmetic, where overflow wraps; in int32_t it would be undefined. For
// example, 2147483647 and 1 give -2147483648, as the encoder must.
int32_t Sum(std::initializer_list<int32_t> terms) {
    uint32_t total = 0;
    for (const int32_t t : terms) {
        total += static_cast<uint32_t>(t);
    }
    return static_cast<int32_t>(total);
}

// An encodable whose Serialize is the test's callback.
struct Reports final : IEncodable {
    explicit Reports(std::function<void(IEncoder&)> body) : Body(std::move(body)) {}
    void Serialize(IEncoder& encoder) const override { Body(encoder); }
    std::function<void(IEncoder&)> Body;
};

// Uses a new encoder per call, so the table rows cannot affect one another.
int32_t HashOf(const std::function<void(IEncoder&)>& body) {
    HashEncoder encoder;
    return encoder.CalcHash(Reports(body));
}

// The smallest nested object: it adds the hash of "v" plus its value, so Item(6) is worth S("v") +
// 6.
struct Item final : IEncodable {
    explicit Item(int32_t v) : Value(v) {}
    void Serialize(IEncoder& encoder) const override { encoder.Encode("v", Value); }
    int32_t Value;
};

enum class Difficulty : int32_t { Normal = 0, Hard = 1 };
// Supplies the text for an enum used as a dictionary key. An entry under Hard thus adds S("Hard")
// and not the number 1.
std::string_view EncoderKeyName(Difficulty d) {
    return d == Difficulty::Normal ? "Normal" : "Hard";
}

TEST(HashEncoderValues, StringHashOverUtf16Units) {
    struct Case {
        std::optional<std::string_view> text;
        int32_t expected;
    };
    // The empty text is not 0: both running values keep their seed and are still combined. A
    // single character alters only the first of them, which is why "x" and "y" end up 1 apart.
    const Case cases[] = {
        {std::nullopt, 0},          {"", 757602046},   {"a", -842352707},
        {"abc", -320589142},        {"x", -842352682}, {"y", -842352683},
        {"z", -842352680},          {"5", -842352759}, {"Index", 1848514614},
        {"Timestamp", -1008118994},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(S(c.text), c.expected) << (c.text ? *c.text : "<absent>");
    }
}

TEST(HashEncoderValues, NonAsciiTextIsHashedAsItsUtf16Units) {
    // U+00E9 is one unit (0xE9); U+1F600 is the surrogate pair D83D DE00.
    const uint32_t seed = 352654597U;
    // A second, independent version of the string hash that works on UTF-16 units given by hand.
    // Units at even positions go into h1 and those at odd positions into h2; each step multiplies
    // by 33 and then applies XOR with the unit.
    const auto lanes = [&](std::vector<uint32_t> units) {
        uint32_t h1 = seed;
        uint32_t h2 = seed;
        for (size_t i = 0; i < units.size(); ++i) {
            (i % 2 == 0 ? h1 : h2) = ((i % 2 == 0 ? h1 : h2) * 33U) ^ units[i];
        }
        return static_cast<int32_t>(h1 + h2 * 1566083941U);
    };
    // Two UTF-8 bytes make one unit, so only h1 moves. Hashing the bytes themselves would advance
    // both values and give another number.
    EXPECT_EQ(S("\xC3\xA9"), lanes({0xE9}));
    // Three units: 'a' and DE00 go into h1, and D83D between them goes into h2. The surrogate pair
    // is thus split across the two values.
    EXPECT_EQ(S("a\xF0\x9F\x98\x80"), lanes({'a', 0xD83D, 0xDE00}));
    // Three bytes, yet still a single unit.
    EXPECT_EQ(S("\xE2\x82\xAC"), lanes({0x20AC}));
}

TEST(HashEncoderValues, LongFloatAndBoolContributions) {
    // The upper and lower 32 bits are combined by XOR: 1 ^ 5 = 4.
    EXPECT_EQ(HashEncoder::LongHash((int64_t{1} << 32) | 5), 4);
    // Both halves are all ones and cancel, so a long of -1 adds nothing beyond its field name.
    EXPECT_EQ(HashEncoder::LongHash(-1), 0);
    EXPECT_EQ(HashEncoder::LongHash(1000), 1000);
    // The lower half is zero, so the upper half, with only the sign bit set, is the result.
    EXPECT_EQ(HashEncoder::LongHash(std::numeric_limits<int64_t>::min()),
              std::numeric_limits<int32_t>::min());

    struct Case {
        float value;
        int32_t expected;
    };
    // A float contributes its bit pattern read as an int, after two adjustments. Negative zero
    // counts as zero, since the two compare equal, and a NaN of either sign, quiet or signaling,
    // becomes one fixed value. That value is the same as for positive infinity.
    const Case floats[] = {
        {1.0F, 1065353216},
        {0.5F, 1056964608},
        {-1.0F, -1082130432},
        {0.0F, 0},
        {-0.0F, 0},
        {std::numeric_limits<float>::quiet_NaN(), 2139095040},
        {-std::numeric_limits<float>::quiet_NaN(), 2139095040},
        {std::numeric_limits<float>::signaling_NaN(), 2139095040},
        {std::numeric_limits<float>::infinity(), 2139095040},
        {-std::numeric_limits<float>::infinity(), -8388608},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(HashEncoder::FloatHash(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(HashOf([](IEncoder& e) { e.Encode("b", true); }), Sum({S("b"), 1}));
    // False adds 0, so only the name remains.
    EXPECT_EQ(HashOf([](IEncoder& e) { e.Encode("b", false); }), S("b"));
}

// One row per operation: what an object reports and the sum it must give.
TEST(HashEncoderOperations, EachSlotAddsItsTerms) {
    const std::vector<int32_t> list{1, 2, 30};
    const std::vector<std::string> strings{"a", ""};
    const std::vector<std::optional<std::string>> maybeStrings{std::string("a"), std::nullopt};
    // The null in the middle checks that an absent element is skipped and the one after it is
    // still reached.
    const std::vector<std::shared_ptr<Item>> items{std::make_shared<Item>(3), nullptr,
                                                   std::make_shared<Item>(4)};
    const std::map<int32_t, int32_t> intKeys{{5, 5}, {-12, 1}};
    // The same value as in the LongHash test, which folds to 4.
    const std::map<std::string, int64_t> longs{{"k", (int64_t{1} << 32) | 5}};
    const std::map<std::string, std::string> texts{{"k", "a"}};
    const std::map<std::string, bool> bools{{"t", true}, {"f", false}};
    const std::map<Difficulty, Item> encodables{{Difficulty::Normal, Item(7)}, {Difficulty::Hard, Item(8)}};
    // The empty list under "e" leaves just its key in the sum.
    const std::map<std::string, std::vector<int32_t>> lists{{"k", {1, 2}}, {"e", {}}};
    // Holds pointers so that a list can be absent, which a plain vector cannot express.
    const std::map<std::string, const std::vector<int32_t>*> absentLists{{"k", nullptr}};
    const std::map<std::string, int32_t> callbackValues{{"k", 9}};

    struct Case {
        const char* name;
        std::function<void(IEncoder&)> report;
        int32_t expected;
    };
    // Absence has one pattern throughout: the field name or key still counts and the missing value
    // adds 0. An absent string therefore gives S("n"), whereas an empty one gives S("n") +
    // 757602046. For lists, absent and empty come out equal.
    const Case cases[] = {
        {"nothing", [](IEncoder&) {}, 0},
        {"int", [](IEncoder& e) { e.Encode("n", 41); }, Sum({S("n"), 41})},
        {"long", [](IEncoder& e) { e.Encode("n", int64_t{1000}); }, Sum({S("n"), 1000})},
        {"float", [](IEncoder& e) { e.Encode("n", 0.5F); }, Sum({S("n"), 1056964608})},
        {"string", [](IEncoder& e) { e.Encode("n", "a"); }, Sum({S("n"), S("a")})},
        {"empty string", [](IEncoder& e) { e.Encode("n", std::string()); }, Sum({S("n"), 757602046})},
        {"absent string", [](IEncoder& e) { e.Encode("n", std::optional<std::string>()); }, S("n")},
        {"nested", [](IEncoder& e) { e.Encode("n", Item(6)); }, Sum({S("n"), S("v"), 6})},
        {"absent nested", [](IEncoder& e) { e.Encode("n", static_cast<const IEncodable*>(nullptr)); },
         S("n")},
        {"callback",
         [](IEncoder& e) { e.Encode("n", 3, [](int32_t v, IEncoder& inner) { inner.Encode("w", v); }); },
         Sum({S("n"), S("w"), 3})},
        {"int list", [&](IEncoder& e) { e.EncodeList("l", list); }, Sum({S("l"), 33})},
        {"int set",
         [](IEncoder& e) {
             // The argument is a set, so the encoder must accept containers other than vectors: 1
             // + 2 = 3.
             e.EncodeList("l", std::set<int32_t>{2, 1});
         },
         Sum({S("l"), 3})},
        {"empty list", [](IEncoder& e) { e.EncodeList("l", std::vector<int32_t>{}); }, S("l")},
        {"absent list",
         [](IEncoder& e) { e.EncodeList("l", static_cast<const std::vector<int32_t>*>(nullptr)); }, S("l")},
        {"string list", [&](IEncoder& e) { e.EncodeList("l", strings); }, Sum({S("l"), S("a"), S("")})},
        {"absent string element", [&](IEncoder& e) { e.EncodeList("l", maybeStrings); },
         Sum({S("l"), S("a")})},
        {"encodable list, absent elements add nothing", [&](IEncoder& e) { e.EncodeList("l", items); },
         Sum({S("l"), S("v"), 3, S("v"), 4})},
        {"int keys as decimal text", [&](IEncoder& e) { e.EncodeDictionary("d", intKeys); },
         Sum({S("d"), S("5"), 5, S("-12"), 1})},
        {"long values", [&](IEncoder& e) { e.EncodeDictionary("d", longs); }, Sum({S("d"), S("k"), 4})},
        {"string values", [&](IEncoder& e) { e.EncodeDictionary("d", texts); },
         Sum({S("d"), S("k"), S("a")})},
        {"bool values", [&](IEncoder& e) { e.EncodeDictionary("d", bools); },
         Sum({S("d"), S("t"), 1, S("f")})},
        {"enum keys by member name", [&](IEncoder& e) { e.EncodeDictionary("d", encodables); },
         Sum({S("d"), S("Normal"), S("v"), 7, S("Hard"), S("v"), 8})},
        {"absent map",
         [](IEncoder& e) {
             // The cast picks the container type, since a bare nullptr would not tell the template
             // what it stands for.
             e.EncodeDictionary("d", static_cast<const std::map<int32_t, int32_t>*>(nullptr));
         },
         S("d")},
        {"value callback",
         [&](IEncoder& e) {
             // The callback may report several values for one key, and all of them are added: 9,
             // then 0, then S("a"), then 1.
             e.EncodeDictionary("d", callbackValues, [](int32_t v, IValueEncoder& inner) {
                 inner.Encode(v);
                 // Folds to 0, which is the 0 written among the expected terms.
                 inner.Encode(int64_t{-1});
                 inner.Encode("a");
                 inner.Encode(true);
             });
         },
         Sum({S("d"), S("k"), 9, 0, S("a"), 1})},
        {"dictionary of lists", [&](IEncoder& e) { e.EncodeDictionaryList("d", lists); },
         Sum({S("d"), S("k"), 3, S("e")})},
        {"dictionary with an absent list", [&](IEncoder& e) { e.EncodeDictionaryList("d", absentLists); },
         Sum({S("d"), S("k")})},
        {"vector through the extension",
         [](IEncoder& e) {
             // The expected number is a literal and not a Sum, so it also fixes the field names
             // that the extension chooses for the components.
             EncoderExtenstion::Encode(e, "FlagPosition", Meta::Vector3{1.0F, 0.0F, -0.5F});
         },
         -949621240},
        {"sums wrap",
         [](IEncoder& e) {
             // The elements add up past the largest int32_t and wrap to the smallest one, without
             // an error.
             e.EncodeList("l", std::vector<int32_t>{2147483647, 1});
         },
         Sum({S("l"), -2147483647 - 1})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashOf(c.report), c.expected) << c.name;
    }
}

TEST(HashEncoderOperations, OrderOfFieldsListsAndMapsDoesNotMatter) {
    EXPECT_EQ(HashOf([](IEncoder& e) {
                  e.EncodeList("l", std::vector<int32_t>{1, 2});
              }),
              HashOf([](IEncoder& e) {
                  e.EncodeList("l", std::vector<int32_t>{2, 1});
              }));
    // The values are swapped between the names here, not just reordered. Both sides add S("a"),
    // S("b"), 1 and 2, so the sum does not record which value belongs to which name.
    EXPECT_EQ(HashOf([](IEncoder& e) {
                  e.Encode("a", 1);
                  e.Encode("b", 2);
              }),
              HashOf([](IEncoder& e) {
                  e.Encode("b", 1);
                  e.Encode("a", 2);
              }));
    // OrderedDictionary iterates in insertion order, so these two really hand their entries over
    // in opposite sequence; a std::map would sort them and prove nothing.
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t> forward;
    forward.Add("x", 1);
    forward.Add("y", 2);
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t> backward;
    backward.Add("y", 2);
    backward.Add("x", 1);
    EXPECT_EQ(HashOf([&](IEncoder& e) { e.EncodeDictionary("d", forward); }),
              HashOf([&](IEncoder& e) { e.EncodeDictionary("d", backward); }));
}

TEST(HashEncoderCalcHash, ResetsBeforeEachObjectAndRejectsNull) {
    HashEncoder encoder;
    const Item item(5);
    const int32_t first = encoder.CalcHash(item);
    // Without a reset the second call would add to the first and return twice the value.
    EXPECT_EQ(encoder.CalcHash(item), first);
    EXPECT_THROW(encoder.CalcHash(nullptr), Ember::NullReferenceException);
    // Run straight after the refused null, on an object that reports nothing, so any leftover
    // total would show as a result other than 0.
    EXPECT_EQ(encoder.CalcHash(Reports([](IEncoder&) {})), 0);
}

TEST(HashEncoderCalcHash, MissingCallbacksAndFailuresInsideSerializePropagate) {
    HashEncoder encoder;
    // An empty std::function would by itself throw std::bad_function_call when called. The encoder
    // has to report the library's null reference error instead.
    const std::function<void(int32_t, IEncoder&)> noCallback;
    EXPECT_THROW(encoder.CalcHash(Reports([&](IEncoder& e) { e.Encode("n", 1, noCallback); })),
                 Ember::NullReferenceException);
    const std::function<void(int32_t, IValueEncoder&)> noValueCallback;
    // One entry, so that there is a value for the callbacks to handle.
    const std::map<std::string, int32_t> map{{"k", 1}};
    EXPECT_THROW(
        encoder.CalcHash(Reports([&](IEncoder& e) { e.EncodeDictionary("d", map, noValueCallback); })),
        Ember::NullReferenceException);
    // An exception thrown in a callback must reach the caller with its type unchanged.
    const auto unsupported = [](int32_t, IValueEncoder&) { throw Ember::NotSupportedException("value"); };
    EXPECT_THROW(encoder.CalcHash(Reports([&](IEncoder& e) { e.EncodeDictionary("d", map, unsupported); })),
                 Ember::NotSupportedException);
    // A later hash starts from zero again.
    EXPECT_EQ(encoder.CalcHash(Reports([](IEncoder& e) { e.Encode("n", 1); })), Sum({S("n"), 1}));
}

}  // namespace
