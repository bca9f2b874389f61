/*
 * Pins the edge cases of small shared helpers: merging and filling dictionaries, adding unique
 * elements, range checks and their text, point equality, and reading a JWT payload. The tests do
 * not depend on each other, and all of them call the helpers directly on local values. The JWT
 * tests follow the decoding steps in turn, from padding and alphabet through UTF-8 repair to the
 * failures for malformed tokens.
 */
#include <map>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "math/OrderedDictionary.h"
#include "meta/core/CollectionExtensions.h"
#include "meta/core/DictionaryExtensions.h"
#include "meta/core/JWTUtils.h"
#include "records/core/Point.h"
#include "records/core/Range.h"

namespace {

using Battle::Utils::OrderedCollections::OrderedDictionary;
using Meta::Utils::FloatRange;
using Meta::Utils::IntRange;
using Meta::Utils::JWTUtils;
using Meta::Utils::Point;
using Meta::Utils::Collections::CollectionExtensions;
using Meta::Utils::Collections::DictionaryExtensions;

TEST(DictionaryExtensionsTest, MergeKeepsTargetValuesOrAppliesTheConflictRule) {
    const OrderedDictionary<std::string, int> source{{"a", 1}, {"b", 2}};
    auto add = [](const int& present, const int& incoming) { return present + incoming; };

    std::unordered_map<std::string, int> plain{{"b", 5}};
    // Without a rule the target wins a conflict: "b" stays 5 and the source's 2 is dropped, while
    // the missing "a" is copied in. The returned pointer is the target itself.
    EXPECT_EQ(DictionaryExtensions::Merge(&plain, &source), &plain);
    EXPECT_EQ(plain, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 5}}));

    OrderedDictionary<std::string, int> summed{{"b", 5}};
    // With a rule the stored value becomes rule(present, incoming), here 5 + 2 = 7. The rule is
    // not needed for "a", which is new.
    EXPECT_EQ(DictionaryExtensions::Merge(&summed, &source, {add}), &summed);
    EXPECT_EQ(summed.Count(), 2);
    EXPECT_EQ(summed["a"], 1);
    EXPECT_EQ(summed["b"], 7);
}

TEST(DictionaryExtensionsTest, MergeEdgeCases) {
    std::map<std::string, int> target{{"x", 1}};
    // A null source counts as nothing to merge, so the target comes back unchanged.
    EXPECT_EQ(DictionaryExtensions::Merge(&target, static_cast<const std::map<std::string, int>*>(nullptr)), &target);
    EXPECT_EQ(target.size(), 1u);

    const std::map<std::string, int> empty;
    const std::map<std::string, int> some{{"a", 1}};
    std::map<std::string, int>* none = nullptr;
    // A null target is tolerated as long as there is nothing to write; one source entry is enough
    // to make it throw.
    EXPECT_EQ(DictionaryExtensions::Merge(none, &empty), nullptr);
    EXPECT_THROW(DictionaryExtensions::Merge(none, &some), Ember::NullReferenceException);

    // A failing rule leaves what was merged before it.
    const OrderedDictionary<std::string, int> source{{"new", 1}, {"x", 2}, {"later", 3}};
    auto failing = [](const int&, const int&) -> int { throw Ember::InvalidOperationException("rule"); };
    EXPECT_THROW(DictionaryExtensions::Merge(&target, &source, {failing}), Ember::InvalidOperationException);
    EXPECT_EQ(target, (std::map<std::string, int>{{"new", 1}, {"x", 1}}));
}

