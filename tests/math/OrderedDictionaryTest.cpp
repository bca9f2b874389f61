/*
 * Pins down a hash map that walks its pairs in insertion order and reuses the storage of removed
 * pairs. Most tests change a small map, flatten its walk into a vector and compare that with the
 * expected order, so a wrong place fails as surely as a wrong value. Reuse is observed from
 * outside, through the addresses of values and key texts, weak pointers and a heap allocation
 * counter. Other tests fix which exception each refused operation raises and what the map, its
 * views and its enumerators look like afterwards.
 */
#include "math/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "HeapCount.h"
#include "math/OrderedDictionaryExtensions.h"

namespace {

using Battle::Utils::OrderedCollections::OrderedDictionary;
namespace Extensions = Battle::Utils::OrderedCollections::OrderedDictionaryExtensions;
using Map = OrderedDictionary<std::string, int>;
using Walk = std::vector<std::pair<std::string, int>>;

// Copies the walk into a vector, so that order and content are compared in one step and the result
// stays valid when the map changes later.
Walk WalkOf(const Map& map) {
    Walk walk;
    for (const auto& [key, value] : map) {
        walk.emplace_back(key, value);
    }
    return walk;
}

Map Abcd() { return Map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}; }

// One scripted change of the map. Remove steps leave value at its default, since the removal goes
// by key alone.
struct Step {
    enum Kind { Add, Set, Remove } kind;
    std::string key;
    int value = 0;
};

// A script run on an empty map, with the pairs the walk must then give in order.
struct OrderCase {
    const char* name;
    std::vector<Step> steps;
    Walk expected;
};

TEST(OrderedDictionaryTest, WalkFollowsInsertionOrder) {
    const std::vector<OrderCase> cases = {
        {"reinserted key goes last",
         {{Step::Add, "a", 1}, {Step::Add, "b", 2}, {Step::Add, "c", 3}, {Step::Add, "d", 4},
          {Step::Remove, "a"}, {Step::Add, "a", 5}},
         {{"b", 2}, {"c", 3}, {"d", 4}, {"a", 5}}},
        {"middle removal closes the gap",
         {{Step::Add, "a", 1}, {Step::Add, "b", 2}, {Step::Add, "c", 3}, {Step::Remove, "b"},
          {Step::Add, "b", 7}},
         {{"a", 1}, {"c", 3}, {"b", 7}}},
        {"indexer write of a present key keeps its place",
         {{Step::Add, "a", 1}, {Step::Add, "b", 2}, {Step::Set, "a", 9}},
         {{"a", 9}, {"b", 2}}},
        {"indexer write of a new key appends it",
         {{Step::Add, "b", 2}, {Step::Set, "a", 1}, {Step::Set, "c", 3}},
         {{"b", 2}, {"a", 1}, {"c", 3}}},
        {"hash order plays no part",
         {{Step::Add, "zz", 1}, {Step::Add, "a", 2}, {Step::Add, "m", 3}, {Step::Add, "0", 4}},
         {{"zz", 1}, {"a", 2}, {"m", 3}, {"0", 4}}},
        {"removing everything then adding",
         {{Step::Add, "a", 1}, {Step::Remove, "a"}, {Step::Remove, "a"}, {Step::Add, "b", 2}},
         {{"b", 2}}},
    };
    // Each script gets a fresh map, so no case starts with nodes kept from an earlier one.
    for (const auto& c : cases) {
        Map map;
        for (const auto& step : c.steps) {
            switch (step.kind) {
                case Step::Add: map.Add(step.key, step.value); break;
                case Step::Set: map.SetItem(step.key, step.value); break;
                // The result is ignored on purpose: one script removes "a" twice, and the second
                // removal must simply do nothing.
                case Step::Remove: map.Remove(step.key); break;
            }
        }
        EXPECT_EQ(WalkOf(map), c.expected) << c.name;
        EXPECT_EQ(map.Count(), static_cast<int32_t>(c.expected.size())) << c.name;
        // The key list and the values view are walked on their own, because both must agree with
        // the order of the pair walk.
        std::vector<std::string> keys;
        for (const auto& key : map.Keys()) {
            keys.push_back(key);
        }
        std::vector<int> values;
        for (int value : map.Values()) {
            values.push_back(value);
        }
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // at() throws when a view gave too few elements, so a short walk fails the test
            // instead of reading past the end.
            EXPECT_EQ(keys.at(i), c.expected[i].first) << c.name;
            EXPECT_EQ(values.at(i), c.expected[i].second) << c.name;
        }
    }
}

