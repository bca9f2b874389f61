/*
 * Drives the central timer service frame by frame on a headless engine and checks in which frame
 * each callback runs. Most tests register an entry, run a number of fixed steps and compare the
 * recorded frame numbers; others read the remaining time, the console lines or the published
 * failure events. The rule behind nearly all the numbers is that a new entry is first staged,
 * becomes active at the end of the service's next update, and is first advanced in the update
 * after that. Probes placed before and after the service let a test act on either side of its
 * update within one frame.
 */
#include "client/core/CentralizedTimerService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/world/BusEvents.h"
#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

using Platform::HeadlessEngine;
using Kind = HeadlessEngine::ConsoleKind;
using Frames = std::vector<int32_t>;

// A component whose per-frame call runs whatever the test gives it; made before or after the
// service, it runs before or after the service's update.
class Probe final : public Platform::Component {
public:
    Probe() : Component(Platform::ComponentUpdates::Update) {}
    std::function<void()> OnFrame;

protected:
    void Update() override {
        // A probe without a function does nothing, so tests set only the one they need.
        if (OnFrame) {
            OnFrame();
        }
    }
};

// Server time that moves only when a test assigns now, which keeps it independent of the engine's
// frames.
class ManualServerClock final : public ITimerServerClock {
public:
    Platform::UtcTime Now() const override { return now; }
    Platform::UtcTime now = Platform::UtcTime(std::chrono::seconds(1767225600));
};

struct FailureListener {
    // Filled in step with failures, so the same index in both vectors belongs to one event.
    std::vector<std::string> keys;
    std::vector<std::exception_ptr> failures;
    void OnFailed(const BusEvents::EventTimerFailed& e) {
        keys.push_back(e.Key);
        failures.push_back(e.Exception);
    }
};

class CentralizedTimerServiceTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Platform::Engine::Install(engine_);
        before_ = AddProbe("Before");
        // Fetched after the engine is installed and between the two probes; this order puts its
        // update between theirs.
        service_ = CentralizedTimerService::Instance();
        after_ = AddProbe("After");
        ServiceBus::Instance().Subscribe<BusEvents::EventTimerFailed>(&failures_, &FailureListener::OnFailed);
    }
    void TearDown() override {
        // failures_ belongs to the fixture, so the bus must let go of it before the fixture is
        // destroyed or SetUp subscribes it again.
        ServiceBus::Instance().Unsubscribe<BusEvents::EventTimerFailed>(&failures_, &FailureListener::OnFailed);
        Platform::Engine::Install(previous_);
    }

    std::shared_ptr<Probe> AddProbe(const std::string& name) {
        auto probe = std::make_shared<Probe>();
        engine_->AddComponent(engine_->CreateNode(name), probe);
        return probe;
    }

    // The default step of 0.125 s is exact in binary floating point: eight frames add up to
    // exactly one second, and expected frames do not drift through rounding.
    void Run(int32_t frames, double dt = 0.125) {
        for (int32_t i = 0; i < frames; ++i) {
            engine_->RunFrame(dt);
        }
    }

    // Records the frame of every call.
    static std::function<void()> Record(Frames& frames) {
        // The returned callback refers to the caller's vector, which must live as long as the
        // entry can still fire.
        return [&frames] { frames.push_back(Platform::Time::FrameCount()); };
    }

    std::vector<std::string> Lines(Kind kind) const {
        std::vector<std::string> lines;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Kind == kind) {
                lines.push_back(line.Text);
            }
        }
        return lines;
    }

    // Tells whether the id is known at all. That includes entries still staged and killed ones not
    // yet removed, so true does not mean that the entry will fire.
    bool Has(const std::string& id) const {
        float remaining = 0;
        return service_->TryGetRemaining(id, remaining);
    }

    std::shared_ptr<HeadlessEngine> engine_ = std::make_shared<HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    std::shared_ptr<Probe> before_;
    CentralizedTimerService* service_ = nullptr;
    std::shared_ptr<Probe> after_;
    FailureListener failures_;
};

