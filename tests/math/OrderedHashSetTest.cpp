/*
 * Pins down a hash set that walks its members in insertion order, using the same approach as a
 * plain vector comparison after each change. It covers repeated and null members, room reserved
 * ahead, and enumerators that notice a change made under them. Several results differ from those
 * of the ordered dictionary, among them null handling, restarting an enumerator and reading it
 * outside a walk, so the two cannot be swapped blindly. Set algebra and copying out are expected
 * to throw and leave the set untouched.
 */
#include "math/OrderedHashSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeapCount.h"

namespace {

using Battle::Utils::OrderedCollections::OrderedHashSet;
using Set = OrderedHashSet<std::string>;

// Takes a copy of the members in walk order, which stays valid when the set is changed afterwards.
std::vector<std::string> WalkOf(const Set& set) {
    std::vector<std::string> walk;
    for (const auto& member : set) {
        walk.push_back(member);
    }
    return walk;
}

TEST(OrderedHashSetTest, WalkFollowsInsertionOrder) {
    // A change applied to an empty set and the members it must leave, in order. The functions also
    // check return values at the point where they matter.
    struct Case {
        const char* name;
        std::function<void(Set&)> apply;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"re-added member goes last",
         [](Set& s) {
             s.Add("x"), s.Add("y"), s.Add("z");
             s.Remove("y");
             s.Add("y");
         },
         {"x", "z", "y"}},
        {"adding a present member keeps its place",
         [](Set& s) {
             s.Add("x"), s.Add("y");
             EXPECT_FALSE(s.Add("x"));
         },
         {"x", "y"}},
        {"removing a non-member changes nothing",
         [](Set& s) {
             s.Add("b"), s.Add("a");
             EXPECT_FALSE(s.Remove("c"));
         },
         {"b", "a"}},
        {"members added after removals are themselves, never the removed ones",
         [](Set& s) {
             // Two removals at the front leave "z" alone; "w" and "y" then go behind it, and "x"
             // must stay gone even if storage of a removed member is used again.
             s.Add("x"), s.Add("y"), s.Add("z");
             s.Remove("x"), s.Remove("y");
             EXPECT_FALSE(s.Add("z"));
             s.Add("w"), s.Add("y");
             EXPECT_FALSE(s.Contains("x"));
             EXPECT_FALSE(s.Remove("x"));
             // A copy made after removals and additions must walk like the set it came from.
             const Set copy(s);
             EXPECT_EQ(WalkOf(copy), WalkOf(s));
         },
         {"z", "w", "y"}},
        {"clear then add",
         [](Set& s) {
             s.Add("q");
             s.Clear();
             s.Add("r");
         },
         {"r"}},
    };
    for (const auto& c : cases) {
        Set set;
        c.apply(set);
        EXPECT_EQ(WalkOf(set), c.expected) << c.name;
        EXPECT_EQ(set.Count(), static_cast<int32_t>(c.expected.size())) << c.name;
        for (const auto& member : c.expected) {
            EXPECT_TRUE(set.Contains(member)) << c.name;
        }
    }
}

TEST(OrderedHashSetTest, NullMemberIsAMemberLikeAnyOther) {
    int a = 0;
    // Null is allowed here, while the ordered dictionary refuses it as a key. It is still stored
    // once, so the second addition returns false.
    OrderedHashSet<int*> set;
    EXPECT_TRUE(set.Add(&a));
    EXPECT_TRUE(set.Add(nullptr));
    EXPECT_FALSE(set.Add(nullptr));
    EXPECT_TRUE(set.Contains(nullptr));
    std::vector<int*> walk;
    for (int* member : set) {
        walk.push_back(member);
    }
    EXPECT_EQ(walk, (std::vector<int*>{&a, nullptr}));
    EXPECT_TRUE(set.Remove(nullptr));
    EXPECT_EQ(set.Count(), 1);
}