TEST(OrderedDictionaryTest, LookupsAndReads) {
    Map map = Abcd();
    EXPECT_EQ(map["c"], 3);
    EXPECT_EQ(map.Item("a"), 1);
    // Item returns a reference into the map, so assigning through it changes the stored value
    // without touching the key's place.
    map.Item("a") = 10;
    EXPECT_EQ(map["a"], 10);
    EXPECT_THROW(map["x"], Ember::KeyNotFoundException);
    int value = -1;
    EXPECT_TRUE(map.TryGetValue("d", value));
    EXPECT_EQ(value, 4);
    // A failed lookup still writes its output: value held 4 from the call before and must come
    // back as 0.
    EXPECT_FALSE(map.TryGetValue("x", value));
    EXPECT_EQ(value, 0);
    ASSERT_NE(map.ValueOrNull("d"), nullptr);
    EXPECT_EQ(map.ValueOrNull("d"), &map.Item("d")) << "the stored value, not a copy";
    EXPECT_EQ(map.ValueOrNull("x"), nullptr);
    EXPECT_TRUE(map.ContainsKey("b"));
    EXPECT_FALSE(map.ContainsKey("x"));
    // Contains compares the whole pair, so the right key with another value is not a match.
    EXPECT_TRUE(map.Contains({"b", 2}));
    EXPECT_FALSE(map.Contains({"b", 3}));
    EXPECT_FALSE(map.IsReadOnly());
}

// By a view the string-keyed map reads and changes exactly as by a string, order included.
TEST(OrderedDictionaryTest, StringKeysByView) {
    using namespace std::string_view_literals;
    Map map = Abcd();
    ASSERT_NE(map.ValueOrNull("c"sv), nullptr);
    EXPECT_EQ(map.ValueOrNull("c"sv), &map.Item("c"));
    EXPECT_EQ(map.ValueOrNull("x"sv), nullptr);
    EXPECT_TRUE(map.ContainsKey("d"sv));
    EXPECT_FALSE(map.ContainsKey("x"sv));

    map.SetItem("b"sv, 20);  // present: keeps its place
    map.SetItem("a long key that is no short string"sv, 5);  // absent: appended
    EXPECT_TRUE(map.Remove("a"sv));
    EXPECT_FALSE(map.Remove("a"sv));
    map.Add("a"sv, 7);  // into the node the removal kept
    EXPECT_THROW(map.Add("c"sv, 1), Ember::ArgumentException);
    EXPECT_EQ(WalkOf(map), (Walk{{"b", 20}, {"c", 3}, {"d", 4}, {"a long key that is no short string", 5}, {"a", 7}}));
    EXPECT_EQ(map.Count(), 5);
}

// A removed pair leaves its node to a later insertion: the map then holds and walks what fresh
// insertions would give, and still refuses a present key.
TEST(OrderedDictionaryTest, RemovedPairsNodeServesALaterInsertion) {
    Map map = Abcd();
    // Three removals leave "d" as the only pair and three nodes to spare, which the next three
    // insertions can take.
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_TRUE(map.Remove(key));
    }
    map.Add("x", 10);
    map.SetItem("y", 11);
    map.Add("b", 12);
    // By now the three insertions have matched the three removals, so this duplicate is refused
    // with no removed node left over; the check after the next removal covers the other situation.
    EXPECT_THROW(map.Add("d", 0), Ember::ArgumentException);
    EXPECT_TRUE(map.Remove("y"));
    EXPECT_THROW(map.Add("x", 0), Ember::ArgumentException) << "refused with a kept node at hand";
    map.SetItem("z", 13);
    EXPECT_EQ(WalkOf(map), (Walk{{"d", 4}, {"x", 10}, {"b", 12}, {"z", 13}}));
    EXPECT_EQ(map.Count(), 4);
}

