/*
 * Runs the battle's timers through a test kit, one step at a time, and checks when callbacks fire,
 * in what order, and which timers are still held. A newly registered timer is pending until the
 * next step makes it active, and several rules differ between the two states. Order follows
 * registration, except that a timer replacing a killed one of the same id takes over its place.
 * GetSystemHashCode serves throughout as the count of timers held, pending ones included.
 */
#include "battle/kernel/BattleTimerService.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/BattleTestKit.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::BattleKit;
using TestKit::LogLine;

// One twentieth of 2^32, rounded down from 214748364.8. Twenty steps give 4294967280, which is 16
// short of 1.0, so a delay of one second needs a 21st step.
const F64 Step = F64::FromRaw(214748364);

struct TimerCase {
    std::string name;
    // Registers the timer under test; `fire` records the current step.
    std::function<void(BattleTimerService&, std::function<void()> fire)> registerTimer;
    int steps;
    std::vector<int> firedAt;
    // Timers expected to be held after the last step: 1 for endless repeaters and the finish-at
    // kind, 0 where the timer has run out.
    int32_t timersLeft = 0;
};

TEST(BattleTimerServiceTest, FiringSteps) {
    // Two rows need a calculation. A repeater of half a step is due twice in each step but fires
    // once, hence 1, 2, 3. A delay of four steps with an update interval of three is looked at in
    // steps 3 and 6; at 3 it is not yet due, so it fires at 6, not at 4.
    const std::vector<TimerCase> cases = {
        {"one-shot of 1.0 fires in step 21: 20 steps are 16 raw short of a second",
         [](BattleTimerService& t, auto fire) { t.RegisterDelayed(F64::One, fire, "A"); }, 25, {21}},
        {"delay 0 fires in the next step", [](BattleTimerService& t, auto fire) { t.RegisterDelayed(F64::Zero, fire); },
         3, {1}},
        {"repeat count 3 fires three times",
         [](BattleTimerService& t, auto fire) { t.RegisterEntry(Step * 2, fire, 3, "R"); }, 12, {2, 4, 6}},
        {"repeat count 0 fires until killed",
         [](BattleTimerService& t, auto fire) { t.RegisterEntry(Step * 2, fire, 0); }, 8, {2, 4, 6, 8}, 1},
        {"a repeater fires at most once per step, without catch-up",
         [](BattleTimerService& t, auto fire) { t.RegisterEntry(Step / 2, fire, 0); }, 3, {1, 2, 3}, 1},
        {"an update interval tests completion only on its ticks",
         [](BattleTimerService& t, auto fire) { t.RegisterDelayed(Step * 4, fire, Step * 3, nullptr, "D"); }, 8, {6}},
        {"the finish-at kind never fires",
         [](BattleTimerService& t, auto fire) { t.RegisterFinishAt(std::chrono::system_clock::now(), fire, "F"); }, 5,
         {}, 1},
    };
    for (const TimerCase& c : cases) {
        BattleKit kit;
        std::vector<int> fired;
        int step = 0;
        // The callback reads the step counter by reference. The loop therefore counts with this
        // same variable; a new one declared in the loop would leave the callback seeing 0.
        c.registerTimer(*kit.Timers, [&] { fired.push_back(step); });
        for (step = 1; step <= c.steps; ++step) {
            kit.Step(Step);
        }
        EXPECT_EQ(fired, c.firedAt) << c.name;
        EXPECT_EQ(kit.Timers->GetSystemHashCode(), c.timersLeft) << c.name << ": finished timers are removed";
    }
}

TEST(BattleTimerServiceTest, PauseFreezesAndKillDropsWithoutFiring) {
    BattleKit kit;
    int fired = 0;
    kit.Timers->RegisterDelayed(Step * 2, [&] { ++fired; }, "A");
    kit.Timers->Pause("A", true);  // pending timers cannot be paused
    // This step counts towards the delay of two. It and the single step after the pause is lifted
    // make up the whole delay, which shows that the pause on the pending timer had no effect.
    kit.Step();
    kit.Timers->Pause("A", true);
    F64 before;
    ASSERT_TRUE(kit.Timers->TryGetRemaining("A", before));
    kit.Step();
    kit.Step();
    F64 after;
    ASSERT_TRUE(kit.Timers->TryGetRemaining("A", after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(fired, 0);
    kit.Timers->Pause("A", false);
    kit.Step();
    EXPECT_EQ(fired, 1);

    // Due in the third step from here. The kill comes after the first, and the two steps that
    // follow reach the moment when it would have fired.
    kit.Timers->RegisterDelayed(Step * 3, [&] { ++fired; }, "K");
    kit.Step();
    kit.Timers->Kill("K");
    kit.Step();
    kit.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);

    // No step has run since registration, so this timer is still pending. A kill limited to active
    // timers leaves it, and the plain kill removes it.
    kit.Timers->RegisterDelayed(Step, [&] { ++fired; }, "Pending");
    kit.Timers->Kill("Pending", true);
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 1) << "only active timers were asked for";
    kit.Timers->Kill("Pending");
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);
    // An empty id has to be accepted quietly.
    kit.Timers->Kill("");
}