// Registered before the first frame, an entry is active from the end of frame 1 and first
// advanced in frame 2.
TEST_F(CentralizedTimerServiceTest, RepeatedEntriesFireOnTheirCadenceAndEndAfterTheirCount) {
    struct Case {
        float interval;
        int32_t repeatCount;
        bool scaled;
        float timeScale;
        int32_t frames;
        Frames fired;
    };
    // In the first row the entry advances from frame 2, and the seventh advance, in frame 8, fires
    // it after 0.875 s with one step of 0.125 s left. Later firings are a full eight frames apart.
    // At half speed a step is 0.0625 s, so the fifteenth advance, in frame 16, is the first to
    // fire.
    const Case cases[] = {
        {1.0f, -1, false, 1.0f, 32, {8, 16, 24, 32}},  // the 7th frame after activation, then every 8th
        {1.0f, 0, false, 1.0f, 17, {8, 16}},           // below 1: for ever
        {1.0f, 3, false, 1.0f, 40, {8, 16, 24}},
        {0.25f, 2, false, 1.0f, 10, {2, 4}},
        {-1.0f, -1, false, 1.0f, 5, {2, 3, 4, 5}},     // every frame
        {1.0f, -1, true, 0.5f, 17, {16}},              // scaled time runs at half speed
        {1.0f, -1, false, 0.5f, 9, {8}},               // unscaled time does not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " x" << c.repeatCount << " scaled " << c.scaled);
        // SetUp has already run once, so each case first undoes it, then replaces the engine and
        // sets up again. Frame numbers start afresh, and no entry of the previous case is left to
        // interfere.
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        SetUp();
        engine_->Clock().SetTimeScale(c.timeScale);
        Frames fired;
        service_->RegisterEntry(c.interval, Record(fired), c.repeatCount, "X", c.scaled);
        Run(c.frames);
        EXPECT_EQ(fired, c.fired);
        // An entry with a count of 1 or more is removed after its last firing, while one with a
        // lower count stays registered.
        EXPECT_EQ(Has("X"), c.repeatCount < 1);
    }
}

TEST_F(CentralizedTimerServiceTest, AnEndlessEveryFrameEntryRunsUntilKilled) {
    Frames fired;
    service_->RegisterEntry(-1.0f, Record(fired), -1, "X", false);
    Run(4);
    service_->Kill("X", true);
    EXPECT_TRUE(Has("X"));  // dead, but still in the map until the next pass
    Run(3);
    // Frame 5 is missing: a killed entry no longer fires, even though its id is still found until
    // that pass removes it.
    EXPECT_EQ(fired, (Frames{2, 3, 4}));
    EXPECT_FALSE(Has("X"));
}

TEST_F(CentralizedTimerServiceTest, DelayedEntriesCompleteOnTheirProgressTicks) {
    struct Case {
        float delay;
        float updateInterval;  // -1: no progress calls
        int32_t completedAt;
        std::vector<float> progress;
    };
    // A one-second delay ends in frame 9, after eight full steps, one frame later than a repeating
    // entry of the same length first fires. Progress reports the delay minus whole update
    // intervals: ticks at frames 3, 5, 7 and 9 give 0.75, 0.5, 0.25 and 0. In the last row the
    // first tick comes after a full second, so the 0.3 s delay completes there with 0.3 - 1.0 =
    // -0.7 left.
    const Case cases[] = {
        {0.0f, -1.0f, 2, {}},                       // the first frame after activation
        {1.0f, -1.0f, 9, {}},
        {1.0f, 0.25f, 9, {0.75f, 0.5f, 0.25f, 0.0f}},
        {0.3f, 1.0f, 9, {0.3f - 1.0f}},             // completion waits for the first tick
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " interval " << c.updateInterval);
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        SetUp();
        Frames completed;
        std::vector<float> progress;
        if (c.updateInterval < 0) {
            service_->RegisterDelayed(c.delay, Record(completed), "D", false);
        } else {
            service_->RegisterDelayed(c.delay, Record(completed), c.updateInterval,
                                      [&progress](float remaining) { progress.push_back(remaining); }, "D", false);
        }
        // Runs past the latest expected frame, 9, so that a second completion would be noticed.
        Run(12);
        EXPECT_EQ(completed, Frames{c.completedAt});
        ASSERT_EQ(progress.size(), c.progress.size());
        for (size_t i = 0; i < progress.size(); ++i) {
            EXPECT_FLOAT_EQ(progress[i], c.progress[i]) << i;
        }
        EXPECT_FALSE(Has("D"));
    }
}