// Once a map has been through a cycle of removals or a clear and refills, every removed or
// cleared pair's node is kept: as many later insertions land in those nodes (the same value
// addresses) in any order, and a kept node holds on to nothing of its pair.
TEST(OrderedDictionaryTest, RemovedAndClearedNodesAllServeLaterInsertions) {
    using Shared = OrderedDictionary<int, std::shared_ptr<int>>;
    // Collects where the stored values live. The addresses are sorted because the order in which
    // kept nodes are handed out is left open; only the set of nodes has to match. It relies on the
    // walk binding to the stored value and not to a copy.
    const auto addresses = [](Shared& map) {
        std::vector<const std::shared_ptr<int>*> at;
        for (const auto& [key, value] : map) at.push_back(&value);
        std::sort(at.begin(), at.end());
        return at;
    };
    Shared map;
    for (int i = 0; i < 6; ++i) map.Add(i, std::make_shared<int>(i));
    // Removal in a mixed order followed by a refill takes the map through one full cycle before
    // any address is recorded, as the test's promise holds from then on.
    for (const int key : {4, 1, 2}) map.Remove(key);
    for (const int key : {10, 11, 12}) map.Add(key, nullptr);
    map.Clear();
    // Weak pointers watch the values without owning them. The local shared pointer dies at the end
    // of each turn, which leaves the map as the sole owner, so expired() tells exactly when the
    // map let go.
    std::vector<std::weak_ptr<int>> held;
    for (int i = 0; i < 6; ++i) {
        auto value = std::make_shared<int>(i);
        held.push_back(value);
        map.Add(20 + i, value);
    }
    const auto before = addresses(map);

    // Keys 24, 21 and 22 carry the values made at i = 4, 1 and 2, hence the indices checked in
    // held below.
    for (const int key : {24, 21, 22}) EXPECT_TRUE(map.Remove(key));
    EXPECT_TRUE(held[4].expired() && held[1].expired() && held[2].expired()) << "a kept node let go of its value";
    // Three insertions follow three removals, so the six addresses must be the same set as before,
    // while the new keys go to the end of the walk.
    for (const int key : {30, 31, 32}) map.SetItem(key, std::make_shared<int>(key));
    EXPECT_EQ(addresses(map), before);
    std::vector<int> keys;
    for (const int key : map.Keys()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{20, 23, 25, 30, 31, 32}));

    map.Clear();
    // These are the values of 20, 23 and 25, the keys that outlived the removals; Clear must
    // release them although their nodes stay.
    EXPECT_TRUE(held[0].expired() && held[3].expired() && held[5].expired());
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.ContainsKey(30));
    // Keys run down from 50 to 45, so key 47 is the one added at i = 3 and must hold 3.
    for (int i = 0; i < 6; ++i) map.Add(50 - i, std::make_shared<int>(i));
    EXPECT_EQ(addresses(map), before) << "a cleared map refills its own nodes";
    EXPECT_EQ(*map.Item(47), 3);
    // A seventh pair exceeds the six kept nodes and must still be accepted.
    map.Add(99, nullptr);
    EXPECT_EQ(map.Count(), 7) << "past its kept nodes the map grows as before";
}

// A kept node of a string map keeps its key's and value's room, but a later pair reads only
// what it was given.
TEST(OrderedDictionaryTest, KeptStringNodesCarryOnlyTheNewPair) {
    OrderedDictionary<std::string, std::string> map;
    const std::string longKey(40, 'k');
    map.Add(longKey, std::string(50, 'v'));
    map.Add("short", "s");
    map.Clear();
    // An empty value is the sharpest check here: leftover text from the cleared pair would show at
    // once, as nothing is written over it.
    map.Add("a", "");
    map.SetItem(std::string_view("b"), "bee");
    EXPECT_EQ(map.Item("a"), "");
    EXPECT_EQ(map.Item("b"), "bee");
    EXPECT_FALSE(map.ContainsKey(longKey));
    std::vector<std::string> keys;
    for (const std::string& key : map.Keys()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

// A long key's text in the key list outlives its removal: the next long key (not a short
// one) is written into that room, while the list keeps its order through removals in the
// middle and clears.
TEST(OrderedDictionaryTest, RemovedLongKeysLendTheirTextRoomToLaterKeys) {
    OrderedDictionary<std::string, int> map;
    const auto keysOf = [](const OrderedDictionary<std::string, int>& from) {
        std::vector<std::string> keys;
        for (const std::string& key : from.Keys()) keys.push_back(key);
        return keys;
    };
    // Thirty characters exceed the inline buffer of the common std::string implementations, so
    // data() points to heap memory, which stays at the same address when the string is moved.
    const std::string first(30, 'a');
    const std::string second(30, 'b');
    const std::string third(30, 'c');
    const std::string fourth(30, 'd');
    map.Add(first, 1);
    map.Add("short", 2);
    map.Add(second, 3);
    // The second long key's buffer is noted before the removal in front of it, so that the shift
    // from index 2 to index 1 can be shown to move the text.
    const char* secondRoom = map.Keys()[2].data();

    EXPECT_TRUE(map.Remove(first));
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"short", second}));
    EXPECT_EQ(map.Keys()[1].data(), secondRoom) << "the later keys move, not copy, into the gap";
    map.SetItem(std::string_view(third), 4);
    const char* thirdRoom = map.Keys()[2].data();
    // The list is "short", second, third at this point; removing the last entry frees its buffer
    // for the next long key, which must land in that very buffer.
    EXPECT_TRUE(map.Remove(third));
    map.Add(fourth, 5);
    EXPECT_EQ(map.Keys()[2], fourth);
    EXPECT_EQ(map.Keys()[2].data(), thirdRoom);
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"short", second, fourth}));

    map.Clear();
    // Twenty characters fit into a buffer that held thirty, so no new memory is needed for this
    // text.
    map.Add(std::string(20, 'e'), 6);
    map.Add("s", 7);
    map.Add(std::string(25, 'f'), 8);
    // Two long texts were in use when the list was cleared, and which of them is lent first is
    // left open.
    const char* room = map.Keys()[0].data();
    EXPECT_TRUE(room == secondRoom || room == thirdRoom) << "a cleared list lends its texts too";
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{std::string(20, 'e'), "s", std::string(25, 'f')}));

    // The copy is changed while the original still holds its texts; sharing buffers between the
    // two would show up in the original's list.
    OrderedDictionary<std::string, int> copy(map);
    copy.Remove(std::string(20, 'e'));
    copy.Add(std::string(22, 'g'), 9);
    EXPECT_EQ(keysOf(copy), (std::vector<std::string>{"s", std::string(25, 'f'), std::string(22, 'g')}));
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{std::string(20, 'e'), "s", std::string(25, 'f')}))
        << "a copy's changes leave the original's list alone";
}

