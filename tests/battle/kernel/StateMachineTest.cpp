/*
 * Drives a state machine over a three-value enum and checks what runs on a state change, in which
 * order and when. The state's hook, a subscriber to its change event and the registered handlers
 * all append to one journal, so a single comparison proves both the calls and their order.
 * Immediate changes run the handlers inside the call; delayed ones set the state at once and leave
 * the handlers to a timer that fires as the kit is stepped. Tests clear the journal after setup so
 * that only the entries of interest remain.
 */
#include "battle/kernel/StateMachine.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/BattleTestKit.h"
#include "battle/kernel/Factory.h"
#include "battle/kernel/MachineState.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

enum class Phase { Idle, Aim, Strike };

// The specialization has to stand in this namespace and come before the first use of EnumName for
// the type. The names follow the order of the enumerators, and timer ids, error texts and journal
// entries in the tests all spell them this way.
template <>
struct EnumNameTable<Phase> {
    static constexpr std::array<std::string_view, 3> Names{"Idle", "Aim", "Strike"};
};

namespace {

using FixMath::F64;
using TestKit::BattleKit;

const F64 Step = F64::FromRaw(214748364);

class PhaseState final : public DelayedMachineState<Phase> {
public:
    explicit PhaseState(IServiceLocator& locator) : DelayedMachineState<Phase>(locator) {}

    // Not owned. It must be set before the first state change, because the hook dereferences it
    // without a check.
    std::vector<std::string>* Journal = nullptr;
    // When set, the hook moves the state on once more.
    std::optional<Phase> Redirect;

    std::string ToString() const override { return "unit 7 in " + EnumName(State()); }

protected:
    void OnStateChangedInternal(Phase previous, Phase current) override {
        Journal->push_back("hook " + EnumName(previous) + ">" + EnumName(current));
        if (Redirect) {
            auto next = *Redirect;
            // Emptied before the nested SetState, which enters this hook again, so one redirect is
            // used once. The target is copied out first because the reset discards it.
            Redirect.reset();
            SetState(next);
        }
    }
};

class PhaseMachine final : public DelayedSwitchStateMachine<Phase, PhaseState> {
public:
    // Hands out the table by reference, so handlers that a test adds after the machine is
    // initialized are still found.
    const HandlerMap& Handlers() const override { return HandlersTable; }
    HandlerMap HandlersTable;
};

struct MachineFixture : ::testing::Test {
    MachineFixture() {
        machine.Initialize(kit.Locator);
        state.Journal = &journal;
        subscription = state.StateChanged.Subscribe([this](Phase previous, Phase current) {
            journal.push_back("event " + EnumName(previous) + ">" + EnumName(current));
        });
    }

    // A handler that records its call.
    StateChangeHandler<Phase, PhaseState>::Function Record(std::string name) {
        // The name is captured by value because the handler runs long after Record has returned;
        // the fixture itself is captured by pointer and must outlive the handler's calls.
        return [this, name](PhaseState&, Phase previous, Phase current) {
            journal.push_back(name + " " + EnumName(previous) + ">" + EnumName(current));
        };
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            kit.Step(Step);
        }
    }

    BattleKit kit;
    PhaseMachine machine;
    // Built from the kit's locator, so the kit has to be declared above it. The subscription comes
    // last and is therefore destroyed first, before the journal its callback writes to.
    PhaseState state{kit.Locator};
    std::vector<std::string> journal;
    Subscription subscription;
};

using Journal = std::vector<std::string>;

TEST_F(MachineFixture, ChangeStateOrderAndPreviousFilter) {
    // The first handler is limited to changes that come from Aim, the second accepts any previous
    // state. Aim>Strike therefore runs both in table order, after the hook and event, while
    // Idle>Strike further down runs just the second.
    machine.HandlersTable.Add(Phase::Strike, {StateChangeHandler<Phase, PhaseState>(Phase::Aim, Record("fromAim")),
                                              StateChangeHandler<Phase, PhaseState>(Record("any"))});

    machine.ChangeState(state, Phase::Idle);
    EXPECT_TRUE(journal.empty()) << "a change to the current state runs nothing";

    machine.ChangeState(state, Phase::Aim);
    machine.ChangeState(state, Phase::Strike);
    EXPECT_EQ(journal, (Journal{"hook Idle>Aim", "event Idle>Aim", "hook Aim>Strike", "event Aim>Strike",
                                "fromAim Aim>Strike", "any Aim>Strike"}));

    journal.clear();
    machine.ChangeState(state, Phase::Idle);
    machine.ChangeState(state, Phase::Strike);
    EXPECT_EQ(journal, (Journal{"hook Strike>Idle", "event Strike>Idle", "hook Idle>Strike", "event Idle>Strike",
                                "any Idle>Strike"}));
}