// A progress tick that falls while the game is paused (time scale 0) still schedules the next
// one, so the entry completes once the game runs again.
// Registered once, the entry fires once per arming, a new arming replaces the pending one and
// a disarmed entry stays registered without firing.
TEST_F(CentralizedTimerServiceTest, AReArmableEntryFiresOncePerArmingAndStaysRegistered) {
    Frames fired;
    auto entry = std::make_shared<TimerEntryRearmable>(Record(fired), true);
    // Registers an entry object the test made itself and keeps a pointer to, because arming goes
    // through the entry and not through the service.
    service_->Register("R", entry);
    Run(4);
    EXPECT_TRUE(fired.empty());  // not armed yet
    entry->Arm(0.5f);
    // Armed after frame 4, the entry advances in frames 5 to 8 and fires in frame 8. The two spare
    // frames show that it does not fire again.
    Run(6);  // four frames of 0.125 s
    EXPECT_EQ(fired, Frames{8});
    EXPECT_FALSE(entry->IsArmed());
    // Armed again before it fires: only the newer delay counts.
    entry->Arm(0.5f);
    // Uses up frames 11 and 12, half of the pending delay, before the new arming starts again from
    // 0.5 s at frame 13.
    Run(2);
    entry->Arm(0.5f);
    Run(6);  // without the second arming it would fire at frame 14
    EXPECT_EQ(fired, (Frames{8, 16}));
    entry->Arm(0.25f);
    entry->Disarm();
    // Arming followed by disarming within the same gap leaves nothing pending, so frames 19 to 22
    // pass without a call.
    Run(4);
    EXPECT_EQ(fired, (Frames{8, 16}));
    EXPECT_TRUE(Has("R"));
    // A pause holds the delay.
    entry->Arm(0.25f);
    engine_->Clock().SetTimeScale(0.0);
    Run(5);
    EXPECT_EQ(fired, (Frames{8, 16}));
    engine_->Clock().SetTimeScale(1.0);
    // Frames 23 to 27 passed at time scale 0 and added nothing; frames 28 and 29 supply the two
    // steps that make up 0.25 s.
    Run(2);
    EXPECT_EQ(fired, (Frames{8, 16, 29}));
    service_->Kill("R", false);
    // One more pass is needed, since a killed entry leaves the map during an update.
    Run(1);
    EXPECT_FALSE(Has("R"));
}

TEST_F(CentralizedTimerServiceTest, ADelayedEntryOnScaledTimeCompletesAfterAPausedStretch) {
    Frames completed;
    std::vector<float> progress;
    service_->RegisterDelayed(1.0f, Record(completed), 0.25f, [&progress](float r) { progress.push_back(r); }, "D",
                              true);
    // Paused inside frame 3, before the service's update: that frame's delta is still whole,
    // and its tick reads a scale of 0.
    before_->OnFrame = [] {
        if (Platform::Time::FrameCount() == 3) {
            Platform::Time::SetTimeScale(0.0f);
        }
    };
    Run(10);
    // The tick of frame 3 is reported once, and the seven paused frames after it add no further
    // ticks.
    EXPECT_EQ(progress, (std::vector<float>{0.75f}));
    float remaining = 0;
    ASSERT_TRUE(service_->TryGetRemaining("D", remaining));
    EXPECT_FLOAT_EQ(remaining, 0.75f);
    // Frames 4 to 10 were paused; six more whole frames finish it.
    engine_->Clock().SetTimeScale(1.0);
    // Frames 11 to 16 bring the remaining 0.75 s, with ticks in frames 12, 14 and 16; the last of
    // them completes the entry.
    Run(8);
    EXPECT_EQ(completed, Frames{16});
    EXPECT_EQ(progress, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
}

// Each case registers X at frame 3. A pause between frames 3 and 4 reaches X only when it is
// active by then.
TEST_F(CentralizedTimerServiceTest, AnEntryIsFirstAdvancedAfterTheUpdateThatActivatesIt) {
    enum class Where { BeforeTheUpdate, InACallback, AfterTheUpdate };
    struct Case {
        Where where;
        Frames fired;
        Frames firedWhenPausedAfterFrame3;
    };
    // Registered before or during the update of frame 3, X is activated at its end and runs from
    // frame 4; the pause finds it active and silences it. Registered after that update, X is still
    // staged when the pause comes, so the pause has no effect and X runs from frame 5 either way.
    const Case cases[] = {
        {Where::BeforeTheUpdate, {4, 5, 6}, {}},
        {Where::InACallback, {4, 5, 6}, {}},
        {Where::AfterTheUpdate, {5, 6}, {5, 6}},
    };
    for (const auto& c : cases) {
        for (const bool pause : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.where) << " paused " << pause);
            TearDown();
            engine_ = std::make_shared<HeadlessEngine>();
            SetUp();
            Frames fired;
            const auto registerX = [&] {
                // The function is called every frame, but X must be registered once, in frame 3.
                if (Platform::Time::FrameCount() == 3) {
                    service_->RegisterEntry(-1.0f, Record(fired), -1, "X", false);
                }
            };
            switch (c.where) {
            case Where::BeforeTheUpdate:
                before_->OnFrame = registerX;
                break;
            case Where::InACallback:
                // The trigger is itself a timer, so X is registered while the service is in the
                // middle of its pass.
                service_->RegisterEntry(-1.0f, registerX, -1, "Trigger", false);
                break;
            case Where::AfterTheUpdate:
                after_->OnFrame = registerX;
                break;
            }
            // Stops right after frame 3, the gap in which the pause is applied.
            Run(3);
            if (pause) {
                service_->Pause("X", true);
            }
            Run(3);
            EXPECT_EQ(fired, pause ? c.firedWhenPausedAfterFrame3 : c.fired);
        }
    }
}