// Room taken ahead (kept nodes made at set-up, room for several removed long keys, a kept
// node's emptied nested table) serves later pairs, which read only what they were given.
TEST(OrderedDictionaryTest, RoomTakenAheadServesLaterPairsWithoutTheirPast) {
    using Inner = OrderedDictionary<std::string, int>;
    OrderedDictionary<int, Inner> outer;
    // The reference is kept across the next calls, so asking again for a present key must neither
    // move nor replace its table.
    Inner& first = outer.GetOrAddEmpty(1);
    first.Add("x", 1);
    first.Add("y", 2);
    EXPECT_EQ(&outer.GetOrAddEmpty(1), &first) << "a present key gives its own table";
    EXPECT_EQ(outer.GetOrAddEmpty(1).Count(), 2);
    // Key 3 goes in before key 1 is removed, so that the walk later shows 3 ahead of 2: a key
    // placed in a reused node is still appended.
    outer.GetOrAddEmpty(3).Add("z", 3);
    EXPECT_TRUE(outer.Remove(1));
    // The removed table held "x" and "y"; it must come back without them, and then accept "x" as a
    // new key.
    Inner& taken = outer.GetOrAddEmpty(2);
    EXPECT_EQ(taken.Count(), 0) << "a kept node's table comes back empty";
    EXPECT_FALSE(taken.ContainsKey("x"));
    taken.Add("x", 5);
    EXPECT_EQ(taken.Item("x"), 5);
    std::vector<int> outerKeys;
    for (const int key : outer.Keys()) outerKeys.push_back(key);
    EXPECT_EQ(outerKeys, (std::vector<int>{3, 2}));

    OrderedDictionary<int, std::vector<int>> lists;
    // The vector is filled with three elements so that its capacity can be recognised after key 1
    // is gone and key 7 has taken over the node.
    lists.GetOrAddEmpty(1).assign({1, 2, 3});
    lists.Remove(1);
    const std::vector<int>& again = lists.GetOrAddEmpty(7);
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 3u) << "the list keeps its room";

    OrderedDictionary<int, int> made;
    // Nodes made ahead hold no pair, so the count stays 0 and the default key 0 must not be found.
    made.MakeSpareNodes(3);
    EXPECT_EQ(made.Count(), 0);
    EXPECT_FALSE(made.ContainsKey(0)) << "a made node is no pair";
    made.Add(5, 1);
    // Key 0 equals the default key, so this shows that a real pair with that key is accepted and
    // found beside spare nodes.
    made.Add(0, 2);
    made.SetItem(7, 3);
    // The fourth insertion goes beyond the three spare nodes and must still work and keep its
    // place.
    made.Add(8, 4);
    EXPECT_EQ(made.Item(0), 2);
    std::vector<std::pair<int, int>> walk;
    for (const auto& [key, value] : made) walk.emplace_back(key, value);
    EXPECT_EQ(walk, (std::vector<std::pair<int, int>>{{5, 1}, {0, 2}, {7, 3}, {8, 4}}));

    Map texts;
    texts.KeepRoom(3);
    std::vector<const char*> rooms;
    for (const char letter : {'a', 'b', 'c'}) {
        texts.Add(std::string(30, letter), 0);
        // A new key is appended, so the last index of the key list is the one just added.
        rooms.push_back(texts.Keys()[texts.Count() - 1].data());
    }
    // Removing in another order than inserting keeps all three buffers waiting at once; with room
    // for fewer, one of them could not be lent again.
    for (const char letter : {'b', 'a', 'c'}) EXPECT_TRUE(texts.Remove(std::string(30, letter)));
    std::vector<const char*> reused;
    for (const char letter : {'d', 'e', 'f'}) {
        texts.Add(std::string(28, letter), 0);
        reused.push_back(texts.Keys()[texts.Count() - 1].data());
    }
    // Which buffer serves which key is left open, so both address lists are sorted and compared as
    // sets.
    std::sort(rooms.begin(), rooms.end());
    std::sort(reused.begin(), reused.end());
    EXPECT_EQ(reused, rooms) << "all three removed texts serve the next three keys";
    EXPECT_EQ(WalkOf(texts), (Walk{{std::string(28, 'd'), 0}, {std::string(28, 'e'), 0}, {std::string(28, 'f'), 0}}));
}