// The redirect makes the changes nest. SetState(Aim) runs the hook, which calls SetState(Strike);
// that inner change finishes its own hook and event first. The outer call then raises its event
// with the state it reads now, giving Idle>Strike instead of Idle>Aim.
TEST_F(MachineFixture, EventCarriesTheStateReadAfterTheHook) {
    state.Redirect = Phase::Strike;
    state.SetState(Phase::Aim);
    EXPECT_EQ(state.State(), Phase::Strike);
    EXPECT_EQ(journal, (Journal{"hook Idle>Aim", "hook Aim>Strike", "event Aim>Strike", "event Idle>Strike"}));
}

TEST_F(MachineFixture, ImmediateHandlerFailurePropagates) {
    machine.HandlersTable.Add(Phase::Aim, {StateChangeHandler<Phase, PhaseState>(
                                              [](PhaseState&, Phase, Phase) { throw std::runtime_error("bad"); }),
                                          StateChangeHandler<Phase, PhaseState>(Record("later"))});
    EXPECT_THROW(machine.ChangeState(state, Phase::Aim), std::runtime_error);
    // The state is set before the handlers run and is not rolled back when one of them throws.
    EXPECT_EQ(state.State(), Phase::Aim);
    EXPECT_EQ(journal.back(), "event Idle>Aim") << "the walk stopped at the failure";
}

TEST_F(MachineFixture, DelayedSwitchRunsHandlersWhenTheTimerFires) {
    machine.HandlersTable.Add(Phase::Strike, {StateChangeHandler<Phase, PhaseState>(Record("strike"))});
    state.SetState(Phase::Aim);
    journal.clear();

    std::string id = machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, Step * 2);
    EXPECT_EQ(state.State(), Phase::Strike) << "reported at once";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the id is left open.
    EXPECT_EQ(id.rfind("Strike_", 0), 0u) << id;
    EXPECT_EQ(state.TimerEntries().Count(), 1);
    // Moves the state away while the timer waits. The handler still runs, and still reports
    // Aim>Strike, because the switch keeps the pair from its request and does not look at the
    // state at firing time.
    state.SetState(Phase::Idle);
    journal.clear();

    Steps(1);
    EXPECT_TRUE(journal.empty());
    Steps(1);
    EXPECT_EQ(journal, (Journal{"strike Aim>Strike"})) << "with the previous state of the request";
    EXPECT_EQ(state.TimerEntries().Count(), 0);
}

TEST_F(MachineFixture, DelayedSwitchToTheCurrentStateStillRunsItsHandlersLater) {
    machine.HandlersTable.Add(Phase::Idle, {StateChangeHandler<Phase, PhaseState>(Record("idle"))});
    // Even a zero delay goes through the timers: nothing runs inside the call, and the handler
    // fires on the next step.
    machine.SetStateAndCallHandlersAfterDelay(state, Phase::Idle, F64::Zero);
    EXPECT_TRUE(journal.empty()) << "no change, so no hook or event";
    Steps(1);
    EXPECT_EQ(journal, (Journal{"idle Idle>Idle"}));
}

TEST_F(MachineFixture, DuplicateDelayedSwitchThrowsAfterSettingTheState) {
    machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, F64::One);
    // Leaves Strike so that the second request has something to change. Finding Strike again after
    // the exception proves that the state is set before the duplicate is detected, which is also
    // why the message already says "in Strike".
    state.SetState(Phase::Aim);
    try {
        machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, F64::One);
        FAIL() << "expected a duplicate error";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Duplicate change state register Strike, state = [unit 7 in Strike]");
    }
    EXPECT_EQ(state.State(), Phase::Strike);
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 1) << "no second timer";
}

// Unlike an immediate change, which lets the exception reach the caller, a delayed one catches it
// in the timer callback and logs it. The second timer, due in the same step, shows that the
// remaining timers still run.
TEST_F(MachineFixture, DelayedHandlerFailureIsLoggedAndTheStepGoesOn) {
    machine.HandlersTable.Add(
        Phase::Strike, {StateChangeHandler<Phase, PhaseState>([](PhaseState&, Phase, Phase) {
            throw Ember::InvalidOperationException("no target");
        })});
    int otherTimer = 0;
    machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, F64::Zero);
    kit.Timers->RegisterDelayed(F64::Zero, [&] { ++otherTimer; }, "other");
    EXPECT_NO_THROW(Steps(1));
    EXPECT_EQ(otherTimer, 1);
    ASSERT_FALSE(kit.Log->Lines.empty());
    EXPECT_EQ(kit.Log->Lines.back().level, "Error");
    EXPECT_EQ(kit.Log->Lines.back().text.rfind("Error when calling handlers 'Idle' -> 'Strike' for [unit 7 in Strike]: ", 0),
              0u)
        << kit.Log->Lines.back().text;
    EXPECT_NE(kit.Log->Lines.back().text.find("no target"), std::string::npos);
}