TEST(BattleTimerServiceTest, DuplicateIds) {
    BattleKit kit;
    std::vector<std::string> fired;
    // Makes a callback that notes the given name. The name is copied into it, while the list is
    // shared by reference.
    auto record = [&](std::string name) { return [&fired, name] { fired.push_back(name); }; };

    kit.Timers->RegisterDelayed(Step * 2, record("old A"), "A");
    // An id already taken by a pending timer keeps its first owner; the newcomer is dropped with
    // an error in the log. The same holds below for a timer that is already active.
    kit.Timers->RegisterDelayed(Step, record("second pending A"), "A");
    EXPECT_EQ(kit.Log->Lines.back(), (LogLine{"Error", "Can't register add, already in list, entryId= A"}));
    kit.Timers->RegisterEntry(Step, record("B"), 0, "B");
    kit.Step();
    kit.Timers->RegisterDelayed(Step, record("alive A"), "A");
    EXPECT_EQ(kit.Log->Lines.back(), (LogLine{"Error", "Can't register add, entry with same key is alive, entryId= A"}));
    kit.Step();
    // Step one fires B alone, since old A needs two steps. In step two both are due, and old A
    // comes first because it was registered first.
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "old A", "B"}));

    // Kill and re-register in one step: the new timer takes the dead one's place, before C.
    kit.Timers->RegisterDelayed(Step * 100, record("long A"), "A");
    kit.Timers->RegisterEntry(Step, record("C"), 0, "C");
    kit.Step();
    kit.Timers->Kill("A");
    kit.Timers->RegisterDelayed(F64::Zero, record("new A"), "A");
    EXPECT_EQ(kit.Log->Lines.back(), (LogLine{"Warning", "Entry will be replaced later in frame, entryId= A"}));
    fired.clear();
    kit.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "new A", "C"}));
}

TEST(BattleTimerServiceTest, GeneratedIdsRemainingTimeAndArmyReset) {
    BattleKit kit;
    int fired = 0;
    kit.Timers->RegisterDelayed(F64::One, [&] { ++fired; });
    kit.Timers->RegisterEntry(Step, [&] { ++fired; }, 0);
    F64 remaining;
    // Timers registered without an id get a numbered one, counted from 1 in order of registration.
    ASSERT_TRUE(kit.Timers->TryGetRemaining("Default_id_1", remaining));
    EXPECT_EQ(remaining, F64::One) << "a pending timer reports its full delay";
    ASSERT_TRUE(kit.Timers->TryGetRemaining("Default_id_2", remaining));
    EXPECT_EQ(remaining, Step);

    kit.Step();
    ASSERT_TRUE(kit.Timers->TryGetRemaining("Default_id_1", remaining));
    // Also shows that the kit's step without an argument is as long as Step.
    EXPECT_EQ(remaining, F64::One - Step);
    // Set to something other than zero first, so that the check below proves a failed lookup
    // clears the result.
    remaining = F64::One;
    EXPECT_FALSE(kit.Timers->TryGetRemaining("missing", remaining));
    EXPECT_EQ(remaining, F64::Zero);
    EXPECT_FALSE(kit.Timers->TryGetRemaining("", remaining));

    kit.Timers->RegisterDelayed(F64::Zero, [&] { ++fired; }, "pending");
    // The repeater has already fired once; from here on, any count would come from a timer that
    // outlived the reset.
    fired = 0;
    kit.Bus->Publish(EventWarManagerResetArmy{});
    // Thirty steps are more than the 21 that the one-second timer would need, so anything left
    // over would have shown itself.
    for (int i = 0; i < 30; ++i) {
        kit.Step();
    }
    EXPECT_EQ(fired, 0) << "nothing of the previous battle fires";
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);

    // The timer named "pending" brought its own id and used up no number, so the next generated
    // one is 3.
    kit.Timers->RegisterDelayed(F64::One, [] {});
    EXPECT_TRUE(kit.Timers->TryGetRemaining("Default_id_3", remaining)) << "the id counter survives the reset";

    kit.Timers->RegisterFinishAt(std::chrono::system_clock::now() + std::chrono::hours(1), [] {}, "at");
    kit.Step();
    ASSERT_TRUE(kit.Timers->TryGetRemaining("at", remaining));
    EXPECT_EQ(remaining, F64::Zero) << "the finish-at kind reports nothing remaining";
}