TEST_F(CentralizedTimerServiceTest, EmptyIdsGetNumberedAutomaticIds) {
    Frames fired;
    service_->RegisterEntry(-1.0f, Record(fired), -1, "", false);
    // A null callback is accepted, and delayed entries draw their numbers from the same sequence
    // as repeating ones.
    service_->RegisterDelayed(5.0f, nullptr, "", false);
    EXPECT_TRUE(Has("Default_id_1"));
    EXPECT_TRUE(Has("Default_id_2"));
    EXPECT_EQ(service_->GetNextEntryId(), "Default_id_3");
    Run(2);
    EXPECT_EQ(fired, Frames{2});
}

TEST_F(CentralizedTimerServiceTest, ASecondRegistrationInTheSameFrameIsRefused) {
    Frames first;
    Frames second;
    service_->RegisterEntry(-1.0f, Record(first), -1, "X", false);
    // The first X is still staged at this point. The newcomer is turned away with an error, and
    // the first entry keeps its callback.
    service_->RegisterEntry(-1.0f, Record(second), -1, "X", false);
    Run(3);
    EXPECT_EQ(first, (Frames{2, 3}));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(Lines(Kind::Error), std::vector<std::string>{"Can't register add, already in list, entryId= X"});
}

TEST_F(CentralizedTimerServiceTest, KillingAStagedEntryDropsItUnlessOnlyActiveOnesAreAsked) {
    for (const bool isOnlyActive : {false, true}) {
        SCOPED_TRACE(isOnlyActive);
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        SetUp();
        Frames fired;
        service_->RegisterEntry(-1.0f, Record(fired), -1, "X", false);
        // With false the staged entry is dropped and does not run; with true only active entries
        // are searched, so X survives and fires from frame 2.
        service_->Kill("X", isOnlyActive);
        service_->Kill("", false);  // does nothing
        Run(3);
        EXPECT_EQ(fired, isOnlyActive ? (Frames{2, 3}) : Frames());
    }
}

TEST_F(CentralizedTimerServiceTest, AThrowingCallbackIsContainedLoggedAndPublishedOnce) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string logged;
    };
    // The logged text depends on what was thrown: a standard exception appears under
    // std::exception, an Ember exception under its own type name followed by its cause, and
    // anything else as unknown.
    const Case cases[] = {
        {"standard", [] { throw std::runtime_error("boom"); }, "Timer 'A' thrown exception std::exception: boom"},
        {"with a cause",
         [] {
             throw Ember::InvalidOperationException(
                 "outer", std::make_exception_ptr(Ember::FormatException("inner")));
         },
         "Timer 'A' thrown exception InvalidOperationException: outer\n ---> FormatException: inner\n"
         "   --- End of inner exception ---"},
        {"not an exception class", [] { throw 42; }, "Timer 'A' thrown exception Unknown exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        // The listener outlives a single case, so its record is emptied before SetUp subscribes it
        // again.
        failures_ = {};
        SetUp();
        Frames a;
        Frames b;
        // The frame is recorded before the throw, which makes the failing call itself visible.
        service_->RegisterEntry(-1.0f, [&] { a.push_back(Platform::Time::FrameCount()); c.fail(); }, -1, "A", false);
        service_->RegisterEntry(-1.0f, Record(b), -1, "B", false);
        Run(4);
        EXPECT_EQ(a, Frames{2});
        // B comes after A in the same pass and still runs in frame 2, so the failure does not cut
        // the pass short.
        EXPECT_EQ(b, (Frames{2, 3, 4}));
        EXPECT_FALSE(Has("A"));
        EXPECT_EQ(Lines(Kind::Error), std::vector<std::string>{c.logged});
        // The entry is removed after its first failure, so four frames still produce a single
        // event.
        EXPECT_EQ(failures_.keys, std::vector<std::string>{"A"});
        ASSERT_EQ(failures_.failures.size(), 1u);
        // Even a thrown int is passed on as a non-null exception pointer.
        EXPECT_TRUE(failures_.failures[0]);
    }
}