TEST_F(MachineFixture, ResetCancelsPendingAndActiveSwitchesAndReusesTheCachedId) {
    machine.HandlersTable.Add(Phase::Strike, {StateChangeHandler<Phase, PhaseState>(Record("strike"))});
    machine.HandlersTable.Add(Phase::Aim, {StateChangeHandler<Phase, PhaseState>(Record("aim"))});
    std::string strikeId = machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, Step * 3);
    Steps(1);  // Strike's timer is active now
    std::string aimId = machine.SetStateAndCallHandlersAfterDelay(state, Phase::Aim, Step);  // still pending
    journal.clear();

    // One switch is active and one still pending here, and Reset has to drop both. It leaves the
    // state value alone: the state is still Aim, so the next Strike request is recorded as
    // Aim>Strike.
    state.Reset();
    EXPECT_EQ(state.TimerEntries().Count(), 0);
    // Longer than either delay, so a timer that had survived the reset would have fired by now.
    Steps(5);
    EXPECT_TRUE(journal.empty()) << "handlers of cancelled switches never run";

    EXPECT_EQ(machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, Step), strikeId);
    EXPECT_EQ(machine.SetStateAndCallHandlersAfterDelay(state, Phase::Aim, Step), aimId);
    journal.clear();
    Steps(1);
    EXPECT_EQ(journal, (Journal{"strike Aim>Strike", "aim Strike>Aim"}));
}

TEST_F(MachineFixture, ResetAndReRequestInOneStepKeepsTheTimerOrder) {
    machine.HandlersTable.Add(Phase::Strike, {StateChangeHandler<Phase, PhaseState>(Record("strike"))});
    machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, Step * 10);
    kit.Timers->RegisterDelayed(Step * 2, [&] { journal.push_back("other"); }, "other");
    Steps(1);
    state.Reset();
    // Both timers are now due on the next step. The Strike switch was registered first and its id
    // is reused, so it fires ahead of "other" although this request is newer. Its previous state
    // is Strike because Reset did not change the state.
    machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, Step);
    journal.clear();
    Steps(1);
    EXPECT_EQ(journal, (Journal{"strike Strike>Strike", "other"})) << "the reused id keeps its place";
}

TEST_F(MachineFixture, AHandlerCanRequestItsOwnStateAgain) {
    int runs = 0;
    machine.HandlersTable.Add(Phase::Strike,
                              {StateChangeHandler<Phase, PhaseState>([&](PhaseState& s, Phase, Phase) {
                                  ++runs;
                                  // Ends the chain after three runs, at steps 2, 4 and 6. The
                                  // entry for Strike must be released before the handlers are
                                  // called; otherwise the request made here would be refused as a
                                  // duplicate and show up in the log.
                                  if (runs < 3) {
                                      machine.SetStateAndCallHandlersAfterDelay(s, Phase::Strike, Step * 2);
                                  }
                              })});
    machine.SetStateAndCallHandlersAfterDelay(state, Phase::Strike, Step * 2);
    Steps(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(state.TimerEntries().Count(), 1);
    Steps(2);
    EXPECT_EQ(runs, 2) << "the re-requested switch fired after its delay";
    Steps(2);
    EXPECT_EQ(runs, 3) << "and again";
    Steps(4);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(state.TimerEntries().Count(), 0);
    EXPECT_TRUE(kit.Log->Lines.empty()) << "no timer was refused";
}

TEST_F(MachineFixture, ADestroyedMachineStateLeavesNoTimerBehind) {
    int runs = 0;
    machine.HandlersTable.Add(Phase::Aim, {StateChangeHandler<Phase, PhaseState>([&](PhaseState&, Phase, Phase) {
                                  ++runs;
                              })});
    {
        PhaseState shortLived{kit.Locator};
        shortLived.Journal = &journal;
        // The timer is still waiting when the scope ends. Its handler takes the state by
        // reference, so destroying the state has to cancel the timer before the steps below.
        machine.SetStateAndCallHandlersAfterDelay(shortLived, Phase::Aim, Step);
    }
    Steps(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(kit.Timers->GetSystemHashCode(), 0);
}

TEST(LambdaFactoryTest, CreateCallsTheFunctionEachTime) {
    int calls = 0;
    LambdaFactory<int> factory([&] { return ++calls * 10; });
    IFactory<int>& asInterface = factory;
    EXPECT_EQ(asInterface.Create(), 10);
    EXPECT_EQ(asInterface.Create(), 20);
}

}  // namespace
}  // namespace Battle
