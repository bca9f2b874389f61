/*
 * Checks a list that stores non-owning pointers to components together with their ids and searches
 * by those ids. The fixture fills it from a string of letters and reads it back as one, so that
 * order, duplicates and gaps show up in a plain comparison. Removal comes in two kinds, one that
 * keeps the order and one that moves the last element into the gap, and the second affects code
 * that removes while walking the list.
 */
#include "client/core/EngineComponentsList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Client {
namespace {

class Item : public IEngineComponent {
public:
    Item(int32_t id, char name) : id_(id), name_(name) {}
    int32_t GetInstanceID() const override {
        // Counting the reads shows whether a search uses the stored ids or asks the components
        // again. The counter is mutable because this method is const.
        ++idReads;
        return id_;
    }
    char Name() const { return name_; }
    mutable int idReads = 0;

private:
    int32_t id_;
    char name_;
};

struct ListFixture : testing::Test {
    Item a{10, 'A'}, b{20, 'B'}, c{30, 'C'}, d{40, 'D'};
    EngineComponentsList<Item> list;

    void Fill(const std::string& names) {
        for (char n : names) {
            list.Add(ByName(n));
        }
    }
    // Any letter other than A, B or C yields d, so a mistyped name does not fail by itself.
    Item& ByName(char n) { return n == 'A' ? a : n == 'B' ? b : n == 'C' ? c : d; }
    std::string Names() const {
        std::string names;
        for (int32_t i = 0; i < list.Count(); ++i) {
            names += list[i]->Name();
        }
        return names;
    }
};

struct RemovalCase {
    const char* start;
    const char* operation;  // "Remove" or "RemoveSwapBack"
    char target;
    bool removed;
    const char* after;
};

TEST_F(ListFixture, RemovalsKeepOrderOrSwapTheLastIntoTheGap) {
    // With duplicates only the first match goes: "ABA" without A is "BA". Swapping back turns
    // "ABC" without A into "CB", and removing the last element needs no move. A missing target
    // returns false and leaves the list as it was.
    const RemovalCase cases[] = {
        {"ABC", "Remove", 'A', true, "BC"},
        {"ABC", "Remove", 'B', true, "AC"},
        {"ABA", "Remove", 'A', true, "BA"},
        {"ABC", "RemoveSwapBack", 'A', true, "CB"},
        {"ABC", "RemoveSwapBack", 'C', true, "AB"},
        {"A", "RemoveSwapBack", 'A', true, ""},
        {"ABC", "Remove", 'D', false, "ABC"},
        {"ABC", "RemoveSwapBack", 'D', false, "ABC"},
        {"", "Remove", 'A', false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << " " << c.target << " from " << c.start);
        list.Clear();
        Fill(c.start);
        auto& target = ByName(c.target);
        const bool removed = std::string(c.operation) == "Remove" ? list.Remove(target) : list.RemoveSwapBack(target);
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(Names(), c.after);
    }
}

TEST_F(ListFixture, AddUniqueRefusesAPresentIdAndAddKeepsDuplicates) {
    EXPECT_TRUE(list.AddUnique(a));
    EXPECT_TRUE(list.AddUnique(b));
    EXPECT_FALSE(list.AddUnique(a));
    EXPECT_EQ(Names(), "AB");
    Item otherA(10, 'a');  // another object under A's id counts as present
    EXPECT_FALSE(list.AddUnique(otherA));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Add(a);
    list.Add(a);
    EXPECT_EQ(list.Count(), 2);

    // The list already holds a twice, so just b and c are appended, in range order. Existing
    // duplicates are not cleaned up.
    Item* more[] = {&b, &a, &c};
    list.AddUniqueRange(more);
    EXPECT_EQ(Names(), "AABC");
    EngineComponentsList<Item> copy(more);
    EXPECT_EQ(copy.Count(), 3);
}

TEST_F(ListFixture, SearchesCompareStoredIdsAndAskTheArgumentOnce) {
    Fill("ABC");
    // Filling the list reads the ids too, so the counters are reset before the searches are
    // measured.
    a.idReads = b.idReads = c.idReads = d.idReads = 0;
    EXPECT_EQ(list.IndexOf(c), 2);
    EXPECT_TRUE(list.Contains(b));
    EXPECT_EQ(list.IndexOf(d), -1);
    EXPECT_FALSE(list.Contains(d));
    EXPECT_EQ(list.GetByID(20), &b);
    EXPECT_EQ(list.GetByID(99), nullptr);
    // One search by c and one by b cost one read each, and two by d cost two. The stored element a
    // is never asked, although the searches pass its entry.
    EXPECT_EQ(c.idReads, 1);
    EXPECT_EQ(b.idReads, 1);
    EXPECT_EQ(d.idReads, 2);
    EXPECT_EQ(a.idReads, 0);
}

TEST_F(ListFixture, AnIndexWriteReplacesElementAndId) {
    Fill("AB");
    list.Set(0, d);
    EXPECT_EQ(Names(), "DB");
    EXPECT_EQ(list.GetByID(40), &d);
    EXPECT_EQ(list.GetByID(10), nullptr);
    // An index equal to Count is rejected, so Set cannot be used to append.
    EXPECT_THROW(list.Set(2, c), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], Ember::ArgumentOutOfRangeException);
}

TEST_F(ListFixture, RemoveAtWithReorderChecksTheIndexBeforeChangingAnything) {
    // Index 0 is tried on an empty list, while 3 and -1 lie just outside a list of three.
    for (const int32_t index : {0, 3, -1}) {
        SCOPED_TRACE(index);
        list.Clear();
        if (index != 0) {
            Fill("ABC");
        }
        try {
            list.RemoveAtWithReorder(index);
            ADD_FAILURE() << "accepted";
        } catch (const Ember::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "");
            EXPECT_STREQ(e.what(), "Specified argument was out of the range of valid values.");
        }
        EXPECT_EQ(Names(), index == 0 ? "" : "ABC");
    }
    // The last pass of the loop used -1 and left "ABC" in place, so removing index 0 moves C to
    // the front.
    list.RemoveAtWithReorder(0);
    EXPECT_EQ(Names(), "CB");
}

TEST_F(ListFixture, AWalkByIndexSkipsTheLastElementWhenTheCurrentOneRemovesItself) {
    // The update lists behave so when an updated object unregisters itself.
    Fill("ABCD");
    std::string visited;
    // At index 1, B is removed and D moves into its place, giving "ADC" with Count 3. The loop
    // goes on to index 2, visits C and ends, so D is never visited in this walk.
    for (int32_t i = 0; i < list.Count(); ++i) {
        Item* current = list[i];
        visited += current->Name();
        if (current == &b) {
            list.RemoveSwapBack(*current);
        }
    }
    EXPECT_EQ(visited, "ABC");
    EXPECT_EQ(Names(), "ADC");
}

TEST_F(ListFixture, RangesWithANullChangeNothing) {
    Fill("A");
    // The valid b stands before the null, so an unchanged list shows that the range is checked
    // before anything is added.
    Item* withNull[] = {&b, nullptr};
    EXPECT_THROW(list.AddRange(withNull), Ember::ArgumentNullException);
    EXPECT_THROW(list.AddUniqueRange(withNull), Ember::ArgumentNullException);
    EXPECT_EQ(Names(), "A");
}

}  // namespace
}  // namespace Client