TEST(OrderedDictionaryTest, FailedChangesLeaveTheMapAsItWas) {
    Map map = Abcd();
    const Walk before = WalkOf(map);

    // Removing by pair needs the value to match as well: "b" is present with 2, so asking for 99
    // removes nothing.
    EXPECT_FALSE(map.Remove(std::pair<std::string, int>("b", 99)));
    EXPECT_FALSE(map.Remove("x"));
    EXPECT_FALSE(map.Remove(std::pair<std::string, int>("x", 0)));
    // Written as try and catch, since EXPECT_THROW checks the type only and the exact message
    // matters here too.
    try {
        map.Add("c", 30);
        FAIL() << "duplicate key accepted";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
    }
    EXPECT_THROW(map.Add({"a", 1}), Ember::ArgumentException);
    EXPECT_EQ(WalkOf(map), before);
    EXPECT_EQ(map.Count(), 4);

    EXPECT_TRUE(map.Remove(std::pair<std::string, int>("b", 2)));
    EXPECT_EQ(WalkOf(map), (Walk{{"a", 1}, {"c", 3}, {"d", 4}}));

    // With a removed pair's node kept for reuse: a duplicate is still refused, and the
    // reused node carries the new pair only.
    EXPECT_THROW(map.Add("c", 30), Ember::ArgumentException);
    EXPECT_EQ(WalkOf(map), (Walk{{"a", 1}, {"c", 3}, {"d", 4}}));
    map.Add("e", 5);
    // The map is "c", "e" after these two removals, so "b" and "a" are appended behind them,
    // although both were present before.
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_TRUE(map.Remove("d"));
    map.SetItem("b", 20);
    map.Add("a", 10);
    EXPECT_EQ(WalkOf(map), (Walk{{"c", 3}, {"e", 5}, {"b", 20}, {"a", 10}}));
    EXPECT_FALSE(map.ContainsKey("d"));
    EXPECT_EQ(map.Item("b"), 20);
    EXPECT_EQ(map.Count(), 4);
}

