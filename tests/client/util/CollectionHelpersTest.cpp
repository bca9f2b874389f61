/*
 * Pins down the edge cases of the collection helpers: removal by predicate, comparison by a picked
 * value, the dictionary that serializes as a list of pairs, and the sequence, list, random and
 * null helpers. Most tests work on small literal collections and need no set-up. The last two run
 * on a headless engine, because they depend on its seeded random generator or on the destruction
 * of components. Several checks cover what happens on null, empty or repeated input, since callers
 * can come to rely on those results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/util/CollectionExtensions.h"
#include "client/util/EqualityComparerFromSelector.h"
#include "client/util/SafeRemoveCollection.h"
#include "client/util/SerializableDictionary.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/EngineRandom.h"
#include "support/HeadlessEngineFixture.h"

// Supplies the name that the unsupported-collection test expects at the end of the error message.
EMBER_TYPE_NAME(std::set<int>, "Std.Set<Int32>")

namespace Client {
namespace {

// A component without behaviour, there only to be attached to a node and destroyed.
class Probe final : public Platform::Component {};

using Core::Extensions::Collections::CollectionExtensions;
using Core::Extensions::Collections::ListExtensions;
using testing::ElementsAre;

// Key picker for collections whose elements serve as their own keys.
const auto Identity = [](const auto& x) { return x; };

TEST(SafeRemoveCollectionTest, TheListFormKeepsTheOrderOfWhatStays) {
    std::vector<int> list{1, 2, 3, 4};
    int tests = 0;
    // The comma operator counts the call and then yields the test's result. Four calls for four
    // elements show that the predicate is asked once per element, which matters when it has side
    // effects.
    SafeRemoveCollection::Remove(list, Identity, [&](int x) { return ++tests, x % 2 == 0; });
    EXPECT_THAT(list, ElementsAre(1, 3));
    EXPECT_EQ(tests, 4);
}

TEST(SafeRemoveCollectionTest, TheGeneralFormRemovesByKeyOrByValue) {
    std::map<int, std::string> map{{1, "a"}, {2, "b"}, {3, "c"}};
    SafeRemoveCollection::Remove(map, [](const auto& pair) { return pair.first; },
                                 [](const auto& pair) { return pair.second == "b"; });
    EXPECT_EQ(map, (std::map<int, std::string>{{1, "a"}, {3, "c"}}));

    Battle::Utils::OrderedCollections::OrderedDictionary<int, std::string> ordered{{1, "a"}, {2, "b"}, {3, "b"}};
    // Two entries hold "b", and both go although they are found by value and removed by key; only
    // key 1 is left.
    SafeRemoveCollection::Remove(ordered, [](const auto& pair) { return pair.first; },
                                 [](const auto& pair) { return pair.second == "b"; });
    EXPECT_EQ(ordered.Count(), 1);
    EXPECT_TRUE(ordered.ContainsKey(1));

    std::list<int> list{5, 7, 5, 8};
    // The value 5 occurs twice and both copies go, so 5, 7, 5, 8 becomes 7, 8.
    SafeRemoveCollection::Remove(list, Identity, [](int x) { return x == 5; });
    EXPECT_THAT(list, ElementsAre(7, 8));
}

TEST(SafeRemoveCollectionTest, AnotherCollectionFailsAfterTheWalkUnchanged) {
    std::set<int> set{1, 2, 3};
    int tests = 0;
    try {
        // The predicate accepts every element, yet the set keeps its three. The count of three
        // shows that the type is rejected only after the whole walk, so side effects of the
        // predicate have already happened.
        SafeRemoveCollection::Remove(set, Identity, [&](int) { return ++tests, true; });
        // FAIL returns from the test; without it, a call that did not throw would go unnoticed by
        // the handler below.
        FAIL() << "no failure";
    } catch (const Ember::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Type of collection is not supported: Std.Set<Int32>");
    }
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(set.size(), 3U);
}

TEST(SafeRemoveCollectionTest, CallsWithOneKeyTypeDoNotSeeEachOthersKeys) {
    std::map<int, int> first{{1, 1}, {2, 2}};
    SafeRemoveCollection::Remove(first, [](const auto& p) { return p.first; }, [](const auto& p) { return p.first == 1; });
    std::map<int, int> second{{1, 1}, {2, 2}};
    // This predicate matches nothing. If key 1 from the first call were still in the cache shared
    // by int keys, it would be removed here and the size would be 1.
    SafeRemoveCollection::Remove(second, [](const auto& p) { return p.first; }, [](const auto&) { return false; });
    EXPECT_EQ(second.size(), 2U);
    EXPECT_TRUE(SafeRemoveCollection::Cache<int>().empty());
}

struct Item {
    std::string Id;
    std::shared_ptr<int> Slot;
};

// Compares without regard to case. The four-iterator form of std::equal makes strings of different
// lengths unequal instead of reading past the shorter one.
struct CaseInsensitive {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }
};

TEST(EqualityComparerFromSelectorTest, ItemsAreEqualWhenTheirPickedValuesAre) {
    EqualityComparerFromSelector<Item, std::string> byId([](const Item& i) { return i.Id; });
    // The slots differ, but only the picked Id takes part in the comparison and the hash.
    EXPECT_TRUE(byId.Equals({"a1", nullptr}, {"a1", std::make_shared<int>(1)}));
    EXPECT_EQ(byId.GetHashCode({"a1", nullptr}), std::hash<std::string>{}("a1"));

    EqualityComparerFromSelector<Item, std::string, CaseInsensitive> folded([](const Item& i) { return i.Id; });
    EXPECT_TRUE(folded.Equals({"Ab", nullptr}, {"aB", nullptr}));
    EXPECT_EQ(folded.GetHashCode({"Ab", nullptr}), std::hash<std::string>{}("Ab"));  // the comparer is not asked

    EqualityComparerFromSelector<Item, std::shared_ptr<int>> bySlot([](const Item& i) { return i.Slot; });
    // Two null picks count as equal, whereas hashing a null pick throws, so such items can be
    // compared but not hashed.
    EXPECT_TRUE(bySlot.Equals({"x", nullptr}, {"y", nullptr}));
    EXPECT_THROW(bySlot.GetHashCode({"x", nullptr}), Ember::NullReferenceException);
}

using Table = SerializableDictionary<std::string, int>;

TEST(SerializableDictionaryTest, SetAppendsOrChangesInPlaceAndEachRebuildMakesANewTable) {
    Table table;
    table.Set("a", 1);
    table.Set("b", 2);
    // Holds on to the current table so that the checks below can tell a rebuild from a change in
    // place.
    const auto before = table.Dictionary();
    table.Set("a", 3);
    table.Set("c", 4);
    ASSERT_EQ(table.KeyValuePairs.size(), 3U);
    EXPECT_EQ(table.KeyValuePairs[0].Key(), "a");
    EXPECT_EQ(table.KeyValuePairs[0].Value(), 3);
    EXPECT_EQ(table.KeyValuePairs[2].Key(), "c");
    EXPECT_EQ(before->Item("a"), 1);  // the table kept from before goes stale
    EXPECT_FALSE(before->ContainsKey("c"));
    EXPECT_EQ(table["a"], 3);
    // A missing key reads as the default of the value type instead of failing: 0 for int, and null
    // for the pointer table at the end of this test.
    EXPECT_EQ(table["missing"], 0);

    const auto beforeRemove = table.Dictionary();
    table.Remove("missing");
    // Removing an absent key leaves the three pairs alone but still rebuilds, so table identity
    // does not show whether the content changed.
    EXPECT_NE(table.Dictionary(), beforeRemove);
    EXPECT_EQ(table.KeyValuePairs.size(), 3U);
    table.Remove("b");
    // With "b" gone, "c" moves from index 2 to index 1; positions in the list are not stable
    // across removals.
    EXPECT_EQ(table.KeyValuePairs[1].Key(), "c");

    const auto current = table.Dictionary();
    table.Clear();
    EXPECT_TRUE(table.KeyValuePairs.empty());
    // Unlike after Set, a table obtained before Clear does see the change.
    EXPECT_EQ(current->Count(), 0);  // emptied in place

    SerializableDictionaryReadonlyKey<int, std::shared_ptr<int>> pointers;
    EXPECT_EQ(pointers[3], nullptr);
}

TEST(SerializableDictionaryTest, ARepeatedKeyFailsTheRebuildAndTheListKeepsTheChange) {
    Table table;
    table.Set("a", 1);
    Table::Pair twin;
    twin.SetKey("a");
    twin.SetValue(2);
    // Writing to the public list bypasses Set, so no rebuild happens and the repeated key goes
    // unnoticed until the next change.
    table.KeyValuePairs.push_back(twin);
    EXPECT_THROW(table.Set("b", 3), Ember::ArgumentException);
    // Set appends "b" before it rebuilds, and the rebuild then throws on the second "a". The list
    // therefore holds a, a, b while lookups still use the table built from the first "a".
    EXPECT_EQ(table.KeyValuePairs.size(), 3U);
    EXPECT_EQ(table["a"], 1);  // the previous table stays
    EXPECT_FALSE(table.Dictionary()->ContainsKey("b"));
}

TEST(SerializableDictionaryTest, JsonReadsEitherPairFormAndWritesTheFieldNames) {
    // The first pair uses Key and Value, the second _key and _value. Both are accepted on reading,
    // but writing produces only the underscored names, so a round trip converts the first form to
    // the second.
    const auto read = boost::json::value_to<Table>(
        boost::json::parse(R"({"KeyValuePairs":[{"Key":"old","Value":1},{"_key":"new","_value":2}]})"));
    EXPECT_EQ(read["old"], 1);
    EXPECT_EQ(read["new"], 2);
    EXPECT_EQ(boost::json::serialize(boost::json::value_from(read)),
              R"({"KeyValuePairs":[{"_key":"old","_value":1},{"_key":"new","_value":2}]})");
    // Reading builds the lookup table too, so a repeated key fails during the conversion and not
    // at the first lookup.
    EXPECT_THROW(boost::json::value_to<Table>(boost::json::parse(
                     R"({"KeyValuePairs":[{"_key":"a","_value":1},{"_key":"a","_value":2}]})")),
                 Ember::ArgumentException);
}

TEST(EnumerableExtensionsTest, MaxElementTextAndNeighbours) {
    const auto value = [](int x) { return x; };
    EXPECT_EQ(EnumerableExtensions::GetMaxElement(std::vector<int>{10, 5}, value), 10);
    EXPECT_EQ(EnumerableExtensions::GetMaxElement(std::vector<int>{5, 10}, value), 10);
    const std::vector<std::pair<int, char>> ties{{7, 'a'}, {7, 'b'}};
    // Both pairs score 7 and the earlier one wins, so a later element must be strictly greater to
    // replace it.
    EXPECT_EQ(EnumerableExtensions::GetMaxElement(ties, [](const auto& p) { return p.first; }).second, 'a');
    try {
        EnumerableExtensions::GetMaxElement(std::vector<int>{}, value);
        FAIL() << "no failure";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }

    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(EnumerableExtensions::ToCommaSeparatedString(numbers), "1,2,3");
    EXPECT_EQ(EnumerableExtensions::ToCommaSeparatedString(numbers, true), "1, 2, 3");
    // A null sequence gives an empty string, but a null element inside a sequence, as below,
    // throws.
    EXPECT_EQ(EnumerableExtensions::ToCommaSeparatedString(static_cast<const std::vector<int>*>(nullptr)), "");
    const std::vector<std::shared_ptr<int>> holes{std::make_shared<int>(1), nullptr};
    EXPECT_THROW(EnumerableExtensions::ToCommaSeparatedString(holes), Ember::NullReferenceException);

    static const std::vector<int> steps{1, 2, 4};
    // The bound of 100 lies far beyond the three elements, and the walk simply stops at the end of
    // the list. The differences are 2 - 1 and 4 - 2.
    const Sequence<int> walk = std::make_shared<RangeListEnumerable<int>>(steps, 0, 100);
    const auto differences =
        EnumerableExtensions::SelectWithPrevious<int, int>(walk, [](int previous, int current) { return current - previous; });
    EXPECT_THAT(ToVector(*differences), ElementsAre(1, 2));
    static const std::vector<int> one{1};
    // A single element has no predecessor, so there is no pair to pass to the selector and the
    // result is empty.
    EXPECT_TRUE(ToVector(*EnumerableExtensions::SelectWithPrevious<int, int>(
                             std::make_shared<RangeListEnumerable<int>>(one, 0, 1), std::minus<int>()))
                    .empty());

    static const std::vector<std::string> words{"apple", "avocado", "banana", "blueberry", "cherry"};
    const auto firsts = EnumerableExtensions::DistinctBy<std::string, char>(
        std::make_shared<RangeListEnumerable<std::string>>(words, 0, 5), [](const std::string& w) { return w[0]; });
    // The picked letters are a, a, b, b, c; the first word for each letter stays, in source order.
    EXPECT_THAT(ToVector(*firsts), ElementsAre("apple", "banana", "cherry"));
    EXPECT_THAT(ToVector(*firsts), ElementsAre("apple", "banana", "cherry"));  // each walk starts afresh

    EXPECT_TRUE(EnumerableExtensions::ContainsAll(std::vector<int>{}, std::vector<int>{}));
    // 3 is present but 9 is not, and one absent element is enough to fail.
    EXPECT_FALSE(EnumerableExtensions::ContainsAll(numbers, std::vector<int>{3, 9}));
}

TEST(CollectionExtensionsTest, EqualityIgnoresHowOftenAndSwapAndRemoval) {
    const std::vector<char> aab{'a', 'a', 'b'}, abb{'a', 'b', 'b'}, a{'a'}, aa{'a', 'a'};
    // Both lists have three elements and the same distinct ones, so they count as equal although a
    // and b occur in different numbers. The next check fails because one element is compared with
    // two.
    EXPECT_TRUE(CollectionExtensions::IsEqualTo(aab, abb));
    EXPECT_FALSE(CollectionExtensions::IsEqualTo(a, aa));
    // Two null collections are equal even when their types differ; null against a real collection
    // is not.
    EXPECT_TRUE(CollectionExtensions::IsEqualTo(static_cast<const std::vector<char>*>(nullptr),
                                                static_cast<const std::set<char>*>(nullptr)));
    EXPECT_FALSE(CollectionExtensions::IsEqualTo(&a, static_cast<const std::set<char>*>(nullptr)));

    std::vector<int> list{1, 2, 3};
    CollectionExtensions::Swap(list, 0, 2);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
    CollectionExtensions::Swap(list, 1, 1);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
    // Index 3 is one past the end of a three-element list.
    EXPECT_THROW(CollectionExtensions::Swap(list, 0, 3), Ember::ArgumentOutOfRangeException);

    std::vector<char> xs{'x', 'y', 'x', 'x'};
    // Each listed element takes away at most one match, searching from the front. The two x
    // entries remove the first two of three, z finds nothing and is ignored, and y, x remain.
    ListExtensions::RemoveRangeOfElements(xs, std::vector<char>{'x', 'x', 'z'});
    EXPECT_THAT(xs, ElementsAre('y', 'x'));

    const std::vector<int> twice{4, 7, 4};
    // 4 stands at positions 0 and 2 and the first is reported; a null array gives -1, the same as
    // not found.
    EXPECT_EQ(ArrayExtension::IndexOf(&twice, 4), 0);
    EXPECT_EQ(ArrayExtension::IndexOf(static_cast<const std::vector<int>*>(nullptr), 4), -1);

    const std::vector<std::pair<std::string, int>> rows{{"a", 1}, {"b", 2}, {"a", 3}};
    // The third row repeats key "a", so it overwrites 1 with 3 at position 0 instead of failing or
    // adding a pair. Three rows therefore give two pairs.
    const auto table = SerializableDictionaryExtensions::ToSerializableDictionary(
        rows, [](const auto& r) { return r.first; }, [](const auto& r) { return r.second; });
    ASSERT_EQ(table.KeyValuePairs.size(), 2U);
    EXPECT_EQ(table.KeyValuePairs[0].Key(), "a");
    EXPECT_EQ(table["a"], 3);
}

class RandomExtensionsTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(RandomExtensionsTest, RandomizeIsAStableSortByKeysDrawnInListOrder) {
    Platform::PlatformSettings settings;
    settings.RandomSeed = 77;
    InstallEngine(settings);
    const std::vector<std::string> list{"a", "b", "c", "d", "e", "f"};

    // A second generator with the engine's seed repeats its draws, so the expected order can be
    // worked out here. This holds only while Randomize makes the first draws after the engine is
    // installed, one per element in list order.
    Platform::RandomGenerator same(77);
    std::vector<std::pair<int32_t, std::string>> keyed;
    for (const auto& element : list) {
        keyed.emplace_back(same.Range(0, static_cast<int32_t>(list.size())), element);
    }
    // Six draws from so small a range often repeat. Elements with equal keys must keep their list
    // order, which an unstable sort would not guarantee.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> expected;
    for (const auto& k : keyed) {
        expected.push_back(k.second);
    }

    EXPECT_EQ(ListExtensions::Randomize(list), expected);
    // The shuffled order comes back as a new list and the source stays as it was.
    EXPECT_THAT(list, ElementsAre("a", "b", "c", "d", "e", "f"));
    // An empty list yields the default element instead of an error, here an empty string.
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<int>{9}), 9);
}

TEST_F(RandomExtensionsTest, ADestroyedComponentIsNotNullButIsGone) {
    auto& node = Engine().CreateNode("holder");
    auto component = std::make_shared<Probe>();
    Engine().AddComponent(node, component);
    Engine().Destroy(*component);
    // The frame lets the requested destruction take effect before the flag is asserted.
    RunFrames(1);
    ASSERT_TRUE(component->IsDestroyed());
    // The shared pointer still owns the object, so a plain null test cannot tell that the
    // component is gone; code that may hold a destroyed component needs the second check.
    EXPECT_FALSE(NullComparisonExtensions::IsSystemNull(component));
    EXPECT_TRUE(NullComparisonExtensions::IsSystemNullOrDestroyed(component));
    EXPECT_TRUE(NullComparisonExtensions::IsSystemNull(std::shared_ptr<Platform::Component>()));
    // The helpers also accept things that are not components: a live plain pointer is not gone, an
    // empty optional counts as null, and an int never does.
    EXPECT_FALSE(NullComparisonExtensions::IsSystemNullOrDestroyed(std::make_shared<int>(1)));
    EXPECT_TRUE(NullComparisonExtensions::IsSystemNull(std::optional<int>()));
    EXPECT_FALSE(NullComparisonExtensions::IsSystemNull(3));
}

}  // namespace
}  // namespace Client
