/*
 * Drives EngineInterfacedList through adds, swap-back removals and slot edits, and checks that the
 * slot order and the lookup by object still agree. The probe SlotsOf walks the slots and asks
 * IndexOf for every filled one, so a stale lookup entry fails a test even when the order is right.
 * Tests start from an empty list and usually fill it through AddAbc. The last test runs refused
 * calls one after another on the same list, so a call that changed something would show in its own
 * check.
 */
#include "math/EngineInterfacedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Battle::Utils::OrderedCollections::EngineInterfacedList;
using Battle::Utils::OrderedCollections::IEngineObject;

// The id is chosen by the test, so two distinct units can share one, as a and otherA do with id
// 10.
struct Unit final : IEngineObject {
    explicit Unit(int32_t id) : id(id) {}
    int32_t GetInstanceID() const override { return id; }
    int32_t id;
};

using List = EngineInterfacedList<Unit>;

// Slot contents, and that every filled slot's object is found at its own slot.
std::vector<Unit*> SlotsOf(const List& list) {
    std::vector<Unit*> slots;
    for (int32_t i = 0; i < list.Count(); ++i) {
        slots.push_back(list[i]);
        if (list[i] != nullptr) {
            // EXPECT rather than ASSERT lets the walk finish, so one call reports every slot whose
            // entry is off.
            EXPECT_EQ(list.IndexOf(list[i]), i);
        }
    }
    return slots;
}

// The units are declared before the list and so destroyed after it; the pointers it holds stay
// valid for its whole life.
class EngineInterfacedListTest : public ::testing::Test {
protected:
    Unit a{10}, b{20}, c{30}, d{40};
    List list;

    void AddAbc() {
        list.Add(&a);
        list.Add(&b);
        list.Add(&c);
    }
};

TEST_F(EngineInterfacedListTest, SwapBackRemoval) {
    AddAbc();
    EXPECT_EQ(list.RemoveSwapBack(&a), 0);
    // The last object fills the hole: {a, b, c} without slot 0 becomes {c, b}, so removal does not
    // keep the order of insertion.
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&c, &b}));
    EXPECT_EQ(list.IndexOf(&c), 0);
    EXPECT_EQ(list.IndexOf(&a), -1);
    EXPECT_EQ(list.Count(), 2);

    EXPECT_EQ(list.RemoveSwapBack(&b), 1);  // the last slot: nothing moves
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&c}));
    EXPECT_EQ(list.RemoveWithIDSwapBack(99), -1);
    // No unit added here has id 0, so the lookup must miss just as it does for 99.
    EXPECT_EQ(list.RemoveWithIDSwapBack(0), -1);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&c}));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Add(&d);
    EXPECT_EQ(list.IndexOf(&d), 0);
    // Clear has to empty the lookup as well as the slots; a leftover entry would still send c to
    // slot 0, where d now sits.
    EXPECT_EQ(list.IndexOf(&c), -1);
}

TEST_F(EngineInterfacedListTest, RemoveAtSwapBack) {
    AddAbc();
    list.Add(&d);
    list.RemoveAtSwapBack(1);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&a, &d, &c}));
    EXPECT_EQ(list.IndexOf(&b), -1);
    // After the first removal slot 2 is the last one, so c is dropped and no object moves.
    list.RemoveAtSwapBack(2);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&a, &d}));
}

TEST_F(EngineInterfacedListTest, EmptyingAndRefillingSlots) {
    AddAbc();
    // Emptying a slot keeps it in the list: Count stays 3 and the neighbours keep their indices,
    // while b can no longer be found.
    list.SetNull(1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list.IndexOf(&b), -1);
    list.SetInstance(1, &d);
    EXPECT_EQ(list.IndexOf(&d), 1);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&a, &d, &c}));

    list.SetInstance(1, &b);  // replaces d
    EXPECT_EQ(list.IndexOf(&d), -1);
    list.SetInstance(1, &b);  // same object again
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&a, &b, &c}));

    // An emptied last slot moved into a hole stays empty and leaves no map entry.
    list.SetNull(2);
    EXPECT_EQ(list.RemoveSwapBack(&a), 0);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{nullptr, &b}));
    // Removing an empty slot still moves the last object: b goes from slot 1 to slot 0, and its
    // lookup entry must follow.
    list.RemoveAtSwapBack(0);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&b}));
}