TEST(OrderedDictionaryTest, Constructors) {
    // A repeated key in the source makes construction fail; the later value does not replace the
    // earlier one.
    const std::vector<std::pair<std::string, int>> repeated = {{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_THROW(Map{repeated}, Ember::ArgumentException);

    // A null source pointer gives an empty, fully usable map, unlike the ordered set, which throws
    // for it.
    const std::vector<std::pair<std::string, int>>* absent = nullptr;
    Map fromNothing(absent);
    EXPECT_EQ(fromNothing.Count(), 0);
    fromNothing.Add("x", 1);
    EXPECT_EQ(fromNothing.Values().Count(), 1);

    Map source;
    for (const char* key : {"q", "b", "z", "a"}) {
        // The count is read before the pair goes in, so the values run 0, 1, 2, 3 in insertion
        // order.
        source.Add(key, static_cast<int>(source.Count()));
    }
    Map copy(source);
    const Map* sourcePtr = &source;
    Map fromPointer(sourcePtr);
    // Copying from a reference and from a pointer must both keep the insertion order, which here
    // differs from alphabetical order.
    for (const Map* built : {&copy, &fromPointer}) {
        EXPECT_EQ(WalkOf(*built), WalkOf(source));
    }
    // The copy's values view belongs to the copy.
    copy.SetItem("q", 100);
    EXPECT_TRUE(copy.Values().Contains(100));
    EXPECT_FALSE(source.Values().Contains(100));

    // The moved-to map must carry the changed value and a working values view; the source of the
    // move is not used again.
    Map moved(std::move(copy));
    EXPECT_EQ(moved.Values().Count(), 4);
    EXPECT_EQ(moved["q"], 100);

    // The number is a capacity: a negative one is refused, and neither 0 nor 16 creates any pairs.
    EXPECT_THROW(Map(-1), Ember::ArgumentOutOfRangeException);
    EXPECT_EQ(Map(0).Count(), 0);
    EXPECT_EQ(Map(16).Count(), 0);
}

// A change of the key list makes the next step fail, the final step included; replacing a
// value does not, and the walk shows the new value.
TEST(OrderedDictionaryTest, EnumeratorDetectsChanges) {
    struct Change {
        const char* name;
        std::function<void(Map&)> apply;
    };
    const std::vector<Change> changes = {
        {"Add", [](Map& m) { m.Add("e", 5); }},
        {"indexer write of a new key", [](Map& m) { m.SetItem("e", 5); }},
        {"Remove that removed", [](Map& m) { m.Remove("d"); }},
        {"Remove(pair) that removed", [](Map& m) { m.Remove(std::pair<std::string, int>("a", 1)); }},
        {"Clear", [](Map& m) { m.Clear(); }},
    };
    for (const auto& change : changes) {
        // With four steps taken, the next one would normally return false and end the walk; after
        // a change it must throw instead.
        for (int stepsBefore : {1, 4}) {  // 4: the last element was read already
            Map map = Abcd();
            auto e = map.GetEnumerator();
            for (int i = 0; i < stepsBefore; ++i) {
                ASSERT_TRUE(e.MoveNext());
            }
            change.apply(map);
            EXPECT_THROW(e.MoveNext(), Ember::InvalidOperationException) << change.name << " " << stepsBefore;
            // The dictionary's restart never fails and starts from the first key.
            e.Reset();
            // After Clear there is nothing to step to, so the restarted walk ends at once. In the
            // other cases it begins with the first key of the changed map, such as "b" once "a" is
            // gone.
            ASSERT_EQ(e.MoveNext(), map.Count() > 0) << change.name;
            if (map.Count() > 0) {
                EXPECT_EQ(e.Current().first, WalkOf(map).front().first);
            }
        }
    }

    Map empty;
    auto e = empty.GetEnumerator();
    auto values = empty.Values().GetEnumerator();
    // Clearing counts as a change even when there was nothing to clear, both for the pair
    // enumerator and for that of the values view.
    empty.Clear();
    EXPECT_THROW(e.MoveNext(), Ember::InvalidOperationException);
    EXPECT_THROW(values.MoveNext(), Ember::InvalidOperationException);

    Map harmless = Abcd();
    std::vector<int> seen;
    for (auto [key, value] : harmless) {
        // "d" is rewritten while the walk is still at "a", so the fourth step reads 40 and not the
        // 4 the map started with.
        harmless.SetItem("d", 40);
        harmless.SetItem(key, value);  // present key: no change of the key list
        harmless.Remove("x");          // removed nothing
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 40}));

    Map loop = Abcd();
    // The exception comes from the loop's own step after the body has run, so the whole loop has
    // to stand inside the macro.
    EXPECT_THROW(
        for (const auto& entry : loop) {
            if (entry.first == "b") {
                loop.Remove("a");
            }
        },
        Ember::InvalidOperationException);
    // The change happens at the last value, where a walk without the check would end quietly.
    Map lastInLoop = Abcd();
    EXPECT_THROW(
        for (auto entry : lastInLoop.Values()) {
            if (entry == 4) {
                lastInLoop.Add("z", 0);
            }
        },
        Ember::InvalidOperationException);
}

TEST(OrderedDictionaryTest, CurrentWithoutCurrentKey) {
    {
        Map map = Abcd();
        // Before the first step and after the last, Current behaves like a lookup of the key
        // type's default. For string and pointer keys that is refused as an absent key.
        auto e = map.GetEnumerator();
        EXPECT_THROW(e.Current(), Ember::ArgumentNullException);
        while (e.MoveNext()) {
        }
        EXPECT_THROW(e.Current(), Ember::ArgumentNullException);
    }
    {
        int a = 1;
        OrderedDictionary<int*, int> map;
        map.Add(&a, 1);
        auto e = map.GetEnumerator();
        EXPECT_THROW(e.Current(), Ember::ArgumentNullException);
    }
    {
        // For int keys the default is 0, an ordinary key, so Current fails as a lookup that found
        // nothing, not as an absent key.
        OrderedDictionary<int, std::string> map{{5, "five"}};
        auto e = map.GetEnumerator();
        EXPECT_THROW(e.Current(), Ember::KeyNotFoundException);
        auto values = map.Values().GetEnumerator();
        EXPECT_THROW(values.Current(), Ember::KeyNotFoundException);
        // Once key 0 exists, the same lookup succeeds: Current gives "zero" before any step. Reset
        // is needed first, as the addition changed the key list under the enumerator.
        map.Add(0, "zero");
        e.Reset();
        EXPECT_EQ(e.Current().second, "zero");
        ASSERT_TRUE(e.MoveNext());
        EXPECT_EQ(e.Current().second, "five");
        ASSERT_TRUE(e.MoveNext());
        ASSERT_FALSE(e.MoveNext());
        // The walk has ended, yet Current still answers, because key 0 is in the map.
        EXPECT_EQ(e.Current().first, 0);
    }
}