TEST_F(CentralizedTimerServiceTest, ACallbackReRegisteringItsOwnIdNeedsAKillFirst) {
    struct Case {
        bool killFirst;
        Frames old;
        Frames replacement;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // Without the kill, X is alive while its own callback runs, so the new registration is refused
    // and the old entry carries on. After the kill, the replacement is staged with a warning and
    // takes over from frame 4; the old one has already had its call in frame 3.
    const Case cases[] = {
        {false, {2, 3, 4, 5}, {}, {"Can't register add, entry with same key is alive, entryId= X"}, {}},
        {true, {2, 3}, {4, 5}, {}, {"Entry will be replaced later in frame, entryId= X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killFirst);
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        SetUp();
        Frames old;
        Frames replacement;
        service_->RegisterEntry(-1.0f,
                                [&] {
                                    old.push_back(Platform::Time::FrameCount());
                                    // Restricts the attempt to one frame, so one message is
                                    // expected at most.
                                    if (Platform::Time::FrameCount() != 3) {
                                        return;
                                    }
                                    if (c.killFirst) {
                                        service_->Kill("X", true);
                                    }
                                    service_->RegisterEntry(-1.0f, Record(replacement), -1, "X", false);
                                },
                                -1, "X", false);
        Run(5);
        EXPECT_EQ(old, c.old);
        EXPECT_EQ(replacement, c.replacement);
        EXPECT_EQ(Lines(Kind::Error), c.errors);
        EXPECT_EQ(Lines(Kind::Warning), c.warnings);
    }
}

// Completed in frame 2, D keeps its id until the removal at the end of that pass.
TEST_F(CentralizedTimerServiceTest, ACompletedEntryBlocksItsIdUntilItIsRemoved) {
    Frames completed;
    Frames again;
    // Registered ahead of R, so in frame 2 D has already completed when R's callback tries to
    // reuse the id.
    service_->RegisterDelayed(0.0f, Record(completed), "D", false);
    service_->RegisterEntry(-1.0f,
                            [&] {
                                const int32_t frame = Platform::Time::FrameCount();
                                // The attempt in frame 2 is refused because D is still in the map.
                                // The one in frame 3 is staged, activated at the end of that pass
                                // and completed in frame 4, which is why there is just one error.
                                if (frame == 2 || frame == 3) {
                                    service_->RegisterDelayed(0.0f, Record(again), "D", false);
                                }
                            },
                            -1, "R", false);
    Run(5);
    EXPECT_EQ(completed, Frames{2});
    EXPECT_EQ(again, Frames{4});
    EXPECT_EQ(Lines(Kind::Error), std::vector<std::string>{"Can't register add, entry with same key is alive, entryId= D"});
}

// A later timer's callback kills A and registers a new A at frame 3; whether the old A ran
// in that frame depends on whether it came first in the pass.
TEST_F(CentralizedTimerServiceTest, AKilledEntryIsReplacedByTheNewOneFromTheNextFrame) {
    struct Case {
        bool replacerFirst;
        Frames old;
    };
    // If B is registered after A, A has already run in frame 3 when B kills it; if B comes first,
    // A is dead before its turn and its last call is in frame 2.
    for (const Case& c : {Case{false, {2, 3}}, Case{true, {2}}}) {
        SCOPED_TRACE(c.replacerFirst);
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        SetUp();
        Frames old;
        Frames replacement;
        const auto replacer = [&] {
            if (Platform::Time::FrameCount() == 3) {
                service_->Kill("A", true);
                service_->RegisterEntry(-1.0f, Record(replacement), -1, "A", false);
            }
        };
        // Registration order sets the order within the pass, so the same replacer goes in either
        // before or after A.
        if (c.replacerFirst) {
            service_->RegisterEntry(-1.0f, replacer, -1, "B", false);
        }
        service_->RegisterEntry(-1.0f, Record(old), -1, "A", false);
        if (!c.replacerFirst) {
            service_->RegisterEntry(-1.0f, replacer, -1, "B", false);
        }
        Run(5);
        EXPECT_EQ(old, c.old);
        // The order in the pass matters only to the old entry; the new one starts in frame 4 in
        // both cases.
        EXPECT_EQ(replacement, (Frames{4, 5}));
        EXPECT_EQ(Lines(Kind::Warning), std::vector<std::string>{"Entry will be replaced later in frame, entryId= A"});
    }
}

TEST_F(CentralizedTimerServiceTest, APausedEntryKeepsItsRemainingTime) {
    Frames fired;
    service_->RegisterEntry(1.0f, Record(fired), -1, "X", false);
    Run(3);  // advanced in frames 2 and 3
    service_->Pause("X", true);
    Run(10);
    float remaining = 0;
    ASSERT_TRUE(service_->TryGetRemaining("X", remaining));
    // Two advances of 0.125 s were taken from the one-second interval, and the ten paused frames
    // took nothing more.
    EXPECT_FLOAT_EQ(remaining, 0.75f);
    EXPECT_TRUE(fired.empty());
    service_->Pause("X", false);
    Run(5);  // frames 14 to 18: five more advances reach the firing point
    EXPECT_EQ(fired, Frames{18});

    // A pause does not reach an entry that is still staged.
    Frames staged;
    // Registered after frame 18, Y is staged when the pause arrives. It becomes active at the end
    // of frame 19 and fires in frame 20 as if it had not been paused.
    service_->RegisterEntry(-1.0f, Record(staged), -1, "Y", false);
    service_->Pause("Y", true);
    Run(2);
    EXPECT_EQ(staged, (Frames{20}));
}

TEST_F(CentralizedTimerServiceTest, RemainingTimeIsUnknownForIdsNoMapHolds) {
    // Starts at a value other than zero, so the check below proves that a failed lookup writes 0
    // to the output.
    float remaining = 5;
    EXPECT_FALSE(service_->TryGetRemaining("", remaining));
    EXPECT_EQ(remaining, 0.0f);
    remaining = 5;
    EXPECT_FALSE(service_->TryGetRemaining("none", remaining));
    EXPECT_EQ(remaining, 0.0f);
    service_->RegisterDelayed(2.0f, nullptr, "D", false);
    // An entry can be queried before its first frame and reports the whole delay.
    ASSERT_TRUE(service_->TryGetRemaining("D", remaining));  // staged
    EXPECT_EQ(remaining, 2.0f);
}

TEST_F(CentralizedTimerServiceTest, AFinishAtEntryFiresOnceTheServerClockHasReachedItsTime) {
    auto clock = std::make_shared<ManualServerClock>();
    service_->SetServerClock(clock);
    const auto start = clock->now;
    Frames fired;
    service_->RegisterFinishAt(start + std::chrono::seconds(10), Record(fired), "F", true);
    service_->RegisterFinishAt(start + std::chrono::seconds(10), nullptr, "Held", false);
    Run(3);
    float remaining = 0;
    ASSERT_TRUE(service_->TryGetRemaining("F", remaining));
    // Three frames went by, but the server clock stood still, so the full ten seconds remain.
    EXPECT_FLOAT_EQ(remaining, 10.0f);
    service_->Pause("Held", true);
    // Half a second short of the finish time: frame 4 advances the entry without firing it.
    clock->now = start + std::chrono::milliseconds(9500);
    Run(1);
    EXPECT_TRUE(fired.empty());
    clock->now = start + std::chrono::seconds(12);
    // The clock is now past the finish time; the first of these frames, 5, fires the entry and
    // removes it, so the second adds no call.
    Run(2);
    EXPECT_EQ(fired, Frames{5});
    EXPECT_FALSE(Has("F"));
    ASSERT_TRUE(service_->TryGetRemaining("Held", remaining));
    // Ten seconds minus the twelve that passed: a pause keeps the entry from finishing, but its
    // remaining time still follows the server clock and goes below zero.
    EXPECT_FLOAT_EQ(remaining, -2.0f);
}

}  // namespace
}  // namespace Client