TEST(DictionaryExtensionsTest, GetOrCreateStoresOneDefaultValue) {
    OrderedDictionary<int, std::vector<int>> ordered;
    auto& created = DictionaryExtensions::GetOrCreate(ordered, 4);
    EXPECT_TRUE(created.empty());
    created.push_back(1);
    // The same address shows that the call returns a reference to the stored element, so the
    // push_back above changed the dictionary itself.
    EXPECT_EQ(&DictionaryExtensions::GetOrCreate(ordered, 4), &created);
    EXPECT_EQ(ordered[4], std::vector<int>{1});

    std::map<std::string, int> plain{{"a", 3}};
    EXPECT_EQ(DictionaryExtensions::GetOrCreate(plain, std::string("a")), 3);
    // A missing key is stored with a value-initialised element, 0 for int, so this call also grows
    // the map to two entries.
    EXPECT_EQ(DictionaryExtensions::GetOrCreate(plain, std::string("b")), 0);
    EXPECT_EQ(plain.size(), 2u);

    std::string key;
    int value = 0;
    DictionaryExtensions::Deconstruct(std::pair<std::string, int>("k", 9), key, value);
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, 9);
}

TEST(CollectionExtensionsTest, AddIfNotExistsAppendsOnlyNewElements) {
    std::vector<int> list{1, 3};
    EXPECT_FALSE(CollectionExtensions::AddIfNotExists(list, 3));
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_TRUE(CollectionExtensions::AddIfNotExists(list, 4));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 4}));

    std::vector<std::string> names{"a"};
    EXPECT_FALSE(CollectionExtensions::AddIfNotExists(names, std::string("a")));
    // Equality is the element type's own, so strings that differ in case are both kept.
    EXPECT_TRUE(CollectionExtensions::AddIfNotExists(names, std::string("A")));
}