// Room taken ahead changes no member and no place; later additions up to it allocate nothing,
// unless the default value is a member (then no node can be made ahead).
TEST(OrderedHashSetTest, ReserveKeepsTheSetAndLaterAdditionsAllocateNothing) {
    // The elements serve only as distinct addresses; their contents are not read.
    int units[8] = {};
    struct Case {
        const char* name;
        std::vector<int*> before;
        // False where null is already a member, since additions may then allocate; the counter is
        // not compared for that case.
        bool allocationFree;
    };
    const std::vector<Case> cases = {
        {"empty", {}, true},
        {"members kept in their places", {&units[3], &units[1]}, true},
        {"null member stays and is not made again", {&units[2], nullptr}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrderedHashSet<int*> set;
        for (int* member : c.before) {
            set.Add(member);
        }
        set.Reserve(8);
        std::vector<int*> expected = c.before;
        std::vector<int*> walk;
        for (int* member : set) {
            walk.push_back(member);
        }
        EXPECT_EQ(walk, expected);
        // Reserving must not make null look like a member, so it may be found only where the case
        // put it in.
        EXPECT_EQ(set.Contains(nullptr), std::find(expected.begin(), expected.end(), nullptr) != expected.end());
        // The expected vector grows before the counter is read, so that its own allocation is not
        // charged to the set.
        expected.reserve(expected.size() + 8);
        const int64_t before = TestHeap::Allocations();
        // These four units appear in none of the starting lists, so each addition must return true
        // and stays within the eight reserved.
        for (int* unit : {&units[0], &units[4], &units[5], &units[6]}) {
            EXPECT_TRUE(set.Add(unit));
            expected.push_back(unit);
        }
        if (c.allocationFree) {
            EXPECT_EQ(TestHeap::Allocations(), before);
        }
        walk.clear();
        for (int* member : set) {
            walk.push_back(member);
        }
        EXPECT_EQ(walk, expected);
        EXPECT_EQ(set.Count(), static_cast<int32_t>(expected.size()));
    }
}

TEST(OrderedHashSetTest, EnumeratorDetectsChanges) {
    struct Change {
        const char* name;
        std::function<void(Set&)> apply;
    };
    const std::vector<Change> changes = {
        {"Add that added", [](Set& s) { s.Add("w"); }},
        {"Remove that removed", [](Set& s) { s.Remove("z"); }},
        {"Clear", [](Set& s) { s.Clear(); }},
    };
    for (const auto& change : changes) {
        // Zero steps covers an enumerator that has not moved yet: it is bound to the set's state
        // from its creation, not from its first step.
        for (int stepsBefore : {0, 1, 3}) {  // 3: the last member was read already
            Set set{"x", "y", "z"};
            auto e = set.GetEnumerator();
            for (int i = 0; i < stepsBefore; ++i) {
                ASSERT_TRUE(e.MoveNext());
            }
            change.apply(set);
            EXPECT_THROW(e.MoveNext(), Ember::InvalidOperationException) << change.name;
            // Unlike the dictionary's, the set's restart fails after a change.
            EXPECT_THROW(e.Reset(), Ember::InvalidOperationException) << change.name;
            // A walk started afterwards works.
            EXPECT_EQ(WalkOf(set).size(), static_cast<size_t>(set.Count()));
        }
    }

    Set empty;
    auto e = empty.GetEnumerator();
    // Clearing an empty set still counts as a change.
    empty.Clear();
    EXPECT_THROW(e.MoveNext(), Ember::InvalidOperationException);

    Set unchanged{"x", "y"};
    auto walk = unchanged.GetEnumerator();
    EXPECT_EQ(walk.Current(), "");  // default before the first step
    ASSERT_TRUE(walk.MoveNext());
    // A refused addition and a removal that found nothing leave the enumerator valid, and its
    // current member is kept.
    EXPECT_FALSE(unchanged.Add("x"));
    EXPECT_FALSE(unchanged.Remove("none"));
    EXPECT_EQ(walk.Current(), "x");
    ASSERT_TRUE(walk.MoveNext());
    ASSERT_FALSE(walk.MoveNext());
    // Past the end Current falls back to the default value; the dictionary's enumerator looks the
    // default key up instead and may throw.
    EXPECT_EQ(walk.Current(), "");
    walk.Reset();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "x");

    Set loop{"x", "y", "z"};
    EXPECT_THROW(
        for (const auto& member : loop) {
            // "z" is the last member, so the failure must come from the step that would otherwise
            // end the loop.
            if (member == "z") {
                loop.Remove("x");
            }
        },
        Ember::InvalidOperationException);
}

TEST(OrderedHashSetTest, Constructors) {
    Set source;
    for (const char* m : {"q", "b", "z", "a"}) {
        source.Add(m);
    }
    const Set* sourcePtr = &source;
    const Set fromSet(sourcePtr);
    EXPECT_EQ(WalkOf(fromSet), WalkOf(source));
    const Set copy(source);
    EXPECT_EQ(WalkOf(copy), WalkOf(source));

    const std::vector<std::string> withRepeats = {"b", "a", "b", "c"};
    // Repeats in the source are dropped and the first occurrence decides the place: "b" stays in
    // front. The dictionary's constructor throws for repeated keys.
    EXPECT_EQ(WalkOf(Set(withRepeats)), (std::vector<std::string>{"b", "a", "c"}));

    const std::vector<std::string>* absent = nullptr;
    // A null source is an error here, whereas the dictionary builds an empty map from one.
    EXPECT_THROW(Set{absent}, Ember::NullReferenceException);
}

TEST(OrderedHashSetTest, UnofferedOperationsFailAndChangeNothing) {
    Set set{"x", "y"};
    const Set other{"y", "z"};
    std::vector<std::string> target(4, "-");
    // The functions capture by reference, so all of them act on the same set and target, and
    // damage done by one would show in the checks that follow.
    const std::vector<std::function<void()>> operations = {
        [&] { set.CopyTo(&target, 0); },
        [&] { set.ExceptWith(other); },
        [&] { set.IntersectWith(other); },
        [&] { set.SymmetricExceptWith(other); },
        [&] { set.UnionWith(other); },
        [&] { (void)set.IsSubsetOf(other); },
        [&] { (void)set.IsProperSubsetOf(other); },
        [&] { (void)set.IsSupersetOf(other); },
        [&] { (void)set.IsProperSupersetOf(other); },
        [&] { (void)set.Overlaps(other); },
        [&] { (void)set.SetEquals(other); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        EXPECT_THROW(operations[i](), Ember::NotImplementedException) << i;
        // Checked after every call, so the index printed names the operation that changed the set.
        EXPECT_EQ(WalkOf(set), (std::vector<std::string>{"x", "y"})) << i;
    }
    EXPECT_EQ(target, std::vector<std::string>(4, "-"));
    EXPECT_FALSE(set.IsReadOnly());
}

}  // namespace
