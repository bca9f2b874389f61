/*
 * Checks the JSON tree that JsonEncoder builds, mostly by comparing its serialized text. Fill runs
 * a callback against an encoder bound to a document owned by the caller, and Json does the same
 * with a temporary document. The failure tests use Fill, because the document outlives the
 * exception and shows what had been written by then. Properties keep the order in which they were
 * reported, so the expected texts depend on it. Where HashEncoder treats the same calls
 * differently, as with absent values given to a callback, a test sets the two apart.
 */
#include "records/serialization/JsonEncoder.h"

#include <gtest/gtest.h>

#include <boost/json/serialize.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "math/OrderedDictionary.h"
#include "records/core/CounterServiceSaveData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/serialization/EncoderExtenstion.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Utils::Serialization::HashEncoder;
using Meta::Utils::Serialization::JsonEncoder;
using namespace ET::Shared::Logic::Utils::Serialization;
using Body = std::function<void(IEncoder&)>;

// Lets a test write its Serialize as a lambda. The callback is copied or moved in, but what the
// lambda captured by reference must still be alive when it runs.
struct Reports final : IEncodable {
    explicit Reports(Body body) : Run(std::move(body)) {}
    void Serialize(IEncoder& encoder) const override { Run(encoder); }
    Body Run;
};

struct Item final : IEncodable {
    explicit Item(int32_t v) : Value(v) {}
    void Serialize(IEncoder& encoder) const override { encoder.Encode("v", Value); }
    int32_t Value;
};

// Deliberately not an IEncodable, so it can be encoded only together with a callback such as
// EncodePoint.
struct Point {
    int32_t X = 0;
};
void EncodePoint(const Point& p, IEncoder& encoder) {
    encoder.Encode("x", p.X);
}

enum class Difficulty : int32_t { Normal = 0, Hard = 1 };
// Gives the property name for an enum key, so Hard is written as "Hard" and not as 1.
std::string_view EncoderKeyName(Difficulty d) {
    return d == Difficulty::Normal ? "Normal" : "Hard";
}

// The object the encoder fills, as JSON text (properties in insertion order).
std::string Fill(boost::json::object& document, const Body& body) {
    // The encoder writes straight into the caller's object. If the body throws, the serialize call
    // below is skipped, but earlier properties remain in the document.
    JsonEncoder encoder(document);
    Reports(body).Serialize(encoder);
    return boost::json::serialize(document);
}

// For bodies whose text alone matters; the document is gone when this returns.
std::string Json(const Body& body) {
    boost::json::object document;
    return Fill(document, body);
}