TEST(OrderedDictionaryTest, AbsentKeysAreRefusedBeforeAnyChange) {
    int x = 0;
    OrderedDictionary<int*, int> pointers;
    pointers.Add(&x, 1);
    // Every operation that takes a key must refuse null, lookups and removals included, and the
    // count afterwards shows that the existing pair was left alone.
    EXPECT_THROW(pointers.Add(nullptr, 1), Ember::ArgumentNullException);
    EXPECT_THROW(pointers.SetItem(nullptr, 1), Ember::ArgumentNullException);
    EXPECT_THROW(pointers.Item(nullptr), Ember::ArgumentNullException);
    EXPECT_THROW(pointers.ContainsKey(nullptr), Ember::ArgumentNullException);
    EXPECT_THROW(pointers.Remove(nullptr), Ember::ArgumentNullException);
    EXPECT_EQ(pointers.Count(), 1);

    OrderedDictionary<std::optional<int>, int> optionals;
    EXPECT_THROW(optionals.Add(std::nullopt, 1), Ember::ArgumentNullException);
    // An optional holding 0 is a key like any other; being absent means having no value, not
    // having a zero one.
    optionals.Add(0, 1);
    EXPECT_EQ(optionals.Count(), 1);

    auto shared = std::make_shared<int>(3);
    OrderedDictionary<std::shared_ptr<int>, int> shareds;
    EXPECT_THROW(shareds.Add(nullptr, 1), Ember::ArgumentNullException);
    shareds.Add(shared, 1);
    EXPECT_TRUE(shareds.ContainsKey(shared));
}

TEST(OrderedDictionaryTest, TypeIndexKeys) {
    // std::type_index has no default constructor, so this test also keeps these operations from
    // demanding a default key.
    OrderedDictionary<std::type_index, int> byType;
    byType.Add(typeid(double), 1);
    byType.Add(typeid(int), 2);
    byType.Add(typeid(std::string), 3);
    EXPECT_EQ(byType[typeid(int)], 2);
    std::vector<std::type_index> order;
    for (const auto& key : byType.Keys()) {
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<std::type_index>{typeid(double), typeid(int), typeid(std::string)}));
}

TEST(OrderedDictionaryTest, ViewsAndCopies) {
    Map map = Abcd();
    // Keys gives a live list, not a snapshot: the pointer taken before the addition must still be
    // valid and show the new key.
    const auto* keys = &map.Keys();
    map.Add("e", 5);
    EXPECT_EQ(&map.Keys(), keys);
    EXPECT_EQ(keys->Count(), 5);
    EXPECT_EQ((*keys)[4], "e");

    // ToDictionary is a detached copy: the write to "a" and the removal of "b" that follow must
    // not reach it.
    auto plain = map.ToDictionary();
    map.SetItem("a", 100);
    map.Remove("b");
    EXPECT_EQ(plain.size(), 5u);
    EXPECT_EQ(plain.at("a"), 1);
    EXPECT_EQ(plain.at("b"), 2);

    auto& values = map.Values();
    EXPECT_TRUE(values.IsReadOnly());
    EXPECT_EQ(values.Count(), map.Count());
    // The values view follows the map but cannot change it; a caller has to go through the map
    // itself.
    EXPECT_THROW(values.Add(1), Ember::NotSupportedException);
    EXPECT_THROW(values.Remove(1), Ember::NotSupportedException);
    EXPECT_THROW(values.Clear(), Ember::NotSupportedException);
    EXPECT_EQ(map.Count(), 4);
    // The view was obtained after "a" became 100 and "b" was removed, so 2 must be gone.
    for (int v : {100, 3, 4, 5}) {
        EXPECT_TRUE(values.Contains(v)) << v;
    }
    EXPECT_FALSE(values.Contains(2));

    // Null is refused as a key but allowed as a value, and the values view must find it.
    OrderedDictionary<int, int*> pointerValues{{1, nullptr}};
    EXPECT_TRUE(pointerValues.Values().Contains(nullptr));
}