// Units are numbered from their slot, so one of them carries id 0; emptied slots (also id 0)
// must never disturb its entry.
TEST_F(EngineInterfacedListTest, ObjectWithIdZero) {
    Unit zero{0};
    list.Add(&zero);
    AddAbc();
    list.SetNull(3);
    // The slot is already empty here. Treating its id 0 as a real key would erase the entry of the
    // unit in slot 0.
    list.SetNull(3);
    EXPECT_EQ(list.IndexOf(&zero), 0);
    list.RemoveAtSwapBack(3);
    EXPECT_EQ(list.RemoveSwapBack(&a), 1);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&zero, &b}));
    list.Add(&c);
    list.SetNull(1);
    // The list is {zero, empty, c}, so c moves from slot 2 to slot 0 and the empty slot stays
    // where it is.
    EXPECT_EQ(list.RemoveSwapBack(&zero), 0);
    EXPECT_EQ(SlotsOf(list), (std::vector<Unit*>{&c, nullptr}));
    EXPECT_EQ(list.IndexOf(&zero), -1);
}

TEST_F(EngineInterfacedListTest, RefusalsChangeNothing) {
    AddAbc();
    const std::vector<Unit*> before = {&a, &b, &c};
    // A different object with the id of a, which shows that duplicates are judged by id and not by
    // address.
    Unit otherA{10};
    EXPECT_FALSE(list.AddUnique(&otherA));
    EXPECT_TRUE(list.AddUnique(&d));
    // d is taken out again so that the list equals before, and so that the SetInstance cases below
    // are refused for their index alone.
    list.RemoveSwapBack(&d);

    struct Refusal {
        const char* name;
        std::function<void()> apply;
        bool outOfRange;
    };
    const std::vector<Refusal> refusals = {
        {"Add of a present id", [&] { list.Add(&otherA); }, false},
        {"SetInstance with an id of another slot", [&] { list.SetInstance(1, &otherA); }, false},
        {"indexer below 0", [&] { (void)list[-1]; }, true},
        {"indexer at Count", [&] { (void)list[3]; }, true},
        {"SetNull at Count", [&] { list.SetNull(3); }, true},
        {"SetInstance below 0", [&] { list.SetInstance(-1, &d); }, true},
        {"SetInstance at Count", [&] { list.SetInstance(3, &d); }, true},
        {"RemoveAtSwapBack at Count", [&] { list.RemoveAtSwapBack(3); }, true},
        {"RemoveAtSwapBack below 0", [&] { list.RemoveAtSwapBack(-1); }, true},
    };
    for (const auto& refusal : refusals) {
        if (refusal.outOfRange) {
            EXPECT_THROW(refusal.apply(), Ember::ArgumentOutOfRangeException) << refusal.name;
        } else {
            EXPECT_THROW(refusal.apply(), Ember::ArgumentException) << refusal.name;
        }
        EXPECT_EQ(SlotsOf(list), before) << refusal.name;
        EXPECT_EQ(list.IndexOf(&d), -1) << refusal.name;
    }
    EXPECT_THROW(list.Add(nullptr), Ember::ArgumentNullException);
    EXPECT_THROW(List().RemoveAtSwapBack(0), Ember::ArgumentOutOfRangeException);
    // On an empty list a removal by id reports -1, while a removal by index throws.
    EXPECT_EQ(List().RemoveWithIDSwapBack(1), -1);
}

}  // namespace