TEST(JsonEncoderTest, EachOperationWritesItsForm) {
    using Map = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;
    const std::vector<int32_t> ints = {3, -1, 2};
    const std::vector<std::optional<std::string>> texts = {"a", std::nullopt, ""};
    const Item one(1);
    // Pointers, so that an element can be missing; the null one must keep its place in the array
    // as null.
    const std::vector<const Item*> items = {&one, nullptr};
    // "b" comes before "a" on purpose: sorted output would differ from the expected text.
    const Map counts = {{"b", 2}, {"a", 1}};
    // A vector of pairs serves as a dictionary, and its integer key is written as the text "7".
    // The value 2^40 = 1099511627776 does not fit in 32 bits, so a narrowed number would show.
    const std::vector<std::pair<int32_t, int64_t>> longs = {{7, 1LL << 40}};
    const std::vector<std::pair<std::string, std::optional<std::string>>> strings = {{"k", "v"},
                                                                                     {"n", std::nullopt}};
    const std::vector<std::pair<std::string, bool>> flags = {{"on", true}, {"off", false}};
    const std::vector<std::pair<std::string, const Item*>> nested = {{"i", &one}, {"z", nullptr}};
    const std::vector<std::pair<std::string, int64_t>> mixed = {{"m", 5}};
    const std::vector<std::pair<std::string, std::vector<int32_t>>> lists = {{"l", {1, 2}}, {"e", {}}};
    const Point point{4};

    struct Case {
        const char* name;
        Body body;
        const char* expected;
    };
    // A null element or value is written as null and keeps its position or key, while an empty
    // list is written as []. HashEncoder does not make that last distinction for lists.
    const Case cases[] = {
        {"1 bool", [](IEncoder& e) { e.Encode("k", true); }, R"({"k":true})"},
        {"2 int", [](IEncoder& e) { e.Encode("k", int32_t{-5}); }, R"({"k":-5})"},
        {"3 long", [](IEncoder& e) { e.Encode("k", int64_t{1} << 40); }, R"({"k":1099511627776})"},
        {"5 string", [](IEncoder& e) { e.Encode("k", std::string("s")); }, R"({"k":"s"})"},
        {"6 encodable", [&](IEncoder& e) { e.Encode("k", one); }, R"({"k":{"v":1}})"},
        {"7 callback", [&](IEncoder& e) { e.Encode("k", point, &EncodePoint); }, R"({"k":{"x":4}})"},
        {"8 int list", [&](IEncoder& e) { e.EncodeList("k", ints); }, R"({"k":[3,-1,2]})"},
        {"9 string list", [&](IEncoder& e) { e.EncodeList("k", texts); }, R"({"k":["a",null,""]})"},
        {"10 encodable list", [&](IEncoder& e) { e.EncodeList("k", items); }, R"({"k":[{"v":1},null]})"},
        {"11 int map", [&](IEncoder& e) { e.EncodeDictionary("k", counts); }, R"({"k":{"b":2,"a":1}})"},
        {"12 long map", [&](IEncoder& e) { e.EncodeDictionary("k", longs); }, R"({"k":{"7":1099511627776}})"},
        {"13 string map", [&](IEncoder& e) { e.EncodeDictionary("k", strings); }, R"({"k":{"k":"v","n":null}})"},
        {"14 bool map", [&](IEncoder& e) { e.EncodeDictionary("k", flags); }, R"({"k":{"on":true,"off":false}})"},
        {"15 encodable map", [&](IEncoder& e) { e.EncodeDictionary("k", nested); },
         R"({"k":{"i":{"v":1},"z":null}})"},
        {"16 value callback map",
         [&](IEncoder& e) {
             // The callback writes through the value encoder, which has no name to give: the name
             // is already set by the key "m".
             e.EncodeDictionary("k", mixed, [](int64_t v, IValueEncoder& ve) { ve.Encode(v); });
         },
         R"({"k":{"m":5}})"},
        {"17 list map", [&](IEncoder& e) { e.EncodeDictionaryList("k", lists); }, R"({"k":{"l":[1,2],"e":[]}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json(c.body), c.expected) << c.name;
    }

    // 4: a float, as the writer prints it.
    boost::json::object document;
    // 0.25 is exact in binary, so widening the float to a double changes nothing and the
    // comparison below can be exact.
    Fill(document, [](IEncoder& e) { e.Encode("k", 0.25F); });
    // as_double needs the value to be of the double kind, so the test stops here if it is not.
    ASSERT_TRUE(document.at("k").is_double());
    EXPECT_EQ(document.at("k").as_double(), 0.25);
}

TEST(JsonEncoderTest, AbsentAndEmptyValues) {
    // The null pointer means that there is no list, while the empty vector below is a list without
    // elements. They must be written as null and [].
    const std::vector<int32_t>* noInts = nullptr;
    const std::vector<int32_t> noneInts;
    const std::optional<std::string> noText;
    const Item* noItem = nullptr;
    const std::optional<Point> noPoint;
    const std::shared_ptr<Point> nullPoint;

    EXPECT_EQ(Json([](IEncoder&) {}), "{}");
    EXPECT_EQ(Json([&](IEncoder& e) {
                  e.EncodeList("null", noInts);
                  e.EncodeList("empty", noneInts);
                  e.Encode("text", noText);
                  e.Encode("blank", std::string());
                  e.Encode("item", noItem);
              }),
              R"({"null":null,"empty":[],"text":null,"blank":"","item":null})");

    bool called = false;
    // Takes its value as const auto&, so one lambda fits both the optional and the shared pointer.
    // It should never run; the flag proves it.
    const auto encode = [&](const auto&, IEncoder&) { called = true; };
    EXPECT_EQ(Json([&](IEncoder& e) {
                  e.Encode("optional", noPoint, encode);
                  e.Encode("pointer", nullPoint, encode);
              }),
              R"({"optional":null,"pointer":null})");
    // The null in the text could also have come from a callback that wrote nothing, so the missing
    // call is checked separately.
    EXPECT_FALSE(called);
    // A value type is always present, even with nothing to say.
    EXPECT_EQ(Json([&](IEncoder& e) { e.Encode("value", Point{}, [](const Point&, IEncoder&) {}); }),
              R"({"value":{}})");
}

TEST(JsonEncoderTest, AbsentCallbackValueStillReachesTheHash) {
    const std::optional<Point> noPoint;
    int32_t calls = 0;
    HashEncoder hash;
    // Unlike JsonEncoder, the hash calls the callback even for an absent value. A callback meant
    // for both encoders must therefore accept an absent value and not simply dereference it.
    hash.CalcHash(Reports([&](IEncoder& e) { e.Encode("p", noPoint, [&](const auto&, IEncoder&) { ++calls; }); }));
    EXPECT_EQ(calls, 1);
}

TEST(JsonEncoderTest, VectorsAndDictionaryKeys) {
    const std::map<Difficulty, int32_t> byDifficulty = {{Difficulty::Normal, 1}, {Difficulty::Hard, 2}};
    const std::vector<std::pair<int32_t, bool>> byNumber = {{-3, true}, {12, false}};
    // The components come out as 1E0, 2E0 and 3E0 because that is how Boost.JSON prints doubles.
    // Number keys become text, including the sign, as in "-3".
    EXPECT_EQ(Json([&](IEncoder& e) {
                  EncoderExtenstion::Encode(e, "at", Meta::Vector3{1.0F, 2.0F, 3.0F});
                  e.EncodeDictionary("difficulty", byDifficulty);
                  e.EncodeDictionary("number", byNumber);
              }),
              R"({"at":{"x":1E0,"y":2E0,"z":3E0},"difficulty":{"Normal":1,"Hard":2},"number":{"-3":true,"12":false}})");
}

TEST(JsonEncoderTest, RepeatedNamesFailAndKeepTheFirst) {
    boost::json::object document;
    EXPECT_THROW(Fill(document,
                     [](IEncoder& e) {
                         // The first "k" is stored, and the second is refused instead of replacing
                         // it, so 1 remains.
                         e.Encode("k", int32_t{1});
                         e.Encode("k", int32_t{2});
                     }),
                 Ember::ArgumentException);
    EXPECT_EQ(boost::json::serialize(document), R"({"k":1})");

    // Two keys with one text form.
    const std::vector<std::pair<std::string, int32_t>> twice = {{"a", 1}, {"a", 2}};
    boost::json::object other;
    EXPECT_THROW(Fill(other, [&](IEncoder& e) { e.EncodeDictionary("d", twice); }), Ember::ArgumentException);
    // Not even "a":1 is left: the dictionary enters the document only once it is complete, unlike
    // the plain fields above, which are stored one by one.
    EXPECT_EQ(boost::json::serialize(other), "{}");
}

TEST(JsonEncoderTest, FailureInsideANestedValueLeavesItOut) {
    const std::vector<std::pair<std::string, int32_t>> pairs = {{"a", 1}};
    boost::json::object document;
    // The message is part of what is checked, so the exception is caught by hand.
    try {
        Fill(document, [&](IEncoder& e) {
            e.Encode("before", true);
            // The callback never calls the value encoder, so there is nothing to store under "a".
            // That counts as a failure and is not written as null.
            e.EncodeDictionary("d", pairs, [](int32_t, IValueEncoder&) {});
        });
        FAIL() << "expected a failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Failed to encode value");
    }
    // The field written before the failure stays, and the unfinished dictionary "d" is missing
    // altogether.
    EXPECT_EQ(boost::json::serialize(document), R"({"before":true})");

    boost::json::object nested;
    EXPECT_THROW(Fill(nested,
                     [](IEncoder& e) {
                         // The inner object already holds "x" when it throws. As it had not yet
                         // been attached under "n", the outer document stays empty.
                         e.Encode("n", Reports([](IEncoder& inner) {
                                      inner.Encode("x", int32_t{1});
                                      throw Ember::InvalidOperationException("inner");
                                  }));
                     }),
                 Ember::InvalidOperationException);
    EXPECT_EQ(boost::json::serialize(nested), "{}");
}