TEST(OrderedDictionaryTest, CopyToWritesElementByElement) {
    const Map map = Abcd();
    {
        std::vector<std::pair<std::string, int>> target(6, {"-", 0});
        // Writing starts at index 1, so the first and the last of the six slots keep their filler.
        map.CopyTo(&target, 1);
        EXPECT_EQ(target, (Walk{{"-", 0}, {"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"-", 0}}));
    }
    {
        std::vector<std::pair<std::string, int>> target(4, {"-", 0});
        // Four pairs do not fit from index 2 on. The first two are written before the failure and
        // stay written, so a caller must not expect an untouched target after the exception.
        EXPECT_THROW(map.CopyTo(&target, 2), Ember::IndexOutOfRangeException);
        EXPECT_EQ(target, (Walk{{"-", 0}, {"-", 0}, {"a", 1}, {"b", 2}}));
        // A negative start fails on the first write, before any slot is changed.
        EXPECT_THROW(map.CopyTo(&target, -1), Ember::IndexOutOfRangeException);
        EXPECT_EQ(target[0].first, "-");
    }
    {
        std::vector<int> target(3, -1);
        EXPECT_THROW(map.Values().CopyTo(&target, 0), Ember::IndexOutOfRangeException);
        EXPECT_EQ(target, (std::vector<int>{1, 2, 3}));
    }
    // The target is needed only once there is an element to write: a filled map fails on null,
    // while an empty one accepts a null target and even a negative index.
    EXPECT_THROW(map.CopyTo(nullptr, 0), Ember::NullReferenceException);
    EXPECT_NO_THROW(Map().CopyTo(nullptr, 0));
    EXPECT_NO_THROW(Map().Values().CopyTo(nullptr, -5));
}

TEST(OrderedDictionaryTest, Inverse) {
    const Map source = Abcd();
    auto inverse = Extensions::Inverse(source);
    std::vector<std::pair<int, std::string>> walk;
    for (const auto& [key, value] : inverse) {
        walk.emplace_back(key, value);
    }
    EXPECT_EQ(walk, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}));

    // Values become keys, so the two pairs with value 1 collide and the inversion is refused as a
    // duplicate key. The source keeps its three pairs.
    Map twice{{"a", 1}, {"b", 2}, {"c", 1}};
    EXPECT_THROW(Extensions::Inverse(twice), Ember::ArgumentException);
    EXPECT_EQ(twice.Count(), 3);

    int target = 0;
    // A null value would turn into a null key, which the map refuses.
    OrderedDictionary<int, int*> withNull{{1, &target}, {2, nullptr}};
    EXPECT_THROW(Extensions::Inverse(withNull), Ember::ArgumentNullException);
    EXPECT_EQ(WalkOf(source), WalkOf(Abcd()));
}

// Room taken ahead changes no pair and no place; later insertions up to it allocate nothing,
// unless a pair has the default key (then no node can be made ahead).
TEST(OrderedDictionaryTest, ReserveKeepsTheMapAndLaterInsertionsAllocateNothing) {
    using IdMap = OrderedDictionary<int, int>;
    using IdWalk = std::vector<std::pair<int, int>>;
    const auto walkOf = [](const IdMap& map) {
        IdWalk walk;
        for (const auto& [key, value] : map) {
            walk.emplace_back(key, value);
        }
        return walk;
    };
    struct Case {
        const char* name;
        IdWalk before;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"pairs kept in their places", {{7, 70}, {3, 30}}},
        {"default key stays and is not made again", {{5, 50}, {0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IdMap map;
        for (const auto& [key, value] : c.before) {
            map.Add(key, value);
        }
        map.Reserve(8);
        IdWalk expected = c.before;
        EXPECT_EQ(walkOf(map), expected);
        EXPECT_EQ(map.Count(), static_cast<int32_t>(expected.size()));
        // The test's own vector takes its room before the counter is read; otherwise its growth
        // would be counted as the map's.
        expected.reserve(expected.size() + 8);
        const int64_t before = TestHeap::Allocations();
        // Four additions and one indexer write make five new pairs, within the eight reserved.
        for (int key : {11, 12, 13, 14}) {
            map.Add(key, key * 10);
            expected.emplace_back(key, key * 10);
        }
        map.SetItem(15, 150);
        expected.emplace_back(15, 150);
        EXPECT_EQ(TestHeap::Allocations(), before);
        EXPECT_EQ(walkOf(map), expected);
        // Key 0 may be found only in the case that inserted it; nodes made ahead must not make it
        // appear elsewhere.
        EXPECT_EQ(map.ContainsKey(0), c.before.size() == 2 && c.before[1].first == 0);
    }
}

}  // namespace