TEST(RangeTest, ContainsIncludesBothBoundsAndNothingWhenReversed) {
    IntRange range;
    range.Start = 2;
    range.End = 4;
    for (int v : {2, 3, 4}) EXPECT_TRUE(range.Contains(v)) << v;
    for (int v : {1, 5}) EXPECT_FALSE(range.Contains(v)) << v;
    IntRange reversed;
    reversed.Start = 4;
    reversed.End = 2;
    for (int v : {1, 2, 3, 4, 5}) EXPECT_FALSE(reversed.Contains(v)) << v;
    IntRange zero;
    // A default range has both bounds at 0 and so contains exactly that value.
    EXPECT_TRUE(zero.Contains(0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN behaves as if it sorted below every number, even negative infinity, and equalled itself.
    // It therefore falls below these ranges but is inside the one at the end that starts at NaN.
    // Plain float comparisons are false for NaN and would not give that last result.
    for (FloatRange r : {FloatRange(-1, 1), FloatRange(-inf, inf), FloatRange(1, -1)}) {
        EXPECT_FALSE(r.Contains(nan)) << r.ToString();
    }
    EXPECT_TRUE(FloatRange(-1, 1).Contains(-1.0f));
    EXPECT_TRUE(FloatRange(nan, 1).Contains(nan));
}

TEST(RangeTest, TextFormUsesEachBoundsDefaultText) {
    IntRange range;
    range.Start = 1;
    range.End = 5;
    EXPECT_EQ(range.ToString(), "[1; 5]");
    EXPECT_EQ(FloatRange(-1, 1).ToString(), "[-1; 1]");
    // Floats print in their short form, 0.1 and not 0.100000.
    EXPECT_EQ(FloatRange(0.1f, 2.5f).ToString(), "[0.1; 2.5]");
}

TEST(PointTest, EqualOnlyToItself) {
    Point a(1, 2), b(1, 2);
    EXPECT_TRUE(a.Equals(a));
    // Equality is identity: two points with the same coordinates are not equal.
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, 2);
}

TEST(JWTUtilsTest, PadsThePayloadByItsLength) {
    struct Case {
        std::string payload;
        std::string claim;
    };
    const Case cases[] = {
        {"eyJzIjoiYWJjZGVmZ2gifQ", "abcdefgh"},      // 22 characters: "=="
        {"eyJzIjoiYWJjZGVmZ2hpIn0", "abcdefghi"},    // 23: "="
        {"eyJzIjoiYWJjZGVmZ2hpaiJ9", "abcdefghij"},  // 24: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // The payload is the part after the first dot. It reads the same with a signature part
        // behind it or without one, and the "h" below shows that the header does not have to be
        // decodable.
        EXPECT_EQ(JWTUtils::ParseJWTPayload("eyJhbGciOiJub25lIn0." + c.payload + ".c2ln").at("s").as_string(), c.claim);
        // Two parts, no signature.
        EXPECT_EQ(JWTUtils::ParseJWTPayload("h." + c.payload).at("s").as_string(), c.claim);
    }
    try {
        // 21 characters leave a remainder of 1 when divided by 4, a length that no padding can
        // complete. The message quotes the payload as it stood in the token.
        JWTUtils::ParseJWTPayload("h.eyJzIjoiYWJjZGVmZ2gif.s");
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Base64 exception eyJzIjoiYWJjZGVmZ2gif");
    }
}

// n replacement characters U+FFFD.
std::string Fffd(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\xEF\xBF\xBD";
    return text;
}

TEST(JWTUtilsTest, DecodesBothAlphabetsAndReplacesMalformedUtf8) {
    const std::string replaced3 = Fffd(3);
    // Dash and underscore stand for the same values as plus and slash in the next line, so both
    // spellings must give the same text.
    EXPECT_EQ(JWTUtils::ParseJWTPayload("h.eyJrIjoi-_--In0.s").at("k").as_string(), replaced3);
    EXPECT_EQ(JWTUtils::ParseJWTPayload("h.eyJrIjoi+/++In0.s").at("k").as_string(), replaced3);
    // Only the malformed byte is replaced; the valid characters on both sides stay.
    EXPECT_EQ(JWTUtils::ParseJWTPayload("h.eyJrIjoiYf9iIn0").at("k").as_string(), "a\xEF\xBF\xBD" "b");
    // Comments around the object are allowed.
    EXPECT_EQ(JWTUtils::ParseJWTPayload("h.eyJhIjoxfSAvLyBub3Rl").at("a"), 1);

    struct Case {
        std::string bytes;
        std::string text;
    };
    // A cut-off sequence gives one replacement for the whole valid start: E2 82 before "x" counts
    // once. Where the second byte can never follow the first, as with ED A0 or F4 90, each byte
    // counts alone, which gives 3 and 4.
    const Case utf8[] = {
        {"plain", "plain"},
        {"\xC3\xA9", "\xC3\xA9"},                          // valid two-byte
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},          // valid four-byte
        {"\xE2\x82x", Fffd(1) + "x"},        // truncated: one replacement
        {"\xC0\xAF", Fffd(2)},               // overlong lead and a lone continuation
        {"\xED\xA0\x80", Fffd(3)},          // surrogate
        {"\xF4\x90\x80\x80", Fffd(4)},     // above U+10FFFF
    };
    for (const Case& c : utf8) {
        EXPECT_EQ(JWTUtils::SanitizeUtf8(c.bytes), c.text) << c.bytes;
    }
}

TEST(JWTUtilsTest, MalformedTokensFail) {
    // Without a dot there is no second part to take, hence the index error. The tokens below do
    // have one and fail while it is decoded or parsed.
    EXPECT_THROW(JWTUtils::ParseJWTPayload("no-dot-at-all"), Ember::IndexOutOfRangeException);
    EXPECT_THROW(JWTUtils::ParseJWTPayload("h.WzFd.s"), Ember::FormatException);                  // [1]
    EXPECT_THROW(JWTUtils::ParseJWTPayload("h.eyJhIjoxfXsiYiI6Mn0.s"), Ember::FormatException);   // two objects
    EXPECT_THROW(JWTUtils::ParseJWTPayload("h.eyJh*joxfQ.s"), Ember::FormatException);            // not base64
    EXPECT_THROW(JWTUtils::ParseJWTPayload("h.eyJhIjoxfQ=a.s"), Ember::FormatException);          // padding inside
    EXPECT_THROW(JWTUtils::ParseJWTPayload("h..s"), Ember::FormatException);                      // empty payload
}

}  // namespace