TEST(BattleTimerServiceTest, TeardownLetsGoOfWhatTheCallbacksHold) {
    // A callback may own what owns the timer service: teardown must break that ring.
    BattleKit kit;
    auto active = std::make_shared<int>(1);
    auto pending = std::make_shared<int>(2);
    // Taken before the pointers are moved into the callbacks, since a moved-from shared_ptr is
    // empty. Afterwards the callbacks are the sole owners, and these watchers tell when they are
    // destroyed.
    const std::weak_ptr<int> activeSeen = active, pendingSeen = pending;
    kit.Timers->RegisterDelayed(F64::One, [held = std::move(active)] { (void)held; }, "active");
    // Makes the first timer active, while the one registered after it stays pending. Dispose has
    // to release the callbacks of both kinds.
    kit.Step();
    kit.Timers->RegisterDelayed(F64::One, [held = std::move(pending)] { (void)held; }, "pending");
    ASSERT_FALSE(activeSeen.expired());
    ASSERT_FALSE(pendingSeen.expired());

    kit.Timers->Dispose();
    EXPECT_TRUE(activeSeen.expired());
    EXPECT_TRUE(pendingSeen.expired());
    F64 remaining;
    EXPECT_FALSE(kit.Timers->TryGetRemaining("active", remaining));
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);
}

TEST(BattleTimerServiceTest, CallbacksRegisterIntoTheNextStep) {
    BattleKit kit;
    std::vector<std::string> fired;
    kit.Timers->RegisterDelayed(F64::Zero, [&] {
        fired.push_back("first");
        // Even with no delay, a timer registered by a callback waits for the next step.
        kit.Timers->RegisterDelayed(F64::Zero, [&] { fired.push_back("chained"); }, "chained");
        // "other" is due in this very step and stands behind "first". A kill from an earlier
        // callback still stops it.
        kit.Timers->Kill("other");
    }, "first");
    kit.Timers->RegisterDelayed(F64::Zero, [&] { fired.push_back("other"); }, "other");
    kit.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    kit.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "chained"}));
}

TEST(BattleTimerServiceTest, AFailingCallbackPropagatesAndFinishedTimersAreStillDropped) {
    BattleKit kit;
    int fired = 0;
    kit.Timers->RegisterDelayed(F64::Zero, [&] { ++fired; }, "done");
    kit.Timers->RegisterDelayed(F64::Zero, [] { throw std::runtime_error("boom"); }, "fails");
    // The exception leaves the step itself. "done" ran before it and must be gone all the same, so
    // that it cannot fire again.
    EXPECT_THROW(kit.Step(), std::runtime_error);
    EXPECT_EQ(fired, 1);
    F64 remaining;
    EXPECT_FALSE(kit.Timers->TryGetRemaining("done", remaining));
    EXPECT_TRUE(kit.Timers->TryGetRemaining("fails", remaining)) << "a failed timer did not complete";
}

// Room made up front, before the timers or while some run, changes nothing of the order.
struct RoomCase {
    size_t before;
    // Room asked for after 150 of the 300 timers are registered. A value below that number, such
    // as 0, must leave the existing timers alone.
    size_t atHalf;
};

class TimerRoomTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(TimerRoomTest, ManyTimersKeepTheirPlacesThroughKillsReplacementsAndReuse) {
    BattleKit kit;
    kit.Timers->Reserve(GetParam().before);
    std::vector<int> fired;
    auto id = [](int i) { return "timer" + std::to_string(i); };
    for (int i = 0; i < 300; ++i) {
        if (i == 150) kit.Timers->Reserve(GetParam().atHalf);
        // Endless repeaters of one step, so each of them fires in each step and the list shows the
        // complete order.
        kit.Timers->RegisterEntry(Step, [&fired, i] { fired.push_back(i); }, 0, id(i));
    }
    std::vector<int> all(300);
    for (int i = 0; i < 300; ++i) all[static_cast<size_t>(i)] = i;
    kit.Step();
    EXPECT_EQ(fired, all);