TEST(JsonEncoderTest, ValueCallbackKeepsItsLastValue) {
    const std::vector<std::pair<std::string, int32_t>> pairs = {{"a", 7}};
    EXPECT_EQ(Json([&](IEncoder& e) {
                  // A JSON property holds one value, so the later call replaces the earlier:
                  // "text" is dropped and 7 is kept. HashEncoder would add both.
                  e.EncodeDictionary("d", pairs, [](int32_t v, IValueEncoder& ve) {
                      ve.Encode("text");
                      ve.Encode(v);
                  });
              }),
              R"({"d":{"a":7}})");
}

TEST(JsonEncoderTest, ListDictionaryWithAnAbsentList) {
    const std::vector<int32_t> some = {1};
    // The absent list stands between two present ones, so the test also shows that the entries
    // after it are still written.
    const std::vector<std::pair<std::string, const std::vector<int32_t>*>> pairs = {
        {"a", &some}, {"b", nullptr}, {"c", &some}};
    EXPECT_EQ(Json([&](IEncoder& e) { e.EncodeDictionaryList("d", pairs); }), R"({"d":{"a":[1],"b":null,"c":[1]}})");
}

TEST(JsonEncoderTest, NullDictionaryKeyIsRefused) {
    // The optional key makes a missing key possible. A missing value is written as null, but a
    // missing key leaves no property name, so it is an error.
    const std::vector<std::pair<std::optional<std::string>, int32_t>> pairs = {{std::nullopt, 1}};
    EXPECT_THROW(Json([&](IEncoder& e) { e.EncodeDictionary("d", pairs); }), Ember::ArgumentNullException);
}

TEST(JsonEncoderTest, SaveSectionsInSerializeOrder) {
    Meta::Managers::SaveData::CounterServiceSaveData counters;
    counters.AddValue("wins", 3);
    counters.AddValue("battles", 10);
    // A second AddValue under the same name adds to the count: 3 + 1 = 4. "wins" also keeps its
    // first position ahead of "battles".
    counters.AddValue("wins", 1);
    boost::json::object countersTree;
    JsonEncoder countersEncoder(countersTree);
    // The section is serialized directly, so its fields become the top-level properties of the
    // tree, with no wrapper object.
    counters.Serialize(countersEncoder);
    EXPECT_EQ(boost::json::serialize(countersTree), R"({"Counters":{"wins":4,"battles":10}})");

    Meta::Managers::SaveData::JournalIndexSaveData journal;
    journal.Index = 42;
    journal.Timestamp = 1'700'000'000;
    boost::json::object journalTree;
    JsonEncoder journalEncoder(journalTree);
    journal.Serialize(journalEncoder);
    // The text fixes the order in which the section reports its fields: Index first, then
    // Timestamp.
    EXPECT_EQ(boost::json::serialize(journalTree), R"({"Index":42,"Timestamp":1700000000})");
}

}  // namespace