    // Every third is killed and registered again: the new one fires in the old one's place.
    for (int i = 0; i < 300; i += 3) {
        // Touches ids 0, 3, up to 297: a hundred timers. Their replacements are one-shots without
        // delay, so the next step still fires all 300 in the old order, and the one after that
        // just the 200 untouched repeaters.
        kit.Timers->Kill(id(i));
        kit.Timers->RegisterDelayed(F64::Zero, [&fired, i] { fired.push_back(i); }, id(i));
    }
    fired.clear();
    kit.Step();
    EXPECT_EQ(fired, all);
    fired.clear();
    kit.Step();
    std::vector<int> kept;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 != 0) kept.push_back(i);
    }
    EXPECT_EQ(fired, kept) << "the one-shot replacements are gone";
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 200);

    // The kept timers have run for several steps and are active, so the kill limited to active
    // timers finds them all.
    for (const int i : kept) kit.Timers->Kill(id(i), true);
    kit.Step();
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);
    F64 remaining;
    EXPECT_FALSE(kit.Timers->TryGetRemaining(id(1), remaining));

    // Fresh timers in freed slots fire in their own registration order.
    fired.clear();
    // Registered from 39 down to 0, against the order of their numbers, so that firing by id would
    // be noticed. Adding 1000 keeps these ids apart from those used before.
    for (int i = 40; i-- > 0;) {
        kit.Timers->RegisterDelayed(F64::Zero, [&fired, i] { fired.push_back(i); }, id(i + 1000));
    }
    kit.Step();
    std::vector<int> descending;
    for (int i = 40; i-- > 0;) descending.push_back(i);
    EXPECT_EQ(fired, descending);
}

// Covers no room at all, too little for 300 timers, more than enough, and growth halfway with and
// without room made at the start.
INSTANTIATE_TEST_SUITE_P(BattleTimerServiceTest, TimerRoomTest,
                         ::testing::Values(RoomCase{0, 0}, RoomCase{100, 0}, RoomCase{1000, 0}, RoomCase{0, 200},
                                           RoomCase{64, 700}));

// Ids are kept in place up to a length and on the heap past it: ids of every length around
// that bound, and ids that differ only past it, stay apart, in slots reused long after short.
TEST(BattleTimerServiceTest, IdsOfAnyLengthStayApartInReusedSlots) {
    const std::string stem(55, 'x');
    // Neighbours differ in just the last character or by a single added one, so an id compared or
    // stored short would be mistaken for another.
    const std::vector<std::string> ids = {"",          "A",           stem,          stem + "1", stem + "12",
                                          stem + "13", stem + "123",  stem + stem + "9", stem + stem + "8"};
    BattleKit kit;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The second round takes the slots in the other order, so long and short ids trade slots.
        std::vector<std::string> order = ids;
        if (round == 1) std::reverse(order.begin(), order.end());
        std::vector<std::string> fired;
        for (const std::string& id : order) {
            if (id.empty()) continue;
            // Due in the third step: one step comes before the kills and two after them, so the
            // survivors fire together in the last one.
            kit.Timers->RegisterDelayed(Step * 3, [&fired, id] { fired.push_back(id); }, id);
        }
        kit.Step();
        for (const std::string& id : order) {
            if (id.empty()) continue;
            F64 remaining;
            EXPECT_TRUE(kit.Timers->TryGetRemaining(id, remaining)) << id.size();
        }
        // "stem12" and "stem13" have the same length and beginning, as have the two doubled stems.
        // Each kill must take exactly the id it names and leave its twin to fire.
        kit.Timers->Kill(stem + "12");
        kit.Timers->Kill(stem + stem + "9");
        kit.Step();
        kit.Step();
        std::vector<std::string> expected;
        for (const std::string& id : order) {
            if (!id.empty() && id != stem + "12" && id != stem + stem + "9") expected.push_back(id);
        }
        EXPECT_EQ(fired, expected);
        // With nothing held at the end of a round, the next one starts on freed slots.
        EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);
    }
}

TEST(BattleTimerServiceTest, AnArmyResetInsideACallbackForgetsTheRestOfTheStep) {
    BattleKit kit;
    std::vector<std::string> fired;
    // Captures beyond the inline room still work, from the heap.
    std::array<int64_t, 16> big{};
    // Just the last element is set, so a capture copied short would not give back the 7.
    big[15] = 7;
    kit.Timers->RegisterDelayed(F64::Zero, [&fired, big] { fired.push_back("big " + std::to_string(big[15])); }, "big");
    // The reset comes in the middle of a step. "forgotten" is due in this same step but must no
    // longer fire, while the timer registered after the reset belongs to the new state and has to
    // survive.
    kit.Timers->RegisterDelayed(F64::Zero, [&] {
        fired.push_back("reset");
        kit.Bus->Publish(EventWarManagerResetArmy{});
        kit.Timers->RegisterDelayed(F64::Zero, [&] { fired.push_back("after"); }, "later");
    }, "resets");
    kit.Timers->RegisterDelayed(F64::Zero, [&] { fired.push_back("forgotten"); }, "forgotten");
    kit.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"big 7", "reset"}));
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 1) << "only the timer registered after the reset";
    // The first of these steps fires "after", and the second shows that it does not fire again.
    kit.Step();
    kit.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"big 7", "reset", "after"}));
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
